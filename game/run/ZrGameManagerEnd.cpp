// The battle's end: the win and lose paths, the result panels with their animations and
// countdown, and the controls that close them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/KeyNotFoundException.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/run/BossModeManager.h"
#include "game/run/DragManager.h"
#include "game/run/MeterManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayController.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;

const engine::Color kLifeLit(1, 1, 1, 1);
const engine::Color kLifeOut(0.5f, 0.5f, 0.5f, 1);

// Accepts an unset scene field, so callers need no check of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

// Null when there is no play controller or when its current controller is not the lobby's; callers
// then skip the step.
PanelController* Lobby() {
    if (!PlayController::Instance()) return nullptr;
    return dynamic_cast<PanelController*>(PlayController::Instance()->CurrentCtr());
}

// The lobby back on its home panel, and the next pending level card offered.
void HomeAndCardCheck() {
    if (PanelController* lobby = Lobby()) lobby->SetHome();
    if (PointMenu::instance) PointMenu::instance->CheckCardOpen();
}

// Closes a result panel through its panel base (it hides it too).
void ClosePanel(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return;
    if (PanelBase* base = panel->GetComponent<PanelBase>()) base->ClosePopup();
    else panel->SetActive(false);
}

void CloseActivePanel(const engine::Ref<engine::GameObject>& panel) {
    if (panel && panel->activeInHierarchy()) ClosePanel(panel);
}

// Removes the reward slots a panel still shows from an earlier result.
void ClearSlots(engine::Transform* root) {
    if (!root) return;
    // Walks from the last child, so the index stays valid whether or not Destroy shortens the list
    // at once.
    for (int i = root->childCount() - 1; i >= 0; --i) engine::Object::Destroy(root->GetChild(i)->gameObject());
}

// Gives null both for a missing child and for a child without the component, so callers test just
// one pointer.
template <class T>
T* ChildComponent(engine::Transform* parent, int index) {
    if (!parent || parent->childCount() <= index) return nullptr;
    return parent->GetChild(index)->GetComponent<T>();
}

engine::Transform* Child(engine::Transform* parent, int index) {
    if (!parent || parent->childCount() <= index) return nullptr;
    return parent->GetChild(index);
}

// Colours the first `shown` life icons: lit below `lit`, grey from there.
void ColourLives(const std::vector<engine::Ref<engine::GameObject>>& icons, int shown, int lit) {
    // With shown 4 and lit 3, icons 0 to 2 are lit and icon 3 is grey. The caller must keep shown
    // within the size of the list, as the index is not checked here.
    for (int i = 0; i < shown; ++i) {
        const auto& icon = icons[static_cast<size_t>(i)];
        if (!icon) continue;
        if (auto* image = icon->GetComponent<engine::Image>()) image->color = i < lit ? kLifeLit : kLifeOut;
    }
}

bool AnyPlayerUnitAlive() {
    // Without a registry no unit counts as alive, so a loss outside single mode is not held back.
    if (!CharactorManager::instance) return false;
    for (const auto& unit : CharactorManager::instance->playerHeroList) {
        if (!unit) continue;
        const HeroStateControl* state = unit->heroStateControl.get();
        // A unit without a state control counts as alive; only one marked as dying is passed over.
        if (!state || !state->isDying) return true;
    }
    return false;
}

}  // namespace

void ZrGameManager::StopRunning(engine::Coroutine& coroutine) {
    if (coroutine.valid()) StopCoroutine(coroutine);
    // The handle is emptied so that a second call finds nothing to stop.
    coroutine = {};
}

// True means the caller must return. EndGame puts the state back to menu, so a second win or loss
// report from the same battle stops here and cannot take another life or open another panel.
bool ZrGameManager::RefuseOutsideBattle(const char* what) {
    if (gameState == GAME_STATE::GAME_STATE_PLAY) return false;
    engine::Debug::LogWarning(std::string("The ") + what + " path was called with no battle running; nothing is done.");
    return true;
}

