/*
 * Wires a battlefield unit to its sibling components, starts it for a battle and decides on each
 * physics step whether it searches, walks or attacks. StartInit has to run before GameStart,
 * because GameStart works on the component references that StartInit collects. FixedUpdate then
 * updates the dying offset and the regeneration, and calls Move when StunAndFrozen allows it. Move
 * and MoveToTarget share target, targetPos, isMoving and isGridMoving: the first two say where to
 * go, the flags carry an unfinished walk or cell step into the next physics step. Walking goes
 * cell by cell, and a finished cell step triggers a fresh target search.
 */
#include "game/combat/HeroStateControl.h"

#include <set>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroMoveControl.h"
#include "game/foundation/MathManager.h"
#include "game/foundation/Utility.h"
#include "game/run/CasleBlock.h"
#include "game/run/DetectInfo.h"
#include "game/run/GridSlot.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/skills/PassiveEffect.h"

namespace {

constexpr float kHpGenInterval = 5.0f;  // seconds between two regeneration heals
constexpr float kEnemyHoldX = 35.0f;    // an enemy beyond this keeps its target
constexpr float kChaseLimitX = 30.0f;   // a player unit chases no target beyond this
// How far past its range a melee blow still lands (the damage pipeline drops it from range + 0.5).
constexpr float kBlowReach = 0.5f;
constexpr float kHomeTolerance = 0.5f;  // an idle unit this close to home stays

// A passive that cannot be placed is told once per name, however many units would carry it.
void WarnOnce(const std::string& name, const std::string& text) {
    // The set lives as long as the program, so a name stays silent in later battles too. insert
    // reports true in second just for a name that was not yet in the set.
    static std::set<std::string, std::less<>> told;
    if (told.insert(name).second) engine::Debug::LogWarning(text);
}

}  // namespace

std::unique_ptr<engine::Component> HeroStateControl::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* state = static_cast<HeroStateControl*>(copy.get());
    // StartInit returns at once while isInit is true, so a copy that kept the flag would never
    // look up its own components. The references below are emptied for the same reason: they
    // belong to the unit that was copied.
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
    state->ClearUnitEvents();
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
    animationContol = GetComponentInChildren<AnimationContol>(true);

    // TODO(ModelChanger): a player unit that carries a model switcher skips the stats here too.
    if (!isPrev) {
        if (HeroAbillity* ability = heroAbillity.get()) ability->UpdateStats();
    }
}

// The order matters: the weapon stats are calculated before UpdateStats, and health is set up
// after it. The overlay and buffs follow, and the passive effects come last, when the unit's other
// parts have been prepared.
void HeroStateControl::GameStart() {
    oriPos = transform().position();

    if (HeroAbillity* ability = heroAbillity.get()) {
        if (HeroItem* item = ability->heroItem.get()) item->CalculateWeaponStat();
        ability->UpdateStats();
        ability->InitHealth();
        // Ordinary enemies get a little spread in their reach.
        if (!isPlayer && !isBig && !isBigBoss) {
            // Attack and detection range end up equal: an attackRange of 10 with r = 0.8 makes
            // both 8, whatever detectRange was before. Large units and bosses keep their exact
            // values.
            const float r = engine::Random::Range(0.7f, 1.3f);
            ability->stateCalulated.attackRange *= r;
            ability->stateCalulated.detectRange = ability->stateCalulated.attackRange;
        }
    }

    if (OverlayHPManager* bars = OverlayHPManager::instance.get()) {
        overLay = bars->MakeOverLayHP(gameObject());
    } else {
        overLay.Reset();
        engine::Debug::LogWarning("HeroStateControl: no OverlayHPManager in the scene; " + gameObject()->name +
                                  " gets no bar");
    }

    // A second start of the same unit reuses its own buff manager.
    if (!buffManager) buffManager = GetComponent<BuffManager>();
    if (!buffManager) buffManager = gameObject()->AddComponent<BuffManager>();
    buffManager->Init();
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->Init();

    isDying = false;
    // A flyer leaves the ground of its cell to the walkers.
    if (HeroMoveControl* move = heroMoveControl.get();
        move && move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_FLY && move->curGridSlot) {
        // Just the cell's link to the unit is cleared; the unit keeps its own curGridSlot, which
        // MoveToTarget still uses.
        move->curGridSlot->curUnit = nullptr;
    }

    heroOffsetLast = engine::Vector3(0, 0, 0);
    // Starting the regeneration timer at the current time puts the first heal more than
    // kHpGenInterval after the battle start.
    hpGenLastTime = startGameTime = engine::Time::time;
    hitCount = 0;
    if (AnimationContol* anim = animationContol.get()) anim->StartGame();
    if (HeroMoveControl* move = heroMoveControl.get()) move->InitStartPos();

    GeneratePassiveEffect();
    GenerateItemPassiveEffect();
    // The effects made by the two calls above are children of the unit by now, so this search
    // finds them together with those that were already there. Running it earlier would leave the
    // card effects without Init.
    for (PassiveEffect* effect : GetComponentsInChildren<PassiveEffect>()) {
        effect->Init();
        // Not for an effect that Init removed (no source) or that has no card row.
        if (effect->ReadyForGameStart()) effect->OnGameStart();
    }
}

