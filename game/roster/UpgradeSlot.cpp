/*
 * Shows one unit type's level, stats and next price, and spends gold on the next level. Both jobs
 * read the level and price from UpgradeManager and the balance from SaveManager, and a press
 * checks them again rather than relying on the button state the last refresh left. OnClickBtn does
 * not call UpdateSlot: it ends a purchase or a refusal with a zero UseGold that brings the screen
 * up to date. The unit SetHero finds stays in curHeroAbility between refreshes and decides whether
 * live or table stats appear.
 */
#include "game/roster/UpgradeSlot.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/math/Color.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/TutorialManager.h"

// A search that finds nothing leaves curHeroAbility alone, so a unit found earlier remains the
// source of the stats for as long as its reference holds.
void UpgradeSlot::SetHero() {
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return;
    if (HeroAbillity* unit = legion->FindUnitByType(statsType)) {
        curHeroAbility = unit;
        unit->UpdateStats();
    }
}

// A slot with isUnitInfo off gets no refresh from being shown; it depends on some other caller of
// UpdateSlot.
void UpgradeSlot::OnEnable() {
    if (!isUnitInfo || !ZrGameManager::instance) return;
    if (ZrGameManager::instance->gameState != ZrGameManager::GAME_STATE::GAME_STATE_MENU) return;
    UpdateSlot();
}

void UpgradeSlot::UpdateSlot() {
    // A hidden parent counts as hidden too.
    if (!gameObject()->activeInHierarchy()) return;
    if (!UpgradeManager::instance) {
        engine::Debug::LogError("Upgrade slot '" + gameObject()->name +
                                "' refreshed without an upgrade manager; left as it was");
        return;
    }
    // Has to come before the stats are read below, since it both picks the unit and recomputes its
    // values.
    if (isUnitInfo) SetHero();

    const UpgradeManager& upgrades = *UpgradeManager::instance;
    const int level = upgrades.GetUpgradeValue(statsType);
    lv->text = "Lv. " + std::to_string(level);
    if (CardManager::instance && CardManager::instance->renderUnitManager) {
        iconImg->sprite = CardManager::instance->renderUnitManager->GetImageByUnitType(engine::EnumToString(statsType));
    }
    if (const HeroAbillity* unit = curHeroAbility.get()) {
        desc1->text = HighNumber(unit->GetHealth()).ToString();
        desc2->text = HighNumber(unit->GetDamage()).ToString();
        desc3->text = engine::NumberFormat::F(unit->GetAttackSpeed(), 1);
        desc4->text = engine::NumberFormat::F(unit->GetRange(), 1);
    } else {
        ShowBaseStats();
    }

    engine::Button* button = GetComponent<engine::Button>();
    // Returning here means no price is looked up for a level past the last one. The colour is
    // reset because an earlier refresh may have left it red.
    if (level >= UpgradeManager::kMaxLevel) {
        if (button) button->interactable = false;  // maxBtn keeps its state
        costImg->gameObject()->SetActive(false);
        cost->text = kMaxText;
        cost->color = engine::Color::white();
        return;
    }
    // Undoes the MAX display, in case this slot showed it before and its level is now lower.
    costImg->gameObject()->SetActive(true);
    if (button) button->interactable = true;
    // Other currencies stop here with the button enabled and the cost text untouched.
    if (rewardType != "Gold") return;

    if (RewardManager::instance) costImg->sprite = RewardManager::instance->goldSprite;
    engine::BigInteger price;
    try {
        price = upgrades.GetCost(statsType);
    } catch (const std::exception& e) {
        // Bad price data must not break the gold spend that asked for this refresh.
        engine::Debug::LogError("Upgrade slot '" + gameObject()->name + "' has no price (" + e.what() +
                                "); the price shown stays as it was.");
        // The button stays enabled from above, but a press meets the same failing lookup and buys
        // nothing.
        return;
    }
    cost->text = HighNumber(price).ToString();
    // An exact match is enough: a price of 500 with 500 gold shows white, with 499 it shows red
    // and both buttons are disabled.
    const bool affordable = price <= SaveManager::instance->userDataPlayer.gold;
    if (button) button->interactable = affordable;
    if (maxBtn) maxBtn->interactable = affordable;
    cost->color = affordable ? engine::Color::white() : engine::Color::red();
}

void UpgradeSlot::OnClickBtn() {
    if (rewardType != "Gold") return;
    UpgradeManager* upgrades = UpgradeManager::instance.get();
    SaveManager* save = SaveManager::instance.get();
    if (!upgrades || !save) {
        engine::Debug::LogError("Upgrade slot '" + gameObject()->name +
                                "' pressed without an upgrade or save manager; nothing is bought.");
        return;
    }
    const int level = upgrades->GetUpgradeValue(statsType);
    engine::BigInteger price;
    try {
        price = upgrades->GetCost(statsType);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Upgrade slot '" + gameObject()->name + "' has no price (" + e.what() +
                                "); nothing is bought.");
        return;
    }
    // Mirrors the test in UpdateSlot, so gold equal to the price still buys.
    if (level >= UpgradeManager::kMaxLevel || save->userDataPlayer.gold < price) {
        engine::Debug::LogWarning("Upgrade slot '" + gameObject()->name + "': " +
                                  (level >= UpgradeManager::kMaxLevel
                                       ? "the level is at MAX"
                                       : "the gold is short of the price " + price.ToString()) +
                                  "; nothing is bought.");
        save->UseGold(engine::BigInteger::Zero(), true);  // the screen catches up with the balance
        return;
    }
    // Payment passes false to hold the refresh back until the level is raised. The zero spend
    // after Upgrade then shows the new balance, level and price together; refreshing here would
    // show the old level beside the reduced gold.
    save->UseGold(price, false);
    if (upgradeSound) AudioManager::PlaySound(upgradeSound, engine::Vector3::zero(), 1);
    upgrades->Upgrade(statsType);
    save->UseGold(engine::BigInteger::Zero(), true);
    if (TutorialManager* tutorial = TutorialManager::instance.get()) {
        tutorial->CheckTutorial("tutorial2");
        tutorial->CheckTutorial("tutorial13");
    }
}

// The row is chosen by defaultName, not by statsType. Constitution stands in for health and
// strength for damage, and the attack speed is the fixed text "1.5" rather than a table value.
void UpgradeSlot::ShowBaseStats() {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    // A missing hub, a missing table and an unknown name all end as a null row, and so in the same
    // log entry.
    const CharactorHeroData* row = hub && hub->charactorHero ? hub->charactorHero->Find(defaultName) : nullptr;
    if (!row) {
        engine::Debug::LogError("Upgrade slot '" + gameObject()->name + "': the hero table has no row '" +
                                defaultName + "'; its stats stay as they were");
        return;
    }
    desc1->text = engine::NumberFormat::G(row->con);
    desc2->text = engine::NumberFormat::G(row->str);
    desc3->text = engine::NumberFormat::F(1.5, 1);
    desc4->text = engine::NumberFormat::G(row->range);
}
