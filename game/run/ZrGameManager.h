#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The lobby's game manager: whether a battle runs and in which mode, and the hand-off
// once the player's save has loaded (tutorial, stage label, and the new-run reset when
// the run has no lives left).
class ZrGameManager : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(GAME_STATE, GAME_STATE_MENU = 0, GAME_STATE_PLAY = 1, GAME_STATE_PAUSE = 2)
    // Modes of a battle (the names carry the state prefix, as the rest of the game spells them).
    ENGINE_NESTED_ENUM(GAME_MODE, GAME_STATE_SINGLE = 0, GAME_STATE_ARENA = 1, GAME_STATE_BOSS = 2, GAME_STATE_PVP = 3,
                       GAME_STATE_RAID = 4, GAME_STATE_DUNGEON = 5, GAME_STATE_GOBLIN = 6, GAME_STATE_MINE = 7)

    static inline engine::Ref<ZrGameManager> instance;  // the last one to wake

    GAME_MODE curGameMode = GAME_MODE::GAME_STATE_SINGLE;
    GAME_STATE gameState = GAME_STATE::GAME_STATE_MENU;

    // Set by the scene builder.
    engine::Ref<engine::GameObject> stageUI;  // the chapter label's object
    engine::Ref<engine::Text> stageUIText;    // the chapter label

    // True when a battle is not running: units stand still and panels refresh freely.
    static bool InMenu() { return !instance || instance->gameState == GAME_STATE::GAME_STATE_MENU; }

    // The hand-off after the save has loaded.
    void AfterLoad();
    // Shows the chapter label: the "StageUI" term, a space and the chapter number (index + 1).
    void EnableStageUI(int curStage);
    // TODO(ZrGameManager): StartStage(gameMode), the battle start: first of all
    // TutorialManager::instance->CheckTutorial("tutorial3").
    // TODO(ZrGameManager): PopUpPlayerWinPanel and PopUpPlayerLosePanel: first of all
    // TutorialManager::instance->CheckFirstTutorial("tutorial13").

protected:
    void Awake() override;

private:
    engine::Co TutorialSequence();
    engine::Co ResetSequence();
};
