#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SystemInfo.h"

namespace engine::io_test {

// A fresh folder per test, used as the persistent data folder, with every piece of
// io state reset around the test and the engine log captured.
class IoTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "keepfront-io-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ResetAll();
        Application::SetPersistentDataPath(root_);
        sink_ = Debug::AddSink([this](LogType type, const std::string& line) { log_.emplace_back(type, line); });
    }

    void TearDown() override {
        Debug::RemoveSink(sink_);
        ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static void ResetAll() {
        FileIO::SetFailBeforeRenameForTests(false);
        FileIO::SetStopBetweenRenamesForTests(false);
        Application::ResetForTests();
        PlayerPrefs::ResetForTests();
        SystemInfo::ResetForTests();
    }

    // A fresh start of the game on the same folder.
    void Relaunch() {
        ResetAll();
        Application::SetPersistentDataPath(root_);
    }

    std::filesystem::path At(std::string_view name) const { return root_ / name; }

    static void WriteRaw(const std::filesystem::path& path, std::string_view text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        ASSERT_TRUE(out.good()) << path;
    }

    static std::string ReadRaw(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Files in the test folder whose name starts with `prefix`, sorted.
    std::vector<std::filesystem::path> FilesStartingWith(std::string_view prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The captured log lines of `type` that contain every one of `parts`.
    std::vector<std::string> LogLines(LogType type, std::initializer_list<std::string_view> parts = {}) const {
        std::vector<std::string> lines;
        for (const auto& [lineType, line] : log_) {
            if (lineType != type) continue;
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            if (all) lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path root_;
    std::vector<std::pair<LogType, std::string>> log_;
    int sink_ = 0;
};

}  // namespace engine::io_test
