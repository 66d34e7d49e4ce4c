/*
 * Changes the saved skill records and the equipped skill lists, answers the queries of the skill
 * buttons, draws random skills and redraws the card options of items. A record holds a card's
 * level and spare copies, while the equipped lists hold only names, so the active and ultimate
 * queries look up a record for each name. Equipping, removing and upgrading begin with the card
 * row, which decides the list or the cost, and then work on the save in place. The stage start
 * changes its records in one batch and calls SetCurCardDataSkill once at the end.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/cards/ArtifactCards.h"
#include "game/cards/CardManager.h"
#include "game/economy/QuestManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ZrItem.h"
#include "game/shell/AudioManager.h"

namespace {

// Callers turn null into their own form of none: 0 slots in GetSkillCount, -1 in
// GetSkillUpgradeCount.
const GoogleDataManager* Hub() {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub) engine::Debug::LogWarning("CardManager: no table hub; the skill slots and costs read as none.");
    return hub;
}

// The entries of a General int list at or below lv.
int OpenSlots(const GoogleDataManager& hub, const std::string& key, int lv) {
    // Each entry is the user level at which one more slot opens. With the entries 1, 5 and 10,
    // level 7 gives 2 slots. The entries are counted, so they need not be sorted.
    const auto levels = hub.GetGeneralValue<std::vector<int>>(key);
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [lv](int at) { return at <= lv; }));
}

// The place of the record of that name in the saved skill list, or its end.
size_t FindSkill(const std::vector<CardInfo>& skills, std::string_view name) {
    const auto it = std::find_if(skills.begin(), skills.end(), [&](const CardInfo& s) { return s.cardName == name; });
    // Returns an index equal to the list's size when the name is missing, so callers compare it
    // with size() before they read. The index holds only until the list changes.
    return static_cast<size_t>(it - skills.begin());
}

}  // namespace

// ---- Saved skill records ----

std::vector<CardInfo>* CardManager::SavedSkills() {
    // A non-null result also proves that the save manager exists, and callers below use
    // SaveManager::instance without another test on that ground.
    if (SaveManager::instance) return &SaveManager::instance->equippedInfo.skillCardList;
    engine::Debug::LogWarning("CardManager: no save manager; the saved skill records are not changed.");
    return nullptr;
}

// The changed record comes by value because the erase destroys the entry it was copied from. The
// index must be valid, and after the call it names another record or the end. Records thus stand
// in the order of their last change.
void CardManager::MoveSkillToEnd(std::vector<CardInfo>& skills, size_t at, CardInfo changed) {
    skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(at));
    skills.push_back(std::move(changed));
}

void CardManager::AddSkillInfo(const std::string& name, int count, bool /*flag: not read*/) {
    std::vector<CardInfo>* skills = SavedSkills();
    if (!skills) return;
    const size_t at = FindSkill(*skills, name);
    if (at < skills->size()) {
        CardInfo changed = (*skills)[at];
        // Only the copies change; the level of a known skill stays. An existing record is found
        // before the card row is looked up, so it needs no row.
        changed.count += count;
        MoveSkillToEnd(*skills, at, std::move(changed));
        return;
    }
    const CardData* row = GetCardData(name);
    if (!row) {
        engine::Debug::LogWarning("CardManager: skill card '" + name + "' has no card row; no copies are added.");
        return;
    }
    // The first copies create the record at level 1, and all of them are counted as held.
    skills->push_back(CardInfo{name, row->cardgroup, 1, 0, count});
}

// Sets the level outright instead of adding to it, and keeps the copies held. A new record starts
// with 0 copies. Callers that set many names pass update as false and call SetCurCardDataSkill
// themselves afterwards.
void CardManager::SetSkillInfo(const std::string& name, int lv, bool update) {
    std::vector<CardInfo>* skills = SavedSkills();
    if (!skills) return;
    const size_t at = FindSkill(*skills, name);
    if (at < skills->size()) {
        CardInfo changed = (*skills)[at];
        changed.cardLv = lv;
        MoveSkillToEnd(*skills, at, std::move(changed));
    } else if (const CardData* row = GetCardData(name)) {
        skills->push_back(CardInfo{name, row->cardgroup, lv, 0, 0});
    } else {
        // Stat names stand in the passive list beside the passive cards; they make no record.
        engine::Debug::Log("CardManager: '" + name + "' has no card row; no skill record is made for it.");
        return;
    }
    if (update) SetCurCardDataSkill();
}

