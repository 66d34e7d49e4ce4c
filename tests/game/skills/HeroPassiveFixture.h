#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/cards/CardManager.h"
#include "engine/core/Instantiate.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/Buff.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroItem.h"
#include "game/combat/UNIYTYPE.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/run/StageManager.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveSteps.h"
#include "tests/game/skills/SkillCastFixture.h"

// A small battle for the passive effects of units: the shipped effect templates, the shipped
// card rows of the passives a case names (copied into the board's card table, with per-case
// numbers), the carrier by key with its item card or its held cards, allies and enemies by
// key, place and HP. Cases trigger through the game's own paths (hits, shots, kills,
// RunFor) and read what happened through the observers below.
//
//   TEST_F(MyPassives, CriticalBuffsAlliesNearby) {
//       ShippedRow("ItemCritical", {{"value4", 10}, {"perlevel1", 15}});
//       HeroStateControl* hero = WithItem("Hero", 0, "ItemCritical", 1);
//       HeroStateControl* ally = Ally("Ally", 2);
//       world.RunFor(15);
//       EXPECT_NE(nullptr, BuffOn(ally, "ItemCritical"));
//       EXPECT_EQ(1, Passive(hero)->acts);
//   }
//
// A hero with its passives: the hero by key from its shipped row, a card set {card: level}
// held (level 0: only the row on the board), per-case numbers by card:
//
//   HeroStateControl* mage = Hero("HumanFireMage", 0, {{"Passive_HumanFireMage4", 1}},
//                                 {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}});
//   HeroStateControl* foe = Enemy("Foe", 2, 100000);
//   mage->target = foe->gameObject();
//   BasicHit(mage, foe);
//   EXPECT_EQ(1, Acts(mage));
class HeroPassiveFixture : public SkillCastFixture {
public:
    // (Public, so that the expectations of a case table can read the board.)
    using HudFixture::save;
    using StatFixture::game;

    // A row's numbers by column name: "value1".."value4", "perlevel1".."perlevel4",
    // "adfactor", "apfactor" (a chance of 100 always succeeds, 0 never).
    using Overrides = std::vector<std::pair<std::string, float>>;

protected:
    void SetUp() override {
        SkillCastFixture::SetUp();
        GameData::EnsureLoaded();
        EffectTemplates::Register();
        // What a kill's reward reads: a chapter row worth no gold, and the chest tiers.
        general.dataArray.push_back(Key("ChestCount", 0, {0, 10, 25, 50, 100}));
        chapters_.dataArray = {SingleModeData{}};
        stages = engine::GameObject::Create("stages")->AddComponent<StageManager>();
        stages->singleMode = &chapters_;
        stages->countPerRound = 10;
        stages->totalModeCount = 1000;
    }

