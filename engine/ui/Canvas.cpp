#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Never freed: canvases may still go away while statics are released at exit.
std::vector<Canvas*>& Listed() {
    static auto* list = new std::vector<Canvas*>();
    return *list;
}

}  // namespace

Canvas::Canvas() { Listed().push_back(this); }

Canvas::~Canvas() {
    auto& list = Listed();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}

const std::vector<Canvas*>& Canvas::All() { return Listed(); }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    // A screen or reference without size (a window being created, a bad setting) keeps
    // the canvas at one pixel per unit rather than dividing by zero.
    if (Screen::width <= 0 || Screen::height <= 0 || !(root->referenceWidth > 0.0f) ||
        !(root->referenceHeight > 0.0f)) {
        return 1.0f;
    }
    float logWidth = std::log2(static_cast<float>(Screen::width) / root->referenceWidth);
    float logHeight = std::log2(static_cast<float>(Screen::height) / root->referenceHeight);
    float match = Mathf::Clamp01(root->matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::canvasSize() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = RectTransform::RootCanvasOf(transform());
    return root ? root : const_cast<Canvas*>(this);
}

int Canvas::effectiveSortingOrder() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* c = t->gameObject()->GetComponent<Canvas>();
        if (c && (c->overrideSorting || !t->parent() || c->isRootCanvas())) return c->sortingOrder;
    }
    return sortingOrder;
}

}  // namespace engine
