// Every clip, effect template and sound that the shipped tables and the unit data name is
// there: none spawns or plays as nothing. And the attack clips carry the events the attack
// side listens for.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/io/FileIO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/ClassAttackType.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/SquadBuilder.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/data/DataChecks.h"
#include "tests/support/World.h"

namespace {

using data_checks::Problems;

// The helpers add to a caller's list instead of asserting, so a test gathers its problems and
// fails once at its end. An empty path passes as "names nothing"; a test that requires a path has
// to check for emptiness itself.
class EffectPaths : public ::testing::Test {
protected:
    // Both steps must come before a test body: the tests read the tables through GameData::Get(),
    // and Template() looks paths up among the registered resources.
    void SetUp() override {
        GameData::EnsureLoaded();
        EffectTemplates::Register();
    }

    static void Clip(Problems& out, const std::string& path, const std::string& where) {
        if (!path.empty() && !engine::AnimationClip::Get(path)) out.push_back(where + ": no clip '" + path + "'");
    }
    static void Template(Problems& out, const std::string& path, const std::string& where) {
        if (!path.empty() && !engine::Resources::Load(path)) out.push_back(where + ": no template '" + path + "'");
    }
    static void Sound(Problems& out, const std::string& path, const std::string& where) {
        if (!path.empty() && !engine::AudioClip::Find(path)) out.push_back(where + ": no sound '" + path + "'");
    }
    // A null clip answers false, the same as a clip without the event. Callers that don't want a
    // missing clip reported a second time test the pointer first.
    static bool HasEvent(const engine::AnimationClip* clip, const std::string& name) {
        if (!clip) return false;
        for (const auto& e : clip->events()) {
            if (e.functionName == name) return true;
        }
        return false;
    }

    // Being a member, it is built before SetUp runs, so its log is already there for the tests
    // that read it at their end.
    engine::testing::World world;
};

}  // namespace

TEST_F(EffectPaths, EveryPathOfTheEffectAndAnimationTablesResolves) {
    const GameData& data = GameData::Get();
    Problems problems;
    // Filled completely by the first loop before the second one uses it, because AnimStruct rows
    // refer to effects by row name and not by template path.
    std::set<std::string> effectNames;
    for (const auto& row : data.effect.dataArray) {
        effectNames.insert(row.name);
        // Checked apart from Template(), which lets an empty path through. An empty audiosource,
        // by contrast, is accepted as a silent effect.
        if (row.effectstring.empty()) problems.push_back("Effect " + row.name + ": no effectstring");
        Template(problems, row.effectstring, "Effect " + row.name);
        Sound(problems, row.audiosource, "Effect " + row.name);
    }
    for (const auto& row : data.animStruct.dataArray) {
        const std::string where = "AnimStruct " + row.name;
        // A skill fired without an animation (its card's own effect) has a record without a clip.
        if (row.animclip.empty() && row.animtype != "Skill") problems.push_back(where + ": no animclip");
        Clip(problems, row.animclip, where);
        // These columns hold names of Effect rows. Finding the name is enough here, since the
        // first loop has already checked the template and sound of each such row.
        for (const std::string* effect : {&row.shootobject, &row.hiteffect, &row.aoeeffect, &row.buffeffect,
                                          &row.slasheffect, &row.killeffect, &row.bodyeffect, &row.weaponeffect}) {
            if (!effect->empty() && !effectNames.contains(*effect))
                problems.push_back(where + ": no Effect row '" + *effect + "'");
        }
        if (row.animtype == "Normal" || row.animtype == "Finish") {
            if (!engine::EnumFromName<ClassAttackType>(row.classattacktype))
                problems.push_back(where + ": '" + row.classattacktype + "' is not a weapon class");
        }
        // Null when the row has no clip or the clip was not found. The `clip &&` tests below then
        // keep the event checks quiet, as the missing clip is dealt with above.
        const engine::AnimationClip* clip = engine::AnimationClip::Get(row.animclip);
        if (row.animtype == "Normal" && clip && !HasEvent(clip, "Hit")) problems.push_back(where + ": no Hit event");
        if (row.animtype == "Finish" && clip && !HasEvent(clip, "FinishHit"))
            problems.push_back(where + ": no FinishHit event");
        if (row.animtype != "Normal" && row.animtype != "Finish" && clip) {
            // A skill clip delivers its skill's hit: a "SkillFinish" event within the clip
            // whose argument is the card that names the row.
            int named = 0;
            // Cards join to the row through their valuestring, and several may share one row. Each
            // needs its own event, because the event's argument is the card's name: two cards on
            // one clip with a single SkillFinish event leave one card reported.
            for (const auto& card : data.card.dataArray) {
                if (card.valuestring != row.name) continue;
                ++named;
                bool found = false;
                for (const auto& e : clip->events()) {
                    // Both ends of the clip count as inside: in a clip of length 1.5, an event at
                    // 0 or 1.5 is accepted and one at 1.75 is not.
                    found = found || (e.functionName == "SkillFinish" && e.stringParameter == card.cardname &&
                                      e.time >= 0.0f && e.time <= clip->length());
                }
                if (!found) problems.push_back(where + ": no SkillFinish event for card " + card.cardname);
            }
            // Without this count, a row that no card names would pass, since the loop above would
            // have found nothing to check.
            if (named == 0) problems.push_back(where + ": a skill clip that no card names");
        }
    }
    for (const char* path : {"Anim/StunAnim", "Anim/FrozenAnim", "Anim/Win"}) Clip(problems, path, "fixed clip");
    for (const char* path : {"footEffect", "dashEffect", "StoneEffect", "BuffIcon", "StunEffect", "FrozenEffect",
                             "FrozenPotion"})
        Template(problems, path, "fixed template");
    EXPECT_NO_PROBLEMS(problems);
}

