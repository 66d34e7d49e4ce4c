/*
 * Supplies the small steps from which the passives are built: conditions, unit queries, hit
 * records, buffs, visuals, waits and summons. Most start from the effect's source, follow it to
 * its runtime and hand the work to SkillSteps, EffectSpawn or a manager. A broken link on that
 * path ends the step with false, null, zero or an empty handle, so callers can chain steps and
 * test only the result. What stays between calls is the query's shared buffer and the sets of
 * names already logged.
 */
#include "game/skills/PassiveSteps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/SkillSteps.h"

namespace PassiveSteps {

namespace {

// The finder's answer before it is sorted into units; reused by every query.
std::vector<engine::GameObject*>& Found() {
    // Shared by all effects, so its contents hold only until the next query; Query copies the
    // units it keeps into the caller's own list.
    static std::vector<engine::GameObject*> found;
    return found;
}

int Query(const PassiveEffect& effect, float radius, bool ownSide, std::vector<HeroAbillity*>& out) {
    // Cleared before the early return, so a failed query never leaves the previous pass's units in
    // the list.
    out.clear();
    HeroAbillity* src = effect.srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    TargetFinder* finder = TargetFinder::instance.get();
    if (!state || !finder) return 0;
    // The finder answers the side opposing the one it is told.
    const bool searchAs = ownSide ? !state->isPlayer : state->isPlayer;
    std::vector<engine::GameObject*>& found = Found();
    finder->DetectRange(SkillSteps::NearInfo(radius), src->gameObject(), searchAs, found);
    for (engine::GameObject* go : found) {
        HeroAbillity* unit = go ? go->GetComponent<HeroAbillity>() : nullptr;
        // Callers may follow heroStateControl of a listed unit right after the query, since units
        // without one are dropped here.
        if (unit && unit->heroStateControl) out.push_back(unit);
    }
    return static_cast<int>(out.size());
}

// An amount from a card value: its fraction dropped.
engine::BigInteger Whole(float amount) { return engine::BigInteger(amount); }

}  // namespace

bool Gate(const PassiveEffect& effect) { return effect.cardInfo.cardLv > 0; }

// Unlike HeroAlive this also needs the play state, so a loop built on it ends when the battle
// leaves play, not only when the source dies.
bool Guard(const PassiveEffect& effect) {
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) return false;
    return SkillSteps::IsLiving(effect.srcUnit.get());
}

int Allies(const PassiveEffect& effect, float radius, std::vector<HeroAbillity*>& out) {
    return Query(effect, radius, true, out);
}

int Enemies(const PassiveEffect& effect, float radius, std::vector<HeroAbillity*>& out) {
    return Query(effect, radius, false, out);
}

int LiveList(bool isPlayer, std::vector<HeroAbillity*>& out) { return SkillSteps::LivingUnits(isPlayer, out); }

HeroStateControl* TargetUnit(const PassiveEffect& effect) {
    HeroAbillity* src = effect.srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    engine::GameObject* target = state ? state->target.get() : nullptr;
    // A target without this component gives null, so a caller that has passed HasTarget must still
    // check the answer.
    return target ? target->GetComponent<HeroStateControl>() : nullptr;
}

AttackInfoHandle Hit(const PassiveEffect& effect, float factor) {
    // The view points into the card row's own string, so no copy is made for the name; without a
    // row it is empty.
    const std::string_view name = effect.cardData ? std::string_view(effect.cardData->cardname) : std::string_view();
    return SkillSteps::SkillHit(effect.srcUnit.get(), factor, name);
}

AttackInfoHandle Hit(const PassiveEffect& effect, float factor, float magicDamage) {
    AttackInfoHandle hit = Hit(effect, factor);
    // Only the magic part is replaced; the rest of the record stays as the first overload built
    // it. 12.8 is stored as 12.
    if (hit) hit->magicDamage = Whole(magicDamage);
    return hit;
}

AttackInfoHandle ZoneHit(const PassiveEffect& effect, float factor) {
    HeroAbillity* src = effect.srcUnit.get();
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    return anim ? anim->CreateAttackInfo(factor, 0.0f, nullptr, state, true, false) : AttackInfoHandle();
}

int Buff(const PassiveEffect& effect, HeroAbillity* unit, float duration, UnitStatsType stat, float amount) {
    // Gives the reference below something lasting to bind to when the effect has no card row.
    static const std::string unnamed;
    const std::string& name = effect.cardData ? effect.cardData->cardname : unnamed;
    return SkillSteps::StatBuff(unit, name, duration, stat, amount, true, effect.itemSprite);
}

