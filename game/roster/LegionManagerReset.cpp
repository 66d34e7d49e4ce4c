// The new-run reset of the roster and the player's run state.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"
#include "game/skills/PotionType.h"

namespace {

// A start value from the player's global cards, truncated toward zero.
int StartValue(UnitStatsType stat) {
    // With no card manager the bonus is 0, so each caller is left with its own base value, for
    // example 2000 gold or 3 player HP.
    return CardManager::instance ? engine::Mathf::ToInt(CardManager::instance->GetGlobalVaule(stat)) : 0;
}

}  // namespace

// Warns once per distinct text. The text itself is the key kept in resetMissingLogged_, so a later
// reset that misses the same part stays quiet, and two steps that miss the same manager need
// different wording for both to be reported.
void LegionManager::MissingForReset(const std::string& what) {
    if (std::find(resetMissingLogged_.begin(), resetMissingLogged_.end(), what) != resetMissingLogged_.end()) return;
    resetMissingLogged_.push_back(what);
    engine::Debug::LogWarning("The new-run reset finds no " + what + "; that step is skipped.");
}

// Resets the save data first, then rebuilds items and roster from it, then saves, then refreshes
// the screens. Without a save manager it returns before anything has changed; any other absent
// manager costs only its own steps.
void LegionManager::ResetHero(const std::vector<std::string>& itemKey, bool isStart) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("The new-run reset needs the save manager; nothing is reset.");
        return;
    }
    SaveManager::UserDataPlayer& user = save->userDataPlayer;
    SaveManager::EquippedInfo& equipped = save->equippedInfo;

    // Heroes and units lose what the run gave them; permanent levels, copies, skill levels
    // and changes stay. Records of other slot types or without a template keep everything.
    for (HeroSaveStruct& record : save->heroSaveDataDB) {
        if (!unitDB.contains(record.unitStringKey)) continue;
        const HeroAbillity* templ = FindTemplate(record.unitStringKey);
        const std::string slotType = templ ? templ->unitSlotType : std::string();
        // An unknown template gives an empty slot type, which fails both comparisons, so that
        // record is left alone.
        if (slotType != "HERO" && slotType != "UNIT") continue;
        record.enhanceGrade = 0;
        record.exp = 0;
        record.rocateIdx = -1;
        record.isGenerated = false;
        // Only hero records lose their item list and stats here; a unit record keeps both as they
        // were.
        if (slotType == "HERO") {
            record.itemList = std::vector<std::string>{};
            record.InitStats();
        }
    }
    // The list is optional. When present its length stays and each entry becomes 1; when absent it
    // is not created, and ReadLevels then reads the same level 1 for every type.
    if (save->unitUpgrade.upgradeList) std::fill(save->unitUpgrade.upgradeList->begin(), save->unitUpgrade.upgradeList->end(), 1);
    // Replacing the whole vector drops any cards still pending from the old run. The three writes
    // to slots 0 to 2 below are unchecked, so kLevelPacks must not fall below 3.
    equipped.lvReward = std::vector<RandomReward>(SaveManager::EquippedInfo::kLevelPacks);
    if (SpawnManager::instance) {
        SpawnManager::instance->curAddBoss = "";
    } else {
        MissingForReset("spawn manager (the event boss)");
    }
    equipped.lvReward[0].rewardCount = StartValue(UnitStatsType::StartCastleCardAdd);
    equipped.lvReward[1].rewardCount = StartValue(UnitStatsType::StartUnitCardAdd);
    equipped.lvReward[2].rewardCount = 1;

    // The bonus is cut to an int before the base is added: a card total of 150.7 gives 150 + 2000
    // = 2150 gold.
    user.gold = engine::BigInteger(StartValue(UnitStatsType::StartGold)) + engine::BigInteger(2000);
    user.gem = StartValue(UnitStatsType::StartRuby) + 250;
    user.userLv = 1;
    user.castleLv = 1;
    user.playerLv = 1;
    user.playerHP = StartValue(UnitStatsType::PlayerHPAdd) + 3;
    user.userExp = engine::BigInteger(0);
    // With isStart true the three stage values keep what they held before the call; everything
    // else is reset either way.
    if (!isStart) {
        user.curEventStage = 0;
        user.curStage = 0;
        user.maxStage = 0;
    }

    equipped.equipedItemList = {};
    equipped.equipedPassiveList = {};
    equipped.equipedActiveList = {};
    equipped.equipedUltimateList = {};
    equipped.equipedHeroCardList = {};
    equipped.playerCardListPlayer = {};
    equipped.skillCardList = {};
    equipped.masteryCardList = {};
    equipped.masteryCardList2 = {};
    // Missions are read by their number: the new run starts them again from a new save's
    // twenty slots rather than from an empty list.
    equipped.questList = std::vector<SaveManager::QuestInfo>(SaveManager::kQuestSlots);
    if (CardManager::instance) {
        CardManager::instance->NewRunCardLists();
    } else {
        MissingForReset("card manager (the run cards)");
    }
    equipped.heroList = {};
    // Sized before addStart runs, because addStart indexes without a bounds check: each potion's
    // number must stay below kPotionCounts.
    equipped.potionCountList = std::vector<int>(SaveManager::kPotionCounts, 0);
    auto addStart = [&](PotionType potion, UnitStatsType stat) {
        equipped.potionCountList[static_cast<size_t>(potion)] += StartValue(stat);
    };
    addStart(PotionType::PotionImmune, UnitStatsType::StartPotionImmune);
    addStart(PotionType::PotionSkeleton, UnitStatsType::StartPotionSkeleton);
    addStart(PotionType::PotionMeteo, UnitStatsType::StartPotionMeteo);
    // The pairing is set by these calls, not by matching names: PotionWing is filled from
    // StartPotionEnhance and PotionDemon from StartPotionDevil.
    addStart(PotionType::PotionWing, UnitStatsType::StartPotionEnhance);
    addStart(PotionType::PotionCastleHP, UnitStatsType::StartPotionCastleHP);
    addStart(PotionType::PotionDemon, UnitStatsType::StartPotionDevil);
    equipped.heroBuildCountList = {};
    SetDefaultUnitTypes();

    // The kept items, copied before the catalogue is rebuilt: each key once, unequipped.
    ItemManager* items = ItemManager::instance.get();
    // Holds items by value, so the copies outlive both the cleared save list and the rebuilt
    // catalogue.
    std::vector<ZrItem> kept;
    for (const std::string& key : itemKey) {
        if (key.empty()) continue;
        // The first occurrence wins: the keys "a", "", "a" keep a single "a".
        if (std::any_of(kept.begin(), kept.end(), [&](const ZrItem& item) { return item.itemKey == key; })) continue;
        // Without an item manager every non-empty key ends in the warning below and nothing is
        // kept.
        const ZrItem* item = items ? items->FindItem(key) : nullptr;
        if (!item) {
            engine::Debug::LogWarning("Item '" + key + "' is not in the item catalogue; the new run cannot keep it.");
            continue;
        }
        kept.push_back(*item);
        // Clears the flag on the copy only, in step with the equipped lists emptied above.
        kept.back().isEquiped = false;
    }
    // Emptied ahead of InitItem so that the rebuild cannot find items of the old run in the save;
    // the kept ones are put in afterwards.
    save->itemSaveDB = {};
    if (items) {
        items->InitItem();
        for (const ZrItem& item : kept) items->SetItem(item);
    } else {
        MissingForReset("item manager (the item catalogue)");
    }

    // No warning in the other case, since the absent card manager was already reported above.
    if (CardManager::instance) CardManager::instance->UpdateSkillListToPlayer();
    GenerateCharactorHeroData();
    // The new run and the reward paid just before it must reach the file even when another
    // save is still in flight.
    save->SaveAllOrQueue();

    // These steps follow the save and refresh the display. An absent screen is reported and the
    // next step still runs.
    if (PlayerInfoUpdater::instance) {
        PlayerInfoUpdater::instance->UpdateState();
    } else {
        MissingForReset("HUD");
    }
    if (PointMenu::instance) {
        PointMenu::instance->InitMenu();
    } else {
        MissingForReset("point menu");
    }
    // Zero amounts take nothing from the balances set above; a payment also refreshes the screen,
    // which is what is wanted here.
    save->UseGold(engine::BigInteger(0), true);
    save->UseGem(0);
    save->UseStone(0);
    save->UseDiamond(0);
    save->UseHeroExp(0);
    if (StageManager::instance) {
        StageManager::instance->ShowStageInfo(true);
    } else {
        MissingForReset("stage manager (the stage information)");
    }
    // TODO(HeroBuildManager): HeroBuildManager::instance->UpdatePanel();
    // TODO(TicketManager): TicketManager::instance->InitBtn();
    if (stageSelectPanel) {
        stageSelectPanel->SetActive(true);
    } else {
        MissingForReset("chapter select (stageSelectPanel)");
    }
}
