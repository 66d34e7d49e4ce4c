#pragma once

#include <string>
#include <string_view>

namespace engine {

// A picture by name. No image data is kept; the window renderer looks the name up
// in the sprite folder. Sprites are interned and live as long as the program.
class Sprite {
public:
    const std::string& name() const { return name_; }

    // The sprite with that name (made on first use); null for an empty name.
    static const Sprite* Get(std::string_view name);

    explicit Sprite(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace engine
