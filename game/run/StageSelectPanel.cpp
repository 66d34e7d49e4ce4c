#include "game/run/StageSelectPanel.h"

#include "engine/core/GameObject.h"

void StageSelectPanel::InitPanel() {}

void StageSelectPanel::OnClickStage(int) {}

void StageSelectPanel::OpenPanel() { gameObject()->SetActive(true); }

void StageSelectPanel::ClosePanel() { gameObject()->SetActive(false); }
