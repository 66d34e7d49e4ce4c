/*
 * Draws the player HUD from two sources, the castle HP held here and the saved player record, and
 * applies the experience rules that change that record. InitGame, Attacked and the experience
 * methods change the state first and then redraw through UpdateState. InitGame has to run before a
 * battle's first hit, because it refills the HP and re-arms castleFallen. The save manager must
 * exist before Start, as UpdateState reads its record directly.
 */
#include "game/shell/PlayerInfoUpdater.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "game/cards/CardManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelLock.h"

using engine::BigInteger;

namespace {

// A global card stat as a whole number (0 without a card manager).
int GlobalInt(UnitStatsType stat) {
    return CardManager::instance ? engine::Mathf::ToInt(CardManager::instance->GetGlobalVaule(stat)) : 0;
}

// The need is read afresh on each call, so after raising userLv callers ask again instead of
// reusing the old number. The fallback of 0 makes ExpFill report a full bar.
BigInteger CurrentNeed() {
    if (!LegionManager::instance) {
        engine::Debug::LogError("No roster manager: the level's experience need reads as 0.");
        return BigInteger::Zero();
    }
    return LegionManager::instance->GetCurExp(-1);
}

int MaxLevel() { return GoogleDataManager::instance->GetGeneralValue<int>("MaxLevel"); }

// A player name is shown as typed: markup in it is never interpreted.
void ShowName(const engine::Ref<engine::Text>& label, const std::string& name) {
    if (!label) return;
    label->richText = false;
    label->text = name;
}

// The decimal digits of the value added to `out`: without a text of their own for a value of
// 64 bits (a castle's HP), so a refresh writes into the label's kept room.
void AppendDigits(std::string& out, const BigInteger& value) {
    static const BigInteger lowest(std::numeric_limits<long long>::min());
    static const BigInteger highest(std::numeric_limits<long long>::max());
    // The conversion to long long below is valid only inside this range; larger values take the
    // slower route through a temporary string.
    if (value < lowest || value > highest) {
        out += value.ToString();
        return;
    }
    // A signed 64-bit value takes at most 20 characters, 19 digits and a sign, so the buffer
    // cannot overflow. to_chars adds no terminator, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    out.append(digits, end);
}

}  // namespace

std::string PlayerInfoUpdater::ExpText(float fill) {
    // A fill of 0.25 gives \"Exp. 25%\".
    return "Exp. " + engine::NumberFormat::F(static_cast<double>(fill * 100.0f), 0) + "%";
}

float PlayerInfoUpdater::ExpFill(const BigInteger& exp, const BigInteger& need) {
    // Returning here also keeps the division below away from a zero need. With a need of 1000,
    // experience 250 gives 0.25 and 1200 is clamped to 1.
    if (need.Sign() <= 0) return 1.0f;
    // A fill is a part of the bar: experience past the need (at the level cap) shows a
    // full bar and "Exp. 100%", negative saved experience an empty one.
    return engine::Mathf::Clamp01(static_cast<float>(exp) / static_cast<float>(need));
}

void PlayerInfoUpdater::UpdateState() {
    const SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;

    if (playerHPSlider) playerHPSlider->fillAmount = Utility::DivideToFloat(curPlayerCastleHP, maxPlayerCastleHP);
    const std::string level = "Lv." + std::to_string(user.userLv);
    if (userLevelPlay) userLevelPlay->text = level;
    if (userLevelMain) userLevelMain->text = level;
    if (playerText) {
        // Written over the label's own text, which keeps its room from one refresh to the next.
        std::string& text = playerText->text;
        text.clear();
        AppendDigits(text, curPlayerCastleHP);
        text += " / ";
        AppendDigits(text, maxPlayerCastleHP);
    }

    const float fill = ExpFill(user.userExp, CurrentNeed());
    if (playerEXP) playerEXP->fillAmount = fill;
    // Both percent texts read the battle bar's fill, as the lobby bar mirrors it.
    const float shownFill = playerEXP ? playerEXP->fillAmount : fill;
    if (playerExpText) playerExpText->text = ExpText(shownFill);

    // All icons go dark first, so those beyond the current number of lives stay hidden when that
    // number has dropped.
    for (auto& icon : playerHPList) {
        if (icon) icon->SetActive(false);
    }
    // Three lives plus the card bonus, limited to the icons available. With a bonus of 1, five
    // icons and playerHP 2, four icons show: the first two white, the other two grey.
    const int lives = GlobalInt(UnitStatsType::PlayerHPAdd) + 3;
    const int shown = std::min(lives, static_cast<int>(playerHPList.size()));
    for (int i = 0; i < shown; ++i) {
        auto& icon = playerHPList[static_cast<size_t>(i)];
        if (!icon) continue;
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->color = i < user.playerHP ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
        }
    }

    if (playerEXPMain) playerEXPMain->fillAmount = fill;
    if (playerExpTextMain) playerExpTextMain->text = ExpText(shownFill);

    ShowName(userName, user.userName);
    ShowName(userNameSetting, user.userName);
}

