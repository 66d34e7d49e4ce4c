#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/combat/UNIYTYPE.h"

class ButtonBase;
class HeroAbillity;

// One slot of the unit-type upgrade screen: a unit type's level, its stats, the price of
// the next step and the button that buys it. The slot's object carries that button.
class UpgradeSlot : public engine::Behaviour {
public:
    std::string defaultName = "Stats";  // hero-table row shown when no unit of the type stands on the grid
    UNIYTYPE statsType = UNIYTYPE::SWORD;
    engine::Ref<engine::Image> iconImg;           // the type's portrait
    engine::Ref<engine::RawImage> IconRawImage;
    engine::Ref<engine::Text> names;
    engine::Ref<engine::Text> lv;                 // "Lv. " and the level
    engine::Ref<engine::Text> desc1;              // health
    engine::Ref<engine::Text> desc2;              // damage
    engine::Ref<engine::Text> desc3;              // attack speed
    engine::Ref<engine::Text> desc4;              // range
    engine::Ref<engine::Text> cost;               // the price, or "MAX"
    engine::Ref<engine::Image> costImg;           // the price's currency
    int minLv = 0;
    engine::Ref<engine::GameObject> lockPanel;
    std::string rewardType;                       // only "Gold" slots show a price
    engine::Ref<HeroAbillity> curHeroAbility;     // the unit last found on the grid
    engine::Ref<engine::GameObject> upgradeBtn;
    engine::Ref<ButtonBase> maxBtn;               // optional second button, enabled with the slot's own
    bool isUnitInfo = true;                       // looks up a live unit of its type
    const engine::AudioClip* upgradeSound = nullptr;

    static constexpr const char* kMaxText = "MAX";

    // Refreshes a shown slot: level, portrait, the kept unit's stats (the hero table's base
    // stats without one), then "MAX" or the price against the
    // player's gold. A hidden slot is left as it is.
    void UpdateSlot();
    // Keeps the first squad unit of the slot's type standing on the player's grid, if any,
    // and recomputes its stats.
    void SetHero();
    // Buys one step of a gold slot: pays the price, plays the upgrade sound, raises the
    // type (a unit joins or grades up), refreshes the screen and counts the tutorial steps
    // "tutorial2" and "tutorial13". The button can be pressed between a balance change and
    // the next refresh: with the gold short of the price, or the level at MAX, nothing is
    // bought (logged) and only the screen is refreshed. Slots of other currencies ignore it.
    void OnClickBtn();

protected:
    // A slot that looks up its unit refreshes itself whenever it is shown in the lobby
    // (the game manager present and no battle running).
    void OnEnable() override;

private:
    void ShowBaseStats();
};
