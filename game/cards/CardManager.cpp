/*
 * Merges the cards from several lists into one dictionary of owned cards and adds up the global
 * stats they grant. Each list is held by pointer, and replacing one rebuilds the dictionary and
 * then the totals, so later lookups by name need no search through the lists. Table rows are
 * resolved once into a cache that the owned cards point into; that cache has to be current before
 * a row pointer is taken. The value getters combine an owned level with its table row, while the
 * skill list and the skill pool are built at start from the save and the tables.
 */
#include "game/cards/CardManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/cards/ArtifactCards.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ZrItem.h"
#include "game/run/ZrGameManager.h"

// Each list pointer starts at a list the manager owns, so it is valid before a setter points it
// elsewhere.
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

// Keeps the address, not a copy, so the list must outlive its use here. Entries changed afterwards
// do not count until UpdateTotalCardList runs again; the same holds for the setters below.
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

// These cards enter cardTotal through MakeTotalCardList; UpdateTotalCardList does not read this
// list, so they add no levels to curCardDic.
void CardManager::SetCurCardDataMastery2(CardList& list) {
    cardListMastery2 = &list;
    UpdateTotalCardList();
}

void CardManager::UpdateCardRows() {
    const CardData* data = cardDB ? cardDB->dataArray.data() : nullptr;
    const size_t count = cardDB ? cardDB->dataArray.size() : 0;
    // The table pointer, the address of its rows and their number together tell whether the cache
    // still fits. A row edited in place changes none of the three and is not noticed.
    if (rowsTable_ == cardDB && rowsData_ == data && rowsCount_ == count) return;
    cardRows_.clear();
    cardRows_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const CardData& row = data[i];
        CardRow resolved;
        resolved.data = &row;
        resolved.stat = engine::EnumFromName<UnitStatsType>(row.valuestring);
        resolved.way = ParseCardValueWay(row.valueway);
        // valuestring2 is read as a unit type only for this way; for the others unitType keeps its
        // default.
        if (resolved.way == CardValueWay::UnitTypeStats) resolved.unitType = engine::EnumFromName<UNIYTYPE>(row.valuestring2);
        cardRows_.push_back(resolved);
    }
    rowsTable_ = cardDB;
    rowsData_ = data;
    rowsCount_ = count;
    // Refilling cardRows_ can move its elements, so the owned cards' row pointers have to be
    // looked up again before anyone follows them.
    for (auto& [name, owned] : curCardDic) owned.row = RowAt(GetCardData(name));
}

const CardRow* CardManager::RowAt(const CardData* data) const {
    if (!data || !rowsData_) return nullptr;
    // The cache has the same order as the table, so the distance from the first row is the index.
    // The row must come from the cached table, which is why callers run UpdateCardRows first.
    const auto at = static_cast<size_t>(data - rowsData_);
    return at < cardRows_.size() ? &cardRows_[at] : nullptr;
}

// The pointer stays good only until the cache is next rebuilt.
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
        // Compares the lists by address, so only the list currently set as the player's gets the
        // one-level rule.
        const bool isPlayerList = list == cardListPlayer;
        for (const CardInfo& entry : *list) {
            auto it = curCardDic.find(entry.cardName);
            if (it == curCardDic.end()) {
                // A card without a table row is still stored, so its level can be found by name
                // even though it adds no stats.
                OwnedCard owned{entry, RowAt(GetCardData(entry.cardName))};
                if (!owned.row) {
                    engine::Debug::LogWarning("Owned card '" + entry.cardName +
                                              "' has no card-table row; it adds no stats.");
                }
                curCardDic.set(entry.cardName, std::move(owned));
            } else {
                // A card at level 3 in the item list that is also picked twice ends at 3 + 1 + 1 =
                // 5. The first entry always brings its own level, also when it comes from the
                // player list.
                it->second.cardLv += isPlayerList ? 1 : entry.cardLv;
            }
        }
    }
    UpdateGlobalValue();
}

