#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/cards/CardInfo.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

struct CardData;
class HeroAbillity;

// The battle's skill buttons: each binds one equipped active skill to the hero on the field
// that owns it, runs its cooldown on the button's slider and fires the skill through the
// hero's skill trigger on a tap. Beside them, a row of icons of the held passive cards.
class ActiveManager : public engine::Behaviour {
public:
    // One skill button, as the scene lays it out and the binding fills it.
    struct ActiveSkillInfo {
        engine::Ref<HeroAbillity> heroAbillity;  // the hero whose skill the button fires
        std::string skillName;                   // declared, not read
        std::string skillType;                   // declared, not read
        float maxValue = 0.0f;                   // the cooldown in seconds
        engine::Ref<engine::Button> activeBtn;   // its first child holds the three icon images
        engine::Ref<engine::Slider> activeSlider;
        const CardData* cardData = nullptr;  // the skill's row; null while the button is empty
        CardInfo cardInfo;                   // the held skill card
        engine::Ref<engine::Text> cost;      // declared, not written
        // TODO(UITooltipSlotCharacter): the optional tooltip, its key set to the card name.
    };

    static inline engine::Ref<ActiveManager> instance;  // the first to wake keeps it

    std::vector<ActiveSkillInfo> activeBtnList;  // one per skill button, set by the scene
    std::string prevSkillName;                   // declared, not read
    bool isActiveSkillExist = false;             // declared, not read
    const engine::Sprite* defaultSprite = nullptr;  // declared, not read
    const engine::Template* passiveSlot = nullptr;  // one passive icon: its first child shows the card
    engine::Ref<engine::Transform> passiveRoot;     // the row of passive icons
    std::string preClassSkill;                      // declared, not read
    // Card name -> game time of the skill's last counted use; kept for the manager's life.
    std::unordered_map<std::string, float> skillUseTimeDic;

    // Binds the buttons for a battle: each of the equipped active skills, in equip order, to
    // the last hero of its key on the field and ready at once; the other buttons emptied.
    // Then rebuilds the passive icons.
    void InitBtn();
    // Refreshes every button: hidden without a card or hero, not clickable while the hero
    // dies, else the cooldown (recomputed from the hero's stats) on the slider.
    void UpdateBtn();
    // The tap on button idx: a use that counts starts its cooldown. A tap outside play, or
    // whose hero is gone or dying, does nothing.
    void ActiveSkill(HeroAbillity* heroAbillity, const CardData& cardData, const CardInfo& card, int idx);
    // Fires one skill through the hero's trigger; true when the use counts.
    bool ActiveSkillCard(HeroAbillity* heroAbillity, const CardData& cardData, const CardInfo& cardInfo);
    // Makes every bound skill ready at once (for scene controls).
    void ResetAllCoolDown();
    // Makes the skill of that card ready at once, when a button holds it.
    void ResetCoolDown(std::string_view cardname);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void FixedUpdate() override;

private:
    // Empties a button: no cooldown, row, card or tap listener (its hero stays).
    void Empty(ActiveSkillInfo& info);
    // Binds a button with a hero to the skill: ready at once, a tap fires it.
    void Bind(ActiveSkillInfo& info, const CardData& row, const CardInfo& card, int idx);
    // The passive icons anew: one slot per held passive card.
    void BuildPassiveIcons();
};