void PlayerInfoUpdater::InitGame() {
    // PlayerHPAdd counts twice in the HUD: here as castle HP and in UpdateState as extra life
    // icons. With CastleHP 10 and PlayerHPAdd 2 the castle starts at 42.
    maxPlayerCastleHP = 30 + GlobalInt(UnitStatsType::CastleHP) + GlobalInt(UnitStatsType::PlayerHPAdd);
    curPlayerCastleHP = maxPlayerCastleHP;
    castleDown_ = false;
    UpdateState();
}

void PlayerInfoUpdater::Attacked(float dmg) {
    // The HP is not clamped: 5 HP hit for 8 leaves -3, which the HP text shows as it is.
    curPlayerCastleHP -= BigInteger(dmg);
    // The castle falls once per battle; later hits only lower the shown HP.
    if (curPlayerCastleHP.Sign() <= 0 && !castleDown_) {
        // Set before the event is raised, so a listener that causes another hit cannot raise it a
        // second time.
        castleDown_ = true;
        castleFallen.Invoke();
    }
    UpdateState();
}

void PlayerInfoUpdater::RefreshLocks() {
    for (auto& lock : SaveManager::instance->lockList) {
        if (lock) lock->UpdateLock();
    }
}

void PlayerInfoUpdater::StartLevelUpPanel() {
    // Ends the wait of an earlier level-up. Otherwise a second level-up 5 seconds after the first
    // would have its panel hidden after 3 seconds instead of 8. It stops every coroutine of this
    // object, so any other one added here would end too.
    StopAllCoroutines();
    StartCoroutine(OffAfter(8.0f));
}

// A zero gain changes nothing and skips the redraw. At the maximum level the gain is dropped,
// unlike in AddExpLoop, which still stores it.
void PlayerInfoUpdater::AddExp(const BigInteger& exp) {
    if (exp.IsZero()) return;
    SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;
    // Negative saved experience counts as 0, so it does not eat into the new gain.
    if (user.userExp.Sign() < 0) user.userExp = 0;
    if (user.userLv >= MaxLevel()) return;

    const BigInteger need = CurrentNeed();
    if (user.userExp + exp < need) {
        user.userExp += exp;
    } else {
        // With a need of 1000, 900 saved and 300 gained, the level rises by one and 200 carries
        // over.
        user.userExp = user.userExp + exp - need;
        user.userLv += 1;
        // Surplus never carries a second level.
        const BigInteger nextNeed = CurrentNeed();
        // The surplus is held 500 below the next need, but not under 0. A surplus of 1500 against
        // a next need of 1200 becomes 700; against a next need of 400 it becomes 0.
        if (user.userExp >= nextNeed) user.userExp = BigInteger::Max(nextNeed - 500, BigInteger::Zero());
        if (lvUpSound) AudioManager::PlaySound(lvUpSound, engine::Vector3::zero(), 2);
        // Follows the level change, so locks are updated with the new level already in the record.
        RefreshLocks();
        if (RewardManager* rewards = RewardManager::instance.get()) {
            // The reward is chosen by the level just reached, and the icons and the grant follow
            // from that choice.
            rewards->SetLevelUpReward(user.userLv);
            rewards->MakeCurrentRewardIcon(levelUpRewardPanel.get(), false);
            rewards->GetReward(false);
        }
        StartLevelUpPanel();
    }
    instance->UpdateState();
}

