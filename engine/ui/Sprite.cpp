/*
 * Interns sprites by name in a map, so equal names give the same pointer.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>

namespace engine {

const Sprite* Sprite::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    // The transparent comparator lets find take the string_view without building a string.
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    auto it = sprites.find(name);
    if (it == sprites.end()) {
        it = sprites.emplace(std::string(name), std::make_unique<Sprite>(std::string(name))).first;
    }
    return it->second.get();
}

}  // namespace engine
