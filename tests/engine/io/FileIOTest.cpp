/*
 * Checks that saved text either arrives whole or leaves the previous text in place, and that
 * damaged files are kept under a new name. Tests write through FileIO or plant bytes with
 * WriteRaw, then inspect the file, its temp file and its backup. A successful write over an
 * existing file turns the old text into the backup, so several tests write twice before the step
 * they examine. Two switches in FileIO cut a write short and stay on until cleared; Relaunch
 * clears them and the other io state but leaves the files on disk.
 */
#include "engine/io/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <regex>
#include <system_error>

#include "tests/engine/io/IoTestFolder.h"

namespace engine::io_test {
namespace {

namespace fs = std::filesystem;

class FileIOTest : public IoTestFolder {};

TEST_F(FileIOTest, WriteCreatesFoldersAndReadsBackEveryByte) {
    const fs::path path = At("saves/slot1/run.json");
    // The explicit length keeps the text past its embedded nul: 8 + 1 + 8 + 2 + 1 + 9 + 1 = 30
    // bytes. Without it the string would end after byte 19. The \r\n and the \xff would show up
    // any newline or encoding conversion.
    const std::string text("line one\nline two\r\n\0after nul\xff", 30);

    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, text));

    EXPECT_EQ(FileIO::ReadAllText(path), text);
    EXPECT_FALSE(fs::exists(FileIO::TempPath(path)));
    EXPECT_FALSE(fs::exists(FileIO::BackupPath(path))) << "nothing older to keep yet";

    // An empty text is valid content: the read must give an empty string, not the nullopt that
    // stands for a missing file.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, ""));
    EXPECT_EQ(FileIO::ReadAllText(path), "");
}

TEST_F(FileIOTest, EachWriteKeepsThePreviousFileAsBackup) {
    const fs::path path = At("run.json");
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "first"));
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "second"));
    EXPECT_EQ(ReadRaw(path), "second");
    EXPECT_EQ(ReadRaw(FileIO::BackupPath(path)), "first");

    // The backup is one step deep: after the third write "first" is gone from both names.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "third"));
    EXPECT_EQ(ReadRaw(path), "third");
    EXPECT_EQ(ReadRaw(FileIO::BackupPath(path)), "second");
}

TEST_F(FileIOTest, WriteThatDiesBeforeTheRenameKeepsTheLastGoodFile) {
    const fs::path path = At("run.json");
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "old"));
    // Two good writes come first, so the file holds "good" and the backup "old", and a change to
    // either by the failed write would show.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "good"));

    FileIO::SetFailBeforeRenameForTests(true);
    EXPECT_FALSE(FileIO::WriteAllTextSafe(path, "half-finished"));
    FileIO::SetFailBeforeRenameForTests(false);

    // What a killed process leaves: the new text in the temp file, the old files as they were.
    EXPECT_EQ(ReadRaw(FileIO::TempPath(path)), "half-finished");
    EXPECT_EQ(ReadRaw(path), "good");
    EXPECT_EQ(ReadRaw(FileIO::BackupPath(path)), "old");

    // Relaunch resets the io state only, so the leftover temp file is still on disk when the read
    // runs and must be ignored.
    Relaunch();
    EXPECT_EQ(FileIO::ReadAllText(path), "good");

    // The next write replaces the leftover and finishes normally.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "next"));
    EXPECT_EQ(FileIO::ReadAllText(path), "next");
    EXPECT_EQ(ReadRaw(FileIO::BackupPath(path)), "good");
    EXPECT_FALSE(fs::exists(FileIO::TempPath(path)));
}

TEST_F(FileIOTest, TheBackupIsNeverTheSameFileAsTheFileWhereverAWriteDies) {
    const fs::path path = At("run.json");
    const fs::path backup = FileIO::BackupPath(path);
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "old"));
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "good"));
    EXPECT_FALSE(fs::equivalent(path, backup));

    // Killed after the backup is kept, before the new content takes the name. (The backup
    // was a hard link to the file until the rename: a kill here left one file under both
    // names, and damage to it reached the backup too.)
    FileIO::SetStopBetweenRenamesForTests(true);
    EXPECT_FALSE(FileIO::WriteAllTextSafe(path, "new"));
    FileIO::SetStopBetweenRenamesForTests(false);
    EXPECT_EQ(ReadRaw(backup), "good");
    EXPECT_EQ(ReadRaw(FileIO::TempPath(path)), "new");
    // The in-place damage needs an existing file; opening with in and out neither creates nor
    // truncates one.
    if (fs::exists(path)) {
        EXPECT_FALSE(fs::equivalent(path, backup));
        // Damage to the file in place (the same file, not a new one under its name).
        std::fstream damage(path, std::ios::in | std::ios::out | std::ios::binary);
        damage << "XXXX";
    }
    // A count of 1 means no other name shares the backup's data, so an in-place change to another
    // file cannot reach it.
    EXPECT_EQ(fs::hard_link_count(backup), 1u);
    EXPECT_EQ(ReadRaw(backup), "good");

    Relaunch();
    EXPECT_EQ(FileIO::ReadAllText(path), "good") << "a missing file is read from its backup";
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "next"));
    EXPECT_EQ(ReadRaw(path), "next");
    // With no current file to keep, this write has nothing to turn into a backup, so the earlier
    // one stays "good".
    EXPECT_EQ(ReadRaw(backup), "good");
    EXPECT_FALSE(fs::exists(FileIO::TempPath(path)));
    EXPECT_EQ(fs::hard_link_count(path), 1u);
}

