#include "game/foundation/SaveManager.h"

#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/SystemInfo.h"
#include "engine/anim/Tween.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemManager.h"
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
    for (size_t i = list.size(); i < fresh.size(); ++i) list.push_back(fresh[i]);
}

std::vector<int> NewPotionCounts() { return std::vector<int>(SaveManager::kPotionCounts, 0); }

}  // namespace

engine::SaveStore& SaveManager::store() { return store_ ? *store_ : engine::SaveStore::Main(); }

bool SaveManager::IsNullOrEmpty(const std::string& text) { return Utility::IsNullOrEmpty(text); }

template <class T>
std::vector<T> SaveManager::ReadJsonList(const char* key, std::vector<T> fallback) {
    std::string text = store().Load<std::string>(key, std::string());
    if (IsNullOrEmpty(text)) return fallback;
    try {
        return Utility::FromJson<T>(text);
    } catch (const std::exception& e) {
        // Keep going with the new-save value; the stored text stays until the next save of its group.
        engine::Debug::LogError(std::string("Save key '") + key + "' holds a list that does not parse (" + e.what() +
                                "); using the new-save value.");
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
            BigInteger parsed;
            if (BigInteger::TryParse(text, parsed)) {
                field.value = parsed;
            } else {
                // The typed copy written beside the text is the next best thing to the player's balance.
                engine::Debug::LogError(std::string("Save key '") + key + "' holds '" + text +
                                        "', not a whole number; using the typed copy or the new-save value.");
                field.value = std::string(key) == "es_goldString" ? s.Load<BigInteger>("es_gold", field.fallback)
                                                                   : field.fallback;
            }
        } else {
            field = s.Load<Field>(key, fallback);
        }
    });
    userDataPlayer.lastRewardTime = s.Load<DateTime>("es_saveTime", DateTime::UtcNow());

    purchaseInfo = s.Load<PurchaseInfo>("es_purchase", PurchaseInfo());

    equippedInfo.questList = s.Load<std::vector<QuestInfo>>("es_questList", {});
    FillTo(equippedInfo.questList, std::vector<QuestInfo>(kQuestSlots));

    equippedInfo.artifactList = s.Load<std::vector<ArtifactInfo>>("es_artifactList", {});
    FillTo(equippedInfo.artifactList, std::vector<ArtifactInfo>(kArtifacts));
}

void SaveManager::LoadLocal() {
    engine::SaveStore& s = store();
    ForEachUserKey(userDataPlayer, [&](const char* key, auto& field, const auto& fallback, ReadBy readBy) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (!std::is_same_v<Field, DecimalText>) {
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
        UnitUpgrade parsed = nlohmann::json::parse(text).get<UnitUpgrade>();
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
    if (!items || !items->SaveItemDB() || itemSaveDB.empty()) return;
    cache.Save("esJsonList_itemSaveDB", Utility::ToJson(itemSaveDB));
    cache.Save("es_equipedItemList", Utility::ToJson(equippedInfo.equipedItemList));
}

void SaveManager::SaveHeroData(engine::SaveStore::Cache& cache) {
    if (heroSaveDataDB.empty()) return;
    cache.Save("esJsonList_HeroSaveList", Utility::ToJson(heroSaveDataDB));
}

void SaveManager::SaveUnitUpgrade(engine::SaveStore::Cache& cache) {
    cache.Save("esJsonList_unitUpgrade", nlohmann::json(unitUpgrade).dump());
}

void SaveManager::SaveData(uint32_t saveflag) {
    userDataPlayer.dateTime = DateTime::UtcNow();
    userDataPlayer.isFirstOpen = false;
    userDataPlayer.curVersion = engine::Application::version();
    if (PlayFabSaveData::IsClientLoggedIn()) userDataPlayer.curLoginID = PlayFabSaveData::instance->myPlayFabeId;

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
        cache.Save("es_questList", e.questList);
        cache.Save("es_artifactList", e.artifactList);
    }
    if (!cache.Store()) engine::Debug::LogError("The save could not be written; the next save tries again.");
}

void SaveManager::SaveES3() {
    store().Save("AudioVolume", audioValume);
    // The currency bar refresh that follows joins here once the bar exists.
}

// ---- Wallet and lobby hand-offs ----

void SaveManager::Start() {
    for (auto& lock : lockList) {
        if (lock) lock->UpdateLock();
    }
}

void SaveManager::UpdateTopList() {
    if (!statusBar) return;
    const UserDataPlayer& u = userDataPlayer;
    statusBar->UpdateStatus(u.gold, u.gem, u.diamond, u.stone, u.remainScroll, u.contact, u.heroExp);
}

void SaveManager::AfterWalletChange(engine::Ref<engine::GameObject> StatusBar::*icon, bool isGain,
                                    const std::string& gainText, const engine::Sprite* toastSprite) {
    UpdateTopList();
    if (statusBar) {
        if (engine::GameObject* entry = (statusBar.get()->*icon).get()) {
            engine::Transform* t = &entry->transform();
            t->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
            engine::Tween::Kill(t);
            engine::Tween::DOScale(t, 1.0f, 0.4f).SetEase(engine::Ease::OutElastic).SetUpdate(true);
        }
    }
    if (isGain) UIMessage::DisplayMessageStack(gainText, toastSprite, false);
}

namespace {

const engine::Sprite* RewardSprite(const engine::Sprite* RewardManager::*sprite) {
    return RewardManager::instance ? RewardManager::instance.get()->*sprite : nullptr;
}

}  // namespace

void SaveManager::UseGold(const BigInteger& c, bool isUpdate) {
    userDataPlayer.gold -= c;
    AfterWalletChange(&StatusBar::statusGold, c.Sign() < 0, HighNumber(-c).ToString(),
                      RewardSprite(&RewardManager::goldSprite));
    (void)isUpdate;
}

void SaveManager::UseGem(int c) {
    userDataPlayer.gem -= c;
    AfterWalletChange(&StatusBar::statusGem, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::rubySprite));
}

void SaveManager::UseDiamond(int c) {
    userDataPlayer.diamond -= c;
    AfterWalletChange(&StatusBar::statusDiamond, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::gemSprite));
}

void SaveManager::UseHeroExp(int c) {
    userDataPlayer.heroExp -= c;
    // The bar has no hero-experience punch of its own; the Ruby icon answers for it.
    AfterWalletChange(&StatusBar::statusGem, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::heroExpSprite));
}

void SaveManager::UseStone(int c) {
    userDataPlayer.stone -= c;
    AfterWalletChange(&StatusBar::statusStone, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::steelSprite));
}

void SaveManager::UseContact(int c) {
    userDataPlayer.contact -= c;
    // Weapon chests punch the stat-point icon.
    AfterWalletChange(&StatusBar::statusScroll, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::contactSprite));
}

void SaveManager::UseScroll(int c) {
    userDataPlayer.remainScroll -= c;
    AfterWalletChange(&StatusBar::statusScroll, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::scrollSprite));
}

void SaveManager::AddScroll(int c) {
    userDataPlayer.remainScroll += c;
    userDataPlayer.curScroll += c;
    AfterWalletChange(&StatusBar::statusScroll, c < 0, std::to_string(-static_cast<long long>(c)),
                      RewardSprite(&RewardManager::scrollSprite));
}

void SaveManager::SaveAndExit() {
    if (isSaving) {
        engine::Application::Quit();
        return;
    }
    if (popupEnding) popupEnding->SetActive(true);
    SaveData(SAVEALL);
    engine::Application::Quit();
}
