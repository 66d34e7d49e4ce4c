#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "game/foundation/data/CardData.h"

namespace engine {
class AudioClip;
}  // namespace engine

class EffectFields;

// The effect of a used potion, on an object that the potion button makes and removes after
// 5 s. Its skill comes from its template; at its start it looks up the skill's card row and
// hands over to ActiveEffectAtStart once. Potions are not pooled.
class Potion : public engine::Behaviour {
public:
    std::string skillName;                            // set in the template
    const CardData* cardData = nullptr;                // looked up at the start
    const engine::Template* targetEffect = nullptr;   // set in the template
    const engine::Template* targetEffect2 = nullptr;  // set in the template
    const engine::AudioClip* skillSound = nullptr;    // set in the template
    const engine::AudioClip* skillSound2 = nullptr;   // set in the template

    // What a concrete potion does; the base does nothing.
    virtual void ActiveEffectAtStart() {}
    // Reads the template's fields ("skillName", "targetEffect", "targetEffect2", "skillSound",
    // "skillSound2"); a class extends it for its own.
    virtual void ReadTemplate(const EffectFields& fields);

protected:
    // Outside play the potion's object is removed; without a skill name nothing happens;
    // else the row is looked up and ActiveEffectAtStart runs once (not without a row). A
    // class may replace it.
    void Start() override;
};
