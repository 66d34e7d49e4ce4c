#include "game/shell/PanelUnit.h"

void PanelUnit::Open() {
    for (auto& slot : list) {
        if (slot) slot->UpdateSlot();
    }
    PanelBase::Open();
}
