#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/cards/CardInfo.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/data/PlayerCardTypeData.h"

class RenderUnitManager;

// Owner of everything the game calls a card: the card table, the lists of cards owned
// from each source, their merge into the owned-card dictionary and the account-wide
// stat sums of the global stat cards.
class CardManager : public engine::Behaviour {
public:
    using CardList = std::vector<CardInfo>;
    using SpriteList = std::vector<const engine::Sprite*>;

    static inline engine::Ref<CardManager> instance;  // the first to wake keeps it

    // Tables, set by the scene builder.
    const Card* cardDB = nullptr;
    const PlayerCardType* playerCardType = nullptr;
    engine::Ref<RenderUnitManager> renderUnitManager;  // the portrait store, set by the scene builder

    // The owned-card lists. A setter keeps the caller's list itself (not a copy), so
    // later changes to it are seen by the next merge; the caller's list must live as
    // long as this manager (the save record's lists do). Null = not set.
    CardList* cardListItem = nullptr;
    CardList* cardListSelected = nullptr;
    CardList* cardListCharacter = nullptr;
    CardList* cardListPlayer = nullptr;
    CardList* cardListCharacterUpgrade = nullptr;
    CardList* cardListMastery = nullptr;
    CardList* cardListMastery2 = nullptr;  // never merged
    CardList* cardListSkill = nullptr;

    // Card name to the merged owned card, in first-insertion order of the last merge.
    engine::OrderedMap<std::string, CardInfo> curCardDic;
    // The sums of the global stat cards (base layer only).
    UnitStatsCalulated stateCalulated;

    // Card pictures by group, indexed by the card number within the group's block.
    SpriteList listCardStatsImg, listCardGeneralImg, listCardPlaySelectCardImg, listCardSelectHeroSkill,
        listCardSelectHeroCard, listCardSelectUnit, listCardSelectHeroStats, listCardPlayerCardImg,
        listCardPotionCardImg, listCardWeaponCardImg, listCardWeaponBasicSelectImg, listCardWeaponBasicImg,
        listCardClassCardImg, listCardPlayerCardSelectImg, listCardWeaponStartImg, listCardWeaponStartBaseImg,
        listCardMythImg, listCardJobImg, listCardWeaponMasteryImg, listCardRewardImg, listCardRandomBuffImg,
        listCollectImg;

    CardManager();

    // Each stores the list and merges.
    void SetCurCardDataItem(CardList& list);
    void SetCurCardDataPlayer(CardList& list);
    void SetCurCardDataCharacter(CardList& list);
    void SetCurCardDataCharacterUpgrade(CardList& list);
    void SetCurCardDataSelected(CardList& list);
    void SetCurCardDataMastery(CardList& list);
    void SetCurCardDataMastery2(CardList& list);

    // Rebuilds curCardDic from the owned lists, then the global stat sums.
    void UpdateTotalCardList();
    // Recomputes the global stat sums from curCardDic.
    void UpdateGlobalValue();
    // Run once the save has loaded; skills need no upgrade pass, so it does nothing.
    void UpgradeAllSkill() {}

    // The summed value of a stat over the owned global stat cards.
    float GetGlobalVaule(UnitStatsType stats) const;

    // The first card row with that name, or null.
    const CardData* GetCardData(std::string_view name) const;
    // Row `idx` of the account-level table, or null.
    const PlayerCardTypeData* GetCardType(int idx) const;
    // The owned card of that name, or an empty record (level 0).
    CardInfo GetCardInfo(const std::string& name) const;
    // The card's picture, or null when it has none.
    const engine::Sprite* GetImage(std::string_view name) const;

    // TODO(CardManager): SelectLvCard(name, slot, userLv), the level-card pick: after the
    // card's effect, TutorialManager::instance->CheckTutorial("tutorial1"); then the payment.

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    // The lists every new manager starts with (empty).
    CardList ownItem_, ownSelected_, ownCharacter_, ownPlayer_, ownCharacterUpgrade_, ownMastery_, ownMastery2_,
        ownSkill_;
};
