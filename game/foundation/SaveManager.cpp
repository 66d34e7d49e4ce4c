/*
 * Keeps the player's state in memory and moves it to and from the save store, either locally or
 * through PlayFabSaveData. Awake registers the quit hook, has the table hub read its data and then
 * loads; Start and StartGame pass a finished local load on to the lobby. Saves asked for through
 * SaveServer pass a gate made of isLoaded, isSaving and fullSavePending_, and EndSave must close
 * each one that opened it. SaveData does the local write beneath that gate. The wallet methods
 * change a balance first and then refresh the bar, the toast and the price buttons.
 */
#include "game/foundation/SaveManager.h"

#include <type_traits>

#include "engine/anim/Tween.h"
#include "engine/co/NextFrame.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SystemInfo.h"
#include "engine/text/Localization.h"
#include "game/cards/CardManager.h"
#include "game/economy/ButtonCost.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UpgradeManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/LevelLock.h"
#include "game/shell/StatusBar.h"
#include "game/shell/UIMessage.h"

using engine::BigInteger;
using engine::DateTime;

namespace {

// Which reads fill a user-data key.
enum class ReadBy { Guest, FullLocalOnly, Never };

// A big integer kept in the file as decimal text.
struct DecimalText {
    BigInteger& value;
    BigInteger fallback;
};

// Every user-data key in the order of the write, with its field and default.
template <class F>
void ForEachUserKey(save::UserDataPlayer& u, F&& f) {
    // Calls f once per key with the field, its default and the read rule. Loading filters by that
    // rule while WriteUserData ignores it, so a key added here is written by every user-data save
    // even when marked Never.
    const DateTime now = DateTime::UtcNow();
    f("es_curVersion", u.curVersion, std::string("0.0.0"), ReadBy::FullLocalOnly);
    f("es_curSelectSkinKey", u.curSelectSkinKey, std::string("NormalHuman1"), ReadBy::FullLocalOnly);
    f("es_isFirstOpen", u.isFirstOpen, true, ReadBy::FullLocalOnly);
    f("es_dateTime", u.dateTime, DateTime::MinValue(), ReadBy::Guest);
    f("es_curLoginID", u.curLoginID, std::string(), ReadBy::Guest);
    f("es_ladderStage", u.ladderStage, 0, ReadBy::Guest);
    f("es_ladderStageArena", u.ladderStageArena, 0, ReadBy::Guest);
    f("es_ladderStageDungeon", u.ladderStageDungeon, 0, ReadBy::Guest);
    f("es_pvpRankPoint", u.pvpRankPoint, 0, ReadBy::Guest);
    f("es_pvpRankPoint2", u.pvpRankPoint2, 0, ReadBy::Guest);
    f("es_pvpTopRankPoint", u.pvpTopRankPoint, 0, ReadBy::Guest);
    f("es_pvpRankContPoint", u.winContiPoint, 0, ReadBy::Guest);
    f("es_chatLadder", u.chatLadder, -1, ReadBy::Guest);
    f("es_isRanked", u.isNameSet, false, ReadBy::Guest);
    DecimalText gold{u.gold, BigInteger(2000)};
    DecimalText exp{u.userExp, BigInteger(0)};
    f("es_goldString", gold, std::string("2000"), ReadBy::Guest);
    f("es_expString", exp, std::string("0"), ReadBy::Guest);
    // Written as a typed copy of the same balance. No pass loads it through this entry;
    // LoadGuestData reads the key by name when es_goldString cannot be parsed.
    f("es_gold", u.gold, BigInteger(2000), ReadBy::Never);
    f("es_gem", u.diamond, 1, ReadBy::Guest);
    f("es_ruby", u.gem, 250, ReadBy::Guest);
    f("es_stone", u.stone, 100, ReadBy::Guest);
    f("es_arenaScroll", u.arenaScroll, 5, ReadBy::Guest);
    f("es_weaponChest", u.contact, 0, ReadBy::Guest);
    f("es_heroExp", u.heroExp, 0, ReadBy::Guest);
    f("es_selectCardCount", u.selectCardCount, 0, ReadBy::Guest);
    f("es_curHeroNum", u.curHeroNum, 0, ReadBy::Guest);
    f("es_curItemNum", u.curItemNum, 0, ReadBy::Guest);
    f("es_curStage", u.curStage, 0, ReadBy::Guest);
    // A second key for curStage: written with each user-data save but not read back, so it cannot
    // overwrite the value taken from es_curStage.
    f("es_clearStage", u.curStage, 0, ReadBy::Never);
    f("es_curSelectStage", u.curSelectStage, 0, ReadBy::Guest);
    f("es_curSelectMode", u.curSelectMode, 0, ReadBy::Guest);
    f("es_clearStageMode", u.clearStageMode, 0, ReadBy::Guest);
    f("es_curEventStage", u.curEventStage, 0, ReadBy::Guest);
    f("es_maxStage", u.maxStage, 0, ReadBy::Guest);
    f("es_dungeonStage", u.dungeonStage, 0, ReadBy::Guest);
    f("es_skipStage", u.skipStage, 0, ReadBy::Guest);
    f("es_userLv", u.userLv, 1, ReadBy::Guest);
    f("es_castleLv", u.castleLv, 1, ReadBy::Guest);
    f("es_playerLv", u.playerLv, 1, ReadBy::Guest);
    f("es_playerHP", u.playerHP, 3, ReadBy::Guest);
    f("es_unitCount", u.unitCount, 3, ReadBy::Guest);
    f("es_curScroll", u.curScroll, 0, ReadBy::Guest);
    f("es_curCardPoint", u.curCardPoint, RandomReward(), ReadBy::Guest);
    f("es_curMastery", u.curMastery, 0, ReadBy::Guest);
    f("es_remainScroll", u.remainScroll, 0, ReadBy::Guest);
    f("es_remainCardPoint", u.remainCardPoint, 0, ReadBy::Guest);
    f("es_remainMastery", u.addMastery, 0, ReadBy::Guest);
    f("es_addCardPoint", u.addCardPoint, 0, ReadBy::Guest);
    f("es_curRocateSlotIdx", u.curRocateSlotIdx, 0, ReadBy::Guest);
    f("es_curCastle", u.curCastle, std::string("CastleHuman"), ReadBy::Guest);
    // Evaluated on writes too, where the default goes unused. A logged-in client implies a live
    // instance, so the dereference holds; substr from 0 accepts an identifier shorter than 13
    // characters and then keeps all of it.
    std::string defaultName = PlayFabSaveData::IsClientLoggedIn()
                                  ? PlayFabSaveData::instance->myPlayFabeId
                                  : engine::SystemInfo::deviceUniqueIdentifier().substr(0, 13);
    f("es_userName", u.userName, defaultName, ReadBy::Guest);
    f("es_questClearNumber", u.questClearNumber, 0, ReadBy::Guest);
    f("es_questClearCount", u.questClearCount, 0, ReadBy::Guest);
    f("es_curQuestNumber", u.curQuestNumber, 0, ReadBy::Guest);
    f("es_isQuestLoop", u.isQuestLoop, false, ReadBy::Guest);
    f("es_lastDailyRewardTime", u.lastDailyRewardTime, DateTime::MinValue(), ReadBy::Guest);
    f("es_lastDailyRewardCount", u.lastDailyRewardCount, 0, ReadBy::Guest);
    f("es_isReview", u.isReview, false, ReadBy::Guest);
    f("es_isUseChest", u.useChest, 0, ReadBy::Guest);
    f("es_speedBuffTime", u.speedBuffTime, now, ReadBy::Guest);
    f("es_curTutorial", u.curTutorial, std::vector<save::TutorialData>(), ReadBy::Guest);
    f("es_cleardTutorial", u.cleardTutorial, std::vector<std::string>(), ReadBy::Guest);
    f("es_curMastery2", u.curMastery2, 0, ReadBy::Guest);
    f("es_curWeaponStone", u.curWeaponStone, 0, ReadBy::Guest);
    f("es_curEpicStone", u.curEpicStone, 0, ReadBy::Guest);
}

// Later code indexes these lists by number: a short stored list is filled up with the
// new-save entries, keeping what was stored.
template <class T>
void FillTo(std::vector<T>& list, const std::vector<T>& fresh) {
    // With 2 stored entries and 5 fresh ones, entries 2, 3 and 4 are copied from fresh. A stored
    // list that is already as long or longer stays as it is; nothing is cut off.
    for (size_t i = list.size(); i < fresh.size(); ++i) list.push_back(fresh[i]);
}

std::vector<int> NewPotionCounts() { return std::vector<int>(SaveManager::kPotionCounts, 0); }

}  // namespace

