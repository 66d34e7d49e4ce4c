/*
 * Steps the player through a table of quests and draws the current one. The position and the
 * progress count live in the player record, while curQuest only caches a row, so AfterLoad and
 * UpdatePanel derive it again from the record. While questClearNumber lies inside the table it is
 * the index of the current row; past the end, AfterLoad takes the row at curQuestNumber instead. A
 * matching report goes through CheckQuest, which raises the count, then UpdatePanel, which settles
 * the row, then UpdateQuestInfo, which fills the texts and the reward icon.
 */
#include "game/economy/QuestManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/text/Localization.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"

const QuestData* QuestManager::RowAt(int index) const {
    // A missing table and an index outside it both give null, so callers test the pointer instead
    // of the range.
    if (!quest || index < 0 || index >= quest->Count()) return nullptr;
    return &quest->dataArray[static_cast<size_t>(index)];
}

void QuestManager::AfterLoad() {
    SaveManager* save = SaveManager::instance.get();
    if (!save || !quest) return;
    const auto& user = save->userDataPlayer;
    // With 10 rows, 9 is still a listed quest and 10 means the list is done. The early return
    // leaves curQuestIdx and isLoopQuest untouched.
    if (user.questClearNumber < TableLength()) {
        curQuest = RowAt(user.questClearNumber);
        return;
    }
    curQuest = RowAt(user.curQuestNumber);
    if (!curQuest) {
        engine::Debug::LogWarning("QuestManager: the saved loop quest " + std::to_string(user.curQuestNumber) +
                                  " is not in the quest table; no quest is shown.");
    }
    curQuestIdx = user.curQuestNumber;
    isLoopQuest = user.isQuestLoop;
}

void QuestManager::SetClaimable(bool claimable) {
    if (panelBtn) panelBtn->interactable = claimable;
    if (rewardText) rewardText->SetActive(claimable);
}

void QuestManager::CheckQuest(const std::string& questDescText) {
    if (!curQuest) {
        // A report that finds no current quest is not counted; the redraw below tries to load one
        // for the next report.
        SetClaimable(false);
        UpdatePanel();
        return;
    }
    if (curQuest->questdesc != questDescText) return;
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    // A reference into the player record, so the increment is stored there directly. It is not
    // capped at the quest's count, hence the comparison with >= below.
    int& progress = save->userDataPlayer.questClearCount;
    progress += 1;
    SetClaimable(progress >= curQuest->count);
    UpdatePanel();
}

void QuestManager::UpdatePanel() {
    if (!curQuest) AfterLoad();
    SaveManager* save = SaveManager::instance.get();
    if (!curQuest || !save || curQuest->questname.empty()) return;
    auto& user = save->userDataPlayer;
    if (questDesc) Utility::SetLocalizeAddLocalize(questDesc.get());

    if (user.questClearNumber < TableLength()) {
        isLoopQuest = false;
        user.isQuestLoop = false;
        if (popUpPanel) popUpPanel->SetActive(true);
        const QuestData* listed = RowAt(user.questClearNumber);
        // The cached row lags once questClearNumber has moved on. Rows are told apart by
        // questname, so neighbouring rows need different names for the progress to restart at 0.
        if (listed && curQuest->questname != listed->questname) {
            curQuest = listed;
            user.questClearCount = 0;
        }
    } else if (user.curQuestNumber != curQuestIdx) {
        user.questClearCount = 0;
    }

    UpdateQuestInfo();
    if (curQuest->questtype == "Value") return;  // judged by the value check
    const bool finished = user.questClearCount >= curQuest->count;
    SetClaimable(finished);
    // All arrows go off first, so a finished quest shows none and an unfinished one only its own.
    for (auto& arrow : arrowList) {
        if (arrow) arrow->SetActive(false);
    }
    if (finished) return;
    for (int idx : curQuest->arrowidx) {
        if (idx >= 0 && idx < static_cast<int>(arrowList.size()) && arrowList[static_cast<size_t>(idx)]) {
            arrowList[static_cast<size_t>(idx)]->SetActive(true);
        }
    }
}

void QuestManager::UpdateQuestInfo() {
    SaveManager* save = SaveManager::instance.get();
    if (!curQuest || !save || curQuest->questtype == "Value" || curQuest->questname.empty()) return;
    const int progress = save->userDataPlayer.questClearCount;
    const std::string progressText = std::to_string(progress) + " / " + std::to_string(curQuest->count);
    if (slider) {
        // The casts keep the fraction: 3 of 5 gives 0.6, where integer division would give 0. A
        // count of 0 gives an empty bar instead of a division by zero.
        slider->SetValue(curQuest->count != 0 ? static_cast<float>(progress) / static_cast<float>(curQuest->count)
                                              : 0.0f);
    }
    if (sliderText) sliderText->text = progressText;
    if (questDesc) questDesc->text = engine::Localization::Get(curQuest->questdesc) + " (" + progressText + ")";

    const engine::Sprite* icon = nullptr;
    int amount = 0;
    // Only one reward is shown, gold before ruby before dia: a row with 100 gold and 5 ruby shows
    // the gold icon and "x100".
    if (curQuest->rewardgold > 0) {
        icon = gold;
        amount = curQuest->rewardgold;
    } else if (curQuest->rewardruby > 0) {
        icon = ruby;
        amount = curQuest->rewardruby;
    } else if (curQuest->rewarddia > 0) {
        icon = dia;
        amount = curQuest->rewarddia;
    } else {
        return;  // no reward: the icon and amount stay as they were
    }
    if (rewardImg) rewardImg->sprite = icon;
    if (questRewardGold) questRewardGold->text = std::string("x").append(std::to_string(amount));
}
