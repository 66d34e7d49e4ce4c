#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Sprite.h"
#include "game/combat/EnemyType.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/data/BossModeData.h"

struct GeneralData;
struct SingleModeData;
struct SingleStageRewardData;

// The one place rewards pass through: a formula fills a reward record, a row of icons
// shows it and GetReward moves it into the balances and the saved offer slots.
class RewardManager : public engine::Behaviour {
public:
    // What one result is worth. Copying a record copies its lists.
    struct RewardInfo {
        engine::BigInteger gold;
        int gem = 0;       // shown as "Gem" (saved as diamond)
        int ruby = 0;      // shown as "Ruby" (saved as gem)
        int heroExp = 0;
        engine::BigInteger exp;  // account experience
        int scroll = 0;    // stat points
        int steel = 0;
        int mastery = 0;
        int mastery2 = 0;
        int addMastery = 0;  // mastery points that also count as bought
        int cardpoint = 0;
        int contact = 0;   // weapon chests
        std::vector<int> chest = std::vector<int>(5, 0);    // "Chest1" to "Chest5"
        std::vector<int> lvCard = std::vector<int>(10, 0);  // "LvCard1" to "LvCard10"
        int curAddGold = 0;    // the interest part of gold
        int curStageGold = 0;
        int curBossGold = 0;

        void Clear();
    };

    static inline engine::Ref<RewardManager> instance;  // the first to wake keeps it

    const BossMode* bossStageData = nullptr;
    RewardInfo curRewardInfo;
    RewardInfo curRewardInfoOffLine;

    // One icon per reward kind, set by the scene builder.
    const engine::Sprite* steelSprite = nullptr;
    const engine::Sprite* goldSprite = nullptr;
    const engine::Sprite* gemSprite = nullptr;
    const engine::Sprite* rubySprite = nullptr;
    const engine::Sprite* expSprite = nullptr;
    const engine::Sprite* scrollSprite = nullptr;
    const engine::Sprite* contactSprite = nullptr;
    const engine::Sprite* heroExpSprite = nullptr;
    const engine::Sprite* masterySprite = nullptr;
    const engine::Sprite* mastery2Sprite = nullptr;
    const engine::Sprite* cardSprite = nullptr;
    const engine::Sprite* statsSprite = nullptr;
    const engine::Sprite* dungeonChestSprite = nullptr;
    std::vector<const engine::Sprite*> chestSprite;   // five chest offers
    std::vector<const engine::Sprite*> lvCardSprite;  // ten level-card offers
    std::vector<const engine::Sprite*> gradeSprite;   // slot frames by grade
    engine::Template rewardSlot;                      // one reward icon
    int tempBossGold = 0;  // the last stage-boss kill's gold of the battle
    // Pick-up effects made over a unit that dies in a boss or raid battle, one per drop.
    engine::Template rubyEffect;
    engine::Template diaEffect;
    engine::Template skillEffect;
    engine::Template potionEffect;
    engine::Template chestEffect;
    engine::Template contanctEffect;
    engine::Template randomRewardEffect;

    // Clears both records.
    void ClearPoint();
    // Adds counts[i] to the field that keys[i] names; unknown keys add nothing.
    void AddRewardInfo(const std::vector<std::string>& keys, const std::vector<int>& counts, RewardInfo& record);
    // Fills the current record with the reward for reaching account level `curlv`.
    void SetLevelUpReward(int curlv);
    // Grants the offline record (isOffline) or the current one, then clears the current one.
    void GetReward(bool isOffline);

    // Computes and grants at once the reward of one enemy kill: gold by the stage and the
    // enemy kind (scaled by forceCount), and the unit's Ruby, Gem, chest, Steel and
    // weapon-chest drops.
    void GetEnemyKillReward(int stageLv, int isRuby, int isDia, int isChest, int isSkill, int isContact, bool isbig,
                            EnemyType enemyType, int forceCount);
    // Adds the current record's five chest counts to the saved chest offers.
    void AddChest();
    // Picks one chest tier from the chest value and sets that entry of chestList to 1;
    // without isMyth the top tier is the fourth chest.
    void GetChestCount(int chest, std::vector<int>& chestList, bool isMyth);
    // The stage gold of stage stageLv (the flag does not change it).
    engine::BigInteger GetSingleStateRewardGold(int stageLv, bool isFull) const;