TEST_F(FileIOTest, ReadFallsBackToTheBackupWhenTheFileIsMissing) {
    const fs::path path = At("run.json");
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "older"));
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "newer"));
    fs::remove(path);

    // Exists counts the backup as well, so it agrees with what ReadAllText can deliver.
    EXPECT_TRUE(FileIO::Exists(path));
    EXPECT_EQ(FileIO::ReadAllText(path), "older");
    EXPECT_EQ(LogLines(LogType::Warning, {path.string(), FileIO::BackupPath(path).string()}).size(), 1u);
}

TEST_F(FileIOTest, LeftoverTempFileIsNeverReadAsTheFile) {
    const fs::path path = At("run.json");
    WriteRaw(FileIO::TempPath(path), "unfinished");

    // Neither file nor backup exists, so the answer is nullopt even though the temp file holds
    // text.
    EXPECT_EQ(FileIO::ReadAllText(path), std::nullopt);
    EXPECT_FALSE(FileIO::Exists(path));
    EXPECT_TRUE(LogLines(LogType::Error).empty()) << "a missing file is not an error";
}

TEST_F(FileIOTest, FailedWriteLeavesEverythingAsItWasAndSaysWhy) {
    // A regular file where a folder is needed, and a folder where the file should be.
    WriteRaw(At("blocker"), "not a folder");
    fs::create_directories(At("taken/inside"));
    // Both cases fail on the shape of the folder tree, not on permissions, so they fail for a
    // privileged user as well.
    const struct {
        fs::path path;
        int reason;
    } cases[] = {
        {At("blocker/run.json"), ENOTDIR},
        {At("taken"), EISDIR},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        log_.clear();
        EXPECT_FALSE(FileIO::WriteAllTextSafe(path, "text"));
        // Below "blocker" the lookup itself meets a non-folder; fs::exists answers false for that
        // instead of throwing.
        EXPECT_FALSE(fs::exists(FileIO::TempPath(path)));
        EXPECT_FALSE(fs::exists(FileIO::BackupPath(path)));
        const std::string why = std::system_category().message(reason);
        EXPECT_EQ(LogLines(LogType::Error, {path.string(), why}).size(), 1u);
    }
    EXPECT_EQ(ReadRaw(At("blocker")), "not a folder");
    EXPECT_TRUE(fs::is_directory(At("taken/inside")));
}

// Gives the UTC time `offset` from now in the form used by set-aside names, such as
// 20240229T235958. That is 15 characters plus the nul, well within the 32-byte buffer.
std::string StampIn(std::chrono::seconds offset) {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + offset);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

TEST_F(FileIOTest, MoveAsideNamesTheFileByUtcTimeAndLogsWhy) {
    const fs::path path = At("prefs.json");
    WriteRaw(path, "{broken");

    const fs::path moved = FileIO::MoveAside(path, "parse error at byte 1");

    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadRaw(moved), "{broken");
    EXPECT_EQ(moved.parent_path(), root_);
    // regex_match must cover the whole name, so a counter after the stamp would fail here: a free
    // name is used without one.
    EXPECT_TRUE(std::regex_match(moved.filename().string(), std::regex(R"(prefs\.json\.corrupt-\d{8}T\d{6})")))
        << moved;
    EXPECT_EQ(LogLines(LogType::Error, {path.string(), moved.string(), "parse error at byte 1"}).size(), 1u);
}

TEST_F(FileIOTest, MoveAsideNeverReplacesAnEarlierFile) {
    const fs::path path = At("prefs.json");
    // Take every name the next few seconds could give, so the move has to find a free one.
    std::vector<fs::path> decoys;
    // Covers the stamps from now to three seconds ahead, so a clock tick during the moves still
    // meets a taken name.
    for (int s = 0; s < 4; ++s) {
        fs::path decoy = path;
        decoy += ".corrupt-" + StampIn(std::chrono::seconds(s));
        WriteRaw(decoy, "earlier");
        decoys.push_back(decoy);
    }

    std::vector<fs::path> moved;
    for (int i = 0; i < 3; ++i) {
        WriteRaw(path, "bad " + std::to_string(i));
        moved.push_back(FileIO::MoveAside(path, "test"));
        ASSERT_FALSE(moved.back().empty());
    }

    for (const auto& decoy : decoys) EXPECT_EQ(ReadRaw(decoy), "earlier") << decoy;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadRaw(moved[i]), "bad " + std::to_string(i));
        EXPECT_TRUE(std::regex_match(moved[i].filename().string(),
                                     std::regex(R"(prefs\.json\.corrupt-\d{8}T\d{6}-\d+)")))
            << moved[i];
    }
    // Four decoys and three moved files make seven; a smaller count would mean one had replaced
    // another.
    EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), decoys.size() + moved.size());
}

