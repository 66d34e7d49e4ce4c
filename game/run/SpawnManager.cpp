/*
 * Sets up and runs the enemy side of a battle. StartEnemyGen and StartBoss turn the stage into a
 * level, key lists and a squad count, clear the field, stop the old coroutines and start
 * CheckWave. CheckWave launches waves and watches the field while GenCorutineWave spawns the
 * squads, and isGenWave passes the turn between them. A dungeon battle runs GenCorutine instead,
 * which tops the field up by head count. Squads are made by Build and entered in spawnList by
 * Record.
 */
#include "game/run/SpawnManager.h"

#include <algorithm>
#include <cmath>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/QuestManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridSlot.h"
#include "game/run/StageManager.h"
#include "game/run/UnitSet.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/UIMessage.h"

namespace {

using GAME_MODE = ZrGameManager::GAME_MODE;

GAME_MODE CurrentMode() {
    return ZrGameManager::instance ? ZrGameManager::instance->curGameMode : GAME_MODE::GAME_STATE_SINGLE;
}

int CurStage() { return SaveManager::instance ? SaveManager::instance->userDataPlayer.curStage : 0; }
int MaxStage() { return SaveManager::instance ? SaveManager::instance->userDataPlayer.maxStage : 0; }

// Row `index` of a table, or its last row (logged) when the index is past its end; null
// for an empty or missing table.
template <class Table>
const auto* RowOrLast(const Table* table, int index, const char* what) {
    using Row = std::remove_cvref_t<decltype(table->dataArray[0])>;
    if (!table || table->dataArray.empty()) {
        engine::Debug::LogError(std::string("The ") + what + " table has no rows: no enemies are set up.");
        return static_cast<const Row*>(nullptr);
    }
    const int rows = static_cast<int>(table->dataArray.size());
    if (index < 0) index = 0;
    if (index >= rows) {
        engine::Debug::LogWarning(std::string("Row ") + std::to_string(index) + " lies past the " + what +
                                  " table's " + std::to_string(rows) + " rows: its last row is used.");
        index = rows - 1;
    }
    return &table->dataArray[static_cast<size_t>(index)];
}

// g0·L³ + g1·L² + g2·L + g3, each term with three decimals of its factor.
engine::BigInteger Cubic(int level, const std::vector<float>& g) {
    auto at = [&](size_t i) { return i < g.size() ? g[i] : 0.0f; };
    if (g.size() < 4) {
        engine::Debug::LogWarning("A chapter row's grade factors hold " + std::to_string(g.size()) +
                                  " of 4 entries: the missing ones count as 0.");
    }
    return Utility::GetPow(engine::BigInteger(level), 0.0f, at(0), at(1), at(2), at(3));
}

// The roster's template of a key carrying a squad record, or null.
engine::GameObject* TemplateOf(const std::string& key) {
    const LegionManager* roster = LegionManager::instance.get();
    if (!roster) return nullptr;
    auto it = roster->unitDB.find(key);
    // A template without HeroInfo counts as missing, because Build uses that component without a
    // further test.
    if (it == roster->unitDB.end() || !it->second || !it->second->GetComponent<HeroInfo>()) return nullptr;
    return it->second.get();
}

int Trunc(double v) {
    // Only NaN differs from itself. It becomes 0, and values outside the int range are pinned to
    // its ends, because casting either to int is undefined. Within the range the fraction is
    // dropped: 3.9 gives 3 and -3.9 gives -3.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

// Fills the settings the spawners read, from the stage's row and its chapter. The row repeats
// every totalModeCount stages, and the chapter advances once per full length of the row table:
// with 30 for both, stage 65 reads row 5 and chapter 2.
void SpawnManager::MakeEnemyGenList(int stage) {
    StageManager* stages = StageManager::instance.get();
    const int countPerRound = stages && stages->countPerRound > 0 ? stages->countPerRound : 30;
    const int totalModeCount = stages && stages->totalModeCount > 0 ? stages->totalModeCount : 30;
    stage = StageManager::SafeStage(stage, "Enemy set-up");
    const int stageRows = singleStage ? static_cast<int>(singleStage->dataArray.size()) : 0;

    const SingleStageRewardData* row = RowOrLast(singleStage, stage % totalModeCount, "stage reward");
    const SingleModeData* chapter = RowOrLast(singleMode, stage / std::max(1, stageRows), "chapter");
    if (!row || !chapter) return;

    averLv = Trunc(row->unitlevelfactor);
    // This reads the row's own level, so it has to come before the single-mode formula replaces
    // averLv. Up to level 9 the count is 1, and a squad drawn with it lands on the first spawn
    // cell.
    randomPosCount = averLv <= 9 ? 1 : Trunc(chapter->value1);

    const GAME_MODE mode = CurrentMode();
    if (mode == GAME_MODE::GAME_STATE_SINGLE) {
        const GoogleDataManager* data = GoogleDataManager::instance.get();
        if (!data) {
            engine::Debug::LogError("Enemy set-up without the table hub: the level stays " + std::to_string(averLv) + ".");
            return;
        }
        const int level = Trunc(row->unitlevelfactor);
        const engine::BigInteger p = Cubic(level, chapter->gradefactor2);
        const float f = data->GetGeneralValue<float>("EnemyDmgPerGrade");
        const int c = data->GetGeneralValue<int>("EnemyDmgPerGrade");
        const float scaled = static_cast<float>(Utility::MultiWithFloat(p, f * chapter->gradefactor1));
        // The level is the scaled cubic value plus c for each completed round: stage 65 with 30
        // stages a round adds 2 x c.
        averLv = Trunc(scaled + static_cast<float>((stage / countPerRound) * c));
        averGrade = stage / countPerRound;
        curEnemyUnitKey = row->normalunitlist;
        curEnemyEpicUnitKey = row->epicunitlist;

        const std::vector<float> w = data->GetGeneralValue<std::vector<float>>("WaveCount");
        const std::vector<int> bc = data->GetGeneralValue<std::vector<int>>("WaveCount");
        if (w.empty() || bc.size() < 2) {
            engine::Debug::LogWarning("\"WaveCount\" holds " + std::to_string(w.size()) + " factors and " +
                                      std::to_string(bc.size()) + " counts (1 and 2 are read): 10 squads a wave.");
            maxUnitCount = 10;
        } else {
            // The squad count grows with the place in the round up to a cap. With a factor of 0.5,
            // counts of 8 and 12 and a stage 5 places into the round, 0.5 x 5 + 8 = 10.5 gives 10
            // squads; from 8 places in, the cap of 12 holds.
            maxUnitCount = std::min(Trunc(w[0] * static_cast<float>(stage % countPerRound) + static_cast<float>(bc[0])),
                                    bc[1]);
        }
        curEnemyBossUnitKey.clear();
        if (!Utility::IsNullOrEmpty(row->bossunit)) curEnemyBossUnitKey.push_back(row->bossunit);
        curEnemyRandomBossUnitKey = {curAddBoss};
        return;
    }
    if (mode != GAME_MODE::GAME_STATE_BOSS && mode != GAME_MODE::GAME_STATE_RAID) return;

    const bool raid = mode == GAME_MODE::GAME_STATE_RAID;
    const BossModeData* boss = RowOrLast(bossMode, raid ? 1 : 0, "boss mode");
    if (!boss) return;
    // Raids start at level 400 and boss battles never go below 10: with 20 levels a round, stage 3
    // gives 460 in a raid and 60 in a boss battle.
    averLv = raid ? std::max(400, stage * boss->perroundlvupcount + 400) : std::max(10, stage * boss->perroundlvupcount);
    const SingleModeData* gradeRow = RowOrLast(singleMode, averLv / std::max(1, stageRows), "chapter");
    if (gradeRow) {
        averGrade = Trunc(static_cast<float>(Utility::MultiWithFloat(Cubic(averLv, gradeRow->gradefactor2),
                                                                     gradeRow->gradefactor1)));
    }
    curEnemyUnitKey = row->normalunitlist;
    curEnemyEpicUnitKey = row->epicunitlist;
    maxUnitCount = std::min(boss->maxunitcountstart + stage * boss->maxunitcountperlv, totalUnitCount);
}

void SpawnManager::ResetBattleLogs() {
    loggedKeys_.clear();
    loggedEmptyNormal_ = false;
    loggedEmptyEpic_ = false;
    loggedFewCells_ = false;
}

void SpawnManager::ClearField() {
    spawnList.clear();
    if (LegionManager::instance) LegionManager::instance->ClearEnemyLegionData();
    if (PlayerInfoUpdater::instance) PlayerInfoUpdater::instance->InitGame();
}

void SpawnManager::StopSequences() {
    StopAllCoroutines();
    // A stopped boss sequence never reaches its own decrement, so the count is zeroed here; a
    // leftover would keep IsWon false all through the next battle.
    pendingBoss_ = 0;
}

void SpawnManager::StartEnemyGen(int stage) {
    ResetBattleLogs();
    MakeEnemyGenList(stage);
    isRandomBossGen = false;
    isRandomEpicGen = false;
    ClearField();
    curWave = 0;
    isGenWave = false;
    maxWaveCount = GoogleDataManager::instance ? GoogleDataManager::instance->GetGeneralValue<int>("WaveCount") : 5;
    if (maxUnitCount < 1) {
        engine::Debug::LogWarning("A wave of " + std::to_string(maxUnitCount) +
                                  " squads: its pauses are spread as for one squad.");
    }
    // Seven seconds are shared out over a wave's squads: 10 squads come 0.7 seconds apart. The
    // floor of 1 keeps the division off zero.
    waveNormaDelay = 7.0f / static_cast<float>(std::max(1, maxUnitCount));
    // Stopping comes before starting, otherwise the loop of an earlier battle would run on beside
    // the new one and both would launch waves.
    StopSequences();
    StartCoroutine(CheckWave());
}

void SpawnManager::StartBoss(int stage, const std::string& key, bool withQuests) {
    ResetBattleLogs();
    if (withQuests && QuestManager::instance) QuestManager::instance->CheckQuest("Boss Mode Ent");
    bossKey = key;
    MakeEnemyGenList(stage);
    ClearField();
    if (withQuests && QuestManager::instance) QuestManager::instance->CheckQuest("Boss Mode Spawn");
    if (StageManager::instance) {
        StageManager::instance->isEnemyGen = false;
        // isBossGen is up before the first wave, so as long as it stays up the third wave, where 3
        // % 3 is 0, closes without the stage-boss part of GenCorutineWave. The boss comes from
        // CheckWave instead.
        StageManager::instance->isBossGen = true;
    }
    curWave = 0;
    maxWaveCount = 3;
    StopSequences();
    isGenWave = false;
    StartCoroutine(CheckWave());
}

void SpawnManager::StartBossModeGen(int stage, const std::string& key) { StartBoss(stage, key, true); }

void SpawnManager::StartRaidModeGen(int stage, const std::string& key) { StartBoss(stage, key, false); }

void SpawnManager::StartDungeonModeGen(int stage) {
    ResetBattleLogs();
    if (QuestManager::instance) QuestManager::instance->CheckQuest("DungeonMode");
    MakeEnemyGenList(stage);
    ClearField();
    if (StageManager::instance) {
        StageManager::instance->isEnemyGen = false;
        StageManager::instance->isBossGen = true;
    }
    StopSequences();
    StartCoroutine(GenCorutine());
}

void SpawnManager::StopGen() { StopSequences(); }

void SpawnManager::NextWaveGen(float delay) {
    isGenWave = true;
    StartCoroutine(GenCorutineWave(delay));
}

// Each pass waits until no wave is being generated, then launches the next wave, sends in the boss
// or declares the win, and afterwards watches the field until the following pass is due. In boss
// and raid battles the second branch comes round again after every cleared field, so there the
// loop runs until StopSequences ends it.
engine::Co SpawnManager::CheckWave() {
    while (true) {
        while (isGenWave) co_await engine::WaitForSeconds(0.5f);
        const GAME_MODE mode = CurrentMode();
        if (curWave < maxWaveCount) {
            isGenWave = true;
            StartCoroutine(GenCorutineWave(1));
        } else if (mode == GAME_MODE::GAME_STATE_BOSS || mode == GAME_MODE::GAME_STATE_RAID) {
            isGenWave = true;
            StartCoroutine(GenCorutineWave(1));
            StartCoroutine(BossGenTime(bossKey, 1));
        } else if (IsWon()) {
            if (RewardManager::instance) RewardManager::instance->SetSingleStageReward(CurStage(), true);
            if (ZrGameManager::instance) ZrGameManager::instance->PopUpPlayerWinPanel();
            co_return;
        }
        // Otherwise squads or a boss are still to come: watch the field again.
        co_await engine::WaitForSeconds(3);
        const bool isLast = curWave >= maxWaveCount;
        float c = 1;
        const int threshold = Trunc(3.0f * static_cast<float>(maxUnitCount) / 1.5f);
        auto empty = [](int n) { return !LegionManager::instance || LegionManager::instance->CheckEnemyEmpty(n); };
        // Before the last wave the next pass starts when CheckEnemyEmpty accepts the threshold, 3
        // x 10 / 1.5 = 20 for waves of 10, or when c, the seconds counted, passes genWaveMaxDelay.
        // After the last one only an empty field counts, with no time limit.
        while (!((c > genWaveMaxDelay && !isLast) || (!isLast && empty(threshold)) || (isLast && empty(0)))) {
            co_await engine::WaitForSeconds(1);
            c += 1;
        }
        co_await engine::WaitForSeconds(0.5f);
    }
}

bool SpawnManager::IsWon() const {
    // An empty field alone is not a win: between waves, while squads are still being spawned or
    // while a boss sequence is in its pause, nobody may be standing there although more are
    // coming.
    if (curWave < maxWaveCount || isGenWave || pendingBoss_ > 0) return false;
    return !LegionManager::instance || LegionManager::instance->CheckEnemyEmpty(0);
}

// Runs one wave: a pause, the squads one by one, then a closing part that depends on the wave's
// number. Each way out lowers isGenWave; a new exit must do so too, or CheckWave would wait on the
// flag for good.
engine::Co SpawnManager::GenCorutineWave(float delay) {
    curWave += 1;
    if (StageManager::instance) {
        StageManager::instance->UpdateSlider();
        StageManager::instance->isEnemyGen = true;
    }
    co_await engine::WaitForSeconds(delay);

    for (int i = 0; i < maxUnitCount; ++i) {
        const std::string key = PickKey(curEnemyUnitKey, loggedEmptyNormal_, "normal");
        if (IsKnown(key)) AddSpawnUnitGen(key, i, EnemyType::NORMAL);
        // The pause is taken for a skipped squad as well, so unknown keys thin a wave out but do
        // not shorten it.
        co_await engine::WaitForSeconds(waveNormaDelay);
    }
    if (CurrentMode() == GAME_MODE::GAME_STATE_SINGLE) {
        const int stage = CurStage();
        if (!isRandomBossGen && stage >= 11 && stage >= MaxStage() - 5 && engine::Random::Range(0.0f, 1.0f) < 0.025f) {
            co_await engine::WaitForSeconds(waveNormaDelay);
        }
        if (stage >= 6 && !isRandomEpicGen && engine::Random::Range(0.0f, 1.0f) < 0.025f) {
            co_await engine::WaitForSeconds(waveNormaDelay);
        }
    }
    if (maxWaveCount <= 0) {
        engine::Debug::LogWarning("A battle of " + std::to_string(maxWaveCount) +
                                  " waves: every wave closes as the last one.");
    }
    // The first test must stay in front, as a remainder by 0 is undefined. Of 5 waves, 1 to 4
    // leave a remainder and close with a draw for an epic squad; wave 5 gives 0 and goes on below.
    if (maxWaveCount > 0 && curWave % maxWaveCount != 0) {
        co_await engine::WaitForSeconds(1);
        const std::string key = PickKey(curEnemyEpicUnitKey, loggedEmptyEpic_, "epic");
        if (IsKnown(key)) AddSpawnUnitGen(key, 0, EnemyType::EPIC);
        isGenWave = false;
        co_return;
    }
    if (StageManager::instance && StageManager::instance->isBossGen) {
        isGenWave = false;
        co_return;
    }
    co_await engine::WaitForSeconds(1);
    const std::string epic = PickKey(curEnemyEpicUnitKey, loggedEmptyEpic_, "epic");
    if (IsKnown(epic)) StartCoroutine(StageBossSequence(CurStage()));
    bool loggedRandom = true;  // the event-boss list holds one entry, possibly empty text
    const std::string random = PickKey(curEnemyRandomBossUnitKey, loggedRandom, "event boss");
    if (!random.empty() && IsKnown(random)) StartCoroutine(RandomBossSequence());
    isGenWave = false;
}

engine::Co SpawnManager::StageBossSequence(int stage) {
    // The count covers the pause in which isGenWave may already be down and the boss is not on the
    // field yet. No wait lies between the decrement and the spawn, so CheckWave gets no turn in
    // between.
    ++pendingBoss_;
    co_await engine::WaitForSeconds(1);
    --pendingBoss_;
    GenStageBoss(stage);
}

engine::Co SpawnManager::RandomBossSequence() {
    ++pendingBoss_;
    co_await engine::WaitForSeconds(1);
    --pendingBoss_;
    GenStageRandomBoss();
}

// The flags change even when the list is empty; isEnemyGen going down stops GenEnemy from adding
// squads. Only the first key of the list is used.
void SpawnManager::BossArrives(const std::vector<std::string>& keys) {
    if (StageManager* stages = StageManager::instance.get()) {
        if (stages->bossSliderTrasn) stages->bossSliderTrasn->SetActive(false);
        stages->isEnemyGen = false;
        stages->isBossGen = true;
    }
    if (keys.empty()) return;
    AddSpawnUnitGen(keys.front(), 0, EnemyType::STAGEBOSS);
    if (ZrGameManager::instance) ZrGameManager::instance->SetBossHpSlider();
}

void SpawnManager::GenStageBoss(int stage) {
    (void)stage;
    BossArrives(curEnemyBossUnitKey);
}

void SpawnManager::GenStageRandomBoss() { BossArrives(curEnemyRandomBossUnitKey); }

// The key is taken by value because the coroutine outlives the call; a reference could point to
// text that has gone by the time the pause ends.
engine::Co SpawnManager::BossGenTime(std::string key, float time) {
    co_await engine::WaitForSeconds(time);
    if (UIMessage::instance) UIMessage::instance->StartMainTextSmall(engine::Localization::Get("BossSpawn"), 3, bossImg);
    AddSpawnUnitGen(key, 0, EnemyType::NORMAL);
}

// Draws from the whole list without asking whether the key has a template, so callers test the
// result with IsKnown. With one unknown key among three, a draw that hits it costs the squad;
// PickKnown filters first and would choose between the other two.
std::string SpawnManager::PickKey(const std::vector<std::string>& keys, bool& logged, const char* what) {
    if (keys.empty()) {
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning(std::string("The stage's ") + what +
                                      " enemy list is empty: it spawns nothing in this battle.");
        }
        return "";
    }
    return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

bool SpawnManager::IsKnown(const std::string& key) {
    if (key.empty()) return false;
    const LegionManager* roster = LegionManager::instance.get();
    if (roster && roster->unitDB.contains(key)) return true;
    TellMissing(key);
    return false;
}

void SpawnManager::TellMissing(const std::string& key) {
    if (loggedKeys_.insert(key).second) {
        engine::Debug::LogWarning("No enemy template '" + key + "': its squads are skipped in this battle.");
    }
}

std::string SpawnManager::PickKnown(const std::vector<std::string>& keys) {
    std::vector<std::string> known;
    for (const std::string& k : keys) {
        if (IsKnown(k)) known.push_back(k);
    }
    if (known.empty()) return "";
    return known[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(known.size())))];
}

