#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>

namespace engine {

const AudioClip* AudioClip::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    auto it = clips.find(name);
    if (it == clips.end()) it = clips.emplace(std::string(name), std::make_unique<AudioClip>(std::string(name))).first;
    return it->second.get();
}

}  // namespace engine