void CardManager::InitSkillStartStage() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogWarning("CardManager: no save manager; the stage starts with the skills as they were.");
        return;
    }
    const save::EquippedInfo& equipped = save->equippedInfo;
    // The loop reads the equipped lists while SetSkillInfo rearranges skillCardList. These are
    // separate lists, so the iteration is not disturbed.
    for (const auto* names :
         {&equipped.equipedActiveList, &equipped.equipedPassiveList, &equipped.equipedHeroCardList}) {
        for (const std::string& name : *names) {
            if (!Utility::IsNullOrEmpty(name)) SetSkillInfo(name, 1, false);
        }
    }
    // The artifact cards come after the equipped ones, so a card named by both ends at the level
    // its artifact gives.
    ForEachArtifactCard(equipped.artifactList,
                        [this](const std::string& name, int lv) { SetSkillInfo(name, lv, false); });
    SetCurCardDataSkill();
}

void CardManager::UpdateSkillInfo() {
    std::vector<CardInfo>* skills = SavedSkills();
    if (!skills) return;
    // Every record goes, with its level and copies. Only the names in the active list come back,
    // at level 1 and with 0 copies.
    skills->clear();
    for (const std::string& name : SaveManager::instance->equippedInfo.equipedActiveList) {
        if (!Utility::IsNullOrEmpty(name)) SetSkillInfo(name, 1, true);
    }
}

// ---- Slots and equipping ----

std::tuple<int, int, int> CardManager::GetSkillCount(int lv) const {
    const GoogleDataManager* hub = Hub();
    if (!hub) return {0, 0, 0};
    // The order is active, passive, ultimate, and EquipedSkillList unpacks it in that order.
    return {OpenSlots(*hub, "ActiveSkillCount", lv), OpenSlots(*hub, "PassiveSkillCount", lv),
            OpenSlots(*hub, "UltimateSkillCount", lv)};
}

int CardManager::GetSkillUpgradeCount(int grade) const {
    const GoogleDataManager* hub = Hub();
    if (!hub) return -1;
    const auto costs = hub->GetGeneralValue<std::vector<int>>("SkillUpgradeCount");
    // The grade is the position in the cost list: with the costs 5, 10 and 20, grade 1 costs 10.
    // None is -1 because UpgradeSkillCard would take 0 as a free upgrade.
    if (grade < 0 || static_cast<size_t>(grade) >= costs.size()) return -1;
    return costs[static_cast<size_t>(grade)];
}

// Finds the saved list a card belongs to and fills slots and cap for it. Both are written only
// when a list is returned, so callers set them beforehand and test the pointer first.
std::vector<std::string>* CardManager::EquipedSkillList(const CardData& row, int& slots, int& cap) const {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogWarning("CardManager: no save manager; skill card '" + row.cardname + "' is not equipped.");
        return nullptr;
    }
    const auto [active, passive, ultimate] = GetSkillCount(save->userDataPlayer.userLv);
    save::EquippedInfo& equipped = save->equippedInfo;
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    // This test comes first, so an ultimate goes to its own list whatever its isactive says.
    if (row.valueway == "Ultimate") {
        slots = ultimate;
        cap = 0;  // ultimates have no cap
        return &equipped.equipedUltimateList;
    }
    const char* key = row.isactive ? "ActiveSkillCount" : "PassiveSkillCount";
    slots = row.isactive ? active : passive;
    // The same key is read in two forms: as a list of levels for the slots, and here as a single
    // number for the cap.
    cap = hub ? hub->GetGeneralValue<int>(key) : 0;
    return row.isactive ? &equipped.equipedActiveList : &equipped.equipedPassiveList;
}

void CardManager::SetSkillCard(const CardInfo& card) {
    const CardData* row = GetCardData(card.cardName);
    if (!row) {
        engine::Debug::LogWarning("CardManager: skill card '" + card.cardName +
                                  "' has no card row; nothing is equipped.");
        return;
    }
    int slots = 0;
    int cap = 0;
    std::vector<std::string>* list = EquipedSkillList(*row, slots, cap);
    if (!list) return;
    // With no slot open the card is not added, but the sound still plays and the card icon still
    // closes.
    if (slots > 0) {
        if (row->valueway == "Ultimate") {
            // Ultimates give way in equip order: with 2 slots holding A and B, equipping C drops A
            // and leaves B, C. slots is above 0 here, so a full list has a first entry to erase.
            if (static_cast<int>(list->size()) >= slots) list->erase(list->begin());
        } else if (list->empty()) {
            // A cap below 1 would have the replacement drop the first entry of an empty list.
            if (cap < 1 && !skillCapLogged_) {
                // The flag limits this warning to one per manager, as every equip into an empty
                // list could otherwise repeat it.
                skillCapLogged_ = true;
                engine::Debug::LogWarning(std::string("CardManager: the General cap of \"") +
                                          (row->isactive ? "ActiveSkillCount" : "PassiveSkillCount") + "\" is " +
                                          std::to_string(cap) + "; an empty skill list still takes a card.");
            }
        } else if (static_cast<int>(list->size()) >= cap || static_cast<int>(list->size()) >= slots) {
            // The lowest owned level goes; equal levels keep their equip order.
            auto level = [this](const std::string& name) {
                const OwnedCard* owned = FindCardInfo(name);
                // A name that is not owned counts as level 0, so it is dropped ahead of owned
                // cards of level 1 or more.
                return owned ? owned->cardLv : 0;
            };
            std::stable_sort(list->begin(), list->end(),
                             [&](const std::string& a, const std::string& b) { return level(a) < level(b); });
            // With A at level 3, B at 1 and C at 2, the sort gives B, C, A; B goes, and the new
            // card lands behind A. The saved list keeps this sorted order. One entry leaves per
            // equip, even if the list is longer than the limit.
            list->erase(list->begin());
        }
        list->push_back(card.cardName);
    }
    AudioManager::OnEquip();
    CloseCardIcon();
}