// count limits the draw to the first cells of randomPos: 1 always gives the first cell, and 5 with
// just 3 cells present draws among those 3 after one warning. Null means that nothing may be
// spawned.
GridSlot* SpawnManager::DrawCell(int count) {
    const int cells = static_cast<int>(randomPos.size());
    if (count > cells && !loggedFewCells_) {
        loggedFewCells_ = true;
        engine::Debug::LogWarning("Squads are to spawn on " + std::to_string(count) + " cells but " +
                                  std::to_string(cells) + " exist: they spawn on those.");
    }
    count = std::min(count, cells);
    if (count < 1) {
        engine::Debug::LogError("No enemy spawn cell: the squad is not spawned.");
        return nullptr;
    }
    GridSlot* cell = randomPos[static_cast<size_t>(engine::Random::Range(0, count))].get();
    if (!cell) engine::Debug::LogError("An enemy spawn cell is gone: the squad is not spawned.");
    return cell;
}

// Fills record, sets the template's level and grade, and has the squad built at the cell's place,
// or at pos when there is no cell. Null means that no squad was made, and the callers then leave
// without recording one.
engine::GameObject* SpawnManager::Build(const std::string& key, Unit& record, GridSlot* cell,
                                        const engine::Vector3& pos) {
    engine::GameObject* templ = TemplateOf(key);
    if (!templ) {
        TellMissing(key);
        return nullptr;
    }
    HeroInfo* info = templ->GetComponent<HeroInfo>();
    record.unitKey = key;
    record.lv = averLv;
    record.grade = averGrade;
    record.gridIdx = 0;
    record.unitKeynum = -1;
    // The bodies copy the shared template, so they carry the level and grade written here.
    info->unitLv = averLv;
    info->heroEnhGrade = averGrade;
    engine::GameObject* root = info->GenerateUnits(record, templ, false, cell ? cell->pos : pos, cell);
    LegionManager* roster = LegionManager::instance.get();
    if (root && roster->enemyHeros) root->transform().SetParent(roster->enemyHeros.get());
    return root;
}

