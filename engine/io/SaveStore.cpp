#include "engine/io/SaveStore.h"

#include <memory>

#include "engine/io/Application.h"
#include "engine/io/FileIO.h"

namespace engine {

namespace {
std::unique_ptr<SaveStore>& MainStore() {
    static std::unique_ptr<SaveStore> store;
    return store;
}
}  // namespace

SaveStore::SaveStore(std::filesystem::path file) : path_(std::move(file)) {}

SaveStore& SaveStore::Main() {
    auto& store = MainStore();
    if (!store) store = std::make_unique<SaveStore>(Application::persistentDataPath() / "save.json");
    return *store;
}

void SaveStore::ResetMainForTests() { MainStore().reset(); }

const nlohmann::json& SaveStore::Doc() {
    if (loaded_) return doc_;
    loaded_ = true;
    copyKept_ = false;
    unprotected_.clear();
    doc_ = nlohmann::json::object();
    // A file that cannot be read or does not parse goes aside, where no write reaches it,
    // and the last good backup (if any) is tried next.
    auto setAside = [this](const std::string& reason) {
        std::filesystem::path kept = FileIO::MoveAside(path_, reason);
        if (!kept.empty()) {
            keptAside_.push_back(kept);
        } else if (FileIO::Exists(path_)) {
            unprotected_ = reason;
        }
    };
    // Takes the text as the document; otherwise the reason it cannot be used.
    auto use = [this](const std::string& text) -> std::string {
        try {
            nlohmann::json parsed = ParseJson(text);
            if (!parsed.is_object()) return "the file does not hold a key table";
            doc_ = std::move(parsed);
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    bool backupTried = false;
    for (int attempt = 0; attempt < 2 && unprotected_.empty(); ++attempt) {
        FileIO::ReadInfo info;
        std::optional<std::string> text = FileIO::ReadAllText(path_, &info);
        if (!info.unreadable.empty()) setAside("save file cannot be read: " + info.unreadable);
        if (!text) {
            if (info.unreadable.empty()) return doc_;
            continue;
        }
        backupTried = backupTried || info.fromBackup;
        std::string reason = use(*text);
        if (reason.empty()) return doc_;
        setAside("save file does not parse: " + reason);
    }
    // A bad file that could not be set aside stays where it is, and no write goes over it;
    // the backup beside it may still hold the last good save.
    if (!unprotected_.empty() && !backupTried) {
        const std::filesystem::path backup = FileIO::BackupPath(path_);
        if (std::optional<std::string> text = FileIO::ReadAllText(backup)) {
            std::string reason = use(*text);
            if (reason.empty()) {
                Debug::LogWarning("The save file " + path_.string() + " cannot be used; read its backup " +
                                  backup.string() + ".");
            } else {
                Debug::LogError("The backup " + backup.string() + " does not parse either: " + reason);
            }
        }
    }
    return doc_;
}

bool SaveStore::Write(const nlohmann::json& doc) {
    // Keep what the game holds whatever happens: the next write tries again with all of it.
    doc_ = doc;
    loaded_ = true;
    writeError_.clear();
    if (!unprotected_.empty()) {
        writeError_ = "the bad save file " + path_.string() + " could not be kept aside (" + unprotected_ +
                      "), so it is not written over";
        Debug::LogError("SaveStore: " + writeError_ + ".");
        return false;
    }
    // Text that is not valid UTF-8 is written as U+FFFD: the player's save goes on being
    // written whatever text the game holds.
    if (!FileIO::WriteAllTextSafe(path_, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace),
                                  &writeError_)) {
        return false;
    }
    copyKept_ = false;
    return true;
}

void SaveStore::KeepCopyAside(std::string_view reason) {
    Doc();
    if (copyKept_) return;
    copyKept_ = true;
    if (!FileIO::Exists(path_)) return;
    std::filesystem::path kept = FileIO::CopyAside(path_, reason);
    if (!kept.empty()) keptAside_.push_back(kept);
}

bool SaveStore::KeyExists(std::string_view key) { return Doc().contains(std::string(key)); }

bool SaveStore::DeleteKey(std::string_view key) {
    nlohmann::json doc = Doc();
    if (doc.erase(std::string(key)) == 0) return true;
    return Write(doc);
}

bool SaveStore::DeleteFile() {
    doc_ = nlohmann::json::object();
    loaded_ = true;
    return FileIO::Delete(path_);
}

void SaveStore::Reload() {
    loaded_ = false;
    doc_ = nlohmann::json();
}

SaveStore::Cache SaveStore::OpenCache() { return Cache(this, Doc()); }

bool SaveStore::Cache::Store() { return owner_->Write(doc_); }

}  // namespace engine
