#pragma once

#include <string>

namespace engine {

// Facts about the machine the game runs on.
class SystemInfo {
public:
    // 32 lower-case hex digits, made once from std::random_device and kept in
    // `device_id` in the persistent data folder. A garbled file is replaced with a
    // fresh id (logged).
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    // Kernel name, release and machine, as uname reports them ("Linux 6.1.0 x86_64").
    static std::string operatingSystem();

    // Forgets the id read this run; the next call reads the current data folder.
    static void ResetForTests();
};

}  // namespace engine
