#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/QuestData.h"
#include "game/shell/ButtonBase.h"

// The quest line: one quest of the Quest table at a time. A counted quest rises by one
// each time the rest of the game reports its event text ("Reset Card", "Upgrade Item",
// "Wave Next", ...); the position in the table and the progress live in the player
// record. Reports that match no current quest change nothing, so callers report freely.
class QuestManager : public engine::Behaviour {
public:
    static inline engine::Ref<QuestManager> instance;  // the last one to wake

    const Quest* quest = nullptr;  // the quest table, set by the scene builder

    // The current row (none until the first refresh), the loop quest's table index as
    // last taken over and whether the line is in loop mode, as this component knows it.
    const QuestData* curQuest = nullptr;
    int curQuestIdx = 0;
    bool isLoopQuest = false;

    // The quest view, set by a scene builder; each part is skipped while unset.
    engine::Ref<engine::GameObject> popUpPanel;
    engine::Ref<ButtonBase> panelBtn;
    engine::Ref<engine::GameObject> rewardText;
    engine::Ref<engine::Text> questDesc;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::Text> questRewardGold;
    engine::Ref<engine::Image> rewardImg;
    std::vector<engine::Ref<engine::GameObject>> arrowList;
    const engine::Sprite* gold = nullptr;
    const engine::Sprite* ruby = nullptr;
    const engine::Sprite* dia = nullptr;

    // Counts one report of an event text for the current counted quest.
    void CheckQuest(const std::string& questDesc);
    // Takes the current quest from the saved position.
    void AfterLoad();
    // Brings the current quest in line with the saved position and redraws the view.
    void UpdatePanel();
    // Progress, description and reward of a counted quest.
    void UpdateQuestInfo();

protected:
    void Awake() override { instance = this; }

private:
    int TableLength() const { return quest ? quest->Count() : 0; }
    const QuestData* RowAt(int index) const;
    // The claim view: claimable or not, and the pointers of an unfinished quest.
    void SetClaimable(bool claimable);
};
