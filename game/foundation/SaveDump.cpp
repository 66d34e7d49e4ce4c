/*
 * Produces the player's save as JSON by letting the live SaveManager write a full save into a
 * temporary file and reading that file back. Current seeds the scratch file from the real one,
 * points the manager at it, saves, and restores the manager before the file is read and deleted.
 * FileContent turns a missing or unparsable file into an empty object, so the result is {} or a
 * filled JSON object.
 */
#include "game/foundation/SaveDump.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "engine/io/SaveStore.h"
#include "game/foundation/SaveManager.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchPath() {
    // The process id separates running processes and the counter separates calls in one process:
    // the first path ends in -0.json, the next in -1.json.
    static std::atomic<int> counter{0};
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    if (ec) folder = ".";
    return folder / ("keepfront-save-dump-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".json");
}

}  // namespace

nlohmann::json SaveDump::FileContent(const fs::path& path) {
    auto text = engine::FileIO::ReadAllText(path);
    if (!text) return nlohmann::json::object();
    try {
        nlohmann::json doc = engine::ParseJson(*text);
        if (doc.is_object()) return doc;
        engine::Debug::LogWarning("dump-save: " + path.string() + " does not hold a JSON object");
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogWarning("dump-save: " + path.string() + " does not parse: " + e.what());
    }
    return nlohmann::json::object();
}

nlohmann::json SaveDump::Current() {
    SaveManager* manager = SaveManager::instance.get();
    if (!manager) return FileContent(engine::SaveStore::Main().path());

    engine::SaveStore& real = manager->store();
    const bool realIsMain = &real == &engine::SaveStore::Main();
    const fs::path scratchPath = ScratchPath();
    // The scratch file starts with the real file's content because WriteLocal does not write every
    // key; AudioVolume, for one, comes from SaveES3.
    nlohmann::json doc = FileContent(real.path());
    // Without the scratch file there is no full save to show: the file on disk would pass
    // for one.
    if (!engine::FileIO::WriteAllTextSafe(scratchPath, doc.dump(1))) {
        throw std::runtime_error("the save could not be made in a scratch file (" + scratchPath.string() + ")");
    }

    try {
        // A save stamps the player's record and rebuilds the item list: put the live ones
        // and the real store back however the save ends.
        struct Restore {
            SaveManager* manager;
            engine::SaveStore* store;  // null: the main store
            SaveManager::UserDataPlayer user;
            std::vector<ItemSaveStruct> items;
            // The destructor also runs when SaveData throws or returns false, before the catch
            // block deletes the file, so the manager leaves this scope with its own store.
            ~Restore() {
                manager->UseStore(store);
                manager->userDataPlayer = std::move(user);
                manager->itemSaveDB = std::move(items);
            }
        } restore{manager, realIsMain ? nullptr : &real, manager->userDataPlayer, manager->itemSaveDB};
        engine::SaveStore scratch(scratchPath);
        manager->UseStore(&scratch);
        if (!manager->SaveData(manager->SAVEALL)) {
            throw std::runtime_error("the save could not be made in a scratch file (" + scratchPath.string() + ")");
        }
    } catch (...) {
        engine::FileIO::Delete(scratchPath);
        throw;
    }
    doc = FileContent(scratchPath);
    engine::FileIO::Delete(scratchPath);
    return doc;
}
