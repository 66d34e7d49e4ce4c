/*
 * Checks how TargetFinder picks one target, lists the units in an area, weighs distances and draws
 * a random unit from placed squads. The tests put objects with colliders into a small world and
 * call the finder directly, so an answer depends on layer, position and component state together.
 * Single searches are driven by a table of cases. The focus tests build up state across calls:
 * DetectTarget records enemy attackers in curFocusedTarget, and an attacker counts there only
 * while its own target still points at the unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/roster/LegionManager.h"
#include "game/run/CasleBlock.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"
#include "game/run/UnitSet.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector3;
using MoveType = HeroMoveControl::HeroMoveType;

namespace {

constexpr MoveType kWalk = MoveType::HERO_MOVE_TYPE_NORMAL;
constexpr MoveType kFly = MoveType::HERO_MOVE_TYPE_FLY;

// A small battlefield: bodies with sphere colliders on the sides' layers (12 player, 13
// enemy), castle blocks on 10 and 11, and the finder.
class TargetFinderTest : public ::testing::Test {
protected:
    engine::testing::World world;
    TargetFinder* finder = GameObject::Create("TargetFinder")->AddComponent<TargetFinder>();

    // The layer and the isPlayer flag come from the same argument and must agree, because the
    // finder searches by layer while the unit also carries its side. The collider radius of 0.5
    // matters for edge cases: a unit at x 3 spans 2.5 to 3.5.
    static GameObject* Body(const std::string& name, bool isPlayer, float x, float z, MoveType move = kWalk,
                            float reach = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->layer = isPlayer ? 12 : 13;
        go->transform().SetPosition(Vector3(x, 0, z));
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* state = go->AddComponent<HeroStateControl>();
        state->isPlayer = isPlayer;
        go->AddComponent<HeroMoveControl>()->heroMoveType = move;
        auto* ability = go->AddComponent<HeroAbillity>();
        ability->stateCalulated.attackRange = reach;
        state->heroAbillity = ability;
        return go;
    }

    static GameObject* Block(const std::string& name, bool isPlayer, float x, float z) {
        GameObject* go = GameObject::Create(name);
        go->layer = isPlayer ? 10 : 11;
        go->transform().SetPosition(Vector3(x, 0, z));
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<CasleBlock>()->isPlayer = isPlayer;
        return go;
    }

    static HeroStateControl* State(GameObject* go) { return go->GetComponent<HeroStateControl>(); }
    // Turns a null result into a text, so a case can expect no target in the same way as it
    // expects a name.
    static std::string Name(const GameObject* go) { return go ? go->name : "none"; }
};

struct Candidate {
    std::string name;
    float x = 0;
    float z = 0;
    MoveType move = kWalk;
    bool dying = false;
    bool carried = false;
};

// One row of the table. Units and blocks belong to the side opposite isPlayer. The order of the
// units matters, since an exact tie goes to the one made first.
struct SearchCase {
    std::string what;
    bool isPlayer;  // the searching side
    DetectInfo info;
    bool isRandom;
    float maxRange;
    std::vector<Candidate> units;     // the other side's units, in creation order
    std::vector<Vector3> blocks;      // castle blocks of the other side
    std::string expected;             // a name, "block" for the first block, or "none"
};

// The searcher stands at (0, 0, 0) with an attack range of 1.
TEST_F(TargetFinderTest, ScanAndRandomPickFollowTheirRules) {
    const FINDFIRST G = FINDFIRST::GROUND;
    const FINDFIRST N = FINDFIRST::NONE;
    // In DetectInfo the first argument is the radius, the second asks for a far search, the fourth
    // admits carried units, the fifth is isAir, the sixth admits castle blocks and the last is the
    // preference. Under GROUND a walker at 7 weighs 7 - 3 = 4 and beats a flyer at 5; in a far
    // search it weighs 7 + 3 = 10 and beats one at 9. maxRange is held against signed x: with 6, a
    // unit at 8 is dropped but one at -9 stays. An empty sphere can fall back to a block far
    // outside it, here 50 or 150 away.
    const std::vector<SearchCase> cases = {
        {"empty sphere, scan", true, DetectInfo(10, false, true, false, true, false, G), false, 1000, {{"far", 30, 0}},
         {}, "none"},
        {"empty sphere, random pick", true, DetectInfo(10, false, true, false, true, false, G), true, 1000,
         {{"far", 30, 0}}, {}, "none"},
        {"empty sphere, enemy scan with castle blocks", false, DetectInfo(10, false, true, false, true, true, G), false,
         1000, {}, {{-50, 0, 0}}, "block"},
        {"empty sphere, player random pick with castle blocks", true, DetectInfo(10, false, true, false, true, true, G),
         true, 1000, {}, {{150, 0, 0}}, "block"},
        {"GROUND prefers a walker 2 farther than a flyer", true, DetectInfo(20, false, true, false, true, false, G),
         false, 1000, {{"flyer", 5, 0, kFly}, {"walker", 7, 0, kWalk}}, {}, "walker"},
        {"NONE takes the nearer flyer", true, DetectInfo(20, false, true, false, true, false, N), false, 1000,
         {{"flyer", 5, 0, kFly}, {"walker", 7, 0, kWalk}}, {}, "flyer"},
        {"GROUND far search adds 3 to walkers", true, DetectInfo(20, true, true, false, true, false, G), false, 1000,
         {{"walker", 7, 0, kWalk}, {"flyer", 9, 0, kFly}}, {}, "walker"},
        {"an exact tie goes to the first found", true, DetectInfo(20, false, true, false, true, false, N), false, 1000,
         {{"first", 0, 6}, {"second", 6, 0}}, {}, "first"},
        {"an exact tie goes to the first found (other order)", true, DetectInfo(20, false, true, false, true, false, N),
         false, 1000, {{"second", 6, 0}, {"first", 0, 6}}, {}, "second"},
        {"a player search ignores x beyond maxRange", true, DetectInfo(20, false, true, false, true, false, N), false,
         6, {{"beyond", 8, 0}, {"within", -9, 0}}, {}, "within"},
        {"a dying unit is skipped by the scan", true, DetectInfo(20, false, true, false, true, false, N), false, 1000,
         {{"dying", 3, 0, kWalk, true}, {"alive", 5, 0}}, {}, "alive"},
        {"a carried unit is skipped unless asked for", true, DetectInfo(20, false, true, false, true, false, N), false,
         1000, {{"carried", 3, 0, kWalk, false, true}, {"alive", 5, 0}}, {}, "alive"},
        {"a carried unit is taken when asked for", true, DetectInfo(20, false, true, true, true, false, N), false, 1000,
         {{"carried", 3, 0, kWalk, false, true}, {"alive", 5, 0}}, {}, "carried"},
        {"a unit in reach stops the scan", true, DetectInfo(20, false, true, false, true, false, N), false, 1000,
         {{"far", 8, 0}, {"inReach", 0.5f, 0}, {"nearest", 0.2f, 0}}, {}, "inReach"},
        {"isAir false still gives a flyer", true, DetectInfo(20, false, true, false, false, false, N), false, 1000,
         {{"flyer", 4, 0, kFly}}, {}, "flyer"},
        {"an enemy targets a block at 8 over a unit at 12", false, DetectInfo(20, false, true, false, true, true, N),
         false, 1000, {{"unit", -12, 0}}, {{-8, 0, 0}}, "block"},
        {"an enemy targets a unit at 5 over a block at 8", false, DetectInfo(20, false, true, false, true, true, N),
         false, 1000, {{"unit", -5, 0}}, {{-8, 0, 0}}, "unit"},
        {"a far search never returns a block", false, DetectInfo(20, true, true, false, true, true, N), false, 1000,
         {{"unit", -12, 0}}, {{-1, 0, 0}}, "unit"},
        {"a player scan never looks at blocks", true, DetectInfo(20, false, true, false, true, true, N), false, 1000,
         {{"unit", 12, 0}}, {{1, 0, 0}}, "unit"},
        {"the random pick may return a dying unit", true, DetectInfo(20, false, true, false, true, false, N), true,
         1000, {{"dying", 3, 0, kWalk, true}}, {}, "dying"},
        {"the random pick ignores maxRange", true, DetectInfo(20, false, true, false, true, false, N), true, 0,
         {{"beyond", 8, 0}}, {}, "beyond"},
        {"a nearer block wins over the random pick", true, DetectInfo(20, false, true, false, true, true, N), true,
         1000, {{"unit", 12, 0}}, {{8, 0, 0}}, "block"},
        {"the random pick wins over a farther block", true, DetectInfo(20, false, true, false, true, true, N), true,
         1000, {{"unit", 5, 0}}, {{8, 0, 0}}, "unit"},
    };
    // The rows share one world and one finder, and every searcher stands at the origin. Bodies
    // left over from one row would turn up in the next row's sphere.
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // With a reach of 1, a unit at 0.5 ends the scan at once, so a nearer one at 0.2 that was
        // made later is not considered.
        GameObject* searcher = Body("searcher", c.isPlayer, 0, 0, kWalk, 1.0f);
        std::vector<GameObject*> made{searcher};
        for (const Candidate& u : c.units) {
            GameObject* go = Body(u.name, !c.isPlayer, u.x, u.z, u.move);
            State(go)->isDying = u.dying;
            State(go)->isTransporting = u.carried;
            made.push_back(go);
        }
        for (const Vector3& at : c.blocks) made.push_back(Block("block", !c.isPlayer, at.x, at.z));

        EXPECT_EQ(c.expected, Name(finder->DetectTarget(c.info, searcher, c.isPlayer, c.isRandom, c.maxRange)));
        for (GameObject* go : made) engine::Object::DestroyImmediate(go);
        // Searches by the enemy side enter attackers in the focus table, so it is emptied to keep
        // them out of the next row's count.
        finder->InitFocusedTarget();
    }
}

// Units a and b lie inside the radius of 10. The pick is random, so the test draws 40 times: each
// draw must give a or b, and both must turn up. If the two are equally likely, the chance of
// missing one is 2 in 2 to the 40th power.
TEST_F(TargetFinderTest, RandomPickDrawsAmongEveryUnitInTheSphere) {
    GameObject* searcher = Body("searcher", true, 0, 0);
    Body("a", false, 3, 0);
    Body("b", false, 4, 0);
    Body("c", false, 30, 0);  // outside
    const DetectInfo info(10, false, true, false, true, false, FINDFIRST::NONE);
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const std::string name = Name(finder->DetectTarget(info, searcher, true, true, 1000));
        ASSERT_TRUE(name == "a" || name == "b") << name;
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
    }
    EXPECT_EQ(2u, seen.size());
}

// Three ordinary enemies aiming at one player unit fill it; the fourth takes the next one.
TEST_F(TargetFinderTest, OrdinaryEnemiesRespectTheFocusCap) {
    // The attackers stand at the origin, so front at 2 is nearer than back at 6 and is taken while
    // it has room. The maxRange of 0 in the calls does not hide these units, because that limit
    // does not bind an enemy search.
    GameObject* front = Body("front", true, 2, 0);
    GameObject* back = Body("back", true, 6, 0);
    const DetectInfo info(20, false, true, false, true, false, FINDFIRST::NONE);
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 3; ++i) {
        GameObject* enemy = Body("enemy" + std::to_string(i), false, 0, 0);
        GameObject* got = finder->DetectTarget(info, enemy, false, false, 0);
        ASSERT_EQ(front, got);
        // DetectTarget makes the table entry, but the caller sets the target. Without this line
        // the attacker would not count as aiming at front, and the fourth enemy would still find
        // room there.
        State(enemy)->target = got;
        enemies.push_back(enemy);
    }
    EXPECT_EQ(3u, finder->curFocusedTarget.at(State(front)->GetInstanceID()).size());

    GameObject* fourth = Body("fourth", false, 0, 0);
    EXPECT_EQ(back, finder->DetectTarget(info, fourth, false, false, 0));

    GameObject* epic = Body("epic", false, 0, 0);
    // The cap does not bind an EPIC enemy, so it gets front although three already aim at it.
    State(epic)->enemyType = EnemyType::EPIC;
    EXPECT_EQ(front, finder->DetectTarget(info, epic, false, false, 0));
    EXPECT_EQ(3u, finder->curFocusedTarget.at(State(front)->GetInstanceID()).size());  // bosses are not entered

    // An attacker that dies, one that turns away and one that is gone no longer count.
    State(enemies[0])->isDying = true;
    GameObject* fifth = Body("fifth", false, 0, 0);
    EXPECT_EQ(front, finder->DetectTarget(info, fifth, false, false, 0));
    State(fifth)->target = front;  // three again: 1, 2 and the fifth
    GameObject* sixth = Body("sixth", false, 0, 0);
    EXPECT_EQ(back, finder->DetectTarget(info, sixth, false, false, 0));
    State(enemies[1])->target = back;
    engine::Object::DestroyImmediate(enemies[2]);
    // Enemy 1 now aims at back and enemy 2 is destroyed, so only the fifth still counts and front
    // has room again.
    GameObject* seventh = Body("seventh", false, 0, 0);
    EXPECT_EQ(front, finder->DetectTarget(info, seventh, false, false, 0));

    // The battle start empties the table.
    finder->InitFocusedTarget();
    EXPECT_TRUE(finder->curFocusedTarget.empty());
}

// The entries of a destroyed unit never count for a unit made after it.
TEST_F(TargetFinderTest, FocusEntriesDieWithTheirUnit) {
    const DetectInfo info(20, false, true, false, true, false, FINDFIRST::NONE);
    GameObject* first = Body("first", true, 2, 0);
    for (int i = 0; i < 3; ++i) {
        GameObject* enemy = Body("enemy" + std::to_string(i), false, 0, 0);
        State(enemy)->target = finder->DetectTarget(info, enemy, false, false, 0);
        ASSERT_EQ(first, State(enemy)->target.get());
    }
    engine::Object::DestroyImmediate(first);
    for (int i = 0; i < 5; ++i) {
        // A new object may be given the storage of one just freed. If entries were matched on that
        // alone, the new unit would look full before anyone aimed at it. Five rounds repeat the
        // check under such reuse.
        GameObject* again = Body("again", true, 2, 0);
        GameObject* enemy = Body("late", false, 0, 0);
        EXPECT_EQ(again, finder->DetectTarget(info, enemy, false, false, 0));
        engine::Object::DestroyImmediate(again);
    }
}

// DetectRange keeps the order of the physics query and does not sort by distance: walker at 3
// comes before flyer at 2. The calls share the same bodies, so only the DetectInfo changes what
// comes back.
TEST_F(TargetFinderTest, AreaSearchKeepsTheQueryOrderAndFilters) {
    GameObject* searcher = Body("searcher", false, 0, 0);
    Body("walker", true, 3, 0);
    Body("flyer", true, -2, 0, kFly);
    State(Body("dying", true, 1, 0))->isDying = true;
    State(Body("carried", true, 0, 2))->isTransporting = true;
    Body("outside", true, 9, 0);
    Body("enemy", false, 1, 1);  // the searcher's own side

    auto names = [](const std::vector<GameObject*>& found) {
        std::vector<std::string> out;
        for (const GameObject* go : found) out.push_back(go->name);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ((Names{"walker", "flyer"}),
              names(finder->DetectRange(DetectInfo(5, false, false, false, true, false, FINDFIRST::NONE), searcher,
                                        false)));
    // With isAir false the flyer drops out of an area search, whereas DetectTarget still returns
    // one.
    EXPECT_EQ((Names{"walker"}), names(finder->DetectRange(DetectInfo(5, false, false, false, false, false,
                                                                      FINDFIRST::NONE),
                                                           searcher, false)));
    // Carried units join the list when asked for, while the dying one stays out even with every
    // flag set. Neither GROUND nor the far flag reorders the result.
    EXPECT_EQ((Names{"walker", "flyer", "carried"}),
              names(finder->DetectRange(DetectInfo(5, true, true, true, true, true, FINDFIRST::GROUND), searcher,
                                        false)));
    // The nearest body of the other side is centred at 1 with radius 0.5, so its edge is 0.5 away
    // and a sphere of 0.2 does not touch it.
    EXPECT_TRUE(finder->DetectRange(DetectInfo(0.2f, false, false, false, true, false, FINDFIRST::NONE), searcher,
                                    false)
                    .empty());

    // The buffer form gives the same and reuses the caller's list.
    std::vector<GameObject*> buffer{searcher};
    // The list goes in holding the searcher, which must be gone afterwards: old content is
    // replaced, not added to. The return value is the number found.
    EXPECT_EQ(2, finder->DetectRange(DetectInfo(5, false, false, false, true, false, FINDFIRST::NONE), searcher,
                                     false, buffer));
    EXPECT_EQ((Names{"walker", "flyer"}), names(buffer));
}

// A box finds what is inside it, however far from the searcher and whatever detectRange says.
TEST_F(TargetFinderTest, AreaSearchInABoxReachesBeyondDetectRange) {
    GameObject* searcher = Body("searcher", true, 0, 0);
    Body("inBox", false, 20, 0);
    Body("nearButOutside", false, 1, 0);
    Body("turnedIn", false, 20, 3.5f);
    Body("onlyInAScaledBox", false, 20, 10);
    GameObject* zone = GameObject::Create("zone");
    zone->transform().SetPosition(Vector3(20, 0, 0));
    zone->transform().SetLocalScale(Vector3(5, 5, 5));  // the box's own size counts, not its scale
    zone->transform().SetEulerAngles(Vector3(0, 90, 0));  // the long side turned along z
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // Turned by 90 degrees, the box reaches 4 each way along z and 0.5 along x. turnedIn at z 3.5
    // is inside, though an unturned box would miss it. Scaled by 5, the box would reach 20 along z
    // and wrongly take in the body at z 10.
    box->SetSize(Vector3(8, 2, 1));
    // A sphere of radius 1 would find nearButOutside and miss the bodies at x 20. With boxCollider
    // set, the box takes the place of the sphere and the result is the reverse.
    DetectInfo info(1, false, false, false, true, false, FINDFIRST::NONE);
    info.boxCollider = box;
    const auto found = finder->DetectRange(info, searcher, true);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ("inBox", found[0]->name);
    EXPECT_EQ("turnedIn", found[1]->name);
}

// FindOrder gives the value by which candidates are compared. A near search wants the smallest, so
// 10 - 3 = 7 favours a walker; a far search wants the largest, so 10 + 3 = 13 favours it too.
TEST_F(TargetFinderTest, OrderedDistanceFavoursGroundWalkersOnlyForGround) {
    GameObject* walker = Body("walker", true, 0, 0, kWalk);
    GameObject* flyer = Body("flyer", true, 0, 0, kFly);
    GameObject* holder = Body("holder", true, 0, 0, MoveType::HERO_MOVE_TYPE_HOLD);
    GameObject* bare = GameObject::Create("bare");
    EXPECT_FLOAT_EQ(7.0f, finder->FindOrder(FINDFIRST::GROUND, 10, walker, false));
    EXPECT_FLOAT_EQ(13.0f, finder->FindOrder(FINDFIRST::GROUND, 10, walker, true));
    // bare has no HeroMoveControl, so a missing component must leave the distance as it is, just
    // like the other move types.
    for (GameObject* other : {flyer, holder, bare}) {
        EXPECT_FLOAT_EQ(10.0f, finder->FindOrder(FINDFIRST::GROUND, 10, other, false));
    }
    for (FINDFIRST f : {FINDFIRST::NONE, FINDFIRST::AIR, FINDFIRST::WALL, FINDFIRST::CASTLE}) {
        EXPECT_FLOAT_EQ(10.0f, finder->FindOrder(f, 10, walker, false));
    }
}

// Each side has exactly one body that may be picked. The others are there to be passed over: a
// dying unit, a child without hero components and a body under an object that is no squad.
TEST_F(TargetFinderTest, RandomBodyComesFromTheSidesPlacedSquads) {
    auto* legion = GameObject::Create("legion")->AddComponent<LegionManager>();
    GameObject* playerSquad = GameObject::Create("playerSquad");
    playerSquad->AddComponent<UnitSet>();
    Body("p1", true, 0, 0)->transform().SetParent(&playerSquad->transform());
    GameObject* dying = Body("p2", true, 0, 0);
    State(dying)->isDying = true;
    dying->transform().SetParent(&playerSquad->transform());
    GameObject::Create("decoration")->transform().SetParent(&playerSquad->transform());
    GameObject* enemySquad = GameObject::Create("enemySquad");
    enemySquad->AddComponent<UnitSet>();
    Body("e1", false, 0, 0)->transform().SetParent(&enemySquad->transform());
    // Only squads count: a placement without a UnitSet holds no bodies to pick.
    GameObject* notASquad = GameObject::Create("notASquad");
    Body("p3", true, 0, 0)->transform().SetParent(&notASquad->transform());
    legion->curRocateHeroPlayer[2] = notASquad;
    legion->curRocateHeroPlayer[0] = playerSquad;
    legion->curRocateHeroEnemy[0] = enemySquad;
    GameObject* gone = GameObject::Create("gone");
    // The slot keeps its entry after the object is destroyed, so the finder has to step over a
    // dead reference between two live ones.
    legion->curRocateHeroPlayer[1] = gone;
    engine::Object::DestroyImmediate(gone);

    // One draw could hit the right body by luck even if p2 or p3 were eligible, so the pick is
    // repeated.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ("p1", Name(finder->FindRandomTarget(true)));
        EXPECT_EQ("e1", Name(finder->FindRandomTarget(false)));
    }
    legion->curRocateHeroEnemy.clear();
    EXPECT_EQ(nullptr, finder->FindRandomTarget(false));
}

// The instance follows the finder that woke last. The second takes over while the first still
// exists, so users of the instance get the later one.
TEST_F(TargetFinderTest, EveryWakingFinderTakesTheInstance) {
    EXPECT_EQ(finder, TargetFinder::instance.get());
    auto* second = GameObject::Create("second")->AddComponent<TargetFinder>();
    EXPECT_EQ(second, TargetFinder::instance.get());
}

}  // namespace
