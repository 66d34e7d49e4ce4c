/*
 * Keeps a process-wide table that turns a class name from effect data into a component on a game
 * object, and a component back into its name. RegisterAll fills the table through Register, which
 * works out each row's kind and factory before Add stores it. AddTo then looks a name up, runs the
 * row's factory and reports the keys that the new effect did not read. Registration has to come
 * first, since a name asked for earlier is simply unknown. Names are matched exactly, case
 * included, by a linear scan.
 */
#include "game/skills/ActiveElfArcher.h"
#include "game/skills/ActiveElfDemonHunter.h"
#include "game/skills/ActiveElfHealer.h"
#include "game/skills/ActiveElfThunderTanker.h"
#include "game/skills/ActiveHumanFireMage.h"
#include "game/skills/ActiveHunter.h"
#include "game/skills/ActiveOrcKing.h"
#include "game/skills/ActiveOrcThrow.h"
#include "game/skills/ActiveOrcWarlock.h"
#include "game/skills/ActivePaladin.h"
#include "game/skills/ActivePriest.h"
#include "game/skills/ActiveRogue.h"
#include "game/skills/ActiveSummon.h"
#include "game/skills/ActiveUndeadLichKing.h"
#include "game/skills/ActiveUndeadMage.h"
#include "game/skills/ActiveUndeadSilvanas.h"
#include "game/skills/CastleHP.h"
#include "game/skills/PotionBoom.h"
#include "game/skills/PotionCastleHp.h"
#include "game/skills/PotionDevil.h"
#include "game/skills/PotionImmune.h"
#include "game/skills/PotionMeteo.h"
#include "game/skills/PotionSkeleton.h"
#include "game/skills/PotionWing.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/PassiveEffectAllFire.h"
#include "game/skills/PassiveEffectAllFrozen.h"
#include "game/skills/PassiveEffectAllStun.h"
#include "game/skills/PassiveEffectBarriorStartAll.h"
#include "game/skills/PassiveEffectBuffAll.h"
#include "game/skills/PassiveEffectBuffAll2.h"
#include "game/skills/PassiveEffectCritical.h"
#include "game/skills/PassiveEffectFireExp.h"
#include "game/skills/PassiveEffectFrost.h"
#include "game/skills/PassiveEffectFullHeal.h"
#include "game/skills/PassiveEffectGetBlood.h"
#include "game/skills/PassiveEffectGetDamage.h"
#include "game/skills/PassiveEffectGetGold.h"
#include "game/skills/PassiveEffectHeal.h"
#include "game/skills/PassiveEffectHoly.h"
#include "game/skills/PassiveEffectImmune.h"
#include "game/skills/PassiveEffectImol.h"
#include "game/skills/PassiveEffectLoseHp.h"
#include "game/skills/PassiveEffectRandom.h"
#include "game/skills/PassiveEffectShockWave.h"
#include "game/skills/PassiveEffectShockWave2.h"
#include "game/skills/PassiveEffectSummon.h"
#include "game/skills/PassiveEffectSummonFrozen.h"
#include "game/skills/PassiveEffectSummonSword.h"
#include "game/skills/PassiveEffectThreeAttack.h"
#include "game/skills/PassiveEffectThreeAttack2.h"
#include "game/skills/PassiveEffectThunder.h"
#include "game/skills/PassiveEffectTornaldo.h"
#include "game/skills/PassiveEffectVoid.h"
#include "game/skills/PassiveElfArcher.h"
#include "game/skills/PassiveElfArcher4.h"
#include "game/skills/PassiveElfDemonHunter.h"
#include "game/skills/PassiveElfDemonHunter4.h"
#include "game/skills/PassiveElfHealer.h"
#include "game/skills/PassiveElfHealer4.h"
#include "game/skills/PassiveElfThunderTanker.h"
#include "game/skills/PassiveElfThunderTanker4.h"
#include "game/skills/PassiveHumanFireMage.h"
#include "game/skills/PassiveHumanFireMage4.h"
#include "game/skills/PassiveHunter.h"
#include "game/skills/PassiveHunter4.h"
#include "game/skills/PassiveOrcKing.h"
#include "game/skills/PassiveOrcKing4.h"
#include "game/skills/PassiveOrcMage0.h"
#include "game/skills/PassiveOrcThrow.h"
#include "game/skills/PassiveOrcThrow4.h"
#include "game/skills/PassiveOrcWarlock.h"
#include "game/skills/PassiveOrcWarlock4.h"
#include "game/skills/PassivePaladin.h"
#include "game/skills/PassivePaladin4.h"
#include "game/skills/PassivePriest.h"
#include "game/skills/PassivePriest4.h"
#include "game/skills/PassiveRogue.h"
#include "game/skills/PassiveRogue4.h"
#include "game/skills/PassiveSkeletonWarrior.h"
#include "game/skills/PassiveSkeletonWarrior4.h"
#include "game/skills/PassiveUndeadLichKing.h"
#include "game/skills/PassiveUndeadLichKing4.h"
#include "game/skills/PassiveUndeadMage.h"
#include "game/skills/PassiveUndeadMage4.h"
#include "game/skills/PassiveUndeadShield0.h"
#include "game/skills/PassiveUndeadSilvanas.h"
#include "game/skills/PassiveUndeadSilvanas4.h"
#include "game/skills/PassvieOrcArcher0.h"
#include "game/skills/PassvieOrcArcher1.h"
#include "game/skills/UnitHP.h"