engine::SaveStore& SaveManager::store() { return store_ ? *store_ : engine::SaveStore::Main(); }

bool SaveManager::IsNullOrEmpty(const std::string& text) { return Utility::IsNullOrEmpty(text); }

// A missing key and empty text both give the fallback. A stored "[]" is not empty text, so it goes
// to the parser; callers that need a minimum length call FillTo on the result as well.
template <class T>
std::vector<T> SaveManager::ReadJsonList(const char* key, std::vector<T> fallback) {
    std::string text = store().Load<std::string>(key, std::string());
    if (IsNullOrEmpty(text)) return fallback;
    try {
        return Utility::FromJson<T>(text);
    } catch (const std::exception& e) {
        // Keep going with the new-save value; the file as it was is kept beside it before a save
        // of the group writes over the text.
        engine::Debug::LogError(std::string("Save key '") + key + "' holds a list that does not parse (" + e.what() +
                                "); using the new-save value.");
        store().KeepCopyAside(std::string("key '") + key + "' does not parse");
        return fallback;
    }
}

// ---- reads ------------------------------------------------------------------------------

void SaveManager::LoadGuestData() {
    engine::SaveStore& s = store();
    ForEachUserKey(userDataPlayer, [&](const char* key, auto& field, const auto& fallback, ReadBy readBy) {
        if (readBy != ReadBy::Guest) return;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, DecimalText>) {
            std::string text = s.Load<std::string>(key, fallback);
            std::string problem;
            try {
                field.value = BigInteger::ParseStored(text);
            } catch (const std::out_of_range& e) {
                problem = e.what();
            } catch (const std::invalid_argument&) {
                problem = "not a whole number";
            }
            if (!problem.empty()) {
                // The typed copy written beside the text is the next best thing to the player's balance.
                const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
                engine::Debug::LogError(std::string("Save key '") + key + "' holds '" + shown + "', " + problem +
                                        "; using the typed copy or the new-save value.");
                s.KeepCopyAside(std::string("key '") + key + "' holds " + problem);
                // Gold has a typed copy and experience has none. If es_goldString is damaged and
                // es_gold holds 750, gold becomes 750; without es_gold it becomes 2000, and
                // damaged experience becomes 0.
                field.value = std::string(key) == "es_goldString" ? s.Load<BigInteger>("es_gold", field.fallback)
                                                                   : field.fallback;
            }
        } else {
            field = s.Load<Field>(key, fallback);
        }
    });
    // Stored under es_saveTime, which WriteLocal writes for any mask. A store without the key
    // gives the current time, so no past reward time is assumed.
    userDataPlayer.lastRewardTime = s.Load<DateTime>("es_saveTime", DateTime::UtcNow());

    purchaseInfo = s.Load<PurchaseInfo>("es_purchase", PurchaseInfo());

    equippedInfo.questList = s.Load<std::vector<QuestInfo>>("es_questList", {});
    // AddMission uses the mission number as an index into this list, so it is brought up to
    // kQuestSlots entries here, with default ones for the missing slots.
    FillTo(equippedInfo.questList, std::vector<QuestInfo>(kQuestSlots));

    equippedInfo.artifactList = s.Load<std::vector<ArtifactInfo>>("es_artifactList", {});
    FillTo(equippedInfo.artifactList, std::vector<ArtifactInfo>(kArtifacts));
}