TEST_F(EffectPaths, EveryPathOfTheUnitDataResolvesAndItsClipsCarryTheirEvents) {
    const SquadBuilder::Table table = SquadBuilder::Load();
    std::set<std::string> effectNames;
    for (const auto& row : GameData::Get().effect.dataArray) effectNames.insert(row.name);
    Problems problems;
    // Applied alike to the defaults and to each keyed squad; `where` tells them apart in the
    // messages. Fields left empty are skipped.
    auto check = [&](const SquadBuilder::Squad& s, const std::string& where) {
        for (const std::string* clip : {&s.clipIdle, &s.clipMove, &s.clipBack, &s.clipDie, &s.clipHit, &s.clipAttack,
                                        &s.die}) {
            Clip(problems, *clip, where);
        }
        // These three are template paths, looked up directly, whereas hitEffectKey below is the
        // name of an Effect row.
        for (const std::string* effect : {&s.basicShashEffect, &s.genEffect, &s.dieEffect})
            Template(problems, *effect, where);
        Sound(problems, s.hitSound, where);
        Sound(problems, s.attackHitSound, where);
        if (!s.hitEffectKey.empty() && !effectNames.contains(s.hitEffectKey))
            problems.push_back(where + ": no Effect row '" + s.hitEffectKey + "'");
        // The clip is not tested for null here, so an attack clip that does not exist yields two
        // lines: one from Clip() and this one.
        if (!s.clipAttack.empty() && !HasEvent(engine::AnimationClip::Get(s.clipAttack), "Hit"))
            problems.push_back(where + ": attack clip '" + s.clipAttack + "' has no Hit event");
        // A walk clip needs both step events; having just one is a problem. A clip that is missing
        // altogether is reported by Clip() alone.
        for (const std::string* walk : {&s.clipMove, &s.clipBack}) {
            const engine::AnimationClip* clip = walk->empty() ? nullptr : engine::AnimationClip::Get(*walk);
            if (clip && !(HasEvent(clip, "Left") && HasEvent(clip, "Right")))
                problems.push_back(where + ": walk clip '" + *walk + "' lacks its Left and Right steps");
        }
    };
    check(table.defaults, "squads defaults");
    for (const auto& [key, squad] : table.byKey) check(squad, "squad " + key);
    // An empty table would make the loop above check nothing and pass, so it fails here.
    EXPECT_FALSE(table.byKey.empty());
    EXPECT_NO_PROBLEMS(problems);
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(EffectPaths, EveryTemplateBuildsAndTheBuffIconHoldsItsImageAndCount) {
    for (const engine::Template* t : engine::Resources::LoadAll("Effect/")) {
        engine::GameObject* go = engine::Instantiate(t);
        ASSERT_NE(nullptr, go) << t->path();
    }
    // This path lies outside the "Effect/" prefix, so the loop above does not reach it.
    engine::GameObject* icon = engine::Instantiate(engine::Resources::Load("BuffIcon"));
    ASSERT_NE(nullptr, icon);
    // Stops the test on a wrong count, because the next lines index children 0 and 1. Their order
    // matters: the image comes first, the text second.
    ASSERT_EQ(2, icon->transform().childCount());
    EXPECT_NE(nullptr, icon->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>());
    EXPECT_NE(nullptr, icon->transform().GetChild(1)->gameObject()->GetComponent<engine::Text>());
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(EffectPaths, BadTemplateEntriesAreLoggedWithTheirFileAndKeyAndSkipped) {
    // One good entry and six that each break one thing: an unknown shape, two size numbers where
    // the good entry has three, a colour given as text, a negative life, an icon size of one
    // number, and a list in place of an object. The answer holds just the paths that were
    // registered.
    const std::vector<std::string> made = EffectTemplates::RegisterText(R"({ "templates": {
        "Test/Good": { "shape": "Box", "size": [1, 2, 3], "life": 0.5 },
        "Test/Odd": { "shape": "Star" },
        "Test/Short": { "shape": "Circle", "size": [1, 2] },
        "Test/Dark": { "shape": "Circle", "color": "black" },
        "Test/Forever": { "shape": "Circle", "life": -1 },
        "Test/Icon": { "icon": { "size": [10] } },
        "Test/List": [1]
    } })",
                                                                        "effects-test.json");
    EXPECT_EQ((std::vector<std::string>{"Test/Good"}), made);
    for (const char* key : {"Test/Odd", "Test/Short", "Test/Dark", "Test/Forever", "Test/Icon", "Test/List"}) {
        // Both halves are needed: the entry must be absent, and its warning must name file and
        // key, so a silent skip fails too.
        EXPECT_FALSE(engine::Resources::Has(key)) << key;
        EXPECT_TRUE(world.log().Contains(engine::LogType::Warning,
                                         std::string("effects-test.json: template '") + key + "'"))
            << key;
    }
    // A document of the wrong kind registers nothing and logs an error, where a single bad entry
    // logs a warning.
    EXPECT_TRUE(EffectTemplates::RegisterText("[]", "list.json").empty());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "'list.json' holds no \"templates\" object"));
}

