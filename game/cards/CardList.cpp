/*
 * Rebuilds a card panel from the save, the equipped items or the current hero, depending on the
 * group key. Enabling the panel runs the rebuild, which collects the cards into curCardInfoList,
 * replaces the icons under the container, rewires the reset button and finally fits the panel's
 * height. Player picks come from the card manager, while item and hero cards are gathered here. A
 * paid reset removes the group's picks, rebuilds the panel and then opens an offer, so the panel
 * already shows the shortened list behind it.
 */
#include "game/cards/CardList.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardGroup.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"

namespace {

// The first grandchild of an icon under its child `child`, or null.
engine::GameObject* ChildPart(engine::GameObject* icon, int child) {
    // Checks both levels of the hierarchy, so an icon template that lacks a part gives null and
    // AddIcon leaves that part out.
    if (!icon || icon->transform().childCount() <= child) return nullptr;
    engine::Transform* holder = icon->transform().GetChild(child);
    return holder->childCount() > 0 ? holder->GetChild(0)->gameObject() : nullptr;
}

// The cards of the equipped items: each item's first options, as many as its stars open
// and it holds, then its unique option.
std::vector<CardInfo> ItemCards() {
    std::vector<CardInfo> list;
    const SaveManager* save = SaveManager::instance.get();
    const ItemManager* items = ItemManager::instance.get();
    if (!save || !items) return list;
    for (const std::string& key : save->equippedInfo.equipedItemList) {
        const ZrItem item = items->GetItem(key);
        if (const std::vector<CardInfo>* cards = items->GetItemCard(key)) {
            // An item of grade 2 with a cardCount of 2 opens 2 + 2 - 1 = 3 cards, if maxCardMax
            // allows it. A negative result is raised to 0 before the cast to an unsigned size, and
            // the number of cards held is the last limit.
            const int open = std::min(item.grade + item.cardCount - 1, item.maxCardMax);
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(open, 0)), cards->size());
            list.insert(list.end(), cards->begin(), cards->begin() + static_cast<std::ptrdiff_t>(n));
        }
        // The unique option travels as a card whose level carries the value, cut to a whole
        // number: 12.9 is shown as level 12.
        if (item.uniqueType != "None") list.push_back({item.uniqueType, "GeneralStats", static_cast<int>(item.uniqueValue), 0, 0});
    }
    return list;
}

// The current hero's cards: as many character cards as its run level opens, then its
// unique option.
std::vector<CardInfo> CharacterCards() {
    std::vector<CardInfo> list;
    const LegionManager* legion = LegionManager::instance.get();
    engine::GameObject* hero = legion ? legion->GetCurCharacter() : nullptr;
    const HeroAbillity* unit = hero ? hero->GetComponent<HeroAbillity>() : nullptr;
    if (!unit) return list;
    const SaveManager* save = SaveManager::instance.get();
    // Without a save the grade counts as 0, so the hero's starting slots alone decide how many
    // cards are open: cardSlotStart 3 gives 0 + 3 - 1 = 2.
    const int grade = save ? save->GetHeroSaveStruct(unit->unitKeyString).enhanceGrade : 0;
    const int open = std::min(grade + unit->cardSlotStart - 1, static_cast<int>(unit->cardCharacterList.size()));
    const auto n = static_cast<std::size_t>(std::max(open, 0));
    list.assign(unit->cardCharacterList.begin(), unit->cardCharacterList.begin() + static_cast<std::ptrdiff_t>(n));
    if (unit->uniqueOpt != "None") list.push_back({unit->uniqueOpt, "GeneralStats", static_cast<int>(unit->unitqueValue), 0, 0});
    return list;
}

}  // namespace

