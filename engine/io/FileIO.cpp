#include "engine/io/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_failBeforeRename{false};
std::atomic<bool> g_stopBetweenRenames{false};

std::string Reason(int err) { return std::system_category().message(err); }

// Closes the descriptor on every path out of a function.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now so the caller sees the error (on some file systems the write
    // error only shows up here). Returns 0 or an errno value.
    int Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes the whole of `data` to `path` (created or truncated; with `exclusive`, only
// created: EEXIST when the name is taken) and syncs it to disk. Returns 0 or an errno value.
int WriteAndSync(const fs::path& path, std::string_view data, bool exclusive = false) {
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | (exclusive ? O_EXCL : O_TRUNC) | O_CLOEXEC, 0644));
    if (!file.valid()) return errno;
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(file.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(file.get()) != 0) return errno;
    return file.Close();
}

// Reads the whole file. Returns 0 or an errno value (ENOENT when it is missing).
int ReadWhole(const fs::path& path, std::string& out) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return errno;
    out.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return 0;
}

// Makes a rename in `dir` durable. Returns 0 or an errno value.
int SyncDirectory(const fs::path& dir) {
    FileHandle handle(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.valid()) return errno;
    if (::fsync(handle.get()) != 0) return errno;
    return handle.Close();
}

// Anything (file, folder, dangling link) under that name.
bool Present(const fs::path& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool RemoveIfPresent(const fs::path& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Makes the current content of `file` its backup: renames the file over the backup, so
// that the two names never share one file and later damage to one cannot reach the other.
// Where the file system cannot rename over an existing file, a synced copy replaces the
// backup and the file stays. `moved` says whether the file left its name. Returns 0 or an
// errno value.
int KeepBackup(const fs::path& file, const fs::path& backup, bool& moved) {
    moved = false;
    if (::rename(file.c_str(), backup.c_str()) == 0) {
        moved = true;
        return 0;
    }
    std::string old;
    if (int err = ReadWhole(file, old)) return err;
    return WriteAndSync(backup, old);
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return text;
}

bool NoHardLinks(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == ENOTSUP || err == EMLINK || err == EXDEV;
}

}  // namespace

fs::path FileIO::BackupPath(const fs::path& path) {
    fs::path result = path;
    result += ".bak";
    return result;
}

fs::path FileIO::TempPath(const fs::path& path) {
    fs::path result = path;
    result += ".tmp";
    return result;
}

void FileIO::SetFailBeforeRenameForTests(bool fail) { g_failBeforeRename = fail; }

void FileIO::SetStopBetweenRenamesForTests(bool stop) { g_stopBetweenRenames = stop; }

bool FileIO::WriteAllTextSafe(const fs::path& path, std::string_view text, std::string* error) {
    const fs::path parent = path.parent_path();
    const fs::path temp = TempPath(path);
    auto fail = [&](std::string_view step, int err) {
        std::string what = fmt::format("could not write '{}' ({}): {}", path.string(), step, Reason(err));
        Debug::LogError("FileIO: " + what);
        if (error) *error = std::move(what);
        return false;
    };
    auto stopped = [&](std::string_view where) {
        std::string what = fmt::format("stopped {} (test hook); '{}' is left behind", where, temp.string());
        Debug::LogWarning(fmt::format("FileIO: '{}': {}", path.string(), what));
        if (error) *error = std::move(what);
        return false;
    };

    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) return fail("creating its folder", ec.value());
    }
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return fail("it is not a regular file", S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }

    if (int err = WriteAndSync(temp, text)) {
        RemoveIfPresent(temp);
        return fail("writing the temp file", err);
    }
    if (g_failBeforeRename) return stopped("before replacing it");
    const fs::path backup = BackupPath(path);
    bool moved = false;
    if (Present(path)) {
        if (int err = KeepBackup(path, backup, moved)) {
            RemoveIfPresent(temp);
            return fail("keeping the backup", err);
        }
    }
    if (g_stopBetweenRenames) return stopped("before it took its new content");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        RemoveIfPresent(temp);
        // The old content goes back under its own name (it is still read as the backup if not).
        if (moved) ::rename(backup.c_str(), path.c_str());
        return fail("replacing the file", err);
    }
    // The new content is in place; only its durability across a power cut is in doubt.
    if (int err = SyncDirectory(parent)) {
        Debug::LogWarning(fmt::format("FileIO: wrote '{}' but could not sync its folder: {}",
                                      path.string(), Reason(err)));
    }
    return true;
}

