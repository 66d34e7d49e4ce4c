/*
 * Runs the lobby's side of a battle: the steps after loading, the battle start and the UI lists of
 * each mode. StartStage first settles and closes what the last battle left, then sets the mode,
 * starts and registers the units on the field, and hands over to StartStageGen for the enemies.
 * The shared state is gameState and curGameMode, which the result paths read to decide whether and
 * how a battle may end. Most managers are looked up through their instance and skipped when
 * absent, so a scene can run without some of them.
 */
#include "game/run/ZrGameManager.h"

#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/HitCounter.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/BossHPSlider.h"
#include "game/run/BossModeManager.h"
#include "game/run/DragManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/HeroBuildManager.h"
#include "game/run/MeterManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/TargetFinder.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayController.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/ActiveManager.h"
#include "game/skills/PotionManager.h"
#include "engine/ui/Image.h"

void ZrGameManager::Awake() {
    instance = this;
    gameState = GAME_STATE::GAME_STATE_MENU;
    // The lobby is watched, not touched, through long battles: the screen never dims.
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
}

// Everything here runs in one go, while the sequences it starts wait half a second first. Their
// work therefore happens after the grid, the army and the panels below have been set up.
void ZrGameManager::AfterLoad() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The game manager's after-load step ran without a save manager; skipped.");
        return;
    }
    StartCoroutine(TutorialSequence());
    if (GridIndexer::instance) GridIndexer::instance->AddGridSlot();
    if (LegionManager::instance) {
        LegionManager::instance->GenerateCharactorHeroData();
        LegionManager::instance->UpdateRocateUnitText();
    }
    if (UpgradeManager::instance) UpgradeManager::instance->UpdatePanel();
    if (StageManager::instance) {
        StageManager::instance->ShowStageInfo(true);
        StageManager::instance->SetCurrentBackground(false);
    }
    // The label takes the chapter index curSelectMode, not the stage index curStage, so a saved 0
    // is shown as 1.
    EnableStageUI(save->userDataPlayer.curSelectMode);
    if (save->userDataPlayer.playerHP <= 0) {
        // The run has no lives left: it is reset for a new one instead.
        StartCoroutine(ResetSequence());
        // Leaves before the point menu is set up and before the card check, so no level card is
        // offered on a run about to be reset.
        return;
    }
    if (PointMenu::instance) PointMenu::instance->InitMenu();
    // TODO(HeroBuildManager): HeroBuildManager::instance->UpdatePanel().
    // TODO(TicketManager): TicketManager::instance->InitBtn().
    StartCoroutine(CardOpenSequence());
}

// The menu is looked up after the wait, not before it, so an instance that changed in between is
// respected.
engine::Co ZrGameManager::CardOpenSequence() {
    co_await engine::WaitForSeconds(0.5f);
    if (PointMenu::instance) PointMenu::instance->CheckCardOpen();
}

void ZrGameManager::EnableStageUI(int curStage) {
    if (stageUI) stageUI->SetActive(true);
    if (stageUIText) stageUIText->text = engine::Localization::Get("StageUI") + " " + std::to_string(curStage + 1);
}

engine::Co ZrGameManager::TutorialSequence() {
    co_await engine::WaitForSeconds(0.5f);
    TutorialManager* tutorial = TutorialManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (!tutorial || !save) co_return;
    // The first tutorial is triggered before EnableCurTutorial, so on a first launch that call
    // comes when the trigger has already run.
    if (save->userDataPlayer.isFirstOpen) tutorial->TrigerTutorial("tutorial1");
    tutorial->EnableCurTutorial();
}

// Shared by AfterLoad and ResetStart, so both reach the popup with the same half-second delay. It
// calls ResetAndStartNew directly and does not open the popup for the player to confirm.
engine::Co ZrGameManager::ResetSequence() {
    co_await engine::WaitForSeconds(0.5f);
    if (resetPanel) {
        resetPanel->ResetAndStartNew();
    } else {
        engine::Debug::LogError("The run has no lives left, but the run-over popup is not in the scene; no new run starts.");
    }
}

