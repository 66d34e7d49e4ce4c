#include "engine/io/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"

namespace engine {

namespace {

constexpr const char* kIdFileName = "device_id";
constexpr size_t kIdLength = 32;

std::optional<std::string>& CachedId() {
    static std::optional<std::string> id;
    return id;
}

bool IsWellFormed(std::string_view id) {
    return id.size() == kIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string FreshId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    }
    return id;
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    std::optional<std::string>& cached = CachedId();
    if (cached) return *cached;

    const std::filesystem::path path = Application::persistentDataPath() / kIdFileName;
    if (std::optional<std::string> text = FileIO::ReadAllText(path)) {
        if (IsWellFormed(*text)) {
            cached = *text;
            return *cached;
        }
        Debug::LogWarning(fmt::format("SystemInfo: '{}' does not hold a device id; making a new one", path.string()));
    }
    // Kept for this run even when it cannot be stored; the write failure is logged.
    cached = FreshId();
    FileIO::WriteAllTextSafe(path, *cached);
    return *cached;
}

std::string SystemInfo::deviceModel() { return "desktop"; }

std::string SystemInfo::operatingSystem() {
    utsname info{};
    if (::uname(&info) != 0) return "unknown";
    return fmt::format("{} {} {}", info.sysname, info.release, info.machine);
}

void SystemInfo::ResetForTests() { CachedId().reset(); }

}  // namespace engine
