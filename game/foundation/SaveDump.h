#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

// The player's state as the save would write it, for the script player's `dump-save`.
class SaveDump {
public:
    // With a save manager: the save file as a full save (every group) would leave it,
    // made in a scratch file so the real save, the manager's state and its store stay as
    // they were (std::runtime_error when no scratch file can be written). Without one: the
    // save file as it is on disk, or {} when there is none (or it does not parse, logged).
    static nlohmann::json Current();

    // The JSON object in a save file (its backup when the file is missing), or {}.
    static nlohmann::json FileContent(const std::filesystem::path& path);
};
