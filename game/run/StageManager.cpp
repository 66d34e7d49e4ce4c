/*
 * Prepares a stage, moves the saved progress on after a battle, and keeps the stage labels, wave
 * slider, chapter background and clear panel in step with it. MakeEnemyList sets a battle up
 * through InitStage and then hands the stage to the spawner; AfterStageClear settles the result
 * and, in single mode, either goes on within the chapter or opens the clear panel. Stages count
 * from 0 in the save and the table look-ups, but from 1 in the text methods. A manager whose
 * instance is empty has its steps skipped.
 */
#include "game/run/StageManager.h"

#include <algorithm>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/QuestManager.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/BossModeManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageInfoUI.h"
#include "game/shell/AudioManager.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/UIMessage.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;

// Without a game manager the mode counts as single, so the boss and raid branches stay closed.
GAME_MODE CurrentMode() {
    return ZrGameManager::instance ? ZrGameManager::instance->curGameMode : GAME_MODE::GAME_STATE_SINGLE;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return;
    label->text = text;
    Utility::SetLocalizeAddLocalize(label.get());
}

// The entry `index` of a list, or the last one when the index is past its end.
const engine::Sprite* EntryOrLast(const std::vector<const engine::Sprite*>& list, int index) {
    // Tested before the clamp below, because size() - 1 of an empty list would wrap round to a
    // huge index.
    if (list.empty()) return nullptr;
    if (index < 0) index = 0;
    return list[std::min<size_t>(static_cast<size_t>(index), list.size() - 1)];
}

}  // namespace

// curBossIdx counts from 0 and the title from 1, so index 4 reads "Lv.5" and the localized boss
// name. Without a boss manager the title is empty, and the labels that take it are blanked.
std::string StageManager::BossTitle() {
    BossModeManager* boss = BossModeManager::instance.get();
    if (!boss) return {};
    return "Lv." + std::to_string(boss->curBossIdx + 1) + " " + engine::Localization::Get(boss->curBossName);
}

// Guards the divisions and remainders that turn a stage into an index: -1 % 30 is -1 in C++, which
// would reach before the start of a list. The caller's name in `what` goes into the warning.
int StageManager::SafeStage(int stage, const char* what) {
    if (stage >= 0) return stage;
    engine::Debug::LogWarning(std::string(what) + ": the stage " + std::to_string(stage) +
                              " is negative; the first stage's rows are used.");
    return 0;
}

void StageManager::MakeEnemyList(GAME_MODE mode, int stage) {
    if (SaveManager::instance) {
        // Integer division gives the chapter, counted from 0: with 30 stages per chapter, stage 65
        // is in chapter 2.
        SaveManager::instance->userDataPlayer.curSelectStage = SafeStage(stage, "Stage set-up") / countPerRound;
    }
    // Must run before the spawner starts, since InitStage sets the curStage that is passed on and
    // clears the counters and flags of the battle before.
    InitStage(mode, stage);
    if (SpawnManager::instance) SpawnManager::instance->StartEnemyGen(curStage);
}

void StageManager::InitStage(GAME_MODE mode, int stage) {
    if (mode == GAME_MODE::GAME_STATE_SINGLE) {
        if (CardManager::instance) CardManager::instance->CloseCardSelect();
        // The labels are drawn from the saved stage, not from curStage, so this may come before
        // curStage is set.
        ShowStageInfo(true);
        curStage = stage;
        curKillCount = 0;
        curCardPoint = 0;
        isEnemyGen = false;
        isBossGen = false;
        UpdateSlider();
        return;
    }
    // The parameter only picks out single mode. For any other value the game manager's current
    // mode decides, and nothing is set up unless that is boss or raid.
    const GAME_MODE current = CurrentMode();
    if (current != GAME_MODE::GAME_STATE_BOSS && current != GAME_MODE::GAME_STATE_RAID) return;
    const std::string title = BossTitle();
    if (bossText) bossText->text = title;
    if (stageTextUI) stageTextUI->text = title;
    if (stageImageUI) stageImageUI->sprite = bossModeImage;
    // Switches stageInfo and cutBackground on while it fills the boss labels; the two lines after
    // it hide both again, so they have to follow it.
    ShowBossStageInfo(true);
    SetActive(stageInfo, false);
    SetActive(cutBackground, false);
    curKillCount = 0;
    curStage = stage;
    isEnemyGen = false;
    // The whole battle counts as a boss battle from the start: GenBoss returns at once, and
    // CheckClearStage can accept the big boss's death.
    isBossGen = true;
    SetActive(bossSliderTrasn, false);
    SetActive(bossModeText, true);
    if (RewardManager::instance) RewardManager::instance->ClearPoint();
    UpdateSlider();
}