    // Replaces the icons under `root` by those of the chosen record and reveals them.
    void MakeCurrentRewardIcon(engine::Transform* root, bool isOffline);
    // One reward icon under `root`, returned hidden.
    engine::GameObject* MakeSlot(const engine::Sprite* sprite, const std::string& countString, engine::Transform* root,
                                 bool isGradeText, bool isSkillGrade, int gradeType, bool isCharacter);
    // Hides the children of `root`, then shows them one by one, `delay` seconds apart.
    engine::Co EnableIcons(engine::Ref<engine::Transform> root, float delay);

    // The reward popup and the row that receives its icons; the offline popup and its row.
    engine::Ref<engine::GameObject> popupReward;
    engine::Ref<engine::Transform> popupRewardTrans;
    engine::Ref<engine::GameObject> popupOffLineReward;
    engine::Ref<engine::Transform> offLineReward;
    // TODO(PopupItem): popupItem, the read-only item popup that PopupItemPanel opens.

    // Grants a key list straight to the balances and offer slots, without a record.
    void AddRewardList(const std::vector<std::string>& keys, const std::vector<int>& counts);

    // Amounts of a stage, a boss level or a chapter (no side effects).
    int GetSingleStateRewardRuby(int stageLv, bool force) const;
    int GetSingleStateRewardGem(int stageLv) const;
    int GetSingleStateRewardSteel(int stageLv) const;
    int GetSingleStateRewardContact(int stageLv) const;
    float GetStageRewardFactor(int stageLv) const;
    engine::BigInteger GetStageRewardFactorExp(int stageLv, bool isFull) const;
    int GetBossModeRewardRuby(int stageLv) const;
    int GetBossModeRewardHeroExp(int stageLv) const;
    int GetBossModeRewardGem(int stageLv) const;
    int GetBossModeRewardGold(int stageLv) const;
    int GetBossModeRewardChest(int stageLv) const;
    float GetBossModeRewardExp(int stageLv) const;
    int GetRaidModeRewardRuby(int stageLv) const;
    int GetRaidModeRewardHeroExp(int stageLv) const;
    int GetRaidModeRewardGem(int stageLv) const;
    int GetRaidModeRewardGold(int stageLv) const;
    int GetRaidModeRewardChest(int stageLv) const;
    float GetRaidModeRewardExp(int stageLv) const;
    // The Steel for clearing chapter modeIdx.
    int GetStageClearReward(int modeIdx) const;

    // Result formulas: each clears both records and fills the current one (the offline
    // formula fills the offline one).
    void SetSingleStageReward(int stageLv, bool isClear);
    void SetBossStageReward(int stageLv, bool isClear, bool isRaid);
    void SetStageClearReward(int modeIdx);
    void SetResetReward(int stageLv);
    void SetOffLineReward(double timeDifferenceSeconds);
    // The offline popup: opened when the player was away for more than five minutes.
    void CheckOffLineReward();
    void OnOffLineReward();
    void OnCloseOffReward();

    // Waits five seconds, then hides the offline popup.
    engine::Co CloseTap();
    // Stops the reveal and the offline auto-close.
    void CloseRewardPanel();
    // Opens the reward popup for a record (a copy) or for hero and skill rewards.
    void PopupRewardPanel(RewardInfo record);
    void PopupRewardPanel(const std::vector<Rewards>& rewardList);
    // Opens the read-only item popup for the item reward rewards.rewardName.
    void PopupItemPanel(const Rewards& rewards);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    void GrantCurrencies(const RewardInfo& record);

    // The General row of key, or null (logged once per key).
    const GeneralData* GeneralRow(const std::string& key) const;
    // The stage reward row of a stage, the chapter row of a chapter index (past the table:
    // its last row; negative: the first); null when the table is missing (logged once).
    const SingleStageRewardData* StageRow(int stageLv) const;
    const SingleModeData* ChapterRow(int modeIdx) const;
    // The boss-mode table's row 0 (boss) or 1 (raid) when it lists key with both counts.
    const BossModeData* BossRow(int row, const std::string& key) const;
    int BossModeValue(int row, const std::string& key, int stageLv) const;
    float BossModeExp(int row, int stageLv, float cap) const;
    void LogOnce(const std::string& message) const;
    // Colour `index` of the item manager's grade colours, or null (logged once).
    const engine::Color* GradeColour(int index) const;
    // Registers and shows the reward popup with an empty row; false when it is missing.
    bool OpenRewardPopup();
    void RevealRewardPopup();
    mutable std::set<std::string> loggedOnce_;
};