// Reads the full local save: first the keys the guest pass leaves out, then the groups, with the
// guest pass among them. The hero templates must already be in heroSaveDataDB, because
// LoadHeroData merges into them.
void SaveManager::LoadLocal() {
    engine::SaveStore& s = store();
    ForEachUserKey(userDataPlayer, [&](const char* key, auto& field, const auto& fallback, ReadBy readBy) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (!std::is_same_v<Field, DecimalText>) {
            // This replaces the running version that LoadData put in curVersion with the stored
            // one, "0.0.0" for a new store; the next save stamps the running version again.
            if (readBy == ReadBy::FullLocalOnly) field = s.Load<Field>(key, fallback);
        }
    });
    LoadItemDataList();
    LoadItemData();
    LoadHeroData();
    LoadUnitUpgrade();
    LoadSkillData();
    LoadGuestData();
    equippedInfo.masteryCardList = ReadJsonList<CardInfo>("es_masteryCardList", {});
    equippedInfo.masteryCardList2 = ReadJsonList<CardInfo>("es_masteryCardList2", {});
    equippedInfo.playerCardListPlayer = ReadJsonList<CardInfo>("es_playerCardListPlayer", {});
}

void SaveManager::LoadItemDataList() {
    equippedInfo.equipedItemList = ReadJsonList<std::string>("es_equipedItemList", {});
}

void SaveManager::LoadItemData() { itemSaveDB = ReadJsonList<ItemSaveStruct>("esJsonList_itemSaveDB", {}); }

// Merges saved heroes into the seeded list instead of replacing it: a hero without a saved record
// keeps its seeded one, and of two saved records with the same key the later wins.
void SaveManager::LoadHeroData() {
    std::vector<HeroSaveStruct> saved = ReadJsonList<HeroSaveStruct>("esJsonList_HeroSaveList", {});
    for (HeroSaveStruct& record : saved) {
        auto seeded = std::find_if(heroSaveDataDB.begin(), heroSaveDataDB.end(), [&](const HeroSaveStruct& h) {
            return h.unitStringKey == record.unitStringKey;
        });
        if (seeded == heroSaveDataDB.end()) continue;  // no template has this key any more
        record.InitStats();
        *seeded = record;
    }
}

void SaveManager::LoadUnitUpgrade() {
    std::string text = store().Load<std::string>("esJsonList_unitUpgrade", std::string());
    unitUpgrade.Init();
    if (IsNullOrEmpty(text)) return;
    try {
        UnitUpgrade parsed = engine::ParseJson(text).get<UnitUpgrade>();
        // Valid JSON may still lack the list. FillTo below dereferences upgradeList, so that case
        // ends with the fresh list instead.
        if (!parsed.upgradeList) {
            unitUpgrade.Init();
            return;
        }
        unitUpgrade.upgradeList = std::move(parsed.upgradeList);
        UnitUpgrade fresh;
        fresh.Init();
        FillTo(*unitUpgrade.upgradeList, *fresh.upgradeList);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to deserialize UpgradeValue object: ") + e.what());
        store().KeepCopyAside("key 'esJsonList_unitUpgrade' does not parse");
        unitUpgrade.Init();
    }
}