    StageManager* stages = nullptr;

public:
    // The shipped row of `card` copied into the board's card table with its shipped upgrade
    // rows ("_1".."_3", "_Stats_1".."_Stats_3"), the card's numbers overridden. A row already
    // on the board only takes the overrides. Fails the case when the data lacks the card.
    CardData& ShippedRow(const std::string& card, const Overrides& overrides = {}) {
        if (CardData* there = BoardRow(card)) {
            Override(*there, overrides);
            return *there;
        }
        const CardData* shipped = Shipped(card);
        if (!shipped) {
            ADD_FAILURE() << "the shipped cards lack " << card;
            return Row(card, "PlayerCard");
        }
        cards.dataArray.push_back(*shipped);
        const size_t at = cards.dataArray.size() - 1;
        for (const char* suffix : {"_1", "_2", "_3", "_Stats_1", "_Stats_2", "_Stats_3"}) {
            const CardData* upgrade = Shipped(card + suffix);
            if (upgrade && !BoardRow(upgrade->cardname)) cards.dataArray.push_back(*upgrade);
        }
        CardData& row = cards.dataArray[at];
        Override(row, overrides);
        return row;
    }
    static const CardData* Shipped(const std::string& card) {
        for (const CardData& r : GameData::Get().card.dataArray) {
            if (r.cardname == card) return &r;
        }
        return nullptr;
    }
    // The board's row of `card` (the shipped one or a test's own).
    CardData* BoardRow(const std::string& card) {
        for (CardData& row : cards.dataArray) {
            if (row.cardname == card) return &row;
        }
        return nullptr;
    }
    static void Override(CardData& row, const Overrides& overrides) {
        for (const auto& [column, v] : overrides) {
            float* at = column == "value1"      ? &row.value1
                        : column == "value2"    ? &row.value2
                        : column == "value3"    ? &row.value3
                        : column == "value4"    ? &row.value4
                        : column == "perlevel1" ? &row.perlevel1
                        : column == "perlevel2" ? &row.perlevel2
                        : column == "perlevel3" ? &row.perlevel3
                        : column == "perlevel4" ? &row.perlevel4
                        : column == "adfactor"  ? &row.adfactor
                        : column == "apfactor"  ? &row.apfactor
                                                : nullptr;
            if (at) {
                *at = v;
            } else {
                ADD_FAILURE() << "no card column " << column;
            }
        }
    }

    // Holds the cards at their levels in the owned-card dictionary (as picks store them).
    void Hold(const std::vector<std::pair<std::string, int>>& held) {
        for (const auto& [name, lv] : held) {
            auto same = [&](const CardInfo& c) { return c.cardName == name; };
            ownedCards.erase(std::remove_if(ownedCards.begin(), ownedCards.end(), same), ownedCards.end());
            if (lv > 0) ownedCards.push_back(CardInfo{name, "PlayerCard", lv, 0, 1});
        }
        cardManager->SetCurCardDataItem(ownedCards);
    }

    // A player unit `key` at x wearing one item whose unique option names `itemCard` at
    // level `lv` (the worn-item route of the battle start), started for battle and listed.
    HeroStateControl* WithItem(const std::string& key, float x, const std::string& itemCard, int lv,
                               UNIYTYPE type = UNIYTYPE::SWORD) {
        const std::string itemKey = "ITEM" + std::to_string(9000 + static_cast<int>(items->dicItem->size()));
        ZrItem item;
        item.itemKey = itemKey;
        item.lv = 1;
        item.grade = 1;
        item.itemSlotType = ItemSlotType::Ring;
        item.uniqueType = itemCard;
        item.uniqueValue = static_cast<float>(lv);
        items->dicItem->set(itemKey, item);
        Saved(key, 1, {itemKey});
        return Listed(key, true, x, type);
    }
    // A player unit `key` of that type at x whose passives come from the held cards (a hero
    // card names its key; a unit-type card its type), started for battle and listed.
    HeroStateControl* Carrier(const std::string& key, float x, UNIYTYPE type = UNIYTYPE::SWORD) {
        return Listed(key, true, x, type);
    }
    // A listed unit of a side at x; `hp` sets its current (and, with `maxHP`, its most) HP.
    HeroStateControl* Ally(const std::string& key, float x, long long hp = 0, long long maxHP = 0) {
        return WithHP(Listed(key, true, x), hp, maxHP);
    }
    HeroStateControl* Enemy(const std::string& key, float x, long long hp = 0, long long maxHP = 0) {
        return WithHP(Listed(key, false, x), hp, maxHP);
    }
    static HeroStateControl* WithHP(HeroStateControl* unit, long long hp, long long maxHP) {
        HeroAbillity* a = unit->heroAbillity.get();
        if (maxHP > 0) a->maxHP = engine::BigInteger(maxHP);
        if (hp > 0) a->curHP = engine::BigInteger(hp);
        return unit;
    }