void ZrGameManager::NoteMissing(bool present, const std::string& what) {
    // The insert succeeds only for a text not logged before, which keeps a scene gap from being
    // reported after every battle.
    if (present || !missingLogged_.insert(what).second) return;
    engine::Debug::LogError(what + ": what it lacks is skipped.");
}

void ZrGameManager::OpenResult(const engine::Ref<engine::GameObject>& heroBars,
                              const engine::Ref<engine::GameObject>& otherBar, const engine::AudioClip* sound) {
    if (TutorialManager::instance) TutorialManager::instance->CheckFirstTutorial("tutorial13");
    // The bars stay hidden until the panel's animation shows them about three seconds later.
    SetActive(heroBars, false);
    SetActive(otherBar, false);
    // A countdown left from an earlier result would otherwise close the panel about to open.
    StopRunning(closeCoroutine);
    if (sound) AudioManager::PlaySound(sound, engine::Vector3::zero(), 0);
}

// The win path. The reward is worked out before EndGame, because the icons and later the bars are
// drawn from it. The countdown is started last and marks the win as waiting; the after-battle step
// runs when it ends or when the player closes the panel.
void ZrGameManager::PopUpPlayerWinPanel() {
    if (RefuseOutsideBattle("win")) return;
    engine::Debug::Log("The stage is won.");
    OpenResult(heroExpSlotWin, castleExpSlotWin, winSound);
    NoteMissing(panelPlayerWin && countTextWin && winReward && castleExpSlotWin && heroExpSlotWin,
                "The win panel lacks its panel, countdown, reward row, account bar or hero bars");

    SaveManager* save = SaveManager::instance.get();
    StageManager* stages = StageManager::instance.get();
    RewardManager* reward = RewardManager::instance.get();
    // The chapter's last stage shows no panel: the chapter-clear reward takes its place.
    if (curGameMode == GAME_MODE::GAME_STATE_SINGLE && save && stages) {
        const auto& player = save->userDataPlayer;
        // True when this win completes the chapter. With countPerRound 10 and chapter index 0,
        // stage index 9 gives (9 + 1) / 10 = 1, which is greater than 0. Stage index 8 gives 9 /
        // 10 = 0 in whole numbers, so the normal panel follows. The max keeps a count of zero from
        // dividing by zero.
        if (player.curSelectMode < (player.curStage + 1) / std::max(stages->countPerRound, 1)) {
            EndGame(true);
            StopRunning(winCoroutine);
            // Called directly, as no countdown is started on this path and so no result is left
            // waiting.
            stages->AfterStageClear(true);
            ClosePanel(panelPlayerWin);
            if (CardManager::instance) CardManager::instance->CloseCardSelect();
            if (PanelController* lobby = Lobby()) lobby->SetHome();
            return;
        }
    }

    SetActive(panelPlayerWin, true);
    switch (curGameMode) {
        case GAME_MODE::GAME_STATE_BOSS:
        case GAME_MODE::GAME_STATE_RAID:
            if (reward && BossModeManager::instance) {
                reward->SetBossStageReward(BossModeManager::instance->curBossIdx, true,
                                           curGameMode == GAME_MODE::GAME_STATE_RAID);
                reward->MakeCurrentRewardIcon(winReward.get(), false);
            }
            break;
        case GAME_MODE::GAME_STATE_SINGLE:
            if (reward && save) {
                reward->SetSingleStageReward(save->userDataPlayer.curStage, true);
                reward->MakeCurrentRewardIcon(winReward.get(), false);
            }
            break;
        default:
            ClearSlots(winReward.get());  // no reward in this mode
            break;
    }
    EndGame(true);
    StopRunning(winCoroutine);
    winCoroutine = StartCoroutine(CorWinPanel());
    closeCoroutine = StartCoroutine(CountDown(true, 10));
}

