#include "game/shell/AudioManager.h"

void AudioManager::PlaySound(const engine::AudioClip* /*clip*/, engine::Vector3 /*pos*/, int /*v*/) {
    if (!instance) return;
}

void AudioManager::PlaySoundEffect(const engine::AudioClip* /*clip*/, engine::Vector3 /*pos*/, float /*v*/) {
    if (!instance) return;
}

void AudioManager::OnPopupPanel() {
    if (!instance) return;
}