namespace {

// One row of the table. The name and factory serve the way from data to component in AddTo; the
// type serves the way back in NameOf.
struct Entry {
    std::string name;
    EffectClassRegistry::Kind kind;
    std::type_index type;
    // A plain function pointer is enough because the lambda in Register captures nothing: the
    // class is fixed by the template argument T. The signature has to stay the same as the
    // registry's private Factory alias, as Add stores that pointer here.
    engine::Behaviour* (*factory)(engine::GameObject&, const EffectFields&);
};

// Written at start-up only; read by name afterwards.
std::vector<Entry>& Entries() {
    // A function-local static is built on the first call, so the table exists whenever it is first
    // needed, whatever order the globals of different source files are initialised in.
    static std::vector<Entry> entries;
    return entries;
}

// The pointer leads into the vector's own storage, so an Add that makes the vector grow would
// leave it dangling. AddTo holds it across the factory call and reads the row's name afterwards,
// which works only as long as building an effect registers no classes.
const Entry* Find(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace

// Keeps the first class when a name is taken, so a name leads to one class. The type is not
// checked: one class added under two names gets two rows, and NameOf then answers the earlier
// name.
void EffectClassRegistry::Add(std::string name, Kind kind, std::type_index type, Factory factory) {
    if (Find(name)) {
        engine::Debug::LogError("Effect classes: '" + name + "' is registered already; the second one is refused");
        return;
    }
    // The name is moved only here, after the duplicate check and its log line have finished
    // reading it.
    Entries().push_back({std::move(name), kind, type, factory});
}

// The argument is a reference to a polymorphic class, so typeid gives the object's real class and
// not Behaviour. The match is exact: an object of an unregistered subclass gets the empty view
// even if its base is registered. The view refers to the string inside the row, so it holds while
// the table stays unchanged.
std::string_view EffectClassRegistry::NameOf(const engine::Behaviour& effect) {
    const std::type_index type(typeid(effect));
    for (const Entry& e : Entries()) {
        if (e.type == type) return e.name;
    }
    return {};
}

bool EffectClassRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

EffectClassRegistry::Kind EffectClassRegistry::KindOf(std::string_view name) {
    const Entry* e = Find(name);
    // An unknown name gives the same answer as a real active class, so the result alone cannot
    // tell the two apart.
    return e ? e->kind : Kind::Active;
}

// Looks the class up before touching the object, so an unknown name adds nothing to it. The
// factory adds the component and has it read its fields through the reader, which notes the keys
// asked for. With the class "PassiveEffect" and the keys "class", "skillSound" and "foo",
// ReadTemplate takes "skillSound", "class" is skipped, and "foo" is warned about.
engine::Behaviour* EffectClassRegistry::AddTo(engine::GameObject& go, std::string_view name,
                                              const nlohmann::ordered_json& fields, std::string_view templatePath) {
    // Both the log text and the once-only memory go by this string. Without a template path the
    // object's name stands in, so objects that share a name share their notices too.
    const std::string where = templatePath.empty() ? go.name : std::string(templatePath);
    const Entry* entry = Find(name);
    if (!entry) {
        // The topic is the word "class" and not the unknown name, so a second unknown name under
        // the same path stays silent.
        if (EffectFields::FirstNotice(where, "class")) {
            engine::Debug::LogError("Effect template '" + where + "' names the unknown effect class '" +
                                    std::string(name) + "'; it gets no effect");
        }
        return nullptr;
    }
    // The reader refers to the entry and does not copy it, and it ends with this call. An effect
    // therefore has to take its values during ReadTemplate and must not keep the reader.
    const EffectFields reader(fields, where);
    engine::Behaviour* effect = entry->factory(go, reader);
    // Has to come after the factory: before it no key is marked as read, and every field would be
    // reported.
    for (const std::string& key : reader.UnreadKeys()) {
        // The topic has the same "field ..." form as in EffectFields::Warn, so the two checks
        // share one memory and a key is told once per template.
        if (EffectFields::FirstNotice(where, "field " + key)) {
            engine::Debug::LogWarning("Effect template '" + where + "': the class '" + entry->name +
                                      "' has no field '" + key + "'; left out");
        }
    }
    return effect;
}

// The list sits in the initialiser of a local static, which the language runs a single time even
// if several threads arrive together, so a repeat call does not meet its own names as duplicates.
// A new effect class needs its include above and a line here; without the line AddTo treats its
// name as unknown.
void EffectClassRegistry::RegisterAll() {
    static const bool done = [] {
        // The bases themselves: inert effects for templates that only carry the fields.
        Register<ActiveEffect>("ActiveEffect");
        Register<PassiveEffect>("PassiveEffect");
        Register<Potion>("Potion");
        // One line per effect class of the game below, sorted by class name.
        Register<ActiveElfArcher>("ActiveElfArcher");
        // The string is the key that templates use and is not tied to the C++ name by the
        // compiler. If a class is renamed and its string changes with it, templates with the old
        // string get no effect.
        Register<ActiveElfDemonHunter>("ActiveElfDemonHunter");
        Register<ActiveElfHealer>("ActiveElfHealer");
        Register<ActiveElfThunderTanker>("ActiveElfThunderTanker");
        Register<ActiveHumanFireMage>("ActiveHumanFireMage");
        Register<ActiveHunter>("ActiveHunter");
        Register<ActiveOrcKing>("ActiveOrcKing");
        Register<ActiveOrcThrow>("ActiveOrcThrow");
        Register<ActiveOrcWarlock>("ActiveOrcWarlock");
        Register<ActivePaladin>("ActivePaladin");
        Register<ActivePriest>("ActivePriest");
        Register<ActiveRogue>("ActiveRogue");
        Register<ActiveSummon>("ActiveSummon");
        Register<ActiveUndeadLichKing>("ActiveUndeadLichKing");
        Register<ActiveUndeadMage>("ActiveUndeadMage");
        Register<ActiveUndeadSilvanas>("ActiveUndeadSilvanas");
        // CastleHP derives from ActiveEffect, so Register files it as Active: the kind follows the
        // base class and not a prefix in the name.
        Register<CastleHP>("CastleHP");
        Register<PotionBoom>("PotionBoom");
        Register<PotionCastleHp>("PotionCastleHp");
        Register<PotionDevil>("PotionDevil");
        Register<PotionImmune>("PotionImmune");
        Register<PotionMeteo>("PotionMeteo");
        Register<PotionSkeleton>("PotionSkeleton");
        Register<PotionWing>("PotionWing");
        Register<PassiveEffectAllFire>("PassiveEffectAllFire");
        Register<PassiveEffectAllFrozen>("PassiveEffectAllFrozen");
        Register<PassiveEffectAllStun>("PassiveEffectAllStun");
        Register<PassiveEffectBarriorStartAll>("PassiveEffectBarriorStartAll");
        Register<PassiveEffectBuffAll>("PassiveEffectBuffAll");
        Register<PassiveEffectBuffAll2>("PassiveEffectBuffAll2");
        Register<PassiveEffectCritical>("PassiveEffectCritical");
        Register<PassiveEffectFireExp>("PassiveEffectFireExp");
        Register<PassiveEffectFrost>("PassiveEffectFrost");
        Register<PassiveEffectFullHeal>("PassiveEffectFullHeal");
        Register<PassiveEffectGetBlood>("PassiveEffectGetBlood");
        Register<PassiveEffectGetDamage>("PassiveEffectGetDamage");
        Register<PassiveEffectGetGold>("PassiveEffectGetGold");
        Register<PassiveEffectHeal>("PassiveEffectHeal");
        Register<PassiveEffectHoly>("PassiveEffectHoly");
        Register<PassiveEffectImmune>("PassiveEffectImmune");
        Register<PassiveEffectImol>("PassiveEffectImol");
        Register<PassiveEffectLoseHp>("PassiveEffectLoseHp");
        Register<PassiveEffectRandom>("PassiveEffectRandom");
        Register<PassiveEffectShockWave>("PassiveEffectShockWave");
        Register<PassiveEffectShockWave2>("PassiveEffectShockWave2");
        Register<PassiveEffectSummon>("PassiveEffectSummon");
        Register<PassiveEffectSummonFrozen>("PassiveEffectSummonFrozen");
        Register<PassiveEffectSummonSword>("PassiveEffectSummonSword");
        Register<PassiveEffectThreeAttack>("PassiveEffectThreeAttack");
        Register<PassiveEffectThreeAttack2>("PassiveEffectThreeAttack2");
        Register<PassiveEffectThunder>("PassiveEffectThunder");
        Register<PassiveEffectTornaldo>("PassiveEffectTornaldo");
        Register<PassiveEffectVoid>("PassiveEffectVoid");
        Register<PassiveElfArcher>("PassiveElfArcher");
        // The names with a trailing 4 are rows of their own. Exact matching keeps
        // "PassiveElfArcher" and "PassiveElfArcher4" apart, so neither stands in for the other.
        Register<PassiveElfArcher4>("PassiveElfArcher4");
        Register<PassiveElfDemonHunter>("PassiveElfDemonHunter");
        Register<PassiveElfDemonHunter4>("PassiveElfDemonHunter4");
        Register<PassiveElfHealer>("PassiveElfHealer");
        Register<PassiveElfHealer4>("PassiveElfHealer4");
        Register<PassiveElfThunderTanker>("PassiveElfThunderTanker");
        Register<PassiveElfThunderTanker4>("PassiveElfThunderTanker4");
        Register<PassiveHumanFireMage>("PassiveHumanFireMage");
        Register<PassiveHumanFireMage4>("PassiveHumanFireMage4");
        Register<PassiveHunter>("PassiveHunter");
        Register<PassiveHunter4>("PassiveHunter4");
        Register<PassiveOrcKing>("PassiveOrcKing");
        Register<PassiveOrcKing4>("PassiveOrcKing4");
        Register<PassiveOrcMage0>("PassiveOrcMage0");
        Register<PassiveOrcThrow>("PassiveOrcThrow");
        Register<PassiveOrcThrow4>("PassiveOrcThrow4");
        Register<PassiveOrcWarlock>("PassiveOrcWarlock");
        Register<PassiveOrcWarlock4>("PassiveOrcWarlock4");
        Register<PassivePaladin>("PassivePaladin");
        Register<PassivePaladin4>("PassivePaladin4");
        Register<PassivePriest>("PassivePriest");
        Register<PassivePriest4>("PassivePriest4");
        Register<PassiveRogue>("PassiveRogue");
        Register<PassiveRogue4>("PassiveRogue4");
        Register<PassiveSkeletonWarrior>("PassiveSkeletonWarrior");
        Register<PassiveSkeletonWarrior4>("PassiveSkeletonWarrior4");
        Register<PassiveUndeadLichKing>("PassiveUndeadLichKing");
        Register<PassiveUndeadLichKing4>("PassiveUndeadLichKing4");
        Register<PassiveUndeadMage>("PassiveUndeadMage");
        Register<PassiveUndeadMage4>("PassiveUndeadMage4");
        Register<PassiveUndeadShield0>("PassiveUndeadShield0");
        Register<PassiveUndeadSilvanas>("PassiveUndeadSilvanas");
        Register<PassiveUndeadSilvanas4>("PassiveUndeadSilvanas4");
        // The spelling "Passvie" is part of the key here and in the next line; a template has to
        // use the same spelling to find the class.
        Register<PassvieOrcArcher0>("PassvieOrcArcher0");
        Register<PassvieOrcArcher1>("PassvieOrcArcher1");
        Register<UnitHP>("UnitHP");
        // The value carries no meaning; the lambda returns something only so that it can
        // initialise the static.
        return true;
    }();
    (void)done;
}
