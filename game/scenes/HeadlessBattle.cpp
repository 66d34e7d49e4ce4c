#include "game/scenes/HeadlessBattle.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/HitCounter.h"
#include "game/economy/PopupReset.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/run/BattleDump.h"
#include "game/run/StageManager.h"
#include "game/run/StageSelectPanel.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/shell/PointMenu.h"

namespace {

constexpr const char* kPlayButton = "Canvas/Panels/PanelBasic/BtnPlay";
constexpr const char* kUnitButton = "Canvas/Panels/PanelBasic/BtnUnit";
constexpr const char* kUnitSlots = "Canvas/Panels/PanelUnit/Slots";
constexpr const char* kUnitClose = "Canvas/Panels/PanelUnit/BtnClose";
constexpr const char* kStartButton = "Canvas/Panels/PanelStage/BtnStart";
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
    size_t ownedBefore = 0;  // the items owned when a run ends, before its reset
};

// The keys of the owned items, in catalogue order.
std::vector<std::string> OwnedItems() {
    std::vector<std::string> keys;
    const ItemManager* items = ItemManager::instance.get();
    if (!items || !items->dicItem) return keys;
    for (const auto& [key, item] : *items->dicItem) {
        if (item.lv > 0) keys.push_back(key);
    }
    return keys;
}

bool Clickable(const engine::GameObject* object) {
    const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return Shown(object) && button && button->interactable;
}

// The last shown slot of a slot row, or null.
engine::GameObject* LastSlot(engine::GameObject* row) {
    for (int i = row ? row->transform().childCount() - 1 : -1; i >= 0; --i) {
        engine::GameObject* slot = row->transform().GetChild(i)->gameObject();
        if (Shown(slot) && !slot->IsDestroyPending()) return slot;
    }
    return nullptr;
}

engine::GameObject* ChapterSelect() {
    const StageSelectPanel* panel = StageSelectPanel::instance.get();
    return panel ? panel->gameObject() : engine::GameObject::Find("Canvas/Panels/PanelStage");
}

// How a run ended, for its "Run over" line.
enum class RunEnd { LastLife, ChapterCleared, NoLivesAtLoad };