void CardManager::UpdateGlobalValue() {
    UpdateCardRows();
    // The totals are reset before adding, so repeated calls do not build up. Without the table hub
    // they stay at their reset values.
    stateCalulated.Init();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub) return;
    for (const auto& [name, owned] : curCardDic) {
        const CardRow* row = owned.row;
        // Cards whose valuestring names no known stat have no value in row->stat and are passed
        // over.
        if (!row || Utility::IsNullOrEmpty(row->data->cardname) || !row->stat) continue;
        const StatsData* statRow = hub->GetStatsData(*row->stat);
        if (!statRow) continue;
        float v = row->data->perlevel1 * static_cast<float>(owned.cardLv);
        // The limit applies to each card's share, not to the sum: with a maxvalue of 50, shares of
        // 40 and 60 add 40 + 50 = 90.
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

// Answers a copy, with a default card of level 0 standing for one that is not owned, so callers
// need no null test.
CardInfo CardManager::GetCardInfo(std::string_view name) const {
    const OwnedCard* owned = FindCardInfo(name);
    return owned ? CardInfo(*owned) : CardInfo{};
}

// The pointer leads into curCardDic and must not be kept across UpdateTotalCardList, which clears
// the dictionary.
const OwnedCard* CardManager::FindCardInfo(std::string_view name) const {
    auto it = curCardDic.find(name);
    return it == curCardDic.end() ? nullptr : &it->second;
}

CardInfo CardManager::GetSkillCardInfo(std::string_view name) const {
    const CardInfo* skill = FindSkillCardInfo(name);
    return skill ? *skill : CardInfo{};
}

// Searches the saved skill records rather than curCardDic, so it finds skills that are not
// equipped, at their saved level.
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
    // "Card305" gives 305. A key with nothing left, with other characters after the digits or with
    // a number too large for an int gives no value.
    for (size_t at = key.find("Card"); at != std::string::npos; at = key.find("Card", at)) key.erase(at, 4);
    if (key.empty()) return std::nullopt;
    int n = 0;
    const char* begin = key.data();
    const char* end = key.data() + key.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over here.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return n;
}

const engine::Sprite* Pick(const CardManager::SpriteList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

// Answers the list with `index` set to the card's place in it.
CardManager::SpriteList* At(CardManager::SpriteList& list, int place, int& index) {
    index = place;
    return &list;
}

}  // namespace

const engine::Sprite* CardManager::GetImage(std::string_view name) const {
    const CardData* row = GetCardData(name);
    // A card that borrows another card's value shows that card's picture; the walk
    // stops on a loop.
    for (int hops = 0; row && row->valueway == "GeneralStatsValue"; ++hops) {
        // A walk longer than the table has rows must have visited some row twice, so this bound is
        // enough to end a loop. A borrowed name that has no row ends the walk with null.
        if (hops > (cardDB ? cardDB->Count() : 0)) return nullptr;
        row = GetCardData(row->valuestring);
    }
    if (!row) return nullptr;
    int index = 0;
    const SpriteList* list = ImageList(*row, index);
    return list ? Pick(*list, index) : nullptr;
}

// Shares the lookup below, which writes nothing but index, so dropping const changes no member;
// the result is const again for the caller.
const CardManager::SpriteList* CardManager::ImageList(const CardData& card, int& index) const {
    return const_cast<CardManager*>(this)->ImageList(card, index);
}

