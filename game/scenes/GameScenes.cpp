#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/LobbyScene.h"

void GameScenes::Register() {
    // The title scene; its curtain, version label and login panel are added with the sign-in flow.
    engine::SceneManager::RegisterScene("Intro", [] { engine::GameObject::Create("Intro"); });
    engine::SceneManager::RegisterScene("Lobby", [] { LobbyScene::Build(); });
    LobbyScene::RegisterTemplates();
}