void SpawnManager::Record(Unit record, engine::GameObject* root) {
    if (root && root->transform().childCount() > 0) record.unitPrefeb = root->transform().GetChild(0)->gameObject();
    spawnList.push_back(record);
    ++curLevelUnitIdx;
}

void SpawnManager::AddSpawnUnitGen(const std::string& key, int unitIdx, EnemyType type) {
    (void)unitIdx;
    // Tested before the draw, so an unknown key ends here without a random cell being picked.
    if (!TemplateOf(key)) {
        TellMissing(key);
        return;
    }
    GridSlot* cell = DrawCell(randomPosCount);
    if (!cell) return;
    Unit record;
    engine::GameObject* root = Build(key, record, cell, cell->pos);
    if (!root) return;
    engine::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* state = t.GetChild(i)->gameObject()->GetComponent<HeroStateControl>()) {
            state->StartInit();
            state->GameStart();
            state->enemyType = type;
        }
    }
    Record(record, root);
}

void SpawnManager::AddSpawnUnitGen(const std::string& key, int unitIdx, const engine::Vector3& pos) {
    Unit record;
    engine::GameObject* root = Build(key, record, nullptr, pos);
    if (!root) return;
    if (auto* set = root->GetComponent<UnitSet>(); set && LegionManager::instance) {
        // The squad moves to the caller's number: with 7 in set->unitIdx and 3 asked for, entry 7
        // is erased and entry 3 is set. The erase needs the old number, so it precedes the
        // assignment.
        LegionManager::instance->curRocateHeroEnemy.erase(set->unitIdx);
        set->unitIdx = unitIdx;
        LegionManager::instance->curRocateHeroEnemy[unitIdx] = root;
    }
    Record(record, root);
}