// The group selects the list, and the key's number minus the group's base is the place in it:
// number 305 in "WeaponCard" gives 5. The number alone is not enough, since SelectHeroCard and
// WeaponBasic both subtract 1500. The place is not range-checked here, so it can be negative or
// past the end; Pick checks it. When null is returned, index is left as it was.
CardManager::SpriteList* CardManager::ImageList(const CardData& card, int& index) {
    const CardData* row = &card;
    auto number = CardNumber(row->key);
    if (!number) return nullptr;
    const int n = *number;
    const std::string& group = row->cardgroup;
    const std::string& group3 = row->cardgroup3;

    if (group == "Stats") return At(listCardStatsImg, n, index);
    if (group == "GeneralStats") return At(listCardGeneralImg, n, index);
    // Within these two groups cardgroup3 is tested before the general list, because several kinds
    // have their own pictures and number base.
    if (group == "PlaySelectCard" || group == "SelectCardPerLv") {
        const bool perLv = group == "SelectCardPerLv";
        if (group3 == "SelectHero") return nullptr;
        if (group3 == "SelectHeroSkill" || group3 == "HeroBuildSkill") return At(listCardSelectHeroSkill, n - 1300, index);
        if (group3 == "SelectHeroCard") return At(listCardSelectHeroCard, n - 1500, index);
        if (group3 == "SelectHeroStats") return At(listCardSelectHeroStats, n - 2200, index);
        if (!perLv) {
            if (group3 == "UpgradeUnit" || group3 == "ChangeUnit") return At(listCardSelectUnit, n - 1900, index);
            return At(listCardPlaySelectCardImg, n - 1000, index);
        }
        // For the per-level group, unit upgrades of grade 1 use the unit pictures, so number 1903
        // gives place 3; other grades fall through to the general list with base 1100.
        if (group3 == "UpgradeUnit" && row->cardgrade == 1) return At(listCardSelectUnit, n - 1900, index);
        if (group3 == "ChangeUnit" && row->cardgrade == 1) return nullptr;
        return At(listCardPlaySelectCardImg, n - 1100, index);
    }
    if (group == "WeaponCard") return At(listCardWeaponCardImg, n - 300, index);
    if (group == "WeaponBasicSelect") return At(listCardWeaponBasicSelectImg, n - 400, index);
    if (group == "ClassCard") return At(listCardClassCardImg, n - 600, index);
    if (group == "PlayerCardSelect") return At(listCardPlayerCardSelectImg, n - 700, index);
    if (group == "WeaponStartBase") return At(listCardWeaponStartBaseImg, n - 800, index);
    if (group == "WeaponStart") return At(listCardWeaponStartImg, n - 900, index);
    if (group == "WeaponBasic") return At(listCardWeaponBasicImg, n - 1500, index);
    if (group == "SelectCard") return At(listCardRewardImg, n - 1800, index);
    if (group == "RandomBuff") return At(listCardRandomBuffImg, n - 1900, index);
    if (group == "MythCard") return At(listCardMythImg, n - 3000, index);
    if (group == "JobCard") return At(listCardJobImg, n - 3100, index);
    if (group == "WeaponMastery") return At(listCardWeaponMasteryImg, n - 3200, index);
    if (group == "CollectionCard") return At(listCollectImg, n - 4000, index);
    if (group == "PlayerCard") return At(listCardPlayerCardImg, n - 5000, index);
    if (group == "PotionCard") return At(listCardPotionCardImg, n - 6000, index);
    return nullptr;
}

// ---- Life, the run skill list and the skill pool ----

bool CardManager::InRunMode() {
    using Mode = ZrGameManager::GAME_MODE;
    // With no game manager the mode counts as single play, so the saved lists are still used.
    const Mode mode = ZrGameManager::instance ? ZrGameManager::instance->curGameMode : Mode::GAME_STATE_SINGLE;
    return mode == Mode::GAME_STATE_SINGLE || mode == Mode::GAME_STATE_BOSS || mode == Mode::GAME_STATE_RAID;
}

float CardManager::DungeonFactor() {
    // Enlarges only the growth per level in the getters that use it; the base value stays as it
    // is.
    return ZrGameManager::instance &&
                   ZrGameManager::instance->curGameMode == ZrGameManager::GAME_MODE::GAME_STATE_DUNGEON
               ? 10.0f
               : 1.0f;
}

// Each of the first two calls rebuilds the owned cards, so the totals include both mastery and
// skill cards once Start is done.
void CardManager::Start() {
    UpdateMasteryListToPlayer();
    SetCurCardDataSkill();
    MakeRandomList();
}

