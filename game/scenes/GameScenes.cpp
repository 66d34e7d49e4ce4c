#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/IntroScene.h"

void GameScenes::Register() {
    engine::SceneManager::RegisterScene("Intro", [] { IntroScene::Build(); });
}
