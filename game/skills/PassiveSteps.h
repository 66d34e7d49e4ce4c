#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/text/BigInteger.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/UnitStatsType.h"

namespace engine {
class AudioClip;
class GameObject;
class Template;
}  // namespace engine

class HeroAbillity;
class HeroStateControl;
class PassiveEffect;

// The steps the passive effects share, on top of SkillSteps (the skills' building blocks).
// A concrete passive reads as a list of them:
//
//   void PassiveEffectCritical::OnGameStart() {
//       if (!PassiveSteps::Gate(*this)) return;             // card held (or item card level)
//       StartSequence(OnGameStartCoroutine());               // its one hook (sets `hooked`)
//   }
//   engine::Co PassiveEffectCritical::OnGameStartCoroutine() {
//       co_await engine::WaitForSeconds(PassiveSteps::RandomFirstWait(*this, cardData->value4));
//       while (PassiveSteps::Guard(*this)) {                 // G: play state, source alive
//           Acted();                                         // `acts` + 1
//           PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5, PassiveSteps::Attach::Attached);
//           if (PassiveSteps::Allies(*this, 10, allies_) > 0) PassiveSteps::Sound(*this);
//           for (HeroAbillity* ally : allies_) { ... PassiveSteps::Buff(*this, ally, ...); }
//           co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
//       }
//   }
//
// Every step reads the live battle and keeps nothing across frames; the unit lists go into
// buffers the effect owns, so a warm pass allocates nothing.
namespace PassiveSteps {

// The gate of OnGameStart: the passive card is held, or the item card has a level.
bool Gate(const PassiveEffect& effect);

// The pass guard G of a repeating effect: the game is in the play state, the source exists
// and is not dying. A sequence that finds it false ends for the battle.
bool Guard(const PassiveEffect& effect);

// The source's living units within `radius` of it on its own side (the source among them),
// or on the other side: the area query (not far-unit first, units only, units being carried
// out, flyers and walls in), in the order the target finder returns them; bodies without a
// runtime are left out. Into `out` (cleared first); answers the count (0 without a source or
// a target finder). A negative radius counts as 0.
int Allies(const PassiveEffect& effect, float radius, std::vector<HeroAbillity*>& out);
int Enemies(const PassiveEffect& effect, float radius, std::vector<HeroAbillity*>& out);

// The live-list scan: the units of a side's live list, by index, without null entries,
// entries without a runtime and dying ones (SkillSteps::LivingUnits).
int LiveList(bool isPlayer, std::vector<HeroAbillity*>& out);

// The unit the source is aiming at: its target's runtime, or null without a target or when the
// target is no unit (a castle block).
HeroStateControl* TargetUnit(const PassiveEffect& effect);

// The skill hit of a pass: from the source with AD factor `factor`, a skill hit carrying the
// row's card name and setting off no on-hit reactions. Empty without a source controller.
AttackInfoHandle Hit(const PassiveEffect& effect, float factor);
// The same with a stated magic damage replacing the computed one (the fraction dropped).
AttackInfoHandle Hit(const PassiveEffect& effect, float factor, float magicDamage);

// The unit-type passives' hit: the source controller's record with AD factor `factor`, no
// magic factor, no target, as a skill (no name, on-hit unless the caller clears it). Empty
// without a source controller.
AttackInfoHandle ZoneHit(const PassiveEffect& effect, float factor);

// A timed stat buff on `unit` under the row's card name, its icon shown, the item card's
// icon (when the effect came from an item) as its sprite. Answers the buff's count.
int Buff(const PassiveEffect& effect, HeroAbillity* unit, float duration, UnitStatsType stat, float amount);

// Shield / heal of `amount` with its fraction dropped (`perlevel1` as an amount).
void Shield(HeroAbillity* unit, float amount);
void Heal(HeroAbillity* unit, float amount);
void Shield(HeroAbillity* unit, const engine::BigInteger& amount);
void Heal(HeroAbillity* unit, const engine::BigInteger& amount);

// The effect's `skillSound` (or `skillSound2`) at the origin on pool 1; nothing when unset.
void Sound(const PassiveEffect& effect);
void Sound2(const PassiveEffect& effect);

// A chance of p percent: a draw in [0, 100) from the shared source is below p (p ≤ 0 never,
// p ≥ 100 always).
bool Chance(float p);
// The unit-type passives' draw: uniform in [0, 100], both ends included.
float InclusiveDraw();

// Visuals: a copy of `tpl` at the unit's position (+ offset), removed after `seconds`;
// attached = a child of the unit keeping its world placement, free = no parent. Null (and
// nothing made) for a null template or unit.
enum class Attach { Attached, Free };
engine::GameObject* Visual(const engine::Template* tpl, HeroAbillity* unit, float seconds, Attach attach,
                           const engine::Vector3& offset = engine::Vector3(0, 0, 0));

// The first wait "random": value4 × a draw in [0.6, 1.4], drawn once; floored as Period.
float RandomFirstWait(const PassiveEffect& effect, float value4);
// A wait between passes (and a first wait): never below 0.1 s, so a period of 0 or less from
// the rows cannot act every frame; logged once per card name.
float Period(const PassiveEffect& effect, float seconds);
inline constexpr float kMinPeriod = 0.1f;

// The unit-type passives' zone: the source's controller spawns `tpl` at anchor A (not
// offset, not parented, kept 3 s); when it carries an AOEDamage, that zone gets `hit` and the
// source's side. The object, or null.
engine::GameObject* Zone(const PassiveEffect& effect, const engine::Template* tpl, GenShootEffectType anchor,
                         AttackInfoHandle hit);

// An item summon of the squad `key` at grade `grade`, level 1, on the first free cell of its
// type. Null when nothing was placed (no roster manager, no template under the key, no cell).
engine::GameObject* Summon(const std::string& key, int grade);

// --- The hero passives' steps (a hero's own passives: the source is the hero). ---

// The hero's runtime, or null when the source or its runtime is gone.
HeroStateControl* Hero(const PassiveEffect& effect);
// The game is in the play state.
bool InPlay();
// Hero alive: the source exists and is not dying.
bool HeroAlive(const PassiveEffect& effect);
// Hero has a target: its runtime's target is set (a unit or a castle block).
bool HasTarget(const PassiveEffect& effect);
// Hero ready: alive and with a target, the gate of the per-hit passives.
bool HeroReady(const PassiveEffect& effect);
// The hero carries the parts a hero passive hooks into (an animation controller and a buff
// manager). Without them: false, and one log line per card name.
bool HeroParts(const PassiveEffect& effect);

// A clip at the origin on sound pool `pool` (0..2); nothing when the clip is unset.
void Play(const engine::AudioClip* clip, int pool);

// The name of upgrade card n's buff (n = 1..3): the held card's name, or else the card's own
// name (skillName + "_N"), so two upgrades never share the empty name. Made once.
const std::string& UpgradeBuffName(const PassiveEffect& effect, int n);

// A stat buff on `unit` under `name` (an upgrade's name from UpgradeBuffName, or the row's
// card name), its icon shown or not. Answers the buff's count.
int NamedBuff(HeroAbillity* unit, const std::string& name, float duration, UnitStatsType stat, float amount,
              bool isIcon);

// The hero's zone: Zone at the anchor, then turned to face `toward` on the ground plane
// (when given). The object, or null.
engine::GameObject* ZoneFacing(const PassiveEffect& effect, const engine::Template* tpl, GenShootEffectType anchor,
                               AttackInfoHandle hit, const engine::Vector3* toward);

// The unit's bounds point: the centre of its collider's bounds, or its position without one.
engine::Vector3 BoundsPoint(HeroAbillity* unit);
// A hit visual: a free copy of `tpl` at the unit's bounds point raised by `raise`, without
// rotation, removed after `seconds`. Null for a null template or unit.
engine::GameObject* VisualAtBounds(const engine::Template* tpl, HeroAbillity* unit, float raise = 0.5f,
                                   float seconds = 3.0f);
// A visual on the unit's back: a copy under its controller's back anchor at local position
// zero, no local rotation and local scale `scale`, removed after `seconds`. Null (nothing
// made) without a template, a controller or a back anchor, or for no time at all.
engine::GameObject* VisualOnBack(const engine::Template* tpl, HeroAbillity* unit, float scale, float seconds);

// The summon counts (no allocation): the player's live units of `key` in placed squads, item
// summons counted only when asked; and the player's squads of `key` with a living body.
int LiveUnitsOf(const std::string& key, bool itemSummons = false);
int LiveSquadsOf(const std::string& key);
// Whether the roster's template table holds `key`.
bool HasUnitTemplate(const std::string& key);
// A squad of `key` at grade `grade`, level `lv`, on the first free player cell of its type
// (not an item summon), started at once in battle. Null when nothing was placed. Without a
// template under the key it logs once while `warned` is false (the caller's flag, so once a
// battle) and sets it.
engine::GameObject* SummonSquad(const std::string& key, int grade, int lv, bool& warned);

}  // namespace PassiveSteps
