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
    doc_ = nlohmann::json::object();
    // A corrupt file goes aside and the last good backup (if any) is tried next.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<std::string> text = FileIO::ReadAllText(path_);
        if (!text) return doc_;
        std::string reason;
        try {
            nlohmann::json parsed = nlohmann::json::parse(*text);
            if (parsed.is_object()) {
                doc_ = std::move(parsed);
                return doc_;
            }
            reason = "the file does not hold a key table";
        } catch (const std::exception& e) {
            reason = e.what();
        }
        FileIO::MoveAside(path_, "save file does not parse: " + reason);
    }
    return doc_;
}

bool SaveStore::Write(const nlohmann::json& doc) {
    if (!FileIO::WriteAllTextSafe(path_, doc.dump(1))) {
        // Keep what the game holds; the next write tries again with all of it.
        doc_ = doc;
        loaded_ = true;
        return false;
    }
    doc_ = doc;
    loaded_ = true;
    return true;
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
