/*
 * Checks a price against the saved balance, spends it, and draws the button to match. Payment and
 * display both ask CanPay, so a button looks affordable under the same rule by which UseCost
 * accepts it. UseCost tests again when pressed and does not rely on the last drawing; it does not
 * redraw, so the caller refreshes with UpdateBtnInfo.
 */
#include "game/economy/ButtonCost.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"

namespace {

// Whether the player can pay `cost` in `costType`; none for an unknown currency.
std::optional<bool> CanPay(const SaveManager& save, const std::string& costType, int cost) {
    const auto& u = save.userDataPlayer;
    if (costType == "Ruby") return u.gem >= cost;
    if (costType == "Diamond") return u.diamond >= cost;
    if (costType == "Steel") return u.stone >= cost;
    if (costType == "Contact") return u.contact >= cost;
    // Gold is a BigInteger, so the price is converted before comparing.
    if (costType == "Gold") return u.gold >= engine::BigInteger(cost);
    if (costType == "HeroExp") return u.heroExp >= cost;
    return std::nullopt;
}

}  // namespace

bool ButtonCost::UseCost() {
    // Tested before the currency, so a free button needs neither a known costType nor a save
    // manager.
    if (info.cost <= 0) return true;
    SaveManager* save = SaveManager::instance.get();
    const std::string& type = info.costType;
    const std::string what = "The price of '" + gameObject()->name + "' (" + std::to_string(info.cost) + " " + type + ")";
    if (!save) {
        engine::Debug::LogError(what + " cannot be paid without a save manager; nothing is spent.");
        return false;
    }
    const std::optional<bool> canPay = CanPay(*save, type, info.cost);
    if (!canPay) {
        engine::Debug::LogError(what + " is in an unknown currency; nothing is spent.");
        return false;
    }
    if (!*canPay) {
        engine::Debug::LogWarning(what + " is more than the balance; nothing is spent.");
        return false;
    }
    // This chain must name the same currencies as CanPay: one known only there would reach the
    // return below as paid with nothing spent.
    if (type == "Ruby") save->UseGem(info.cost);
    else if (type == "Diamond") save->UseDiamond(info.cost);
    else if (type == "Steel") save->UseStone(info.cost);
    else if (type == "Contact") save->UseContact(info.cost);
    else if (type == "Gold") save->UseGold(engine::BigInteger(info.cost), true);
    else if (type == "HeroExp") save->UseHeroExp(info.cost);
    return true;
}

void ButtonCost::UpdateBtnInfo(bool forceUpdate) {
    if (!forceUpdate && !gameObject()->activeInHierarchy()) return;
    if (info.costText) info.costText->text = info.cost < 0 ? "MAX" : std::to_string(info.cost);
    if (info.descText) {
        Utility::SetLocalizeAddLocalize(info.descText.get());
        Utility::SetLocalizeTerm(info.desc, info.descText.get());
    }
    // A maxed-out button has no price to compare, so its icon, colours and interactable state stay
    // as they were.
    if (info.cost < 0) return;
    if (info.costImg) info.costImg->sprite = engine::Sprite::Get("Sprite/" + info.costType);
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    std::optional<bool> canPay = CanPay(*save, info.costType, info.cost);
    // An unknown currency leaves the button's state untouched; UseCost is where it gets logged.
    if (!canPay) return;
    engine::Selectable* button = gameObject()->GetComponent<engine::Selectable>();
    if (button) button->interactable = *canPay;
    // Unaffordable pictures fade to 0.3, but only to 0.7 for Ruby.
    const float alpha = *canPay ? 1.0f : (info.costType == "Ruby" ? 0.7f : 0.3f);
    for (const auto& picture : info.interactiveObj) {
        if (picture) picture->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
    }
    if (info.costText) info.costText->color = *canPay ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
}
