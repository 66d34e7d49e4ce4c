#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/roster/UpgradeSlot.h"
#include "game/shell/PanelBase.h"

// The unit-upgrade panel: refreshes its upgrade slots, the unspent stat points and its priced
// buttons, then opens as every panel does.
class PanelUnit : public PanelBase {
public:
    std::vector<engine::Ref<UpgradeSlot>> list;  // set by the scene builder

    void Open() override;
};
