/*
 * Arms the zone that sits on the effect's own object rather than spawning one: the object is
 * turned to the rogue's target, the skill hit is re-marked as an ordinary on-hit strike, and the
 * zone takes it over. Without a zone the cast stops, with one log line per skill name.
 */
#include "game/skills/ActiveRogue.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

void ActiveRogue::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveRogue);
    HeroAbillity* src = srcUnit.get();
    AOEDamage* zone = gameObject()->GetComponent<AOEDamage>();
    if (!zone) {
        static std::set<std::string, std::less<>> logged;
        if (logged.insert(skillName).second) {
            engine::Debug::LogError("The effect of " + skillName + " has no zone on its object; it strikes nothing.");
        }
        return;
    }
    // The trigger asked for a target, but by now it may be gone: then the zone goes the way it
    // was made facing.
    HeroStateControl* state = src->heroStateControl.get();
    if (engine::GameObject* target = state ? state->target.get() : nullptr) {
        const auto* unit = target->GetComponent<HeroStateControl>();
        // A target without a HeroStateControl is still faced; one that is dying is not.
        if (!unit || !unit->isDying) transform().LookAt(target->transform().position());
    }
    AttackInfoHandle hit = SkillSteps::SkillHit(*this, cardData->adfactor);
    if (hit) {
        hit->isSkill = false;
        hit->isOnHit = true;
        hit->skillName = {};
    }
    SkillSteps::ArmZone(*zone, std::move(hit), src);
}