// Returns null when the template is missing, when nothing could be instantiated, or when the new
// object has no PassiveEffect. In the last case the object still stays attached to the unit as a
// plain child.
PassiveEffect* HeroStateControl::MakePassiveEffect(const CardData& row, const std::string& cardName) {
    const std::string path = "Effect/" + row.valuestring;
    const engine::Template* effectTemplate = engine::Resources::Load(path);
    if (!effectTemplate) {
        WarnOnce(path, "The passive card " + cardName + " names the effect " + path +
                           ", which does not exist; nothing is placed.");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(effectTemplate);
    if (!go) return nullptr;
    go->transform().SetParent(&transform(), true);
    auto* effect = go->GetComponent<PassiveEffect>();
    if (effect) {
        // The source has to be set before GameStart calls Init on the effect, since Init removes
        // an effect that has none.
        effect->srcUnit = heroAbillity;
        effect->skillName = cardName;
    }
    return effect;
}

void HeroStateControl::GeneratePassiveEffect() {
    if (!isPlayer) return;
    const CardManager* cards = CardManager::instance.get();
    const HeroAbillity* ability = heroAbillity.get();
    if (!cards || !ability) return;
    const std::string typeName = engine::EnumToString(ability->unitType);
    for (const auto& [cardName, info] : cards->curCardDic) {
        const CardData* row = cards->GetCardData(cardName);
        if (!row) continue;
        // A card matches in one of two ways: PassiveEffect compares valuestring2 with this unit's
        // name, PassiveEffectType compares it with the text of its unit type's enum value. A row
        // with another valueway places nothing.
        if ((row->valueway == "PassiveEffect" && row->valuestring2 == ability->unitName) ||
            (row->valueway == "PassiveEffectType" && row->valuestring2 == typeName)) {
            MakePassiveEffect(*row, cardName);
        }
    }
}

void HeroStateControl::GenerateItemPassiveEffect() {
    if (!isPlayer) return;
    const CardManager* cards = CardManager::instance.get();
    const HeroItem* item = heroItem.get();
    if (!cards || !item) return;
    for (const HeroItem::ItemCardStruct& entry : item->equipedItemCardInfo) {
        const CardData* row = cards->GetCardData(entry.cardInfo.cardName);
        if (!row) {
            WarnOnce(entry.cardInfo.cardName, "An item's unique option names " + entry.cardInfo.cardName +
                                                  ", which is neither a stat nor a card; it places nothing.");
            continue;
        }
        // The equipment already ties the card to this unit, so valuestring2 is not compared here
        // as it is for owned cards. Rows of another kind, PassiveEffectType included, are passed
        // over without a warning.
        if (row->valueway != "PassiveEffect") continue;
        if (PassiveEffect* effect = MakePassiveEffect(*row, entry.cardInfo.cardName)) {
            effect->cardInfo = entry.cardInfo;
            effect->itemSprite = entry.sprite;
        }
    }
}

void HeroStateControl::FixedUpdate() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game) return;
    if (game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) {
        if (AnimationContol* anim = animationContol.get()) anim->Idle(true);
        return;
    }
    // RevivePos comes first because StunAndFrozen places a dying body with the heroOffsetLast
    // computed here. HpGen stands outside the stun check, so a stunned or frozen unit still
    // regenerates.
    RevivePos();
    HpGen();
    if (StunAndFrozen()) Move();
}