void SaveManager::LoadSkillData() {
    EquippedInfo& e = equippedInfo;
    e.skillCardList = ReadJsonList<CardInfo>("es_skillCardList", {});
    e.equipedPassiveList = ReadJsonList<std::string>("es_equipedPassiveList", {});
    e.equipedActiveList = ReadJsonList<std::string>("es_equipedActiveList", {});
    e.equipedUltimateList = ReadJsonList<std::string>("es_equipedUltimateList", {});
    e.equipedHeroCardList = ReadJsonList<std::string>("es_equipedHeroCardList", {});
    // The fallback covers a missing or damaged key and FillTo covers a stored list that is too
    // short, so both reward lists end up with at least the new-save number of slots.
    e.chestReward = ReadJsonList<RandomReward>("es_chestReward", EquippedInfo::NewChestReward());
    FillTo(e.chestReward, EquippedInfo::NewChestReward());
    e.lvReward = ReadJsonList<RandomReward>("es_lvReward", EquippedInfo::NewLvReward());
    FillTo(e.lvReward, EquippedInfo::NewLvReward());
    e.heroList = ReadJsonList<std::string>("es_heroList", {});
    e.potionCountList = ReadJsonList<int>("es_potionCountList", NewPotionCounts());
    FillTo(e.potionCountList, NewPotionCounts());
    e.heroBuildCountList = ReadJsonList<HeroBuildStruct>("es_heroBuildCountList", {});
}

void SaveManager::LoadES3() { audioValume = store().Load<float>("AudioVolume", 0.5f); }

// ---- writes -----------------------------------------------------------------------------

void SaveManager::WriteUserData(engine::SaveStore::Cache& cache) {
    ForEachUserKey(userDataPlayer, [&](const char* key, auto& field, const auto&, ReadBy) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, DecimalText>) {
            cache.Save(key, field.value.ToString());
        } else {
            cache.Save(key, field);
        }
    });
}

void SaveManager::SaveItemData(engine::SaveStore::Cache& cache) {
    ItemManager* items = ItemManager::instance.get();
    // SaveItemDB must run before itemSaveDB is tested, since it rebuilds that list. Without a
    // manager, a successful rebuild or a single item, both keys are left out of this save, so no
    // empty list is written over them.
    if (!items || !items->SaveItemDB() || itemSaveDB.empty()) return;
    cache.Save("esJsonList_itemSaveDB", Utility::ToJson(itemSaveDB));
    cache.Save("es_equipedItemList", Utility::ToJson(equippedInfo.equipedItemList));
}

void SaveManager::SaveHeroData(engine::SaveStore::Cache& cache) {
    // With no seeded heroes LoadHeroData drops every saved record, so an empty list here says
    // nothing about the player; writing it would wipe the stored heroes.
    if (heroSaveDataDB.empty()) return;
    cache.Save("esJsonList_HeroSaveList", Utility::ToJson(heroSaveDataDB));
}

void SaveManager::SaveUnitUpgrade(engine::SaveStore::Cache& cache) {
    cache.Save("esJsonList_unitUpgrade", nlohmann::json(unitUpgrade).dump());
}

bool SaveManager::SaveData(uint32_t saveflag) {
    // A save that fails, however it fails, ends here: logged, the state kept in memory for
    // the next save point, and never a save left in flight.
    engine::SaveStore& target = store();
    // An empty string means success. A false result takes the store's own error text, or a message
    // naming the path when the store has none; an exception adds the path to its own text.
    std::string failure;
    try {
        if (!WriteLocal(saveflag)) {
            failure = target.writeError().empty() ? "could not write '" + target.path().string() + "'"
                                                  : target.writeError();
        }
    } catch (const std::exception& e) {
        failure = std::string(e.what()) + ", saving to '" + target.path().string() + "'";
    }
    if (!failure.empty()) {
        engine::Debug::LogError("The save failed (" + failure + "); the game keeps its state and the next save tries again.");
    }
    // Saves to the player's own file are the ones the player hears of; a scratch or test store is not.
    if (&target == &engine::SaveStore::Main()) ReportSave(failure);
    return failure.empty();
}

void SaveManager::ReportSave(const std::string& failure) {
    // Stored on success as well, which clears the previous failure for lastSaveFailure.
    LastFailure() = failure;
    if (failure.empty() || FailureShown() || !UIMessage::instance) return;
    // Set only when the message can be shown: a failure before UIMessage exists is still announced
    // by a later failing save. After that the player is not told again, even if saves succeed in
    // between.
    FailureShown() = true;
    UIMessage::DisplayMessage(engine::Localization::GetFormat("SaveFailed", store().path().string()), nullptr, true);
}

std::string& SaveManager::LastFailure() {
    static std::string failure;
    return failure;
}

bool& SaveManager::FailureShown() {
    static bool shown = false;
    return shown;
}

const std::string& SaveManager::lastSaveFailure() { return LastFailure(); }

void SaveManager::ResetSaveReportForTests() {
    LastFailure().clear();
    FailureShown() = false;
}