// Settles a finished battle, won or lost. The pending result, the event boss, the close sequence
// and the HP overlay are dealt with in every mode and even without a save; rewards and progress
// follow only when there is a save to write to.
void StageManager::AfterStageClear(bool isClear) {
    SaveManager* save = SaveManager::instance.get();
    // The result waiting on a panel is settled by this step.
    if (ZrGameManager::instance) ZrGameManager::instance->ClearPendingResult();
    if (isClear) {
        // TODO(EventManager): EventManager::instance->GetAddReward().
    }
    // TODO(HeroBuildManager): HeroBuildManager::instance->AfterStage(isClear).
    if (SpawnManager::instance) SpawnManager::instance->curAddBoss.clear();
    if (ZrGameManager::instance && ZrGameManager::instance->closeCoroutine.valid()) {
        ZrGameManager::instance->StopCoroutine(ZrGameManager::instance->closeCoroutine);
        // The handle is emptied along with the stop, so a second call finds nothing valid to stop.
        ZrGameManager::instance->closeCoroutine = {};
    }
    if (OverlayHPManager* bars = OverlayHPManager::instance.get()) bars->InitOverLay();
    if (!save) {
        engine::Debug::LogError("The after-battle step ran without a save manager; the run is not advanced.");
        return;
    }
    auto& player = save->userDataPlayer;
    RewardManager* reward = RewardManager::instance.get();
    switch (CurrentMode()) {
        case GAME_MODE::GAME_STATE_SINGLE:
            if (isClear) {
                player.curStage += 1;
                curStage = player.curStage;
                // Both records only rise: the best stage never falls below the current one, nor
                // the ladder stage below the best.
                player.maxStage = std::max(player.maxStage, player.curStage);
                player.ladderStage = std::max(player.ladderStage, player.maxStage);
                // curStage was already raised above, so the division sees the next stage. With 30
                // per chapter and chapter 0 selected, clearing stage 28 gives 29 / 30 = 0 and
                // stays in the chapter, while clearing stage 29 gives 30 / 30 = 1 and opens the
                // clear panel.
                if (player.curSelectMode < player.curStage / countPerRound) {
                    // The chapter's last stage was just cleared.
                    player.curSelectStage = player.curStage;
                    // ShowStageClear looks up the reward by curSelectMode, which this method does
                    // not change, so it still finds the chapter just finished.
                    ShowStageClear();
                    if (player.curSelectMode == player.clearStageMode) {
                        player.clearStageMode = player.curSelectMode + 1;
                        // TODO(FirebaseManager): FirebaseManager::instance->LogStage(player.clearStageMode).
                    } else if (player.curSelectMode > player.clearStageMode) {
                        player.clearStageMode = player.curSelectMode;
                        // TODO(FirebaseManager): FirebaseManager::instance->LogStage(player.clearStageMode).
                    }
                } else {
                    if (reward) reward->GetReward(false);
                    SetCurrentBackground(false);
                    ShowStageInfo(true);
                    // TODO(AutoEquipPopup): AutoEquipPopup::instance->InitPanel().
                }
            } else {
                // A lost battle keeps the saved stage. A negative one is raised to 0 in both the
                // save and curStage.
                curStage = std::max(player.curStage, 0);
                player.curStage = curStage;
                if (player.playerHP > 0 && reward) reward->GetReward(false);
                ShowStageInfo(true);
                // TODO(AutoEquipPopup): AutoEquipPopup::instance->InitPanel().
            }
            break;
        case GAME_MODE::GAME_STATE_BOSS:
            if (isClear) {
                if (QuestManager::instance) QuestManager::instance->CheckQuest("Boss Mode Clear");
                if (reward) reward->GetReward(false);
            }
            break;
        case GAME_MODE::GAME_STATE_RAID:
            if (isClear && reward) reward->GetReward(false);
            break;
        default:
            break;
    }
    if (UpgradeManager::instance) UpgradeManager::instance->UpdatePanel();
    // TODO(PanelHeroInfo): PanelHeroInfo::instance->InitItemSlots().
    // TODO(HeroBuildManager): HeroBuildManager::instance->UpdatePanel().
    // TODO(TicketManager): TicketManager::instance->InitBtn().
}

