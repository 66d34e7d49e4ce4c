#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Small typed settings kept between runs in `prefs.json` in the persistent data folder.
// Loaded on first use; written by Save() only when something changed.
//
// Each key keeps its type: a value read as another type gives the default (GetInt of a
// key holding a string returns the default). A file that cannot be parsed is set aside
// (FileIO::MoveAside) and the backup of the last good file is tried; when nothing
// usable is left the settings start empty.
//
// Main thread only.
class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // Text is stored as UTF-8; bytes that are not valid UTF-8 are written as U+FFFD.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when something changed since the last load or save. False when
    // the write failed (logged); the changes stay pending for the next Save.
    static bool Save();
    static bool dirty();

    // Every key with its value as one JSON object ({"key": value}, keys in order), saved
    // or not; floats that JSON cannot hold read "nan", "inf" or "-inf". For tools and dumps.
    static nlohmann::json Snapshot();

    // The file the settings are loaded from and saved to.
    static std::filesystem::path filePath();

    // Forgets the loaded settings and any unsaved change; the next use loads again from
    // the current persistent data folder.
    static void ResetForTests();
};

}  // namespace engine
