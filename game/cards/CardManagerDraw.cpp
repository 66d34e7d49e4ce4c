// The offers' draws: a saved offer shown again, else a weighted draw from the pool, each
// offered card made as a face under the offer panel's holder.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/SaveManager.h"

namespace {

// Slots 0 to 2 have titles of their own; a slot of 3 or more, or a negative one, gets the default
// key.
const char* LvCardTitle(int slot) {
    switch (slot) {
        case 0: return "LvCard1";
        case 1: return "LvCard2";
        case 2: return "LvCard3";
        default: return "LvCard6";
    }
}

}  // namespace

// SetCardSelectInfo has to run first, since a new draw reads the list and count it leaves. With a
// record in saved, the drawn names are written into it, so the next call with that record shows
// the same cards; with null nothing is kept.
std::vector<std::string> CardManager::DrawOffer(RandomReward* saved, const std::string& what) {
    std::vector<std::string> names;
    if (saved && saved->rewardList && !saved->rewardList->empty()) {
        for (const CardInfo& entry : *saved->rewardList) {
            if (GetCardData(entry.cardName)) {
                names.push_back(entry.cardName);
            } else {
                engine::Debug::LogWarning("The saved " + what + " names the card \"" + entry.cardName +
                                          "\", which the card table does not hold; it is left out.");
            }
        }
        // One surviving card is enough: a saved offer of three with one unknown name is shown as
        // two, not topped up from the pool.
        if (!names.empty()) return names;
        engine::Debug::LogWarning("No card of the saved " + what + " is in the card table; a new offer is drawn.");
        // Emptied before the draw, because the loop below appends and would otherwise leave the
        // unknown names in front of the new ones.
        saved->rewardList->clear();
    }
    // The pool holds a row once per weight point, so its size does not tell how many different
    // cards it can give; the distinct names do.
    std::vector<std::string> distinct;
    for (const CardData* row : list) {
        if (std::find(distinct.begin(), distinct.end(), row->cardname) == distinct.end()) {
            distinct.push_back(row->cardname);
        }
    }
    // The loop below skips repeats, so asking for more names than exist would never end. With
    // count 3 and a pool of A, A, A, B, n is 2. A negative count becomes 0, and an empty pool
    // gives 0 too, which keeps Range off an empty list.
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), distinct.size());
    while (names.size() < n) {
        const std::string& name = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]->cardname;
        // A repeat is thrown away and drawn again. In a pool of A, A, A, B the first draw gives A
        // three times in four, and after A only B is accepted.
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(name);
        if (saved) {
            if (!saved->rewardList) saved->rewardList.emplace();
            CardInfo entry;
            entry.cardName = name;
            saved->rewardList->push_back(entry);
        }
    }
    if (names.empty()) engine::Debug::Log("The " + what + " has no card to offer; it does not open.");
    return names;
}

void CardManager::ClearCardHolder() {
    if (!cardHolder) return;
    // Counting down keeps the indexes still to visit valid even if a destroyed child leaves the
    // holder at once.
    for (int i = cardHolder->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(cardHolder->GetChild(i)->gameObject());
    }
}

CardSlot* CardManager::MakeCardFace(const std::string& name, int lv, int userLv, int costGold, int costRuby) {
    if (!cardSlot || !cardHolder) {
        engine::Debug::LogError("The card manager has no card face or holder; the card \"" + name + "\" is not shown.");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*cardSlot, cardHolder.get());
    CardSlot* face = go ? go->GetComponent<CardSlot>() : nullptr;
    if (!face) {
        engine::Debug::LogError("The card face template holds no card face; the card \"" + name + "\" is not shown.");
        // The instance was created under the holder, so it is removed rather than left there
        // without a card.
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    go->name = name;  // named after its card, so a script finds the face it means
    go->transform().SetLocalScale(engine::Vector3::one());
    face->SetCard(name, lv, userLv, costGold, costRuby);
    return face;
}

bool CardManager::GenLvSelectPanel(int slot) {
    ClearCardHolder();
    SetCardSelectInfo("SelectCardPerLv", slot);
    if (cardHolderIcon) {
        const RewardManager* rewards = RewardManager::instance.get();
        if (rewards && slot >= 0 && slot < static_cast<int>(rewards->lvCardSprite.size())) {
            cardHolderIcon->sprite = rewards->lvCardSprite[static_cast<size_t>(slot)];
        }
    }
    if (cardHolderText) cardHolderText->text = engine::Localization::Get(LvCardTitle(slot));
    SaveManager* save = SaveManager::instance.get();
    if (!save) return false;
    std::vector<RandomReward>& slots = save->equippedInfo.lvReward;
    // A slot outside lvReward gets null here: its offer is still drawn, but not remembered.
    RandomReward* saved = slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(slot)] : nullptr;
    const std::vector<std::string> names = DrawOffer(saved, "level-card offer of slot " + std::to_string(slot));
    for (const std::string& name : names) {
        // Names from a saved offer have passed GetCardData in DrawOffer and drawn ones come from
        // table rows; the use of row below relies on that.
        const CardData* row = GetCardData(name);
        if (CardSlot* face = MakeCardFace(name, slot, GetMasteryInfo(name).cardLv, row->gold, row->ruby)) {
            face->Init([face] { face->SelectLvCard(); }, true, false);
        }
    }
    return !names.empty();
}

bool CardManager::GenRewardSelectPanel(int index) {
    ClearCardHolder();
    SetCardSelectInfo("SelectCard", index);
    SaveManager* save = SaveManager::instance.get();
    if (!save) return false;
    std::vector<RandomReward>& slots = save->equippedInfo.chestReward;
    RandomReward* saved =
        index >= 0 && index < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(index)] : nullptr;
    const std::vector<std::string> names = DrawOffer(saved, "chest offer of slot " + std::to_string(index));
    for (const std::string& name : names) {
        if (CardSlot* face = MakeCardFace(name, index, save->userDataPlayer.userLv, 0, 0)) {
            face->Init([face] { face->SelectCardReward(); }, true, false);
        }
    }
    return !names.empty();
}

bool CardManager::GenCardSelectPanel() {
    ClearCardHolder();
    // This kind fills no pool in SetCardSelectInfo, so the cards shown here are those already
    // saved in curCardPoint.
    SetCardSelectInfo("Stats", -1);
    SaveManager* save = SaveManager::instance.get();
    if (!save) return false;
    const std::vector<std::string> names = DrawOffer(&save->userDataPlayer.curCardPoint, "card-point offer");
    for (const std::string& name : names) {
        const int owned = GetMasteryInfo(name).cardLv;
        if (CardSlot* face = MakeCardFace(name, owned, owned, 0, 0)) {
            face->Init([face] { face->SelectCard(); }, true, false);
        }
    }
    return !names.empty();
}

bool CardManager::GenPlaySelectPanel(int level) {
    ClearCardHolder();
    SetCardSelectInfo("PlaySelectCard", -1);
    // With no saved record, each call draws afresh from the pool copied out of playCardList.
    const std::vector<std::string> names = DrawOffer(nullptr, "in-run offer");
    for (const std::string& name : names) {
        const CardData* row = GetCardData(name);
        // The rows SetPlayCardList makes for placed heroes carry no grade, so the grade is read
        // from the table by name.
        if (CardSlot* face = MakeCardFace(name, row ? row->cardgrade : 0, level, 0, 0)) {
            face->Init([face] { face->SelectPlayCard(); }, true, false);
        }
    }
    return !names.empty();
}
