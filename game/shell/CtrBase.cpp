/*
 * On waking, fills the shared instance only if it is empty but makes itself current regardless, so
 * the two can differ.
 */
#include "game/shell/CtrBase.h"

#include "game/shell/PlayController.h"

void CtrBase::Awake() {
    if (!instance) instance = this;
    PlayController::Instance()->CurrentCtr(this);
}
