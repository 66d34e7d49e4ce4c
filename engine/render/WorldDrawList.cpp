/*
 * Projects world shapes, lines, trails and particle bursts through a camera into flat screen
 * polygons, then sorts them so they can be painted one over another. Build applies the camera's
 * shake, walks the live objects and hands each renderer to an adding function, which works out
 * world-space corners and a depth. Each polygon then goes through Emit, which projects it and
 * drops it whole when it cannot be shown. The adding functions only append, so the sort has to
 * come last. The shake must stay applied for the whole walk, because the helpers read the camera's
 * transform as they go.
 */
#include "engine/render/WorldDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// RoundOutline halves this number, so keep it even: 32 gives 16 steps per half circle.
constexpr int kRoundSegments = 32;

// The polygon's points on the screen; false when one of them lies behind the near plane.
bool Project(const Camera& camera, const std::vector<Vector3>& world, std::vector<Vector2>& screen) {
    screen.clear();
    screen.reserve(world.size());
    for (const Vector3& p : world) {
        Vector3 s = camera.WorldToScreenPoint(p);
        // Written as a negated >= so that a NaN depth fails too. Nothing is clipped: one bad point
        // rejects the polygon and leaves `screen` partly filled, so callers must not use it after
        // a false.
        if (!(s.z >= camera.nearClipPlane) || !std::isfinite(s.x) || !std::isfinite(s.y)) return false;
        screen.push_back({s.x, s.y});
    }
    return true;
}

