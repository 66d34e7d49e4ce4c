// The reward popups: the popup of a record or of hero and skill rewards, the item
// reward's popup and the offline popup's auto-close.
#include <algorithm>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/shell/BackBtnManager.h"

using engine::BigInteger;

// Waits five seconds and then closes through OnCloseOffReward. A StopAllCoroutines on this manager
// during the wait cancels the automatic close.
engine::Co RewardManager::CloseTap() {
    co_await engine::WaitForSeconds(5.0f);
    OnCloseOffReward();
}

// Ends the coroutines this manager runs, the icon reveal among them; the panel's active state is
// not touched here.
void RewardManager::CloseRewardPanel() { StopAllCoroutines(); }

// Shows the popup with an emptied row. On false nothing was opened, so callers must return before
// they add slots.
bool RewardManager::OpenRewardPopup() {
    if (!popupReward || !popupRewardTrans) {
        LogOnce("The reward popup is not in the scene; rewards are granted without it.");
        return false;
    }
    if (BackBtnManager::instance) BackBtnManager::instance->AddPanel(popupReward.get());
    popupReward->SetActive(true);
    engine::Transform* row = popupRewardTrans.get();
    // Walks from the last child to the first, so the remaining indexes stay valid even if a
    // destroyed child leaves the row at once.
    for (int i = row->childCount() - 1; i >= 0; --i) engine::Destroy(row->GetChild(i)->gameObject());
    return true;
}

// Call this after the slots are in the row. An earlier reveal is stopped first, so two runs of
// EnableIcons never work on the same row together.
void RewardManager::RevealRewardPopup() {
    StopAllCoroutines();
    StartCoroutine(EnableIcons(popupRewardTrans, 0.1f));
}

// Builds one slot per positive amount in a fixed order, gold first and level cards last. Zero and
// negative amounts get none, so a record without rewards still opens the popup, with an empty row.
void RewardManager::PopupRewardPanel(RewardInfo record) {
    if (!OpenRewardPopup()) return;
    engine::Transform* row = popupRewardTrans.get();
    auto slot = [&](const engine::Sprite* sprite, const std::string& count) {
        MakeSlot(sprite, count, row, false, false, 0, false);
    };
    auto amount = [&](int value, const engine::Sprite* sprite) {
        if (value > 0) slot(sprite, std::to_string(value));
    };
    if (record.gold > 0) slot(goldSprite, record.gold.ToString());
    amount(record.gem, gemSprite);
    amount(record.ruby, rubySprite);
    amount(record.heroExp, heroExpSprite);
    amount(record.cardpoint, cardSprite);
    amount(record.contact, contactSprite);
    amount(record.scroll, scrollSprite);
    amount(record.steel, steelSprite);
    amount(record.mastery, masterySprite);
    amount(record.mastery2, mastery2Sprite);
    // Shares the mastery sprite but keeps its own slot: mastery 3 and addMastery 2 show as two
    // icons, "3" and "2", not as one "5".
    amount(record.addMastery, masterySprite);
    // The position in the list picks the sprite. An amount past the end of the sprite list still
    // gets its slot, with a null sprite: chest {0, 2} with one sprite gives a single slot "2"
    // without a picture.
    for (size_t i = 0; i < record.chest.size(); ++i) amount(record.chest[i], i < chestSprite.size() ? chestSprite[i] : nullptr);
    for (size_t i = 0; i < record.lvCard.size(); ++i) {
        amount(record.lvCard[i], i < lvCardSprite.size() ? lvCardSprite[i] : nullptr);
    }
    RevealRewardPopup();
}

// Shows hero and skill rewards, one slot per entry and without merging duplicates. An empty list
// returns before the popup opens, so a popup already on screen keeps its row and its reveal.
void RewardManager::PopupRewardPanel(const std::vector<Rewards>& rewardList) {
    if (rewardList.empty()) return;
    if (!OpenRewardPopup()) return;
    engine::Transform* row = popupRewardTrans.get();
    SaveManager* save = SaveManager::instance.get();
    for (const Rewards& reward : rewardList) {
        if (reward.rewardType == "Character") {
            // Without a save manager the record stays empty. Its empty key then skips the template
            // lookup, and the reward ends in the error branch below.
            const HeroSaveStruct record = save ? save->GetHeroSaveStruct(reward.rewardName) : HeroSaveStruct{};
            const LegionManager* legion = LegionManager::instance.get();
            engine::GameObject* templ = nullptr;
            if (legion && !record.unitStringKey.empty()) {
                const auto it = legion->unitDB.find(record.unitStringKey);
                if (it != legion->unitDB.end()) templ = it->second.get();
            }
            const HeroInfo* info = templ ? templ->GetComponent<HeroInfo>() : nullptr;
            const HeroAbillity* ability = templ ? templ->GetComponent<HeroAbillity>() : nullptr;
            // The slot needs both components: the picture comes from HeroInfo and the grade from
            // HeroAbillity. A failed entry is skipped and the rest of the list still shows.
            if (!info || !ability) {
                engine::Debug::LogError("The hero reward '" + reward.rewardName +
                                        "' has no saved record or unit template; it gets no slot.");
                continue;
            }
            MakeSlot(info->heroImg, "", row, true, false, static_cast<int>(ability->heroTypeGrade), true);
        } else if (reward.rewardType == "Skill") {
            const CardManager* cards = CardManager::instance.get();
            const CardData* card = cards ? cards->GetCardData(reward.rewardName) : nullptr;
            if (!card) {
                engine::Debug::LogError("The skill reward '" + reward.rewardName + "' has no card row; it gets no slot.");
                continue;
            }
            // A card was found, so the card manager is known to be non-null here.
            engine::GameObject* slot = MakeSlot(cards->GetImage(reward.rewardName), "", row, false, true, card->cardgrade, false);
            // The owned copy of the skill card, or an empty record.
            CardInfo owned;
            // The name is set before the search, so a click can open the detail of a card the
            // player does not hold; level and count then keep their CardInfo defaults.
            owned.cardName = reward.rewardName;
            if (save) {
                const auto& skills = save->equippedInfo.skillCardList;
                const auto it = std::find_if(skills.begin(), skills.end(),
                                             [&](const CardInfo& c) { return c.cardName == reward.rewardName; });
                if (it != skills.end()) {
                    owned.cardLv = it->cardLv;
                    owned.count = it->count;
                }
            }
            auto* button = slot ? slot->GetComponent<engine::Button>() : nullptr;
            if (button) {
                // Captures the record by value because the click comes after this loop pass has
                // ended. The detail therefore shows the level and count from when the popup was
                // built, while the card manager is looked up anew at the click.
                button->onClick.AddListener([owned] {
                    if (CardManager::instance) CardManager::instance->OpenCardIcon(owned, false, false, false);
                    else engine::Debug::LogError("The card detail of '" + owned.cardName + "' needs the card manager.");
                });
            }
        }
        // Items and other kinds get no slot here.
    }
    RevealRewardPopup();
}

void RewardManager::PopupItemPanel(const Rewards& rewards) {
    ItemSaveStruct record;
    if (const SaveManager* save = SaveManager::instance.get()) {
        const auto& items = save->itemSaveDB;
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const ItemSaveStruct& item) { return item.itemKey == rewards.rewardName; });
        if (it != items.end()) record = *it;
    }
    // TODO(PopupItem): popupItem->OpenInfo(rewards.rewardName, record);
    LogOnce("The item popup cannot be shown yet; the item reward '" + rewards.rewardName + "' is kept all the same.");
}
