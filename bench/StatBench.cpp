// The stat model on the shipped tables: a player hero's rebuild with about sixty owned
// cards and three worn items, the merge of those cards, and the stat reads of one hit.
// Each reports the heap allocations per iteration as the counter "allocs".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/io/Application.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/ZrGameManager.h"

namespace {

// One lobby's worth of managers on the shipped tables, and a player hero on it.
struct StatScene {
    // Filled once by the constructor and handed to the card manager's four setters below; as
    // members of a static scene they live as long as the benchmarks do.
    std::vector<CardInfo> player, selected, collection, have;
    HeroAbillity* hero = nullptr;
    CardManager* cards = nullptr;

    StatScene() {
        // Set before anything loads, so that console output below error level does not mix with
        // the benchmark table.
        engine::Debug::SetConsoleLevel(engine::LogType::Error);
        // Both resets come before the first object is created, so the scene starts from an empty
        // loop; the data path then points into the system's temp directory before the tables are
        // loaded.
        engine::Loop::Reset();
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "keepfront-bench");
        GameData::EnsureLoaded();
        const GameData& data = GameData::Get();

        auto* hub = engine::GameObject::Create("hub")->AddComponent<GoogleDataManager>();
        hub->UseTables(data);
        engine::GameObject::Create("game")->AddComponent<ZrGameManager>();
        auto* legion = engine::GameObject::Create("legion")->AddComponent<LegionManager>();
        auto* items = engine::GameObject::Create("items")->AddComponent<ItemManager>();
        auto* save = engine::GameObject::Create("save")->AddComponent<SaveManager>();
        cards = engine::GameObject::Create("cards")->AddComponent<CardManager>();
        // The card manager keeps a pointer into the loaded tables, so those must outlive it.
        cards->cardDB = &data.card;
        legion->haveList[UnitStatsCalulated::Index(UnitStatsType::HP)] = 20;

        // About sixty owned cards that add stats, spread over the owned lists. Another hero's
        // own cards are left out: the table opens with them, and a rebuild would skip them all.
        int n = 0;
        // n counts accepted rows only, so skipped rows do not use up the sixty places; once n is
        // 60 the remaining rows are passed over.
        for (const CardData& row : data.card.dataArray) {
            // A row qualifies only if its valuestring is the name of a UnitStatsType value.
            if (!engine::EnumFromName<UnitStatsType>(row.valuestring) || n >= 60) continue;
            if (row.valueway == "UnitKeyStats" && row.valuestring2 != "ElfArcherHero") continue;
            // Level and list both follow from n % 4, so each list has a single level: n = 0, 4, 8
            // go to player at level 1, n = 1, 5, 9 to selected at level 2, then collection at 3
            // and have at 4. Sixty accepted rows give fifteen cards per list.
            const CardInfo card{row.cardname, "", 1 + n % 4, 0, 0};
            switch (n++ % 4) {
                case 0: player.push_back({card.cardName, "PlayerCard", card.cardLv, 0, 0}); break;
                case 1: selected.push_back({card.cardName, "SelectCardPerLv", card.cardLv, 0, 0}); break;
                case 2: collection.push_back({card.cardName, "CollectionCard", card.cardLv, 0, 0}); break;
                default: have.push_back({card.cardName, "HaveStats", card.cardLv, 0, 0}); break;
            }
        }
        cards->SetCurCardDataPlayer(player);
        cards->SetCurCardDataSelected(selected);
        cards->SetCurCardDataItem(collection);
        cards->SetCurCardDataCharacterUpgrade(have);
        // BM_HitStatReads looks up the last of these names, so a change here has to be made there
        // as well.
        for (const char* skill : {"Active_ElfArcherHero", "Passive_ElfArcherHero", "Ultimate_Meteor"}) {
            save->equippedInfo.skillCardList.push_back({skill, "Skill", 2, 0, 0});
        }

        // Three worn items: a weapon, an armour and a ring of the item table.
        items->dicItem.emplace();
        std::vector<std::string> worn;
        for (size_t i = 0; i < data.item.dataArray.size() && worn.size() < 3; ++i) {
            const ItemData& row = data.item.dataArray[i];
            // One pass in table order, where the next slot wanted equals the number already worn.
            // With slot types 1, 0, 0, 1, 2 the picks are rows 1, 3 and 4: row 0 is passed over
            // because slot 0 is still open, and row 2 because slot 1 is wanted by then.
            if (static_cast<size_t>(row.itemslottype) != worn.size()) continue;
            ZrItem item;
            item.itemData = row;
            // The row index makes the key unique; the hero's record refers to the item by this
            // same key.
            item.itemKey = "ITEM" + std::to_string(i);
            item.lv = 5;
            item.grade = 2;
            item.itemGrade = row.itemgrade;
            item.itemSlotType = row.itemslottype;
            item.stateBase = {row.str, row.dex, row.con, row.inte, row.wis, 0, 0, 0};
            item.optList = {"Dodge", "CriticalPer", "AttackSpeed"};
            item.optRandomList = {1.0f, 1.2f, 0.8f};
            item.uniqueType = row.uniqueopt;
            item.uniqueValue = row.uniquevalue;
            // The key is copied out first, because the next line moves the item away and its own
            // itemKey can no longer be relied on as the dictionary key.
            worn.push_back(item.itemKey);
            items->dicItem->set(worn.back(), std::move(item));
        }