// Shoelace sum: each edge adds a cross product, and the absolute value makes either winding count.
// A 2 by 2 square sums to 8 and gives 4. With no points the loop never runs, so the modulo cannot
// divide by zero.
float Area(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// `depth` comes from the caller instead of the projected points, so the pieces of one shape can
// share a single sorting depth.
void Emit(const Camera& camera, const std::vector<Vector3>& world, const Color& color, float depth, int order,
          std::vector<WorldDrawItem>& out) {
    WorldDrawItem item;
    if (!Project(camera, world, item.points)) return;
    if (Area(item.points) < 0.01f) return;  // edge-on or too small to see
    item.color = color;
    item.depth = depth;
    item.sortingOrder = order;
    out.push_back(std::move(item));
}

Color Shaded(const Color& c, float shade) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// A round outline in the plane of `right` and `up` around `centre`; `stretch` keeps the
// two half circles `stretch` apart along `up` (a capsule; 0 for a disc).
std::vector<Vector3> RoundOutline(const Vector3& centre, const Vector3& right, const Vector3& up, float radius,
                                  float stretch, int segments = kRoundSegments) {
    std::vector<Vector3> points;
    const int half = segments / 2;
    points.reserve(static_cast<size_t>(segments) + 2);
    Vector3 top = centre + up * (stretch * 0.5f);
    Vector3 bottom = centre - up * (stretch * 0.5f);
    // Both ends are included, so each half gives half + 1 points. A capsule needs them all: its
    // straight sides run between the end of one half and the start of the other.
    for (int i = 0; i <= half; ++i) {
        float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(half);
        points.push_back(top + right * (radius * std::cos(a)) + up * (radius * std::sin(a)));
    }
    for (int i = 0; i <= half; ++i) {
        float a = Mathf::PI + Mathf::PI * static_cast<float>(i) / static_cast<float>(half);
        points.push_back(bottom + right * (radius * std::cos(a)) + up * (radius * std::sin(a)));
    }
    if (stretch <= 0.0f) {
        // The two halves meet: drop the doubled points where they join.
        points.erase(points.begin() + half);
        // The last point, at a full turn, equals the first. With 8 segments, 10 points were built;
        // erasing index 4 and this one leaves 8.
        points.pop_back();
    }
    return points;
}

// A playing particle system as a short burst: sparks flying out from its position and
// fading, over and over while it plays.
constexpr int kSparks = 10;
constexpr float kBurstSeconds = 0.5f;
const Color kSparkColour(1.0f, 0.78f, 0.3f, 1.0f);

void AddBurst(const Camera& camera, const ParticleSystem& system, std::vector<WorldDrawItem>& out) {
    const Transform& t = system.transform();
    Vector3 centre = t.position();
    float depth = camera.WorldToScreenPoint(centre).z;
    // Runs from 0 up to 1 within each burst and then starts again. At time 0.6 the remainder is
    // 0.1 and the phase 0.2, which gives a spread of 0.46 and an alpha of 0.83. Negative times are
    // raised to 0 because fmod would keep their sign.
    float phase = std::fmod(std::max(system.time(), 0.0f), kBurstSeconds) / kBurstSeconds;
    float spread = 0.2f + 1.3f * phase;
    Vector3 scale = t.lossyScale();
    // Only the x scale counts, and the floor keeps the burst from collapsing to a point at scale
    // 0.
    float size = std::max(std::fabs(scale.x), 0.01f);
    Color colour = kSparkColour;
    colour.a = 1.0f - phase * 0.85f;
    const Transform& view = camera.transform();
    // Each system turns its sparks by its own id, so bursts side by side do not look alike.
    float turn = static_cast<float>(system.GetInstanceID() % 97) * 0.37f;
    for (int i = 0; i < kSparks; ++i) {
        float a = turn + 2.0f * Mathf::PI * static_cast<float>(i) / kSparks;
        Vector3 at = centre + (view.right() * std::cos(a) + view.up() * std::sin(a)) * (spread * size);
        // All sparks carry the depth of the burst's centre and sorting order 0, so the burst sorts
        // as one thing.
        Emit(camera, RoundOutline(at, view.right(), view.up(), 0.12f * size, 0.0f, 8), colour, depth, 0, out);
    }
}

void AddBox(const Camera& camera, const ShapeRenderer& shape, float depth, std::vector<WorldDrawItem>& out) {
    const Transform& t = shape.transform();
    Vector3 half = shape.size * 0.5f;
    const Vector3& c = shape.center;
    // The six faces: outward normal in the object's axes, then four corners around it.
    struct Face {
        // Also serves as the offset to the middle of the face: with a size of (2, 4, 6) the top
        // face's centre lies at c + (0, 2, 0).
        Vector3 normal;
        std::array<Vector3, 4> corners;
    };
    const std::array<Face, 6> faces{{
        {{0, 1, 0}, {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}},
        {{0, -1, 0}, {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}}},
        {{0, 0, -1}, {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}},
        {{0, 0, 1}, {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}}},
        {{-1, 0, 0}, {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}}},
        {{1, 0, 0}, {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}},
    }};
    const Vector3 light = Vector3(-0.3f, 1.0f, -0.5f).normalized();
    const Transform& view = camera.transform();
    std::vector<Vector3> world(4);
    for (const Face& face : faces) {
        Vector3 faceCentre = t.TransformPoint(c + Vector3::Scale(face.normal, half));
        Vector3 normal = t.TransformDirection(face.normal);
        // Orthographic view rays are all parallel, so the camera's forward direction serves every
        // face. In perspective the ray depends on where the face is, so a box off to the side can
        // show a face that looks along its own axis.
        Vector3 toFace = camera.orthographic ? view.forward() : faceCentre - view.position();
        if (Vector3::Dot(normal, toFace) >= 0.0f) continue;  // faces away from the camera
        for (int i = 0; i < 4; ++i) world[i] = t.TransformPoint(c + Vector3::Scale(face.corners[i], half));
        // For unit normals the shade stays between 0.55 and 1. A normal pointing straight up has a
        // dot product of about 0.86 with the light and gets about 0.94; faces turned from the
        // light stay at 0.55 instead of going darker.
        float shade = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal, light));
        Emit(camera, world, Shaded(shape.color, shade), depth, shape.sortingOrder, out);
    }
}

