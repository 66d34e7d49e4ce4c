#pragma once

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class BossHPSlider;
class PlayerInfoUpdater;
namespace engine {
class AudioClip;
}

// The lobby's game manager: whether a battle runs and in which mode, the show-or-hide
// lists of mode-specific UI, the battle start (the army from the lobby onto the board,
// then the mode's enemy generation), and the hand-off once the player's save has loaded
// (tutorial, stage label, and the new-run reset when the run has no lives left).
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
    engine::Ref<PlayerInfoUpdater> castleUpdater;                     // castle HP, reset at battle start
    engine::Ref<BossHPSlider> bossHpSlider;                           // the stage boss's HP bar
    std::vector<engine::Ref<engine::GameObject>> disableUIList;       // shown in single mode only
    std::vector<engine::Ref<engine::GameObject>> bossModeEnableUIList;  // shown in boss and raid modes
    std::vector<engine::Ref<engine::GameObject>> dungeonModeEnableUIList;  // shown in dungeon mode
    engine::Ref<engine::GameObject> toastLevelUp;
    engine::Ref<engine::GameObject> toastRewards;  // child 1 its count label, child 2 its image
    const engine::AudioClip* battleSound = nullptr;  // optional
    engine::Ref<engine::GameObject> panelPlayerWin;
    engine::Ref<engine::GameObject> panelPlayerLose;
    engine::Coroutine closeCoroutine;  // the result panel's countdown
    // True while a result panel's countdown may still close its panel and advance the run.
    bool isOpenPanel = false;

    // True when a battle is not running: units stand still and panels refresh freely.
    static bool InMenu() { return !instance || instance->gameState == GAME_STATE::GAME_STATE_MENU; }

    // The hand-off after the save has loaded.
    void AfterLoad();
    // Shows the chapter label: the "StageUI" term, a space and the chapter number (index + 1).
    void EnableStageUI(int curStage);
    // The battle start: the army goes onto the board and the mode's generation starts.
    void StartStage(GAME_MODE gameMode);
    // The play button's action: a single-mode battle.
    void SetCurrentStage() { StartStage(GAME_MODE::GAME_STATE_SINGLE); }
    void StartStageGen(GAME_MODE gameMode);
    void SetCurMode(GAME_MODE gameMode);
    void UpdateModeUI();
    void ResetStart();
    void PopupAddRewardToast(const engine::Sprite* reward, const std::string& count);
    void SetBossHpSlider();
    void SetClose() { isOpenPanel = false; }
    void SetDebugMsg(const std::string&) {}
    // The single-mode win. So far it stops the generation and logs the win.
    // TODO(ZrGameManager): the win panel: first of all
    // TutorialManager::instance->CheckFirstTutorial("tutorial13").
    void PopUpPlayerWinPanel();
    // The loss. So far it stops the generation and logs the loss.
    // TODO(ZrGameManager): the lose panel: first of all
    // TutorialManager::instance->CheckFirstTutorial("tutorial13").
    void PopUpPlayerLosePanel();

protected:
    void Awake() override;

private:
    engine::Co TutorialSequence();
    engine::Co ResetSequence();
};
