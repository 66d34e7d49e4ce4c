/*
 * Plays the popup sound each time its object is enabled, so code that shows the popup need not
 * play it.
 */
#include "game/shell/PanelClose.h"

#include "engine/core/GameObject.h"
#include "game/shell/AudioManager.h"

void PanelClose::OnEnable() { AudioManager::OnPopupPanel(); }

void PanelClose::ClosePanel() { gameObject()->SetActive(false); }