// A polyline as one flat quad per segment, each turned to face the camera; `pointAt(i)`
// gives the world point and `widthAt(t)` the width at fraction t along the line.
template <class PointAt, class WidthAt>
void AddPolyline(const Camera& camera, int count, PointAt pointAt, WidthAt widthAt, const Color& color, int order,
                 std::vector<WorldDrawItem>& out) {
    // Needing two points also keeps `last` at 1 or more, so the divisions below are sound.
    if (count < 2 || !(color.a > 0.0f)) return;
    const Transform& view = camera.transform();
    std::vector<Vector3> quad(4);
    const float last = static_cast<float>(count - 1);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 a = pointAt(i);
        const Vector3 b = pointAt(i + 1);
        const Vector3 along = b - a;
        const Vector3 mid = (a + b) * 0.5f;
        const Vector3 toCamera = camera.orthographic ? -view.forward() : view.position() - mid;
        // The cross product is perpendicular to both the segment and the view direction, which
        // lays the band's width flat towards the camera.
        Vector3 side = Vector3::Cross(along, toCamera).normalized();
        if (side == Vector3::zero()) side = view.right();  // a segment seen end-on
        // The fraction goes by point index, not by length: with 5 points, the second segment runs
        // from 0.25 to 0.5 however long it is. Neighbouring segments ask for the same fraction at
        // their shared point, so their widths agree there.
        const float wa = std::fabs(widthAt(static_cast<float>(i) / last)) * 0.5f;
        const float wb = std::fabs(widthAt(static_cast<float>(i + 1) / last)) * 0.5f;
        // A zero width at just one end still draws, as a taper to a point.
        if (!(wa > 0.0f) && !(wb > 0.0f)) continue;
        // The corners must go round the quad in order. Swapping the last two would cross the
        // outline, and Emit would drop an even-width band because its signed area cancels out.
        quad[0] = a - side * wa;
        quad[1] = a + side * wa;
        quad[2] = b + side * wb;
        quad[3] = b - side * wb;
        // Each segment sorts by its own midpoint, so one line can pass both behind and in front of
        // another shape. A segment that fails projection is lost alone; the rest of the line
        // stays.
        Emit(camera, quad, color, camera.WorldToScreenPoint(mid).z, order, out);
    }
}

}  // namespace

void WorldDrawList::AddLine(const Camera& camera, const LineRenderer& line, std::vector<WorldDrawItem>& out) {
    AddPolyline(
        camera, line.positionCount(), [&line](int i) { return line.WorldPoint(i); },
        [&line](float t) { return line.WidthAt(t); }, line.color, line.sortingOrder, out);
}

void WorldDrawList::AddTrail(const Camera& camera, const TrailRenderer& trail, std::vector<WorldDrawItem>& out) {
    const auto& points = trail.positions();
    // The stored points are used as world positions, with no transform applied.
    AddPolyline(
        camera, trail.positionCount(), [&points](int i) { return points[static_cast<size_t>(i)]; },
        [&trail](float t) { return trail.WidthAt(t); }, trail.color, trail.sortingOrder, out);
}

void WorldDrawList::AddShape(const Camera& camera, const ShapeRenderer& shape, std::vector<WorldDrawItem>& out) {
    if (!(shape.color.a > 0.0f)) return;
    const Transform& t = shape.transform();
    // Depth is taken at the transformed `center`, not at the object's position, so an offset shape
    // sorts where it appears.
    Vector3 centre = t.TransformPoint(shape.center);
    float depth = camera.WorldToScreenPoint(centre).z;
    if (shape.shape == ShapeType::Box) {
        AddBox(camera, shape, depth, out);
        return;
    }
    Vector3 scale = t.lossyScale();
    // `size.x` is a diameter and only the x scale applies: size 2 at scale 1.5 gives a radius of
    // 1.5.
    float radius = std::fabs(shape.size.x * scale.x) * 0.5f;
    if (!(radius > 0.0f)) return;
    const Transform& view = camera.transform();
    if (shape.shape == ShapeType::Circle) {
        // Built on the camera's axes, so a circle always faces the viewer and the object's
        // rotation has no effect on its outline.
        Emit(camera, RoundOutline(centre, view.right(), view.up(), radius, 0.0f), shape.color, depth,
             shape.sortingOrder, out);
        return;
    }
    // The height includes both round ends and is raised to at least the diameter, so the stretch
    // is never negative. Radius 0.5 and height 2 give a stretch of 1; height 0.8 becomes 1 and
    // draws as a disc.
    float height = std::max(std::fabs(shape.size.y * scale.y), radius * 2.0f);
    Emit(camera, RoundOutline(centre, view.right(), Vector3::up(), radius, height - radius * 2.0f), shape.color,
         depth, shape.sortingOrder, out);
}

