/*
 * Brings the game up inside the benchmark process, drives it to a lobby or a battle, and reads the
 * time and memory used. The whole-game scenarios share one path: a scratch folder, Boot on it,
 * frames to the lobby, then battles played or bodies added; SteadyHits instead places its bodies
 * straight on the hit scene's managers. They all work on the same process-wide loop and manager
 * instances, so only one world can stand at a time, and starting another ends the one before. Time
 * moves only when a frame is stepped.
 */
#include "bench/scenario/Scenarios.h"

#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "bench/scenario/HitScene.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/DataError.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SaveStore.h"
#include "engine/io/SystemInfo.h"
#include "engine/text/Localization.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/HitCounter.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/SpawnManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/shell/PlayerInfoUpdater.h"

namespace fs = std::filesystem;

namespace scenario {

namespace {

// mkdtemp writes the unique letters over the X's in the string's own buffer and creates the
// folder, so the returned pattern already names the new path.
fs::path FreshPath() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "keepfront-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        engine::Debug::LogError("No scratch folder could be made under " + base.string());
        return base / "keepfront-bench";
    }
    return pattern;
}

// The headless player's lines go nowhere while a scenario plays.
class Muted {
public:
    Muted() {
        // Text still buffered belongs to the real output, so it is flushed before descriptor 1 is
        // pointed elsewhere.
        std::fflush(stdout);
        saved_ = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, 1);
            ::close(null);
        }
    }
    ~Muted() {
        // Lines printed while muted may still sit in the buffer; they must drain into /dev/null
        // before the descriptor is restored, or they would appear on the console.
        std::fflush(stdout);
        if (saved_ >= 0) {
            ::dup2(saved_, 1);
            ::close(saved_);
        }
    }
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;

private:
    int saved_ = -1;
};

// Leaves out dying bodies and those without an ability component, so callers may use heroAbillity
// unchecked. The list is a snapshot of plain pointers.
std::vector<HeroStateControl*> Bodies(const char* tag) {
    std::vector<HeroStateControl*> bodies;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
        auto* state = go->GetComponent<HeroStateControl>();
        if (state && !state->isDying && state->heroAbillity) bodies.push_back(state);
    }
    return bodies;
}

int Living(const char* tag) { return static_cast<int>(Bodies(tag).size()); }

// The keys of the squads the player has deployed, as the board knows them.
std::vector<std::string> DeployedKeys(const LegionManager& legion) {
    // A squad is known by its first child's key. Duplicates stay, so a key deployed twice gets two
    // turns when BattleAtUnits cycles through the list.
    std::vector<std::string> keys;
    for (const auto& [number, root] : legion.curRocateHeroPlayer) {
        if (!root || root->transform().childCount() == 0) continue;
        const auto* ability = root->transform().GetChild(0)->gameObject()->GetComponent<HeroAbillity>();
        if (ability && legion.unitDB.contains(ability->unitKeyString)) keys.push_back(ability->unitKeyString);
    }
    return keys;
}

}  // namespace