void CardManager::RemoveSkillCard(const CardInfo& card) {
    const CardData* row = GetCardData(card.cardName);
    if (!row) {
        engine::Debug::LogWarning("CardManager: skill card '" + card.cardName +
                                  "' has no card row; nothing is removed.");
        return;
    }
    int slots = 0;
    int cap = 0;
    // Only the choice of list matters here; slots and cap are filled but not used.
    std::vector<std::string>* list = EquipedSkillList(*row, slots, cap);
    if (!list) return;
    const auto it = std::find(list->begin(), list->end(), card.cardName);
    // Erasing the end iterator is undefined, hence the test. A card that is not equipped leaves
    // the list alone, yet the sound and the closing still follow.
    if (it != list->end()) list->erase(it);
    AudioManager::OnEquip();
    CloseCardIcon();
}

void CardManager::UpgradeSkillCard(const CardInfo& card) {
    const CardData* row = GetCardData(card.cardName);
    if (!row) {
        engine::Debug::LogWarning("CardManager: skill card '" + card.cardName + "' has no card row; no upgrade.");
        return;
    }
    std::vector<CardInfo>* skills = SavedSkills();
    if (!skills) return;
    const size_t at = FindSkill(*skills, card.cardName);
    if (at == skills->size()) {
        engine::Debug::LogWarning("CardManager: no saved record of skill card '" + card.cardName + "'; no upgrade.");
        return;
    }
    // The cost depends on the card's grade, not on its level, so each further level of one card
    // costs the same number of copies.
    const int cost = GetSkillUpgradeCount(row->cardgrade);
    if (cost < 0) {
        engine::Debug::LogWarning("CardManager: \"SkillUpgradeCount\" has no cost for grade " +
                                  std::to_string(row->cardgrade) + " of skill card '" + card.cardName +
                                  "'; no upgrade.");
        return;
    }
    // An upgrade is paid with the copies held, never on credit.
    if ((*skills)[at].count < cost) {
        engine::Debug::Log("CardManager: skill card '" + card.cardName + "' holds " +
                           std::to_string((*skills)[at].count) + " copies of the " + std::to_string(cost) +
                           " an upgrade costs; no upgrade.");
        return;
    }
    CardInfo changed = (*skills)[at];
    // A card with 5 copies and a cost of 3 keeps 2 and gains one level. The check above keeps the
    // count from falling below 0.
    changed.count -= cost;
    changed.cardLv += 1;
    // If card refers to an entry of this list, the move changes what it names, so nothing below
    // reads card.
    MoveSkillToEnd(*skills, at, std::move(changed));
    AudioManager::OnUpgradeComplete();
    SaveManager::instance->AddMission(MissionNumber::SkillLevelUp, 1);
    if (QuestManager::instance) QuestManager::instance->CheckQuest("Upgrade Skill");
    CloseCardIcon();
}

// ---- Queries of the skill buttons ----

CardManager::CardList CardManager::SetCurCardDataSkillActive() const {
    CardList list;
    if (!InRunMode() || !SaveManager::instance) return list;
    for (const std::string& name : SaveManager::instance->equippedInfo.equipedActiveList) {
        // The result follows the equip order. An equipped name without a record is left out, so
        // the list can be shorter than the equipped one.
        if (const CardInfo* record = FindSkillCardInfo(name)) list.push_back(*record);
    }
    return list;
}

CardManager::CardList CardManager::SetCurCardDataSkillPassive() const {
    CardList list;
    // This goes through the owned cards instead of the equipped list and does not ask for run
    // mode. A card without a row is passed over before its data is read.
    for (const auto& [name, owned] : curCardDic) {
        if (owned.row && owned.row->data->valueway == "PassiveEffect") list.push_back(owned);
    }
    return list;
}

