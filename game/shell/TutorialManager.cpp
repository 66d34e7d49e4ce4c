/*
 * Moves tutorial steps from active to cleared in the player record and keeps the overlays in line
 * with it. TrigerTutorial adds an active record, CheckTutorial raises its count, and EndTutorial
 * removes it, marks the key cleared and may trigger the next step. EnableCurTutorial only restores
 * the display from the saved records.
 */
#include "game/shell/TutorialManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/foundation/SaveManager.h"

// Points straight into the player record, so changes through it change the saved data; null means
// there is no save manager.
std::vector<save::TutorialData>* TutorialManager::Active() {
    SaveManager* save = SaveManager::instance.get();
    return save ? &save->userDataPlayer.curTutorial : nullptr;
}

const tutorialData* TutorialManager::Row(const std::string& key) const { return tutorial ? tutorial->Find(key) : nullptr; }

bool TutorialManager::IsCleared(const std::string& key) const {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return false;
    const auto& cleared = save->userDataPlayer.cleardTutorial;
    return std::find(cleared.begin(), cleared.end(), key) != cleared.end();
}

void TutorialManager::HideAll() {
    if (!tutorialPanel) return;
    // A copy: an overlay's own show/hide steps may change the tree.
    const std::vector<engine::Transform*> children = tutorialPanel->transform().children();
    for (engine::Transform* child : children) child->gameObject()->SetActive(false);
}

void TutorialManager::Show(const std::string& key) {
    if (!tutorialPanel) return;
    const std::vector<engine::Transform*> children = tutorialPanel->transform().children();
    for (engine::Transform* child : children) {
        if (child->gameObject()->name == key) {
            child->gameObject()->SetActive(true);
            return;
        }
    }
}

void TutorialManager::CheckFirstTutorial(const std::string& tutorialKey) {
    // Returning here leaves the current overlay alone, whereas TrigerTutorial hides all overlays
    // before it tests the key.
    if (IsCleared(tutorialKey)) return;
    TrigerTutorial(tutorialKey);
}

void TutorialManager::TrigerTutorial(const std::string& tutorialKey) {
    HideAll();
    if (!Row(tutorialKey) || IsCleared(tutorialKey)) return;
    Show(tutorialKey);
    std::vector<save::TutorialData>* active = Active();
    if (!active) return;
    // One record per active step: a second record would outlive the step's finish and
    // bring the finished step back after the next start.
    const bool already = std::any_of(active->begin(), active->end(),
                                     [&](const save::TutorialData& t) { return t.tutorialKey == tutorialKey; });
    // New records start at count 0; a step triggered again while active keeps the count it had.
    if (!already) active->emplace_back(tutorialKey, 0);
}

void TutorialManager::CheckTutorial(const std::string& tutorialKey) {
    std::vector<save::TutorialData>* active = Active();
    if (!active) return;
    auto it = std::find_if(active->begin(), active->end(),
                           [&](const save::TutorialData& t) { return t.tutorialKey == tutorialKey; });
    if (it == active->end()) return;
    const tutorialData* row = Row(tutorialKey);
    // The row is checked before counting, so a key without a table row leaves its record
    // unchanged.
    if (!row) return;
    it->count += 1;
    // With value1 at 3, the first two reports only raise the count and the third ends the step.
    if (it->count >= row->value1) EndTutorial(tutorialKey);
}

void TutorialManager::EndTutorial(const std::string& tutorialKey) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    auto& active = save->userDataPlayer.curTutorial;
    auto it = std::find_if(active.begin(), active.end(),
                           [&](const save::TutorialData& t) { return t.tutorialKey == tutorialKey; });
    if (it != active.end()) active.erase(it);
    // Recorded before the chain goes on, so a row that names itself as next is refused by
    // TrigerTutorial instead of starting again.
    save->userDataPlayer.cleardTutorial.push_back(tutorialKey);
    HideAll();
    const tutorialData* row = Row(tutorialKey);
    if (row && !row->next.empty()) TrigerTutorial(row->next);
}

void TutorialManager::EnableCurTutorial() {
    std::vector<save::TutorialData>* active = Active();
    if (!active) return;
    // Each record hides the overlays before showing its own: the last active step stays shown.
    const std::vector<save::TutorialData> records = *active;
    for (const save::TutorialData& record : records) {
        HideAll();
        if (Row(record.tutorialKey)) Show(record.tutorialKey);
    }
}