// The loss path. Outside single mode it may be called while the battle can still go on, and then
// returns without ending it. In single mode each accepted call costs one life and ends the battle.
void ZrGameManager::PopUpPlayerLosePanel() {
    const bool leaving = exitRequested_;
    // Cleared before any return, so an exit request that is refused cannot turn a later unit's
    // death into a lost battle.
    exitRequested_ = false;
    if (RefuseOutsideBattle("lose")) return;
    OpenResult(heroExpSlotLose, playerHPSlotLose, loseSound);
    NoteMissing(panelPlayerLose && countTextLose && loseReward && playerHPSlotLose && heroExpSlotLose,
                "The lose panel lacks its panel, countdown, reward row, lives row or hero bars");

    RewardManager* reward = RewardManager::instance.get();
    if (curGameMode != GAME_MODE::GAME_STATE_SINGLE) {
        // A boss or raid battle is lost when the castle has fallen, the player leaves it or
        // no unit of the player is left; one unit dying while others fight is only heard.
        const bool castleDown = castleUpdater && castleUpdater->curPlayerCastleHP.Sign() <= 0;
        // The three reasons are joined: the battle goes on only if the player is not leaving, the
        // castle stands and a unit lives.
        if (!leaving && !castleDown && AnyPlayerUnitAlive()) return;
        engine::Debug::Log("The battle is lost.");
        if (reward) reward->ClearPoint();
        ClearSlots(loseReward.get());
        if (PanelBase* base = panelPlayerLose ? panelPlayerLose->GetComponent<PanelBase>() : nullptr) base->Open();
        EndGame(false);
        StopRunning(loseCoroutine);
        loseCoroutine = StartCoroutine(CorLosePanel());
        closeCoroutine = StartCoroutine(CountDown(false, 10));
        return;
    }

    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        // Without the save there is no life to take and no stage to reward, so neither the lose
        // panel nor a countdown starts.
        engine::Debug::LogError("The battle was lost without a save manager; the battle just ends.");
        EndGame(false);
        return;
    }
    engine::Debug::Log("The battle is lost.");
    auto& player = save->userDataPlayer;
    player.playerHP -= 1;
    if (PlayerInfoUpdater::instance) PlayerInfoUpdater::instance->UpdateState();
    // The life is already taken here. From 1 it drops to 0 and the run-over popup opens with no
    // countdown, so no result is left waiting; from 3 it drops to 2 and the lose panel follows.
    if (player.playerHP <= 0) {
        EndGame(false);
        if (resetPanel) resetPanel->Open();
        else engine::Debug::LogError("The run-over popup is not set: the run stays at 0 lives.");
        return;
    }
    if (reward) {
        reward->ClearPoint();
        reward->SetSingleStageReward(player.curStage, false);
    }
    if (PanelBase* base = panelPlayerLose ? panelPlayerLose->GetComponent<PanelBase>() : nullptr) base->Open();
    if (reward) reward->MakeCurrentRewardIcon(loseReward.get(), false);
    EndGame(false);
    StopRunning(loseCoroutine);
    loseCoroutine = StartCoroutine(CorLosePanel());
    closeCoroutine = StartCoroutine(CountDown(false, 10));
}

void ZrGameManager::ExitMode() {
    ZrGameManager* game = instance.get();
    if (!game) return;
    // The flag is set before the call because the loss path reads it at once. It lets a battle end
    // even with the castle standing and units alive.
    game->exitRequested_ = true;
    game->PopUpPlayerLosePanel();
}

