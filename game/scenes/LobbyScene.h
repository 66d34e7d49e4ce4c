#pragma once

// Builds the "Lobby" scene: the managers, the canvas with the currency bar, the HUD, the
// main panels with their tabs and level locks, the settings panel and the level-up
// panel, wired together. Later parts of the game add their objects here.
class LobbyScene {
public:
    static void Build();
    // The templates the lobby instantiates by resource path ("Panel_Loading").
    static void RegisterTemplates();

    // How many life icons the HUD holds: the most lives a run can have.
    static constexpr int kLifeIcons = 10;
};
