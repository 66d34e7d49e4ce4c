/*
 * Shows a squad's level and grade on a badge placed at its unit outside battle. SetUnit binds the
 * unit and its UnitSet, writes both texts and sets isInit, without which UpdateScreenPos returns
 * at once. UpdateScreenPos then places the badge, hides it during play and destroys it when the
 * unit is gone. It does not touch the texts, so a new level or grade needs another UpdateLvInfo.
 */
#include "game/shell/OverlayLv.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayCanvas.h"

void OverlayLv::SetUnit(engine::GameObject* tgtUnit) {
    Init();
    unit = tgtUnit;
    unitSet = tgtUnit ? tgtUnit->GetComponent<UnitSet>() : nullptr;
    UpdateLvInfo();
    isInit = true;
    gameObject()->SetActive(true);
}

void OverlayLv::Init() {
    thisObj = gameObject();
    rectT = dynamic_cast<engine::RectTransform*>(&transform());
    canvasG = GetComponent<engine::CanvasGroup>();
}

void OverlayLv::UpdateLvInfo() {
    const UnitSet* squad = unitSet.get();
    // A unit without a UnitSet still gets a badge, whose texts stay as they were.
    if (!squad) return;
    if (engine::Text* lv = textLv.get()) lv->text = "Lv. " + std::to_string(squad->cur.lv);
    if (engine::Text* grade = textGrade.get()) grade->text = std::to_string(squad->cur.grade);
}

void OverlayLv::ActiveImage(bool isActive) {
    engine::Transform& t = transform();
    // Switches the children and not the badge itself, so the badge keeps taking steps and can show
    // them again once its unit is active.
    for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(isActive);
}

void OverlayLv::UpdateScreenPos() {
    if (!isInit) return;
    // A battle hides the badge for good: a hidden badge takes no further steps.
    const ZrGameManager* game = ZrGameManager::instance.get();
    // With no game manager the badge counts as out of battle and stays visible.
    const bool inPlay = game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    gameObject()->SetActive(!inPlay);
    engine::GameObject* target = unit.get();
    if (!target) {
        engine::Destroy(gameObject());
        return;
    }
    ActiveImage(target->activeSelf());
    OverlayCanvas::Place(transform(), target->transform().position(), true, warnedNoCamera_, target);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
}
