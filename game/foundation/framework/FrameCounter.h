#pragma once

namespace Kov {

// Turns frame times into a whole number of fixed logic steps, carrying the remainder over to
// the next frame.
class FrameCounter {
public:
    // `logicFrameRate` steps per second. A rate that is not positive counts no steps (logged).
    explicit FrameCounter(int logicFrameRate);

    // Adds `deltaTime` seconds and answers how many whole steps have gathered.
    int Count(float deltaTime);

private:
    float _secondPerFrame;
    float _timer = 0.0f;
};

}  // namespace Kov