bool CardManager::SetCurCardDataSkillUltimate(CardInfo& info) const {
    if (!InRunMode() || !SaveManager::instance) return false;
    for (const std::string& name : SaveManager::instance->equippedInfo.equipedUltimateList) {
        if (const CardInfo* record = FindSkillCardInfo(name)) {
            // The first equipped ultimate that has a record wins. On false, info keeps what the
            // caller put in.
            info = *record;
            return true;
        }
    }
    return false;
}

CardInfo CardManager::SetCurCardDataSkillClassSkill() const {
    for (const auto& [name, owned] : curCardDic) {
        if (owned.cardType == "ClassCard") return owned;
    }
    // With no bool to report a miss, a default CardInfo stands for none.
    return CardInfo{};
}

bool CardManager::SetCurCardDataSkillRace(CardInfo& info) const {
    if (!cardListCharacter) return false;
    for (const CardInfo& card : *cardListCharacter) {
        const CardData* row = GetCardData(card.cardName);
        if (!row || row->cardgroup3 != "RaceActive") continue;
        // The character list only supplies the name. What goes out is the owned entry, and a race
        // card that is not owned is passed over in favour of the next one.
        if (const OwnedCard* owned = FindCardInfo(row->cardname)) {
            info = *owned;
            return true;
        }
    }
    return false;
}

// ---- The skill draw ----

void CardManager::GetRandomSkill(int count) {
    if (randomList.empty()) {
        engine::Debug::LogWarning("CardManager: the skill pool is empty; no skill is drawn.");
        return;
    }
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogWarning("CardManager: no save manager; no skill is drawn.");
        return;
    }
    std::vector<Rewards> lines;
    for (int i = 0; i < count; ++i) {
        // Each draw uses the whole pool again, so one call can give the same skill several times.
        // Each repeat adds a copy to the record and a line of its own to the panel.
        const int index = engine::Random::Range(0, static_cast<int>(randomList.size()));
        const std::string name = randomList[static_cast<size_t>(index)];
        AddSkillInfo(name, 1, false);
        Rewards line;
        line.count = 1;
        line.rewardName = name;
        line.rewardType = "Skill";
        lines.push_back(std::move(line));
        save->AddMission(MissionNumber::Skill, 1);
        if (QuestManager::instance) QuestManager::instance->CheckQuest("Get Skill");
    }
    // The save goes out once, after all draws, while missions and quests count every single draw.
    save->SaveServer(save->SAVEAFTERSKILL);
    if (RewardManager::instance) {
        RewardManager::instance->PopupRewardPanel(lines);
    } else {
        engine::Debug::LogWarning("CardManager: no reward manager; the drawn skills are not shown.");
    }
}

// ---- Item card option resets ----

void CardManager::ResetRandomCardItem(ZrItem& item) const {
    // The old options are moved out first, so AddRandomCardItem starts from an empty list and its
    // result can be measured against the old size. If 3 options come back as 2, the old 3 return;
    // 3 or more replace them.
    std::vector<CardInfo> old = std::move(item.cardOpt);
    item.cardOpt.clear();
    AddRandomCardItem(item);
    // A redraw that comes out shorter (a pool or a card type missing) would lose options.
    if (item.cardOpt.size() < old.size()) {
        engine::Debug::LogWarning("Item '" + item.itemKey + "' draws " + std::to_string(item.cardOpt.size()) +
                                  " of its " + std::to_string(old.size()) +
                                  " card options again; it keeps the old ones.");
        item.cardOpt = std::move(old);
    }
}

bool CardManager::ResetRandomCardItem(ZrItem& item, int idx) const {
    const std::vector<std::string>& types = item.itemData.cardtypelist;
    // An option and its card type share the same position, so idx must exist in both lists. The
    // negative test comes before the casts.
    if (idx < 0 || static_cast<size_t>(idx) >= item.cardOpt.size() || static_cast<size_t>(idx) >= types.size()) {
        engine::Debug::LogWarning("Item '" + item.itemKey + "' has no card option " + std::to_string(idx) + " (" +
                                  std::to_string(item.cardOpt.size()) + " options, " + std::to_string(types.size()) +
                                  " card types); nothing is redrawn.");
        return false;
    }
    const std::vector<const CardData*> pool = GetCardDataListGroup2(types[static_cast<size_t>(idx)]);
    if (pool.empty()) {
        engine::Debug::LogWarning("No card row is of the item card type '" + types[static_cast<size_t>(idx)] +
                                  "'; option " + std::to_string(idx) + " of item '" + item.itemKey + "' stays.");
        return false;
    }
    const CardData* row = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    // The new option starts at level 1, and the other options stay as they are. The draw can hit
    // the card that was there before, and the method still returns true.
    item.cardOpt[static_cast<size_t>(idx)] = CardInfo{row->cardname, row->cardgroup, 1, 0, 0};
    return true;
}
