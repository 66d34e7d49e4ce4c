#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one place that touches the player's files (prefs, saves, the device id).
//
// A file written here lives next to two helpers:
//   <path>.bak  the previous good version, kept by every successful write;
//   <path>.tmp  the next version while it is being written. One left behind means
//               a write died before it finished; it is never read as the file.
// Every failure is logged with the path and the OS reason.
class FileIO {
public:
    // Writes `text` to `<path>.tmp`, syncs it, renames the current file to `<path>.bak`
    // (where the file system cannot rename over a file, a synced copy replaces the backup),
    // then renames the temp file to `path` and syncs the folder. Whenever the process dies,
    // `path` is either whole or missing with the last good version as its backup, and the
    // backup is never the same file as `path`. Creates parent folders. On failure the old
    // file is left as it was and the temp file is removed, and `error` (when given) gets
    // what failed: the file, the step and the OS reason, as logged.
    static bool WriteAllTextSafe(const std::filesystem::path& path, std::string_view text,
                                 std::string* error = nullptr);

    // What a read found besides the text.
    struct ReadInfo {
        bool fromBackup = false;  // the file was missing or unreadable: the text is its backup's
        // Set when a file that is there could not be read (the file, or the backup when the
        // file is missing): the OS reason. That file is still where it was.
        std::string unreadable;
    };

    // The file's text. When the file is missing or cannot be read but its backup can, the
    // backup is read (with a warning). nullopt when neither can be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path, ReadInfo* info = nullptr);

    // Sets aside a file whose content could not be used: renames it to
    // `<path>.corrupt-<UTC yyyyMMddTHHmmss>` (with `-1`, `-2`, ... when that name is
    // taken; an earlier file is never replaced) and logs an error with both names and
    // `reason`. When `path` is missing and ReadAllText served its backup, the backup is
    // the file set aside. Returns the new name, or an empty path when nothing was moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& path,
                                           std::string_view reason);

    // Keeps a copy of a file whose content is only partly usable, under the name MoveAside
    // would give it, and leaves the file in place; the same choice of file (the backup when
    // `path` is missing), the same log line. Returns the copy's name, or an empty path.
    static std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view reason);

    // True when ReadAllText would find something: the file or its backup.
    static bool Exists(const std::filesystem::path& path);

    // Removes the file, its backup and any leftover temp file. True when none of them
    // remains afterwards (also when there was nothing to remove).
    static bool Delete(const std::filesystem::path& path);

    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static std::filesystem::path TempPath(const std::filesystem::path& path);

    // Simulates a process killed between writing the temp file and the rename: while
    // set, WriteAllTextSafe stops after the temp file is written, leaves it behind and
    // returns false.
    static void SetFailBeforeRenameForTests(bool fail);
    // Simulates a process killed between keeping the backup and renaming the temp file
    // into place: while set, WriteAllTextSafe stops there and returns false.
    static void SetStopBetweenRenamesForTests(bool stop);
};

}  // namespace engine
