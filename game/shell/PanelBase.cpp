/*
 * Opens and closes a panel on its own object, with the status bar, sound, slide and back key as
 * optional extras around the show. Open sets everything up first and activates the object last.
 * Close restores the default bar and then hides the object.
 */
#include "game/shell/PanelBase.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PanelController.h"
#include "game/shell/PlayController.h"

namespace {

// Yields null when no controller is set or the current one is not a PanelController; Open and
// Close then leave the status bar alone.
PanelController* LobbyController() {
    CtrBase* ctr = PlayController::Instance()->CurrentCtr();
    return dynamic_cast<PanelController*>(ctr);
}

}  // namespace

void PanelBase::Open() {
    if (PanelController* ctr = LobbyController()) {
        ctr->SetStatusPanel(isGemStatus, isDiaStatus, isGoldStatus, isSteelStatus, false, false, false);
    }
    if (isOpenSound) AudioManager::OnPopupPanel();
    // Squared length against a tiny threshold, so a zero movePos means no slide. With movePos
    // (500, 20) the panel starts at x 500 and reaches x 0 in 0.3 seconds, at y 20 throughout.
    if (movePos.sqrMagnitude() >= 1e-10f) {
        // Slides in along x only; y stays at the start position's.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
            // A slide still running from an earlier Open would go on moving the same rectangle
            // against the new one.
            engine::Tween::Kill(rect);
            rect->anchoredPosition = movePos;
            engine::Tween::DOAnchorPosX(rect, 0.0f, kSlideTime);
        }
    }
    if (isBackBtn && BackBtnManager::instance) {
        // The callback may run long after this call, so it tests the reference before use. Close
        // is virtual, so a derived panel's own Close runs.
        engine::Ref<PanelBase> self(this);
        BackBtnManager::instance->AddPanel(gameObject(), [self] {
            if (self) self->Close();
        });
    }
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
}

void PanelBase::Close() {
    if (PanelController* ctr = LobbyController()) ctr->SetStatus(true, true, true, true, false, false, false);
    gameObject()->SetActive(false);
}

// The base close's own steps, also for a panel whose Close does more.
void PanelBase::ClosePopup() { PanelBase::Close(); }
