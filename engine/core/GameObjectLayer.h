#pragma once

#include <ostream>

namespace engine {

class GameObject;

// A game object's layer (0-31): reads and assigns as an int. Assigning another number
// tells the physics, which files colliders by layer.
class GameObjectLayer {
public:
    GameObjectLayer(const GameObjectLayer&) = delete;
    GameObjectLayer& operator=(const GameObjectLayer& other) { return *this = other.value_; }
    GameObjectLayer& operator=(int value);

    operator int() const { return value_; }

    friend std::ostream& operator<<(std::ostream& os, const GameObjectLayer& l) { return os << l.value_; }
    friend int format_as(const GameObjectLayer& l) { return l.value_; }

private:
    friend class GameObject;
    explicit GameObjectLayer(GameObject& owner) : owner_(owner) {}

    GameObject& owner_;
    int value_ = 0;
};

}  // namespace engine
