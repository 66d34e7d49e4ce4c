#include "game/cards/CardManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"

CardManager::CardManager()
    : cardListItem(&ownItem_),
      cardListSelected(&ownSelected_),
      cardListCharacter(&ownCharacter_),
      cardListPlayer(&ownPlayer_),
      cardListCharacterUpgrade(&ownCharacterUpgrade_),
      cardListMastery(&ownMastery_),
      cardListMastery2(&ownMastery2_),
      cardListSkill(&ownSkill_) {
    stateCalulated.Init();
}

void CardManager::SetCurCardDataItem(CardList& list) {
    cardListItem = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataPlayer(CardList& list) {
    cardListPlayer = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataCharacter(CardList& list) {
    cardListCharacter = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataCharacterUpgrade(CardList& list) {
    cardListCharacterUpgrade = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataSelected(CardList& list) {
    cardListSelected = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataMastery(CardList& list) {
    cardListMastery = &list;
    UpdateTotalCardList();
}

void CardManager::SetCurCardDataMastery2(CardList& list) {
    cardListMastery2 = &list;
    UpdateTotalCardList();
}

void CardManager::UpdateCardRows() {
    const CardData* data = cardDB ? cardDB->dataArray.data() : nullptr;
    const size_t count = cardDB ? cardDB->dataArray.size() : 0;
    if (rowsTable_ == cardDB && rowsData_ == data && rowsCount_ == count) return;
    cardRows_.clear();
    cardRows_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const CardData& row = data[i];
        CardRow resolved;
        resolved.data = &row;
        resolved.stat = engine::EnumFromName<UnitStatsType>(row.valuestring);
        resolved.way = ParseCardValueWay(row.valueway);
        if (resolved.way == CardValueWay::UnitTypeStats) resolved.unitType = engine::EnumFromName<UNIYTYPE>(row.valuestring2);
        cardRows_.push_back(resolved);
    }
    rowsTable_ = cardDB;
    rowsData_ = data;
    rowsCount_ = count;
    for (auto& [name, owned] : curCardDic) owned.row = RowAt(GetCardData(name));
}

const CardRow* CardManager::RowAt(const CardData* data) const {
    if (!data || !rowsData_) return nullptr;
    const auto at = static_cast<size_t>(data - rowsData_);
    return at < cardRows_.size() ? &cardRows_[at] : nullptr;
}

const CardRow* CardManager::FindCardRow(std::string_view name) {
    UpdateCardRows();
    return RowAt(GetCardData(name));
}

void CardManager::UpdateTotalCardList() {
    UpdateCardRows();
    curCardDic.clear();
    // The first source of a card decides its stored type; repeated player-card picks
    // count one level each, whatever level the entry carries.
    const CardList* sources[] = {cardListItem,   cardListSelected,         cardListCharacter, cardListPlayer,
                                 cardListCharacterUpgrade, cardListMastery, cardListSkill};
    for (const CardList* list : sources) {
        if (!list) continue;
        const bool isPlayerList = list == cardListPlayer;
        for (const CardInfo& entry : *list) {
            auto it = curCardDic.find(entry.cardName);
            if (it == curCardDic.end()) {
                OwnedCard owned{entry, RowAt(GetCardData(entry.cardName))};
                if (!owned.row) {
                    engine::Debug::LogWarning("Owned card '" + entry.cardName +
                                              "' has no card-table row; it adds no stats.");
                }
                curCardDic.set(entry.cardName, std::move(owned));
            } else {
                it->second.cardLv += isPlayerList ? 1 : entry.cardLv;
            }
        }
    }
    UpdateGlobalValue();
}

void CardManager::UpdateGlobalValue() {
    UpdateCardRows();
    stateCalulated.Init();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub) return;
    for (const auto& [name, owned] : curCardDic) {
        const CardRow* row = owned.row;
        if (!row || Utility::IsNullOrEmpty(row->data->cardname) || !row->stat) continue;
        const StatsData* statRow = hub->GetStatsData(*row->stat);
        if (!statRow) continue;
        float v = row->data->perlevel1 * static_cast<float>(owned.cardLv);
        if (statRow->ismax) v = std::min(v, statRow->maxvalue);
        if (row->way != CardValueWay::GlobalStats) continue;
        stateCalulated.statsDic[UnitStatsCalulated::Index(*row->stat)] += v;
    }
}

float CardManager::GetGlobalVaule(UnitStatsType stats) const {
    const size_t i = UnitStatsCalulated::Index(stats);
    return i < stateCalulated.statsDic.size() ? stateCalulated.statsDic[i] : 0.0f;
}

const CardData* CardManager::GetCardData(std::string_view name) const {
    return cardDB ? cardDB->Find(name) : nullptr;
}

const PlayerCardTypeData* CardManager::GetCardType(int idx) const {
    if (!playerCardType || idx < 0 || idx >= playerCardType->Count()) return nullptr;
    return &playerCardType->dataArray[static_cast<size_t>(idx)];
}

CardInfo CardManager::GetCardInfo(const std::string& name) const {
    const OwnedCard* owned = FindCardInfo(name);
    return owned ? CardInfo(*owned) : CardInfo{};
}

const OwnedCard* CardManager::FindCardInfo(const std::string& name) const {
    auto it = curCardDic.find(name);
    return it == curCardDic.end() ? nullptr : &it->second;
}

CardInfo CardManager::GetSkillCardInfo(std::string_view name) const {
    const CardInfo* skill = FindSkillCardInfo(name);
    return skill ? *skill : CardInfo{};
}

const CardInfo* CardManager::FindSkillCardInfo(std::string_view name) const {
    if (!SaveManager::instance) return nullptr;
    for (const CardInfo& skill : SaveManager::instance->equippedInfo.skillCardList) {
        if (skill.cardName == name) return &skill;
    }
    return nullptr;
}

namespace {

// The number in a card key: the key with every "Card" removed, as an integer.
std::optional<int> CardNumber(std::string key) {
    for (size_t at = key.find("Card"); at != std::string::npos; at = key.find("Card", at)) key.erase(at, 4);
    if (key.empty()) return std::nullopt;
    int n = 0;
    const char* begin = key.data();
    const char* end = key.data() + key.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return n;
}

const engine::Sprite* Pick(const CardManager::SpriteList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

}  // namespace

const engine::Sprite* CardManager::GetImage(std::string_view name) const {
    const CardData* row = GetCardData(name);
    // A card that borrows another card's value shows that card's picture; the walk
    // stops on a loop.
    for (int hops = 0; row && row->valueway == "GeneralStatsValue"; ++hops) {
        if (hops > (cardDB ? cardDB->Count() : 0)) return nullptr;
        row = GetCardData(row->valuestring);
    }
    if (!row) return nullptr;
    auto number = CardNumber(row->key);
    if (!number) return nullptr;
    const int n = *number;
    const std::string& group = row->cardgroup;
    const std::string& group3 = row->cardgroup3;

    if (group == "Stats") return Pick(listCardStatsImg, n);
    if (group == "GeneralStats") return Pick(listCardGeneralImg, n);
    if (group == "PlaySelectCard" || group == "SelectCardPerLv") {
        const bool perLv = group == "SelectCardPerLv";
        if (group3 == "SelectHero") return nullptr;
        if (group3 == "SelectHeroSkill" || group3 == "HeroBuildSkill") return Pick(listCardSelectHeroSkill, n - 1300);
        if (group3 == "SelectHeroCard") return Pick(listCardSelectHeroCard, n - 1500);
        if (group3 == "SelectHeroStats") return Pick(listCardSelectHeroStats, n - 2200);
        if (!perLv) {
            if (group3 == "UpgradeUnit" || group3 == "ChangeUnit") return Pick(listCardSelectUnit, n - 1900);
            return Pick(listCardPlaySelectCardImg, n - 1000);
        }
        if (group3 == "UpgradeUnit" && row->cardgrade == 1) return Pick(listCardSelectUnit, n - 1900);
        if (group3 == "ChangeUnit" && row->cardgrade == 1) return nullptr;
        return Pick(listCardPlaySelectCardImg, n - 1100);
    }
    if (group == "WeaponCard") return Pick(listCardWeaponCardImg, n - 300);
    if (group == "WeaponBasicSelect") return Pick(listCardWeaponBasicSelectImg, n - 400);
    if (group == "ClassCard") return Pick(listCardClassCardImg, n - 600);
    if (group == "PlayerCardSelect") return Pick(listCardPlayerCardSelectImg, n - 700);
    if (group == "WeaponStartBase") return Pick(listCardWeaponStartBaseImg, n - 800);
    if (group == "WeaponStart") return Pick(listCardWeaponStartImg, n - 900);
    if (group == "WeaponBasic") return Pick(listCardWeaponBasicImg, n - 1500);
    if (group == "SelectCard") return Pick(listCardRewardImg, n - 1800);
    if (group == "RandomBuff") return Pick(listCardRandomBuffImg, n - 1900);
    if (group == "MythCard") return Pick(listCardMythImg, n - 3000);
    if (group == "JobCard") return Pick(listCardJobImg, n - 3100);
    if (group == "WeaponMastery") return Pick(listCardWeaponMasteryImg, n - 3200);
    if (group == "CollectionCard") return Pick(listCollectImg, n - 4000);
    if (group == "PlayerCard") return Pick(listCardPlayerCardImg, n - 5000);
    if (group == "PotionCard") return Pick(listCardPotionCardImg, n - 6000);
    return nullptr;
}
