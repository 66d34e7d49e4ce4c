#include "game/combat/HeroStateControl.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroMoveControl.h"
#include "game/run/GridSlot.h"

std::unique_ptr<engine::Component> HeroStateControl::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* state = static_cast<HeroStateControl*>(copy.get());
    state->isInit = false;
    state->heroAbillity.Reset();
    state->heroBuffAbillity.Reset();
    state->heroItem.Reset();
    state->trans.Reset();
    state->buffManager.Reset();
    state->heroMoveControl.Reset();
    state->target.Reset();
    state->animationContol.Reset();
    state->overLay.Reset();
    return copy;
}

void HeroStateControl::StartInit() {
    if (isInit) return;
    isInit = true;
    trans = &transform();
    oriScale = transform().localScale();

    heroAbillity = GetComponent<HeroAbillity>();
    heroBuffAbillity = GetComponent<HeroBuffAbillity>();
    if (!heroBuffAbillity) heroBuffAbillity = gameObject()->AddComponent<HeroBuffAbillity>();
    heroMoveControl = GetComponent<HeroMoveControl>();
    heroItem = GetComponent<HeroItem>();
    // TODO(AnimationContol): animationContol = GetComponentInChildren<AnimationContol>();

    // TODO(ModelChanger): a player unit that carries a model switcher skips the stats here too.
    if (!isPrev) {
        if (HeroAbillity* ability = heroAbillity.get()) ability->UpdateStats();
    }
}

void HeroStateControl::GameStart() {
    oriPos = transform().position();

    if (HeroAbillity* ability = heroAbillity.get()) {
        if (HeroItem* item = ability->heroItem.get()) item->CalculateWeaponStat();
        ability->UpdateStats();
        ability->InitHealth();
        // Ordinary enemies get a little spread in their reach.
        if (!isPlayer && !isBig && !isBigBoss) {
            const float r = engine::Random::Range(0.7f, 1.3f);
            ability->stateCalulated.attackRange *= r;
            ability->stateCalulated.detectRange = ability->stateCalulated.attackRange;
        }
    }

    // TODO(OverlayHPManager): overLay = OverlayHPManager::instance->MakeOverLayHP(gameObject());

    buffManager = gameObject()->AddComponent<BuffManager>();
    // TODO(BuffManager): buffManager->Init();
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->Init();

    isDying = false;
    // A flyer leaves the ground of its cell to the walkers.
    if (HeroMoveControl* move = heroMoveControl.get();
        move && move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_FLY && move->curGridSlot) {
        move->curGridSlot->curUnit = nullptr;
    }

    // The unit's life adds here: heroOffsetLast = zero, hpGenLastTime = startGameTime = now, hitCount = 0.
    // TODO(AnimationContol): animationContol->StartGame();
    if (HeroMoveControl* move = heroMoveControl.get()) move->InitStartPos();
    // TODO(PassiveEffect): GeneratePassiveEffect(), GenerateItemPassiveEffect(), then Init and
    // OnGameStart of every active passive effect in the object and its children.
}

void HeroStateControl::GenerateAnimationFromPos(const engine::Vector3& oldPos) {
    const engine::Vector3 old = transform().position();
    transform().SetPosition(oldPos);
    const int power = engine::Random::Range(1, 5);  // 1 to 4
    const float duration = engine::Random::Range(0.1f, 0.3f);
    engine::Tween::DOJump(&transform(), old, static_cast<float>(power), 1, duration).SetUpdate(true);
}

void HeroStateControl::GeneratePassiveEffect() {}
void HeroStateControl::GenerateItemPassiveEffect() {}
void HeroStateControl::DetectTarget(bool, float) {}
bool HeroStateControl::IsTargetNotNullOrDie() const { return false; }
void HeroStateControl::Move() {}
void HeroStateControl::MoveToTarget(bool) {}
void HeroStateControl::MoveToTargetGrid(const engine::Vector3&) {}
void HeroStateControl::RotateToTarget(const engine::Vector3&) {}
void HeroStateControl::AttackTarget() {}
bool HeroStateControl::StunAndFrozen() { return false; }
void HeroStateControl::RevivePos() {}
void HeroStateControl::HpGen() {}
void HeroStateControl::Heal(const engine::BigInteger&) {}
void HeroStateControl::FixedUpdate() {}
