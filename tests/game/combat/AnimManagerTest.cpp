/*
 * Feeds AnimManager small hand-made effect and animation tables and checks the records, class
 * lists and spawned effects that come out of them. SetUp registers the resources and fills the
 * tables, and Make then builds a manager that has both tables set before it wakes, since waking is
 * when they are read. Animation rows refer to effect rows by name, so the two tables have to fit
 * together. Time is run on the fixture's world to see when spawned copies go back to EffectPool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/combat/AnimManager.h"
#include "game/combat/EffectPool.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Rows share the same anchor, shake and delay, so a test can compare these with constants. The
// offset list may be shorter than three numbers, which is how the padding with zeros is tested.
EffectData EffectRow(const std::string& name, const std::string& path, std::vector<float> offset,
                     float destroyTime = 1.0f, const std::string& audio = "") {
    EffectData row;
    row.name = name;
    row.effectstring = path;
    row.genshooteffecttype = GenShootEffectType::Center;
    row.camerashakestring = "Shake";
    row.delay = 0.25f;
    row.destroytime = destroyTime;
    row.offeset = std::move(offset);
    row.rotate = {9, 9, 9};  // never read
    row.audiosource = audio;
    return row;
}

AnimStructData AnimRow(const std::string& name, const std::string& type, const std::string& cls, float range,
                       const std::string& hit = "", const std::string& shootEffect = "") {
    AnimStructData row;
    row.name = name;
    // The clip path follows from the row's name. SetUp defines clips for BowA and BowB alone, so
    // the BowEnd and Rain rows point at clips that do not exist.
    row.animclip = "Anim/Test" + name;
    row.hiteffect = hit;
    row.shooteffect = shootEffect;
    row.animtype = type;
    row.classattacktype = cls;
    row.range = range;
    return row;
}

class AnimManagerTest : public ::testing::Test {
protected:
    // Resources and clips have to be registered before a manager is made, because it turns the
    // paths into objects while it builds its records. Test/Absent and Test/NoSound are left
    // unregistered on purpose, to give rows whose paths hold nothing.
    void SetUp() override {
        engine::Resources::Register("Test/Boom", [](engine::Transform* parent) {
            return GameObject::Create("Boom", parent);
        });
        engine::AudioClip::Define("Test/Bang", 0.5f);
        engine::AnimationClip::Define("Anim/TestBowA", 1.0f);
        engine::AnimationClip::Define("Anim/TestBowB", 1.0f);
        effects.dataArray = {
            EffectRow("Boom", "Test/Boom", {1, 2, 3}, 5.0f, "Test/Bang"),
            EffectRow("Flat", "Test/Boom", {1, 2}),
            EffectRow("Ghost", "Test/Absent", {}, 1.0f, "Test/NoSound"),
            EffectRow("Boom", "Test/Absent", {7, 7, 7}),  // a repeated name: the first row counts
        };
        anims.dataArray = {
            AnimRow("BowA", "Normal", "Bow", 10, "Boom", "Boom"),
            AnimRow("BowB", "Normal", "Bow", 11, "Nobody"),
            AnimRow("BowA", "Normal", "Bow", 12),  // replaces the first record, listed twice
            AnimRow("BowEnd", "Finish", "Bow", 13),
            AnimRow("Rain", "Skill", "Bow", 14),
        };
    }

    AnimManager* Make() {
        // Holds back the manager's waking until the function ends, after both table pointers are
        // set. Without the scope it would wake inside AddComponent, find no tables and stay empty,
        // as the last test shows.
        engine::BuildScope scope;
        auto* manager = GameObject::Create("AnimManager")->AddComponent<AnimManager>();
        manager->animStructData = &anims;
        manager->effectData = &effects;
        return manager;
    }

    engine::testing::World world{1, 0.05f};
    // The manager is given pointers to these tables, so a test can change the rows and call Make
    // again to get a manager built from the new contents.
    Effect effects;
    AnimStruct anims;
};

}  // namespace

TEST_F(AnimManagerTest, EffectRecordsCarryTheRowsValues) {
    AnimManager* m = Make();
    EXPECT_EQ(m, AnimManager::instance.get());
    // Four rows give three records, because the second Boom row is dropped.
    ASSERT_EQ(3u, m->effectDic.size());
    const EffectObject boom = m->FindEffectObject("Boom");
    EXPECT_EQ(engine::Resources::Load("Test/Boom"), boom.effect);
    EXPECT_EQ(GenShootEffectType::Center, boom.genPos);
    EXPECT_EQ("Shake", boom.cameraShake);
    EXPECT_EQ(0.25f, boom.delay);
    EXPECT_EQ(5.0f, boom.destroyTime);
    EXPECT_EQ(Vector3(1, 2, 3), boom.offset);  // the first row of that name
    // The row's rotation of (9, 9, 9) does not reach the record, which stays at zero.
    EXPECT_EQ(Vector3::zero(), boom.rotate);
    EXPECT_EQ(engine::AudioClip::Get("Test/Bang"), boom.audio);
    // An offset of two numbers is filled up with 0 for z; an empty one, as in Ghost, gives the
    // zero vector.
    EXPECT_EQ(Vector3(1, 2, 0), m->FindEffectObject("Flat").offset);
    const EffectObject ghost = m->FindEffectObject("Ghost");  // its paths hold nothing
    EXPECT_EQ(nullptr, ghost.effect);
    EXPECT_EQ(nullptr, ghost.audio);
    EXPECT_EQ(Vector3::zero(), ghost.offset);
    // FindEffect answers with a pointer into the table itself, while FindEffectObject hands out a
    // copy of the built record.
    EXPECT_EQ(&effects.dataArray[0], m->FindEffect("Boom"));
    EXPECT_EQ(nullptr, m->FindEffect("Nobody"));
    EXPECT_FALSE(m->FindEffectObject("Nobody").HasEffect());
    EXPECT_FALSE(m->CreateAttackAnimStructData("").HasEffect());

    // Lookups hand out copies.
    EffectObject copy = m->FindEffectObject("Boom");
    copy.destroyTime = 99;
    EXPECT_EQ(5.0f, m->FindEffectObject("Boom").destroyTime);
    // Paths that resolve to nothing and unknown names are accepted without a warning.
    EXPECT_EQ(0, world.log().Count(engine::LogType::Warning));
    EXPECT_EQ(0, world.log().Failures());
}

// A repeated name is treated differently from the effect table: here the last row wins the record,
// whereas there the first one does. Five rows give four records, yet the class list gains an entry
// per Normal row, so BowA is listed twice.
TEST_F(AnimManagerTest, AnimationRecordsAndClassListsFollowTheTableOrder) {
    AnimManager* m = Make();
    ASSERT_EQ(4u, m->animDic.size());
    const AttackAnimStruct& bowA = m->animDic.at("BowA");
    EXPECT_EQ(12.0f, bowA.range);  // the later row replaced the earlier
    EXPECT_FALSE(bowA.hitEffect.HasEffect());
    const AttackAnimStruct& bowB = m->animDic.at("BowB");
    EXPECT_EQ(engine::AnimationClip::Get("Anim/TestBowB"), bowB.animClip);
    EXPECT_FALSE(bowB.hitEffect.HasEffect());  // no such effect row
    EXPECT_EQ(nullptr, m->animDic.at("Rain").animClip);  // no such clip
    EXPECT_EQ((std::vector<std::string>{"BowA", "BowB", "BowA"}), m->_ClipAttackList.at("Bow"));
    EXPECT_EQ((std::vector<std::string>{"BowEnd"}), m->_ClipFinishAttack.at("Bow"));
    EXPECT_TRUE(m->animDic.contains("Rain"));  // a skill animation joins no class list
    for (const auto& [name, record] : m->animDic) EXPECT_FALSE(record.shootEffect.HasEffect()) << name;

    // The first row's hit effect and the (ignored) shoot effect column.
    anims.dataArray.erase(anims.dataArray.begin() + 2);
    // With the third row erased, the first BowA row is no longer replaced, so its hit effect Boom
    // with offset (1, 2, 3) can be seen. The row names Boom as its shoot effect too, and that
    // still leaves no trace.
    AnimManager* second = Make();
    EXPECT_EQ(m, AnimManager::instance.get());  // the first manager stays the shared one
    EXPECT_EQ(Vector3(1, 2, 3), second->animDic.at("BowA").hitEffect.offset);
    EXPECT_FALSE(second->animDic.at("BowA").shootEffect.HasEffect());
    // Two Normal rows remain, BowA and BowB, so the list has no double entry now.
    EXPECT_EQ(2u, second->_ClipAttackList.at("Bow").size());
}

TEST_F(AnimManagerTest, SpawnedEffectsStartAtTheOriginAndLiveTheLongerTime) {
    AnimManager* m = Make();
    const EffectObject boom = m->FindEffectObject("Boom");  // destroyTime 5
    struct Case {
        float time;
        float lives;
    };
    // The copy lives for the larger of the asked time and the record's 5 s: max(3, 5) = 5 and
    // max(8, 5) = 8. It is looked at 0.1 s before and 0.1 s after that moment.
    for (const Case c : {Case{3, 5}, Case{8, 8}}) {
        GameObject* copy = m->GenAnimEffect(boom, true, true, c.time);
        ASSERT_NE(nullptr, copy);
        // Boom's offset of (1, 2, 3) is not applied by this manager's spawn.
        EXPECT_EQ(Vector3::zero(), copy->transform().position());
        EXPECT_EQ(nullptr, copy->transform().parent());  // not parented
        world.RunFor(c.lives - 0.1f);
        EXPECT_TRUE(copy->activeSelf()) << c.time;
        world.RunFor(0.2f);
        EXPECT_FALSE(copy->activeSelf()) << c.time;
    }
    EXPECT_EQ(nullptr, m->GenAnimEffect(m->FindEffectObject("Ghost"), false, false, 3));
    EXPECT_EQ(nullptr, m->GenAnimEffect(m->FindEffectObject("Nobody"), false, false, 3));
    // Both earlier copies are back by now, and a spawn without a template must not leave a return
    // waiting.
    EXPECT_EQ(0, EffectPool::Get()->PendingReturns());
}

TEST_F(AnimManagerTest, AManagerWithoutTablesIsEmptyAndSaysSo) {
    // No BuildScope here, so the manager wakes as the component is added, while its table pointers
    // are still null.
    auto* m = GameObject::Create("AnimManager")->AddComponent<AnimManager>();
    EXPECT_TRUE(m->animDic.empty());
    EXPECT_TRUE(m->effectDic.empty());
    EXPECT_FALSE(m->FindEffectObject("Boom").HasEffect());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "no effect table"));
}
