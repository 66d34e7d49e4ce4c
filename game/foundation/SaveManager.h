#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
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

class LevelLock;
class StatusBar;

// Owner of the player's saved state and its storage.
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
    bool isSaving = false;  // a save is in flight

    // Set by the scene builder.
    engine::Ref<StatusBar> statusBar;                 // the currency bar
    std::vector<engine::Ref<LevelLock>> lockList;     // the lobby's level locks
    engine::Ref<engine::GameObject> popupEnding;      // shown while the game saves to quit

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

    // Writes the groups that the mask selects and stores the file once.
    void SaveData(uint32_t saveflag);
    void SaveES3();
    void SaveItemData(engine::SaveStore::Cache& cache);
    void SaveHeroData(engine::SaveStore::Cache& cache);
    void SaveUnitUpgrade(engine::SaveStore::Cache& cache);
    void SaveUpgradeValue() {}

    static bool IsNullOrEmpty(const std::string& text);

    // The wallet. Each takes a signed amount that is taken from a balance (a negative
    // amount is a gain), refreshes the currency bar and punches the entry's icon; a
    // gain shows a toast. AddScroll adds to the unspent and the total stat points.
    void UseGold(const engine::BigInteger& c, bool isUpdate);
    void UseGem(int c);       // "Ruby" (saved as gem)
    void UseDiamond(int c);   // "Gem" (saved as diamond)
    void UseHeroExp(int c);
    void UseStone(int c);     // "Steel"
    void UseContact(int c);   // weapon chests
    void UseScroll(int c);
    void AddScroll(int c);

    // Passes the balances to the currency bar.
    void UpdateTopList();

    // The settings panel's exit: writes the save and quits.
    void SaveAndExit();

    // The store this manager reads and writes: the game's save file unless another is given
    // (a scratch copy for dumps, a test's own store); null goes back to the save file.
    engine::SaveStore& store();
    void UseStore(engine::SaveStore* store) { store_ = store; }

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    // The common tail of every wallet call: bar refresh, icon punch, gain toast.
    void AfterWalletChange(engine::Ref<engine::GameObject> StatusBar::*icon, bool isGain, const std::string& gainText,
                           const engine::Sprite* toastSprite);
    void WriteUserData(engine::SaveStore::Cache& cache);
    template <class T>
    std::vector<T> ReadJsonList(const char* key, std::vector<T> fallback);

    engine::SaveStore* store_ = nullptr;
};
