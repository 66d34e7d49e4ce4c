// The offers' pools: which cards each kind of offer may draw, and the in-run source rows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageManager.h"
#include "game/run/UnitSet.h"

namespace {

// The first steps of the change-unit chains: a base unit's own card.
bool IsChainStart(const std::string& valuetype) {
    // An empty valuetype counts as a start too, because such a card names no predecessor.
    return valuetype.empty() || valuetype == "UnitArcher0" || valuetype == "UnitMage0" || valuetype == "UnitShield0" ||
           valuetype == "UnitSword0";
}

// Tiers are compared as whole numbers, so 2.9 in the table is tier 2.
int Tier(const CardData& row) { return static_cast<int>(std::trunc(row.perlevel4)); }

// Whether a live unit of that key stands on the field.
bool OnField(const std::string& key) {
    // Without a legion nothing is on the field. That refuses the rules that need a placed hero,
    // but satisfies SelectHero, which wants one that is not placed.
    LegionManager* legion = LegionManager::instance.get();
    return legion && !legion->FindUnitByName(key, false).empty();
}

// A row of weight 3 is entered three times and one of weight 0 or less not at all, so a plain
// uniform pick becomes a weighted one. The pool holds pointers, so the rows must stay in place as
// long as it is used.
void AddWeighted(std::vector<const CardData*>& target, const CardData& row) {
    for (int i = 0; i < row.weight; ++i) target.push_back(&row);
}

}  // namespace

// More than a test: it may lower count for the whole offer, and it sets the two flags, which the
// caller keeps across all rows of one pool. Rows are therefore judged in table order, once each.
bool CardManager::IsLvCardEligible(const CardData& row, int slot, bool& changeUnitTaken, bool& weaponTaken) {
    SaveManager* save = SaveManager::instance.get();
    const std::string& rule = row.cardgroup3;
    const float owned = static_cast<float>(GetMasteryInfo(row.cardname).cardLv);
    if (rule == "SelectHeroCard") {
        if (slot < 5 || slot > 9) return false;
        // Slots 5 to 9 stand for places 0 to 4 of the hero list, so slot 7 checks the row against
        // heroList[2].
        const size_t hero = static_cast<size_t>(slot - 5);
        if (!save || hero >= save->equippedInfo.heroList.size()) return false;
        if (row.cardgroup2 != save->equippedInfo.heroList[hero]) return false;
        if (!(owned < row.value3) || !OnField(row.cardgroup2)) return false;
        count = 2;
        return true;
    }
    if (rule == "SelectHeroStats") return owned < row.value3 && OnField(row.cardgroup2);
    if (rule == "SelectHeroSkill") {
        count = 2;
        return owned < row.value3 && OnField(row.cardgroup2);
    }
    if (rule == "SelectUnitCount") {
        LegionManager* legion = LegionManager::instance.get();
        if (!legion) return false;
        const int limit = static_cast<int>(std::trunc(row.value4));
        return !legion->FindCanUpgradeUnitByUnitType(row.cardgroup2, limit).empty() ||
               !legion->FindNotGenerateUnitByUnitType(row.cardgroup2).empty();
    }
    if (rule == "SelectHero") {
        return save && save->GetHeroSaveStruct(row.valuestring2).lv >= 1 && !OnField(row.valuestring2);
    }
    if (rule == "UpgradeUnit") {
        if (!(owned < row.value3)) return false;
        // A filled valuetype names a card that must already have a record in the first mastery
        // list; an empty one asks for nothing more.
        if (row.valuetype.empty()) return true;
        if (!save) return false;
        const std::vector<CardInfo>& mastery = save->equippedInfo.masteryCardList;
        return std::any_of(mastery.begin(), mastery.end(),
                           [&](const CardInfo& card) { return card.cardName == row.valuetype; });
    }
    if (rule == "ChangeUnit") {
        // The first row that passes takes the only place, so later change cards are refused for
        // this pool. The flag is set after the other tests, so a refused row does not use it up.
        if (changeUnitTaken || owned != 0.0f || !CanChangeUnitInfoCard(row.cardname)) return false;
        changeUnitTaken = true;
        return true;
    }
    if (rule == "SelectWeapon") {
        if (weaponTaken || !save) return false;
        const int stage = save->userDataPlayer.curStage;
        const int perRound = StageManager::instance ? StageManager::instance->countPerRound : 0;
        // Counts the stage within its round: with 10 per round, stage 17 gives 7 and passes, while
        // stage 23 gives 3 and is refused. A round length of 0 uses the stage itself, which avoids
        // dividing by zero.
        if ((perRound != 0 ? stage % perRound : stage) < 5) return false;
        weaponTaken = true;
        return true;
    }
    // A row whose rule is none of those above is offered without conditions.
    return true;
}

