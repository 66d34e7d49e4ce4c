#pragma once

namespace engine {

// The clock of the frame loop. The loop writes these once a frame; game code reads them
// and may set timeScale. During a fixed step, deltaTime is the fixed step and time is
// the fixed-step time.
class Time {
public:
    static inline float time = 0.0f;                // game time since start (scaled)
    static inline float deltaTime = 0.0f;           // game seconds of this frame
    static inline float unscaledTime = 0.0f;        // real time as frames saw it
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double fixedTimeAsDouble = 0.0;
    static inline double realtimeSinceStartupAsDouble = 0.0;

    static void Reset() {
        time = deltaTime = unscaledTime = unscaledDeltaTime = fixedTime = 0.0f;
        fixedDeltaTime = 0.02f;
        timeScale = 1.0f;
        maximumDeltaTime = 1.0f / 3.0f;
        realtimeSinceStartup = timeSinceLevelLoad = 0.0f;
        frameCount = 0;
        inFixedTimeStep = false;
        timeAsDouble = unscaledTimeAsDouble = fixedTimeAsDouble = realtimeSinceStartupAsDouble = 0.0;
    }
};

}  // namespace engine
