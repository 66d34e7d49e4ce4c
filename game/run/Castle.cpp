/*
 * Switches decoration objects by comparing castleLv with each entry's level.
 */
#include "game/run/Castle.h"

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool value) {
    for (const auto& object : objects) {
        if (object) object->SetActive(value);
    }
}

}  // namespace

void Castle::ActivateObjectsBasedOnLevel() {
    auto reached = [this](const CastleObj& entry) { return castleLv >= 0 && castleLv >= entry.lv; };
    for (const CastleObj& entry : ListCastleObj) {
        ShowAll(entry.obj, false);
        if (reached(entry)) ShowAll(entry.obj, true);
    }
    // A separate pass after all the showing, so a later entry cannot bring back what an earlier
    // reached entry hides.
    for (const CastleObj& entry : ListCastleObj) {
        if (reached(entry)) ShowAll(entry.disableObj, false);
    }
}
