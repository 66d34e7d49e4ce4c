#pragma once

// Registers the game's scene builders ("Intro", "Lobby") with the scene manager.
class GameScenes {
public:
    static void Register();
};
