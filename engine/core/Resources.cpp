/*
 * Keeps templates in one sorted map, filled by Register and read by path or prefix.
 */
#include "engine/core/Resources.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, Template, std::less<>>& Registry() {
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}
}  // namespace

void Resources::Register(std::string path, Template::Builder builder) {
    Template t(path, std::move(builder));
    Registry()[std::move(path)] = std::move(t);
}

// The pointer leads into the map, so it stays good as other paths are added; registering the same
// path again overwrites the template behind it.
const Template* Resources::Load(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<const Template*> Resources::LoadAll(std::string_view folder) {
    std::vector<const Template*> out;
    for (auto& [path, t] : Registry()) {
        // Plain prefix test: "Effect" also matches "Effects/Hit".
        if (path.size() >= folder.size() && std::string_view(path).substr(0, folder.size()) == folder) out.push_back(&t);
    }
    return out;
}

bool Resources::Has(std::string_view path) { return Load(path) != nullptr; }

}  // namespace engine
