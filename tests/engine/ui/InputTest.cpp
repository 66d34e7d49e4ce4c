#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/ui/Input.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Records, frame by frame, what Update saw of a key.
class KeyProbe : public Behaviour {
public:
    KeyCode key = KeyCode::Escape;
    std::vector<bool> down, held, up;
    // Fed from inside a frame: must wait for the next one.
    bool pressFromUpdate = false;

protected:
    void Update() override {
        down.push_back(Input::GetKeyDown(key));
        held.push_back(Input::GetKey(key));
        up.push_back(Input::GetKeyUp(key));
        if (pressFromUpdate) {
            pressFromUpdate = false;
            Input::SimulateKeyDown(key);
        }
    }
};

}  // namespace

TEST(Input, TheBackKeyIsDownOnlyInTheFrameItWentDown) {
    engine::testing::World world;
    auto* probe = GameObject::Create("Probe")->AddComponent<KeyProbe>();
    world.Step();
    Input::SimulateKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // queued for the next frame
    world.RunFrames(3);
    Input::SimulateKeyUp(KeyCode::Escape);
    world.RunFrames(2);
    EXPECT_EQ(probe->down, (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(probe->held, (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_EQ(probe->up, (std::vector<bool>{false, false, false, false, true, false}));

    // Down and up fed together: down and up in the same frame, not held after.
    probe->down.clear();
    probe->held.clear();
    probe->up.clear();
    Input::SimulateKeyPress(KeyCode::Escape);
    world.RunFrames(2);
    EXPECT_EQ(probe->down, (std::vector<bool>{true, false}));
    EXPECT_EQ(probe->held, (std::vector<bool>{false, false}));
    EXPECT_EQ(probe->up, (std::vector<bool>{true, false}));

    // Fed during a frame: the key goes down in the next one, never in the current one.
    probe->down.clear();
    probe->pressFromUpdate = true;
    world.RunFrames(3);
    EXPECT_EQ(probe->down, (std::vector<bool>{false, true, false}));
}

TEST(Input, PointerButtonsAndResets) {
    engine::testing::World world;
    EXPECT_FALSE(Input::mousePresent());
    Input::SimulatePointer({10, 20}, true);
    world.Step();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::SimulateMouseButton(1, true);
    Input::SimulateMouseButton(0, false);  // released where the pointer is
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range: never pressed

    // A world reset forgets held keys, the pointer and anything still queued.
    Input::SimulateKeyDown(KeyCode::A);
    world.Step();
    Input::SimulateKeyDown(KeyCode::B);
    Loop::Reset();
    world.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::mousePresent());
}
