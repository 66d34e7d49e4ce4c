/*
 * Counts the overlays from the text pool and the bar manager and returns both totals as JSON; a
 * missing pool or manager counts as zero.
 */
#include "game/shell/OverlayDump.h"

#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UITextOverlayState.h"

nlohmann::json OverlayDump::Current() {
    int texts = 0;
    if (const UIOverlayState* pool = UIOverlayState::instance.get()) {
        for (const auto& item : pool->overlayItemList) texts += item && item->IsActive() ? 1 : 0;
    }
    int bars = 0;
    if (const OverlayHPManager* manager = OverlayHPManager::instance.get()) {
        for (const auto& [unit, bar] : manager->overlayDic) {
            const OverlayHP* b = bar.get();
            // A bar that destroys itself does not remove its entry from overlayDic, so null and
            // dying bars are skipped here.
            bars += b && !b->gameObject()->IsDestroyPending() ? 1 : 0;
        }
    }
    return {{"texts", texts}, {"bars", bars}};
}