void SpawnManager::AddSpawnUnit(const std::string& key, int unitIdx) {
    (void)unitIdx;
    GridSlot* cell = DrawCell(static_cast<int>(randomPos.size()));
    if (!cell) return;
    Unit record;
    engine::GameObject* root = Build(key, record, cell, cell->pos);
    if (!root) return;
    if (const auto* ability = TemplateOf(key)->GetComponent<HeroAbillity>()) rowCount += ability->generateSlotNum;
    Record(record, root);
}

void SpawnManager::GenEnemy(const engine::Vector3& pos) {
    const bool generating = StageManager::instance && StageManager::instance->isEnemyGen;
    const LegionManager* roster = LegionManager::instance.get();
    // The limit is tested with greater than: with maxUnitCount at 10, a field of 10 still gets one
    // more squad and a field of 11 gets none.
    if (!generating || !roster || static_cast<int>(roster->curRocateHeroEnemy.size()) > maxUnitCount) return;
    const std::string key = PickKnown(curEnemyUnitKey);
    if (!key.empty()) AddSpawnUnitGen(key, curLevelUnitIdx, pos);
}

void SpawnManager::GenStageRandomEpicWave() {
    isRandomEpicGen = true;
    bool logged = true;
    const std::string key = PickKey(curEnemyRandomEpicUnitKey, logged, "random epic");
    if (IsKnown(key)) AddSpawnUnitGen(key, 0, EnemyType::EPIC);
}

