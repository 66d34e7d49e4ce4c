/*
 * Checks the screen polygons that WorldDrawList::Build makes from the shapes, particles, lines and
 * trails of a scene. The tests place objects in front of a tagged camera, let the world step,
 * build the list and compare outlines, colours, depths and order with what the camera itself
 * projects. Build reads the scene as it stands at the call, so a component can be changed and the
 * list built again with no step between. The screen size and the objects are shared state: the
 * fixture sets the size, and a test that wants a second scene must reset the loop first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "tests/support/World.h"

namespace engine::testing {

namespace {

class WorldDrawListTest : public ::testing::Test {
protected:
    // A fixed, round size keeps the expected numbers easy to work out: x = 250 is a quarter of the
    // width, y = 400 is 0.8 of the height.
    void SetUp() override {
        Screen::width = 1000;
        Screen::height = 500;
    }
    // The size is static and would otherwise leak into tests that run later in the same process.
    void TearDown() override {
        Screen::width = 1920;
        Screen::height = 1080;
    }

    // The battlefield camera: behind the field, raised and looking down at it.
    Camera* FieldCamera(bool orthographic = false) {
        // At a pitch of 35 degrees the line of sight drops 14 units over 14 / tan 35 = 20 units
        // forward, so the middle of the view meets the ground near z = 6. The shapes meant to be
        // seen are placed around there.
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({17.5f, 14.0f, -14.0f});
        go->transform().SetEulerAngles({35.0f, 0.0f, 0.0f});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = orthographic;
        cam->orthographicSize = 10.0f;
        return cam;
    }

    // Returns the component so that a test can go on to disable it or change its order. The game
    // object belongs to the scene, so callers don't delete it.
    ShapeRenderer* Shape(const std::string& name, ShapeType type, Vector3 position, Vector3 size,
                         Color color = Color::white()) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* s = go->AddComponent<ShapeRenderer>();
        s->shape = type;
        s->size = size;
        s->color = color;
        return s;
    }

    // Smallest upright rectangle around an item's points, in screen pixels. The limits start
    // inside out so that the first point replaces all four; an item without points would leave
    // them that way, so callers pass items that have an outline.
    static Rect Bounds(const WorldDrawItem& item) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& p : item.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

    // Advances the frames. As a member it is built before SetUp runs and destroyed after TearDown.
    World world;
};

}  // namespace

TEST_F(WorldDrawListTest, NothingIsDrawnWithoutAMainCamera) {
    // An ordinary visible shape, so the empty list can only come from the missing camera.
    Shape("Unit", ShapeType::Circle, {10, 1, 5}, Vector3::one());
    world.Step();
    EXPECT_TRUE(WorldDrawList::Build().empty());
}

TEST_F(WorldDrawListTest, ShapesSitWhereTheCameraSeesThemAtTheirSize) {
    // Both projections must agree with WorldToScreenPoint, so the expected values come from the
    // camera and not from fixed pixels.
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = FieldCamera(ortho);
        Vector3 at{20.0f, 1.0f, 5.0f};
        Shape("Shot", ShapeType::Circle, at, {2.0f, 2.0f, 2.0f});
        world.Step();
        auto items = WorldDrawList::Build();
        ASSERT_EQ(1u, items.size());
        Vector3 centre = cam->WorldToScreenPoint(at);
        // One world unit to the side, as the camera sees it at that depth.
        float unit = std::fabs(cam->WorldToScreenPoint(at + cam->transform().right()).x - centre.x);
        Rect b = Bounds(items[0]);
        EXPECT_NEAR(centre.x, b.center().x, 0.5f);
        EXPECT_NEAR(centre.y, b.center().y, 0.5f);
        // The size is a diameter: 2 units wide means 2 * unit pixels. The outline is made of
        // points, whose outermost ones may fall a little short of the true circle, hence a
        // tolerance of 0.05 units.
        EXPECT_NEAR(2.0f * unit, b.width, 0.05f * unit);
        EXPECT_NEAR(2.0f * unit, b.height, 0.05f * unit);
        EXPECT_FLOAT_EQ(centre.z, items[0].depth);
        Loop::Reset();  // the next camera kind in an empty world
    }
}

TEST_F(WorldDrawListTest, BoxesShowTheFacesTurnedToTheCameraShadedFromAbove) {
    FieldCamera();
    Shape("Castle", ShapeType::Box, {17.5f, 3.0f, 5.0f}, {4.0f, 6.0f, 4.0f}, Color(0.5f, 0.5f, 0.5f));
    world.Step();
    auto items = WorldDrawList::Build();
    // Straight ahead and from above: the top and the front only.
    ASSERT_EQ(2u, items.size());
    // Screen y grows upward, so the face with the higher centre is the top. The test picks the
    // faces by place because it assumes nothing about their order in the list.
    const WorldDrawItem& top = Bounds(items[0]).center().y > Bounds(items[1]).center().y ? items[0] : items[1];
    // top is a reference into the list, so comparing addresses tells which of the two entries is
    // left.
    const WorldDrawItem& front = &top == &items[0] ? items[1] : items[0];
    EXPECT_GT(top.color.r, front.color.r) << "the lit top is brighter";
    // Shading may darken a face but must not lift it above the shape's own colour.
    EXPECT_LE(top.color.r, 0.5f);
    EXPECT_FLOAT_EQ(1.0f, front.color.a);
}

// A see-through box keeps its alpha on the faces it shows (the top and the front), so the
// window blends it over what is behind.
TEST_F(WorldDrawListTest, ASeeThroughBoxKeepsItsAlphaOnEveryFace) {
    FieldCamera();
    Shape("Copy", ShapeType::Box, {17.5f, 1.0f, 5.0f}, {2.0f, 2.0f, 2.0f}, Color(0.5f, 0.8f, 1.0f, 0.4f));
    world.Step();
    auto items = WorldDrawList::Build();
    ASSERT_EQ(2u, items.size());
    for (const auto& item : items) EXPECT_FLOAT_EQ(0.4f, item.color.a);
}

// Screen points as fractions of the view, from the lower left; the depth is kept.
TEST_F(WorldDrawListTest, ScreenPointsReadAsViewportFractions) {
    const Camera* cam = FieldCamera();
    // x is divided by the width of 1000 and y by the height of 500, while z passes through
    // unscaled. There is no clamping: x = -100 gives -0.1 and y = 750 gives 1.5.
    EXPECT_EQ(cam->ScreenToViewportPoint({0, 0, 3}), Vector3(0, 0, 3));
    EXPECT_EQ(cam->ScreenToViewportPoint({1000, 500, 0}), Vector3(1, 1, 0));
    EXPECT_EQ(cam->ScreenToViewportPoint({250, 400, 0}), Vector3(0.25f, 0.8f, 0));
    EXPECT_EQ(cam->ScreenToViewportPoint({-100, 750, 0}), Vector3(-0.1f, 1.5f, 0)) << "beyond the view too";
}

TEST_F(WorldDrawListTest, FarShapesComeFirstUnlessTheirOrderSaysOtherwise) {
    FieldCamera();
    Shape("Near", ShapeType::Capsule, {17.5f, 1.0f, 2.0f}, {1, 2, 1}, Color::red());
    Shape("Far", ShapeType::Capsule, {17.5f, 1.0f, 12.0f}, {1, 2, 1}, Color::blue());
    ShapeRenderer* ground = Shape("Ground", ShapeType::Box, {17.5f, 0.0f, 0.0f}, {40, 0.1f, 40}, Color::green());
    // Measured to its centre, the ground is the nearest of the three, about 19.5 units deep
    // against 20.6 for the near capsule and 28.8 for the far one. Depth alone would paint it last,
    // over both; the lower order must win over depth.
    ground->sortingOrder = -1;
    world.Step();
    auto items = WorldDrawList::Build();
    // The box may add more than one face, so only a lower bound is fixed here. It also guards the
    // indexing from the end below.
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(-1, items.front().sortingOrder) << "the ground goes under everything";
    EXPECT_GT(items.front().color.g, 0.5f);
    EXPECT_EQ(0.0f, items.front().color.r);
    // A capsule is a single item, so the last two entries are the two capsules, far before near.
    EXPECT_EQ(Color::blue(), items[items.size() - 2].color);
    EXPECT_EQ(Color::red(), items.back().color);
    // Whatever lies between the first entry and the two capsules must also be ground. Writing i +
    // 2 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 2 < items.size(); ++i) EXPECT_EQ(-1, items[i].sortingOrder);
}

TEST_F(WorldDrawListTest, HiddenClearAndBehindTheCameraShapesAreLeftOut) {
    FieldCamera();
    Shape("Inactive", ShapeType::Circle, {17, 1, 5}, Vector3::one())->gameObject()->SetActive(false);
    Shape("Disabled", ShapeType::Circle, {17, 1, 5}, Vector3::one())->SetEnabled(false);
    Shape("Clear", ShapeType::Circle, {17, 1, 5}, Vector3::one(), Color::clear());
    // Six units behind the camera along z and level with it, so its depth is negative although the
    // camera is tilted.
    Shape("Behind", ShapeType::Circle, {17, 14, -20}, Vector3::one());
    // One zero extent is enough to drop a shape, even with the other two at 1.
    Shape("Flat", ShapeType::Circle, {17, 1, 5}, {0.0f, 1.0f, 1.0f});
    Shape("Seen", ShapeType::Capsule, {17, 1, 5}, {1, 2, 1}, Color::yellow());
    world.Step();
    auto items = WorldDrawList::Build();
    // One item out of six shapes: each of the five others has its own reason to be missing.
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(Color::yellow(), items[0].color);
    Rect b = Bounds(items[0]);
    EXPECT_GT(b.height, b.width * 1.5f) << "a capsule twice as tall as wide stands upright";
}

TEST_F(WorldDrawListTest, PlayingParticleSystemsBurstAroundTheirPlace) {
    Camera* cam = FieldCamera();
    GameObject* go = GameObject::Create("Hit");
    go->transform().SetPosition({20.0f, 1.0f, 5.0f});
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->Stop();  // it started on waking; again as a one-second burst
    // Duration and loop are set while the system is stopped, so the new cycle begins with them.
    burst->duration = 1.0f;
    burst->loop = false;
    burst->Play();
    world.Step();
    ASSERT_TRUE(burst->isPlaying());
    auto early = WorldDrawList::Build();
    ASSERT_FALSE(early.empty());
    Vector3 centre = cam->WorldToScreenPoint({20.0f, 1.0f, 5.0f});
    // Distance in pixels from the projected origin of the burst to the farthest spark. The camera
    // stands still, so one centre serves both lists.
    auto spread = [&](const std::vector<WorldDrawItem>& items) {
        float far = 0.0f;
        for (const auto& item : items) {
            Rect b = Bounds(item);
            far = std::max(far, Vector2::Distance(b.center(), {centre.x, centre.y}));
        }
        return far;
    };
    world.RunFor(0.3f);
    auto later = WorldDrawList::Build();
    // Equal counts show that no spark was added or lost in between, so the two spreads compare the
    // same burst.
    ASSERT_EQ(early.size(), later.size());
    EXPECT_GT(spread(later), spread(early)) << "the sparks fly outward";
    EXPECT_LT(later.front().color.a, early.front().color.a) << "and fade";

    // With the 0.3 s before it this makes 1.3 s, beyond the duration of 1 s.
    world.RunFor(1.0f);  // its one cycle is over
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(WorldDrawList::Build().empty());
}

TEST_F(WorldDrawListTest, AShakingCameraMovesTheViewButNotItsTransform) {
    Camera* cam = FieldCamera();
    auto* shaker = cam->gameObject()->AddComponent<CameraShake>();
    Shape("Castle", ShapeType::Box, {17.5f, 1.0f, 2.0f}, {2.0f, 2.0f, 2.0f});
    world.Step();
    // Only the first face of the box is followed. That works because the faces keep their order as
    // long as the view hardly changes.
    const Rect still = Bounds(WorldDrawList::Build().front());
    const Vector3 position = cam->transform().position();
    const Vector3 angles = cam->transform().eulerAngles();

    shaker->Shake(1.0f, {1.0f, 1.0f, 0.0f});
    world.RunFor(0.05f);
    // Without a real offset at this moment the comparison on the screen would prove nothing.
    ASSERT_NE(shaker->offset(), Vector3::zero());
    const Rect shaken = Bounds(WorldDrawList::Build().front());
    EXPECT_GT(Vector2::Distance(shaken.center(), still.center()), 1.0f) << "the castle moves on the screen";
    EXPECT_EQ(cam->transform().position(), position) << "game code never reads a moved camera";
    EXPECT_EQ(cam->transform().eulerAngles(), angles);

    // 0.05 s and 1.5 s together outlast the shake of 1 s, so the view must have returned to where
    // it began.
    world.RunFor(1.5f);  // the shake is over
    const Rect after = Bounds(WorldDrawList::Build().front());
    EXPECT_NEAR(after.center().x, still.center().x, 1e-3f);
    EXPECT_NEAR(after.center().y, still.center().y, 1e-3f);
}

// A line shows as one band per segment, as wide on screen as its width says (thinning
// with its multiplier); a line of one point shows nothing. A trail follows its moving object
// and forgets what lies further back than its time; Clear empties it.
TEST_F(WorldDrawListTest, LinesAndTrailsShowAsBandsAlongTheirPoints) {
    // With an orthographic camera the width on screen doesn't depend on depth, so bands can be
    // compared directly.
    FieldCamera(true);
    auto* line = GameObject::Create("bolt")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {10, 0, 0});
    line->SetPosition(1, {15, 0, 0});
    line->SetPosition(2, {20, 0, 0});
    line->startWidth = line->endWidth = 1.0f;
    world.Step();
    auto wide = WorldDrawList::Build();
    // Three points make two segments: 10 to 15 and 15 to 20.
    ASSERT_EQ(wide.size(), 2u);
    // The line runs along x and the camera isn't turned sideways, so the vertical extent of a band
    // on screen is its width.
    auto height = [](const WorldDrawItem& item) {
        auto [lo, hi] = std::minmax_element(item.points.begin(), item.points.end(),
                                            [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
        return hi->y - lo->y;
    };
    line->widthMultiplier = 0.5f;
    auto thin = WorldDrawList::Build();
    ASSERT_EQ(thin.size(), 2u);
    EXPECT_NEAR(height(thin[0]), height(wide[0]) * 0.5f, 0.5f);
    // The component stays enabled; two points are the least that give a segment. This also leaves
    // the line out of the trail checks below.
    line->SetPositionCount(1);
    EXPECT_TRUE(WorldDrawList::Build().empty());

    GameObject* mover = GameObject::Create("shot");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.5f;
    // Half a unit per frame, from x = 10 to x = 24.5, so distance along the trail stands for age.
    for (int i = 0; i < 30; ++i) {
        mover->transform().SetPosition({10.0f + 0.5f * static_cast<float>(i), 0, 0});
        world.Step();
    }
    EXPECT_GT(trail->positionCount(), 2);
    // The front of the list is the oldest point. It may lag behind 24.5 by the frames that fit
    // into the trail's time, plus one for rounding to whole frames, at half a unit each. With
    // frames of 0.05 s that would be 11 steps, or 5.5 units, giving x = 19.
    EXPECT_GE(trail->positions().front().x, 10.0f + 0.5f * 29 - 0.5f * (0.5f / world.frameTime() + 1) - 1e-3f);
    EXPECT_FALSE(WorldDrawList::Build().empty());
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace engine::testing