// Besides answering whether the unit may act, this does the timed clean-up of both states, so it
// has to be called regularly. A unit without an animation controller gets false and therefore
// never reaches Move from FixedUpdate.
bool HeroStateControl::StunAndFrozen() {
    AnimationContol* anim = animationContol.get();
    if (!anim) return false;
    HeroBuffAbillity* buffs = heroBuffAbillity.get();
    const float now = engine::Time::time;
    if (isDying) {
        const engine::Vector3 p = transform().position();
        transform().SetPosition(engine::Vector3(p.x + heroOffsetLast.x, heroOffsetLast.y, p.z + heroOffsetLast.z));
        if (buffs) {
            buffs->ActiveStunEffect(false);
            buffs->ActiveFrozenEffect(false, 0.0f);
        }
        return false;
    }
    // Stun is handled before freeze, and an active stun returns early. With a stun until 12 s and
    // a freeze until 10 s, the freeze is therefore not lifted until the stun has ended, after 12
    // s.
    if (isStun) {
        if (now <= stunLastTime) return false;
        anim->Stun(false);
        if (buffs) buffs->ActiveStunEffect(false);
        isStun = false;
    } else if (buffs) {
        buffs->ActiveStunEffect(false);
    }
    if (isFrozen) {
        if (now <= frozenLastTime) return false;
        anim->Frozen(false);
        if (buffs) buffs->ActiveFrozenEffect(false, 0.0f);
        isFrozen = false;
    } else if (buffs) {
        buffs->ActiveFrozenEffect(false, 0.0f);
    }
    // A transported unit is held back only here, after the timers, so its stun and freeze can
    // still run out on the way.
    return !isTransporting;
}

void HeroStateControl::RevivePos() {
    const float now = engine::Time::time;
    if (revStartTime < now && now < revStartTime + 1.0f) heroOffsetLast = heroOffset * (now - revStartTime);
    // The offset shrinks linearly to zero within one second: with a heroOffset height of 2 it is
    // 1.5 at 0.25 s after dieStartTime and 0.5 at 0.75 s. Afterwards the branch below holds it at
    // zero while the unit is dying.
    if (dieStartTime < now && now < dieStartTime + 1.0f) {
        heroOffsetLast = heroOffset * (1.0f - (now - dieStartTime));
    } else if (isDying && now > dieStartTime + 1.0f) {
        heroOffsetLast = engine::Vector3(0, 0, 0);
    }
}

void HeroStateControl::HpGen() {
    if (!isPlayer) return;
    const HeroAbillity* ability = heroAbillity.get();
    if (!ability) return;
    const float now = engine::Time::time;
    // A heal needs strictly more than 5 s since the last one. Rates below 1 still count, because
    // Heal lifts the amount to at least 1.
    if (now - hpGenLastTime <= kHpGenInterval) return;
    const float g = ability->GetHpGen();
    if (g <= 0.0f) return;  // the timer waits, so the first positive value heals at once
    hpGenLastTime = now;
    Heal(engine::BigInteger(g));
}

void HeroStateControl::Heal(const engine::BigInteger& h) {
    if (isDying) return;
    HeroAbillity* ability = heroAbillity.get();
    if (!ability) return;
    // The minimum of 1 is applied before the HealAddPer bonus, so even a zero or negative h heals.
    // The sum is then cut to the full health: 95 of 100 plus 20 ends at 100.
    const engine::BigInteger amount = h > engine::BigInteger(1) ? h : engine::BigInteger(1);
    ability->curHP += Utility::MultiWithFloat(amount, ability->GetPercentValue(UnitStatsType::HealAddPer));
    const engine::BigInteger health = ability->GetHealth();
    if (ability->curHP > health) ability->curHP = health;
    if (OverlayHP* bar = overLay.get()) bar->UpdateSH(ability->curHP, health, ability->curSH);
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
}

void HeroStateControl::DetectTarget(bool isForce, float forceRange) {
    const HeroAbillity* ability = heroAbillity.get();
    const float range = forceRange > 0.0f ? forceRange : (ability ? ability->GetDetectRange() : 0.0f);
    if (!isForce) {
        // With detectTargetCount = 2 the first two unforced calls return and the third searches.
        // The counter is reset only by a real search, so an enemy turned away by the position
        // check below stays due and searches on the first call that passes it.
        ++detectTargetFactor;
        if (detectTargetFactor <= detectTargetCount) return;
    }
    // A far-off enemy keeps whatever it aims at.
    if (!isPlayer && transform().position().x > kEnemyHoldX && target) return;
    const DetectInfo info(range, isDetectFar, true, false, ability && ability->canAirAttack, true, findFirst);
    const bool isRandom = !isDetectFar && ability && ability->rType == RTYPE::R;
    // The callers here pass -1 as forceRange, which selects the unit's own detect range above but
    // enters this sum as a number: with an attack range of 5 the limit is 39.
    const float maxRange = forceRange + 35.0f + (ability ? ability->GetRange() : 0.0f);
    TargetFinder* finder = TargetFinder::instance.get();
    // The result replaces the old target even when it is null, as it is without a TargetFinder.
    target = finder ? finder->DetectTarget(info, gameObject(), isPlayer, isRandom, maxRange) : nullptr;
    detectTargetFactor = 0;
}

