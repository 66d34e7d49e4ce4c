#pragma once

#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class UnitSet;

// The level badge over one placed squad: its unit level and grade. It follows the squad on
// every physics step outside a battle, hides itself when a battle starts and destroys itself
// when the squad is gone.
class OverlayLv : public engine::Copyable<OverlayLv> {
public:
    engine::Ref<engine::GameObject> unit;  // the squad's root
    engine::Ref<engine::GameObject> thisObj;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::CanvasGroup> canvasG;
    bool isInit = false;
    engine::Ref<UnitSet> unitSet;
    engine::Ref<engine::Text> textLv;     // set by the badge's template
    engine::Ref<engine::Text> textGrade;  // set by the badge's template
    engine::Ref<engine::GameObject> item0;  // not used
    engine::Ref<engine::GameObject> item1;  // not used
    engine::Ref<engine::GameObject> item2;  // not used

    // Binds the badge to its squad, fills its texts and shows it.
    void SetUnit(engine::GameObject* tgtUnit);
    // Binds its own object, rectangle and fade group.
    void Init();
    // "Lv. " and the squad's unit level; its grade as a number.
    void UpdateLvInfo();
    // Shows (true) or hides every part of the badge.
    void ActiveImage(bool isActive);
    // Places the badge over its squad; hides it in battle, destroys it when the squad is gone.
    void UpdateScreenPos();

protected:
    void FixedUpdate() override { UpdateScreenPos(); }

private:
    bool warnedNoCamera_ = false;
};