bool InPlay() {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

bool PressPlay() {
    engine::GameObject* play = engine::GameObject::Find("Canvas/Panels/PanelBasic/BtnPlay");
    if (!play || !play->activeInHierarchy()) return false;
    const auto centre = engine::RectTransform::ScreenCenterOf(play);
    if (!centre) return false;
    engine::Input::SimulateClick(*centre);
    // The click takes effect through later frames, so up to 12 are stepped, stopping at the first
    // one in play.
    for (int i = 0; i < 12 && !InPlay(); ++i) engine::Loop::Step(kFrameTime);
    return InPlay();
}

void NoOneDies() {
    // A billion more HP on every body through its stats, filled up.
    for (const char* tag : {"PlayerHero", "EnemyHero"}) {
        for (HeroStateControl* state : Bodies(tag)) {
            HeroAbillity* ability = state->heroAbillity.get();
            // The buff comes before the refill, because GetHealth must already answer the raised
            // maximum. Bodies spawned after this call get neither.
            ability->stateCalulated.StatsBuff(UnitStatsType::HpPer, 1.0e9f, true);
            ability->curHP = ability->GetHealth();
        }
    }
    // And the castle stands, so the battle never ends.
    ZrGameManager* game = ZrGameManager::instance.get();
    if (PlayerInfoUpdater* castle = game ? game->castleUpdater.get() : nullptr) {
        castle->maxPlayerCastleHP = engine::BigInteger(1.0e15);
        castle->curPlayerCastleHP = castle->maxPlayerCastleHP;
    }
}

DataFolder::DataFolder() : path_(FreshPath()) {}

// The delegated constructor has already made the folder, so the copy merges into an existing one.
// A failed copy is logged and leaves whatever was copied so far.
DataFolder::DataFolder(const fs::path& copyOf) : DataFolder() {
    std::error_code ec;
    fs::copy(copyOf, path_, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) engine::Debug::LogError("The save folder " + copyOf.string() + " could not be copied: " + ec.message());
}

DataFolder::~DataFolder() {
    std::error_code ec;
    // The error_code form reports a failure without throwing, which a destructor must not do.
    fs::remove_all(path_, ec);
}

bool Boot(const fs::path& dataFolder, int seed) {
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    engine::Loop::Reset();
    engine::Application::ResetForTests();
    engine::Application::SetPersistentDataPath(dataFolder);
    engine::PlayerPrefs::ResetForTests();
    engine::SystemInfo::ResetForTests();
    engine::SaveStore::ResetMainForTests();
    // Both random sources take the same seed, before any table or scene is loaded, so runs with
    // equal seeds start from equal random state.
    engine::Random::InitState(seed);
    engine::Random::SeedTimeSeeds(static_cast<uint32_t>(seed));
    engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string());
    try {
        GameData::LoadAll(engine::Application::dataPath() / "tables");
    } catch (const engine::DataError& e) {
        engine::Debug::LogError(std::string("The game data cannot be used: ") + e.what());
        return false;
    }
    GameScenes::Register();
    // No frame is stepped here; the caller's frames carry the game on from the title scene.
    engine::SceneManager::LoadScene("Intro");
    return true;
}

