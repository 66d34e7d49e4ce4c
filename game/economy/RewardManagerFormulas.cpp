// What a result is worth: the stage, boss, raid, chapter-clear, run-over and offline
// formulas of the reward manager, and the straight grant of a key list.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardManager.h"
#include "game/combat/UnitStatsType.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"

using engine::BigInteger;
using engine::Mathf;

namespace {

// Callers add or multiply in long long first and narrow here, so an oversized total stops at the
// int limit instead of wrapping to the other sign.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A big integer as an int, saturated at the ends of the range.
int SaturatedInt(const BigInteger& v) {
    // Both range checks come before the cast, so the cast sees only values that fit an int.
    if (v > BigInteger(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v < BigInteger(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Pow(n; a, b, c): a·n² + b·n + c.
BigInteger Quadratic(int n, double a, double b, double c) {
    // The coefficients lose their fractions before the formula runs, so 0.9 counts as 0. With n =
    // 3 and coefficients 1, 2 and 5 the result is 9 + 6 + 5 = 20.
    return Utility::GetPow(BigInteger(n), 0, 0, Mathf::ToInt(a), Mathf::ToInt(b), Mathf::ToInt(c));
}

// Without a card manager the bonus is 0, which leaves both the flat and the percentage bonuses
// below without effect.
float Global(UnitStatsType stat) { return CardManager::instance ? CardManager::instance->GetGlobalVaule(stat) : 0.0f; }

// The index also addresses the count lists that run parallel to the key list, so callers must
// check it against their sizes. A key listed twice resolves to its first position, and an absent
// key gives -1.
int Position(const std::vector<std::string>& list, const std::string& key) {
    const auto it = std::find(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The pointer leads into the live save data, not a copy, and is null while there is no save
// manager.
const SaveManager::UserDataPlayer* Player() {
    return SaveManager::instance ? &SaveManager::instance->userDataPlayer : nullptr;
}

}  // namespace

// A missing data hub, a missing table and a missing key all give null, so callers handle one case
// and fall back to zero or an empty reward.
const GeneralData* RewardManager::GeneralRow(const std::string& key) const {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const GeneralData* row = hub && hub->general ? hub->general->Find(key) : nullptr;
    if (!row) LogOnce("The General key '" + key + "' is missing; the reward that needs it is 0.");
    return row;
}

// The set keeps the full text, so one message is logged once per manager, while the same problem
// with another key or row number is logged again. The set is mutable so that the const formulas
// can report.
void RewardManager::LogOnce(const std::string& message) const {
    if (loggedOnce_.insert(message).second) engine::Debug::LogError(message);
}

const SingleStageRewardData* RewardManager::StageRow(int stageLv) const {
    const SpawnManager* spawn = SpawnManager::instance.get();
    const StageManager* stages = StageManager::instance.get();
    // The check on totalModeCount also keeps the modulo below from dividing by zero.
    if (!spawn || !spawn->singleStage || spawn->singleStage->Count() == 0 || !stages || stages->totalModeCount <= 0) {
        LogOnce("The stage reward table is not set; stage rewards that need it are 0.");
        return nullptr;
    }
    // The table repeats every totalModeCount stages: with 50 of them, stage 120 reads row 20.
    const int row = StageManager::SafeStage(stageLv, "Stage reward") % stages->totalModeCount;
    // The table can be shorter than the repeat cycle; stages that fall in the gap share its last
    // row.
    if (row >= spawn->singleStage->Count()) {
        LogOnce("The stage reward table has no row " + std::to_string(row) + "; its last row is used.");
        return &spawn->singleStage->dataArray.back();
    }
    return &spawn->singleStage->dataArray[static_cast<size_t>(row)];
}

const SingleModeData* RewardManager::ChapterRow(int modeIdx) const {
    const StageManager* stages = StageManager::instance.get();
    const SingleMode* table = stages ? stages->singleMode : nullptr;
    if (!table || table->Count() == 0) {
        LogOnce("The chapter table is not set; chapter rewards that need it are 0.");
        return nullptr;
    }
    // Chapters do not wrap round as stages do in StageRow; an index outside the table is pulled to
    // the nearest end.
    if (modeIdx < 0) {
        LogOnce("Chapter " + std::to_string(modeIdx) + " is negative; the first chapter row is used.");
        return &table->dataArray.front();
    }
    if (modeIdx >= table->Count()) {
        LogOnce("Chapter " + std::to_string(modeIdx) + " is past the chapter table; its last row is used.");
        return &table->dataArray.back();
    }
    return &table->dataArray[static_cast<size_t>(modeIdx)];
}

// trunc(count[i]) + s × trunc(percount[i]) of the key's position in the boss table's row.
int RewardManager::BossModeValue(int row, const std::string& key, int stageLv) const {
    const BossModeData* data = BossRow(row, key);
    if (!data) return 0;
    // No check is needed on the index, because BossRow returns a row only when the key is listed
    // and both count lists reach its position.
    const size_t i = static_cast<size_t>(Position(data->clearrewardlist, key));
    // Each factor is truncated before the multiplication, so fractions in the table do not build
    // up over levels. A count of 3.7 and a per-level count of 2.5 at level 4 give 3 + 4 × 2 = 11,
    // not 13.
    return ClampToInt(static_cast<long long>(Mathf::ToInt(data->clearrewardlistcount[i])) +
                      static_cast<long long>(stageLv) * Mathf::ToInt(data->clearrewardlistpercount[i]));
}

float RewardManager::BossModeExp(int row, int stageLv, float cap) const {
    const BossModeData* data = BossRow(row, "Exp");
    if (!data) return 0.0f;
    const size_t i = static_cast<size_t>(Position(data->clearrewardlist, "Exp"));
    // Unlike BossModeValue this keeps the fractions, since the result is a multiplier. It grows in
    // a line up to the cap: from 1 with 0.5 per level and a cap of 6, level 8 gives 5 and level 12
    // gives 6 instead of 7.
    return std::min(data->clearrewardlistcount[i] + data->clearrewardlistpercount[i] * static_cast<float>(stageLv), cap);
}

const BossModeData* RewardManager::BossRow(int row, const std::string& key) const {
    const char* mode = row == 0 ? "boss mode" : "raid mode";
    if (!bossStageData || row >= bossStageData->Count()) {
        LogOnce(std::string("The boss-mode table has no ") + mode + " row; its rewards are 0.");
        return nullptr;
    }
    const BossModeData& data = bossStageData->dataArray[static_cast<size_t>(row)];
    const int i = Position(data.clearrewardlist, key);
    // The key list and the two count lists are filled separately and may differ in length. A key
    // without both counts is refused here, which lets the callers index the lists directly.
    if (i < 0 || static_cast<size_t>(i) >= data.clearrewardlistcount.size() ||
        static_cast<size_t>(i) >= data.clearrewardlistpercount.size()) {
        LogOnce(std::string("The ") + mode + " row has no reward '" + key + "' with both counts; it gives 0.");
        return nullptr;
    }
    return &data;
}

void RewardManager::AddRewardList(const std::vector<std::string>& keys, const std::vector<int>& counts) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("No save manager: the reward list is not granted.");
        return;
    }
    // A short count list is reported but does not stop the grant; the pairs that are complete are
    // still paid.
    if (counts.size() < keys.size()) {
        engine::Debug::LogError("A reward list has " + std::to_string(keys.size()) + " keys but " +
                                std::to_string(counts.size()) + " counts; the keys without a count grant nothing.");
    }
    auto& user = save->userDataPlayer;
    auto& chests = save->equippedInfo.chestReward;
    const size_t n = std::min(keys.size(), counts.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& key = keys[i];
        const int count = counts[i];
        // The Use methods take an amount to spend, so the negated count pays in. The key names are
        // crossed with the save names: "Gem" goes to the diamond balance and "Ruby" to the gem
        // balance. A key that matches no branch, such as "Gold" or "Exp", is skipped silently.
        if (key == "Gem") save->UseDiamond(-count);
        else if (key == "Ruby") save->UseGem(-count);
        else if (key == "Contact") save->UseContact(-count);
        else if (key == "Steel") save->UseStone(-count);
        else if (key == "Stats") save->AddScroll(count);
        else if (key == "Mastery") user.curMastery += count;
        else if (key == "Mastery2") user.curMastery2 += count;
        else if (key == "CardPoint") user.curCardPoint.rewardCount += count;
        else if (key.size() == 6 && key.starts_with("Chest") && key[5] >= '1' && key[5] <= '5') {
            // The digit is one-based and the slots are zero-based, so "Chest1" adds to slot 0. The
            // size test below drops a chest whose slot the save does not hold.
            const size_t slot = static_cast<size_t>(key[5] - '1');
            if (slot < chests.size()) chests[slot].rewardCount += count;
        }
    }
}

int RewardManager::GetSingleStateRewardRuby(int stageLv, bool /*force*/) const {
    // SetOffLineReward relies on this: for a best stage of 0 to 4 it asks for stage -1 and must
    // get 0.
    if (stageLv < 0) return 0;
    const SingleStageRewardData* stage = StageRow(stageLv);
    if (!stage || Position(stage->clearrewardlist, "Ruby") < 0) return 0;
    // The stage manager is used without a check because StageRow returns a row only when it
    // exists.
    const SingleModeData* chapter = StageManager::instance->GetStageModeData(stageLv);
    if (!chapter) return 0;
    // The integer division makes five stages share one amount: stages 10 to 14 all use n = 2.
    return SaturatedInt(Quadratic(stageLv / 5, chapter->ruby1, chapter->ruby2, chapter->ruby3));
}

int RewardManager::GetSingleStateRewardGem(int stageLv) const {
    const SingleStageRewardData* stage = StageRow(stageLv);
    const int at = stage ? Position(stage->clearrewardlist, "Gem") : -1;
    if (at < 0) return 0;
    const SaveManager::UserDataPlayer* user = Player();
    // A stage below the player's best pays no Gem, so replaying old stages cannot earn it.
    if (!user || stageLv < user->maxStage) return 0;
    if (static_cast<size_t>(at) >= stage->clearrewardcount.size()) {
        LogOnce("A stage reward row lists \"Gem\" without its count; it gives no Gem.");
        return 0;
    }
    const SingleModeData* chapter = StageManager::instance->GetStageModeData(stageLv);
    if (!chapter) return 0;
    // The row's count multiplies the chapter formula. At stage 12, n is 2; with coefficients 0, 1
    // and 3 the formula gives 5, and a count of 2 makes it 10 Gem.
    return SaturatedInt(Quadratic(stageLv / 5, chapter->gem1, chapter->gem2, chapter->gem3) *
                        BigInteger(stage->clearrewardcount[static_cast<size_t>(at)]));
}

int RewardManager::GetSingleStateRewardSteel(int stageLv) const {
    const SaveManager::UserDataPlayer* user = Player();
    // One Steel for a stage at or beyond the player's best, none for a replay or without a save
    // manager.
    return user && stageLv >= user->maxStage ? 1 : 0;
}

// Weapon chests follow the Steel rule, so a change to that rule changes both.
int RewardManager::GetSingleStateRewardContact(int stageLv) const { return GetSingleStateRewardSteel(stageLv); }

float RewardManager::GetStageRewardFactor(int /*stageLv*/) const { return 1.0f; }

BigInteger RewardManager::GetStageRewardFactorExp(int stageLv, bool isFull) const {
    const SaveManager::UserDataPlayer* user = Player();
    const GeneralData* maxLevel = GeneralRow("MaxLevel");
    const GeneralData* factor = GeneralRow("ExpFactor");
    if (!user || !maxLevel || !factor) return BigInteger(0);
    // At the level cap stages stop giving experience, and this holds for boss and raid results
    // too, since they scale this value.
    if (user->userLv >= maxLevel->value_int) return BigInteger(0);
    if (factor->value_int_list.empty()) {
        LogOnce("ExpFactor has no base experience; stages give no experience.");
        return BigInteger(0);
    }
    const BigInteger base(factor->value_int_list[0]);
    // How many stages the played one lies below the player's best; zero or less means it is not a
    // replay.
    const int d = user->maxStage - stageLv;
    if (isFull || d <= 0) return base;
    const std::vector<float>& f = factor->value_float_list;
    if (f.size() < 2) {
        LogOnce("ExpFactor needs a start factor and a decrease per stage; a replayed stage gives no experience.");
        return BigInteger(0);
    }
    // Each stage below the best lowers the share. With a start factor of 0.8 and a decrease of
    // 0.1, three stages below pays half of the base. Ten stages below would give -0.2, which the
    // floor turns into 0 so that experience is not taken away.
    return Utility::MultiWithFloat(base, std::max(0.0f, f[0] - f[1] * static_cast<float>(d)));
}

int RewardManager::GetBossModeRewardRuby(int stageLv) const { return BossModeValue(0, "Ruby", stageLv); }
int RewardManager::GetBossModeRewardHeroExp(int stageLv) const { return BossModeValue(0, "HeroExp", stageLv); }
int RewardManager::GetBossModeRewardGem(int stageLv) const { return BossModeValue(0, "Gem", stageLv); }
int RewardManager::GetBossModeRewardGold(int stageLv) const { return BossModeValue(0, "Gold", stageLv); }
int RewardManager::GetBossModeRewardChest(int stageLv) const { return BossModeValue(0, "Chest", stageLv); }
// The result multiplies the stage experience, so a boss clear pays at most six times the base.
float RewardManager::GetBossModeRewardExp(int stageLv) const { return BossModeExp(0, stageLv, 6.0f); }
int RewardManager::GetRaidModeRewardRuby(int stageLv) const { return BossModeValue(1, "Ruby", stageLv); }
int RewardManager::GetRaidModeRewardHeroExp(int stageLv) const { return BossModeValue(1, "HeroExp", stageLv); }
int RewardManager::GetRaidModeRewardGem(int stageLv) const { return BossModeValue(1, "Gem", stageLv); }
int RewardManager::GetRaidModeRewardGold(int stageLv) const { return BossModeValue(1, "Gold", stageLv); }
int RewardManager::GetRaidModeRewardChest(int stageLv) const { return BossModeValue(1, "Chest", stageLv); }
// Raids share the boss formula but read row 1 and may reach eighteen times the base.
float RewardManager::GetRaidModeRewardExp(int stageLv) const { return BossModeExp(1, stageLv, 18.0f); }

int RewardManager::GetStageClearReward(int modeIdx) const {
    const SaveManager::UserDataPlayer* user = Player();
    const int c = user ? user->clearStageMode : 0;
    int a = 40;
    // Chapters twenty or more behind clearStageMode skip the lookup and keep the floor of 40.
    if (modeIdx > c - 20) {
        const SingleModeData* chapter = ChapterRow(modeIdx);
        const int perChapter = StageManager::instance ? StageManager::instance->countPerRound : 0;
        const double gem2 = chapter ? chapter->gem2 : 0.0;
        const double byDistance = 80.0 - 10.0 * (static_cast<double>(c) - modeIdx);
        // The nearer the chapter is to clearStageMode, the more it pays, limited by gem2 times the
        // stages per chapter. With clearStageMode 10, chapter 8 gives 80 - 20 = 60 if that limit
        // allows it. From four chapters behind, or without a chapter row, the floor of 40 applies.
        a = std::max(40, Mathf::ToInt(std::min(byDistance, gem2 * perChapter)));
    }
    // A chapter at or past clearStageMode earns 20 more: with clearStageMode 10, chapter 10 gives
    // up to 80 + 20 = 100.
    return modeIdx < c ? a : a + 20;
}

void RewardManager::SetSingleStageReward(int stageLv, bool isClear) {
    ClearPoint();
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("No save manager: the stage reward is empty.");
        return;
    }
    auto& user = save->userDataPlayer;
    RewardInfo& r = curRewardInfo;
    const BigInteger stageGold = GetSingleStateRewardGold(stageLv, false);
    if (isClear) {
        // This writes to the save, so the formula must run once per result; a second call would
        // raise skipStage again. It counts up to 3 and only while the player is on the best stage.
        if (user.curStage == user.maxStage) user.skipStage = std::min(user.skipStage + 1, 3);
        r.gold = stageGold;
        r.curStageGold = SaturatedInt(stageGold);
        r.ruby = GetSingleStateRewardRuby(stageLv, false);
        // The bonus is a whole percentage: 25 gives a factor of 1.25.
        const float expFactor = static_cast<float>(Mathf::ToInt(Global(UnitStatsType::CastleExp0)) + 100) / 100.0f;
        r.exp = Utility::MultiWithFloat(GetStageRewardFactorExp(stageLv, false), expFactor);
        r.heroExp = 80;
        if (SpawnManager::instance && !Utility::IsNullOrEmpty(SpawnManager::instance->curAddBoss)) {
            // An event boss on the stage pays twice the stage gold more.
            r.gold += stageGold * BigInteger(2);
            r.heroExp += 80;
        }
        // Each stage number divisible by three, stage 0 included, adds one "LvCard1".
        if (stageLv % 3 == 0) r.lvCard[0] = 1;
    } else {
        user.skipStage = 0;
        // A lost stage pays four times the stage gold and five times the Ruby, but no experience,
        // and curStageGold keeps its cleared value.
        r.gold = Utility::MultiWithFloat(stageGold, 4.0f);
        r.ruby = ClampToInt(5LL * GetSingleStateRewardRuby(stageLv, false));
        r.heroExp = 80;
        r.lvCard[0] = 1;
    }
    // Interest on the gold held, capped before it is converted.
    if (const GeneralData* rate = GeneralRow("AddGoldPerStage")) {
        const BigInteger product = Utility::MultiWithFloat(user.gold, rate->value_float);
        const BigInteger cap(static_cast<long long>(Mathf::ToInt(Global(UnitStatsType::GoldIncMax))) + rate->value_int);
        // The comparison is made on big integers, so a huge balance is capped before anything is
        // narrowed to int. With 1000 gold, a rate of 0.05 and a cap of 30 + 10, the interest is 40
        // instead of 50.
        const BigInteger interest = product < cap ? product : cap;
        r.curAddGold = SaturatedInt(interest);
        r.gold += interest;
    }
    // The flat bonuses come after the multipliers, so a loss does not multiply them, and they are
    // paid on a clear and on a loss alike.
    r.gold += BigInteger(Mathf::ToInt(Global(UnitStatsType::GoldPerRound)));
    r.ruby = ClampToInt(static_cast<long long>(r.ruby) + Mathf::ToInt(Global(UnitStatsType::RubyPerRound)));
    // The hero bonus is applied last and so covers the event-boss share: 80 + 80 with a bonus of
    // 25 gives 125 × 160 / 100 = 200.
    const float heroFactor = static_cast<float>(Mathf::ToInt(Global(UnitStatsType::AllHeroExpAdd)) + 100);
    r.heroExp = Mathf::ToInt(heroFactor * static_cast<float>(r.heroExp) / 100.0f);
}

void RewardManager::SetBossStageReward(int stageLv, bool isClear, bool isRaid) {
    ClearPoint();
    // A lost boss or raid battle pays nothing, but the records are cleared first so that no
    // earlier result can be shown or granted.
    if (!isClear) return;
    const int row = isRaid ? 1 : 0;
    int perLevel = 0;
    if (bossStageData && row < bossStageData->Count()) {
        perLevel = bossStageData->dataArray[static_cast<size_t>(row)].perroundlvupcount;
    } else {
        LogOnce(std::string("The boss-mode table has no ") + (isRaid ? "raid" : "boss") + " mode row; its rewards are 0.");
    }
    const int s = stageLv;
    // Translates the boss level into the stage whose gold and experience serve as the base: level
    // 4 with 10 stages per level uses stage 40.
    const long long scaled = static_cast<long long>(s) * perLevel;
    const int stage = ClampToInt(scaled);
    RewardInfo& r = curRewardInfo;
    r.gem = isRaid ? GetRaidModeRewardGem(s) : GetBossModeRewardGem(s);
    r.ruby = isRaid ? GetRaidModeRewardRuby(s) : GetBossModeRewardRuby(s);
    r.heroExp = isRaid ? GetRaidModeRewardHeroExp(s) : GetBossModeRewardHeroExp(s);
    // The table's "Gold" entry is a multiplier of the stage gold, not an amount.
    r.gold = BigInteger(isRaid ? GetRaidModeRewardGold(s) : GetBossModeRewardGold(s)) *
             GetSingleStateRewardGold(stage, false);
    // Asking for the full base switches off the replay decrease, so a low boss level is not
    // punished for the player's high best stage.
    r.exp = Utility::MultiWithFloat(GetStageRewardFactorExp(stage, true),
                                    isRaid ? GetRaidModeRewardExp(s) : GetBossModeRewardExp(s));
    // The "Chest" entry is a value from which one tier is picked, not a number of chests. Only
    // raids can reach the fifth tier.
    GetChestCount(isRaid ? GetRaidModeRewardChest(s) : GetBossModeRewardChest(s), r.chest, isRaid);
}

void RewardManager::SetStageClearReward(int modeIdx) {
    ClearPoint();
    const SaveManager::UserDataPlayer* user = Player();
    if (!user) {
        engine::Debug::LogError("No save manager: the chapter-clear reward is empty.");
        return;
    }
    const int c = user->clearStageMode;
    RewardInfo& r = curRewardInfo;
    r.steel = 0;
    // Five percent of the Ruby held, rounded down: 250 Ruby add 12 Steel. The Ruby itself is not
    // spent.
    const int rubyShare = Mathf::ToInt(static_cast<float>(user->gem) * 0.05f);
    // Chapters up to six behind clearStageMode, and all later ones, use the distance formula;
    // older ones take the flat 40 in the other branch.
    if (modeIdx > c - 7) {
        // Gem is paid only for a chapter at or past clearStageMode, so clearing an old chapter
        // again gives Steel alone.
        if (modeIdx >= c) {
            const SingleModeData* chapter = ChapterRow(modeIdx);
            r.gem = chapter ? Mathf::ToInt(chapter->gem3) : 0;
        }
        r.steel = ClampToInt(static_cast<long long>(GetStageClearReward(modeIdx)) + rubyShare);
    } else {
        r.gem = 0;
        r.steel = ClampToInt(static_cast<long long>(rubyShare) + 40);
    }
}

void RewardManager::SetResetReward(int stageLv) {
    ClearPoint();
    const SaveManager::UserDataPlayer* user = Player();
    if (!user) {
        engine::Debug::LogError("No save manager: the run-over reward is empty.");
        return;
    }
    const int m = user->curSelectStage;
    // The fallback of 1 keeps the division below valid when there is no usable stage count.
    const int n = StageManager::instance && StageManager::instance->countPerRound > 0
                      ? StageManager::instance->countPerRound
                      : 1;
    const int a = GetStageClearReward(m);
    // How far the run got past the first stage of its chapter.
    const long long k = static_cast<long long>(stageLv) - static_cast<long long>(m) * n;
    if (k < 0) {
        // A stage before the run's chapter: no Steel, rather than a negative amount that the
        // grant would take from the balance.
        engine::Debug::LogWarning("The run ended at stage " + std::to_string(stageLv) + ", before its chapter " +
                                  std::to_string(m) + "; the run-over reward has no Steel.");
        return;
    }
    RewardInfo& r = curRewardInfo;
    // Steel grows with the distance covered: 5 of 10 stages at a full reward of 60 give 30. The
    // share is not limited to one chapter, so 15 stages give 90.
    r.steel = Mathf::ToInt(static_cast<float>(k) / static_cast<float>(n) * static_cast<float>(a));
    // A run of more than ten stages also earns a tenth of the Ruby held, so 250 Ruby add 25 Steel.
    if (k > 10) r.steel = ClampToInt(static_cast<long long>(r.steel) + Mathf::ToInt(static_cast<float>(user->gem) * 0.1f));
}

void RewardManager::SetOffLineReward(double timeDifferenceSeconds) {
    const SaveManager::UserDataPlayer* user = Player();
    const GeneralData* rate = GeneralRow("OfflineRewardFactor");
    const GeneralData* ceiling = GeneralRow("OfflineRewardMax");
    const GeneralData* log = GeneralRow("OfflineRewardLog");
    const float t = static_cast<float>(timeDifferenceSeconds);
    const int st = std::max(user ? user->maxStage : 0, 0);
    // The exponential falls from 1 towards 0 as the absence grows, so the reward rises quickly at
    // first and then levels off at the ceiling. A rate of 0.0001 over 10000 seconds leaves about
    // 0.37, which earns about 63 percent of the ceiling.
    const float e = std::exp(-t * (rate ? rate->value_float : 0.0f));
    // The best stage itself must be asked for, because any lower stage gives no Gem.
    const int gemBase = GetSingleStateRewardGem(st);
    // Takes the last stage of the previous group of five: a best stage of 23 gives 23 - 3 - 1 =
    // 19.
    const int rubyBase = GetSingleStateRewardRuby(st - st % 5 - 1, false);
    const BigInteger goldBase = GetSingleStateRewardGold(st, false);
    curRewardInfoOffLine.Clear();
    if (!log || log->value_float_list.size() < 3) {
        if (log) LogOnce("OfflineRewardLog needs three multipliers (gold, Ruby, Gem); the offline reward is empty.");
        return;
    }
    const std::vector<float>& l = log->value_float_list;
    // The floor of 0.1 pays a small reward even when the rate or ceiling row is missing.
    const float f = std::max((1.0f - e) * (ceiling ? ceiling->value_float : 0.0f), 0.1f);
    curRewardInfoOffLine.gold = Utility::MultiWithFloat(goldBase, f * l[0]);
    // The product is truncated once at the end: a factor of 6.32, a multiplier of 0.5 and a base
    // of 20 Ruby give 63.
    curRewardInfoOffLine.ruby = Mathf::ToInt(static_cast<double>(f) * l[1] * rubyBase);
    curRewardInfoOffLine.gem = Mathf::ToInt(static_cast<double>(f) * l[2] * gemBase);
}

void RewardManager::CheckOffLineReward() {
    const SaveManager::UserDataPlayer* user = Player();
    if (!user) return;
    // A shorter absence leaves lastRewardTime untouched here, so the waiting time keeps counting
    // towards the next check.
    if (engine::DateTime::UtcNow().SecondsSince(user->lastRewardTime) > 5 * 60) OnOffLineReward();
}

void RewardManager::OnOffLineReward() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    if (popupOffLineReward) popupOffLineReward->SetActive(true);
    // One clock reading serves both the reward and the new lastRewardTime, so no time between the
    // two is lost or paid twice.
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The offline record must be filled before the icons are built and the reward is granted,
    // since both read it.
    SetOffLineReward(now.SecondsSince(save->userDataPlayer.lastRewardTime));
    if (offLineReward) {
        MakeCurrentRewardIcon(offLineReward.get(), true);
    } else {
        LogOnce("The offline popup has no reward row; its icons are not shown.");
    }
    // The grant happens when the popup opens, not when it closes, and goes ahead even if the popup
    // or its row is missing.
    GetReward(true);
    // Moving the time forward keeps the same absence from being paid again.
    save->userDataPlayer.lastRewardTime = now;
}

void RewardManager::OnCloseOffReward() {
    // Closing just hides the popup; the reward was already granted when it opened.
    if (popupOffLineReward) popupOffLineReward->SetActive(false);
}
