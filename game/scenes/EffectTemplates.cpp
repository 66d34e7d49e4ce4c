/*
 * Reads effect templates from a JSON file and registers a factory for each under its resource
 * path. RegisterText sorts every entry into one of three kinds: an icon, an unseen carrier of an
 * effect class, or a drawn shape with optional combat parts and effect. The Read functions check
 * an entry and fill a plain struct, and the matching Register function stores a copy of it in the
 * factory that later builds the object. Register does this once per program run, after the effect
 * classes are registered.
 */
#include "game/scenes/EffectTemplates.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/EffectLifetime.h"
#include "game/scenes/EffectCombatParts.h"
#include "game/scenes/SceneParts.h"
#include "game/skills/EffectClassRegistry.h"

namespace {

using Json = nlohmann::ordered_json;

// Effects draw over the ground and the units they sit on.
constexpr int kEffectSortingOrder = 5;

// What one shape factory needs; the initial values stand for keys the entry leaves out.
struct ShapeEntry {
    engine::ShapeType shape = engine::ShapeType::Circle;
    engine::Vector3 size = engine::Vector3::one();
    engine::Vector3 center = engine::Vector3::zero();
    engine::Color color = engine::Color::white();
    // Seconds; 0 means that no EffectLifetime is added.
    float life = 0.0f;
    // Stays null when the entry has no usable combat parts, and Attach then adds nothing.
    Json combat;  // the entry's shot and zone parts, if any
    Json effect;  // the entry's effect class and fields, if any
};

// The defaults cover an "icon" object that gives no size or font size of its own.
struct IconEntry {
    engine::Vector2 size{40, 40};
    int fontSize = 20;
};

// Numbers of a list with `minCount` to `maxCount` entries, or none.
std::optional<std::vector<float>> Numbers(const Json& j, size_t minCount, size_t maxCount) {
    // The array test has to come first, since size() also counts an object's members and gives 1
    // for a lone number. With limits 3 and 4, a colour of two or five entries yields none.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return std::nullopt;
    std::vector<float> out;
    for (const auto& n : j) {
        // One bad element rejects the whole list, so callers can index up to `minCount` without
        // further tests.
        if (!n.is_number() || !std::isfinite(n.get<double>())) return std::nullopt;
        out.push_back(n.get<float>());
    }
    return out;
}

// Names match by exact case: "circle" is no shape.
std::optional<engine::ShapeType> ShapeNamed(const std::string& name) {
    if (name == "Circle") return engine::ShapeType::Circle;
    if (name == "Box") return engine::ShapeType::Box;
    if (name == "Capsule") return engine::ShapeType::Capsule;
    return std::nullopt;
}

// The last part of a resource path names the object ("Effect/HitSlash" -> "HitSlash").
std::string ObjectName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only "shape" is required. An optional key that is present but wrong rejects the whole entry
// instead of falling back to its default. On false, `out` may be partly filled and must be
// dropped, as RegisterText does.
bool ReadShape(const std::string& where, const Json& j, ShapeEntry& out) {
    auto shape = j.find("shape");
    if (shape == j.end() || !shape->is_string() || !ShapeNamed(shape->get<std::string>())) {
        engine::Debug::LogWarning(where + ": 'shape' must be \"Circle\", \"Box\" or \"Capsule\"; skipped");
        return false;
    }
    out.shape = *ShapeNamed(shape->get<std::string>());
    if (auto it = j.find("size"); it != j.end()) {
        auto n = Numbers(*it, 3, 3);
        if (!n) {
            engine::Debug::LogWarning(where + ": 'size' must be three numbers; skipped");
            return false;
        }
        out.size = engine::Vector3((*n)[0], (*n)[1], (*n)[2]);
    }
    if (auto it = j.find("center"); it != j.end()) {
        auto n = Numbers(*it, 3, 3);
        if (!n) {
            engine::Debug::LogWarning(where + ": 'center' must be three numbers; skipped");
            return false;
        }
        out.center = engine::Vector3((*n)[0], (*n)[1], (*n)[2]);
    }
    if (auto it = j.find("color"); it != j.end()) {
        auto n = Numbers(*it, 3, 4);
        if (!n) {
            engine::Debug::LogWarning(where + ": 'color' must be three or four numbers; skipped");
            return false;
        }
        // Three numbers mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
        out.color = engine::Color((*n)[0], (*n)[1], (*n)[2], n->size() > 3 ? (*n)[3] : 1.0f);
    }
    if (auto it = j.find("life"); it != j.end()) {
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<float>() < 0.0f) {
            engine::Debug::LogWarning(where + ": 'life' must be a number of seconds, 0 or more; skipped");
            return false;
        }
        out.life = it->get<float>();
    }
    return true;
}