bool HeroStateControl::IsTargetNotNullOrDie() const {
    const engine::GameObject* go = target.get();
    if (!go) return false;
    // A unit's own state decides first, so a dying unit counts as no target although its object
    // still exists, and Move can turn to something else. An object that is neither a unit nor a
    // castle block is no target either.
    if (const auto* state = go->GetComponent<HeroStateControl>()) return !state->isDying;
    return go->GetComponent<CasleBlock>() != nullptr;
}

void HeroStateControl::FaceEnemySide() {
    if (isDying) return;
    // The point lies so far out that the unit looks almost straight along the x axis: from x = 10,
    // z = 3 a player unit gets the direction (990, 0, -3).
    RotateToTarget(engine::Vector3(isPlayer ? 1000.0f : -1000.0f, 0, 0));
}

bool HeroStateControl::AnimationBusy() const {
    const AnimationContol* anim = animationContol.get();
    return anim && (anim->isDash || anim->isBackDash || anim->isAttacking);
}

void HeroStateControl::Move() {
    const HeroAbillity* ability = heroAbillity.get();
    const float range = ability ? ability->GetRange() : 0.0f;
    if (!isMoving) {
        const HeroMoveControl* move = heroMoveControl.get();
        if (isTransporting || (move && move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_WALL)) return;
        if (!IsTargetNotNullOrDie()) {
            DetectTarget(false, -1.0f);
            MoveToTarget(false);
            FaceEnemySide();
            return;
        }
        // A standing unit starts walking only beyond range + 0.1, while a walking one stops below
        // range. With a range of 5 it stops under 5 and sets off again past 5.1, so small shifts
        // do not make it flip between walking and attacking.
        if (MathManager::Distance2D(target->transform().position(), transform().position()) > range + 0.1f) {
            MoveToTarget(false);
        } else {
            AttackTarget();
        }
        // The target is checked again because MoveToTarget may have searched in the meantime and
        // left another target or none.
        if (IsTargetNotNullOrDie()) {
            RotateToTarget(target->transform().position());
        } else if (isMoving) {
            RotateToTarget(targetPos);
        } else {
            FaceEnemySide();
        }
        return;
    }
    // A walking unit that loses its target does not search here. It finishes its cell step or
    // heads home, and the forced search at the end of a cell step finds the next target.
    if (!IsTargetNotNullOrDie()) {
        if (AnimationBusy()) return;
        MoveToTarget(false);
        if (isMoving) RotateToTarget(targetPos);
        return;
    }
    RotateToTarget(target->transform().position());
    if (MathManager::Distance2D(target->transform().position(), transform().position()) < range) {
        // Clearing the flags ends the walk even in the middle of a cell step. The attack itself
        // starts on the next physics step, when Move takes the standing branch.
        isTransporting = false;
        isMoving = false;
        isGridMoving = false;
    } else if (!AnimationBusy()) {
        MoveToTarget(false);
    }
}

void HeroStateControl::StepTowards(const engine::Vector3& point) {
    const engine::Vector3 p = transform().position();
    const engine::Vector3 d = (point - p).normalized();
    const HeroAbillity* ability = heroAbillity.get();
    const float step = (ability ? ability->GetMoveSpeed() : 0.0f) * engine::Time::fixedDeltaTime;
    // The height stays as it is. A speed of 2 with a step time of 0.02 s moves the unit 0.04
    // towards a point at its own height.
    transform().SetPosition(engine::Vector3(p.x + d.x * step, p.y, p.z + d.z * step));
}

