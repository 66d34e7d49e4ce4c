#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene, by handle. Cheap to copy; reads as invalid once unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    int handle_ = 0;
};

}  // namespace engine
