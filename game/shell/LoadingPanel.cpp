#include "game/shell/LoadingPanel.h"

#include "engine/core/GameObject.h"

void LoadingPanel::Show() { gameObject()->SetActive(true); }

void LoadingPanel::Hide() { gameObject()->SetActive(false); }
