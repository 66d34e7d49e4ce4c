#pragma once

#include <set>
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
class PopupReset;
namespace engine {
class AudioClip;
class Transform;
}

// The lobby's game manager: whether a battle runs and in which mode, the show-or-hide
// lists of mode-specific UI, the battle start (the army from the lobby onto the board,
// then the mode's enemy generation), and the hand-off once the player's save has loaded
// (tutorial, stage label, and the new-run reset when the run has no lives left). It also
// ends the battle: the win and lose panels, their animations and their countdown, after
// which the stage manager grants the rewards and advances the run.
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
    // The result panels (each with a PanelBase), set by the scene builder.
    engine::Ref<engine::GameObject> panelPlayerWin;
    engine::Ref<engine::GameObject> panelPlayerLose;
    engine::Ref<engine::Transform> winReward;   // the win panel's reward slots
    engine::Ref<engine::Transform> loseReward;  // the lose panel's reward slots
    const engine::AudioClip* winSound = nullptr;   // optional
    const engine::AudioClip* loseSound = nullptr;  // optional
    engine::Ref<engine::Text> countTextWin;
    engine::Ref<engine::Text> countTextLose;
    // The account bar: its first child's first child holds the fill (child 1), the
    // percentage (child 2) and the level (child 3).
    engine::Ref<engine::GameObject> castleExpSlotWin;
    // Five hero slots each: slot k is child k; its child 0 holds the fill (child 1) and the
    // percentage (child 2); child 1 is the portrait, child 2 the name, child 3 the level.
    engine::Ref<engine::GameObject> heroExpSlotWin;
    engine::Ref<engine::GameObject> heroExpSlotLose;
    engine::Ref<engine::GameObject> playerHPSlotLose;         // the lose panel's lives row
    std::vector<engine::Ref<engine::GameObject>> playerHpList;  // its life icons, in order
    engine::Ref<PopupReset> resetPanel;  // the run-over popup
    engine::Coroutine winCoroutine;    // the win panel's animation
    engine::Coroutine loseCoroutine;   // the lose panel's animation
    engine::Coroutine closeCoroutine;  // the result panel's countdown
    float countStartTime = 0.0f;       // game time when the countdown started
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

    // The battle is won: the mode's reward, the battle's end, the win panel and its countdown
    // (the chapter's last single-mode stage goes to the after-battle step at once).
    void PopUpPlayerWinPanel();
    // The battle is lost: in single mode a life goes, then the lose panel or, with no life
    // left, the run-over popup. Outside single mode the battle ends as a loss only when the
    // castle has fallen, the player left it or no player unit is alive.
    void PopUpPlayerLosePanel();
    // The exit control of the battle layout: the battle is left as a loss.
    void ExitMode();
    // Ends the battle: generation and meter stopped, the field cleared, the lobby and the
    // army back, a win saved.
    void EndGame(bool isPlayerWin);
    // Removes every unit, shot and squad of the battle.
    void ClearStage();
    // The result panel's close control: the after-battle step, then the panels close.
    void CloseStagePopup(bool flag);
    // Closes the result panels; the result still waiting is granted first.
    void CloseStagePopupLast(bool flag = false);
    // The win panel's next-stage control: the win is granted and the next battle starts.
    void CloseStagePopupAndStartCurrentStage();

    // A result whose after-battle step has not run yet: set when a result panel's countdown
    // starts, cleared by the stage manager's after-battle step.
    bool HasPendingResult() const { return pendingResult_ != PendingResult::None; }
    bool PendingResultIsWin() const { return pendingResult_ == PendingResult::Win; }
    void ClearPendingResult() { pendingResult_ = PendingResult::None; }
    // Runs the after-battle step of a result still waiting (before a battle starts, before
    // the quit and logout saves): a result is granted exactly once.
    void SettlePendingResult();

    // The panel countdown: `total` labels a second apart, then the after-battle step.
    engine::Co CountDown(bool isWin, int total);
    // The win panel's animation: the account bar, then the hero bars.
    engine::Co CorWinPanel();
    // The lose panel's animation: the lives, then the hero bars.
    engine::Co CorLosePanel();
    // The hero experience bars of one panel's hero slot object.
    engine::Co HeroExpSequence(engine::Ref<engine::GameObject> slots);

protected:
    void Awake() override;

private:
    enum class PendingResult { None, Win, Loss };
    PendingResult pendingResult_ = PendingResult::None;
    bool exitRequested_ = false;  // PopUpPlayerLosePanel runs for the exit control

    void StopRunning(engine::Coroutine& coroutine);
    // Logs `what` once when a scene field it names is not set.
    void NoteMissing(bool present, const std::string& what);
    std::set<std::string> missingLogged_;
    // The first steps of both result paths: the tutorial check, the panel's bars hidden,
    // the last countdown stopped, the panel's sound.
    void OpenResult(const engine::Ref<engine::GameObject>& heroBars, const engine::Ref<engine::GameObject>& otherBar,
                    const engine::AudioClip* sound);
    // True (logged) when no battle runs: a result path then does nothing.
    bool RefuseOutsideBattle(const char* what);
    // The stage manager's after-battle step for the result.
    void RunAfterStage(bool isWin);

    engine::Co TutorialSequence();
    engine::Co ResetSequence();
    engine::Co CardOpenSequence();
};