void CardManager::UpdateMasteryListToPlayer() {
    // Outside the run modes the mastery list set earlier stays in place.
    if (!InRunMode()) return;
    if (!SaveManager::instance) {
        engine::Debug::LogWarning("CardManager: no save manager; the mastery cards stay as they were.");
        return;
    }
    SetCurCardDataMastery(SaveManager::instance->equippedInfo.masteryCardList);
}

void CardManager::UpdateSkillListToPlayer() { SetCurCardDataSkill(); }

void CardManager::SetCurCardDataSkill() {
    SaveManager* save = SaveManager::instance.get();
    if (InRunMode() && !save) engine::Debug::LogWarning("CardManager: no save manager; the run skill list is left empty.");
    if (InRunMode() && save) {
        const save::EquippedInfo& equipped = save->equippedInfo;
        // Fills the list that cardListSkill points to in place, so the pointer must not be null
        // and whoever shares that list sees the change.
        CardList& skills = *cardListSkill;
        skills.clear();
        auto appendSaved = [&](const std::vector<std::string>& names) {
            for (const std::string& name : names) {
                // The equipped lists hold names only; the level comes from the saved record, and a
                // name without one is skipped.
                if (const CardInfo* record = FindSkillCardInfo(name)) skills.push_back(*record);
            }
        };
        appendSaved(equipped.equipedActiveList);
        appendSaved(equipped.equipedPassiveList);

        // The order of the sources matters: if a name occurs more than once, UpdateTotalCardList
        // keeps the type of the first entry and adds the levels.
        ForEachArtifactCard(equipped.artifactList, [&](const std::string& name, int lv) {
            skills.push_back({name, "CollectionCard", lv, 0, 0});
        });

        // Owned heroes grant their upgrade cards at the hero's level.
        const GoogleDataManager* hub = GoogleDataManager::instance.get();
        const CharactorHero* heroes = hub ? hub->charactorHero : nullptr;
        for (const HeroSaveStruct& hero : save->heroSaveDataDB) {
            if (hero.lv <= 0 || !heroes) continue;
            const CharactorHeroData* row = heroes->Find(hero.unitStringKey);
            if (!row || row->slottype != "HERO") continue;
            // A hero at level 4 gives each card on its upgrade list level 4. If another hero at
            // level 2 lists the same card, the owned total becomes 6.
            for (const std::string& name : row->upgradelist) skills.push_back({name, "HaveStats", hero.lv, 0, 0});
        }

        appendSaved(equipped.equipedUltimateList);
    }
    // Runs in every mode, so the owned cards and totals are rebuilt even when the skill list was
    // left alone.
    UpdateTotalCardList();
}

// Joins the lists end to end without merging, so a card held in two lists appears twice, each time
// with its own level.
void CardManager::MakeTotalCardList() {
    cardTotal.clear();
    const CardList* sources[] = {cardListItem,   cardListMastery,          cardListMastery2, cardListSkill,
                                 cardListPlayer, cardListCharacterUpgrade, cardListSelected};
    for (const CardList* source : sources) {
        if (source) cardTotal.insert(cardTotal.end(), source->begin(), source->end());
    }
}

void CardManager::MakeRandomList() {
    randomList.clear();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub || !cardDB) {
        engine::Debug::LogWarning("CardManager: no table hub or card table; the skill pool is empty.");
        return;
    }
    const auto perGrade = hub->GetGeneralValue<std::vector<float>>("RandomSkillPer");
    for (const CardData& row : cardDB->dataArray) {
        if (row.cardgroup != "PlayerCard" || row.weight <= 0) continue;
        // The grade is the index into the per-grade numbers; the negative test comes first because
        // the cast would turn -1 into a huge index.
        if (row.cardgrade < 0 || static_cast<size_t>(row.cardgrade) >= perGrade.size()) {
            engine::Debug::LogWarning("CardManager: \"RandomSkillPer\" has no entry for grade " +
                                      std::to_string(row.cardgrade) + "; skill card '" + row.cardname +
                                      "' is not in the skill pool.");
            continue;
        }
        // The pool expresses chance by repetition: a grade entry of 3 puts the name in three
        // times, so an even pick finds it three times as often as a name held once. The row's own
        // weight only decides whether the card takes part.
        const int copies = engine::Mathf::ToInt(perGrade[static_cast<size_t>(row.cardgrade)]);
        for (int i = 0; i < copies; ++i) randomList.push_back(row.cardname);
    }
}