engine::Co SpawnManager::DungeonGenCorutineWave(float delay) {
    co_await engine::WaitForSeconds(delay);
    for (int i = 0; i < maxUnitCount; ++i) {
        const std::string key = PickKnown(curEnemyUnitKey);
        if (!key.empty()) AddSpawnUnitGen(key, i, EnemyType::NORMAL);
        co_await engine::WaitForSeconds(waveNormaDelay);
    }
    co_await engine::WaitForSeconds(genDelay);
    const std::string epic = PickKnown(curEnemyEpicUnitKey);
    if (!epic.empty()) AddSpawnUnitGen(epic, 0, EnemyType::NORMAL);
}

engine::Co SpawnManager::DungeonBossGenTime(std::string key, float time) {
    co_await engine::WaitForSeconds(time);
    AddSpawnUnitGen(key, 0, EnemyType::NORMAL);
}

// Returns true when the call completes a group: with groupCount at 3 the answers are false, false,
// true, and the count starts over. The time and the count move on even when no key is known, so
// the pace stays the same.
bool SpawnManager::SpawnInGroup() {
    const std::string key = PickKnown(curEnemyUnitKey);
    if (!key.empty()) AddSpawnUnitGen(key, curLevelUnitIdx, EnemyType::NORMAL);
    lastGenTime = engine::Time::time;
    curGroupCount += 1;
    if (curGroupCount < groupCount) return false;
    curGroupCount = 0;
    return true;
}

