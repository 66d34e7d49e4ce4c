/*
 * Draws one card and passes the player's pick on to the card manager. A caller first stores the
 * card with SetCard or SetWeaponCard and then calls Init, which reads the card row and fills in
 * the picture, level, text, price and button, while DrawIconRows builds the two rows of unit and
 * skill icons. The Select methods later send the stored key and levels to CardManager and have the
 * point menu set up again. Nothing here follows later changes of gold, roster or level by itself;
 * the slot shows them after the next Init.
 */
#include "game/cards/CardSlot.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/UNIYTYPE.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/roster/RenderUnitManager.h"
#include "game/shell/PointMenu.h"

namespace {

// Switches the parent object and leaves the part's own flag alone, so whatever else sits under
// that parent appears and disappears with it. A part without a parent is left as it is.
void ShowParent(engine::Component* part, bool shown) {
    if (!part) return;
    engine::Transform* parent = part->transform().parent();
    if (parent) parent->gameObject()->SetActive(shown);
}

void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Gives null when the card manager, its render manager or the picture is missing; callers still
// add the icon, then without a picture.
const engine::Sprite* UnitSprite(const std::string& key) {
    CardManager* cards = CardManager::instance.get();
    RenderUnitManager* render = cards ? cards->renderUnitManager.get() : nullptr;
    return render ? render->GetImageByUnitType(key) : nullptr;
}

// The default unit of a type with nobody of it in the roster; empty for the other types.
std::string DefaultUnitOfType(UNIYTYPE type) {
    switch (type) {
        case UNIYTYPE::SWORD: return "UnitSword0";
        case UNIYTYPE::ARCHER: return "UnitArcher0";
        case UNIYTYPE::SHIELD: return "UnitShield0";
        case UNIYTYPE::MAGE: return "UnitMage0";
        default: return {};
    }
}

// The roster's current unit key of a type, or empty when it holds none.
std::string RosterUnitOfType(UNIYTYPE type) {
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return {};
    const std::string typeName = engine::EnumToString(type);
    auto it = legion->curUnitType.find(typeName);
    return it == legion->curUnitType.end() ? std::string{} : it->second;
}

void RefreshAfterPick(bool heroPanel) {
    if (heroPanel) {
        // TODO(PanelHeroInfo): PanelHeroInfo::instance->UpdateSlot();
    }
    // Runs after the pick has been handed over, so the menu is set up from the state the pick left
    // behind.
    if (PointMenu* menu = PointMenu::instance.get()) menu->InitMenu();
}

}  // namespace

// Only stores the values; the slot keeps its old look until Init runs. `level` and `shownLv` are
// separate: Init draws from the shown one, and a pick passes both on.
void CardSlot::SetCard(const std::string& key, int level, int shownLv, int gold, int ruby) {
    stringKey = key;
    lv = level;
    userLv = shownLv;
    costGold = gold;
    costRuby = ruby;
}

// Also keeps the key in `weaponName`, which SelectWeaponCard reads. SetCard alone leaves that
// field unchanged, so a weapon slot has to be filled through this method.
void CardSlot::SetWeaponCard(const std::string& key, int level, int shownLv, int gold, int ruby) {
    SetCard(key, level, shownLv, gold, ruby);
    weaponName = key;
}

