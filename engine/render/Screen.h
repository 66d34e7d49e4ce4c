#pragma once

namespace engine {

enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

// The output surface: the window's size, or the headless default.
class Screen {
public:
    static inline int width = 1920;
    static inline int height = 1080;
    static inline SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