namespace {

// A shake on the camera moves the view for the time it is drawn: the shaker's offsets are
// applied in the camera's own axes and taken back when the list is built, so game code
// never reads a moved camera.
class ShakenView {
public:
    explicit ShakenView(const Camera& camera) : transform_(camera.transform()) {
        CameraShake* shake = camera.gameObject() ? camera.gameObject()->GetComponent<CameraShake>() : nullptr;
        if (!shake || !shake->enabled()) return;
        const Vector3 offset = shake->offset();
        const Vector3 turn = shake->rotationOffset();
        // With nothing to apply, moved_ stays false and the destructor leaves the transform
        // untouched.
        if (offset == Vector3::zero() && turn == Vector3::zero()) return;
        position_ = transform_.localPosition();
        rotation_ = transform_.localRotation();
        moved_ = true;
        // Multiplying by the saved rotation turns the offset from the camera's axes into its
        // parent's. The saved values must be read before either setter runs.
        transform_.SetLocalPosition(position_ + rotation_ * offset);
        transform_.SetLocalRotation(rotation_ * Quaternion::Euler(turn));
    }
    ~ShakenView() {
        if (!moved_) return;
        // Puts back the saved pose instead of subtracting the offsets, so no rounding error builds
        // up from frame to frame.
        transform_.SetLocalPosition(position_);
        transform_.SetLocalRotation(rotation_);
    }
    // A copy would restore the pose a second time, possibly over a later change.
    ShakenView(const ShakenView&) = delete;
    ShakenView& operator=(const ShakenView&) = delete;

private:
    Transform& transform_;
    Vector3 position_;
    Quaternion rotation_;
    bool moved_ = false;
};

}  // namespace

std::vector<WorldDrawItem> WorldDrawList::Build(const Camera* camera) {
    std::vector<WorldDrawItem> items;
    if (!camera) camera = Camera::main();
    if (!camera) return items;
    // Must be a named local declared before the loop: a temporary would undo the shake at once.
    // The finished items hold screen points, so restoring the camera on return does not affect
    // them.
    ShakenView shaken(*camera);
    for (const auto& go : detail::Runtime::Get().objects()) {
        if (!go || go->IsDestroyPending() || !go->activeInHierarchy()) continue;
        for (auto* shape : go->GetComponents<ShapeRenderer>()) {
            if (shape->enabled()) AddShape(*camera, *shape, items);
        }
        for (auto* line : go->GetComponents<LineRenderer>()) {
            if (line->enabled()) AddLine(*camera, *line, items);
        }
        for (auto* trail : go->GetComponents<TrailRenderer>()) {
            if (trail->enabled()) AddTrail(*camera, *trail, items);
        }
        for (auto* system : go->GetComponents<ParticleSystem>()) {
            if (system->isPlaying()) AddBurst(*camera, *system, items);
        }
    }
    // Stable, so equal items such as the faces of one box keep the order they were added in. Items
    // with (order, depth) of (0, 5), (1, 20) and (0, 9) come out as (0, 9), (0, 5), (1, 20).
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldDrawItem& a, const WorldDrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    return items;
}

}  // namespace engine