bool SaveManager::WriteLocal(uint32_t saveflag) {
    // These stamps change the live record whatever the mask is, and stay changed if the write then
    // fails. SaveDump puts the record back for this reason.
    userDataPlayer.dateTime = DateTime::UtcNow();
    userDataPlayer.isFirstOpen = false;
    userDataPlayer.curVersion = engine::Application::version();
    if (PlayFabSaveData::IsClientLoggedIn()) userDataPlayer.curLoginID = PlayFabSaveData::instance->myPlayFabeId;

    // All selected groups fill one cache, and Store at the end decides the result. An exception
    // from a group leaves this method before Store is reached and is turned into a failure by
    // SaveData.
    engine::SaveStore::Cache cache = store().OpenCache();
    cache.Save("es_saveTime", userDataPlayer.lastRewardTime);
    if (saveflag & Bit(SaveFlag::UserData)) WriteUserData(cache);
    if (saveflag & Bit(SaveFlag::Item)) SaveItemData(cache);
    if (saveflag & Bit(SaveFlag::Hero)) SaveHeroData(cache);
    if (saveflag & Bit(SaveFlag::Upgrade)) SaveUnitUpgrade(cache);
    if (saveflag & Bit(SaveFlag::Purchase)) cache.Save("es_purchase", purchaseInfo);
    if (saveflag & Bit(SaveFlag::Equiped)) {
        const EquippedInfo& e = equippedInfo;
        cache.Save("es_playerCardListPlayer", Utility::ToJson(e.playerCardListPlayer));
        cache.Save("es_skillCardList", Utility::ToJson(e.skillCardList));
        cache.Save("es_masteryCardList", Utility::ToJson(e.masteryCardList));
        cache.Save("es_masteryCardList2", Utility::ToJson(e.masteryCardList2));
        cache.Save("es_equipedPassiveList", Utility::ToJson(e.equipedPassiveList));
        cache.Save("es_equipedActiveList", Utility::ToJson(e.equipedActiveList));
        cache.Save("es_equipedUltimateList", Utility::ToJson(e.equipedUltimateList));
        cache.Save("es_equipedHeroCardList", Utility::ToJson(e.equipedHeroCardList));
        cache.Save("es_chestReward", Utility::ToJson(e.chestReward));
        cache.Save("es_lvReward", Utility::ToJson(e.lvReward));
        cache.Save("es_heroList", Utility::ToJson(e.heroList));
        cache.Save("es_potionCountList", Utility::ToJson(e.potionCountList));
        cache.Save("es_heroBuildCountList", Utility::ToJson(e.heroBuildCountList));
        // These two are saved as typed values rather than JSON text, matching the typed Load calls
        // in LoadGuestData; both sides must change together.
        cache.Save("es_questList", e.questList);
        cache.Save("es_artifactList", e.artifactList);
    }
    return cache.Store();
}

void SaveManager::SaveES3() {
    store().Save("AudioVolume", audioValume);
    UpdateTopList();
}

// ---- wallet -----------------------------------------------------------------------------