// Follows ReadShape's rule: absent keys keep their defaults, a wrong one rejects the entry.
bool ReadIcon(const std::string& where, const Json& j, IconEntry& out) {
    if (!j.is_object()) {
        engine::Debug::LogWarning(where + ": 'icon' must be an object; skipped");
        return false;
    }
    if (auto it = j.find("size"); it != j.end()) {
        auto n = Numbers(*it, 2, 2);
        if (!n) {
            engine::Debug::LogWarning(where + ": the icon's 'size' must be two numbers; skipped");
            return false;
        }
        out.size = engine::Vector2((*n)[0], (*n)[1]);
    }
    if (auto it = j.find("fontSize"); it != j.end()) {
        // A number written with a decimal point is not an integer to the JSON library, so 20.0 is
        // refused just as 0 is.
        if (!it->is_number_integer() || it->get<int>() <= 0) {
            engine::Debug::LogWarning(where + ": the icon's 'fontSize' must be a whole number above 0; skipped");
            return false;
        }
        out.fontSize = it->get<int>();
    }
    return true;
}

// The entry's "effect": {"class": ..., fields}, when it is an object naming a class; logged
// and left out otherwise.
std::optional<Json> ReadEffect(const std::string& where, const Json& entry) {
    auto it = entry.find("effect");
    if (it == entry.end()) return std::nullopt;
    // For a value that is not an object, `cls` is set to the end iterator, so the test below can
    // compare it in either case.
    auto cls = it->is_object() ? it->find("class") : it->end();
    if (!it->is_object() || cls == it->end() || !cls->is_string() || cls->get<std::string>().empty()) {
        engine::Debug::LogWarning(where + ": 'effect' must be an object with a \"class\" name; left out");
        return std::nullopt;
    }
    // Builds the held value directly from *it. Json converts implicitly from and to many types,
    // and this keeps those conversions out of the choice of constructor.
    return std::optional<Json>(std::in_place, *it);
}

// The effect class's component on a new copy, reading the entry's fields.
void AttachEffect(engine::GameObject* go, const std::string& path, const Json& effect) {
    // A shape without an effect passes its null default here and gets no component. Past this line
    // "class" must exist, because [] on a const Json does not insert a missing key; ReadEffect has
    // made sure of it.
    if (!effect.is_object()) return;
    EffectClassRegistry::AddTo(*go, effect["class"].get<std::string>(), effect, path);
}

// The factory owns copies of the path and the entry, as the parsed document is gone once
// RegisterText returns.
void RegisterShape(const std::string& path, const ShapeEntry& entry) {
    engine::Resources::Register(path, [name = ObjectName(path), path, entry](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* shape = go->AddComponent<engine::ShapeRenderer>();
        shape->shape = entry.shape;
        shape->size = entry.size;
        shape->center = entry.center;
        shape->color = entry.color;
        shape->sortingOrder = kEffectSortingOrder;
        if (entry.life > 0.0f) go->AddComponent<EffectLifetime>()->life = entry.life;
        EffectCombatParts::Attach(go, entry.combat);
        AttachEffect(go, path, entry.effect);
        return go;
    });
}

// An entry with an effect and no shape: an unseen carrier of the effect (a passive's).
void RegisterCarrier(const std::string& path, const Json& effect) {
    engine::Resources::Register(path, [name = ObjectName(path), path, effect](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        AttachEffect(go, path, effect);
        return go;
    });
}

