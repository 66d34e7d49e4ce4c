#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/skills/PotionType.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

struct CardData;

// The battle's potion buttons: each button is one potion kind, shows how many the player
// holds, and a tap uses one (the kind then cools down for a second) by making the kind's
// potion template, whose potion acts and is removed 5 s later.
class PotionManager : public engine::Behaviour {
public:
    // One potion button, as the scene lays it out and the binding fills it.
    struct PotionInfo {
        PotionType potionType = PotionType::PotionCastleHP;  // set by the scene
        float maxValue = 0.0f;                   // the cooldown: 1 s when bound, 0 when empty
        engine::Ref<engine::Button> activeBtn;   // its first child holds the three icon images
        // TODO(UITooltipSlotCharacter): the button's own tooltip, its key set to the kind's name.
        engine::Ref<engine::Slider> activeSlider;
        const CardData* cardData = nullptr;  // an empty row while the kind is not held; not read
        engine::Ref<engine::Text> count;     // the held count
        // TODO(UITooltipSlotCharacter): the optional second tooltip, its key the kind's name.
        const engine::Template* activeObject = nullptr;  // the potion's template, set by the scene
    };

    static inline engine::Ref<PotionManager> instance;  // the first to wake keeps it

    std::vector<PotionInfo> activeBtnList;  // one per potion button, set by the scene
    // Kind name -> game time of its last use; kept for the manager's life.
    engine::OrderedMap<std::string, float> skillUseTimeDic;

    // Binds the buttons for a battle: a held kind ready at once, a tap uses one; a kind not
    // held gets an empty button without a tap action.
    void InitBtn();
    // Refreshes every button: hidden at a count of 0, else its count, clickable once more
    // than a second has passed since the kind's last use, the slider showing the time since.
    void UpdateBtn();
    // The tap on button idx: one potion of the kind spent and its template made. Outside
    // play, or with none left, the tap does nothing.
    void ActiveSkill(PotionType potionType, int idx);

    // The saved count of the kind; 0 when the saved list does not reach it.
    static int HeldCount(PotionType potionType);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void FixedUpdate() override;

private:
    void Empty(PotionInfo& info);
    void Bind(PotionInfo& info, int held, int idx);
};
