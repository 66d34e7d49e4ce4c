#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, back and forth, or
// from where the last loop ended (each loop adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
