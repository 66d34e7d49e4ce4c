#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/text/BigInteger.h"

namespace engine {

// The typed key-value save file. Each key holds one typed value: int, bool, string,
// float, date-time, big integer, or a record or list (as JSON). Reads take a default
// for an absent key. Every write goes through the safe file write; a file that cannot
// be read or does not parse is moved aside (never overwritten), logged, and the last
// good backup is read in its place, or nothing. A file that parses but holds a value
// that cannot be used is copied aside before the first write replaces it.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path file);

    // The game's save file in the persistent data folder.
    static SaveStore& Main();
    static void ResetMainForTests();

    const std::filesystem::path& path() const { return path_; }

    template <class T>
    T Load(std::string_view key, const T& defaultValue);
    // Writes the key and stores the file at once.
    template <class T>
    bool Save(std::string_view key, const T& value);
    bool KeyExists(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteFile();
    // Forgets what was read, so the next read comes from the file.
    void Reload();

    // Some of what was read from the file cannot be used (the caller takes a default in its
    // place): keeps a copy of the file as it is beside it, logged with the reason, before a
    // write replaces it. One copy per version of the file, however many values are bad.
    void KeepCopyAside(std::string_view reason);
    // Why the last write of the file failed (the file, the step, the reason); empty when it
    // succeeded or none was made.
    const std::string& writeError() const { return writeError_; }
    // The files this store has set aside or copied aside since it was made.
    const std::vector<std::filesystem::path>& keptAside() const { return keptAside_; }

    // A copy of the file's content to change freely and store in one write.
    class Cache {
    public:
        template <class T>
        void Save(std::string_view key, const T& value) {
            doc_[std::string(key)] = SaveStore::Encode(value);
        }
        template <class T>
        T Load(std::string_view key, const T& defaultValue) const {
            bool unusable = false;
            T value = SaveStore::Decode(doc_, key, defaultValue, owner_->path_, unusable);
            if (unusable) owner_->KeepCopyAside(UnusableKey(key));
            return value;
        }
        bool KeyExists(std::string_view key) const { return doc_.contains(std::string(key)); }
        void DeleteKey(std::string_view key) { doc_.erase(std::string(key)); }
        // Writes the whole copy to the file; false when the write failed.
        bool Store();

    private:
        friend class SaveStore;
        Cache(SaveStore* owner, nlohmann::json doc) : owner_(owner), doc_(std::move(doc)) {}
        SaveStore* owner_;
        nlohmann::json doc_;
    };
    Cache OpenCache();

    template <class T>
    static constexpr const char* TypeName() {
        if constexpr (std::is_same_v<T, bool>) return "bool";
        else if constexpr (std::is_same_v<T, int>) return "int";
        else if constexpr (std::is_same_v<T, float>) return "float";
        else if constexpr (std::is_same_v<T, double>) return "double";
        else if constexpr (std::is_same_v<T, std::string>) return "string";
        else if constexpr (std::is_same_v<T, DateTime>) return "datetime";
        else if constexpr (std::is_same_v<T, BigInteger>) return "bigint";
        else return "json";
    }

private:
    template <class T>
    static nlohmann::json Encode(const T& value) {
        nlohmann::json entry;
        entry["type"] = TypeName<T>();
        if constexpr (std::is_same_v<T, BigInteger>) entry["value"] = value.ToString();
        else entry["value"] = value;
        return entry;
    }

    static std::string UnusableKey(std::string_view key) { return "key '" + std::string(key) + "' cannot be read"; }

    // The value of `key`, or the default; `unusable` is set when the key is there but its
    // value cannot be used.
    template <class T>
    static T Decode(const nlohmann::json& doc, std::string_view key, const T& defaultValue,
                    const std::filesystem::path& file, bool& unusable) {
        auto it = doc.find(std::string(key));
        if (it == doc.end()) return defaultValue;
        const nlohmann::json& entry = *it;
        unusable = true;
        try {
            if (!entry.is_object() || entry.value("type", std::string()) != TypeName<T>()) {
                Debug::LogWarning("Save key '" + std::string(key) + "' in " + file.string() + " holds another type (" +
                                  (entry.is_object() ? entry.value("type", std::string("?")) : std::string("?")) +
                                  "); using the default.");
                return defaultValue;
            }
            const nlohmann::json& value = entry.at("value");
            T result{};
            if constexpr (std::is_same_v<T, BigInteger>) result = BigInteger::ParseStored(value.get<std::string>());
            else ReadJsonValue(value, result);
            unusable = false;
            return result;
        } catch (const std::exception& e) {
            Debug::LogError("Save key '" + std::string(key) + "' in " + file.string() + " could not be read: " +
                            e.what() + "; using the default.");
            return defaultValue;
        }
    }

    const nlohmann::json& Doc();
    bool Write(const nlohmann::json& doc);

    std::filesystem::path path_;
    nlohmann::json doc_;
    bool loaded_ = false;
    bool copyKept_ = false;  // the file as it is now has a copy aside
    std::string unprotected_;  // a bad file that could not be set aside: the reason it is not written over
    std::string writeError_;
    std::vector<std::filesystem::path> keptAside_;
};

template <class T>
T SaveStore::Load(std::string_view key, const T& defaultValue) {
    bool unusable = false;
    T value = Decode(Doc(), key, defaultValue, path_, unusable);
    if (unusable) KeepCopyAside(UnusableKey(key));
    return value;
}

template <class T>
bool SaveStore::Save(std::string_view key, const T& value) {
    nlohmann::json doc = Doc();
    doc[std::string(key)] = Encode(value);
    return Write(doc);
}

}  // namespace engine
