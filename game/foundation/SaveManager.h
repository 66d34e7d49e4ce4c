#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/SaveStore.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Sprite.h"
#include "game/combat/UnitUpgrade.h"
#include "game/foundation/HeroSaveStruct.h"
#include "game/foundation/ItemSaveStruct.h"
#include "game/foundation/save/BuffStruct.h"
#include "game/foundation/save/EquippedInfo.h"
#include "game/foundation/save/HeroBuildStruct.h"
#include "game/foundation/save/PurchaseInfo.h"
#include "game/foundation/save/QuestInfo.h"
#include "game/foundation/save/Serialization.h"
#include "game/foundation/save/TutorialData.h"
#include "game/foundation/save/UserDataPlayer.h"
#include "game/foundation/save/keyValueForServer.h"
#include "game/economy/MissionNumber.h"

class ButtonCost;
class GoogleDataManager;
class ItemManager;
class LegionManager;
class LevelLock;
class StatusBar;

// Owner of the player's saved state and its storage: the lobby component that loads the
// state when it wakes, hands over to the roster, the items and the game manager, keeps
// the wallet, and saves at the save points (pause and quit with everything).
class SaveManager : public engine::Behaviour {
public:
    using UserDataPlayer = save::UserDataPlayer;
    using PurchaseInfo = save::PurchaseInfo;
    using EquippedInfo = save::EquippedInfo;
    using QuestInfo = save::QuestInfo;
    using TutorialData = save::TutorialData;
    using HeroBuildStruct = save::HeroBuildStruct;
    using BuffStruct = save::BuffStruct;
    using keyValueForServer = save::keyValueForServer;
    template <class T>
    using Serialization = save::Serialization<T>;

    // Save groups; the value is the group's bit number in a save mask.
    ENGINE_NESTED_ENUM(SaveFlag, UserData = 1, Purchase = 2, Item = 3, Hero = 4, Upgrade = 5, Equiped = 6, Pass = 7,
                       Quest = 8, Chest = 9)

    static constexpr uint32_t Bit(SaveFlag flag) { return 1u << static_cast<int>(flag); }

    static inline engine::Ref<SaveManager> instance;

    // The named save masks.
    uint32_t SAVEALL = 1022;
    uint32_t SAVEAFTERSTAGE = 50;
    uint32_t SAVEAFTERPASS = 130;
    uint32_t SAVEAFTERPURCHASE = 6;
    uint32_t SAVEAFTERITEM = 10;
    uint32_t SAVEAFTERHERO = 18;
    uint32_t SAVEAFTERUPGRADE = 26;
    uint32_t SAVEPAUSE = 26;
    uint32_t SAVEAFTERSKILL = 66;

    UserDataPlayer userDataPlayer;
    PurchaseInfo purchaseInfo;
    EquippedInfo equippedInfo;
    std::vector<ItemSaveStruct> itemSaveDB;
    std::vector<HeroSaveStruct> heroSaveDataDB;
    UnitUpgrade unitUpgrade;
    float audioValume = 0.5f;

    bool isfirst = false;    // the state came from the local file at wake: the start step hands over
    bool isLoading = false;  // a load runs; another load request is ignored
    bool isLoaded = false;   // a load completed; saves are refused until then
    bool isSaving = false;   // a save is in flight; further saves are dropped
    bool isAfterStageOnly = false;
    bool isSaved = false;

    // Set by the scene builder.
    engine::Ref<GoogleDataManager> googleDataManager;  // the table hub
    engine::Ref<ItemManager> itemManager;              // the scene's item manager
    engine::Ref<LegionManager> legionManager;          // the roster
    engine::Ref<StatusBar> statusBar;                  // the currency bar
    std::vector<engine::Ref<LevelLock>> lockList;      // the lobby's level locks
    engine::Ref<engine::GameObject> popupLoading;      // shown while the state loads
    engine::Ref<engine::GameObject> popupEnding;       // shown while the game saves to quit or log out
    engine::Ref<engine::GameObject> popupInto;         // the go-to-title popup
    // Cost buttons by the currency they are priced in, refreshed when it changes.
    std::vector<engine::Ref<ButtonCost>> goldBtns, rubyBtns, diaBtns, stoneBtns, weaponBtns, heroExpBtns;

    // New-save lengths of the lists that later code indexes by number.
    static constexpr int kQuestSlots = 20;
    static constexpr int kArtifacts = 60;
    static constexpr int kPotionCounts = 37;

    // Reads of the local save file.
    void LoadGuestData();
    void LoadLocal();
    void LoadItemDataList();
    void LoadItemData();
    void LoadHeroData();
    void LoadUnitUpgrade();
    void LoadSkillData();
    void LoadES3();
    void LoadUpgradeValue() {}