// Tells whether the death of `cur` ends the battle, which holds only for the big boss of a boss or
// raid battle. Single mode gets false here, as its win comes from the spawner's wave check.
bool StageManager::CheckClearStage(HeroStateControl* cur) const {
    const GAME_MODE mode = CurrentMode();
    if (mode != GAME_MODE::GAME_STATE_BOSS && mode != GAME_MODE::GAME_STATE_RAID) return false;
    return isBossGen && cur && cur->isBigBoss;
}

// Kills in two passes. The spawn list is first cut down to squads whose body still has a state
// control and is not dying, so that DieDirect is not called on one already on its way out.
void StageManager::DieAllEnemy() {
    SpawnManager* spawner = SpawnManager::instance.get();
    if (!spawner) return;
    std::vector<Unit> living;
    for (const Unit& record : spawner->spawnList) {
        HeroStateControl* state = record.unitPrefeb ? record.unitPrefeb->GetComponent<HeroStateControl>() : nullptr;
        if (state && !state->isDying) living.push_back(record);
    }
    spawner->spawnList = std::move(living);
    // Copied: a death may change the spawn list.
    const std::vector<Unit> doomed = spawner->spawnList;
    for (const Unit& record : doomed) {
        if (!record.unitPrefeb) continue;
        if (HeroStateControl* state = record.unitPrefeb->GetComponent<HeroStateControl>()) state->DieDirect();
    }
}

void StageManager::AddBoss(const std::string& bossKey) {
    if (SpawnManager::instance) SpawnManager::instance->curAddBoss = bossKey;
}

// Calls the next wave early, ahead of the spawner's own wave check. Does nothing once the last
// wave has started.
void StageManager::GenNextWave() {
    SpawnManager* spawner = SpawnManager::instance.get();
    if (!spawner || spawner->curWave >= spawner->maxWaveCount) return;
    if (QuestManager::instance) QuestManager::instance->CheckQuest("Wave Next");
    if (UIMessage::instance) UIMessage::instance->StartMainTextSmall(engine::Localization::Get("NextWaveDesc1"), 2.0f, nullptr);
    // Raised before the sequence starts, because the spawner takes a battle as won only while no
    // wave is generating. The sequence runs on the spawner, so its StopGen reaches this wave too.
    spawner->isGenWave = true;
    spawner->StartCoroutine(spawner->GenCorutineWave(0));
    UpdateSlider();
}

// Shows waves started out of waves planned, in single mode only. At wave 2 of 5 the bar stands at
// 0.4; at 5 of 5 it is full and the button stops taking clicks; past the last wave the whole
// slider is hidden.
void StageManager::UpdateSlider() {
    if (CurrentMode() != GAME_MODE::GAME_STATE_SINGLE) {
        SetActive(bossSliderTrasn, false);
        return;
    }
    SpawnManager* spawner = SpawnManager::instance.get();
    const int w = spawner ? spawner->curWave : 0;
    const int m = spawner ? spawner->maxWaveCount : 0;
    if (m < w) {
        SetActive(bossSliderTrasn, false);
    } else {
        SetActive(bossSliderTrasn, true);
        ActiveBossBtn(w != m);
        if (textPer) textPer->text = "Wave " + std::to_string(w) + " / " + std::to_string(m);
    }
    // With no waves the slider stays empty.
    if (bossSlider) bossSlider->fillAmount = m > 0 ? static_cast<float>(std::max(w, 0)) / static_cast<float>(m) : 0.0f;
}

void StageManager::ActiveBossBtn(bool isActive) {
    if (!bossBtn) return;
    // Only the clicks are switched; the button object itself stays visible.
    if (auto* button = bossBtn->GetComponent<engine::Button>()) button->interactable = isActive;
}

void StageManager::OnValueChanged(bool value) {
    isAuto = value;
    UpdateSlider();
}

void StageManager::AddBossPoint() {
    // GenBoss measures this count against maxKillCount, and InitStage puts it back to 0 for each
    // battle it sets up.
    ++curKillCount;
    UpdateSlider();
}