// Redraws the whole slot from the stored values and can be called again on the same slot. Without
// a card row it returns before touching anything, so the earlier look and button listeners stay.
// Missing parts of the slot are skipped one by one.
void CardSlot::Init(std::function<void()> callback, bool activeBtn, bool isLvTextColor) {
    CardManager* cards = CardManager::instance.get();
    const CardData* row = cards ? cards->GetCardData(stringKey) : nullptr;
    if (!row) {
        engine::Debug::LogWarning("The card face of '" + stringKey + "' has no card row; it is not drawn.");
        return;
    }

    if (cardImage) {
        const engine::Sprite* picture = cards->GetImage(stringKey);
        if (!picture) picture = cards->GetRawImage(stringKey);
        cardImage->sprite = picture;
    }
    Show(rawImage.get(), false);
    Show(cardImage.get(), true);

    // The chest offers pass the account level and the mastery popup -1: a level below 0
    // shows like 0, one beyond the colours takes the last colour.
    const int shownLv = std::max(userLv, 0);
    if (bg) {
        const auto& colours = cards->gradeColor;
        // The empty test must come first, because size() - 1 on an empty list would wrap to a huge
        // index. With five colours, level 7 takes index 4.
        bg->color = colours.empty() ? engine::Color::white()
                                    : colours[std::min<std::size_t>(static_cast<std::size_t>(shownLv), colours.size() - 1)];
    }

    if (cardName) {
        if (row->isname) Utility::SetLocalizeTerm("Name" + row->cardname, cardName.get());
        ShowParent(cardName.get(), row->isname);
    }
    if (cardDesc) Utility::SetLocalizeAddLocalize(cardDesc.get());

    // Level 0 is described as level 1, so a card not yet owned shows what the first level gives;
    // formulas with perlevel1 * lv would otherwise show 0.
    int descLv = 1;
    if (shownLv != 0) {
        const std::string label = "Lv. " + std::to_string(shownLv);
        if (cardLv) cardLv->text = isLvTextColor ? "<color=green>" + label + "</color>" : label;
        ShowParent(cardLv.get(), true);
        descLv = shownLv;
    } else {
        if (cardLv) cardLv->text = "Lv. 1";
        ShowParent(cardLv.get(), false);
    }
    if (cardDesc) cardDesc->text = cards->GetCardDesc(stringKey, descLv);

    // Starts true and can only be turned off: a free card stays clickable, while one price that
    // cannot be paid is enough to lock the button.
    bool affordable = true;
    Show(costTrans.get(), false);
    const SaveManager* save = SaveManager::instance.get();
    auto showCost = [&](int cost, const char* currency, bool canPay) {
        Show(costTrans.get(), true);
        if (costImage) costImage->sprite = engine::Sprite::Get(std::string("Sprite/") + currency);
        if (costText) {
            costText->text = std::to_string(cost);
            costText->color = canPay ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
        }
        if (!canPay) affordable = false;
    };
    // Gold is compared as a BigInteger, so the balance is not narrowed to the int of the price.
    // Without a save manager both prices count as too high and are drawn in red.
    if (costGold > 0) showCost(costGold, "Gold", save && save->userDataPlayer.gold >= engine::BigInteger(costGold));
    if (costRuby > 0) showCost(costRuby, "Ruby", save && save->userDataPlayer.gem >= costRuby);

    DrawIconRows(*row);

    if (button) {
        // The old listeners must go before the new one is added, or a slot drawn twice would run
        // its callback twice on one click.
        button->onClick.RemoveAllListeners();
        if (activeBtn && callback) button->onClick.AddListener(std::move(callback));
        button->interactable = affordable;
    }
}