    // Writes the groups that the mask selects and stores the file once. False when the save
    // failed (logged; the state stays in memory for the next save point).
    bool SaveData(uint32_t saveflag);
    // What the last save of this run to the player's save file failed on (the file, the step
    // and the reason), or empty when it was written or none was made. The first failure of
    // a run is also shown as a toast.
    static const std::string& lastSaveFailure();
    static void ResetSaveReportForTests();
    void SaveES3();
    void SaveItemData(engine::SaveStore::Cache& cache);
    void SaveHeroData(engine::SaveStore::Cache& cache);
    void SaveUnitUpgrade(engine::SaveStore::Cache& cache);
    void SaveUpgradeValue() {}

    static bool IsNullOrEmpty(const std::string& text);

    // The wallet. Each takes a signed amount that is taken from a balance (a negative
    // amount is a gain, shown as a toast), refreshes the currency bar and punches the
    // currency's icon; in the lobby it also refreshes the cost buttons of the currency
    // (gold only with isUpdate, which refreshes the unit-upgrade screen first).
    // AddScroll adds to the unspent and the total stat points.
    void UseGold(const engine::BigInteger& c, bool isUpdate);
    void UseGem(int c);      // "Ruby" (saved as gem)
    void UseDiamond(int c);  // "Gem" (saved as diamond)
    void UseHeroExp(int c);
    void UseStone(int c);    // "Steel"
    void UseContact(int c);  // weapon chests
    void UseScroll(int c);   // UseScroll(0) refreshes the bar and punches the stat-point icon
    void AddScroll(int c);

    // A copy of the saved record of that unit key, or an empty record (level 0).
    HeroSaveStruct GetHeroSaveStruct(const std::string& stringKey) const;
    // Counts progress on a mission; does not save.
    void AddMission(MissionNumber mission, int count);
    // True when saves go to the cloud.
    static bool IsSeverLogin();
    // Passes the balances to the currency bar.
    void UpdateTopList();
    // The reward check: a second after it starts, the offline reward when it is due.
    // Nothing in the game starts it.
    engine::Co CheckReward();

    // The save entry point of every save point: nothing before the state is loaded, and
    // a request while another save is in flight is dropped.
    void SaveServer(uint32_t saveFlag);
    // Ends the save in flight; a quit or logout save that waited for it runs now.
    void EndSave();
    // The pause and quit save: the audio volume, then everything.
    void QuitSave();
    // Saves everything now, or, while another save is in flight, as soon as that one ends.
    void SaveAllOrQueue();

    // Loads the state (once, at wake).
    void LoadData();
    // Once the state is loaded: the item catalogue takes the saved items, the loading popup closes.
    void AfterLoad();

    // The settings panel's exit, the lobby's logout and the ways back to the title scene.
    void SaveAndExit();
    void SaveAndLogout();
    // Grants a battle result still waiting on its panel, before a quit or logout save.
    static void SettleBattleResult();
    void LogOut();
    void LogOutForce();
    void OnClickGoIntro();
    void PopupGoIntro();

    void LoadServer();
    void TestSave() { SaveServer(SAVEALL); }
    bool IsFirstOpen() const { return !userDataPlayer.isNameSet; }
    void InitStart() {}

    // The store this manager reads and writes: the game's save file unless another is given
    // (a scratch copy for dumps, a test's own store); null goes back to the save file.
    engine::SaveStore& store();
    void UseStore(engine::SaveStore* store) { store_ = store; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Co GotoIntro();
    // The exit and logout write of the local file (everything), once the state has loaded.
    void SaveLoadedState();
    engine::Co StartGame();
    // The common tail of every wallet call: bar refresh, icon punch, gain toast.
    void AfterWalletChange(engine::GameObject* icon, bool isGain, const std::string& gainText,
                           const engine::Sprite* toastSprite);
    static void RefreshButtons(const std::vector<engine::Ref<ButtonCost>>& buttons);
    enum class BarIcon { Gold, Ruby, Gem, Steel, Scroll };
    engine::GameObject* Icon(BarIcon which) const;
    static void Punch(engine::GameObject* icon);
    // Keeps how the save to the player's file ended and, the first time one fails, tells the player.
    void ReportSave(const std::string& failure);
    static std::string& LastFailure();
    static bool& FailureShown();
    // The groups of the mask into the local file; false when the file could not be written.
    bool WriteLocal(uint32_t saveflag);
    void WriteUserData(engine::SaveStore::Cache& cache);
    template <class T>
    std::vector<T> ReadJsonList(const char* key, std::vector<T> fallback);

    engine::SaveStore* store_ = nullptr;
    int quitHook_ = 0;
    bool fullSavePending_ = false;  // a quit or logout save waits for the save in flight
};
