/*
 * Tracks whether a particle effect is playing with a few flags and two game-clock stamps, and
 * moves no particles. Play, Stop and Clear act on this system alone, or gather the subtree first
 * and call the matching Self method on each entry. There is no per-frame update here: a one-shot
 * ends when a query finds the clock past its end stamp.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The systems of the object and its children, held so a hook can not pull one away mid-walk.
std::vector<Ref<ParticleSystem>> Tree(const ParticleSystem& root, bool includeInactive) {
    std::vector<Ref<ParticleSystem>> out;
    for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(includeInactive)) out.emplace_back(p);
    return out;
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (auto& p : Tree(*this, false)) {
        if (p) p->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        StopSelf();
        return;
    }
    for (auto& p : Tree(*this, true)) {
        if (p) p->StopSelf();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        ClearSelf();
        return;
    }
    for (auto& p : Tree(*this, true)) {
        if (p) p->ClearSelf();
    }
}

void ParticleSystem::PlaySelf() {
    const GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || isPlaying()) return;
    playing_ = true;
    // Latched at the start, so a change of `loop` during play counts from the next start.
    playingLoop_ = loop;
    hasParticles_ = true;
    start_ = Time::timeAsDouble;
    // A duration of zero or less ends a one-shot at once.
    end_ = start_ + (duration > 0.0f ? duration : 0.0f);
}

void ParticleSystem::StopSelf() { playing_ = false; }

void ParticleSystem::ClearSelf() { hasParticles_ = false; }

bool ParticleSystem::isPlaying() const {
    return playing_ && (playingLoop_ || Time::timeAsDouble < end_);
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0.0f;
    double elapsed = Time::timeAsDouble - start_;
    // With a duration of 5, 12 seconds after the start reads 2. A zero duration skips fmod, which
    // would return NaN.
    if (playingLoop_ && duration > 0.0f) elapsed = std::fmod(elapsed, static_cast<double>(duration));
    return static_cast<float>(elapsed);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf();
    ClearSelf();
}

}  // namespace engine
