#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/data/tutorialData.h"
#include "game/foundation/save/TutorialData.h"

// The lobby's tutorial: starts a step (one prompt overlay under `tutorialPanel`, named by
// the step key), counts the player's actions for it, finishes it after the number its
// table row asks for and chains to the row's next step. Active steps with their counts
// and the finished keys live in the player record, so a step survives a restart.
// Reports for steps that are not active change nothing, so callers report freely.
class TutorialManager : public engine::Behaviour {
public:
    static inline engine::Ref<TutorialManager> instance;  // the last one to wake

    const ::tutorial* tutorial = nullptr;           // set by the scene builder
    engine::Ref<engine::GameObject> tutorialPanel;  // its children are the step overlays

    // Starts the step unless it was finished before.
    void CheckFirstTutorial(const std::string& tutorialKey);
    // Starts a step: hides every overlay, then shows the step's and makes it active.
    void TrigerTutorial(const std::string& tutorialKey);
    // Counts one action for an active step; finishes it when its count is reached.
    void CheckTutorial(const std::string& tutorialKey);
    // After a start: shows the overlay of the last saved active step.
    void EnableCurTutorial();
    // Finishes a step and starts the one its row names next.
    void EndTutorial(const std::string& tutorialKey);

protected:
    void Awake() override { instance = this; }

private:
    const tutorialData* Row(const std::string& key) const;
    bool IsCleared(const std::string& key) const;
    void HideAll();
    void Show(const std::string& key);
    static std::vector<save::TutorialData>* Active();
};
