// The end of a unit's life: the death sequence by game mode, the revival, the pick-up
// effects of the drops, and the unit actions that battle controls and effects call.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/QuestManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/MathManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/GridSlot.h"
#include "game/run/HeroBuildManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayHP.h"

using engine::BigInteger;
using engine::Vector3;
using GAME_MODE = ZrGameManager::GAME_MODE;

namespace {

GAME_MODE CurrentMode() {
    return ZrGameManager::instance ? ZrGameManager::instance->curGameMode : GAME_MODE::GAME_STATE_SINGLE;
}

bool InPlay() {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

// Without a stage manager the answer is false, so the death sequence opens no win panel.
bool ClearsStage(HeroStateControl* unit) {
    return StageManager::instance && StageManager::instance->CheckClearStage(unit);
}

// Where a unit's pick-up effects appear: the centre of its collider (its position without one).
Vector3 BodyCentre(engine::GameObject* body) {
    if (auto* collider = body->GetComponent<engine::Collider>()) return collider->bounds().center();
    return body->transform().position();
}

}  // namespace

// There is no guard against a second call: each one starts a new sequence with its own rewards,
// counters and revive roll, so call it once per death.
void HeroStateControl::Die() { StartCoroutine(DieSequence()); }

void HeroStateControl::DieDirect() { Die(); }

void HeroStateControl::RemoveBody(float delay) { engine::Destroy(gameObject(), delay); }

void HeroStateControl::Sink() {
    // Three units down in one second. DieSequence schedules the removal at 3 seconds and calls
    // this after 2, so the body has just finished sinking when it is destroyed.
    engine::Tween::DOMove(&transform(), transform().position() - Vector3(0, 3, 0), 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

// The steps before the switch run in every mode and without a wait; the mode then decides on
// rewards, revival, removal of the body and the end panel. It is a coroutine because the sinking
// has to wait until the die animation has had time to play.
engine::Co HeroStateControl::DieSequence() {
    if (overLay) overLay->Hide(false);
    dieStartTime = engine::Time::time;
    if (isDieNuckBack) Knockback(0.5f, 5.0f);
    AnimationContol* anim = animationContol.get();
    if (anim) anim->Die();
    // Frees the cell before the first wait, so it does not stay occupied while the body lies
    // there. Only the slot's side of the link is cleared; the unit keeps its own curGridSlot.
    if (HeroMoveControl* move = heroMoveControl.get(); move && move->curGridSlot) {
        move->curGridSlot->curUnit = nullptr;
    }
    const bool hasDieClip = anim && anim->die;

    switch (CurrentMode()) {
        case GAME_MODE::GAME_STATE_SINGLE:
            if (!isPlayer) {
                if (RewardManager::instance && SaveManager::instance) {
                    RewardManager::instance->GetEnemyKillReward(SaveManager::instance->userDataPlayer.curStage, isRuby,
                                                                isDia, isChest, isSkill, isContact, isBig, enemyType, 1);
                }
                // A NORMAL enemy raises only the first counter; an enemy of another type raises
                // both.
                if (HeroBuildManager* perks = HeroBuildManager::instance.get()) {
                    perks->enemyStageSkill += 1;
                    if (enemyType != EnemyType::NORMAL) perks->enemyBossSkill += 1;
                }
                // With a die clip the body lies for 2 seconds, sinks for 1 and is gone at 3.
                // Without one there is nothing to show, so it is removed at once.
                if (hasDieClip) {
                    RemoveBody(3.0f);
                    co_await engine::WaitForSeconds(2.0f);
                    Sink();
                } else {
                    RemoveBody(0.0f);
                }
                // Checked only after the sinking has begun, so with a die clip the win panel opens
                // about 2 seconds after the last kill.
                if (ClearsStage(this)) {
                    if (ZrGameManager::instance) ZrGameManager::instance->PopUpPlayerWinPanel();
                } else {
                    co_await engine::WaitForSeconds(0.1f);
                }
                co_return;
            }
            if (HeroBuildManager* perks = HeroBuildManager::instance.get()) perks->unitDie += 1;
            {
                const float p = engine::Random::Range(0.0f, 100.0f);
                HeroAbillity* ability = heroAbillity.get();
                // Revive is a percentage: at 25 a roll of 24.9 succeeds and 25.0 fails, and at 0
                // no roll can succeed. A successful roll ends the sequence here, before DiePlayer
                // and RemoveBody, so the body is still there for ReviveSequence to raise.
                if (ability && p < ability->stateCalulated.GetValue(UnitStatsType::Revive)) {
                    // A totem that rose would stand on its own grave: it stays where it fell.
                    if (ability->unitKeyString != "TotemHeal" && ability->unitKeyString != "TotemSpeed") Revive();
                    co_return;
                }
            }
            if (anim) anim->DiePlayer();
            if (hasDieClip) {
                RemoveBody(3.0f);
                co_await engine::WaitForSeconds(2.0f);
                Sink();
            } else {
                RemoveBody(0.0f);
            }
            co_return;

        case GAME_MODE::GAME_STATE_BOSS:
        case GAME_MODE::GAME_STATE_RAID:
            // Set before GenRewardEffect, which reads it, so each death in these two modes shows
            // the potion effect whatever the unit carried.
            isPotion = 1;
            GenRewardEffect();
            if (!isPlayer) {
                // The body is left for 10 seconds here and does not sink.
                RemoveBody(hasDieClip ? 10.0f : 0.0f);
                if (ClearsStage(this)) {
                    // The remaining enemies are killed before the win panel opens.
                    if (StageManager::instance) StageManager::instance->DieAllEnemy();
                    if (ZrGameManager::instance) ZrGameManager::instance->PopUpPlayerWinPanel();
                } else {
                    co_await engine::WaitForSeconds(0.1f);
                }
            } else {
                // The lose panel opens at once; the body is not scheduled for removal and no
                // revive roll is made.
                if (ZrGameManager::instance) ZrGameManager::instance->PopUpPlayerLosePanel();
                if (anim) anim->DiePlayer();
            }
            co_return;

        // Other modes get only the shared steps above: no reward, no panel, and the body stays.
        default:
            co_return;
    }
}

void HeroStateControl::Revive() { StartCoroutine(ReviveSequence()); }

// Brings the same body back 2 seconds after death: health first, then the health bar, then the
// flags and components that let it fight again.
engine::Co HeroStateControl::ReviveSequence() {
    co_await engine::WaitForSeconds(2.0f);
    if (!InPlay()) co_return;  // the battle is over: the unit stays dead
    if (HeroAbillity* ability = heroAbillity.get()) {
        const BigInteger health = ability->GetHealth();
        // A revived unit gets 30 percent of its health plus ReviveHP percent. With health 1000 and
        // ReviveHP 20 the factor is 0.3 + 0.2, so it rises with 500.
        ability->curHP = Utility::MultiWithFloat(health, 0.3f + ability->stateCalulated.GetValue(UnitStatsType::ReviveHP) * 0.01f);
        // A flat bonus on top of the computed damage. CalculateStats assigns damage afresh, so the
        // bonus lasts only until the next stat calculation, and a second revival before that adds
        // it again.
        ability->stateCalulated.damage += BigInteger(engine::Mathf::ToLong(ability->stateCalulated.GetValue(UnitStatsType::ReviveDamage)));
        if (overLay) {
            // Reverses the Hide(false) made at the start of DieSequence.
            overLay->Hide(true);
            overLay->UpdateSH(ability->curHP, health, BigInteger(0));
        }
    }
    // From here DashToTarget of an opposing unit counts this one as a living target again.
    isDying = false;
    if (animationContol) animationContol->StartGame();
    if (heroMoveControl) heroMoveControl->InitStartPos();
}

// Creates only the visible effects, one for each flag above zero; it grants nothing. Without a
// reward manager there are no templates to copy, so nothing appears.
void HeroStateControl::GenRewardEffect() {
    RewardManager* rewards = RewardManager::instance.get();
    if (!rewards) return;
    const Vector3 centre = BodyCentre(gameObject());
    auto drop = [&](int flag, const engine::Template& effect, const Vector3& shift, float life) {
        if (flag <= 0) return;
        // A missing template costs only its own effect: it is logged and the remaining drops still
        // appear.
        if (!effect.valid()) {
            engine::Debug::LogWarning("No pick-up effect for a drop of " + gameObject()->name + ".");
            return;
        }
        if (engine::GameObject* copy = engine::Instantiate(effect)) {
            copy->transform().SetPosition(centre + shift);
            // Each copy is given its end here, so effects do not pile up in the scene.
            engine::Destroy(copy, life);
        }
    };
    const Vector3 ahead(0, 0, -10);
    drop(isSkill, rewards->skillEffect, ahead, 5.0f);
    drop(isRuby, rewards->rubyEffect, ahead, 5.0f);
    drop(isDia, rewards->diaEffect, Vector3(0, 2, -10), 5.0f);
    drop(isRandomChest, rewards->randomRewardEffect, ahead, 5.0f);
    drop(isChest, rewards->chestEffect, ahead, 5.0f);
    drop(isContact, rewards->contanctEffect, ahead, 5.0f);
    drop(isPotion, rewards->potionEffect, ahead, 3.0f);
}

void HeroStateControl::GenerateAnimation() {
    // Remembers the landing spot before lifting the unit 10 to 15 units, then drops it back there
    // in 0.3 seconds. The tween needs the saved value, since the transform no longer holds it.
    old = transform().position();
    transform().SetPosition(old + Vector3(0, engine::Random::Range(10.0f, 15.0f), 0));
    engine::Tween::DOJump(&transform(), old, 1.0f, 1, 0.3f).SetEase(engine::Ease::InExpo).SetUpdate(true);
}

// Moves the unit to another cell and hands over the occupancy at once, while the jump is still
// running, so the grid already shows the destination. Big units and a null target are ignored. The
// time argument is a duration in seconds, also kept in transportSpeed.
void HeroStateControl::Transport(GridSlot* targetGrid, float jump, float time, engine::Ease ease) {
    if (isBig || !targetGrid) return;
    isMoving = true;
    isTransporting = true;
    transportSpeed = time;
    engine::Tween::DOJump(&transform(), targetGrid->pos, jump, 1, time).SetEase(ease).SetUpdate(true);
    if (HeroMoveControl* move = heroMoveControl.get()) {
        // The old cell is cleared before the new one is filled. In the opposite order a transport
        // to the unit's own cell would leave that cell marked empty.
        if (move->curGridSlot) move->curGridSlot->curUnit = nullptr;
        move->curGridSlot = targetGrid;
    }
    targetGrid->curUnit = gameObject();
}

// Moves only the body, to posY above the cell. Unlike Transport it changes neither curGridSlot nor
// the occupant of a cell.
void HeroStateControl::AirInPosition(GridSlot* targetGrid, float time, engine::Ease ease, float posY) {
    if (isBig || !targetGrid) return;
    isMoving = true;
    isTransporting = true;
    transportSpeed = time;
    engine::Tween::DOMove(&transform(), targetGrid->pos + Vector3(0, posY, 0), time).SetEase(ease).SetUpdate(true);
}

// Decides whether a dash is worth making. A stunned, frozen or cooling-down unit does not dash,
// even when forced; a unit without a target dashes.
void HeroStateControl::DashToTarget(bool forceDash) {
    AnimationContol* anim = animationContol.get();
    if (!anim || isStun || isFrozen || anim->isGlobalCoolDown) return;
    HeroAbillity* ability = heroAbillity.get();
    const float range = ability ? ability->GetRange() : 0.0f;
    engine::GameObject* aim = target.get();
    const float distance = aim ? MathManager::Distance2D(transform().position(), aim->transform().position()) : 0.0f;
    if (anim->isAttacking) {
        const HeroStateControl* unit = aim ? aim->GetComponent<HeroStateControl>() : nullptr;
        const bool dying = unit && unit->isDying;  // a castle block never dies
        // A running attack is kept while its target lives and is in reach, with 0.1 of slack;
        // forceDash does not override this. With range 2 a target at 2.05 keeps the attack going,
        // and one at 2.2 ends it and starts the dash.
        if (aim && !dying && distance <= range + 0.1f) return;
        anim->StopAttack();
    } else if (aim && !forceDash && distance < range + 7.0f) {
        // An idle unit leaves a near target to normal movement unless forced. With range 2 the
        // limit is 9: a target at 8 means no dash, one at 9 or more does.
        return;
    }
    anim->Dash();
}

void HeroStateControl::BackDash() {
    if (QuestManager::instance) QuestManager::instance->CheckQuest("Use Back Dash");
    if (animationContol) animationContol->BackDash();
}

// Each call starts another endless loop, so a second call adds to the rate instead of renewing it.
void HeroStateControl::GenMana() {
    if (isPlayer) StartCoroutine(Mana(1.0f));
}

void HeroStateControl::GenHealth() {
    if (isPlayer) StartCoroutine(Mana(1.0f));
}

engine::Co HeroStateControl::Mana(float time) {
    while (true) {
        // The weapon is looked up again on each round, so a change of weapon in battle starts or
        // stops the gain by the next tick. The first point comes at once, before the first wait.
        const ClassAttack* weapon = animationContol ? animationContol->classAttack.get() : nullptr;
        if (weapon && heroAbillity &&
            (weapon->type == ClassAttackType::Staff || weapon->type == ClassAttackType::MagicSword)) {
            heroAbillity->AddMane(1.0f);
        }
        co_await engine::WaitForSeconds(time);
    }
}

// The first number is the full potion cooldown, the second the seconds since potionStartTime. The
// second is not capped and keeps growing past the first.
std::pair<float, float> HeroStateControl::GetPotionTime() const {
    const float cool = heroAbillity ? heroAbillity->stateCalulated.GetValue(UnitStatsType::PotionCool) : 0.0f;
    return {potionTime * (1.0f + cool), engine::Time::time - potionStartTime};
}