// Copies the icon pattern into the row and puts the sprite on the Image of the copy's first child,
// so the pattern must keep its picture there. Gives null when the pattern or the row is missing.
engine::GameObject* CardSlot::AddIcon(engine::Transform* row, const engine::Sprite* sprite, const std::string& key,
                                      bool skill) {
    if (!unitIcon || !row) return nullptr;
    engine::GameObject* icon = engine::Instantiate(unitIcon.get(), row);
    if (!icon) return nullptr;
    icon->SetActive(true);  // the pattern itself may be kept hidden
    icon->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    if (icon->transform().childCount() > 0) {
        if (auto* image = icon->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
    }
    // TODO(UITooltipSlotCharacter): the icon's tooltip key `key` (and type "Skill" when skill).
    (void)key;
    (void)skill;
    return icon;
}

void CardSlot::AddArrow(engine::Transform* row) {
    if (!arrowImage || !row) return;
    if (engine::GameObject* arrow = engine::Instantiate(arrowImage.get(), row)) {
        arrow->SetActive(true);
        arrow->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

// Fills the second row from `cardinfolist`, skipping blank keys, and tells whether there was a key
// to show. With arrows, the keys A, B and C come out as A, arrow, B, arrow, C, since the last
// entry gets none.
bool CardSlot::AddUnitIcons(const CardData& row, bool arrows) {
    bool filled = false;
    const auto& keys = row.cardinfolist;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (Utility::IsNullOrEmpty(keys[i])) continue;
        AddIcon(unitRoot2.get(), UnitSprite(keys[i]), keys[i], false);
        filled = true;
        if (arrows && i + 1 < keys.size()) AddArrow(unitRoot2.get());
    }
    return filled;
}

// Fills the first row according to `valueway`. The result decides whether DrawIconRows shows that
// row and its heading, so false means there is nothing to show.
bool CardSlot::AddStatIcons(const CardData& row) {
    engine::Transform* root = unitRoot.get();
    const std::string& way = row.valueway;
    if (way == "UnitKeyStats") {
        AddIcon(root, UnitSprite(row.cardgroup2), row.cardgroup2, false);
        return true;
    }
    if (way == "None") {
        AddIcon(root, UnitSprite(row.valuetype), row.valuetype, false);
        return true;
    }
    LegionManager* legion = LegionManager::instance.get();
    const auto type = engine::EnumFromName<UNIYTYPE>(row.valuestring2);
    // Prefers the unit the roster holds for this type and falls back to the type's default unit.
    // With `needSprite`, a held unit without a picture counts as not filled; the fallback path
    // reports true either way.
    auto addTypeIcon = [&](UNIYTYPE unitType, bool needSprite) {
        const std::string held = RosterUnitOfType(unitType);
        if (!held.empty()) {
            const engine::Sprite* sprite = UnitSprite(row.valuestring2);
            AddIcon(root, sprite, held, false);
            return !needSprite || sprite != nullptr;
        }
        const std::string fallback = DefaultUnitOfType(unitType);
        if (!fallback.empty()) AddIcon(root, UnitSprite(fallback), fallback, false);
        return true;
    };
    if (way == "UnitNameStats") {
        // When `valuestring2` is a unit type, the type's icon stands for the card. Otherwise the
        // card names one unit, and the row gets one icon for each such unit in the legion, so
        // three of them give three equal icons.
        if (type) return addTypeIcon(*type, false);
        bool filled = false;
        if (legion) {
            for (HeroAbillity* unit : legion->FindUnitByName(row.cardgroup2, false)) {
                (void)unit;
                AddIcon(root, UnitSprite(row.cardgroup2), row.cardgroup2, false);
                filled = true;
            }
        }
        return filled;
    }
    if (way == "UnitTypeStats") {
        if (!type) {
            engine::Debug::Log("변환 실패");
            return false;
        }
        // A false from the type icon is not final: one hero of the type in the legion is enough to
        // make the row count as filled.
        bool filled = addTypeIcon(*type, true);
        if (legion) {
            for (HeroAbillity* hero : legion->FindHerosByType(*type)) {
                const std::string key = hero ? hero->unitKeyString : std::string{};
                AddIcon(root, UnitSprite(key), key, false);
                filled = true;
            }
        }
        return filled;
    }
    return false;
}

// Lists the hero's "PlayerCard" skills first and then a build skill, matching on the hero key in
// `valuestring2`. Init took the row from the card manager before coming here, so the manager
// exists at this point.
bool CardSlot::AddHeroSkillIcons(const CardData& row) {
    CardManager* cards = CardManager::instance.get();
    const std::string& hero = row.valuestring2;
    bool filled = false;
    for (const CardData* skill : cards->GetCardDataList("PlayerCard")) {
        if (skill->cardgroup2 != hero) continue;
        AddIcon(unitRoot.get(), cards->GetImage(skill->cardname), skill->cardname, true);
        filled = true;
    }
    for (const CardData* skill : cards->GetCardDataListGroup2(hero)) {
        if (skill->cardgroup3 != "HeroBuildSkill") continue;
        AddIcon(unitRoot.get(), cards->GetImage(skill->cardname), skill->cardname, true);
        filled = true;
        // One build skill stands for the hero, so the search stops at the first match.
        break;
    }
    return filled;
}

void CardSlot::DrawIconRows(const CardData& row) {
    for (engine::Transform* root : {unitRoot.get(), unitRoot2.get()}) {
        if (!root) continue;
        // Counts down so that the remaining indices stay valid whether a child leaves the list at
        // once or later. Without this clearing, each redraw would add its icons to the old ones.
        for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());
    }
    // Both headings get their default terms first, so a slot reused for another card does not keep
    // a special heading; the branches below replace them where needed.
    if (descName1) Utility::SetLocalizeTerm("CardInfoDesc0", descName1.get());
    if (descName2) Utility::SetLocalizeTerm("CardInfoDesc1", descName2.get());

    const std::string& group3 = row.cardgroup3;
    const std::string& way = row.valueway;
    bool first = false;
    bool second = false;
    auto singleUnit = [&] {
        AddIcon(unitRoot.get(), UnitSprite(row.cardgroup2), row.cardgroup2, false);
        first = true;
    };
    // A hero card shows its first row in every case, even when no skill was found, and gets its
    // own heading there. The second row depends on `cardinfolist`.
    if (group3 == "SelectHero") {
        AddHeroSkillIcons(row);
        first = true;
        if (descName1) Utility::SetLocalizeTerm("CardInfoDesc3", descName1.get());
        second = AddUnitIcons(row, true);
    } else if (group3 == "SelectHeroCard") {
        if (way == "None") {
            singleUnit();
        } else {
            first = AddStatIcons(row);
            second = AddUnitIcons(row, true);
        }
    } else if (group3 == "UpgradeUnit" || group3 == "ChangeUnit") {
        first = AddStatIcons(row);
        second = AddUnitIcons(row, false);
        if (descName2) Utility::SetLocalizeTerm("CardInfoDesc2", descName2.get());
    } else if (group3 == "SelectHeroSkill" || group3 == "SelectHeroStats") {
        // Only these two ways go through AddStatIcons here; another way, "UnitNameStats" included,
        // shows the single unit named in `cardgroup2`.
        if (way == "UnitTypeStats" || way == "UnitKeyStats") {
            first = AddStatIcons(row);
            second = AddUnitIcons(row, true);
        } else {
            singleUnit();
        }
    }
    // Each row shares one flag with its heading, so a heading does not stand over an empty place.
    // A `cardgroup3` without a branch leaves both flags false and hides everything.
    Show(unitRoot.get(), first);
    Show(descName1.get(), first);
    Show(unitRoot2.get(), second);
    Show(descName2.get(), second);
}

// The pick goes to the manager before the refresh, since the menu should reflect it. The levels
// are passed as SetCard stored them: a shown level of -1, which Init draws like 0, still arrives
// as -1.
void CardSlot::SelectCard() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectCard(stringKey, lv, userLv);
    RefreshAfterPick(true);
}

void CardSlot::SelectPlayCard() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectPlayCard(stringKey, lv, userLv);
    RefreshAfterPick(true);
}

void CardSlot::SelectCardReward() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectRewardCard(stringKey, lv, userLv);
    RefreshAfterPick(true);
}

void CardSlot::SelectLvCard() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectLvCard(stringKey, lv, userLv);
    RefreshAfterPick(true);
}

// Takes the same manager call as SelectLvCard but with `weaponName` as the key, so it acts on the
// card last given to SetWeaponCard.
void CardSlot::SelectWeaponCard() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectLvCard(weaponName, lv, userLv);
    RefreshAfterPick(false);
}

void CardSlot::SelectCardDungeon() {
    if (CardManager* cards = CardManager::instance.get()) cards->SelectCardDungeon(stringKey, lv, userLv);
    RefreshAfterPick(false);
}

engine::Co CardSlot::UIEnable() { co_await engine::WaitForSeconds(0.5f); }
