#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/SingleStageRewardData.h"

// The lobby's strip of upcoming stages of the current chapter: each slot marked as a
// normal, boss or stage-boss stage, with its event marker, and a slider for where the
// current stage stands. A slot's first child holds the marker image (its child 0 the
// marker label), the stage number label, the fixed-event marker and the random-event
// marker, in that order.
class StageInfoUI : public engine::Behaviour {
public:
    // Set by the scene builder.
    const SingleStageReward* singleStage = nullptr;
    std::vector<engine::Ref<engine::GameObject>> stageList;
    const engine::Sprite* nomalImg = nullptr;
    const engine::Sprite* bossImg = nullptr;
    const engine::Sprite* stageBossImg = nullptr;
    engine::Ref<engine::Text> stageText;
    engine::Ref<engine::Image> stageSlider;

    int maxStage = 30;     // stages in the chapter
    int currentStage = 0;  // current stage within the chapter, 1-based

    // Reads the chapter size and the current stage from the stage manager and the save.
    void UpdateUI();
    void SetStage(int stage);
    void UpdateSlider();
    void UpdateStageTexts();
};