// The float forms only drop the fraction and pass on to the BigInteger forms, where the null
// checks are.
void Shield(HeroAbillity* unit, float amount) { Shield(unit, Whole(amount)); }
void Heal(HeroAbillity* unit, float amount) { Heal(unit, Whole(amount)); }

void Shield(HeroAbillity* unit, const engine::BigInteger& amount) {
    if (HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr) state->Shield(amount);
}

void Heal(HeroAbillity* unit, const engine::BigInteger& amount) {
    if (HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr) state->Heal(amount);
}

void Sound(const PassiveEffect& effect) {
    if (effect.skillSound) AudioManager::PlaySound(effect.skillSound, engine::Vector3(0, 0, 0), 1);
}

void Sound2(const PassiveEffect& effect) {
    if (effect.skillSound2) AudioManager::PlaySound(effect.skillSound2, engine::Vector3(0, 0, 0), 1);
}

bool Chance(float p) {
    // The shared source's float draw includes its upper end; stopping just short of 100
    // makes a chance of 100 certain.
    static const float kBelowHundred = std::nextafter(100.0f, 0.0f);
    // The comparison is strict, so a draw of 0 still fails a chance of 0, while the highest draw,
    // just under 100, passes a chance of 100.
    return engine::Random::Range(0.0f, kBelowHundred) < p;
}

float InclusiveDraw() { return engine::Random::Range(0.0f, 100.0f); }

engine::GameObject* Visual(const engine::Template* tpl, HeroAbillity* unit, float seconds, Attach attach,
                           const engine::Vector3& offset) {
    if (!tpl || !unit) return nullptr;
    engine::Transform& at = unit->transform();
    // The unit's transform serves as parent only when attached; a free visual stays where it was
    // made while the unit moves on.
    return EffectSpawn::Spawn(tpl, at.position() + offset, engine::Quaternion::identity(),
                              attach == Attach::Attached ? &at : nullptr, seconds);
}

float RandomFirstWait(const PassiveEffect& effect, float value4) {
    // A value4 of 5 gives a wait from 3 to 7 s. The floor is applied after the draw, so a short
    // value4 cannot slip below it.
    return Period(effect, value4 * engine::Random::Range(0.6f, 1.4f));
}

float Period(const PassiveEffect& effect, float seconds) {
    // A wait of exactly 0.1 s passes unchanged and without a log line.
    if (seconds >= kMinPeriod) return seconds;
    static std::set<std::string, std::less<>> logged;
    // insert reports true only for a name not yet in the set; the set is static, so the warning is
    // not repeated in later battles.
    if (logged.insert(effect.skillName).second) {
        engine::Debug::LogWarning("The passive " + effect.skillName + " has a wait of " + std::to_string(seconds) +
                                  " s; it waits 0.1 s instead");
    }
    return kMinPeriod;
}

engine::GameObject* Zone(const PassiveEffect& effect, const engine::Template* tpl, GenShootEffectType anchor,
                         AttackInfoHandle hit) {
    HeroAbillity* src = effect.srcUnit.get();
    engine::GameObject* go = SkillSteps::SpawnAt(src, tpl, anchor);
    if (!go) return nullptr;
    // The hit is handed over only if the object carries a zone; otherwise the object is still
    // returned and the hit is dropped.
    if (AOEDamage* zone = go->GetComponent<AOEDamage>()) SkillSteps::ArmZone(*zone, std::move(hit), src);
    return go;
}

engine::GameObject* Summon(const std::string& key, int grade) {
    LegionManager* legion = LegionManager::instance.get();
    // The key is looked up first, so an unknown one ends here quietly, without the warning that
    // SummonSquad gives.
    if (!legion || !legion->unitDB.contains(key)) return nullptr;
    return legion->GenerateUnit(key, grade, 1, -1, false, true);
}

HeroStateControl* Hero(const PassiveEffect& effect) {
    HeroAbillity* src = effect.srcUnit.get();
    return src ? src->heroStateControl.get() : nullptr;
}

bool InPlay() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

bool HeroAlive(const PassiveEffect& effect) {
    const HeroStateControl* hero = Hero(effect);
    return hero && !hero->isDying;
}

// True for a castle block as well, for which TargetUnit answers null.
bool HasTarget(const PassiveEffect& effect) {
    const HeroStateControl* hero = Hero(effect);
    return hero && hero->target;
}

bool HeroReady(const PassiveEffect& effect) { return HeroAlive(effect) && HasTarget(effect); }

bool HeroParts(const PassiveEffect& effect) {
    const HeroStateControl* hero = Hero(effect);
    // All three are checked together, so a passive that tests this before hooking its events can
    // count on them at that moment.
    if (hero && hero->animationContol && hero->buffManager) return true;
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(effect.skillName).second) {
        engine::Debug::LogWarning("The passive " + effect.skillName +
                                  " finds no hero with an animation controller and a buff manager; it stays idle");
    }
    return false;
}

