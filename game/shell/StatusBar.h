#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Text.h"

// The currency bar at the top of the lobby panels: one entry per currency, each shown
// or hidden by the panel that is open. The "diamond" entry shows the balance the
// player sees as "Gem", the "gem" entry the one seen as "Ruby", "stone" is "Steel".
class StatusBar : public engine::Behaviour {
public:
    // Entry objects, set by the scene builder.
    engine::Ref<engine::GameObject> statusGem;
    engine::Ref<engine::GameObject> statusDiamond;
    engine::Ref<engine::GameObject> statusGold;
    engine::Ref<engine::GameObject> statusStone;
    engine::Ref<engine::GameObject> statusScroll;
    engine::Ref<engine::GameObject> statusWeapon;
    engine::Ref<engine::GameObject> statusHeroExp;
    // Their amounts.
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> stoneText;
    engine::Ref<engine::Text> scrollText;
    engine::Ref<engine::Text> weaponText;
    engine::Ref<engine::Text> heroExpText;

    void SetGem(bool flag);
    void SetDiamond(bool flag);
    void SetGold(bool flag);
    void SetStone(bool flag);
    void SetScroll(bool flag);
    void SetWeaponChest(bool flag);
    void SetHeroExp(bool flag);

    // Writes the amounts: gold in the short big-number form, `gem` into the "diamond"
    // entry and `ruby` into the "gem" entry. Stat points, weapon chests and hero
    // experience are taken and not shown.
    void UpdateStatus(const engine::BigInteger& gold, int ruby, int gem, int stone, int scroll, int weaponChest,
                      int heroExp);
};