// Every effect class that a shipped template names is one the game registers, and a passive
// card's template (its `valuestring` under "Effect/") names the class of that same name.
TEST_F(EffectPaths, ShippedEffectTemplatesNameRegisteredClasses) {
    // The fixture's SetUp does not register the effect classes, so it is done here before Has() is
    // asked.
    EffectClassRegistry::RegisterAll();
    std::optional<std::string> text = engine::FileIO::ReadAllText(EffectTemplates::FilePath());
    ASSERT_TRUE(text);
    // Malformed JSON, or a missing "templates" key below, throws, which fails the test.
    const auto doc = nlohmann::ordered_json::parse(*text);
    Problems problems;
    // Template path to effect class, holding only the templates that have an "effect" entry.
    std::map<std::string, std::string> classOf;
    for (const auto& [path, entry] : doc.at("templates").items()) {
        auto effect = entry.find("effect");
        if (effect == entry.end()) continue;
        const std::string cls = effect->value("class", std::string());
        classOf[path] = cls;
        if (!EffectClassRegistry::Has(cls)) problems.push_back(path + ": unregistered effect class '" + cls + "'");
    }
    for (const CardData& row : GameData::Get().card.dataArray) {
        if (row.valueway != "PassiveEffect" && row.valueway != "PassiveEffectType") continue;
        // A card with valuestring "PassivePaladin" looks up "Effect/PassivePaladin" and expects
        // the class "PassivePaladin" there. A card whose template is absent or has no effect entry
        // is passed over in this test.
        auto it = classOf.find("Effect/" + row.valuestring);
        if (it != classOf.end() && it->second != row.valuestring) {
            problems.push_back(row.cardname + ": template '" + it->first + "' names class '" + it->second +
                               "', not its valuestring '" + row.valuestring + "'");
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}