void HeroStateControl::MoveToTarget(bool /*force*/) {
    AnimationContol* anim = animationContol.get();
    HeroMoveControl* move = heroMoveControl.get();
    if (isDying || (anim && anim->isAttacking) || isTransporting) return;
    if (move && (move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_HOLD ||
                 move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_WALL)) {
        return;
    }
    const engine::Vector3 at = transform().position();
    if (IsTargetNotNullOrDie()) {
        // A player unit does not chase past the middle of the field.
        if (isPlayer && target->transform().position().x > kChaseLimitX) {
            isMoving = false;
            // An enemy just past the limit that the unit's blow still reaches is fought from
            // where the unit stands: a longer-reach enemy that stopped there to strike would
            // otherwise stand unanswered and the stage would never end.
            const HeroAbillity* ability = heroAbillity.get();
            const float reach = (ability ? ability->GetRange() : 0.0f) + kBlowReach;
            // Move sends a unit here only beyond range + 0.1, so this covers the narrow band after
            // it: with a range of 5, an enemy at 5.3 is out of range for Move but inside the reach
            // of 5.5.
            if (MathManager::Distance2D(target->transform().position(), at) < reach) {
                AttackTarget();
                return;
            }
            if (anim) anim->Idle(true);
            DetectTarget(false, -1.0f);
            return;
        }
        targetPos = target->transform().position();
        isMoving = true;
    } else if (!move || move->heroMoveType == HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_NORMAL) {
        if (MathManager::Distance2D(oriPos, at) > kHomeTolerance) {
            targetPos = oriPos;
            isMoving = true;
        } else {
            isMoving = false;
            if (anim) anim->Idle(true);
        }
    }
    if (!isMoving) return;

    const HeroAbillity* ability = heroAbillity.get();
    if (anim) anim->WalkToTarget((ability ? ability->GetMoveSpeed() : 0.0f) * 0.25f);
    // A started cell step is finished before a new direction is chosen. On arrival isMoving is
    // cleared too, so the next Move decides afresh between attacking and walking on, with the
    // target from the forced search.
    if (isGridMoving) {
        if (move && move->IsGridOn()) {
            detectTargetDelayCount = 0;
            isGridMoving = false;
            isMoving = false;
            DetectTarget(true, -1.0f);
        } else if (move && move->curGridSlot) {
            StepTowards(move->curGridSlot->pos);
        }
        return;
    }
    const engine::Vector3 dir = (targetPos - at).normalized();
    // This lookup only tests whether a cell is available; MoveToTargetGrid looks it up again and
    // takes it.
    if (!move || !move->FindNextGrid(dir)) {
        // No free cell that way: head home.
        targetPos = oriPos;
        isMoving = true;
        return;
    }
    MoveToTargetGrid(targetPos);
}

void HeroStateControl::MoveToTargetGrid(const engine::Vector3& pos) {
    HeroMoveControl* move = heroMoveControl.get();
    if (!move) return;
    const engine::Vector3 at = transform().position();
    if (MathManager::Distance2D(pos, at) < 0.1f) return;
    GridSlot* next = move->FindNextGrid((pos - at).normalized());
    if (!next) return;
    StepTowards(next->pos);
    // The cell is claimed when the step begins, not on arrival, so it already names this unit
    // while the unit is still walking in. isGridMoving then makes later MoveToTarget calls
    // continue to this cell.
    next->curUnit = gameObject();
    move->SetGrid(next);
    isGridMoving = true;
    isMoving = true;
    RotateToTarget(next->pos);
}

void HeroStateControl::RotateToTarget(const engine::Vector3& pos) {
    const engine::Vector3 at = transform().position();
    const engine::Vector3 look(pos.x - at.x, 0.0f, pos.z - at.z);
    if (look.magnitude() <= engine::Vector3::kEpsilon) return;  // no direction to face
    const engine::Quaternion to = engine::Quaternion::LookRotation(look);
    // Each step covers a fraction of the remaining angle: at 0.02 s and a rotationSpeed of 3 that
    // is 6 %, or about 5.4 of 90 degrees, so the turn slows down towards its end.
    transform().SetRotation(
        engine::Quaternion::Slerp(transform().rotation(), to, engine::Time::fixedDeltaTime * rotationSpeed));
}

void HeroStateControl::AttackTarget() {
    startPos = transform().position();
    // Move calls this again on each physics step while the unit stands in range; nothing here
    // spaces out the blows.
    if (AnimationContol* anim = animationContol.get()) anim->AttackStart();
}

void HeroStateControl::GenerateAnimationFromPos(const engine::Vector3& oldPos) {
    // The current position is the landing point, so it has to be read before the body is moved to
    // oldPos.
    const engine::Vector3 old = transform().position();
    transform().SetPosition(oldPos);
    const int power = engine::Random::Range(1, 5);  // 1 to 4
    const float duration = engine::Random::Range(0.1f, 0.3f);
    engine::Tween::DOJump(&transform(), old, static_cast<float>(power), 1, duration).SetUpdate(true);
}