void Play(const engine::AudioClip* clip, int pool) {
    if (clip) AudioManager::PlaySound(clip, engine::Vector3(0, 0, 0), pool);
}

const std::string& UpgradeBuffName(const PassiveEffect& effect, int n) {
    // Any n of 1 or less takes the first card and anything above 2 the third, so no number falls
    // outside the cards.
    const CardInfo& held = n <= 1 ? effect.cardInfo1 : n == 2 ? effect.cardInfo2 : effect.cardInfo3;
    return SkillSteps::UpgradeBuffName(held, effect.skillName, n);
}

int NamedBuff(HeroAbillity* unit, const std::string& name, float duration, UnitStatsType stat, float amount,
              bool isIcon) {
    return SkillSteps::StatBuff(unit, name, duration, stat, amount, isIcon);
}

engine::GameObject* ZoneFacing(const PassiveEffect& effect, const engine::Template* tpl, GenShootEffectType anchor,
                               AttackInfoHandle hit, const engine::Vector3* toward) {
    // The zone is armed before it is turned; the turn changes only its rotation.
    engine::GameObject* go = Zone(effect, tpl, anchor, std::move(hit));
    if (go && toward) {
        engine::Transform& t = go->transform();
        // Taking the zone's own height keeps the turn level, so a target on higher ground does not
        // tilt it.
        const engine::Vector3 level(toward->x, t.position().y, toward->z);
        // A point straight above or below the zone leaves no direction to face: a zone at (2, 1,
        // 3) and a point at (2, 5, 3) give a zero vector, and the rotation stays as it was.
        if ((level - t.position()).sqrMagnitude() > 0.0f) t.LookAt(level);
    }
    return go;
}

engine::Vector3 BoundsPoint(HeroAbillity* unit) {
    if (!unit) return engine::Vector3(0, 0, 0);
    // The collider's centre follows the size of the body, so visuals sit on it rather than at the
    // transform's origin.
    if (const auto* body = unit->GetComponent<engine::Collider>()) return body->bounds().center();
    return unit->transform().position();
}

engine::GameObject* VisualAtBounds(const engine::Template* tpl, HeroAbillity* unit, float raise, float seconds) {
    if (!tpl || !unit) return nullptr;
    const engine::Vector3 at = BoundsPoint(unit) + engine::Vector3(0, raise, 0);
    return EffectSpawn::Spawn(tpl, at, engine::Quaternion::identity(), nullptr, seconds);
}

engine::GameObject* VisualOnBack(const engine::Template* tpl, HeroAbillity* unit, float scale, float seconds) {
    const HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
    const AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    // Template, time and controller are folded into this one pointer, so the single null test
    // below covers them all.
    engine::Transform* back = anim && tpl && seconds > 0.0f ? anim->backPos.get() : nullptr;
    if (!back) return nullptr;
    engine::GameObject* go = EffectSpawn::Spawn(tpl, back->position(), engine::Quaternion::identity(), back, seconds);
    if (go) {
        // Set after spawning, so the copy sits exactly on the anchor whatever world placement it
        // was made with, and then follows it.
        go->transform().SetLocalPosition(engine::Vector3::zero());
        go->transform().SetLocalRotation(engine::Quaternion::identity());
        go->transform().SetLocalScale(engine::Vector3::one() * scale);
    }
    return go;
}

int LiveUnitsOf(const std::string& key, bool itemSummons) {
    const LegionManager* legion = LegionManager::instance.get();
    // No roster manager counts as no units, so a caller comparing against a limit sees 0 standing.
    return legion ? legion->CountUnitByName(key, itemSummons) : 0;
}

int LiveSquadsOf(const std::string& key) {
    const LegionManager* legion = LegionManager::instance.get();
    return legion ? legion->CountGroupByName(key) : 0;
}

bool HasUnitTemplate(const std::string& key) {
    const LegionManager* legion = LegionManager::instance.get();
    return legion && legion->unitDB.contains(key);
}

engine::GameObject* SummonSquad(const std::string& key, int grade, int lv, bool& warned) {
    LegionManager* legion = LegionManager::instance.get();
    if (!legion) return nullptr;
    if (!legion->unitDB.contains(key)) {
        // The flag belongs to the caller, so each effect that keeps its own gets its own single
        // line, even for the same key.
        if (!warned) engine::Debug::LogWarning("No unit template '" + key + "' to summon; the summons wait instead");
        warned = true;
        return nullptr;
    }
    return legion->GenerateUnit(key, grade, lv, -1, false, false);
}

}  // namespace PassiveSteps
