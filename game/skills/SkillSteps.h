#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/text/BigInteger.h"
#include "game/cards/CardInfo.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/UnitStatsType.h"
#include "game/run/DetectInfo.h"
#include "game/skills/UpgradeCards.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

class ActiveEffect;
class AOEDamage;
class HeroAbillity;

// The steps the skill effects share: who is alive on a side, a timed stat buff, a skill hit
// from the source, arming a zone, a visual at a unit, a spawn at the source's feet, the enemies
// around a point, and the name an upgrade's buff goes by. Every step reads the live battle;
// none keeps anything across frames.
namespace SkillSteps {

// The living units of a side (they exist, have their runtime and are not dying), in the
// order the character manager lists them, into `out` (cleared first; no allocation once it
// has grown to fit). Answers the count; 0 without a character manager. The pointers are for
// the current step only.
int LivingUnits(bool isPlayer, std::vector<HeroAbillity*>& out);
// Whether the unit exists, has its runtime and is not dying.
bool IsLiving(const HeroAbillity* unit);

// A timed stat buff on the unit's buff manager: `amount` as its first value, 0 as its second,
// not an ad buff, not transient, `icon` as its forced icon (none: the stat's own). A negative
// duration counts as 0. Answers the buff's count (0 when the unit has no buff manager).
int StatBuff(HeroAbillity* unit, const std::string& name, float duration, UnitStatsType stat, float amount,
             bool isIcon, const engine::Sprite* icon = nullptr);

// A skill hit from the source with `factor` as its physical factor (no magic factor, no
// target, the source's runtime as its attacker), carrying the skill's name and setting off no
// on-hit reactions. Empty when the source has no animation controller.
AttackInfoHandle SkillHit(HeroAbillity* src, float factor, std::string_view skillName);
// The same with the effect's source and its row's card name.
AttackInfoHandle SkillHit(const ActiveEffect& effect, float factor);

// Arms a zone: the hit it delivers, and the source's side (the zone hits the other one).
void ArmZone(AOEDamage& zone, AttackInfoHandle hit, const HeroAbillity* src);

// A copy of the template at the position, removed after `seconds`; null for a null template.
engine::GameObject* VisualAt(const engine::Template* tpl, const engine::Vector3& position, float seconds = 3.0f);
// A copy at the unit's position, removed after `seconds`; under the unit when `parented`.
engine::GameObject* VisualAt(const engine::Template* tpl, HeroAbillity* unit, float seconds = 3.0f,
                             bool parented = false);

// `tpl` spawned by the source's animation controller at the anchor, not offset, not parented,
// kept 3 s. Null when nothing was spawned (no template, no controller).
engine::GameObject* SpawnAt(HeroAbillity* src, const engine::Template* tpl, GenShootEffectType anchor);
// The effect's `targetEffect` spawned that way at the source's feet.
engine::GameObject* SpawnAtOrigin(const ActiveEffect& effect);

// The radius of "the enemies near a unit".
inline constexpr float kNearRange = 3.5f;
// The query of an area search around a point as the player side: units only, flyers and
// walls in, units being carried out, no far-unit preference. A negative range counts as 0.
DetectInfo NearInfo(float range);
// The living enemy units within `range` of the object, into `out` (cleared first). Answers
// the count; 0 without a target finder.
int EnemiesNear(engine::GameObject* around, float range, std::vector<engine::GameObject*>& out);

// The name of upgrade card n's buff (n = 1..3): the held card's name, or else the card's
// own name (skill + suffix), made once, so two unheld upgrades never share the empty name.
const std::string& UpgradeBuffName(const CardInfo& held, std::string_view skillName, int n,
                                   const std::array<std::string_view, 3>& suffixes = UpgradeCards::kSkill);
// The same for the effect's upgrade card n.
const std::string& UpgradeBuffName(const ActiveEffect& effect, int n);

// The value of a card at the level held now (-1 without a row or a card manager).
float CardValue(std::string_view cardName);

// Takes `amount` straight off the unit's current HP, outside the damage pipeline (no shield,
// no events, no death check), and refreshes its HP bar.
void LoseHP(HeroAbillity* unit, const engine::BigInteger& amount);

}  // namespace SkillSteps