    // Heroes. A card set {card: level}: each card's shipped row (and its upgrade rows) goes
    // to the board; a level of 1 or more holds the card in the owned-card dictionary, 0 only
    // puts the row there (an unheld upgrade still yields its row's value1; a card read by
    // name needs its row). Per-case numbers by card: {{"Passive_Hunter", {{"value1", 2}}}}.
    using Cards = std::vector<std::pair<std::string, int>>;
    using RowOverrides = std::vector<std::pair<std::string, Overrides>>;

    // The hero `key` at x as its shipped hero row makes it (unit type, reach, detect range; a
    // hero slot, on the player's side), after `cards` are on the board and held: its battle
    // start places the passives whose rows name it. Fails the case without a hero row.
    HeroStateControl* Hero(const std::string& key, float x, const Cards& heroCards,
                           const RowOverrides& overrides = {}) {
        ShippedEffects();
        for (const auto& [card, lv] : heroCards) ShippedRow(card);
        for (const auto& [card, numbers] : overrides) ShippedRow(card, numbers);
        Hold(heroCards);
        const CharactorHeroData* row = HeroRow(key);
        if (!row) ADD_FAILURE() << "the shipped heroes lack " << key;
        HeroStateControl* hero = Body(key, true, x, row ? row->range : 1.0f, false);
        auto* ability = hero->GetComponent<HeroAbillity>();
        ability->unitType = row ? row->uniytype : UNIYTYPE::SWORD;
        ability->unitSlotType = "HERO";
        if (row) ability->stateBaseCharactor.detectRange = row->detect;
        Armed(hero);
        board->AddToList(ability, true);
        return hero;
    }
    // The shipped attack and effect entries (the shots and zones the heroes' passives fire
    // by entry name), once per case.
    static void ShippedEffects() {
        if (AnimManager::instance) return;
        engine::BuildScope scope;
        auto* anims = engine::GameObject::Create("AnimManager")->AddComponent<AnimManager>();
        anims->animStructData = &GameData::Get().animStruct;
        anims->effectData = &GameData::Get().effect;
    }
    static const CharactorHeroData* HeroRow(const std::string& key) {
        for (const CharactorHeroData& r : GameData::Get().charactorHero.dataArray) {
            if (r.key == key) return &r;
        }
        return nullptr;
    }

    // The unit's passive effect of class T (the first), or null.
    template <class T = PassiveEffect>
    static T* Passive(HeroStateControl* unit) {
        for (T* effect : unit->GetComponentsInChildren<T>()) {
            if (!effect->gameObject()->IsDestroyPending()) return effect;
        }
        return nullptr;
    }