// Ends the battle for both outcomes, but does not grant its result. Generation stops before the
// field is cleared, so no new enemies are added behind the clearing. The lobby army is made only
// after ClearStage, which finds units by tag and would otherwise destroy the new ones too.
void ZrGameManager::EndGame(bool isPlayerWin) {
    if (DragManager* drag = DragManager::Instance()) drag->SetFocus(drag->oriCameraPos);
    if (SpawnManager::instance) SpawnManager::instance->StopGen();
    if (MeterManager* meter = MeterManager::instance.get()) meter->EndPlay();
    ClearStage();
    HomeAndCardCheck();
    // Set before the army is made again, so the new units come up with the game already in the
    // menu state.
    gameState = GAME_STATE::GAME_STATE_MENU;
    if (LegionManager::instance) {
        LegionManager::instance->GenerateCharactorHeroData();
        LegionManager::instance->UpdateRocateUnitText();
    }
    if (isPlayerWin && SaveManager::instance) SaveManager::instance->SaveServer(SaveManager::instance->SAVEAFTERSTAGE);
}

void ZrGameManager::ClearStage() {
    // Every list is taken before anything is destroyed; shots go first.
    const auto shots = engine::GameObject::FindGameObjectsWithTag("ShootObj");
    const auto players = engine::GameObject::FindGameObjectsWithTag("PlayerHero");
    const auto enemies = engine::GameObject::FindGameObjectsWithTag("EnemyHero");
    const auto squads = engine::GameObject::FindGameObjectsWithTag("UnitSet");
    // The four searches return the same type, so one loop over their addresses handles them in the
    // order shots, players, enemies, squads.
    for (const auto* list : {&shots, &players, &enemies, &squads}) {
        for (engine::GameObject* object : *list) engine::Object::Destroy(object);
    }
    if (LegionManager::instance) LegionManager::instance->ClearRocateUnitSet();
    if (CharactorManager::instance) {
        // The lists are emptied by hand, since destroyed units do not take themselves out of them
        // here.
        CharactorManager::instance->playerHeroList.clear();
        CharactorManager::instance->enemyHeroList.clear();
    }
}

void ZrGameManager::RunAfterStage(bool isWin) {
    // Cleared before the step runs. If that step leads back to SettlePendingResult, nothing is
    // found waiting and the result is not granted twice.
    pendingResult_ = PendingResult::None;
    if (StageManager::instance) StageManager::instance->AfterStageClear(isWin);
    else engine::Debug::LogError("No stage manager: the battle's result is not granted.");
}

void ZrGameManager::SettlePendingResult() {
    if (!HasPendingResult()) return;
    // Read now, because RunAfterStage clears the stored result.
    const bool isWin = PendingResultIsWin();
    engine::Debug::Log(std::string("The ") + (isWin ? "win" : "loss") +
                       " still waiting on its result panel is granted now.");
    // Its countdown must not grant it a second time.
    isOpenPanel = false;
    StopRunning(closeCoroutine);
    RunAfterStage(isWin);
}

// The flag goes to the after-battle step as the outcome, true for a win, so each panel's control
// has to pass its own. The stored result only decides whether there is still something to grant.
void ZrGameManager::CloseStagePopup(bool flag) {
    StopRunning(closeCoroutine);
    // A result is granted once: a second press finds nothing waiting.
    if (HasPendingResult()) RunAfterStage(flag);
    CloseActivePanel(panelPlayerWin);
    CloseActivePanel(panelPlayerLose);
    HomeAndCardCheck();
}

// Takes the outcome from the stored result and ignores its parameter. Unlike CloseStagePopup it
// neither returns the lobby to its home panel nor offers a card.
void ZrGameManager::CloseStagePopupLast(bool) {
    StopRunning(closeCoroutine);
    SettlePendingResult();
    CloseActivePanel(panelPlayerWin);
    CloseActivePanel(panelPlayerLose);
}

void ZrGameManager::CloseStagePopupAndStartCurrentStage() {
    // This clears the waiting result, so the settling step in StartStage has nothing left to do. A
    // countdown still running is disarmed there, when isOpenPanel is set to false.
    if (HasPendingResult()) RunAfterStage(true);
    CloseActivePanel(panelPlayerWin);
    CloseActivePanel(panelPlayerLose);
    if (PanelController* lobby = Lobby()) lobby->SetHome();
    StartStage(GAME_MODE::GAME_STATE_SINGLE);
}

