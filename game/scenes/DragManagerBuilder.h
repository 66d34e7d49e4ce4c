#pragma once

class GridIndexer;
class PanelController;
namespace engine {
class Transform;
}

// The battlefield's camera and drag controller on the lobby: its camera, pan limits and
// speed, the town view, the drag copy's see-through colour and what a summon hides while
// it waits for a tapped cell. Runs once the board, the battle layout and its exit exist.
class DragManagerBuilder {
public:
    // Pan limits around the camera's home, and the pan for a whole viewport.
    static constexpr float kDragSpeed = 40.0f;
    static constexpr float kMinX = -30.0f;
    static constexpr float kMaxX = 20.0f;
    static constexpr float kMinZ = -10.0f;
    static constexpr float kMaxZ = 10.0f;

    static void Build(GridIndexer* grid, PanelController* panels, engine::Transform* managers);
};