        const CharactorHeroData* row = data.charactorHero.Find("ElfArcherHero");
        auto* go = engine::GameObject::Create("ElfArcherHero");
        // The same key string goes on the HeroInfo, the ability and the save record, and the card
        // filter above names it too; they have to change together.
        go->AddComponent<HeroInfo>()->unitStringKey = "ElfArcherHero";
        go->AddComponent<HeroStateControl>()->isPlayer = true;
        go->AddComponent<HeroItem>();
        hero = go->AddComponent<HeroAbillity>();
        hero->unitKeyString = "ElfArcherHero";
        hero->unitName = row ? row->name : "ElfArcherHero";
        hero->unitSlotType = "HERO";
        // Without a table row the hero keeps its default tribe, type and base stats, and only the
        // name has a fallback.
        if (row) {
            hero->trube = row->tribe;
            hero->unitType = row->uniytype;
            hero->stateBaseCharactor = {row->str, row->dex, row->con, row->inte, row->wis, row->movespeed, row->range,
                                        row->detect};
        }
        HeroSaveStruct record;
        record.unitStringKey = "ElfArcherHero";
        record.lv = 1;
        record.enhanceGrade = 3;
        record.InitStats();
        record.itemList = worn;
        // The record is copied into the save data here, so every field, the worn keys included,
        // has to be set before this line.
        save->heroSaveDataDB.push_back(record);
        // Cards, skills, items and record are all in place by now, so this first rebuild works on
        // the same inputs as the timed ones and happens outside any measurement.
        hero->heroItem->CalculateWeaponStat();
        hero->UpdateStats();
        hero->InitHealth();
    }
};

// Built on the first call and shared by the three benchmarks, so the repeated runs the library
// makes to settle its iteration count do not load the tables again.
StatScene& Scene() {
    static StatScene scene;
    return scene;
}

void ReportAllocations(benchmark::State& state, const bench::AllocationMark& from) {
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    // The library divides the total by the iterations: 120 allocation calls over 40 iterations
    // show as 3. Calls are counted, not bytes.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(used.calls), benchmark::Counter::kAvgIterations);
}

void BM_UnitStatsRebuild(benchmark::State& state) {
    HeroAbillity* hero = Scene().hero;
    // Taken after Scene(), so building the scene is not counted even when this benchmark is the
    // first to ask for it.
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        hero->UpdateStats();
        benchmark::DoNotOptimize(hero->stateCalulated.damage);
    }
    ReportAllocations(state, from);
}
BENCHMARK(BM_UnitStatsRebuild);

void BM_CardMerge(benchmark::State& state) {
    CardManager* cards = Scene().cards;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        // Nothing changes the source lists between iterations, so every pass merges the same
        // cards. There is no separate warm-up: an allocation made only by the first pass is
        // averaged over all of them.
        cards->UpdateTotalCardList();
        benchmark::DoNotOptimize(cards->curCardDic.size());
    }
    ReportAllocations(state, from);
}
BENCHMARK(BM_CardMerge);

// The stat reads of one basic hit, as the damage pipeline makes them.
void BM_HitStatReads(benchmark::State& state) {
    StatScene& scene = Scene();
    // Const references restrict the loop to const members, so it measures reads and not a rebuild.
    const HeroAbillity& hero = *scene.hero;
    const CardManager& cards = *scene.cards;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hero.GetDamage());
        benchmark::DoNotOptimize(hero.GetCritical(false, false));
        benchmark::DoNotOptimize(hero.CriticalDamage(false, false, false));
        benchmark::DoNotOptimize(hero.DoubleDamage(false, false));
        benchmark::DoNotOptimize(hero.Lucky2Damage(false, false, false));
        benchmark::DoNotOptimize(hero.HeadShotDamage(false, false));
        benchmark::DoNotOptimize(hero.GetLowHPDamage());
        benchmark::DoNotOptimize(hero.GetBigHPDamage());
        benchmark::DoNotOptimize(hero.GetSmallHPDamage());
        benchmark::DoNotOptimize(hero.GetDodge());
        benchmark::DoNotOptimize(hero.GetBlock());
        benchmark::DoNotOptimize(hero.GetBlood());
        // Reads the twenty stats numbered 27 to 46 by their raw enum value, so reordering
        // UnitStatsType changes which ones are measured.
        for (int i = 0; i < 20; ++i) {
            benchmark::DoNotOptimize(hero.GetPercentValue(static_cast<UnitStatsType>(27 + i)));
        }
        benchmark::DoNotOptimize(cards.FindSkillCardInfo("Ultimate_Meteor"));
    }
    // One iteration is twelve getters, twenty percent reads and one card lookup, so "allocs" is
    // the sum over these 33 calls and not a figure per read.
    ReportAllocations(state, from);
}
BENCHMARK(BM_HitStatReads);

}  // namespace
