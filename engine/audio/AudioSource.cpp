/*
 * Tracks what a source is playing by start and end times and passes the requests on to the current
 * mixer. Nothing ticks here: isPlaying and time work out their answers from the clock when asked.
 * The main clip and the one-shots are tracked apart, and Stop ends both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float value) {
    // Comparisons with NaN are false, so the clamp could not be relied on to bring it into range.
    if (std::isnan(value)) value = 0.0f;
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

Vector3 AudioSource::position() const { return transform().position(); }

double AudioSource::Now() const { return Time::timeAsDouble; }

bool AudioSource::CanPlay() const {
    const GameObject* go = gameObject();
    return go && go->activeInHierarchy() && enabled() && !IsDestroyPending();
}

void AudioSource::Play() {
    if (!CanPlay()) {
        Debug::LogWarning("Can not play a disabled audio source (" +
                          (gameObject() ? gameObject()->name : std::string()) + ")");
        return;
    }
    if (!clip) return;
    playing_ = true;
    // Copies of clip and loop, so changing those fields affects the next Play and not the sound
    // under way.
    playingClip_ = clip;
    playingLoop_ = loop;
    start_ = Now();
    end_ = start_ + clip->length();
    AudioMixer::current().Play(*this, *clip, volume_, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShotClip, float volumeScale) {
    if (!CanPlay()) {
        Debug::LogWarning("Can not play a disabled audio source (" +
                          (gameObject() ? gameObject()->name : std::string()) + ")");
        return;
    }
    if (!oneShotClip) return;
    const double now = Now();
    // Ended voices are dropped only here and in Stop. One ending at exactly now goes too, matching
    // isPlaying.
    std::erase_if(oneShots_, [now](const Voice& v) { return v.end <= now; });
    oneShots_.push_back({oneShotClip, now + oneShotClip->length()});
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    AudioMixer::current().PlayOneShot(*this, *oneShotClip, volume_ * scale);
}

void AudioSource::Stop() {
    // Read before the state is cleared; the mixer is told only if something was still sounding.
    const bool wasSounding = isPlaying();
    playing_ = false;
    playingClip_ = nullptr;
    oneShots_.clear();
    if (wasSounding) AudioMixer::current().Stop(*this);
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    // playing_ stays set after a clip runs out, so the end time has to be checked as well.
    if (playing_ && (playingLoop_ || now < end_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const Voice& v) { return now < v.end; });
}

float AudioSource::time() const {
    if (!playing_ || !playingClip_) return 0.0f;
    const double now = Now();
    if (!playingLoop_ && now >= end_) return 0.0f;
    double elapsed = now - start_;
    const double length = playingClip_->length();
    // A 2 s loop started at 10 gives 1 at time 15; the length test avoids an fmod by 0.
    if (playingLoop_ && length > 0.0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(elapsed);
}

void AudioSource::OnEnable() {
    // Runs on each enable, so a source that OnDisable stopped begins its clip again from the
    // start.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
