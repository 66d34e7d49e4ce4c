#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lays its active children out in a row, left to right in hierarchy order (centred in
// this rectangle unless childAlignment says otherwise); at once through
// SetLayoutHorizontal.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

protected:
    void LateUpdate() override { SetLayoutHorizontal(); }
};

}  // namespace engine