// The run over as a player goes through it, then the chapter start of the new run: the lose
// sequence waited out (after the last life), the rarest unchosen item tapped until the
// keep-item choice can be confirmed, the run-over popup closed while it is still up, the
// chapter select's start pressed. Prints the "Run over" and "New run" lines; false (with a
// line saying why) when a step does not come.
bool PlayRunOver(RunEnd end, size_t ownedBefore, float frameTime) {
    ZrGameManager* game = ZrGameManager::instance.get();
    PopupReset* popup = game ? game->resetPanel.get() : nullptr;
    if (!popup) {
        std::printf("The run is over, but the run-over popup is not in the scene.\n");
        return false;
    }
    engine::GameObject* select = popup->popupItemSelect.get();
    std::string reward = "none";
    if (end == RunEnd::LastLife) {
        // The lose sequence ends by granting the reset reward and showing the close control.
        engine::GameObject* close = popup->closeBtn.get();
        if (!StepWhile([&] { return !Shown(close); }, frameTime, kPanelSeconds)) {
            std::printf("The run-over popup's lose sequence did not end.\n");
            return false;
        }
        reward = SlotText(popup->loseRewardPanel ? &popup->loseRewardPanel->transform() : nullptr);
    } else if (!StepWhile([&] { return !Shown(select) && !Shown(ChapterSelect()); }, frameTime, kPanelSeconds)) {
        std::printf("The new run did not start: neither the keep-item choice nor the chapter select came up.\n");
        return false;
    }
    if (Shown(select)) {
        engine::GameObject* confirm = popup->equipBtn.get();
        for (int taps = 0; Shown(select) && !Clickable(confirm); ++taps) {
            engine::GameObject* slot = LastSlot(popup->popupItemRoot.get());
            if (taps > 100 || !Tap(slot, frameTime)) {
                std::printf("The keep-item choice could not be made: no item to tap and no confirm.\n");
                return false;
            }
            engine::Loop::Step(frameTime);  // the rebuilt rows laid out
        }
        if (Shown(select) && !Tap(confirm, frameTime)) {
            std::printf("The keep-item choice could not be confirmed.\n");
            return false;
        }
    }
    // The automatic keep leaves the popup up with its close control.
    if (Shown(popup->gameObject())) Tap(popup->closeBtn.get(), frameTime);
    const char* entry = end == RunEnd::ChapterCleared  ? " (chapter cleared)"
                        : end == RunEnd::NoLivesAtLoad ? " (no lives at load)"
                                                       : "";
    std::string kept;
    for (const std::string& key : OwnedItems()) kept += (kept.empty() ? "" : ", ") + key;
    std::printf("Run over%s: reset reward %s | owned %zu item%s, %d may be kept | kept %s\n", entry, reward.c_str(),
                ownedBefore, ownedBefore == 1 ? "" : "s", popup->maxSelectItem, kept.empty() ? "none" : kept.c_str());

    // The reset ends on the chapter select; its start control begins the new run.
    if (!StepWhile([] { return !Shown(ChapterSelect()); }, frameTime, kPanelSeconds) || !Tap(kStartButton, frameTime) ||
        Shown(ChapterSelect())) {
        std::printf("The new run did not start: the chapter select's start control could not be pressed.\n");
        return false;
    }
    const SaveManager* save = SaveManager::instance.get();
    const int chapter = save ? save->userDataPlayer.curSelectMode + 1 : 0;
    std::printf("New run: chapter %d | %s\n", chapter, HeadlessGuest::Report().c_str());
    return true;
}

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
        // Its close starts the new run: the items owned are counted before.
        result.ownedBefore = OwnedItems().size();
        Tap(stages->closeBtn.get(), frameTime);
        return !Shown(chapterClear);
    }
    if (runOver && Shown(runOver->gameObject())) {
        // The run-over popup plays its lose sequence after the stage line.
        result.outcome = Outcome::RunOver;
        result.ownedBefore = OwnedItems().size();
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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<HeadlessBattle::BattleClock>& Battles() {
    static std::vector<HeadlessBattle::BattleClock> battles;
    return battles;
}

// " [real 0.052 s, 1236x real time]" after a stage line.
std::string RealTime(const HeadlessBattle::BattleClock& clock) {
    char text[64];
    std::snprintf(text, sizeof text, " [real %.3f s, %.0fx real time]", clock.realSeconds,
                  clock.realSeconds > 0.0 ? static_cast<double>(clock.gameSeconds) / clock.realSeconds : 0.0);
    return text;
}

// The level-card and chest picks between battles.

// Game seconds from the lobby's load to its first offer opening by itself, with a margin.
constexpr float kLobbySettleSeconds = 0.6f;

// An offer slot as the pick lines name it: "level-card 2", "chest 0".
struct OfferSlot {
    bool chest = false;
    int slot = 0;
    bool operator<(const OfferSlot& other) const {
        return chest != other.chest ? !chest : slot < other.slot;
    }
    std::string Words() const { return std::string(chest ? "chest " : "level-card ") + std::to_string(slot); }
};

bool OfferShown() { return CardManager::instance && CardManager::instance->IsSelectPanelShown(); }

// The points the slot holds, or -1 when there is no such slot.
int Points(const OfferSlot& offer) {
    const SaveManager* save = SaveManager::instance.get();
    if (!save) return -1;
    const auto& slots = offer.chest ? save->equippedInfo.chestReward : save->equippedInfo.lvReward;
    if (offer.slot < 0 || offer.slot >= static_cast<int>(slots.size())) return -1;
    return slots[static_cast<size_t>(offer.slot)].rewardCount;
}

// The card faces of the offer panel, in their order: all, or only those shown.
std::vector<CardSlot*> Faces(bool shownOnly) {
    std::vector<CardSlot*> faces;
    const CardManager* cards = CardManager::instance.get();
    engine::Transform* holder = cards ? cards->cardHolder.get() : nullptr;
    for (int i = 0; holder && i < holder->childCount(); ++i) {
        engine::GameObject* go = holder->GetChild(i)->gameObject();
        CardSlot* face = go->GetComponent<CardSlot>();
        if (face && !go->IsDestroyPending() && (!shownOnly || Shown(go))) faces.push_back(face);
    }
    return faces;
}

std::string NameList(const std::vector<CardSlot*>& faces) {
    std::string names;
    for (const CardSlot* face : faces) names += (names.empty() ? "" : ", ") + face->stringKey;
    return names;
}

// Presses the back key; false when the offer panel is still up afterwards.
bool PressBack(float frameTime) {
    engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
    engine::Loop::Step(frameTime);
    return !OfferShown();
}

// What the pick of a shown offer came to.
enum class PickEnd { Picked, Refused, Stuck };

// The shown offer taken as a player would: one of its faces that can be clicked, chosen
// with the shared random source and clicked through the pointer, or, with none, the back
// key. `opened` is the slot whose button opened the offer, when one did. Prints the pick
// line; Stuck (with a line saying why) when the panel cannot be got past.
PickEnd PickShownOffer(std::optional<OfferSlot> opened, std::set<OfferSlot>& refused, float frameTime) {
    // One frame for the faces to be laid out where they are drawn.
    engine::Loop::Step(frameTime);
    const CardManager* cards = CardManager::instance.get();
    const std::vector<CardSlot*> made = Faces(false);
    const std::vector<CardSlot*> faces = Faces(true);
    const bool chest = cards->cardType == "SelectCard";
    if (!chest && cards->cardType != "SelectCardPerLv") {
        std::printf("pick: an offer of kind \"%s\" is shown in the lobby; it is left by the back key.\n",
                    cards->cardType.c_str());
        return PressBack(frameTime) ? PickEnd::Refused : PickEnd::Stuck;
    }
    // The faces carry their slot; an offer opened by the game itself says so only there.
    OfferSlot offer{chest, made.empty() ? (opened ? opened->slot : -1) : made.front()->lv};
    std::vector<CardSlot*> clickable;
    for (CardSlot* face : faces) {
        if (face->button && face->button->IsInteractable() && face->button->isActiveAndEnabled()) {
            clickable.push_back(face);
        }
    }
    const std::string line = "pick " + offer.Words() + ": ";
    if (clickable.empty()) {
        std::printf("%snone %s\n", line.c_str(), faces.empty() ? "(no card)" : ("of " + NameList(faces)).c_str());
        refused.insert(offer);
        if (PressBack(frameTime)) return PickEnd::Refused;
        std::printf("The %s offer does not close with the back key.\n", offer.Words().c_str());
        return PickEnd::Stuck;
    }
    CardSlot* face = clickable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clickable.size())))];
    // The pick makes the next offer's faces in place of these: what they said is kept first.
    const std::string name = face->stringKey;
    const std::string offered = NameList(faces);
    const int before = Points(offer);
    if (!Tap(face->gameObject(), frameTime) || Points(offer) >= before) {
        std::printf("%s%s of %s: the click on it picked nothing\n", line.c_str(), name.c_str(), offered.c_str());
        refused.insert(offer);
        if (!OfferShown() || PressBack(frameTime)) return PickEnd::Refused;
        return PickEnd::Stuck;
    }
    std::printf("%s%s of %s\n", line.c_str(), name.c_str(), offered.c_str());
    return PickEnd::Picked;
}