// Marks the result as waiting as soon as it starts, and grants it at the end unless something else
// did so first. A caller that grants the result early must either stop this coroutine or clear
// isOpenPanel.
engine::Co ZrGameManager::CountDown(bool isWin, int total) {
    countStartTime = engine::Time::time;
    isOpenPanel = true;
    pendingResult_ = isWin ? PendingResult::Win : PendingResult::Loss;
    const engine::Ref<engine::Text>& label = isWin ? countTextWin : countTextLose;
    for (int i = 0; i < total; ++i) {
        // The number comes from the clock and not from i, so slow frames do not make it drift.
        // With a total of 10 it starts at 10 and reads 1 after about nine seconds.
        if (label) label->text = std::to_string(total - engine::Mathf::ToInt(engine::Time::time - countStartTime));
        co_await engine::WaitForSeconds(1.0f);
    }
    // False when a new battle has started or SetClose was called during the wait: the panel and
    // the result are then left alone.
    if (!isOpenPanel) co_return;
    // With the handle emptied, code reached from the next calls cannot stop this coroutine while
    // it is still running.
    closeCoroutine = {};  // this sequence ends here
    RunAfterStage(isWin);
    ClosePanel(isWin ? panelPlayerWin : panelPlayerLose);
    HomeAndCardCheck();
}