// The panel is tested again after the wait, since it may be gone by then.
engine::Co PlayerInfoUpdater::OffAfter(float sec) {
    if (levelUpPanel) levelUpPanel->SetActive(true);
    co_await engine::WaitForSeconds(sec);
    if (levelUpPanel) levelUpPanel->SetActive(false);
}

// Stores the name exactly as passed, without trimming or cutting, and marks it as set. Only the
// two name labels are redrawn.
void PlayerInfoUpdater::UpdateName(const std::string& name) {
    SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;
    user.userName = name;
    user.isNameSet = true;
    ShowName(userName, name);
    ShowName(userNameSetting, name);
}

void PlayerInfoUpdater::SetWeaponType(const std::string& weaponType, const std::string& skillName) {
    _curWeaponType = weaponType;
    _curSkillName = skillName;
    if (!playerMPSlider) return;
    engine::Transform& bar = playerMPSlider->transform();
    auto childImage = [&](int index) -> engine::Image* {
        // A bar with fewer children yields null, and the code below skips that part.
        return index < bar.childCount() ? bar.GetChild(index)->gameObject()->GetComponent<engine::Image>() : nullptr;
    };
    engine::Image* fillImage = childImage(0);
    engine::Image* icon = childImage(1);
    // Without a skill both the icon and the fill turn fully transparent, and the weapon type does
    // not matter.
    if (skillName.empty()) {
        if (icon) {
            icon->sprite = nullptr;
            icon->color = engine::Color(0, 0, 0, 0);
        }
        if (fillImage) fillImage->color = engine::Color(0, 0, 0, 0);
        return;
    }
    if (icon) {
        icon->sprite = CardManager::instance ? CardManager::instance->GetImage(skillName) : nullptr;
        icon->color = engine::Color(1, 1, 1, 1);
    }
    if (!fillImage) return;
    // Weapon types share colours in pairs; any other type leaves the fill's colour unchanged.
    if (weaponType == "Sword" || weaponType == "Axe") fillImage->color = manaColorSword;
    else if (weaponType == "Dagger" || weaponType == "Bow") fillImage->color = manaColorDagger;
    else if (weaponType == "MagicSword" || weaponType == "Staff") fillImage->color = manaColorStaff;
}

void PlayerInfoUpdater::TestLevelUp(int /*lv*/) {
    SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;
    // The forced level starts from zero experience, whatever had been collected before.
    user.userExp = 0;
    if (RewardManager* rewards = RewardManager::instance.get()) {
        rewards->SetLevelUpReward(user.userLv);
        rewards->MakeCurrentRewardIcon(levelUpRewardPanel.get(), false);
        rewards->GetReward(false);
    }
    user.userLv += 1;
    RefreshLocks();
    StartLevelUpPanel();
    UpdateState();
}

void PlayerInfoUpdater::TestResetCool() {
    if (instance) instance->UpdateState();
}

void PlayerInfoUpdater::AddExpLoop(const BigInteger& exp) {
    SaveManager::UserDataPlayer& user = SaveManager::instance->userDataPlayer;
    // Added before the level check, so experience gained at the maximum level still accumulates in
    // the record.
    user.userExp += exp;
    const int maxLevel = MaxLevel();
    if (user.userLv >= maxLevel) return;
    // Each pass pays one level's need and reads the next. From 0 with a gain of 300 and needs of
    // 100 and then 150, two levels pass and 50 remains, provided the third need is above 50. The
    // level rises on each pass, so the loop ends at maxLevel at the latest.
    while (user.userLv < maxLevel) {
        const BigInteger need = CurrentNeed();
        if (user.userExp < need) break;
        if (lvUpSound) AudioManager::PlaySound(lvUpSound, engine::Vector3::zero(), 0);
        user.userExp -= need;
        user.userLv += 1;
        RefreshLocks();
    }
    UpdateState();
}

void PlayerInfoUpdater::PopupRewardPanel(bool isPlayerWin) {
    ZrGameManager* game = ZrGameManager::instance.get();
    if (!game) {
        engine::Debug::LogWarning("No game manager: the result panel is not opened.");
        return;
    }
    if (isPlayerWin) game->PopUpPlayerWinPanel();
    else game->PopUpPlayerLosePanel();
}
