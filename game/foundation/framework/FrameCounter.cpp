#include "game/foundation/framework/FrameCounter.h"

#include <limits>

#include <fmt/format.h>

#include "game/foundation/framework/Logg.h"

namespace Kov {

FrameCounter::FrameCounter(int logicFrameRate) {
    if (logicFrameRate > 0) {
        _secondPerFrame = 1.0f / static_cast<float>(logicFrameRate);
    } else {
        // A step of endless length never completes. A negative step would make Count loop
        // forever, so it is turned away the same way.
        if (logicFrameRate < 0) {
            Logg::Error(fmt::format("FrameCounter: rate {} is not a rate; it counts no steps", logicFrameRate));
        }
        _secondPerFrame = std::numeric_limits<float>::infinity();
    }
    Logg::Info(fmt::format("{}", _secondPerFrame));
}

int FrameCounter::Count(float deltaTime) {
    _timer += deltaTime;
    int count = 0;
    while (_timer >= _secondPerFrame) {
        _timer -= _secondPerFrame;
        ++count;
    }
    return count;
}

}  // namespace Kov