double LobbyReady(const fs::path& dataFolder) {
    const auto start = std::chrono::steady_clock::now();
    if (!Boot(dataFolder) || !HeadlessGuest::EnterLobby(kFrameTime)) return -1.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first call plays and quits a whole game, ending any world that stands, so it must come
// before a scenario's own Boot. BattleAtUnits does this by copying the folder in its initializer
// list. Later calls only return the path.
const fs::path& MidGameSave() {
    static const DataFolder* folder = [] {
        auto* made = new DataFolder();  // kept to the end of the process
        if (Boot(made->path()) && HeadlessGuest::EnterLobby(kFrameTime)) {
            {
                Muted quiet;
                HeadlessBattle::Run(kFrameTime, 2);
            }
            engine::Application::Quit();
            // Quitting is spread over frames; the wait ends at the quit or after 600 frames, ten
            // seconds of play.
            for (int i = 0; i < 600 && !engine::Loop::HasQuit(); ++i) engine::Loop::Step(kFrameTime);
        }
        engine::Loop::Reset();
        return made;
    }();
    return folder->path();
}

std::vector<HeadlessBattle::BattleClock> HeadlessStage(int stages) {
    DataFolder folder;
    std::vector<HeadlessBattle::BattleClock> battles;
    if (Boot(folder.path()) && HeadlessGuest::EnterLobby(kFrameTime)) {
        Muted quiet;
        HeadlessBattle::Run(kFrameTime, stages);
        // Copied out before the loop is reset below; the scratch folder goes last, when the
        // function returns.
        battles = HeadlessBattle::battles();
    }
    engine::Loop::Reset();
    return battles;
}

// Each early return leaves ok_ false, so a caller must check ok() before measuring.
BattleAtUnits::BattleAtUnits(int n) : folder_(MidGameSave()) {
    if (!Boot(folder_.path()) || !HeadlessGuest::EnterLobby(kFrameTime) || !PressPlay()) return;
    SpawnManager* spawner = SpawnManager::instance.get();
    LegionManager* legion = LegionManager::instance.get();
    ZrGameManager* game = ZrGameManager::instance.get();
    if (!spawner || !legion || !game) return;
    spawner->StopGen();  // no more waves: the number stays as made here
    const std::vector<std::string> playerKeys = DeployedKeys(*legion);
    const std::vector<std::string> enemyKeys = spawner->curEnemyUnitKey;
    // The key lists are indexed modulo their size below, so neither may be empty.
    if (playerKeys.empty() || enemyKeys.empty()) return;
    // Half each side where the board has room; the spawner's cells take the rest.
    size_t next = 0;
    // With n = 101 the player's side is filled to 50 and the enemies make up the rest. Three keys
    // are used in the order 0, 1, 2, 0, and a refused placement ends the filling.
    while (Living("PlayerHero") < n / 2) {
        if (!legion->GenerateUnit(playerKeys[next++ % playerKeys.size()], 0, 1, -1, false, false)) break;
    }
    next = 0;
    // The cap on tries, 400 for n = 100, ends the loop even if spawning stops adding bodies.
    for (int tries = 0; Living("PlayerHero") + Living("EnemyHero") < n && tries < 4 * n; ++tries) {
        spawner->AddSpawnUnitGen(enemyKeys[next++ % enemyKeys.size()], 0, EnemyType::NORMAL);
    }
    engine::Loop::Step(kFrameTime);  // the new bodies start
    NoOneDies();
    bodies_ = Bodies("PlayerHero");
    for (HeroStateControl* state : Bodies("EnemyHero")) bodies_.push_back(state);
    // The enemies walk in and the two sides meet.
    for (int i = 0; i < 600 && InPlay(); ++i) engine::Loop::Step(kFrameTime);
    // Set only if the battle is still in play after the ten seconds of approach.
    ok_ = InPlay();
}

// The world is dropped before folder_, a member, is destroyed and its files are removed.
BattleAtUnits::~BattleAtUnits() { engine::Loop::Reset(); }

void BattleAtUnits::Frame() const { engine::Loop::Step(kFrameTime); }

int BattleAtUnits::players() const { return Living("PlayerHero"); }

int BattleAtUnits::enemies() const { return Living("EnemyHero"); }

// Walks the stored pointers rather than searching by tag, so the cost measured is DetectTarget's.
// This relies on NoOneDies keeping the bodies in place.
void BattleAtUnits::SearchTargets() const {
    for (HeroStateControl* state : bodies_) {
        if (!state->isDying) state->DetectTarget(true, -1.0f);
    }
}

SteadyHits::SteadyHits() {
    SquadBuilder::Table squads = BattleManagers();
    // Four pairs face to face, each in the other's reach; every branch of the pipeline runs
    // (criticals, dodges and blocks), and every landed hit shows its floating text.
    for (int i = 0; i < 4; ++i) {
        // Pairs stand at z = 0, 2, 4 and 6, with 1.2 between the two opponents.
        const float z = 2.0f * static_cast<float>(i);
        HeroStateControl* sword = SturdyBody("UnitSword0", squads.defaults, true, engine::Vector3(0, 0, z), 1.5f, true);
        Strengthen(sword);
        sword->heroAbillity->stateCalulated.StatsBuff(UnitStatsType::CriticalPer, 50.0f, false);
        HeroStateControl* orc = SturdyBody("BenchOrc", squads.defaults, false, engine::Vector3(1.2f, 0, z), 1.5f, true);
        Strengthen(orc);
        auto& stats = orc->heroAbillity->stateCalulated;
        stats.StatsBuff(UnitStatsType::Dodge, 20.0f, false);
        stats.StatsBuff(UnitStatsType::Block, 20.0f, false);
    }
    // The effects of hits that come together (criticals at once) set the pools' peaks:
    // half a minute of play in a row without a new allocation.
    WarmUp([] { engine::Loop::Step(kFrameTime); }, 100000, 1800);
}

SteadyHits::~SteadyHits() { engine::Loop::Reset(); }

void SteadyHits::Frame() const { engine::Loop::Step(kFrameTime); }

// A running total, so the hits of a measured window are the difference between two reads.
std::uint64_t SteadyHits::hits() const { return HitCounter::counts().hits; }

double ThreadSeconds() {
    // Counts only time this thread spends on a processor: 2 s and 500000000 ns give 2.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The figure follows the six-character label in kB; stod skips the blanks and stops at the
        // unit, so 204800 kB gives 200.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

}  // namespace scenario