std::optional<std::string> FileIO::ReadAllText(const fs::path& path, ReadInfo* info) {
    ReadInfo unused;
    ReadInfo& found = info ? *info : unused;
    found = ReadInfo{};
    std::string text;
    int err = ReadWhole(path, text);
    if (err == 0) return text;
    if (err != ENOENT) {
        Debug::LogError(fmt::format("FileIO: could not read '{}': {}", path.string(), Reason(err)));
        found.unreadable = Reason(err);
    }

    const fs::path backup = BackupPath(path);
    int backupErr = ReadWhole(backup, text);
    if (backupErr == 0) {
        Debug::LogWarning(fmt::format("FileIO: '{}' is {}; read its backup '{}'", path.string(),
                                      err == ENOENT ? "missing" : "unreadable", backup.string()));
        found.fromBackup = true;
        return text;
    }
    if (backupErr != ENOENT) {
        Debug::LogError(fmt::format("FileIO: could not read '{}': {}", backup.string(), Reason(backupErr)));
        if (found.unreadable.empty()) found.unreadable = Reason(backupErr);
    }
    return std::nullopt;
}

namespace {

// Sets `path` (or its backup when `path` is missing) aside under a `.corrupt-<stamp>` name
// that no earlier file has: moved, or with `keepSource` copied and left in place.
fs::path SetAside(const fs::path& path, std::string_view reason, bool keepSource) {
    fs::path source = path;
    if (!Present(source)) {
        source = FileIO::BackupPath(path);
        if (!Present(source)) {
            Debug::LogError(fmt::format("FileIO: could not set aside '{}' ({}): {}", path.string(), reason,
                                        Reason(ENOENT)));
            return {};
        }
    }

    const std::string stamp = UtcStamp();
    auto done = [&](const fs::path& target) {
        SyncDirectory(source.parent_path());
        Debug::LogError(fmt::format("FileIO: '{}' is {}unusable ({}); kept {} as '{}'", source.string(),
                                    keepSource ? "partly " : "", reason, keepSource ? "a copy" : "it",
                                    target.string()));
        return target;
    };
    auto failed = [&](int err) {
        Debug::LogError(fmt::format("FileIO: could not set aside '{}' ({}): {}", source.string(), reason,
                                    Reason(err)));
        return fs::path{};
    };

    for (int n = 0; n < 10000; ++n) {
        fs::path target = source;
        target += ".corrupt-" + stamp;
        if (n > 0) {
            target += "-";
            target += std::to_string(n);
        }

        // link() refuses an existing name, so an earlier file can never be replaced.
        if (::link(source.c_str(), target.c_str()) == 0) {
            if (!keepSource && ::unlink(source.c_str()) != 0) {
                int err = errno;
                ::unlink(target.c_str());
                return failed(err);
            }
            return done(target);
        }
        int err = errno;
        if (err == EEXIST) continue;
        if (!NoHardLinks(err)) return failed(err);
        // No hard links here (or a folder).
        if (Present(target)) continue;
        if (keepSource) {
            std::string content;
            if (int readErr = ReadWhole(source, content)) return failed(readErr);
            int writeErr = WriteAndSync(target, content, true);
            if (writeErr == EEXIST) continue;
            if (writeErr) {
                RemoveIfPresent(target);
                return failed(writeErr);
            }
            return done(target);
        }
        if (::rename(source.c_str(), target.c_str()) != 0) return failed(errno);
        return done(target);
    }
    return failed(EEXIST);
}

}  // namespace

fs::path FileIO::MoveAside(const fs::path& path, std::string_view reason) { return SetAside(path, reason, false); }

fs::path FileIO::CopyAside(const fs::path& path, std::string_view reason) { return SetAside(path, reason, true); }

bool FileIO::Exists(const fs::path& path) {
    return Present(path) || Present(BackupPath(path));
}

bool FileIO::Delete(const fs::path& path) {
    bool ok = true;
    for (const fs::path& file : {path, BackupPath(path), TempPath(path)}) {
        std::error_code ec;
        fs::remove(file, ec);
        if (ec) {
            Debug::LogError(fmt::format("FileIO: could not delete '{}': {}", file.string(), ec.message()));
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine
