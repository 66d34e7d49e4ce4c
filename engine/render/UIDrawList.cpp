#include "engine/render/UIDrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

Rect ToScreen(const Rect& r, float s) { return Rect(r.x * s, r.y * s, r.width * s, r.height * s); }

float Fraction(float amount) {
    // NaN and negatives show nothing; more than all shows all.
    if (!(amount > 0.0f)) return 0.0f;
    return std::min(amount, 1.0f);
}

class Walker {
public:
    std::unordered_map<const Graphic*, Color> tints;
    std::unordered_set<const Text*> typing;  // the labels of focused input fields
    std::vector<UIDrawItem> items;

    void Visit(GameObject& go, const Rect& area, const CanvasWalkState& s) {
        for (const auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled()) Add(*g, area, s);
        }
    }

private:
    void Add(const Graphic& g, const Rect& area, const CanvasWalkState& s) {
        UIDrawItem item;
        item.gameObject = g.gameObject();
        item.rect = ToScreen(area, s.pixels);
        if (s.clipped) item.clip = ToScreen(s.clip, s.pixels);
        item.sortingOrder = s.sortingOrder;
        item.hittable = g.raycastTarget && s.raycasts;
        Color color = g.color;
        if (auto it = tints.find(&g); it != tints.end()) color = color * it->second;
        color.a *= s.alpha;
        item.color = color;
        item.shown = item.rect;
        bool hasArea = item.rect.width > 0.0f && item.rect.height > 0.0f;
        if (item.clip) hasArea = hasArea && item.clip->width > 0.0f && item.clip->height > 0.0f;
        item.visible = hasArea && color.a > 0.0f;

        if (auto* text = dynamic_cast<const Text*>(&g)) {
            item.kind = UIDrawItem::Kind::Text;
            item.text = text->text;
            item.richText = text->richText;
            item.fontUnitPixels = s.pixels * std::fabs(s.layout.scale.y);
            item.fontPixels = static_cast<float>(text->fontSize) * item.fontUnitPixels;
            item.alignment = text->alignment;
            item.horizontalOverflow = text->horizontalOverflow;
            item.verticalOverflow = text->verticalOverflow;
            if (text->resizeTextForBestFit) {
                item.minFontPixels = static_cast<float>(std::max(1, text->resizeTextMinSize)) * item.fontUnitPixels;
            }
            item.caret = typing.count(text) > 0;
            item.visible = item.visible && !item.text.empty() && item.fontPixels >= 1.0f;
        } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
            item.kind = UIDrawItem::Kind::RawImage;
            item.picture = raw->texture;
            item.uv = raw->uvRect;
        } else if (auto* image = dynamic_cast<const Image*>(&g)) {
            item.kind = UIDrawItem::Kind::Image;
            if (image->sprite) item.picture = image->sprite->name();
            UIDrawList::ApplyFill(*image, item);
        } else {
            return;  // a graphic kind the window does not know how to draw
        }
        items.push_back(std::move(item));
    }
};

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build() {
    Walker walker;
    const auto& objects = detail::Runtime::Get().objects();
    // A control tints the graphic it targets, by the state it is in.
    for (const auto& go : objects) {
        if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) continue;
        for (auto* selectable : go->GetComponents<Selectable>()) {
            if (!selectable->isActiveAndEnabled()) continue;
            if (Graphic* g = selectable->graphic()) walker.tints[g] = selectable->currentTint();
        }
        for (auto* field : go->GetComponents<InputField>()) {
            if (field->isActiveAndEnabled() && field->isFocused() && field->textComponent) {
                walker.typing.insert(field->textComponent.get());
            }
        }
    }
    for (const auto& go : objects) {
        if (!go || go->transform().parent()) continue;
        WalkCanvases(*go, [&walker](GameObject& o, const Rect& area, const CanvasWalkState& state) {
            walker.Visit(o, area, state);
        });
    }
    std::stable_sort(walker.items.begin(), walker.items.end(),
                     [](const UIDrawItem& a, const UIDrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    return std::move(walker.items);
}

void UIDrawList::ApplyFill(const Image& image, UIDrawItem& item) {
    item.fill = UIDrawItem::Fill::Whole;
    item.shown = item.rect;
    item.fan.clear();
    if (image.type != ImageType::Filled) return;
    const float amount = Fraction(image.fillAmount);
    const Rect& r = item.rect;
    if (amount <= 0.0f) {
        item.fill = UIDrawItem::Fill::Part;
        item.shown = Rect(r.x, r.y, 0.0f, 0.0f);
        item.visible = false;
        return;
    }
    const int origin = image.fillOrigin;
    switch (image.fillMethod) {
        case FillMethod::Horizontal: {
            // Origin 0 grows from the left edge, 1 from the right.
            item.fill = UIDrawItem::Fill::Part;
            float w = r.width * amount;
            bool fromRight = origin == 1;
            item.shown = Rect(fromRight ? r.xMax() - w : r.x, r.y, w, r.height);
            item.uv = Rect(fromRight ? 1.0f - amount : 0.0f, 0.0f, amount, 1.0f);
            return;
        }
        case FillMethod::Vertical: {
            // Origin 0 grows from the bottom edge, 1 from the top.
            item.fill = UIDrawItem::Fill::Part;
            float h = r.height * amount;
            bool fromTop = origin == 1;
            item.shown = Rect(r.x, fromTop ? r.yMax() - h : r.y, r.width, h);
            item.uv = Rect(0.0f, fromTop ? 1.0f - amount : 0.0f, 1.0f, amount);
            return;
        }
        default: break;
    }
    if (amount >= 1.0f) return;  // a full radial fill is the whole picture
    // Radial fills turn about a pivot: the centre (360), the middle of the origin edge
    // (180) or the origin corner (90), starting from the origin side and turning
    // clockwise unless told otherwise. Angles are those of the picture's own square, so
    // a half fill splits any rectangle in half.
    const float direction = image.fillClockwise ? -1.0f : 1.0f;
    const int o = std::clamp(origin, 0, 3);
    Vector2 pivot{0.5f, 0.5f};
    float start = 0.0f;
    float sweep = 0.0f;
    if (image.fillMethod == FillMethod::Radial360) {
        static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = kStart[o];
        sweep = 360.0f * amount * direction;
    } else if (image.fillMethod == FillMethod::Radial180) {
        // Bottom, left, top, right edges; the fill covers the half facing inward.
        static constexpr float kInward[] = {90.0f, 0.0f, -90.0f, 180.0f};
        static constexpr Vector2 kEdges[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        pivot = kEdges[o];
        start = kInward[o] - 90.0f * direction;
        sweep = 180.0f * amount * direction;
    } else {
        // Bottom-left, top-left, top-right, bottom-right corners.
        static constexpr float kInward[] = {45.0f, -45.0f, -135.0f, 135.0f};
        static constexpr Vector2 kCorners[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        pivot = kCorners[o];
        start = kInward[o] - 45.0f * direction;
        sweep = 90.0f * amount * direction;
    }
    item.fill = UIDrawItem::Fill::Fan;
    item.fan = RadialFan(Rect(0.0f, 0.0f, 1.0f, 1.0f), pivot, start, sweep);
    for (Vector2& p : item.fan) p = r.min() + Vector2::Scale(p, r.size());
}

namespace {

// Where a ray from `from` (inside or on `r`) at `degrees` leaves the rectangle.
Vector2 Exit(const Rect& r, const Vector2& from, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::infinity();
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / d.y);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    Vector2 p = from + d * t;
    return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

}  // namespace

std::vector<Vector2> UIDrawList::RadialFan(const Rect& rect, const Vector2& pivot, float startDegrees,
                                           float sweepDegrees) {
    std::vector<Vector2> fan{pivot};
    // The outline bends only at the rectangle's corners: the start, every corner the
    // sweep passes, and the end are enough.
    std::vector<float> angles{0.0f};
    const Vector2 corners[] = {rect.min(), {rect.xMax(), rect.yMin()}, rect.max(), {rect.xMin(), rect.yMax()}};
    for (const Vector2& c : corners) {
        Vector2 d = c - pivot;
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) / Mathf::Deg2Rad;
        // The corner's angle measured from the start in the sweep's own direction.
        float along = sweepDegrees >= 0.0f ? a - startDegrees : startDegrees - a;
        along = std::fmod(along, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along > 0.0f && along < std::fabs(sweepDegrees)) angles.push_back(along);
    }
    angles.push_back(std::fabs(sweepDegrees));
    std::sort(angles.begin(), angles.end());
    const float sign = sweepDegrees >= 0.0f ? 1.0f : -1.0f;
    for (float along : angles) fan.push_back(Exit(rect, pivot, startDegrees + sign * along));
    return fan;
}

}  // namespace engine
