/*
 * Works out whether a mastery tier is complete and whether points may be spent in it. The tier's
 * own slots decide isMax, while the parent's stored isMax decides opening, so a parent has to be
 * evaluated before the tiers that depend on it.
 */
#include "game/cards/MasteryCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cards/MasterySlot.h"

void MasteryCheck::CheckMastery() {
    isMax = false;
    for (const engine::Ref<MasterySlot>& slot : childMastery) {
        if (slot && slot->IsMax()) {
            isMax = true;
            break;
        }
    }
    CheckEnable();
}

void MasteryCheck::DrawSlots(float alpha) {
    for (const engine::Ref<MasterySlot>& slot : childMastery) {
        if (!slot) continue;
        if (auto* button = slot->gameObject()->GetComponent<engine::Button>()) button->interactable = true;
        engine::Transform& root = slot->transform();
        if (root.childCount() == 0) continue;
        if (auto* icon = root.GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
            icon->color = engine::Color(1, 1, 1, alpha);
        }
    }
}

void MasteryCheck::CheckEnable() {
    // The parent's flag is read as last stored, not recomputed here.
    if (!parentMateryCheck || parentMateryCheck->isMax) {
        DrawSlots(1.0f);
        isCanUpgrade = true;
        CheckOnly();
    } else {
        DrawSlots(0.5f);
        isCanUpgrade = false;
    }
}

void MasteryCheck::CheckOnly() {
    if (!isOnly) return;
    bool someMax = false;
    bool someNot = false;
    for (const engine::Ref<MasterySlot>& slot : childMastery) {
        if (!slot) continue;
        (slot->IsMax() ? someMax : someNot) = true;
    }
    // With one slot at its maximum and two below, the tier closes; while none is at its maximum,
    // it stays open.
    if (someMax && someNot) isCanUpgrade = false;
}