    // Triggers through the game's paths.
    // A basic blow of `from` on `to` carrying `damage` (an on-hit ranged hit, as a shot
    // delivers it, so that distance does not drop it).
    static void BasicHit(HeroStateControl* from, HeroStateControl* to, long long damage = 10) {
        AttackInfoHandle hit = from->animationContol->CreateAttackInfo(1.0f, 0.0f, to->gameObject(), from, false, false);
        if (!hit) return;
        hit->damage = engine::BigInteger(damage);
        hit->isRange = true;
        to->GetDamage(hit);
    }
    // A skill hit of `from` on `to` with its on-hit reactions (as a skill shot or zone of the
    // unit delivers it: OnEventNormalHit on `from`), ranged so that distance does not drop it.
    static void SkillHit(HeroStateControl* from, HeroStateControl* to) {
        AttackInfoHandle hit = from->animationContol->CreateAttackInfo(1.0f, 0.0f, to->gameObject(), from, true, false);
        if (!hit) return;
        hit->isOnHit = true;
        hit->isRange = true;
        to->GetDamage(hit);
    }
    // Kills a new 1-HP enemy at x with a blow of `from`; answers it.
    HeroStateControl* Kill(HeroStateControl* from, float x) {
        HeroStateControl* victim = Enemy("Victim" + std::to_string(++made_), x, 1, 1000);
        BasicHit(from, victim, 100);
        return victim;
    }
    // What a level-0 passive must sit through: `unit` fights a foe at 1.5 for 70 s (kills,
    // blows, shots), then drops below half and dies.
    void Provoke(HeroStateControl* unit) {
        HeroStateControl* foe = Enemy("Foe", 1.5f);
        unit->target = foe->gameObject();
        for (int i = 0; i < 5; ++i) {
            Kill(unit, 2.0f);
            BasicHit(unit, foe);
            Shoot(unit);
            world.RunFor(14.0f);
        }
        WithHP(unit, 1, 0);  // below half, then dead
        BasicHit(foe, unit);
    }
    // A passive of `className` placed from its card at level 0: its template is made with its
    // class, but it is not hooked and does nothing through what `Provoke` puts it through.
    void ExpectIdleAtLevelZero(HeroStateControl* unit, const std::string& className) {
        PassiveEffect* effect = Passive(unit);
        ASSERT_NE(effect, nullptr) << "the template is made";
        EXPECT_EQ(EffectClassRegistry::NameOf(*effect), className);
        EXPECT_EQ(effect->cardInfo.cardLv, 0);
        EXPECT_FALSE(effect->hooked);

        Provoke(unit);
        EXPECT_EQ(effect->acts, 0);
        EXPECT_FALSE(effect->hooked);
    }
    // A blow of `by` that takes `unit` from above half its health to below it.
    static void DropBelowHalf(HeroStateControl* unit, HeroStateControl* by) {
        HeroAbillity* a = unit->heroAbillity.get();
        a->curHP = a->GetHealth() / 2 + engine::BigInteger(5);
        BasicHit(by, unit, 10);
    }
    // A basic shot leaving `from` (its controller raises the shot's start).
    static void Shoot(HeroStateControl* from) {
        AttackInfoHandle shot = from->animationContol->CreateAttackInfo(1.0f, 0.0f, from->target.get(), from, false, false);
        if (shot) from->animationContol->OnBasicAttack(*shot);
    }

    // Observers.
    // The unit's buff of that name, or null.
    static const Buff* BuffOn(HeroStateControl* unit, const std::string& name) {
        BuffManager* buffs = unit->buffManager.get();
        if (!buffs || !buffs->buffs.contains(name)) return nullptr;
        return &buffs->buffs.at(name);
    }
    // Counts the hits a unit takes from here on.
    int& CountHits(HeroStateControl* unit) {
        int& n = counts_.emplace_back(0);
        unit->OnEventHit += [&n](AttackInfo&) { ++n; };
        return n;
    }
    // The total damage a unit takes from here on (each hit's totalDmg).
    engine::BigInteger& CountDamage(HeroStateControl* unit) {
        engine::BigInteger& sum = damages_.emplace_back(0);
        unit->OnEventHit += [&sum](AttackInfo& info) { sum += info.totalDmg; };
        return sum;
    }
    // The unit's current HP (a heal shows as its growth).
    static engine::BigInteger HP(HeroStateControl* unit) { return unit->heroAbillity->curHP; }
    // The effect's diagnostics count; -1 without such a passive under the unit.
    template <class T = PassiveEffect>
    static int Acts(HeroStateControl* unit) {
        const T* effect = Passive<T>(unit);
        return effect ? effect->acts : -1;
    }
    // The shown shots (or visuals) of an effect-table entry ("ElfArcherNormal"): the copies
    // of its template (not a unit that bears the same name); 0 when the table lacks the entry.
    static int Shots(const std::string& entry) {
        for (const EffectData& row : GameData::Get().effect.dataArray) {
            if (row.name != entry) continue;
            std::vector<engine::GameObject*> copies = CopiesOf(row.effectstring);
            return static_cast<int>(std::count_if(copies.begin(), copies.end(), [](engine::GameObject* go) {
                return go->GetComponent<HeroAbillity>() == nullptr;
            }));
        }
        return 0;
    }
    // The player's squads of a unit key with a living body, and its live units (item summons
    // not counted), as the summoning passives count them (0 without a roster).
    static int Squads(const std::string& key) { return PassiveSteps::LiveSquadsOf(key); }
    static int Units(const std::string& key) { return PassiveSteps::LiveUnitsOf(key); }