void CardManager::ResetPlayerCardList(const std::string& cardType) {
    if (QuestManager::instance) QuestManager::instance->CheckQuest("Reset Card");
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogWarning("CardManager: no save manager; no picks to reset.");
        return;
    }
    // A reference to the saved list, so the erase below changes the save's data itself, and the
    // same list is then made the manager's player list.
    CardList& picks = save->equippedInfo.playerCardListPlayer;
    // Resetting "PlayerCard" also removes the "PlayerCardSelect" picks; any other type removes
    // just itself.
    const bool withSelect = cardType == "PlayerCard";
    std::erase_if(picks, [&](const CardInfo& card) {
        return card.cardType == cardType || (withSelect && card.cardType == "PlayerCardSelect");
    });
    SetCurCardDataPlayer(picks);
    auto& offer = save->userDataPlayer.curCardPoint.rewardList;
    // Drops the offer made before the reset, so it does not outlive the picks it was made for.
    if (offer) offer->clear();
}

void CardManager::FindCardList(const std::string& cardType, CardList& curList) const {
    // The result is emptied before the mode test, so outside a run or without a save the caller
    // gets an empty list, not its old contents.
    curList = CardList();
    if (!InRunMode() || !SaveManager::instance) return;
    for (const CardInfo& card : SaveManager::instance->equippedInfo.playerCardListPlayer) {
        if (card.cardType == cardType) curList.push_back(card);
    }
}

// ---- Owned-card lookups ----

CardInfo CardManager::GetCurrentActive() const {
    // A chosen weapon skill comes before the item's starting one. If neither is there, the empty
    // card with level 0 is the answer.
    for (const auto& [name, owned] : curCardDic) {
        if (owned.cardType == "WeaponBasicSelect") return owned;
    }
    if (cardListItem) {
        for (const CardInfo& card : *cardListItem) {
            if (card.cardType == "WeaponStartBase") return card;
        }
    }
    return CardInfo{};
}

std::pair<const CardData*, CardInfo> CardManager::GetEquipedSkillCardData(std::string_view name) const {
    return {GetCardData(name), GetCardInfo(name)};
}

// ---- Card-table lookups ----

const CardData& CardManager::EmptyCardData() {
    // One shared row that lives as long as the program, so getters can answer its address instead
    // of null.
    static const CardData empty;
    return empty;
}

std::string CardManager::GetName(std::string_view name) const {
    const CardData* row = GetCardData(name);
    return row ? row->cardname : std::string();
}

std::tuple<float, float, float, float, float, float> CardManager::GetCardValue(std::string_view name) const {
    const CardData* row = GetCardData(name);
    if (!row) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    return {row->value1, row->value2, row->value3, row->value4, row->adfactor, row->apfactor};
}

engine::GameObject* CardManager::MakeCard(std::string_view) const { return nullptr; }

// Answers the matching rows in table order, or nothing without a table. The pointers lead into the
// table itself, so they hold only while its rows stay where they are.
template <class Match>
std::vector<const CardData*> CardManager::RowsWhere(Match match) const {
    std::vector<const CardData*> rows;
    if (!cardDB) return rows;
    for (const CardData& row : cardDB->dataArray) {
        if (match(row)) rows.push_back(&row);
    }
    return rows;
}

