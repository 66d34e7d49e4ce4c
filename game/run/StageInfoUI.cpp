/*
 * Fills the strip's slots, its stage label and its slider from the saved stage. UpdateUI takes the
 * chapter size from the stage manager, turns the saved 0-based stage into the 1-based currentStage
 * and then redraws; SetStage puts in another position and redraws the same way. The slider and the
 * slots both work from currentStage and maxStage, so these must be set before either redraw method
 * runs.
 */
#include "game/run/StageInfoUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/StageManager.h"

namespace {

int SavedStage() { return SaveManager::instance ? SaveManager::instance->userDataPlayer.curStage : 0; }

engine::GameObject* ChildOf(engine::Transform* parent, int index) {
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->gameObject();
}

// The table may spell an absent key as an empty text or as the word null; both count as no key.
bool IsEmptyKey(const std::string& key) { return key.empty() || key == "null"; }

}  // namespace

void StageInfoUI::UpdateUI() {
    StageManager* stages = StageManager::instance.get();
    maxStage = stages ? stages->countPerRound : maxStage;
    // With 30 stages per chapter, a saved stage of 34 leaves 34 % 30 = 4 and becomes currentStage
    // 5. SafeStage comes first because a negative stage would leave a negative remainder.
    const int chapterStage = StageManager::SafeStage(SavedStage(), "Stage strip") % std::max(1, maxStage);
    currentStage = std::clamp(chapterStage + 1, 1, std::max(1, maxStage));
    UpdateSlider();
    UpdateStageTexts();
}

// Moves the slots and the slider only; the text label still shows the saved stage, which
// UpdateStageTexts reads for itself.
void StageInfoUI::SetStage(int stage) {
    currentStage = std::clamp(stage, 1, std::max(1, maxStage));
    UpdateSlider();
    UpdateStageTexts();
}

void StageInfoUI::UpdateSlider() {
    if (!stageSlider) return;
    // The fill is the current stage's offset from the first slot, a quarter per slot. With 30
    // stages, stage 1 gives 0, stages 2 to 26 stay at 0.25, and 27 to 30 climb from 0.25 to 1.
    float fill = 0.25f;
    if (currentStage < 2) {
        fill = 0.0f;
    } else if (currentStage > maxStage - 4) {
        fill = static_cast<float>(currentStage - maxStage + 4) * 0.25f;
    }
    stageSlider->fillAmount = fill;
}

void StageInfoUI::UpdateStageTexts() {
    StageManager* stages = StageManager::instance.get();
    if (stageText && stages) {
        stageText->text = stages->GetStageText(SavedStage() + 1);
        Utility::SetLocalizeAddLocalize(stageText.get());
    }
    // The window starts one stage before the current one but no later than four before the
    // chapter's last: of 30 stages, stage 10 starts it at 9 and stage 29 at 26. UpdateSlider
    // assumes the same window, so change both together.
    const int first = std::min(std::max(currentStage - 1, 1), maxStage - 4);
    const int modeCount = stages ? std::max(1, stages->totalModeCount) : 1;
    for (size_t i = 0; i < stageList.size(); ++i) {
        if (!stageList[i] || stageList[i]->transform().childCount() == 0) continue;
        engine::Transform* slot = stageList[i]->transform().GetChild(0);
        const int s = first + static_cast<int>(i);
        engine::GameObject* marker = ChildOf(slot, 0);
        engine::GameObject* number = ChildOf(slot, 1);
        engine::GameObject* fixedEvent = ChildOf(slot, 2);
        engine::GameObject* randomEvent = ChildOf(slot, 3);
        if (number) {
            if (auto* label = number->GetComponent<engine::Text>()) label->text = std::to_string(s);
        }
        // The second remainder keeps the row at 0 or above even when s is below 1, as with a
        // chapter of fewer than five stages.
        const int rowIndex = ((s - 1) % modeCount + modeCount) % modeCount;
        const SingleStageRewardData* row = nullptr;
        if (singleStage && singleStage->Count() > 0) {
            row = &singleStage->dataArray[static_cast<size_t>(std::min(rowIndex, singleStage->Count() - 1))];
        }
        std::string bossKey = row ? row->bossunit : std::string();
        const engine::Sprite* sprite = nomalImg;
        std::string term = "StageInfoNormal";
        if (!IsEmptyKey(bossKey)) {
            const bool stageBoss = bossKey.find("Boss") != std::string::npos;
            sprite = stageBoss ? stageBossImg : bossImg;
            term = stageBoss ? "StageInfoStageBoss" : "StageInfoBoss";
        }
        if (marker) {
            if (auto* image = marker->GetComponent<engine::Image>()) image->sprite = sprite;
            if (engine::GameObject* markerLabel = ChildOf(&marker->transform(), 0)) {
                if (auto* label = markerLabel->GetComponent<engine::Text>()) Utility::SetLocalizeTerm(term, label);
            }
        }
        // A row without event entries shows no event marker.
        std::string event;
        if (row && !row->eventstage.empty()) {
            event = row->eventstage.front();
        } else if (row) {
            engine::Debug::LogWarning("The stage row " + row->stagekey + " has no event entry; no event marker is shown.");
        }
        const bool none = IsEmptyKey(event);
        const bool random = event == "EventRandom";
        if (fixedEvent) fixedEvent->SetActive(!none && !random);
        if (randomEvent) randomEvent->SetActive(!none && random);
    }
}