// Only draws the gain and changes no saved value. It adds the reward to the saved experience step
// by step, so it relies on the after-battle step not having granted that reward yet.
engine::Co ZrGameManager::CorWinPanel() {
    co_await engine::WaitForSeconds(3.0f);
    SaveManager* save = SaveManager::instance.get();
    if (castleExpSlotWin && save) {
        castleExpSlotWin->SetActive(true);
        // The nested calls pass a null parent through, so a bar with a missing level ends in the
        // warning below.
        engine::Transform* bar = Child(Child(&castleExpSlotWin->transform(), 0), 0);
        engine::Image* fillImage = ChildComponent<engine::Image>(bar, 1);
        engine::Text* percent = ChildComponent<engine::Text>(bar, 2);
        engine::Text* level = ChildComponent<engine::Text>(bar, 3);
        if (!fillImage || !percent || !level) {
            engine::Debug::LogWarning("The win panel's account bar lacks its fill, percentage or level: it is not animated.");
        } else {
            const RewardManager* reward = RewardManager::instance.get();
            // One hundredth of the gain per pass. A reward of 50 gives 0.5; with 30 saved and 100
            // needed, the last pass (i = 99) shows (30 + 49.5) / 100 = 0.795.
            const float step = reward ? static_cast<float>(reward->curRewardInfo.exp) / 100.0f : 0.0f;
            const auto& player = save->userDataPlayer;
            level->text = "Lv. " + std::to_string(player.userLv);
            for (int i = 0; i < 100; ++i) {
                const float need = LegionManager::instance ? static_cast<float>(LegionManager::instance->GetCurExp(-1)) : 0.0f;
                // A level without a need shows a full bar.
                const float fill = need > 0.0f ? (static_cast<float>(player.userExp) + step * static_cast<float>(i)) / need
                                               : 1.0f;
                fillImage->fillAmount = fill;
                percent->text = PlayerInfoUpdater::ExpText(fill);
                // Shows the next level once the bar is full. Only the label changes, and by one
                // level at most beyond the saved one.
                if (fill >= 1.0f) level->text = "Lv. " + std::to_string(player.userLv + 1);
                co_await engine::WaitForSeconds(0.02f);
            }
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    co_await HeroExpSequence(heroExpSlotWin);
}

engine::Co ZrGameManager::CorLosePanel() {
    co_await engine::WaitForSeconds(3.0f);
    SaveManager* save = SaveManager::instance.get();
    // Only a single-mode loss takes a life: other modes show no lives row.
    if (curGameMode == GAME_MODE::GAME_STATE_SINGLE && save) {
        SetActive(playerHPSlotLose, true);
        // The loss path has already taken the life, so this is the number left.
        const int lives = save->userDataPlayer.playerHP;
        const int plus = CardManager::instance
                             ? engine::Mathf::ToInt(CardManager::instance->GetGlobalVaule(UnitStatsType::PlayerHPAdd))
                             : 0;
        const int wanted = 3 + plus;
        // Kept between 0 and the number of icons, which ColourLives relies on. With a bonus of 1
        // and 5 icons, 4 are wanted and 4 are shown.
        const int shown = std::max(0, std::min(wanted, static_cast<int>(playerHpList.size())));
        if (shown < wanted) {
            engine::Debug::LogWarning("The lose panel has " + std::to_string(playerHpList.size()) + " life icons for " +
                                      std::to_string(wanted) + " lives: it shows what it has.");
        }
        // All icons are hidden first, so one shown for an earlier, larger total does not remain.
        for (const auto& icon : playerHpList) SetActive(icon, false);
        for (int i = 0; i < shown; ++i) SetActive(playerHpList[static_cast<size_t>(i)], true);
        // One more than the lives left is lit, which is the state before the loss. With 2 left,
        // three icons are lit, and a second later the third goes grey.
        ColourLives(playerHpList, shown, lives + 1);
        co_await engine::WaitForSeconds(1.0f);
        ColourLives(playerHpList, shown, lives);  // the life just lost turns grey
        co_await engine::WaitForSeconds(1.0f);
    }
    co_await HeroExpSequence(heroExpSlotLose);
}

// The reference is taken by value because the coroutine goes on after its caller's statement would
// have dropped an argument. It fills the row once, then moves the bars in 100 passes.
engine::Co ZrGameManager::HeroExpSequence(engine::Ref<engine::GameObject> slots) {
    if (!slots) co_return;
    constexpr int kSlots = 5;
    engine::Transform* root = &slots->transform();
    if (root->childCount() < kSlots) {
        engine::Debug::LogWarning("A hero bar row has " + std::to_string(root->childCount()) +
                                  " slots instead of 5: it fills what it has.");
    }
    const int slotCount = std::min(kSlots, root->childCount());
    // The slots are hidden before the row is shown, so a hero from an earlier result does not
    // flash up.
    for (int i = 0; i < slotCount; ++i) root->GetChild(i)->gameObject()->SetActive(false);
    slots->SetActive(true);

    SaveManager* save = SaveManager::instance.get();
    LegionManager* legion = LegionManager::instance.get();
    if (!save || !legion) co_return;
    // The first five heroes on the field, in template order.
    std::vector<std::string> keys;
    for (const auto& [templateKey, unit] : legion->unitDB) {
        // The number of keys is also the next free slot. A hero that is skipped adds no key, so
        // the slots fill without gaps and keys[s] belongs to slot s.
        if (static_cast<int>(keys.size()) >= slotCount) break;
        const HeroAbillity* hero = unit ? unit->GetComponent<HeroAbillity>() : nullptr;
        const std::string key = hero ? hero->unitKeyString : templateKey;
        const HeroSaveStruct record = save->GetHeroSaveStruct(key);
        // Heroes without a generated record are passed over and use up no slot.
        if (!record.isGenerated) continue;
        engine::Transform* slot = root->GetChild(static_cast<int>(keys.size()));
        slot->gameObject()->SetActive(true);
        const RenderUnitManager* portraits = CardManager::instance ? CardManager::instance->renderUnitManager.get() : nullptr;
        if (auto* portrait = ChildComponent<engine::Image>(slot, 1); portrait && portraits) {
            portrait->sprite = portraits->GetSpriteByName(key);
        }
        if (auto* name = ChildComponent<engine::Text>(slot, 2)) name->text = engine::Localization::Get(key);
        if (auto* level = ChildComponent<engine::Text>(slot, 3)) level->text = "Lv. " + std::to_string(record.enhanceGrade);
        keys.push_back(key);
    }

    int maxGrade = 0;
    std::vector<int> need;
    GoogleDataManager* hub = GoogleDataManager::instance.get();
    try {
        if (hub) {
            // The same entry is read twice as different types: a single number for the highest
            // level, and a list for the experience it takes.
            maxGrade = hub->GetGeneralValue<int>("HeroEnhance");
            need = hub->GetGeneralValue<std::vector<int>>("HeroEnhance");
        }
    } catch (const KeyNotFoundException& e) {
        engine::Debug::LogWarning(std::string(e.what()) + " The hero bars are hidden.");
        need.clear();
    }
    // Covers a missing hub, a missing entry and a short list alike. The formula below reads
    // need[0] and need[1], so it must not be reached with fewer.
    if (need.size() < 2) {
        if (hub) engine::Debug::LogWarning("\"HeroEnhance\" lacks its two experience entries: the hero bars are hidden.");
        slots->SetActive(false);
        co_return;
    }
    const RewardManager* reward = RewardManager::instance.get();
    const float gainStep = reward ? static_cast<float>(reward->curRewardInfo.heroExp) / 100.0f : 0.0f;
    bool loggedNoNeed = false;
    for (int j = 0; j < 100; ++j) {
        for (int s = 0; s < static_cast<int>(keys.size()); ++s) {
            // Looked up again in each pass, because the row may have changed during the wait.
            engine::GameObject* slot = root->childCount() > s ? root->GetChild(s)->gameObject() : nullptr;
            // A slot hidden for having reached the highest level stays hidden for the remaining
            // passes.
            if (!slot || !slot->activeSelf()) continue;
            const HeroSaveStruct record = save->GetHeroSaveStruct(keys[static_cast<size_t>(s)]);
            if (record.enhanceGrade >= maxGrade) {
                slot->SetActive(false);  // at the highest run level: no bar
                continue;
            }
            slot->SetActive(true);
            // The need grows by a fixed amount per level. With the list 100, 50, level 1 needs 100
            // and level 3 needs 100 + 50 * 2 = 200.
            const int gradeNeed = need[0] + need[1] * (record.enhanceGrade - 1);
            // Logged once per run of this sequence; otherwise the warning would repeat in every
            // pass.
            if (gradeNeed <= 0 && !loggedNoNeed) {
                loggedNoNeed = true;
                engine::Debug::LogWarning("Run level " + std::to_string(record.enhanceGrade) +
                                          " needs no hero experience by \"HeroEnhance\": its bar shows full.");
            }
            // A gain of 40 gives steps of 0.4. With 60 saved and 200 needed, the last pass shows
            // (39.6 + 60) / 200, about 0.5. The check on gradeNeed also keeps the division away
            // from zero.
            const float fill = gradeNeed > 0 ? (gainStep * static_cast<float>(j) + static_cast<float>(record.exp)) /
                                                   static_cast<float>(gradeNeed)
                                             : 1.0f;
            engine::Transform* bar = Child(&slot->transform(), 0);
            if (auto* image = ChildComponent<engine::Image>(bar, 1)) image->fillAmount = fill;
            if (auto* percent = ChildComponent<engine::Text>(bar, 2)) percent->text = PlayerInfoUpdater::ExpText(fill);
            if (fill >= 1.0f) {
                if (auto* level = ChildComponent<engine::Text>(&slot->transform(), 3)) {
                    level->text = "Lv. " + std::to_string(record.enhanceGrade + 1);
                }
            }
        }
        // One wait for the whole row, outside the slot loop, so the bars move together and take
        // about two seconds or more.
        co_await engine::WaitForSeconds(0.02f);
    }
}