std::vector<const CardData*> CardManager::GetCardDataList(std::string_view group) const {
    return RowsWhere([&](const CardData& r) { return r.cardgroup == group; });
}

std::vector<const CardData*> CardManager::GetCardDataList(std::string_view group, std::string_view group2) const {
    return RowsWhere([&](const CardData& r) { return r.cardgroup == group && r.cardgroup2 == group2; });
}

std::vector<const CardData*> CardManager::GetCardDataList(std::string_view group, int grade) const {
    return RowsWhere([&](const CardData& r) { return r.cardgroup == group && r.cardgrade == grade; });
}

// The weight has to match exactly; it is not a lower limit.
std::vector<const CardData*> CardManager::GetCardDataList(std::string_view group, int grade, int weight) const {
    return RowsWhere(
        [&](const CardData& r) { return r.cardgroup == group && r.cardgrade == grade && r.weight == weight; });
}

std::vector<const CardData*> CardManager::GetCardDataListGroup2(std::string_view group2) const {
    return RowsWhere([&](const CardData& r) { return r.cardgroup2 == group2; });
}

std::vector<const CardData*> CardManager::GetCardDataListValueType(std::string_view valuetype) const {
    // Unlike the other filters, this one also leaves out rows with a weight of 0 or less.
    return RowsWhere([&](const CardData& r) { return r.valuetype == valuetype && r.weight > 0; });
}

std::vector<const CardData*> CardManager::GetCardDataByWay(std::string_view valueway) const {
    return RowsWhere([&](const CardData& r) { return r.valueway == valueway; });
}

const CardData* CardManager::GetCardDataValue(std::string_view valuestring) const {
    if (!cardDB) return nullptr;
    for (const CardData& row : cardDB->dataArray) {
        if (row.valuestring == valuestring) return &row;
    }
    return nullptr;
}

// ---- Card values ----

float CardManager::GetCardInfoValue(std::string_view name) const {
    const CardData* row = GetCardData(name);
    // -1 marks a missing row. A card that has a row but is not owned counts as level 0 and gives
    // value1 alone; with value1 10 and perlevel1 5, level 3 gives 25.
    if (!row) return -1.0f;
    const OwnedCard* owned = FindCardInfo(name);
    const int lv = owned ? owned->cardLv : 0;
    return row->value1 + row->perlevel1 * static_cast<float>(lv);
}

float CardManager::GetCardInfoPerValue(std::string_view name) const {
    const CardData* row = GetCardData(name);
    if (!row) return -1.0f;
    const OwnedCard* owned = FindCardInfo(name);
    const int lv = owned ? owned->cardLv : 0;
    // Reads the value as a percentage and answers a multiplier: 25 becomes 1.25. The -1 for a
    // missing row is returned as it is, so callers must tell it apart from a factor.
    return (row->value1 + row->perlevel1 * static_cast<float>(lv)) * 0.01f + 1.0f;
}

std::pair<float, float> CardManager::GetCardPerValue(std::string_view name) const {
    const CardData* row = GetCardData(name);
    const OwnedCard* owned = FindCardInfo(name);
    if (!row || !owned) return {0.0f, 0.0f};
    const float k = DungeonFactor();
    const auto steps = static_cast<float>(owned->cardLv - 1);  // a present level 0 counts -1 steps
    // Level 1 gives the plain factors. With adfactor 100 and perlevel3 5, level 3 gives 100 + 5 *
    // 2 = 110, or 200 in a dungeon, where the growth counts ten times.
    return {row->adfactor + k * row->perlevel3 * steps, row->apfactor + k * row->perlevel4 * steps};
}