void StageManager::GenBoss(int stage) {
    if (isBossGen) return;
    // Also keeps a zero out of the division below.
    if (maxKillCount <= 0) {
        engine::Debug::LogWarning("The boss gauge has no kill count; the boss is not called.");
        return;
    }
    // The gauge must be full: with 50 kills needed, 49 returns here and 50 goes on to the boss.
    if (curKillCount / maxKillCount < 1) return;
    SetActive(bossSliderTrasn, false);
    if (SpawnManager::instance) SpawnManager::instance->GenStageBoss(stage);
}

// The argument is not read; the panel is shown for either value. The saved stage counts from 0 and
// GetStageText from 1, hence the + 1.
void StageManager::ShowStageInfo(bool) {
    SetActive(stageInfo, true);
    const int stage = SaveManager::instance ? SaveManager::instance->userDataPlayer.curStage : 0;
    const std::string text = GetStageText(stage + 1);
    SetLabel(stageTextUIInfo, text);
    SetLabel(stageTextUI, text);
    SetLabel(stageTextUIBtn, text);
    if (stageInfoUI) stageInfoUI->UpdateUI();
    // TODO(EventManager): EventManager::instance->CheckEvent().
    // TODO(PanelHeroInfo): PanelHeroInfo::instance->UpdateAtChange().
}

void StageManager::ShowBossStageInfo(bool flag) {
    const std::string title = BossTitle();
    // The title label is the third child, so the object needs more than two children before it can
    // be fetched.
    if (bossModeText && bossModeText->transform().childCount() > 2) {
        if (auto* label = bossModeText->transform().GetChild(2)->GetComponent<engine::Text>()) label->text = title;
    }
    if (bossText) bossText->text = title;
    if (stageTextUI) stageTextUI->text = title;
    if (stageImageUI) stageImageUI->sprite = bossModeImage;
    // With a false flag the info panel is left as it was, while cutBackground follows the flag
    // both ways.
    if (flag) SetActive(stageInfo, true);
    SetActive(cutBackground, flag);
}

// Swaps the chapter background, with sound and camera shake, only when the chapter's picture
// changes. isForce sets the remembered index to -1, which no computed index equals, so the swap
// then always runs.
void StageManager::SetCurrentBackground(bool isForce) {
    if (isForce) lastcurBackGround = -1;
    const int stage = SaveManager::instance ? SaveManager::instance->userDataPlayer.curStage : 0;
    // Four backgrounds repeat over the chapters: with 30 stages per chapter, stage 125 is in
    // chapter 4 and shows background 0 again.
    const int index = (SafeStage(stage, "Chapter background") / countPerRound) % 4;
    if (index == lastcurBackGround) return;
    AudioManager::PlaySound(startChangeScene, engine::Vector3{}, 1);
    if (stageBackRoot) {
        if (stageBackRoot->childCount() > 0) engine::Destroy(stageBackRoot->GetChild(0)->gameObject());
        if (index < static_cast<int>(stageBackList.size()) && stageBackList[index]) {
            const engine::GameObject* original = stageBackList[index].get();
            engine::GameObject* background = engine::Instantiate(original, original->transform().position(),
                                                                 original->transform().rotation(), stageBackRoot.get());
            if (background) {
                background->SetActive(true);
                // Scale and rotation are reset under the root, so whatever the original carried
                // does not distort the copy.
                background->transform().SetLocalScale(engine::Vector3::one());
                background->transform().SetLocalRotation(engine::Quaternion::identity());
            }
        } else {
            engine::Debug::LogError("The chapter background " + std::to_string(index) + " is not in the scene.");
        }
    }
    lastcurBackGround = index;
    StartCoroutine(CameraShakeSequence());
}

engine::Co StageManager::CameraShakeSequence() {
    co_await engine::WaitForSeconds(1.5f);
    AudioManager::PlaySound(endChangeScene, engine::Vector3{}, 1);
    // Looked up after the wait rather than before it, so the camera used is the one present when
    // the shake begins.
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    if (!camera) co_return;
    auto* shake = camera->GetComponent<engine::CameraShake>();
    if (!shake) co_return;
    shake->numberOfShakes = 2;
    shake->shakeAmount = engine::Vector3{0.1f, 0.1f, 0.1f};
    shake->rotationAmount = engine::Vector3{0.1f, 0.1f, 0.1f};
    shake->distance = 0.1f;
    shake->speed = 50.0f;
    shake->decay = 0.2f;
    shake->uiShakeModifier = 1.0f;
    shake->Shake();
}

