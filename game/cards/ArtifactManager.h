#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PanelArtifact;
namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

// The artifact draws: one Gem buys a copy of a random artifact below its highest level,
// weighted by its collection row; the result popup shows what it became, and the run's
// skill list takes the new level at once.
class ArtifactManager : public engine::Behaviour {
public:
    static inline engine::Ref<ArtifactManager> instance;  // the first to wake keeps it

    // Set by the scene builder.
    engine::Ref<engine::GameObject> popupArtifact;  // the result, laid out as a panel row under its child 2
    const engine::AudioClip* upgradeSound = nullptr;  // optional
    engine::Ref<PanelArtifact> panelArtifact;

    // One paid draw. Without a Gem, or with every artifact at its highest level, nothing
    // happens and nothing is charged. The draw does not save.
    void AddRandomArtifact();
    // One copy of every artifact: an unowned one becomes level 1 with 1 copy, one at its
    // highest level restarts its count.
    void AddArtifactAll();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
