/*
 * Checks that a device id is created once, stored in a file in the data folder and kept across
 * relaunches, and that unusable file content is replaced. The tests alternate between asking
 * SystemInfo for the id, inspecting or damaging the file, and calling Relaunch before asking
 * again.
 */
#include "engine/io/SystemInfo.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/engine/io/IoTestFolder.h"

namespace engine::io_test {
namespace {

namespace fs = std::filesystem;

class SystemInfoTest : public IoTestFolder {
protected:
    fs::path IdFile() const { return At("device_id"); }

    static bool LooksLikeAnId(const std::string& id) {
        // regex_match has to cover the whole string, so 31 or 33 digits or a trailing newline
        // fail.
        return std::regex_match(id, std::regex("[0-9a-f]{32}"));
    }
};

TEST_F(SystemInfoTest, DeviceIdIsMadeOnceAndReadBackAfterwards) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(id)) << id;
    // The file holds the bare 32 digits, with no newline or wrapper.
    EXPECT_EQ(ReadRaw(IdFile()), id);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    Relaunch();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // Only the backup left (the file was lost mid-write): still the same device.
    fs::rename(IdFile(), FileIO::BackupPath(IdFile()));
    Relaunch();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // Another data folder is another device.
    SystemInfo::ResetForTests();
    Application::SetPersistentDataPath(At("elsewhere"));
    const std::string other = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(other)) << other;
    EXPECT_NE(other, id);
}

TEST_F(SystemInfoTest, GarbledIdFileIsReplacedWithAFreshId) {
    const std::string garbled[] = {
        "",
        "0123456789abcdef0123456789abcde",    // 31 digits
        "0123456789abcdef0123456789abcdef0",  // 33 digits
        "0123456789ABCDEF0123456789ABCDEF",   // not lower case
        "0123456789abcdef0123456789abcdeg",
        "0123456789abcdef0123456789abcdef\n",
        "{\"id\": 1}",
    };
    for (const std::string& text : garbled) {
        SCOPED_TRACE(text);
        Relaunch();
        WriteRaw(IdFile(), text);
        // Emptied so that the count below covers this round's text alone.
        log_.clear();

        const std::string id = SystemInfo::deviceUniqueIdentifier();

        EXPECT_TRUE(LooksLikeAnId(id)) << id;
        EXPECT_EQ(ReadRaw(IdFile()), id);
        EXPECT_EQ(LogLines(LogType::Warning, {IdFile().string()}).size(), 1u);
        // Asking again after a relaunch shows that the replacement was stored, not just returned.
        Relaunch();
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    }
}

}  // namespace
}  // namespace engine::io_test
