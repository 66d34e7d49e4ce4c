/*
 * Checks that typed preferences survive a save and a reload, and that damaged files are set aside
 * instead of being lost. Setters change values in memory and mark them dirty, Save writes
 * prefs.json only when something is dirty, and the first access after a reset loads the file
 * again. Relaunch is therefore what separates a check of memory from a check of the disk. Loading
 * falls back from the file to its backup and then to the defaults.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "tests/engine/io/IoTestFolder.h"

namespace engine::io_test {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public IoTestFolder {
protected:
    fs::path PrefsFile() const { return At("prefs.json"); }
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    const float third = 1.0f / 3.0f;
    // The smallest positive float: it would turn into zero if written in fixed notation with few
    // decimals.
    const float tiny = std::numeric_limits<float>::denorm_min();
    PlayerPrefs::SetInt("low", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("high", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("third", third);
    PlayerPrefs::SetFloat("tiny", tiny);
    // JSON has no number for NaN or infinity, so these two need a stored form of their own.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("name", "Chevalier \"Zoë\" \n\t{}");
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::dirty());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::dirty());
    EXPECT_EQ(PlayerPrefs::filePath(), PrefsFile());

    // Drops the values in memory, so the getters below have to load them from the file.
    Relaunch();

    EXPECT_EQ(PlayerPrefs::GetInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), third);  // bit-exact, not merely close
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), tiny);
    // NaN compares unequal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Chevalier \"Zoë\" \n\t{}");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_FALSE(PlayerPrefs::dirty());
}

TEST_F(PlayerPrefsTest, FileKeepsTheTypeOfEachKey) {
    PlayerPrefs::SetInt("volume", 7);
    PlayerPrefs::SetFloat("volume-f", 7.0f);
    PlayerPrefs::SetString("volume-s", "7");
    ASSERT_TRUE(PlayerPrefs::Save());

    const auto doc = nlohmann::json::parse(ReadRaw(PrefsFile()));
    EXPECT_EQ(doc["volume"], nlohmann::json({{"t", "int"}, {"v", 7}}));
    EXPECT_EQ(doc["volume-f"]["t"], "float");
    EXPECT_EQ(doc["volume-s"], nlohmann::json({{"t", "string"}, {"v", "7"}}));
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "12");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Once as set in this run, once as loaded from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reload");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        // No conversion takes place: the stored int 5 is not handed out as 5.0, nor the string
        // "12" as a number.
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetString("f", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
        EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
        EXPECT_TRUE(PlayerPrefs::HasKey("s"));
        // After pass 0 this makes pass 1 read from the file. After pass 1 it means the type change
        // below starts from loaded values.
        Relaunch();
    }

    // A new type replaces the old one.
    PlayerPrefs::SetString("i", "five");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "five");
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(PrefsFile())) << "nothing to save yet";

    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    // With the file gone, a later Save that really writes would be seen by the file reappearing.
    fs::remove(PrefsFile());

    // Same values again, and removals of keys that are not there, change nothing.
    PlayerPrefs::SetInt("a", 1);
    // A plain == would call NaN changed each time it is set; setting it again must count as the
    // same value.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::dirty());
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(PrefsFile()));

    PlayerPrefs::SetInt("a", 2);
    EXPECT_TRUE(PlayerPrefs::dirty());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(PrefsFile()));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheChangesPending) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);

    FileIO::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(PlayerPrefs::Save());
    FileIO::SetFailBeforeRenameForTests(false);
    // Save clears the dirty mark only on success, so the retry below writes the value without
    // another SetInt.
    EXPECT_TRUE(PlayerPrefs::dirty());

    ASSERT_TRUE(PlayerPrefs::Save());
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, DeletionsArePersisted) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("drop");
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));
    ASSERT_TRUE(PlayerPrefs::Save());
    // Both keys were in the first save, so `drop` would come back here if the second Save had not
    // rewritten the file.
    Relaunch();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::dirty());
    // DeleteAll only marks the change as pending; without this Save the reload would bring `keep`
    // back.
    ASSERT_TRUE(PlayerPrefs::Save());
    Relaunch();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsKeptAsideAndDefaultsLoad) {
    const std::string broken[] = {
        "{\"volume\": {\"t\": \"int\", \"v\": 3",  // cut short
        "[1, 2, 3]",                              // not an object
        "",                                       // empty
        "\x89PNG\r\n",                            // not text at all
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // Relaunch comes first, so the values saved in the previous round are forgotten and the
        // planted file is what gets loaded.
        Relaunch();
        // The prefix also covers the set-aside copy of the previous round, which would spoil the
        // count of one below.
        for (const auto& old : FilesStartingWith("prefs.json")) fs::remove(old);
        WriteRaw(PrefsFile(), text);
        log_.clear();

        // The first getter after a reset triggers the load, so the move aside and the log line
        // happen here.
        EXPECT_EQ(PlayerPrefs::GetInt("volume", 9), 9);
        EXPECT_FALSE(PlayerPrefs::dirty());

        EXPECT_FALSE(fs::exists(PrefsFile()));
        const auto aside = FilesStartingWith("prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadRaw(aside[0]), text);
        EXPECT_EQ(LogLines(LogType::Error, {PrefsFile().string(), aside[0].string()}).size(), 1u);

        // The next save starts a good file again.
        PlayerPrefs::SetInt("volume", 4);
        ASSERT_TRUE(PlayerPrefs::Save());
        Relaunch();
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 4);
    }
}

TEST_F(PlayerPrefsTest, UnreadableFileFallsBackToTheLastGoodBackup) {
    PlayerPrefs::SetInt("volume", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("volume", 5);
    ASSERT_TRUE(PlayerPrefs::Save());  // the backup now holds volume 3
    // WriteRaw bypasses FileIO, so no new backup is made and the old one still holds 3.
    WriteRaw(PrefsFile(), "{garbage");
    Relaunch();

    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 3);
    EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), 1u);

    // A broken backup as well: both are kept aside and the defaults load.
    WriteRaw(PrefsFile(), "{garbage");
    WriteRaw(FileIO::BackupPath(PrefsFile()), "{more garbage");
    Relaunch();

    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_FALSE(FileIO::Exists(PrefsFile()));
    // One copy comes from the first round and one from this; the broken backup's copy has .bak
    // before .corrupt- and so is counted separately.
    EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), 2u);
    EXPECT_EQ(FilesStartingWith("prefs.json.bak.corrupt-").size(), 1u);
}

TEST_F(PlayerPrefsTest, AFileNestedTooDeeplyIsSetAsideAndTheBackupLoads) {
    PlayerPrefs::SetString("LoginType", "Guest");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("LoginType", "Google");
    ASSERT_TRUE(PlayerPrefs::Save());  // the backup now holds "Guest"
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The LoginType entry in front of the deep value is sound, yet the file is refused as a whole:
    // the result is "Guest" from the backup, not "Google".
    WriteRaw(PrefsFile(), R"({"LoginType": {"t": "string", "v": "Google"}, "x": {"t": "int", "v": )" + deep + "}}");
    Relaunch();

    EXPECT_EQ(PlayerPrefs::GetString("LoginType"), "Guest");
    EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), 1u);
    EXPECT_EQ(LogLines(LogType::Error, {"prefs.json", "nested deeper than 64 levels"}).size(), 1u);
    PlayerPrefs::SetInt("volume", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, EntriesThatMakeNoSenseAreDroppedAndTheRestLoad) {
    WriteRaw(PrefsFile(), R"({
        "good":       {"t": "int", "v": 3},
        "too-big":    {"t": "int", "v": 3000000000},
        "fraction":   {"t": "int", "v": 1.5},
        "no-type":    {"v": 1},
        "odd-type":   {"t": "bool", "v": true},
        "wrong-v":    {"t": "string", "v": 12},
        "bare":       12,
        "also-good":  {"t": "float", "v": 0.25}
    })");

    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("also-good"), 0.25f);
    // 3000000000 exceeds the 32-bit int maximum of 2147483647 and 1.5 has a fraction; both are
    // dropped rather than cut to fit. The key is matched with its quotes, so a line counts only
    // for that exact key.
    for (const char* key : {"too-big", "fraction", "no-type", "odd-type", "wrong-v", "bare"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(LogLines(LogType::Warning, {std::string("'") + key + "'"}).size(), 1u) << key;
    }
    EXPECT_TRUE(FilesStartingWith("prefs.json.corrupt-").empty()) << "the file itself was usable";
}

TEST_F(PlayerPrefsTest, ResetLoadsFromTheCurrentDataFolder) {
    PlayerPrefs::SetInt("where", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::ResetForTests();
    // Nothing exists under this folder yet, so the next access loads an empty set. The reset has
    // to have dropped the old values, or `where` would still be found.
    Application::SetPersistentDataPath(At("other"));
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    EXPECT_EQ(PlayerPrefs::filePath(), At("other") / "prefs.json");

    PlayerPrefs::SetInt("where", 2);
    PlayerPrefs::ResetForTests();  // unsaved: forgotten
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
}

}  // namespace
}  // namespace engine::io_test
