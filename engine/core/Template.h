#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;
class Transform;

// A named recipe for a game-object tree: what a saved asset would hold. Instantiate
// runs the builder; the new objects wake once the whole tree is built.
class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;

    Template() = default;
    Template(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}

    const std::string& path() const { return path_; }
    bool valid() const { return static_cast<bool>(builder_); }
    // Builds without the wake-after-build scope; use Instantiate.
    GameObject* BuildRaw(Transform* parent) const { return builder_ ? builder_(parent) : nullptr; }

private:
    std::string path_;
    Builder builder_;
};

}  // namespace engine