namespace {

// Closes a result panel left open by the previous battle.
void ClosePanelIfOpen(engine::GameObject* panel) {
    // A panel under a hidden parent counts as closed, because activeInHierarchy looks at the
    // parents too.
    if (!panel || !panel->activeInHierarchy()) return;
    if (PanelBase* base = panel->GetComponent<PanelBase>()) base->ClosePopup();
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& list, bool value) {
    for (const auto& object : list) {
        if (object) object->SetActive(value);
    }
}

}  // namespace

// The order matters. The old result is settled and its panels closed while curGameMode still has
// its previous value; only then is the new mode set and the battle's counters reset. The units are
// started before gameState turns to play, and enemy generation starts after that.
void ZrGameManager::StartStage(GAME_MODE gameMode) {
    if (TutorialManager::instance) TutorialManager::instance->CheckTutorial("tutorial3");
    if (battleSound) AudioManager::PlaySound(battleSound, engine::Vector3{}, 0);
    // The last battle's result, when its panel is still up, is granted before this one starts.
    SettlePendingResult();
    ClosePanelIfOpen(panelPlayerWin.get());
    ClosePanelIfOpen(panelPlayerLose.get());
    GridIndexer* grid = GridIndexer::instance.get();
    if (grid) grid->ClearGridUnit();
    // A countdown still running from the last battle closes nothing and advances nothing.
    isOpenPanel = false;
    SetCurMode(gameMode);
    HitCounter::Reset();
    ActiveActs::Reset();
    if (CardManager::instance) CardManager::instance->InitSkillStartStage();
    if (ActiveManager::instance) ActiveManager::instance->InitBtn();
    if (PotionManager::instance) PotionManager::instance->InitBtn();

    // Both lists are taken before anything below changes the field.
    const std::vector<engine::GameObject*> players = engine::GameObject::FindGameObjectsWithTag("PlayerHero");
    const std::vector<engine::GameObject*> enemies = engine::GameObject::FindGameObjectsWithTag("EnemyHero");
    CharactorManager* registry = CharactorManager::instance.get();
    // The registry is initialised before the units are added, since startUnits fills it for this
    // battle.
    if (registry) registry->InitList();
    auto startUnits = [registry](const std::vector<engine::GameObject*>& objects, bool isPlayer) {
        for (engine::GameObject* object : objects) {
            if (HeroStateControl* state = object->GetComponent<HeroStateControl>()) state->GameStart();
            if (registry) registry->AddToList(object->GetComponent<HeroAbillity>(), isPlayer);
        }
    };
    startUnits(players, true);
    startUnits(enemies, false);
    // The run buffs come in through every unit's buff step.
    for (engine::GameObject* object : players) {
        // Buffs need a second pass: by now the units of both lists have been started and
        // registered, so a buff step that looks at other units does not depend on its place in the
        // list.
        if (HeroStateControl* state = object->GetComponent<HeroStateControl>()) state->InitBuff();
    }
    for (engine::GameObject* object : enemies) {
        if (HeroStateControl* state = object->GetComponent<HeroStateControl>()) state->InitBuff();
    }

    if (PlayController::Instance()) {
        // The cast gives null when the current controller is not the lobby's, and the layout is
        // then left as it is.
        if (auto* panels = dynamic_cast<PanelController*>(PlayController::Instance()->CurrentCtr())) panels->SetGame();
    }
    if (castleUpdater) castleUpdater->InitGame();
    if (grid) grid->SortGridArray();
    if (LegionManager::instance) LegionManager::instance->InitBuffOpt();
    if (UpgradeManager::instance) UpgradeManager::instance->UpdatePanel();
    // Must be play before a win or loss can be reported, because the result paths refuse to run in
    // any other state.
    gameState = GAME_STATE::GAME_STATE_PLAY;
    if (RewardManager::instance) RewardManager::instance->tempBossGold = 0;
    StartStageGen(gameMode);
    if (MeterManager* meter = MeterManager::instance.get()) meter->StartPlay();
    if (TargetFinder::instance) TargetFinder::instance->InitFocusedTarget();
    if (HeroBuildManager* perks = HeroBuildManager::instance.get()) {
        // These counters belong to one battle, so they start again from zero here.
        perks->enemyStageSkill = 0;
        perks->enemyBossSkill = 0;
        perks->unitDie = 0;
    }
    SetBossHpSlider();
    if (DragManager* drag = DragManager::Instance()) drag->SetFocus(drag->oriCameraPos);
}

