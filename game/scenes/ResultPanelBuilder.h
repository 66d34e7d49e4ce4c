#pragma once

class ZrGameManager;
class PanelController;
namespace engine {
class Transform;
}

// Builds the battle's result panels on the lobby canvas and wires them into the game
// manager: the win panel (countdown, reward row, account bar, five hero bars, close and
// next-stage controls), the lose panel (countdown, reward row, lives row, five hero bars,
// close control), and the exit control of the battle layout.
class ResultPanelBuilder {
public:
    static void Build(ZrGameManager* game, PanelController* panels, engine::Transform* canvas);

    static constexpr int kHeroSlots = 5;
};
