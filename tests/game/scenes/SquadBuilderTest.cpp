/*
 * Feeds squad tables as JSON text to SquadBuilder::Parse and checks the squads that Table::Of
 * returns, along with the complaints left in the world's log. A value is looked for in the squad's
 * own entry, then in its class, then in the defaults, and last among the built-in values, and a
 * bad value falls through in the same way. One test goes on to Build, which turns parsed squads
 * into components on unit templates, and then instantiates a template to see that the copy comes
 * to life with its own parts. Each test makes its World first, since that world's log is where the
 * messages are looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/scenes/SquadBuilder.h"
#include "tests/support/World.h"

namespace {

using G = HeroInfo::GroupType;

// Good and bad entries sit side by side in one table, so the test also shows that a bad entry does
// not spoil its neighbours.
TEST(SquadBuilder, EntriesDifferFromTheDefaultAndBadValuesKeepIt) {
    engine::testing::World world;
    // Trio has three full places. Odd has two, but the first holds only two numbers, so a squad
    // using it ends up with one body.
    const std::string text = R"({
      "formations": {"Trio": [[0, 0, 0], [-1, 0, 1], [-1, 0, -1]], "Odd": [[0, 0], [1, 0, 0]]},
      "defaults": {"groupType": "GroupTypeAlone", "radius": 0.4},
      "squads": {
        "Sword": {"groupType": "GroupTypeThird", "formation": "Trio", "slotType": "MELEE"},
        "Boss": {"isBigBoss": true, "forceCount": 2},
        "Flyer": {"slotType": "AIR", "heroMoveType": "HERO_MOVE_TYPE_FLY"},
        "Typo": {"groupType": "GroupTypeTrio", "formation": "Nowhere", "slotType": 3},
        "Odd": {"formation": "Odd"},
        "NotAnObject": 7
      }})";
    const SquadBuilder::Table table = SquadBuilder::Parse(text, "test");
    // Of also answers for a name the table does not list: it gives the defaults, here with the
    // radius 0.4 from the text and a single place.
    EXPECT_EQ(G::GroupTypeAlone, table.Of("Unlisted").groupType);
    EXPECT_FLOAT_EQ(0.4f, table.Of("Unlisted").radius);
    EXPECT_EQ(1u, table.Of("Unlisted").offsets.size());

    const SquadBuilder::Squad& sword = table.Of("Sword");
    EXPECT_EQ(G::GroupTypeThird, sword.groupType);
    EXPECT_EQ(3u, sword.offsets.size());
    EXPECT_EQ(SLOTTYPE::MELEE, sword.slotType);
    EXPECT_FLOAT_EQ(0.4f, sword.radius) << "what an entry leaves out comes from the default";
    EXPECT_TRUE(table.Of("Boss").isBigBoss);
    EXPECT_EQ(2, table.Of("Boss").forceCount);
    EXPECT_EQ(HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_FLY, table.Of("Flyer").heroMoveType);

    const SquadBuilder::Squad& typo = table.Of("Typo");
    EXPECT_EQ(G::GroupTypeAlone, typo.groupType);
    EXPECT_EQ(1u, typo.offsets.size());
    // The number 3 is not taken as an enum value. The defaults set no slotType either, so the
    // built-in ALL stays.
    EXPECT_EQ(SLOTTYPE::ALL, typo.slotType);
    EXPECT_TRUE(world.log().Contains("Typo.groupType is not a known name"));
    EXPECT_TRUE(world.log().Contains("Typo.formation names no formation"));
    EXPECT_EQ(1u, table.Of("Odd").offsets.size()) << "a place that is not [x, y, z] is skipped";
    EXPECT_TRUE(world.log().Contains("NotAnObject is not an object"));
}

// Text that cannot be parsed still yields a usable table: every lookup gives the built-in squad,
// and the log names the file by the second argument of Parse.
TEST(SquadBuilder, ABrokenFileGivesSingleBodies) {
    engine::testing::World world;
    const SquadBuilder::Table table = SquadBuilder::Parse("{ not json", "broken.json");
    EXPECT_EQ(G::GroupTypeAlone, table.Of("UnitSword0").groupType);
    // With no defaults read, -1 is what forceCount holds when nothing sets it.
    EXPECT_EQ(-1, table.Of("UnitSword0").forceCount);
    EXPECT_TRUE(world.log().Contains("'broken.json' is not a JSON object"));
}

// A class entry gives a squad its life values; the squad's own entry overrides them.
TEST(SquadBuilder, UnitsTakeTheirClassValuesAndAModelWithBones) {
    engine::testing::World world;
    // The clips and the effect are registered under the names the JSON uses, so that the checks
    // after Build can compare the resolved pointers with these.
    const engine::AnimationClip* idle = engine::AnimationClip::Define("Test/BowIdle", 1.0f, true);
    const engine::AnimationClip* shot = engine::AnimationClip::Define("Test/BowAttack", 1.2f);
    engine::Resources::Register("Test/Slash", [](engine::Transform* parent) {
        return engine::GameObject::Create("Slash", parent);
    });
    // Archer overrides one value of its class Bow, the hitEffectKey. Odd names Spear, which is
    // refused as a class, and adds a bad value of three more kinds: a negative count, a vector of
    // two numbers and a text for a number.
    const std::string text = R"({
      "defaults": {"class": "Sword", "maxMP": 50},
      "classes": {
        "Bow": {"_ClipIdle": "Test/BowIdle", "_ClipAttack": "Test/BowAttack", "hitEffectKey": "ArrowNormal",
                "basicShashEffect": "Test/Slash", "onSlashListName": ["Attack"]},
        "Sword": {"hitEffectKey": ""},
        "Spear": {"hitEffectKey": "Nope"}
      },
      "squads": {
        "Archer": {"class": "Bow", "hitEffectKey": "ArrowElf", "detectTargetCount": 3, "findFirst": "AIR",
                   "isDetectFar": true, "heroOffset": [0, 2, 0], "isBig": true, "stunEffectPos": [0, 3, 0]},
        "Odd": {"class": "Spear", "detectTargetCount": -1, "heroOffset": [1, 2], "maxMP": "lots"}
      }})";
    const SquadBuilder::Table table = SquadBuilder::Parse(text, "test");
    EXPECT_TRUE(world.log().Contains("classes.Spear is not a weapon class"));
    EXPECT_TRUE(world.log().Contains("Odd.class is not a weapon class"));
    EXPECT_TRUE(world.log().Contains("Odd.detectTargetCount is not a count"));
    EXPECT_TRUE(world.log().Contains("Odd.heroOffset is not [x, y, z]"));
    EXPECT_TRUE(world.log().Contains("Odd.maxMP is not a number"));
    // The refused class leaves Odd with the default one, Sword.
    EXPECT_EQ(ClassAttackType::Sword, table.Of("Odd").classType);
    EXPECT_FLOAT_EQ(50.0f, table.Of("Odd").maxMP);

    auto* legion = engine::GameObject::Create("legion")->AddComponent<LegionManager>();
    engine::GameObject* templates = engine::GameObject::Create("UnitTemplates");
    // Plain has no entry among the squads, so it shows what a template gets from the defaults
    // alone.
    for (const char* key : {"Archer", "Plain"}) {
        engine::GameObject* unit = engine::GameObject::Create(key, &templates->transform());
        unit->SetActive(false);
        auto* info = unit->AddComponent<HeroInfo>();
        info->unitStringKey = key;
        legion->heroInfos.emplace_back(info);
    }
    // The hero table stays empty, so the values checked below come from the squad table and not
    // from hero rows.
    CharactorHero heroes;
    SquadBuilder::Build(legion, table, heroes);

    engine::GameObject* archer = legion->heroInfos[0]->gameObject();
    // The templates were given nothing but HeroInfo, so these components, the Model child and its
    // bones are there because Build added them.
    ASSERT_NE(nullptr, archer->GetComponent<HeroStateControl>());
    ASSERT_NE(nullptr, archer->GetComponent<HeroMoveControl>());
    ASSERT_NE(nullptr, archer->GetComponent<HeroBuffAbillity>());
    engine::Transform* model = AnimationContol::FindInChildren(&archer->transform(), "Model");
    ASSERT_NE(nullptr, model);
    for (const char* bone : {"RightHand", "LeftHand", "+ Back"}) {
        EXPECT_NE(nullptr, AnimationContol::FindInChildren(model, bone)) << bone;
    }
    auto* control = model->gameObject()->GetComponent<AnimationContol>();
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(idle, control->_ClipIdle);
    EXPECT_EQ(shot, control->_ClipAttack);
    EXPECT_EQ(nullptr, control->_ClipMove) << "a clip the entries leave out stays empty";
    EXPECT_EQ("ArrowElf", control->hitEffectKey) << "the squad's own value wins over its class";
    EXPECT_EQ(engine::Resources::Load("Test/Slash"), control->basicShashEffect);
    EXPECT_EQ(std::vector<std::string>{"Attack"}, control->onSlashListName);
    auto* weapon = model->gameObject()->GetComponent<ClassAttack>();
    ASSERT_NE(nullptr, weapon);
    EXPECT_EQ(ClassAttackType::Bow, weapon->type);
    const auto* state = archer->GetComponent<HeroStateControl>();
    EXPECT_EQ(3, state->detectTargetCount);
    EXPECT_EQ(FINDFIRST::AIR, state->findFirst);
    EXPECT_TRUE(state->isDetectFar);
    EXPECT_EQ(engine::Vector3(0, 2, 0), state->heroOffset);
    EXPECT_TRUE(state->isBig);
    // Giving a stunEffectPos also raises the custom flag; Plain gives none, and its flag is
    // checked to stay false.
    EXPECT_TRUE(archer->GetComponent<HeroBuffAbillity>()->stunEffectPosCustom);
    EXPECT_EQ(engine::Vector3(0, 3, 0), archer->GetComponent<HeroBuffAbillity>()->stunEffectPos);
    // Neither Archer nor Bow sets maxMP, so the 50 comes all the way from the defaults.
    EXPECT_FLOAT_EQ(50.0f, archer->GetComponent<HeroAbillity>()->maxMP);

    engine::GameObject* plain = legion->heroInfos[1]->gameObject();
    // The template is still inactive, hence the search with true.
    auto* plainWeapon = plain->GetComponentInChildren<ClassAttack>(true);
    ASSERT_NE(nullptr, plainWeapon);
    EXPECT_EQ(ClassAttackType::Sword, plainWeapon->type) << "the default class";
    EXPECT_FALSE(plain->GetComponent<HeroBuffAbillity>()->stunEffectPosCustom);

    // A body made from the template copies cleanly and gets its animator when it starts.
    world.log().Clear();
    engine::GameObject* body = engine::Instantiate(archer);
    // The copy comes from an inactive template, so it is switched on before the step that starts
    // its components.
    body->SetActive(true);
    world.Step();
    // The log was emptied just before the copy, so this counts only failures from instantiating
    // and starting the body.
    EXPECT_EQ(0, world.log().Failures()) << "no component left out of the copy";
    auto* live = body->GetComponentInChildren<AnimationContol>();
    ASSERT_NE(nullptr, live);
    EXPECT_TRUE(live->bInit);
    ASSERT_NE(nullptr, live->anim.get());
    EXPECT_EQ(live->gameObject(), live->anim->gameObject());
    EXPECT_TRUE(live->anim->HasState("Attack"));
    EXPECT_EQ("RightHand", live->handPosr->gameObject()->name);
    // Two parents up from the hand, past Model, must be the new body; a reference still held to
    // the template's hand would lead to archer instead.
    EXPECT_EQ(body, live->handPosr->gameObject()->transform().parent()->parent()->gameObject()) << "its own bones";
}

}  // namespace

// Covers the counts, flags and text lists of an entry, each as given, left out and mistyped.
TEST(SquadBuilder, DeathValuesAndDropsComeFromTheEntry) {
    engine::testing::World world;
    const std::string text = R"({
      "defaults": {"hitEffectList": ["Effect/HitNormal"], "dieSound": "Die"},
      "squads": {
        "Chief": {"isRuby": 2, "isChest": 30, "isDieNuckBack": false, "dieEffectList": ["Effect/KillNormal", "Effect/KillEffect"]},
        "Typo": {"isDia": -1, "isSkill": 1.5, "hitEffectList": "Effect/HitNormal"}
      }})";
    const SquadBuilder::Table table = SquadBuilder::Parse(text, "test");
    const SquadBuilder::Squad& chief = table.Of("Chief");
    EXPECT_EQ(2, chief.isRuby);
    EXPECT_EQ(30, chief.isChest);
    // Neither Chief nor the defaults mention isDia, so it keeps the built-in 0.
    EXPECT_EQ(0, chief.isDia);
    EXPECT_FALSE(chief.isDieNuckBack);
    EXPECT_EQ((std::vector<std::string>{"Effect/KillNormal", "Effect/KillEffect"}), chief.dieEffectList);
    EXPECT_EQ(std::vector<std::string>{"Effect/HitNormal"}, chief.hitEffectList) << "from the default";
    EXPECT_EQ("Die", chief.dieSound);

    const SquadBuilder::Squad& typo = table.Of("Typo");
    EXPECT_TRUE(typo.isDieNuckBack);
    EXPECT_EQ(0, typo.isDia);
    // A count must be whole: 1.5 is refused and leaves 0, rather than being cut down to 1.
    EXPECT_EQ(0, typo.isSkill);
    // A bare text is not wrapped into a list. The default list happens to hold the same name, so
    // it is the log message checked last that shows the entry was refused.
    EXPECT_EQ(std::vector<std::string>{"Effect/HitNormal"}, typo.hitEffectList);
    EXPECT_TRUE(world.log().Contains("Typo.isDia is not a count"));
    EXPECT_TRUE(world.log().Contains("Typo.isSkill is not a count"));
    EXPECT_TRUE(world.log().Contains("Typo.hitEffectList is not a list of texts"));
}
