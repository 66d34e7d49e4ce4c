/*
 * Turns the "shot" and "zone" objects of an effect entry into combat components on a template
 * object. Check is meant to run first, on the parsed entry: it looks at the kinds of the values
 * and logs the first bad one. Attach then copies the fields over the components' own defaults and
 * adds the line renderer or box collider that some parts need.
 */
#include "game/scenes/EffectCombatParts.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/HeroShootObj.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes `out` only when the key exists with the right kind of value, so anything else leaves the
// component's default standing. Flags and numbers are kept apart: a JSON 1 does not set a bool,
// and true does not set a number. A fraction read into a whole-number field loses its decimals.
template <class T>
void Read(const Json& part, const char* key, T& out) {
    auto it = part.find(key);
    if (it == part.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else {
        if (it->is_number()) out = it->get<T>();
    }
}

// Gives null when the key is absent or is not a string; otherwise the result is whatever the
// resource lookup returns for that path.
const engine::Template* ReadTemplate(const Json& part, const char* key) {
    auto it = part.find(key);
    return it != part.end() && it->is_string() ? engine::Resources::Load(it->get<std::string>()) : nullptr;
}

// An absent part counts as well formed, since both parts are optional. Only the kind of each value
// is judged, not whether its key is known or suits that field.
bool WellFormed(const std::string& where, const Json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end()) return true;
    if (!it->is_object()) {
        engine::Debug::LogWarning(where + ": '" + name + "' must be an object; left out");
        return false;
    }
    for (const auto& [key, value] : it->items()) {
        // A zone's box is the one list; Attach checks its sizes.
        const bool ok = value.is_number() || value.is_boolean() || value.is_string() || (key == "box" && value.is_array());
        // The finite test applies to numbers alone, because get<double> throws on a string or an
        // array.
        if (!ok || (value.is_number() && !std::isfinite(value.get<double>()))) {
            engine::Debug::LogWarning(where + ": '" + name + "." + key + "' must be a number, a flag or a path; left out");
            return false;
        }
    }
    return true;
}

}  // namespace

// Stops at the first malformed part, so a bad shot means the zone is not looked at and one warning
// is logged. The single result covers both parts.
bool EffectCombatParts::Check(const std::string& where, const Json& entry) {
    return WellFormed(where, entry, "shot") && WellFormed(where, entry, "zone");
}

// Does nothing for an entry that has neither part, including a null one, because find on a JSON
// value that is not an object returns end().
void EffectCombatParts::Attach(engine::GameObject* go, const Json& entry) {
    if (auto it = entry.find("shot"); it != entry.end() && it->is_object()) {
        const Json& part = *it;
        auto* shot = go->AddComponent<HeroShootObj>();
        const std::string type = part.value("type", std::string("Projectile"));
        // "Projectile" has no branch here: it leaves the type that HeroShootObj starts with.
        if (type == "Beam") shot->type = HeroShootObj::_Type::Beam;
        else if (type == "Effect") shot->type = HeroShootObj::_Type::Effect;
        else if (type == "Lightning") shot->type = HeroShootObj::_Type::Lightning;
        Read(part, "speed", shot->speed);
        Read(part, "elevation", shot->elevation);
        Read(part, "falloffRange", shot->falloffRange);
        Read(part, "beamDuration", shot->beamDuration);
        Read(part, "startWidth", shot->startWidth);
        Read(part, "effectDuration", shot->effectDuration);
        Read(part, "timeOfZap", shot->timeOfZap);
        Read(part, "nonTarget", shot->nonTarget);
        shot->effectHit = ReadTemplate(part, "effectHit");
        // This needs the type settled above. The renderer sits on a child object, and beams and
        // bolts keep theirs in separate lists. A beam's line starts 1 wide, while a bolt's takes
        // the component's lightningWidth.
        if (shot->type == HeroShootObj::_Type::Beam || shot->type == HeroShootObj::_Type::Lightning) {
            auto* line = engine::GameObject::Create("Line", &go->transform())->AddComponent<engine::LineRenderer>();
            line->startWidth = line->endWidth = shot->type == HeroShootObj::_Type::Beam ? 1.0f : shot->lightningWidth;
            if (shot->type == HeroShootObj::_Type::Beam) shot->lines.emplace_back(line);
            else shot->lightningRenderers.emplace_back(line);
        }
    }
    if (auto it = entry.find("zone"); it != entry.end() && it->is_object()) {
        const Json& part = *it;
        auto* zone = go->AddComponent<AOEDamage>();
        Read(part, "range", zone->range);
        Read(part, "maxTarget", zone->maxTarget);
        Read(part, "isLoop", zone->isLoop);
        Read(part, "loopTime", zone->loopTime);
        Read(part, "loopCount", zone->loopCount);
        Read(part, "lifeTime", zone->lifeTime);
        Read(part, "damageFactor", zone->damageFactor);
        Read(part, "isNuckBack", zone->isNuckBack);
        Read(part, "isSlow", zone->isSlow);
        Read(part, "isThunder", zone->isThunder);
        Read(part, "isFrost", zone->isFrost);
        Read(part, "frostTime", zone->frostTime);
        Read(part, "isStun", zone->isStun);
        Read(part, "stunTime", zone->stunTime);
        Read(part, "isFire", zone->isFire);
        Read(part, "fireDamage", zone->fireDamage);
        Read(part, "moveSpeed", zone->moveSpeed);
        Read(part, "checkOneTime", zone->checkOneTime);
        Read(part, "isOnHit", zone->isOnHit);
        zone->hitEffect = ReadTemplate(part, "hitEffect");
        // A box of that size in place of the sphere.
        if (auto box = part.find("box"); box != part.end()) {
            // The size is tested before the elements are indexed. [2, 1, 2] gives a collider of
            // those sizes and a 0 is accepted, but [2, 1] or a negative size is logged and the
            // zone stays without a box.
            if (box->is_array() && box->size() == 3 &&
                std::all_of(box->begin(), box->end(), [](const Json& n) { return n.is_number() && n.get<float>() >= 0; })) {
                auto* collider = go->AddComponent<engine::BoxCollider>();
                collider->SetSize(engine::Vector3((*box)[0].get<float>(), (*box)[1].get<float>(), (*box)[2].get<float>()));
                zone->collider = collider;
            } else {
                engine::Debug::LogWarning(go->name + ": the zone's 'box' must be three sizes, 0 or more; left out");
            }
        }
    }
}
