#include "game/scenes/HeadlessBattle.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/BattleDump.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"

namespace {

constexpr const char* kPlayButton = "Canvas/Panels/PanelBasic/BtnPlay";

bool InPlay() {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

// Presses the play button as a player would; false when it is not there to press.
bool PressPlay(float frameTime) {
    engine::GameObject* button = engine::GameObject::Find(kPlayButton);
    if (!button) return false;
    auto centre = engine::RectTransform::ScreenCenterOf(button);
    if (!centre) return false;
    engine::Input::SimulateClick(*centre);
    for (int i = 0; i < 10 && !InPlay(); ++i) engine::Loop::Step(frameTime);
    return InPlay();
}

const char* ModeName(ZrGameManager::GAME_MODE mode) {
    switch (mode) {
        case ZrGameManager::GAME_MODE::GAME_STATE_SINGLE:
            return "single";
        case ZrGameManager::GAME_MODE::GAME_STATE_BOSS:
            return "boss";
        case ZrGameManager::GAME_MODE::GAME_STATE_RAID:
            return "raid";
        default:
            return "other";
    }
}

bool IsBoss(const std::string& type) { return type == "STAGEBOSS" || type == "RANDOMBOSS"; }

}  // namespace

int HeadlessBattle::Run(float frameTime, int stages) {
    for (int stage = 0; stage < stages; ++stage) {
        if (!PressPlay(frameTime)) {
            std::printf("The battle did not start: the play button could not be pressed.\n");
            return 1;
        }
        const StageManager* stageManager = StageManager::instance.get();
        const SpawnManager* spawner = SpawnManager::instance.get();
        const float start = engine::Time::time;
        std::printf("Battle: %s | mode %s | %d waves | %d squads a wave | enemy level %d, grade %d\n",
                    stageManager ? stageManager->GetStageText(stageManager->curStage + 1).c_str() : "?",
                    ModeName(ZrGameManager::instance->curGameMode), spawner ? spawner->maxWaveCount : 0,
                    spawner ? spawner->maxUnitCount : 0, spawner ? spawner->averLv : 0, spawner ? spawner->averGrade : 0);
        int wave = 0;
        std::set<const void*> bossesSeen;
        while (InPlay() && engine::Time::time - start < kWatchSeconds) {
            engine::Loop::Step(frameTime);
            if (spawner && spawner->curWave != wave) {
                wave = spawner->curWave;
                std::printf("Wave %d/%d at %.1f s\n", wave, spawner->maxWaveCount, engine::Time::time - start);
            }
            if (spawner) {
                for (const Unit& record : spawner->spawnList) {
                    const engine::GameObject* body = record.unitPrefeb.get();
                    if (!body || bossesSeen.count(body)) continue;
                    const auto* state = body->GetComponent<HeroStateControl>();
                    if (!state || !IsBoss(engine::EnumToString(state->enemyType))) continue;
                    bossesSeen.insert(body);
                    std::printf("Boss %s (%s) at %.1f s\n", record.unitKey.c_str(),
                                engine::EnumToString(state->enemyType).c_str(), engine::Time::time - start);
                }
            }
        }
        if (!InPlay()) {
            std::printf("The battle ended at %.1f s\n", engine::Time::time - start);
            continue;
        }
        const auto enemies = BattleDump::LivingEnemies();
        std::map<std::tuple<std::string, int, int>, int> byKey;
        for (const auto& e : enemies) ++byKey[{e.key, e.lv, e.grade}];
        std::string list;
        for (const auto& [what, count] : byKey) {
            if (!list.empty()) list += ", ";
            list += std::to_string(count) + " " + std::get<0>(what) + " Lv." + std::to_string(std::get<1>(what)) +
                    " grade " + std::to_string(std::get<2>(what));
        }
        std::printf("After %.0f minutes the battle is still running: %d enemies living%s%s\n", kWatchSeconds / 60.0f,
                    static_cast<int>(enemies.size()), list.empty() ? "" : ": ", list.c_str());
        // The battle's end comes with a later build: one battle is watched.
        break;
    }
    return 0;
}
