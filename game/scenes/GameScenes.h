#pragma once

// Registers the game's scene builders ("Intro", "Lobby") with the scene manager, and names
// the game's physics layers.
class GameScenes {
public:
    static void Register();
};