    // The shown copies of an effect template (objects are named after the path's last part),
    // free or under a unit.
    static std::vector<engine::GameObject*> CopiesOf(const std::string& path) {
        const std::string name = path.substr(path.rfind('/') + 1);
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) Collect(root, name, out);
        return out;
    }
    static int Copies(const std::string& path) { return static_cast<int>(CopiesOf(path).size()); }
    // The shown zones made from that template.
    static std::vector<AOEDamage*> Zones(const std::string& path) {
        std::vector<AOEDamage*> out;
        for (engine::GameObject* go : CopiesOf(path)) {
            if (AOEDamage* zone = go->GetComponent<AOEDamage>()) out.push_back(zone);
        }
        return out;
    }

    // The case tables' board: the hero of the case and the units its setup named.
    HeroStateControl* hero = nullptr;
    std::map<std::string, HeroStateControl*> units;
    std::map<std::string, int*> counts;  // counters a setup keeps for the expectations (CountHits)
    HeroStateControl* U(const std::string& name) {
        auto it = units.find(name);
        if (it == units.end()) ADD_FAILURE() << "the case placed no unit " << name;
        return it == units.end() ? nullptr : it->second;
    }
    // Plays the battle on for `seconds`.
    void RunFor(float seconds) { world.RunFor(seconds); }

private:
    static void Collect(engine::GameObject* go, const std::string& name, std::vector<engine::GameObject*>& out) {
        if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
        if (go->name == name) out.push_back(go);
        for (engine::Transform* child : go->transform().children()) Collect(child->gameObject(), name, out);
    }

    std::deque<int> counts_;
    std::deque<engine::BigInteger> damages_;
    int made_ = 0;
    SingleMode chapters_;
};

// A table over a list of passive classes (rows with a `className`), one test per class.
template <class ClassRow>
class PassiveClassTable : public HeroPassiveFixture, public ::testing::WithParamInterface<ClassRow> {
public:
    static std::string Named(const ::testing::TestParamInfo<ClassRow>& info) { return info.param.className; }
};

// One row of a hero passive case table: the hero by key with its card set and per-card
// numbers, then the case's setup (allies, enemies, targets: named in `units`), its trigger
// through the game's paths and its expectations, each on the fixture (`f.hero` is the hero).
//
//   class HumanPassives : public HeroPassiveTable {};
//   TEST_P(HumanPassives, Case) { Play(); }
//   INSTANTIATE_TEST_SUITE_P(Rows, HumanPassives, ::testing::ValuesIn(kRows), HeroPassiveTable::Named);
struct HeroPassiveCase {
    using Step = std::function<void(HeroPassiveFixture& f)>;
    std::string name;  // the row's test name (letters and digits)
    std::string heroKey;
    HeroPassiveFixture::Cards cards;
    HeroPassiveFixture::RowOverrides overrides;
    Step setup;
    Step trigger;
    Step expect;
};

class HeroPassiveTable : public HeroPassiveFixture, public ::testing::WithParamInterface<HeroPassiveCase> {
public:
    static std::string Named(const ::testing::TestParamInfo<HeroPassiveCase>& info) { return info.param.name; }

protected:
    // The row: the hero at x 0 with its cards, then setup, trigger and expectations.
    void Play() {
        const HeroPassiveCase& c = GetParam();
        hero = Hero(c.heroKey, 0, c.cards, c.overrides);
        if (c.setup) c.setup(*this);
        if (c.trigger) c.trigger(*this);
        if (c.expect) c.expect(*this);
    }
};
