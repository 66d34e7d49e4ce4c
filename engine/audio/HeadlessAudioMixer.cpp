/*
 * Turns each request into a record stamped with the source's id, position and game time, and keeps
 * the records in a ring. The play calls also raise a counter that runs on after old records are
 * overwritten.
 */
#include "engine/audio/HeadlessAudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

HeadlessAudioMixer::Request Describe(HeadlessAudioMixer::Kind kind, const AudioSource& source) {
    HeadlessAudioMixer::Request r;
    r.kind = kind;
    r.sourceId = source.GetInstanceID();
    r.position = source.position();
    r.time = Time::timeAsDouble;
    return r;
}

}  // namespace

void HeadlessAudioMixer::Play(const AudioSource& source, const AudioClip& clip, float volume, bool loop) {
    Request r = Describe(Kind::Play, source);
    r.clip = &clip;
    r.volume = volume;
    r.loop = loop;
    ++started_;
    Record(r);
}

void HeadlessAudioMixer::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Request r = Describe(Kind::OneShot, source);
    r.clip = &clip;
    r.volume = volume;
    ++started_;
    Record(r);
}

void HeadlessAudioMixer::Stop(const AudioSource& source) { Record(Describe(Kind::Stop, source)); }

void HeadlessAudioMixer::Record(Request request) {
    if (static_cast<int>(ring_.size()) < kKeptRequests) {
        ring_.push_back(request);
        return;
    }
    // next_ stays 0 while the ring grows and then marks the oldest entry: request 257 overwrites
    // slot 0 and next_ becomes 1.
    ring_[static_cast<size_t>(next_)] = request;
    next_ = (next_ + 1) % kKeptRequests;
}

std::vector<HeadlessAudioMixer::Request> HeadlessAudioMixer::recent() const {
    std::vector<Request> out;
    out.reserve(ring_.size());
    // Starting at next_ gives oldest first, both while growing and once full. An empty ring skips
    // the loop, so the modulo never divides by 0.
    for (size_t i = 0; i < ring_.size(); ++i) out.push_back(ring_[(static_cast<size_t>(next_) + i) % ring_.size()]);
    return out;
}

void HeadlessAudioMixer::Clear() {
    ring_.clear();
    next_ = 0;
    started_ = 0;
}

}  // namespace engine