std::pair<const CardData*, float> CardManager::GetEquipedCardDataByWay(std::string_view name) const {
    const OwnedCard* owned = FindCardInfo(name);
    const CardData* row = GetCardData(name);
    // The row pointer is never null: a card that is not owned, has no level or has no row answers
    // the shared empty row and 0.
    if (!owned || owned->cardLv <= 0 || !row) return {&EmptyCardData(), 0.0f};
    if (owned->cardType == "PlayerCard") {
        // Player cards start from value1 at level 1, other cards grow from zero. With value1 20
        // and perlevel1 4, level 3 gives a player card 20 + 4 * 2 = 28, or 100 in a dungeon, and
        // another card 4 * 3 = 12.
        return {row, row->value1 + DungeonFactor() * row->perlevel1 * static_cast<float>(owned->cardLv - 1)};
    }
    return {row, row->perlevel1 * static_cast<float>(owned->cardLv)};
}

std::pair<const CardData*, float> CardManager::GetEquipedSkillCardDataByWay(std::string_view name) const {
    const OwnedCard* owned = FindCardInfo(name);
    const CardData* row = GetCardData(name);
    if (!owned || owned->cardLv <= 0 || !row) return {&EmptyCardData(), 0.0f};
    // Uses the plain per-level product for each type, so neither value1 nor the dungeon factor
    // plays a part, even for a player card.
    return {row, row->perlevel1 * static_cast<float>(owned->cardLv)};
}

float CardManager::GetCardSkillValue(std::string_view name) const {
    const CardData* row = GetCardData(name);
    const OwnedCard* owned = FindCardInfo(name);
    if (!row || !owned || owned->cardLv == 0) return 0.0f;
    const float k = owned->cardType == "PlayerCard" ? DungeonFactor() : 1.0f;
    // Here perlevel1 is the value at level 1 and perlevel2 the step after it: 30 and 5 at level 4
    // give 30 + 5 * 3 = 45. A player card in a dungeon gets 30 + 10 * 5 * 3 = 180.
    return row->perlevel1 + k * row->perlevel2 * static_cast<float>(owned->cardLv - 1);
}

float CardManager::GetCardSkillValue(const CardData& row) const {
    // Takes the level from the saved skill record, so levels added by other sources and the
    // dungeon factor do not count, and the skill need not be equipped.
    const CardInfo* skill = FindSkillCardInfo(row.cardname);
    const int lv = skill ? skill->cardLv : 0;
    if (lv == 0) return 0.0f;
    return row.perlevel1 + row.perlevel2 * static_cast<float>(lv - 1);
}

void CardManager::AddRandomCardItem(ZrItem& item) const {
    // The same count that the item panel uses for open cards. Cards already on the item are kept
    // and only the missing ones are drawn, so a second call at the same grade adds nothing.
    const int target = std::min(item.grade + item.cardCount - 1, item.maxCardMax);
    const std::vector<std::string>& types = item.itemData.cardtypelist;
    while (static_cast<int>(item.cardOpt.size()) < target) {
        // The next free slot is also the index of its card type, so slot i is always drawn from
        // types[i]. Each pass either adds one card or returns, which ends the loop.
        const size_t i = item.cardOpt.size();
        if (i >= types.size()) {
            engine::Debug::LogError("Item '" + item.itemKey + "' names " + std::to_string(types.size()) +
                                    " item card types for " + std::to_string(target) + " cards; it holds " +
                                    std::to_string(i) + ".");
            return;
        }
        const std::vector<const CardData*> pool = GetCardDataListGroup2(types[i]);
        if (pool.empty()) {
            engine::Debug::LogError("No card row is of the item card type '" + types[i] + "'; item '" + item.itemKey +
                                    "' holds " + std::to_string(i) + " cards.");
            return;
        }
        const CardData* row = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        const bool levelled = types[i] == "ItemCardType1" || types[i] == "ItemCardType2" || types[i] == "ItemCardType3";
        // The three levelled types start higher on better items: itemGrade 2 and grade 1 give 2 +
        // 2 * 1 + 3 = 7. Cards of other types start at level 1.
        const int level = levelled ? static_cast<int>(item.itemGrade) + 2 * item.grade + 3 : 1;
        item.cardOpt.push_back(CardInfo{row->cardname, row->cardgroup, level, 0, 0});
    }
}
