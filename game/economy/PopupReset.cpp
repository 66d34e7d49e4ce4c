#include "game/economy/PopupReset.h"

void PopupReset::Open() {}
engine::Co PopupReset::CorLosePanel() { co_return; }
void PopupReset::ResetAndStartNew() {}
void PopupReset::Close() {}
