/*
 * Keeps the one mixer in use, making a headless one on demand.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/HeadlessAudioMixer.h"
#include "engine/core/Loop.h"

namespace engine {

namespace {

struct MixerSlot {
    std::unique_ptr<AudioMixer> mixer;
    bool resetHooked = false;
};

MixerSlot& Slot() {
    static MixerSlot slot;
    return slot;
}

}  // namespace

AudioMixer& AudioMixer::current() {
    MixerSlot& slot = Slot();
    if (!slot.mixer) slot.mixer = std::make_unique<HeadlessAudioMixer>();
    if (!slot.resetHooked) {
        slot.resetHooked = true;
        Loop::AddResetHook([] {
            // Looks the mixer up at reset time, so the single hook also serves a mixer set later.
            if (Slot().mixer) Slot().mixer->OnWorldReset();
        });
    }
    return *slot.mixer;
}

void AudioMixer::SetCurrent(std::unique_ptr<AudioMixer> mixer) {
    Slot().mixer = std::move(mixer);
    // After a null this makes the headless mixer at once.
    current();
}

}  // namespace engine
