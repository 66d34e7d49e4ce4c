#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "game/skills/ActiveEffect.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/Potion.h"

namespace engine {
class Behaviour;
}  // namespace engine

// From a class name in an effect template to the effect component. RegisterAll is the game's
// one list of effect classes; it runs at start-up, before any template is built.
class EffectClassRegistry {
public:
    enum class Kind { Active, Passive, Potion };

    // Registers T under `name`; its kind comes from its base. A second class under a taken
    // name is refused with a log line.
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<ActiveEffect, T> || std::is_base_of_v<PassiveEffect, T> ||
                          std::is_base_of_v<Potion, T>,
                      "an effect class derives from ActiveEffect, PassiveEffect or Potion");
        constexpr Kind kind = std::is_base_of_v<ActiveEffect, T>    ? Kind::Active
                              : std::is_base_of_v<PassiveEffect, T> ? Kind::Passive
                                                                    : Kind::Potion;
        Add(std::move(name), kind, typeid(T), [](engine::GameObject& go, const EffectFields& fields) -> engine::Behaviour* {
            T* effect = go.AddComponent<T>();
            if constexpr (std::is_base_of_v<ActiveEffect, T>) effect->template RestoresAs<T>();
            effect->ReadTemplate(fields);
            return effect;
        });
    }

    // Adds the named class's effect to the object, reading its fields from `fields` (the
    // entry's "class" names it). The added effect, or null for an unknown class, logged once
    // per template path. Fields that the class does not read are logged once too.
    static engine::Behaviour* AddTo(engine::GameObject& go, std::string_view name, const nlohmann::ordered_json& fields,
                                    std::string_view templatePath = {});
    static bool Has(std::string_view name);
    // The name the effect's class is registered under ("" for an unregistered class).
    static std::string_view NameOf(const engine::Behaviour& effect);
    // The kind of a registered class (Active for an unknown one; ask Has first).
    static Kind KindOf(std::string_view name);

    // Every effect class of the game, the three inert bases first. Runs once; later calls
    // do nothing.
    static void RegisterAll();

private:
    using Factory = engine::Behaviour* (*)(engine::GameObject& go, const EffectFields& fields);
    static void Add(std::string name, Kind kind, std::type_index type, Factory factory);
};
