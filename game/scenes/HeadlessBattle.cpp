#include "game/scenes/HeadlessBattle.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/SaveManager.h"
#include "game/run/BattleDump.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/HeadlessGuest.h"

namespace {

constexpr const char* kPlayButton = "Canvas/Panels/PanelBasic/BtnPlay";
constexpr const char* kUnitButton = "Canvas/Panels/PanelBasic/BtnUnit";
constexpr const char* kUnitSlots = "Canvas/Panels/PanelUnit/Slots";
constexpr const char* kUnitClose = "Canvas/Panels/PanelUnit/BtnClose";
// Longest wait for a result panel or popup to go, in game seconds.
constexpr float kPanelSeconds = 30.0f;

bool InPlay() {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// Taps the object as a player would and runs the frame; false when it is not there to tap.
bool Tap(engine::GameObject* object, float frameTime) {
    if (!Shown(object)) return false;
    auto centre = engine::RectTransform::ScreenCenterOf(object);
    if (!centre) return false;
    engine::Input::SimulateClick(*centre);
    engine::Loop::Step(frameTime);
    return true;
}

bool Tap(const char* path, float frameTime) { return Tap(engine::GameObject::Find(path), frameTime); }

// Runs frames while the condition holds, at most `seconds` of game time; false when it
// still holds then.
template <class Condition>
bool StepWhile(Condition condition, float frameTime, float seconds) {
    const float until = engine::Time::time + seconds;
    while (condition()) {
        if (engine::Time::time >= until) return false;
        engine::Loop::Step(frameTime);
    }
    return true;
}

// The price a slot's cost label shows, when it is a plain number.
std::optional<engine::BigInteger> Price(engine::GameObject* slot) {
    engine::Transform* cost = slot->transform().Find("Cost");
    const engine::Text* label = cost ? cost->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label || label->text.empty()) return std::nullopt;
    for (char c : label->text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return engine::BigInteger::Parse(label->text);
}

// Opens the unit panel and buys the cheapest affordable unit-type step (the first of
// equal prices) until none is affordable; a slot whose tap buys nothing is left alone.
void BuyUpgrades(float frameTime) {
    SaveManager* save = SaveManager::instance.get();
    if (!save || !Tap(kUnitButton, frameTime)) return;
    engine::GameObject* slots = engine::GameObject::Find(kUnitSlots);
    std::set<std::string> refused;
    while (slots) {
        engine::GameObject* cheapest = nullptr;
        engine::BigInteger best;
        for (int i = 0; i < slots->transform().childCount(); ++i) {
            engine::GameObject* slot = slots->transform().GetChild(i)->gameObject();
            if (!Shown(slot) || refused.count(slot->name)) continue;
            const auto price = Price(slot);
            if (!price || *price > save->userDataPlayer.gold) continue;
            if (!cheapest || *price < best) {
                cheapest = slot;
                best = *price;
            }
        }
        if (!cheapest) break;
        const engine::BigInteger before = save->userDataPlayer.gold;
        if (!Tap(cheapest, frameTime) || save->userDataPlayer.gold >= before) refused.insert(cheapest->name);
    }
    Tap(kUnitClose, frameTime);
}

bool PressPlay(float frameTime) {
    Tap(kPlayButton, frameTime);
    for (int i = 0; i < 10 && !InPlay(); ++i) engine::Loop::Step(frameTime);
    return InPlay();
}

// Counts the enemies that die while the battle runs: a body seen alive that is dying, or
// gone while the battle runs (or in the frame of a won battle's end, when none is left).
class KillCounter {
public:
    void Look(bool battleRuns, bool won) {
        std::set<int> aliveNow;
        std::set<int> seen;
        for (engine::GameObject* body : engine::GameObject::FindGameObjectsWithTag("EnemyHero")) {
            const auto* state = body->GetComponent<HeroStateControl>();
            if (!state) continue;
            const int id = body->GetInstanceID();
            seen.insert(id);
            if (!state->isDying) aliveNow.insert(id);
            else if (alive_.count(id) && counted_.insert(id).second) ++kills_;
        }
        for (int id : alive_) {
            if (seen.count(id) || counted_.count(id)) continue;
            if ((battleRuns || won) && counted_.insert(id).second) ++kills_;
        }
        alive_ = std::move(aliveNow);
    }
    int kills() const { return kills_; }

private:
    std::set<int> alive_;
    std::set<int> counted_;
    int kills_ = 0;
};

// The rewards a row of reward slots shows: "Key count, ...", or "none".
std::string SlotText(const engine::Transform* row) {
    std::string text;
    for (int i = 0; row && i < row->childCount(); ++i) {
        const engine::Transform* slot = row->GetChild(i);
        if (slot->gameObject()->IsDestroyPending()) continue;
        const engine::Transform* count = slot->Find("Count");
        const engine::Text* label = count ? count->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (!text.empty()) text += ", ";
        text += slot->gameObject()->name + " " + (label ? label->text : "?");
    }
    return text.empty() ? "none" : text;
}

enum class Outcome { Won, ChapterCleared, Lost, RunOver };

struct StageResult {
    Outcome outcome = Outcome::Lost;
    std::string rewards = "none";
};

// After the battle's end: which way it went, its rewards, and the panel or popup waited
// out or closed as a player would. False when a panel did not go.
bool SettleResult(StageResult& result, float frameTime) {
    ZrGameManager* game = ZrGameManager::instance.get();
    StageManager* stages = StageManager::instance.get();
    engine::GameObject* win = game ? game->panelPlayerWin.get() : nullptr;
    engine::GameObject* lose = game ? game->panelPlayerLose.get() : nullptr;
    engine::GameObject* chapterClear = stages ? stages->popupStageClear.get() : nullptr;
    PopupReset* runOver = game ? game->resetPanel.get() : nullptr;
    if (Shown(win) || Shown(lose)) {
        const bool won = Shown(win);
        result.outcome = won ? Outcome::Won : Outcome::Lost;
        result.rewards = SlotText(won ? game->winReward.get() : game->loseReward.get());
        // The countdown closes the panel and grants the result.
        return StepWhile([&] { return Shown(win) || Shown(lose); }, frameTime, kPanelSeconds);
    }
    if (Shown(chapterClear)) {
        result.outcome = Outcome::ChapterCleared;
        result.rewards = SlotText(stages->popupRewards ? &stages->popupRewards->transform() : nullptr);
        Tap(stages->closeBtn.get(), frameTime);
        return !Shown(chapterClear);
    }
    if (runOver && Shown(runOver->gameObject())) {
        result.outcome = Outcome::RunOver;
        // The popup grants the reset reward and then shows its close control.
        engine::GameObject* close = runOver->closeBtn.get();
        if (!StepWhile([&] { return !Shown(close); }, frameTime, kPanelSeconds)) return false;
        result.rewards = SlotText(runOver->loseRewardPanel ? &runOver->loseRewardPanel->transform() : nullptr);
        Tap(close, frameTime);
        return true;
    }
    return true;  // a battle end that shows nothing
}

// "chapter-stage" of the stage about to be played, both from 1.
std::string StageLabel() {
    const SaveManager* save = SaveManager::instance.get();
    const StageManager* stages = StageManager::instance.get();
    if (!save || !stages) return "?";
    const int perChapter = std::max(stages->countPerRound, 1);
    const int stage = std::max(save->userDataPlayer.curStage, 0);
    return std::to_string(stage / perChapter + 1) + "-" + std::to_string(stage % perChapter + 1);
}

// "won in 64.3 s", with the note of a chapter clear or of the run's end.
std::string OutcomeWords(Outcome outcome, float seconds) {
    char time[32];
    std::snprintf(time, sizeof time, " in %.1f s", static_cast<double>(seconds));
    const bool won = outcome == Outcome::Won || outcome == Outcome::ChapterCleared;
    const char* note = outcome == Outcome::ChapterCleared ? " (chapter cleared)"
                       : outcome == Outcome::RunOver      ? " (the last life: run over)"
                                                          : "";
    return std::string(won ? "won" : "lost") + time + note;
}

}  // namespace

int HeadlessBattle::Run(float frameTime, int stages) {
    int played = 0;
    int won = 0;
    int status = 0;
    for (int stage = 0; stage < stages; ++stage) {
        const SaveManager* save = SaveManager::instance.get();
        if (save && save->userDataPlayer.playerHP <= 0) {
            std::printf("Run over: %s\n", HeadlessGuest::Report().c_str());
            break;
        }
        BuyUpgrades(frameTime);
        const std::string label = StageLabel();
        const int livesBefore = save ? save->userDataPlayer.playerHP : 0;
        if (!PressPlay(frameTime)) {
            std::printf("The battle did not start: the play button could not be pressed.\n");
            status = 1;
            break;
        }
        const float start = engine::Time::time;
        KillCounter kills;
        kills.Look(true, false);
        while (InPlay() && engine::Time::time - start < kWatchSeconds) {
            engine::Loop::Step(frameTime);
            const bool runs = InPlay();
            const bool wonNow = !runs && save && save->userDataPlayer.playerHP == livesBefore;
            kills.Look(runs, wonNow);
        }
        const float seconds = engine::Time::time - start;
        if (InPlay()) {
            std::printf("Stage %s: still running after %.0f minutes of play | %d enemies killed\n", label.c_str(),
                        kWatchSeconds / 60.0f, kills.kills());
            status = 1;
            break;
        }
        ++played;
        StageResult result;
        if (!SettleResult(result, frameTime)) {
            std::printf("Stage %s: the result panel did not close.\n", label.c_str());
            status = 1;
            break;
        }
        if (result.outcome == Outcome::Won || result.outcome == Outcome::ChapterCleared) ++won;
        std::printf("Stage %s: %s | %d enemies killed | rewards: %s | %s\n", label.c_str(),
                    OutcomeWords(result.outcome, seconds).c_str(), kills.kills(), result.rewards.c_str(),
                    HeadlessGuest::Report().c_str());
        std::printf("%s\n", BattleDump::MeterLine().c_str());
    }
    std::printf("Played %d stages: %d won, %d lost.\n", played, won, played - won);
    return status;
}