// The next shown point-menu button not refused, in the order the game offers them itself:
// the heroes' level cards, the other level cards, then the chests.
std::optional<OfferSlot> NextButton(const std::set<OfferSlot>& refused, engine::GameObject*& button) {
    const PointMenu* menu = PointMenu::instance.get();
    if (!menu) return std::nullopt;
    for (int step = 0; step < PointMenu::kLvCardSlots; ++step) {
        const OfferSlot offer{false, (PointMenu::kFirstHeroSlot + step) % PointMenu::kLvCardSlots};
        const size_t i = static_cast<size_t>(offer.slot);
        if (i < menu->lvCardBtn.size() && Shown(menu->lvCardBtn[i].get()) && !refused.count(offer)) {
            button = menu->lvCardBtn[i].get();
            return offer;
        }
    }
    for (int slot = 0; slot < PointMenu::kChestSlots; ++slot) {
        const OfferSlot offer{true, slot};
        const size_t i = static_cast<size_t>(slot);
        if (i < menu->chestBtn.size() && Shown(menu->chestBtn[i].get()) && !refused.count(offer)) {
            button = menu->chestBtn[i].get();
            return offer;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HeadlessBattle::TakePicks(float frameTime) {
    std::set<OfferSlot> refused;
    // Every round uses a point, refuses a slot, or refuses again a slot that a pick's
    // next offer reopened: this bound is never reached by a game that keeps its counts.
    for (int round = 0; round < 10000; ++round) {
        if (OfferShown()) {
            if (PickShownOffer(std::nullopt, refused, frameTime) == PickEnd::Stuck) return false;
            continue;
        }
        engine::GameObject* button = nullptr;
        const std::optional<OfferSlot> next = NextButton(refused, button);
        if (!next) return true;
        if (!Tap(button, frameTime)) {
            std::printf("pick %s: its button cannot be pressed\n", next->Words().c_str());
            refused.insert(*next);
            continue;
        }
        if (!OfferShown()) {
            std::printf("pick %s: none (no card)\n", next->Words().c_str());
            refused.insert(*next);
            continue;
        }
        if (PickShownOffer(next, refused, frameTime) == PickEnd::Stuck) return false;
    }
    std::printf("The picks did not come to an end.\n");
    return false;
}

const std::vector<HeadlessBattle::BattleClock>& HeadlessBattle::battles() { return Battles(); }

int HeadlessBattle::Run(float frameTime, int stages) { return Run(frameTime, stages, Timing()); }

int HeadlessBattle::Run(float frameTime, int stages, const Timing& timing) {
    Battles().clear();
    int played = 0;
    int won = 0;
    int status = 0;
    // A save found with no lives left: the game resets it for a new run half a second in.
    if (SaveManager::instance && SaveManager::instance->userDataPlayer.playerHP <= 0 &&
        !PlayRunOver(RunEnd::NoLivesAtLoad, OwnedItems().size(), frameTime)) {
        stages = 0;
        status = 1;
    }
    for (int stage = 0; stage < stages; ++stage) {
        const SaveManager* save = SaveManager::instance.get();
        // The lobby opens a pending level card by itself a moment after it loads.
        if (stage == 0) StepWhile([] { return true; }, frameTime, kLobbySettleSeconds);
        if (!TakePicks(frameTime)) {
            status = 1;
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
        const int startFrame = engine::Time::frameCount;
        const auto realStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        KillCounter kills;
        kills.Look(true, false);
        while (InPlay() && engine::Time::time - start < kWatchSeconds) {
            engine::Loop::Step(frameTime);
            const bool runs = InPlay();
            const bool wonNow = !runs && save && save->userDataPlayer.playerHP == livesBefore;
            kills.Look(runs, wonNow);
        }
        const float seconds = engine::Time::time - start;
        BattleClock clock;
        clock.gameSeconds = seconds;
        clock.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
        clock.cpuSeconds = ThreadSeconds() - cpuStart;
        clock.frames = engine::Time::frameCount - startFrame;
        clock.hits = HitCounter::counts().hits;
        clock.kills = HitCounter::counts().enemyDeaths;
        Battles().push_back(clock);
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
        std::printf("Stage %s: %s | %d enemies killed | rewards: %s | %s%s\n", label.c_str(),
                    OutcomeWords(result.outcome, seconds).c_str(), kills.kills(), result.rewards.c_str(),
                    HeadlessGuest::Report().c_str(), timing.fast ? RealTime(clock).c_str() : "");
        std::printf("%s\n", BattleDump::MeterLine().c_str());
        // A run that ended goes on as a new one.
        const bool ended = result.outcome == Outcome::RunOver || result.outcome == Outcome::ChapterCleared;
        if (ended && !PlayRunOver(result.outcome == Outcome::RunOver ? RunEnd::LastLife : RunEnd::ChapterCleared,
                                  result.ownedBefore, frameTime)) {
            status = 1;
            break;
        }
    }
    std::printf("Played %d stages: %d won, %d lost.\n", played, won, played - won);
    if (timing.fast) {
        double game = 0.0, real = 0.0;
        for (const BattleClock& battle : Battles()) {
            game += battle.gameSeconds;
            real += battle.realSeconds;
        }
        std::printf("Simulated %.1f s of play in %.2f s: %.0fx real time; lobby ready in %.0f ms\n", game, real,
                    real > 0.0 ? game / real : 0.0, timing.lobbyReadyMs);
    }
    return status;
}