namespace {

// The text of a gain: minus the amount taken.
std::string Decimal(int value) { return std::to_string(-static_cast<long long>(value)); }

enum class Reward { Gold, Ruby, Gem, HeroExp, Steel, Contact, Scroll };

// The toast picture of a currency: the reward manager's.
const engine::Sprite* RewardSprite(Reward which) {
    RewardManager* r = RewardManager::instance.get();
    if (!r) return nullptr;
    switch (which) {
        case Reward::Gold: return r->goldSprite;
        case Reward::Ruby: return r->rubySprite;
        case Reward::Gem: return r->gemSprite;
        case Reward::HeroExp: return r->heroExpSprite;
        case Reward::Steel: return r->steelSprite;
        case Reward::Contact: return r->contactSprite;
        case Reward::Scroll: return r->scrollSprite;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* SaveManager::Icon(BarIcon which) const {
    StatusBar* bar = statusBar.get();
    if (!bar) return nullptr;
    switch (which) {
        case BarIcon::Gold: return bar->statusGold.get();
        case BarIcon::Ruby: return bar->statusGem.get();  // the bar's "gem" entry shows Ruby
        case BarIcon::Gem: return bar->statusDiamond.get();
        case BarIcon::Steel: return bar->statusStone.get();
        case BarIcon::Scroll: return bar->statusScroll.get();
    }
    return nullptr;
}

void SaveManager::UpdateTopList() {
    if (!statusBar) return;
    const UserDataPlayer& u = userDataPlayer;
    statusBar->UpdateStatus(u.gold, u.gem, u.diamond, u.stone, u.remainScroll, u.contact, u.heroExp);
}

void SaveManager::Punch(engine::GameObject* icon) {
    if (!icon) return;
    engine::Transform& t = icon->transform();
    // Each punch restarts from 0.8, even in the middle of an earlier one, and the old tween is
    // killed so that two do not drive the same scale. The new one takes 0.4 seconds back to 1.0.
    t.SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    engine::Tween::Kill(&t);
    engine::Tween::DOScale(&t, 1.0f, 0.4f).SetEase(engine::Ease::OutElastic).SetUpdate(true);
}

void SaveManager::RefreshButtons(const std::vector<engine::Ref<ButtonCost>>& buttons) {
    for (const auto& button : buttons) {
        if (button) button->UpdateBtnInfo(false);
    }
}

void SaveManager::AfterWalletChange(engine::GameObject* icon, bool isGain, const std::string& gainText,
                                    const engine::Sprite* toastSprite) {
    // Must follow the balance change, since the bar is given the current values from
    // userDataPlayer. The toast appears for gains only; spending shows in the bar and the punch.
    UpdateTopList();
    Punch(icon);
    if (isGain) UIMessage::DisplayMessageStack(gainText, toastSprite, false);
}

void SaveManager::UseGold(const BigInteger& c, bool isUpdate) {
    // A positive amount spends and a negative one grants: from 1000, UseGold(-500) gives 1500 and
    // a toast of 500. The amount is not compared with the balance, so affordability is settled by
    // the caller.
    userDataPlayer.gold -= c;
    AfterWalletChange(Icon(BarIcon::Gold), c.Sign() < 0, HighNumber(-c).ToString(), RewardSprite(Reward::Gold));
    if (!isUpdate || !ZrGameManager::InMenu()) return;
    if (UpgradeManager::instance) UpgradeManager::instance->UpdatePanel();
    RefreshButtons(goldBtns);
}

void SaveManager::UseGem(int c) {
    // The gem field is the currency shown as Ruby and saved as es_ruby, so the icon, sprite and
    // button list are the ruby ones. For c = -30 the field grows by 30 and the toast says "30".
    userDataPlayer.gem -= c;
    AfterWalletChange(Icon(BarIcon::Ruby), c < 0, Decimal(c), RewardSprite(Reward::Ruby));
    if (ZrGameManager::InMenu()) RefreshButtons(rubyBtns);
}

void SaveManager::UseDiamond(int c) {
    // The diamond field is shown as Gem and saved as es_gem; UseGem works on the other currency.
    userDataPlayer.diamond -= c;
    AfterWalletChange(Icon(BarIcon::Gem), c < 0, Decimal(c), RewardSprite(Reward::Gem));
    if (ZrGameManager::InMenu()) RefreshButtons(diaBtns);
}

void SaveManager::UseHeroExp(int c) {
    userDataPlayer.heroExp -= c;
    // The bar has no hero-experience punch of its own; the Ruby icon answers for it.
    AfterWalletChange(Icon(BarIcon::Ruby), c < 0, Decimal(c), RewardSprite(Reward::HeroExp));
    if (ZrGameManager::InMenu()) RefreshButtons(heroExpBtns);
}

void SaveManager::UseStone(int c) {
    userDataPlayer.stone -= c;
    AfterWalletChange(Icon(BarIcon::Steel), c < 0, Decimal(c), RewardSprite(Reward::Steel));
    if (ZrGameManager::InMenu()) RefreshButtons(stoneBtns);
}

void SaveManager::UseContact(int c) {
    userDataPlayer.contact -= c;
    // Weapon chests punch the stat-point icon.
    AfterWalletChange(Icon(BarIcon::Scroll), c < 0, Decimal(c), RewardSprite(Reward::Contact));
    if (ZrGameManager::InMenu()) RefreshButtons(weaponBtns);
}

void SaveManager::UseScroll(int c) {
    userDataPlayer.remainScroll -= c;
    AfterWalletChange(Icon(BarIcon::Scroll), c < 0, Decimal(c), RewardSprite(Reward::Scroll));
}

void SaveManager::AddScroll(int c) {
    // Both counters grow here, while UseScroll lowers only remainScroll. Adding 3 and then using 2
    // leaves remainScroll 1 higher and curScroll 3 higher.
    userDataPlayer.remainScroll += c;
    userDataPlayer.curScroll += c;
    // The toast follows the sign rule of the spending calls: a negative amount shows.
    AfterWalletChange(Icon(BarIcon::Scroll), c < 0, Decimal(c), RewardSprite(Reward::Scroll));
}

// ---- lookups ----------------------------------------------------------------------------

HeroSaveStruct SaveManager::GetHeroSaveStruct(const std::string& stringKey) const {
    // The caller gets a copy, so changing it does not alter heroSaveDataDB. An unknown key gives a
    // default-constructed record, not an error.
    for (const HeroSaveStruct& h : heroSaveDataDB) {
        if (h.unitStringKey == stringKey) return h;
    }
    return HeroSaveStruct();
}

void SaveManager::AddMission(MissionNumber mission, int count) {
    const int slot = static_cast<int>(mission);
    auto& quests = equippedInfo.questList;
    if (slot < 0 || slot >= static_cast<int>(quests.size())) {
        engine::Debug::LogError("Mission " + std::to_string(slot) + " has no slot in the quest list; not counted.");
        return;
    }
    quests[static_cast<size_t>(slot)].count += count;
    // The mission panel checks the mission here once it is part of the lobby.
}

bool SaveManager::IsSeverLogin() { return PlayFabSaveData::instance && PlayFabSaveData::instance->isServer; }

// ---- the save gate ----------------------------------------------------------------------

void SaveManager::SaveServer(uint32_t saveFlag) {
    // Before a load has finished the memory holds defaults or a partly read state, which must not
    // replace the save.
    if (!isLoaded) return;
    userDataPlayer.curVersion = engine::Application::version();
    if (isSaving) return;  // dropped: the next save point saves the state again
    // Raised before either branch, because both finish through EndSave, which lowers it again.
    // While it is up, further calls return above.
    isSaving = true;
    if (IsSeverLogin()) {
        userDataPlayer.dateTime = DateTime::UtcNow();
        if (ItemManager::instance) ItemManager::instance->SaveItemDB();
        userDataPlayer.isFirstOpen = false;
        userDataPlayer.curVersion = engine::Application::version();
        if (PlayFabSaveData::IsClientLoggedIn()) userDataPlayer.curLoginID = PlayFabSaveData::instance->myPlayFabeId;
        // The cloud write ends the save (EndSave) when its answer arrives.
        try {
            PlayFabSaveData::instance->SetUserDataAll(saveFlag);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("The cloud save failed (") + e.what() +
                                    "); the game keeps its state and the next save tries again.");
            // After an exception no answer can be relied on to close the save; without this call
            // isSaving would stay true and later calls would be dropped.
            EndSave();
        }
        return;
    }
    SaveData(saveFlag);
    EndSave();
}

void SaveManager::EndSave() {
    // Both flags are cleared before SaveServer is called. With isSaving still set the queued save
    // would be dropped, and with fullSavePending_ still set the local path, which comes back to
    // EndSave, would call itself without end.
    isSaving = false;
    if (!fullSavePending_) return;
    fullSavePending_ = false;
    SaveServer(SAVEALL);
}

void SaveManager::SaveAllOrQueue() {
    // A quit or a logout must not lose its save to one still in flight: it runs once that one ends.
    if (isLoaded && isSaving) {
        // A flag and not a count: several requests during one save in flight lead to a single full
        // save, which covers the state at the time it runs.
        fullSavePending_ = true;
        return;
    }
    SaveServer(SAVEALL);
}

void SaveManager::QuitSave() {
    userDataPlayer.lastRewardTime = DateTime::UtcNow();
    SaveES3();
    SaveAllOrQueue();
}

// ---- load -------------------------------------------------------------------------------

void SaveManager::LoadData() {
    if (isLoading) return;
    userDataPlayer.curVersion = engine::Application::version();
    equippedInfo = EquippedInfo();
    equippedInfo.Init();
    LoadGuestData();
    // From here until the load succeeds SaveServer returns at once, so a save point cannot write a
    // half-read state.
    isLoaded = false;
    isLoading = true;
    if (popupLoading) popupLoading->SetActive(true);
    PlayFabSaveData* cloud = PlayFabSaveData::instance.get();
    // An absent isFirstOpen differs from "true", so an account whose answer has not arrived is
    // read from the cloud; only an explicit "true" sends a signed-in player to the local load.
    if (cloud && cloud->isServer && cloud->IsSignedIn() && cloud->isFirstOpen != std::optional<std::string>("true")) {
        // The cloud answer finishes the load.
        isfirst = false;
        cloud->GetUserDataAll();
        return;
    }
    // isLoaded is set after AfterLoad, so a save asked for through SaveServer while skills and
    // items are being set up is still refused. isfirst then tells Start and StartGame that a local
    // load is ready to be passed on.
    LoadLocal();
    AfterLoad();
    isLoaded = true;
    isfirst = true;
}

void SaveManager::AfterLoad() {
    if (CardManager::instance) CardManager::instance->UpgradeAllSkill();
    if (itemManager) {
        itemManager->InitItem();
    } else {
        engine::Debug::LogWarning("The lobby has no item manager of its own: the item catalogue is not built.");
    }
    // isLoading is tested before it is cleared, so the popup is hidden here only while a load is
    // under way.
    if (isLoading && popupLoading) popupLoading->SetActive(false);
    isLoading = false;
}

void SaveManager::LoadServer() {
    if (PlayFabSaveData::instance) PlayFabSaveData::instance->GetUserDataAll();
}

// ---- lifecycle --------------------------------------------------------------------------

void SaveManager::Awake() {
    // The hook captures nothing and looks up the instance when the game quits, so it does not hold
    // a pointer to a destroyed manager.
    quitHook_ = engine::Application::quitting().Add([] {
        SaveManager* save = SaveManager::instance.get();
        if (!save) return;
        SettleBattleResult();
        save->userDataPlayer.lastRewardTime = DateTime::UtcNow();
        save->QuitSave();
    });
    // The newest manager to wake takes over, unlike the PlayFab components, where the first keeps
    // the place.
    instance = this;
    GoogleDataManager* hub = googleDataManager ? googleDataManager.get() : GoogleDataManager::instance.get();
    if (hub && !hub->legionManager && legionManager) hub->legionManager = legionManager;
    if (hub && hub->legionManager) {
        // Has to come before LoadData: saved heroes are merged into seeded records, and those
        // without a seeded record are dropped.
        hub->ReadGoogleData();
    } else {
        engine::Debug::LogWarning("The save manager woke without a table hub and roster; heroes start unseeded.");
    }
    LoadData();
    LoadES3();
}

void SaveManager::Start() {
    // True after a local load in Awake. The cloud path sets it false, so the lobby is not told of
    // a state that has not arrived; the locks are refreshed in either case.
    if (isfirst) {
        if (ZrGameManager::instance) ZrGameManager::instance->AfterLoad();
        UpdateTopList();
        RefreshButtons(goldBtns);
        RefreshButtons(rubyBtns);
    }
    for (const auto& lock : lockList) {
        if (lock) lock->UpdateLock();
    }
}

engine::Co SaveManager::CheckReward() {
    co_await engine::WaitForSeconds(1.0f);
    if (RewardManager::instance) RewardManager::instance->CheckOffLineReward();
}

engine::Co SaveManager::StartGame() {
    // Polls once a second and ends only when isLoaded is true, so a finished load may be noticed
    // about a second late.
    for (;;) {
        while (isLoading) co_await engine::WaitForSeconds(1.0f);
        if (isLoaded) {
            if (isfirst) {
                if (ZrGameManager::instance) ZrGameManager::instance->AfterLoad();
                UpdateTopList();
            }
            for (const auto& lock : lockList) {
                if (lock) lock->UpdateLock();
            }
            co_return;
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

void SaveManager::OnApplicationPause(bool paused) {
    // On resume nothing is stopped: a go-to-title load under way must finish.
    if (!paused) return;
    // A pause saves as a quit does but does not settle a battle result, which is left to the quit,
    // exit and logout paths.
    userDataPlayer.lastRewardTime = DateTime::UtcNow();
    QuitSave();
}

void SaveManager::OnApplicationQuit() {
    SettleBattleResult();
    QuitSave();
}

void SaveManager::OnDestroy() {
    // The hook acts on the shared instance; one per live manager keeps quits to one save each.
    engine::Application::quitting().Remove(quitHook_);
    quitHook_ = 0;
}

// ---- exit, logout, back to the title ----------------------------------------------------

void SaveManager::SettleBattleResult() {
    // A result panel still counting down has not granted its result: that comes first, so
    // the save holds it.
    if (ZrGameManager::instance) ZrGameManager::instance->SettlePendingResult();
}

void SaveManager::SaveLoadedState() {
    // A state that never finished loading is not the player's: writing it would replace the save.
    if (!isLoaded) {
        engine::Debug::LogWarning("The player state was not loaded; the save file is left as it is.");
        return;
    }
    // Writes directly through SaveData and not the gate, so the local write has been tried before
    // the caller quits or logs out.
    SaveData(SAVEALL);
}

void SaveManager::SaveAndExit() {
    SettleBattleResult();
    if (isSaving) {
        engine::Application::Quit();
        return;
    }
    if (popupEnding) popupEnding->SetActive(true);
    // The component now decides whether the game ends: it quits when nobody is signed in, and
    // otherwise returns with the popup still up and the game running.
    if (PlayFabSaveData::instance) {
        PlayFabSaveData::instance->SaveAndExit();
        return;
    }
    SaveLoadedState();
    engine::Application::Quit();
}

void SaveManager::SaveAndLogout() {
    SettleBattleResult();
    if (isSaving) {
        LogOut();
        return;
    }
    if (popupEnding) popupEnding->SetActive(true);
    // When nobody is signed in the component calls LogOut on the shared manager, so LogOut is not
    // called here as well.
    if (PlayFabSaveData::instance) {
        PlayFabSaveData::instance->SaveAndLogOut();
        return;
    }
    SaveLoadedState();
    LogOut();
}

void SaveManager::LogOut() {
    engine::PlayerPrefs::SetString("LoginType", "None");
    // A save in flight makes this a queued request, and GotoIntro waits for the queue before it
    // loads the title.
    if (instance) instance->SaveAllOrQueue();
    StartCoroutine(GotoIntro());
}

void SaveManager::LogOutForce() {
    // Unlike LogOut this asks for no save, so changes since the last one are not written by this
    // call.
    engine::PlayerPrefs::SetString("LoginType", "None");
    StartCoroutine(GotoIntro());
}

void SaveManager::OnClickGoIntro() { StartCoroutine(GotoIntro()); }

void SaveManager::PopupGoIntro() {
    if (popupInto) popupInto->SetActive(true);
}

engine::Co SaveManager::GotoIntro() {
    co_await engine::WaitForSeconds(0.2f);
    // The lobby and this manager go with the title load: a full save still waiting for the
    // one in flight is sent first.
    while (instance && instance->fullSavePending_) co_await engine::NextFrame();
    auto op = engine::SceneManager::LoadSceneAsync("Intro");
    // Activation is held back until progress reads exactly 0.9f; the loop then releases it and
    // goes on checking once per frame until isDone.
    op->allowSceneActivation = false;
    for (;;) {
        if (op->isDone) co_return;
        if (op->progress == 0.9f) op->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
}