void CardList::Init() {
    // An inactive panel can skip the work because OnEnable calls Init again when it is shown.
    if (!gameObject()->activeInHierarchy()) return;
    UptadeScrollCount();
    if (cardName) {
        cardName->text = stringKey;
        Utility::SetLocalizeTerm("Card" + stringKey, cardName.get());
    }
    CardManager* cards = CardManager::instance.get();
    const bool playerKind =
        stringKey == "GeneralStats" || stringKey == "Stats" || stringKey == "WeaponCard" || stringKey == "PlayerCard";
    const bool classKind = stringKey == "ClassCard";
    const bool itemKind = stringKey == "Item";
    const bool characterKind = stringKey == "Character";

    if (cards && (playerKind || classKind || itemKind || characterKind)) {
        if (playerKind || classKind) {
            if (cardGroupImage) {
                // The group's enum value is the index of its picture. A key that names no group
                // gets the list's size as its index, which fails the range test below and clears
                // the sprite.
                const auto group = engine::EnumFromName<CardGroup>(stringKey);
                const auto i = group ? static_cast<std::size_t>(*group) : cards->groupImage.size();
                cardGroupImage->sprite = i < cards->groupImage.size() ? cards->groupImage[i] : nullptr;
            }
            curCardInfoList.clear();
            if (playerKind) {
                cards->FindCardList(stringKey, curCardInfoList);
            } else {
                for (const char* type : {"JobCard", "ClassCard", "WeaponMastery", "WeaponCard", "WeaponBasicSelect",
                                         "WeaponBasic", "WeaponStart"}) {
                    // FindCardList empties the list it is given, so each type is read into its own
                    // list and then appended; passing curCardInfoList directly would keep just the
                    // last type.
                    std::vector<CardInfo> part;
                    cards->FindCardList(type, part);
                    curCardInfoList.insert(curCardInfoList.end(), part.begin(), part.end());
                }
            }
        } else {
            curCardInfoList = itemKind ? ItemCards() : CharacterCards();
        }
        if (engine::Transform* root = cardRoot.get()) {
            // Walks from the last child to the first, so the remaining indices stay valid even if
            // a destroyed child leaves the container at once.
            for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());
        }
        // Sorting is done on a copy, so curCardInfoList keeps the order of its source. Picks of
        // the same name stay separate icons in their picked order.
        std::vector<CardInfo> shown = curCardInfoList;
        if (playerKind || classKind) {
            std::stable_sort(shown.begin(), shown.end(),
                             [](const CardInfo& a, const CardInfo& b) { return a.cardName < b.cardName; });
        }
        // The hero's upgrade cards are shown after its own cards but do not enter curCardInfoList.
        if (characterKind && cards->cardListCharacterUpgrade)
            shown.insert(shown.end(), cards->cardListCharacterUpgrade->begin(), cards->cardListCharacterUpgrade->end());
        for (const CardInfo& card : shown) AddIcon(card, itemKind);

        if (resetBtn) {
            const bool shownReset = (playerKind || classKind) && isReset;
            resetBtn->gameObject()->SetActive(shownReset);
            if (auto* button = resetBtn->GetComponent<engine::Button>()) {
                // Init runs each time the panel is enabled; without this, listeners would pile up
                // and one tap would pay several times.
                button->onClick.RemoveAllListeners();
                if (shownReset) {
                    // A short balance changes nothing: the cards stay and no offer opens.
                    button->onClick.AddListener([this] {
                        if (resetBtn && resetBtn->UseCost()) OnReset();
                    });
                }
            }
        }
    }

    if (isResize) {
        if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
            const int n = static_cast<int>(curCardInfoList.size());
            // Each started ten cards beyond 20 add 70 to the height: 20 cards give 300, 21 to 30
            // cards give 70 * 3 + 160 = 370.
            const float h = n <= 20 ? 300.0f : 70.0f * static_cast<float>((n + 9) / 10) + 160.0f;
            rect->sizeDelta = engine::Vector2(800.0f, h);
        }
    }
}

void CardList::AddIcon(const CardInfo& card, bool withType) {
    if (!cardIcon || !cardRoot) return;
    engine::GameObject* icon = engine::Instantiate(*cardIcon, cardRoot.get());
    if (!icon) return;
    icon->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    CardManager* cards = CardManager::instance.get();
    if (engine::GameObject* picture = ChildPart(icon, 0)) {
        if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = cards ? cards->GetImage(card.cardName) : nullptr;
    }
    if (engine::GameObject* level = ChildPart(icon, 1)) {
        if (auto* text = level->GetComponent<engine::Text>()) text->text = "Lv. " + std::to_string(card.cardLv);
    }
    if (auto* button = icon->GetComponent<engine::Button>()) {
        // The listener holds its own copy, since the lists the card came from are replaced by the
        // next rebuild. Only item cards keep their type, and the copies count is always passed as
        // 0.
        CardInfo shown{card.cardName, withType ? card.cardType : std::string{}, card.cardLv, card.id, 0};
        button->onClick.AddListener([this, shown] { OnClickCardIcon(shown); });
    }
}

void CardList::UptadeScrollCount() {
    const SaveManager* save = SaveManager::instance.get();
    if (!save || !remainCount) return;
    // Each entry in the saved pick list uses one point, whatever its level: 12 points earned and 9
    // entries leave 3.
    const int left = save->userDataPlayer.curCardPoint.rewardCount -
                     static_cast<int>(save->equippedInfo.playerCardListPlayer.size());
    remainCount->text = std::to_string(left);
}

void CardList::OnReset() {
    // The picks have to go first, because Init reads them back from the save and the same call
    // also empties the stored offer before OpenCardSelect runs.
    if (CardManager* cards = CardManager::instance.get()) cards->ResetPlayerCardList(stringKey);
    Init();
    if (CardManager* cards = CardManager::instance.get()) cards->OpenCardSelect();
    // Updates the number once more after the offer has opened; this also covers an inactive panel,
    // for which Init returned early.
    UptadeScrollCount();
}

void CardList::OnClickCardIcon(const CardInfo& card) {
    if (CardManager* cards = CardManager::instance.get()) cards->OpenCardIcon(card, false, false, false);
}
