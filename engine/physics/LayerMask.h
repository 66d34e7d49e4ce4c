#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's 32 layer names, and masks of layers (bit n for layer n). The game names the
// layers it uses at start-up; the table outlives world resets.
class LayerMask {
public:
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // Gives layer 0-31 a name (an empty name clears it); a number outside 0-31 is logged and ignored.
    static void SetLayerName(int layer, std::string name);
    // The first layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or a number outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has are left out.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }
};

}  // namespace engine