// The count label is as large as the icon but shifted by 0.3 of its size to the right and down:
// for a 40 by 40 icon, its centre lies at (12, -12).
void RegisterIcon(const std::string& path, const IconEntry& entry) {
    engine::Resources::Register(path, [name = ObjectName(path), entry](engine::Transform* parent) {
        engine::RectTransform* root = scene_parts::Rect(name, parent, {0, 0}, entry.size);
        scene_parts::Picture("Icon", root, {0, 0}, entry.size, nullptr);
        scene_parts::Label("Count", root, {entry.size.x * 0.3f, -entry.size.y * 0.3f}, entry.size, "",
                           entry.fontSize);
        return root->gameObject();
    });
}

}  // namespace

std::filesystem::path EffectTemplates::FilePath() { return engine::Application::dataPath() / "effects.json"; }

// Returns the paths that were registered, in the order of the document, which ordered_json
// preserves. A bad entry is logged and skipped without stopping the rest; a text with no
// "templates" object gives an empty list.
std::vector<std::string> EffectTemplates::RegisterText(std::string_view text, std::string_view origin) {
    const std::string from(origin);
    std::vector<std::string> registered;
    Json doc = engine::ParseJsonOrDiscarded<Json>(text);
    auto templates = doc.is_object() ? doc.find("templates") : doc.end();
    // The object tests come before the comparison with end() and the look at *templates, so text
    // that failed to parse ends here as well.
    if (doc.is_discarded() || !doc.is_object() || templates == doc.end() || !templates->is_object()) {
        engine::Debug::LogError("Effects: '" + from + "' holds no \"templates\" object; no effect templates are made");
        return registered;
    }
    for (const auto& [path, entry] : templates->items()) {
        const std::string where = "Effects: " + from + ": template '" + path + "'";
        if (path.empty() || !entry.is_object()) {
            engine::Debug::LogWarning(where + ": not a path with an object; skipped");
            continue;
        }
        // The order of these branches sets the precedence. "icon" wins over everything else in the
        // entry, "effect" makes a carrier only without "shape", and whatever remains must be a
        // valid shape. An entry with both "shape" and "effect" therefore ends in the last branch.
        if (auto icon = entry.find("icon"); icon != entry.end()) {
            IconEntry read;
            if (!ReadIcon(where, *icon, read)) continue;
            RegisterIcon(path, read);
        } else if (!entry.contains("shape") && entry.contains("effect")) {
            std::optional<Json> effect = ReadEffect(where, entry);
            // A carrier has nothing but its effect, so a malformed one drops the entry. In the
            // shape branch below, the same mistake costs only the effect, and the shape is still
            // registered.
            if (!effect) continue;
            RegisterCarrier(path, *effect);
        } else {
            ShapeEntry read;
            if (!ReadShape(where, entry, read)) continue;
            if (std::optional<Json> effect = ReadEffect(where, entry)) read.effect = std::move(*effect);
            // A malformed shot or zone leaves out both, and the shape is registered without
            // combat. Otherwise only these two keys are copied, so the factory does not carry the
            // rest of the entry.
            if (EffectCombatParts::Check(where, entry)) {
                read.combat = Json::object();
                for (const char* part : {"shot", "zone"}) {
                    if (entry.contains(part)) read.combat[part] = entry[part];
                }
            }
            RegisterShape(path, read);
        }
        registered.push_back(path);
    }
    return registered;
}

// The static's initialiser runs on the first call only, and later calls do nothing. That holds for
// a failed read too: a missing file is logged once and not tried again.
void EffectTemplates::Register() {
    static const bool registered = [] {
        // Comes before the templates, whose factories look effect classes up by name.
        EffectClassRegistry::RegisterAll();
        const std::filesystem::path path = FilePath();
        std::optional<std::string> text = engine::FileIO::ReadAllText(path);
        if (!text) {
            engine::Debug::LogError("Effects: no file at '" + path.string() + "'; no effect templates are made");
            return false;
        }
        RegisterText(*text, path.string());
        return true;
    }();
    (void)registered;
}
