/*
 * A process-wide table of 32 layer names, with lookups both ways and masks built from names.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
    // Never freed, so code running during exit can still use it.
    static auto* names = new std::array<std::string, 32>();
    return *names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("LayerMask: there is no layer " + std::to_string(layer) + " to name '" + name + "'");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        // Unsigned, so that layer 31 can be shifted into the top bit. Layers 0 and 3 give 1 | 8 =
        // 9.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