// Keeps the field populated by head count. Above maxUnitCount it just waits, below minEnemyCount
// it spawns on every pass, and in between it spawns once the interval since the last spawn has
// passed. A completed group adds groupDelay to the pause.
engine::Co SpawnManager::GenCorutine() {
    if (StageManager::instance) StageManager::instance->isEnemyGen = true;
    curLevelUnitIdx = 0;
    co_await engine::WaitForSeconds(0.5f);
    auto pause = [this]() { return engine::Random::Range(0.5f, 1.5f) * genDelay2; };
    while (true) {
        const LegionManager* roster = LegionManager::instance.get();
        const int n = roster ? static_cast<int>(roster->curRocateHeroEnemy.size()) : 0;
        if (n > maxUnitCount) {
            co_await engine::WaitForSeconds(genDelay);
            continue;
        }
        if (static_cast<float>(n) < minEnemyCount) {
            const bool wasEmpty = n == 0;
            if (SpawnInGroup()) co_await engine::WaitForSeconds(groupDelay);
            co_await engine::WaitForSeconds(wasEmpty ? genDelay : pause());
            continue;
        }
        const float interval = curEnemyUnitKey.size() >= 3 ? 3.5f : 2.0f;
        if (engine::Time::time - lastGenTime > interval) {
            if (SpawnInGroup()) co_await engine::WaitForSeconds(groupDelay);
        }
        co_await engine::WaitForSeconds(genDelay);
    }
}

engine::Co SpawnManager::GenCorutineEpic() {
    co_await engine::WaitForSeconds(5);
    while (true) {
        if (engine::Time::time - lastGenEpicTime > 5) {
            const std::string key = PickKnown(curEnemyEpicUnitKey);
            // Three rolls in ten bring something. While the stage is within 3 of the highest and
            // isRandomBossGen is down, a tenth of those, 3 in 100 overall, call the random boss;
            // the rest spawn the picked epic if a known key was found.
            if (engine::Random::Range(0.0f, 1.0f) < 0.3f) {
                if (CurStage() >= MaxStage() - 3 && !isRandomBossGen && engine::Random::Range(0.0f, 1.0f) < 0.1f) {
                    GenStageRandomBoss();
                } else if (!key.empty()) {
                    AddSpawnUnitGen(key, 0, EnemyType::NORMAL);
                }
            }
            // Stamped after a failed roll too, so rolls stay more than 5 seconds apart.
            lastGenEpicTime = engine::Time::time;
        }
        co_await engine::WaitForSeconds(genDelay);
    }
}
