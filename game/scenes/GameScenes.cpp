/*
 * Runs the start-up registrations in a fixed order: layer names, effect classes, scene builders,
 * then the lobby's templates.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/LobbyScene.h"
#include "game/skills/EffectClassRegistry.h"

void GameScenes::Register() {
    GameLayers::Register();
    // Every effect class is known before any template is built.
    EffectClassRegistry::RegisterAll();
    // Build is wrapped in a callback, so the scene manager decides when it runs.
    engine::SceneManager::RegisterScene("Intro", [] { IntroScene::Build(); });
    engine::SceneManager::RegisterScene("Lobby", [] { LobbyScene::Build(); });
    LobbyScene::RegisterTemplates();
}