// Must run before DrawOffer, which reads list and count. The pool is cleared first, so a kind that
// returns early leaves it empty instead of keeping the previous offer's cards.
void CardManager::SetCardSelectInfo(const std::string& kind, int level) {
    list.clear();
    cardType = kind;
    if (kind == "PlaySelectCard") {
        count = 3;
        list = playCardList;
        return;
    }
    if (!cardDB) {
        engine::Debug::LogError("The card offer \"" + kind + "\" needs the card table; its pool stays empty.");
        return;
    }
    if (kind == "SelectCard") {
        count = 3;
        for (const CardData& row : cardDB->dataArray) {
            if (row.cardgroup == "SelectCard" && row.cardgrade == level) AddWeighted(list, row);
        }
        return;
    }
    if (kind != "SelectCardPerLv") return;
    // Set before the rows are judged, because IsLvCardEligible may still lower it to 2.
    count = level >= 0 && level <= 2 ? 2 : 3;
    // The five hero slots share the rows of grade 3; the slot itself is still passed on, as it
    // picks the hero.
    const int grade = level >= 5 && level <= 9 ? 3 : level;
    SaveManager* save = SaveManager::instance.get();
    if (level >= 5 && level <= 9 && (!save || static_cast<size_t>(level - 5) >= save->equippedInfo.heroList.size())) {
        engine::Debug::Log("Level-card slot " + std::to_string(level) +
                           " has no hero in the hero list; its hero cards are not offered.");
    }
    bool changeUnitTaken = false;
    bool weaponTaken = false;
    for (const CardData& row : cardDB->dataArray) {
        // Rows without weight are dropped before the rules run, so they cannot claim the single
        // change-unit or weapon place, or alter count.
        if (row.cardgroup != "SelectCardPerLv" || row.cardgrade != grade || row.weight <= 0) continue;
        if (IsLvCardEligible(row, level, changeUnitTaken, weaponTaken)) AddWeighted(list, row);
    }
}

bool CardManager::CanChangeUnitInfoCard(const std::string& card) const {
    const CardData* row = GetCardData(card);
    SaveManager* save = SaveManager::instance.get();
    if (!row || !save) return false;
    const int tier = Tier(*row);
    // The change cards of this unit type already owned, by their rows.
    std::vector<const CardData*> owned;
    std::vector<std::string> ownedNames;
    for (const CardInfo& info : save->equippedInfo.masteryCardList) {
        const CardData* other = GetCardData(info.cardName);
        if (other && other->cardgroup2 == row->cardgroup2 && other->cardgroup3 == "ChangeUnit") {
            owned.push_back(other);
            ownedNames.push_back(info.cardName);
        }
    }
    // A first step is open only while no change card of this unit type is owned; a later step
    // needs the card named in its valuetype among the owned ones.
    if (IsChainStart(row->valuetype)) return owned.empty();
    if (std::find(ownedNames.begin(), ownedNames.end(), row->valuetype) == ownedNames.end()) return false;
    const std::vector<std::string>& passives = save->equippedInfo.equipedPassiveList;
    if (!row->precard.empty() && std::find(passives.begin(), passives.end(), row->precard) == passives.end()) {
        return false;
    }
    // A step must lie above every tier owned. With tiers 1 and 2 owned, a tier 3 row passes and a
    // tier 2 row is refused.
    int highest = 0;
    for (const CardData* other : owned) {
        if (Tier(*other) == tier) return false;
        highest = std::max(highest, Tier(*other));
    }
    return highest < tier;
}

std::vector<const CardData*>& CardManager::SetPlayCardList(std::vector<const CardData*>& target, int level) {
    (void)level;
    target.clear();
    // The rows made last time go; nothing may point at them any more.
    if (&target != &playCardList) playCardList.clear();
    // After a "PlaySelectCard" offer, list holds copies of the same pointers, so it is emptied
    // before the rows they lead to are freed.
    if (cardType == "PlaySelectCard") list.clear();
    playCardRows_.clear();
    if (cardDB) {
        for (const CardData& row : cardDB->dataArray) {
            if (row.cardgroup == "SelectCardPerLv" && row.valueway == "ActiveEffect") AddWeighted(target, row);
        }
    }
    LegionManager* legion = LegionManager::instance.get();
    // Without a legion the pool still holds the table's active-effect rows; only the hero cards
    // are left out.
    if (!legion) return target;
    for (const auto& [place, squad] : legion->curRocateHeroPlayer) {
        (void)place;
        UnitSet* set = squad ? squad->GetComponent<UnitSet>() : nullptr;
        if (!set || !set->curHeroInfo) continue;
        const std::string& key = set->curHeroInfo->unitStringKey;
        auto tpl = legion->unitDB.find(key);
        HeroAbillity* hero =
            tpl != legion->unitDB.end() && tpl->second ? tpl->second->GetComponent<HeroAbillity>() : nullptr;
        if (!hero) {
            engine::Debug::LogWarning("The placed hero \"" + key + "\" has no template; its cards are not offered.");
            continue;
        }
        for (const CardInfo& info : hero->cardCharacterList) {
            const CardData* row = GetCardData(info.cardName);
            if (!row) continue;
            // The made row carries just a name, the hero's key and a weight. If two placed heroes
            // list one card at weight 2, the pool gets four entries under one name, and DrawOffer
            // offers it at most once.
            auto made = std::make_unique<CardData>();
            made->cardname = info.cardName;
            made->valuestring = key;
            made->weight = row->weight;
            // Entered before the move below, which leaves made empty. The row itself stays where
            // it is on the heap, so the pooled pointers hold even when playCardRows_ grows.
            AddWeighted(target, *made);
            playCardRows_.push_back(std::move(made));
        }
    }
    return target;
}

// Fills the pool GenPlaySelectPanel draws from, as a snapshot of the heroes placed at this moment;
// a later change of heroes shows only after another call.
void CardManager::GeneratePlayCardList() { SetPlayCardList(playCardList, -1); }

std::vector<const CardData*>& CardManager::SetSelectCardPerLvCardList(std::vector<const CardData*>& target,
                                                                      int level) {
    (void)level;
    target.clear();
    return target;
}
