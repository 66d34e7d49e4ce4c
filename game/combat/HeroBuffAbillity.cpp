/*
 * Counts thunder procs and shows the stun and freeze markers of a unit. Each marker moves between
 * a showing reference and a parked one: hiding deactivates and parks it, and showing takes it back
 * or loads a new one. The freeze marker also hides itself through a timer coroutine, which has to
 * be stopped before another freeze begins.
 */
#include "game/combat/HeroBuffAbillity.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"

// Sibling references, markers and the timer are left empty, so a copy cannot hide or reuse the
// markers of the unit it came from.
HeroBuffAbillity::HeroBuffAbillity(const HeroBuffAbillity& other)
    : Copyable(other),
      stunEffectPosCustom(other.stunEffectPosCustom),
      stunEffectPos(other.stunEffectPos),
      moveSpeed(other.moveSpeed),
      thunderCount(other.thunderCount) {}

void HeroBuffAbillity::Awake() {
    stateControl = GetComponent<HeroStateControl>();
    heroAbillity = GetComponent<HeroAbillity>();
}

bool HeroBuffAbillity::ThunderCount() {
    ++thunderCount;
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const int strikeAfter = hub ? hub->GetGeneralValue<int>("Thunder") : 0;
    // With a table value of 3, calls one to three answer false and the fourth answers true and
    // restarts the count. Without a hub the limit is 0, so each call answers true.
    if (thunderCount > strikeAfter) {
        thunderCount = 0;
        return true;
    }
    return false;
}

void HeroBuffAbillity::ActiveStunEffect(bool active) {
    if (!active) {
        if (engine::GameObject* marker = stunObjectInstance.get()) {
            marker->SetActive(false);
            parkedStun_ = marker;
        }
        stunObjectInstance.Reset();
        return;
    }
    // A marker showing is placed again; else the hidden one comes back, or a new one.
    engine::GameObject* marker = stunObjectInstance.get();
    if (!marker) marker = parkedStun_.get();
    // A marker about to be destroyed, or moved under another parent, cannot be reused; the moved
    // one is destroyed here, since its reference is dropped.
    if (marker && (marker->IsDestroyPending() || marker->transform().parent() != &transform())) {
        if (!marker->IsDestroyPending()) engine::Destroy(marker);
        marker = nullptr;
    }
    if (!marker) marker = engine::Instantiate(engine::Resources::Load("StunEffect"), &transform());
    parkedStun_.Reset();
    stunObjectInstance = marker;
    if (!marker) return;
    marker->transform().SetLocalPosition(stunEffectPosCustom ? stunEffectPos : engine::Vector3(0, 1.5f, 0));
    marker->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    marker->SetActive(true);
}

void HeroBuffAbillity::ActiveFrozenEffect(bool active, float time) {
    // Runs for both cases: it stops the running timer, which would otherwise cut the new freeze
    // short, and parks the marker for reuse below.
    HideFrozen();
    if (!active) return;
    engine::GameObject* marker = parkedFrozen_.get();
    if (marker && (marker->IsDestroyPending() || marker->transform().parent() != &transform())) {
        if (!marker->IsDestroyPending()) engine::Destroy(marker);
        marker = nullptr;
    }
    parkedFrozen_.Reset();
    if (!marker) {
        marker = engine::Instantiate(engine::Resources::Load("FrozenEffect"));
        if (!marker) return;
        // Read only from a new marker, before the unit's factor is applied. A reused one already
        // carries a factor, which would multiply again at each freeze.
        frozenScale_ = marker->transform().localScale();
        marker->transform().SetParent(&transform(), false);
    }
    frozenObjectInstance = marker;
    if (!stateControl) stateControl = GetComponent<HeroStateControl>();
    float scale = 1.3f;
    if (const HeroStateControl* state = stateControl.get(); state && !state->isPlayer) {
        if (state->enemyType == EnemyType::STAGEBOSS) scale = 5.0f;
        else if (state->enemyType == EnemyType::EPIC) scale = 3.0f;
    }
    marker->transform().SetLocalScale(frozenScale_ * scale);
    marker->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    marker->SetActive(true);
    if (gameObject()->activeInHierarchy()) {
        frozenTimer_ = StartCoroutine(HideFrozenAfter(time));
    } else {
        // The marker keeps its reference while it waits to be destroyed, which is why the reuse
        // check above tests IsDestroyPending.
        engine::Destroy(marker, time);  // no sequence runs on an inactive unit
    }
}

void HeroBuffAbillity::HideFrozen() {
    StopCoroutine(frozenTimer_);
    frozenTimer_ = {};
    if (engine::GameObject* marker = frozenObjectInstance.get()) {
        marker->SetActive(false);
        parkedFrozen_ = marker;
    }
    frozenObjectInstance.Reset();
}

engine::Co HeroBuffAbillity::HideFrozenAfter(float time) {
    co_await engine::WaitForSeconds(time);
    // Cleared first, so that HideFrozen does not try to stop the coroutine it is being called
    // from.
    frozenTimer_ = {};
    HideFrozen();
}
