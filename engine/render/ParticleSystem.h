#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A particle effect, for its timing only: the headless world draws nothing, and the window
// renderer reads this state. A system plays for `duration` seconds of game time (stretching
// with the time scale) and stops by itself, unless it loops, in which case it plays until
// Stop. Switching it on with playOnAwake set starts it; switching it off stops and clears it.
// Play, Stop and Clear act on the systems of the child objects too unless told otherwise.
class ParticleSystem : public Behaviour {
public:
    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;

    // Starts a system that does not play (a playing one goes on undisturbed). Ignored while
    // the object is inactive.
    void Play(bool withChildren = true);
    // Ends emission; the particles already out fade by themselves.
    void Stop(bool withChildren = true);
    // Removes the particles already out; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    bool isPlaying() const;
    bool isStopped() const { return !isPlaying(); }
    // False after Clear until the system emits again.
    bool hasParticles() const { return hasParticles_; }
    // Game seconds into the current cycle; 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySelf();
    void StopSelf();
    void ClearSelf();

    bool playing_ = false;
    bool playingLoop_ = false;
    bool hasParticles_ = false;
    double start_ = 0.0;
    double end_ = 0.0;
};

}  // namespace engine
