#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Names an object the way a script does: the names from its root object down, joined by
// '/' ("Canvas/Lobby/Start"). "Name[n]" is the n-th child called Name (0 is the first) of
// its parent, or the n-th root called Name; "*" matches any one name and "*[n]" is the
// n-th child whatever its name. Objects waiting to be destroyed are not found.
class ScriptPath {
public:
    // Why the path is not well formed (an empty name, a bad index), or none.
    static std::optional<std::string> Problem(std::string_view path);

    // Every object the path names, in hierarchy order (none for a malformed path).
    static std::vector<GameObject*> FindAll(std::string_view path);
    // The one a player means when several match: the first that is active in the
    // hierarchy, else the first; null when none matches.
    static GameObject* Find(std::string_view path);

    // The path that names this object, with an index where its name repeats among its
    // siblings.
    static std::string Of(const GameObject& go);
};

}  // namespace engine
