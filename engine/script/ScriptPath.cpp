/*
 * Resolves slash-separated paths to objects in the running hierarchy and builds the path back from
 * an object. Split cuts the text into segments, and FindAll applies them level by level, feeding
 * the matches of one level through Children and Pick to get the next. Of climbs to the root and
 * counts siblings with the same Usable filter as Pick, so both number them alike. Nothing is
 * cached: each call reads the hierarchy as it is then.
 */
#include "engine/script/ScriptPath.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The name is a view into the path text, so a segment must not outlive the string it was split
// from.
struct Segment {
    std::string_view name;  // "*" matches any
    int index = -1;         // -1: every match
};

// Splits the path into its segments; false (with `problem`) when it is malformed.
bool Split(std::string_view path, std::vector<Segment>& out, std::string& problem) {
    out.clear();
    if (path.empty()) {
        problem = "empty path";
        return false;
    }
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        Segment seg;
        seg.name = part;
        if (!part.empty() && part.back() == ']') {
            // The last bracket pair is the index, so "A[1][2]" means the name "A[1]" with index 2.
            // For "Slot[2]", open is 4 and the digits are the 7 - 4 - 2 = 1 character after it.
            size_t open = part.rfind('[');
            std::string_view digits = open == std::string_view::npos ? std::string_view{} : part.substr(open + 1, part.size() - open - 2);
            int n = -1;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
            // Each test catches a different input: "[]" has no digits, a huge number sets ec,
            // "[1x]" stops before the end, and "[-1]" would otherwise be taken for "every match".
            if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || n < 0) {
                problem = "bad index in '" + std::string(part) + "' (write Name[n] with n = 0, 1, ...)";
                return false;
            }
            seg.name = part.substr(0, open);
            seg.index = n;
        }
        // A leading, trailing or doubled slash ends up here as an empty part, and so does a bare
        // "[0]".
        if (seg.name.empty()) {
            problem = "empty name in path '" + std::string(path) + "'";
            return false;
        }
        out.push_back(seg);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool Usable(const GameObject* go) { return go && !go->IsDestroyPending(); }

// The star is a wildcard only as the whole name; "Btn*" is compared literally.
bool Matches(const Segment& seg, const GameObject* go) { return seg.name == "*" || go->name == seg.name; }

// The objects among `candidates` that the segment picks, in order.
void Pick(const Segment& seg, const std::vector<GameObject*>& candidates, std::vector<GameObject*>& out) {
    // Counts usable matches within this candidate list alone, so an index restarts for each
    // parent. An index beyond the last match adds nothing.
    int seen = 0;
    for (GameObject* go : candidates) {
        if (!Usable(go) || !Matches(seg, go)) continue;
        if (seg.index < 0 || seen == seg.index) out.push_back(go);
        ++seen;
        if (seg.index >= 0 && seen > seg.index) return;
    }
}

// Objects waiting to be destroyed are still in this list, as in Children; callers filter them with
// Usable.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    for (const auto& go : detail::Runtime::Get().objects()) {
        if (go && !go->transform().parent()) roots.push_back(go.get());
    }
    return roots;
}

std::vector<GameObject*> Children(const GameObject* go) {
    std::vector<GameObject*> children;
    for (Transform* child : go->transform().children()) children.push_back(child->gameObject());
    return children;
}

}  // namespace

std::optional<std::string> ScriptPath::Problem(std::string_view path) {
    std::vector<Segment> segments;
    std::string problem;
    if (Split(path, segments, problem)) return std::nullopt;
    return problem;
}

std::vector<GameObject*> ScriptPath::FindAll(std::string_view path) {
    std::vector<Segment> segments;
    std::string problem;
    if (!Split(path, segments, problem)) return {};
    std::vector<GameObject*> current;
    // A successful Split yields at least one segment, so front() is valid.
    Pick(segments.front(), Roots(), current);
    for (size_t i = 1; i < segments.size() && !current.empty(); ++i) {
        std::vector<GameObject*> next;
        // One Pick per parent: with two roots A that each hold a B, "A/B[0]" finds both B objects,
        // not just the first.
        for (GameObject* parent : current) Pick(segments[i], Children(parent), next);
        current = std::move(next);
    }
    return current;
}

GameObject* ScriptPath::Find(std::string_view path) {
    std::vector<GameObject*> all = FindAll(path);
    for (GameObject* go : all) {
        if (go->activeInHierarchy()) return go;
    }
    return all.empty() ? nullptr : all.front();
}

std::string ScriptPath::Of(const GameObject& go) {
    std::vector<const GameObject*> chain;
    // Collected from the object up to its root, then read in reverse to write the path from the
    // top.
    for (const Transform* t = &go.transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* node = *it;
        const Transform* parent = node->transform().parent();
        std::vector<GameObject*> siblings = parent ? Children(parent->gameObject()) : Roots();
        int index = 0;
        int count = 0;
        for (GameObject* s : siblings) {
            if (!Usable(s) || s->name != node->name) continue;
            // The count before this node is its index: the third of three siblings called Slot
            // gets index 2 and count 3, hence "Slot[2]".
            if (s == node) index = count;
            ++count;
        }
        if (!path.empty()) path += '/';
        path += node->name;
        // A unique name gets no index, so an object's path can change when a sibling of the same
        // name appears or goes away.
        if (count > 1) {
            path += '[';
            path += std::to_string(index);
            path += ']';
        }
    }
    return path;
}

}  // namespace engine