TEST_F(FileIOTest, MoveAsideTakesTheBackupWhenThatIsWhatWasRead) {
    const fs::path path = At("prefs.json");
    WriteRaw(FileIO::BackupPath(path), "{broken backup");
    // Only the backup exists, so this read comes from it, and MoveAside must then take that same
    // file rather than report a missing one.
    ASSERT_EQ(FileIO::ReadAllText(path), "{broken backup");

    const fs::path moved = FileIO::MoveAside(path, "test");

    EXPECT_EQ(ReadRaw(moved), "{broken backup");
    EXPECT_EQ(FileIO::ReadAllText(path), std::nullopt);

    log_.clear();
    EXPECT_TRUE(FileIO::MoveAside(path, "test").empty()) << "nothing left to move";
    EXPECT_EQ(LogLines(LogType::Error, {path.string()}).size(), 1u);
}

TEST_F(FileIOTest, ReadSaysWhenAFileThatIsThereCannotBeRead) {
    const fs::path path = At("run.json");
    const fs::path backup = FileIO::BackupPath(path);
    // A folder is what the file system cannot read as a file, whoever runs the test.
    struct Case {
        const char* what;
        bool folderAtFile, backupText, folderAtBackup;
        std::optional<std::string> text;
        // These two are independent: with a folder at the file and text in the backup both are
        // true, since the text is delivered and the file's trouble is still reported.
        bool fromBackup, unreadable;
    };
    for (const Case& c : {Case{"file unreadable, backup read", true, true, false, "older", true, true},
                          Case{"file unreadable, no backup", true, false, false, std::nullopt, false, true},
                          Case{"file missing, backup unreadable", false, false, true, std::nullopt, false, true},
                          Case{"file missing, backup read", false, true, false, "older", true, false}}) {
        SCOPED_TRACE(c.what);
        for (const fs::path& p : {path, backup}) fs::remove_all(p);
        if (c.folderAtFile) fs::create_directories(path);
        if (c.backupText) WriteRaw(backup, "older");
        if (c.folderAtBackup) fs::create_directories(backup);

        FileIO::ReadInfo info;
        EXPECT_EQ(FileIO::ReadAllText(path, &info), c.text);
        EXPECT_EQ(info.fromBackup, c.fromBackup);
        EXPECT_EQ(!info.unreadable.empty(), c.unreadable) << info.unreadable;
    }
}

TEST_F(FileIOTest, CopyAsideKeepsTheFileAndNeverReplacesAnEarlierCopy) {
    const fs::path path = At("save.json");
    WriteRaw(path, "{\"gold\": \"garbled\"}");
    const fs::path first = FileIO::CopyAside(path, "key 'gold' cannot be read");
    const fs::path second = FileIO::CopyAside(path, "again");

    EXPECT_EQ(ReadRaw(path), "{\"gold\": \"garbled\"}");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Stamps count whole seconds, so two copies within one second need a counter to stay apart;
    // the pattern below therefore allows one.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::regex_match(first.filename().string(), std::regex(R"(save\.json\.corrupt-\d{8}T\d{6}(-\d+)?)")))
        << first;
    EXPECT_EQ(LogLines(LogType::Error, {path.string(), first.string(), "key 'gold' cannot be read"}).size(), 1u);

    // The copy keeps the old content when the file is written anew.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "fresh"));
    // After "fresh" the garbled text is still the backup; this second write pushes it out, so the
    // copies are then its only holders.
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "fresher"));
    EXPECT_EQ(ReadRaw(first), "{\"gold\": \"garbled\"}");
    EXPECT_EQ(ReadRaw(second), "{\"gold\": \"garbled\"}");

    // What was read was the backup: the backup is copied.
    fs::remove(path);
    const fs::path ofBackup = FileIO::CopyAside(path, "test");
    EXPECT_EQ(ReadRaw(ofBackup), "fresh");
    // Unlike MoveAside, copying leaves the backup in place.
    EXPECT_EQ(ReadRaw(FileIO::BackupPath(path)), "fresh");
}

TEST_F(FileIOTest, DeleteRemovesTheFileItsBackupAndLeftovers) {
    const fs::path path = At("run.json");
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "a"));
    ASSERT_TRUE(FileIO::WriteAllTextSafe(path, "b"));
    // Planted after the writes, because a write that succeeds leaves no temp file.
    WriteRaw(FileIO::TempPath(path), "c");
    WriteRaw(At("run.json.other"), "unrelated");

    EXPECT_TRUE(FileIO::Delete(path));

    EXPECT_FALSE(FileIO::Exists(path));
    EXPECT_EQ(FileIO::ReadAllText(path), std::nullopt);
    // run.json.other shares the prefix, so Delete has to pick exact names rather than everything
    // that starts alike.
    EXPECT_EQ(FilesStartingWith("run.json"), std::vector<fs::path>{At("run.json.other")});
    EXPECT_TRUE(FileIO::Delete(path)) << "deleting nothing is not a failure";
}

}  // namespace
}  // namespace engine::io_test
