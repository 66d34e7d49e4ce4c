#pragma once

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioClip;
}

// The player HUD: castle HP of the running battle, the run's lives, the account level
// with its experience bars, the player's name, the level-up panel and the mana bar's
// skill slot. It also owns the rules of account experience and level-up.
class PlayerInfoUpdater : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerInfoUpdater> instance;  // the first to wake keeps it

    // Widgets, set by the scene builder; any may be missing and is then skipped.
    engine::Ref<engine::Image> playerHPSlider;
    engine::BigInteger curPlayerCastleHP = 30;
    engine::BigInteger maxPlayerCastleHP = 30;
    engine::Ref<engine::Image> playerMPSlider;  // child 0: the fill image, child 1: the skill icon
    float curMP = 0.0f;
    float maxMP = 0.0f;
    engine::Ref<engine::Text> playerText;
    std::vector<engine::Ref<engine::GameObject>> playerHPList;  // life icons, in order
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> userNameSetting;
    engine::Ref<engine::GameObject> pvpImagePlay;
    engine::Ref<engine::Text> userLevelPlay;
    engine::Ref<engine::Text> userLevelMain;
    engine::Ref<engine::Image> playerEXP;
    engine::Ref<engine::Text> playerExpText;
    engine::Ref<engine::Image> playerEXPMain;
    engine::Ref<engine::Text> playerExpTextMain;
    engine::Ref<engine::GameObject> buffList;
    engine::Ref<engine::GameObject> levelUpPanel;
    engine::Ref<engine::Transform> levelUpRewardPanel;
    const engine::AudioClip* lvUpSound = nullptr;
    engine::Ref<engine::GameObject> lvUpEffect;
    engine::Color manaColorSword = engine::Color::white();
    engine::Color manaColorDagger = engine::Color::white();
    engine::Color manaColorStaff = engine::Color::white();
    std::string _curWeaponType = "Sword";
    std::string _curSkillName;

    // Raised once when a hit takes the castle to 0 HP or below: the battle's lose path.
    engine::Event<> castleFallen;

    // Redraws everything from the fields and the save record.
    void UpdateState();
    // Fills the castle HP for a new battle.
    void InitGame();
    // A hit on the castle.
    void Attacked(float dmg);
    // A gain of account experience: at most one level per call.
    void AddExp(const engine::BigInteger& exp);
    // Shows the level-up panel for `sec` seconds of game time.
    engine::Co OffAfter(float sec);
    // Stores the player's name and shows it.
    void UpdateName(const std::string& name);
    // Sets the mana bar's skill icon and fill colour.
    void SetWeaponType(const std::string& weaponType, const std::string& skillName);
    // The debug options' forced level-up; `lv` is not used.
    void TestLevelUp(int lv);
    void TestResetCool();
    // Gains that may carry several levels, without level rewards.
    void AddExpLoop(const engine::BigInteger& exp);
    // Opens the battle's win panel (true) or lose panel (false).
    void PopupRewardPanel(bool isPlayerWin);
    void SetRankImage() {}
    void UpdateInfoBtn() {}
    void UpdateNamePvP() {}

    // The fill of the experience bar: experience over the level's need, within 0 to 1;
    // full when the need is 0 or less.
    static float ExpFill(const engine::BigInteger& exp, const engine::BigInteger& need);
    // "Exp. {0}%" with the fill times 100, without decimals.
    static std::string ExpText(float fill);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void Start() override { UpdateState(); }

private:
    void RefreshLocks();
    void StartLevelUpPanel();
    bool castleDown_ = false;  // the lose path already ran for this battle
};
