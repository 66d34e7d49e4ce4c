#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lays its active children out in a column, top to bottom in hierarchy order (centred
// in this rectangle unless childAlignment says otherwise); at once through
// SetLayoutVertical.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutVertical() { SetChildrenAlongAxis(1); }

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

}  // namespace engine