// Sets the play state itself as well, because it is public and can be called without StartStage.
// It does not clear or register units.
void ZrGameManager::StartStageGen(GAME_MODE gameMode) {
    gameState = GAME_STATE::GAME_STATE_PLAY;
    switch (gameMode) {
        case GAME_MODE::GAME_STATE_SINGLE:
            if (StageManager::instance && SaveManager::instance) {
                StageManager::instance->MakeEnemyList(GAME_MODE::GAME_STATE_SINGLE,
                                                      SaveManager::instance->userDataPlayer.curStage);
            }
            break;
        case GAME_MODE::GAME_STATE_BOSS:
            // The boss index and name are read from the boss manager at this moment, so they have
            // to be chosen before the battle starts. The raid case reads the same two fields.
            if (SpawnManager::instance && BossModeManager::instance) {
                SpawnManager::instance->StartBossModeGen(BossModeManager::instance->curBossIdx,
                                                         BossModeManager::instance->curBossName);
            }
            break;
        case GAME_MODE::GAME_STATE_RAID:
            if (SpawnManager::instance && BossModeManager::instance) {
                SpawnManager::instance->StartRaidModeGen(BossModeManager::instance->curBossIdx,
                                                         BossModeManager::instance->curBossName);
            }
            break;
        default:
            break;  // no generator: the battle runs until it is left
    }
}

// The mode is stored first because UpdateModeUI takes it from curGameMode and has no parameter.
void ZrGameManager::SetCurMode(GAME_MODE gameMode) {
    curGameMode = gameMode;
    UpdateModeUI();
}

void ZrGameManager::UpdateModeUI() {
    switch (curGameMode) {
        case GAME_MODE::GAME_STATE_SINGLE:
            // Single mode sets all three lists, so returning to it hides whatever a boss or
            // dungeon battle had shown.
            SetAllActive(disableUIList, true);
            SetAllActive(bossModeEnableUIList, false);
            SetAllActive(dungeonModeEnableUIList, false);
            break;
        case GAME_MODE::GAME_STATE_BOSS:
        case GAME_MODE::GAME_STATE_RAID:
            SetAllActive(disableUIList, false);
            SetAllActive(bossModeEnableUIList, true);
            break;
        case GAME_MODE::GAME_STATE_DUNGEON:
            SetAllActive(disableUIList, false);
            SetAllActive(dungeonModeEnableUIList, true);
            break;
        default:
            // Modes without a case keep the UI of the mode that was set before them.
            break;
    }
}

void ZrGameManager::ResetStart() { StartCoroutine(ResetSequence()); }

// Children are found by position: 1 is the count and 2 the picture. The order in the scene must
// match, and a toast with fewer children shows only the parts it has.
void ZrGameManager::PopupAddRewardToast(const engine::Sprite* reward, const std::string& count) {
    if (!toastRewards) {
        engine::Debug::LogWarning("The reward toast is not set; the reward " + count + " is not shown.");
        return;
    }
    toastRewards->SetActive(true);
    engine::Transform& toast = toastRewards->transform();
    if (toast.childCount() > 1) {
        if (auto* label = toast.GetChild(1)->GetComponent<engine::Text>()) {
            // The text is set before the localization helper gets the label, so the helper works
            // on the new count.
            label->text = count;
            Utility::SetLocalizeAddLocalize(label);
        }
    }
    if (toast.childCount() > 2) {
        if (auto* image = toast.GetChild(2)->GetComponent<engine::Image>()) image->sprite = reward;
    }
}

void ZrGameManager::SetBossHpSlider() {
    if (bossHpSlider) bossHpSlider->InitSlider();
}