void StageManager::ShowStageClear() {
    RewardManager* reward = RewardManager::instance.get();
    // Points are cleared before the chapter reward is set, so the two do not mix.
    if (reward) reward->ClearPoint();
    if (reward && SaveManager::instance) reward->SetStageClearReward(SaveManager::instance->userDataPlayer.curSelectMode);
    // The popup's steel and the icons are taken before GetReward is called, so they do not depend
    // on what that call leaves in the reward manager.
    if (reward && popupReset) popupReset->curSteel = reward->curRewardInfo.steel;
    if (reward && popupRewards) reward->MakeCurrentRewardIcon(&popupRewards->transform(), false);
    if (reward) reward->GetReward(false);
    SetActive(popupStageClear, true);
    const bool adFree = SaveManager::instance && SaveManager::instance->purchaseInfo.purchase_chest2;
    // Exactly one of the two buttons is offered: the ad button to an owner of this purchase, the
    // plain close button to everyone else.
    if (adFree) {
        SetActive(adButton, true);
        SetActive(closeBtn, false);
    } else {
        SetActive(closeBtn, true);
        // TODO(AdmobController): show adButton when AdmobController::instance->IsLoaded().
        SetActive(adButton, false);
    }
}

void StageManager::CloseStageClear() {
    SetActive(popupStageClear, false);
    if (popupReset) popupReset->ResetAndStartNew();
}

void StageManager::CloseAdAndStageClear() {
    SetActive(popupStageClear, false);
    if (popupReset) {
        // Runs the same reset as CloseStageClear and then adds GetTwoReward; the steel that
        // ShowStageClear stored is on this same popup.
        popupReset->ResetAndStartNew();
        popupReset->GetTwoReward();
    }
}

// Takes a stage counted from 1. With 30 per chapter, stage 30 reads "1 - 30" and stage 31 "2 - 1";
// subtracting 1 first keeps the last stage in its own chapter.
std::string StageManager::GetStageText(int stage) const {
    const int chapter = (stage - 1) / countPerRound + 1;
    const int within = (stage - 1) % countPerRound + 1;
    return engine::Localization::Get("StageUI") + " " + std::to_string(chapter) + " - " + std::to_string(within);
}

// Like GetStageText but without the localized word, and the chapter number starts over after
// totalRound: with 30 stages and 4 rounds, stage 121 reads "1 - 1".
std::string StageManager::GetStageTextNum(int stage) const {
    return std::to_string(((stage - 1) / countPerRound) % totalRound + 1) + " - " +
           std::to_string((stage - 1) % countPerRound + 1);
}

// Takes a stage counted from 0, unlike the text methods above.
int StageManager::GetStageInx(int stage) const { return (stage / countPerRound) % totalRound; }

int StageManager::GetStageMode(int stage) const { return SafeStage(stage, "Stage mode") / totalModeCount; }

int StageManager::GetStageModeIdx(int stage) const { return GetStageMode(stage); }

// The chapter row for a stage counted from 0. A stage past the table gets the last row, but an
// empty table gives null, which the caller has to check for.
const SingleModeData* StageManager::GetStageModeData(int stage) const {
    if (!singleMode || singleMode->Count() == 0) {
        engine::Debug::LogError("The chapter table is empty; no chapter row for stage " + std::to_string(stage) + ".");
        return nullptr;
    }
    const int row = GetStageMode(stage);
    if (row >= singleMode->Count()) {
        engine::Debug::LogWarning("Stage " + std::to_string(stage) + " is past the chapter table; its last row is used.");
        return &singleMode->dataArray.back();
    }
    return &singleMode->dataArray[static_cast<size_t>(row)];
}

const engine::Sprite* StageManager::GetStageModeImage(int stage) const { return EntryOrLast(modeImage, GetStageMode(stage)); }

const engine::Sprite* StageManager::GetStageModeBg(int stage) const { return EntryOrLast(modeBg, GetStageMode(stage)); }

const engine::Sprite* StageManager::GetBossModeImage(int) const { return bossModeImage; }
