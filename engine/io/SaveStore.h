#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/text/BigInteger.h"

namespace engine {

// The typed key-value save file. Each key holds one typed value: int, bool, string,
// float, date-time, big integer, or a record or list (as JSON). Reads take a default
// for an absent key. Every write goes through the safe file write; a file that does
// not parse is moved aside (never overwritten), logged, and the last good backup is
// read in its place, or nothing.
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

    // A copy of the file's content to change freely and store in one write.
    class Cache {
    public:
        template <class T>
        void Save(std::string_view key, const T& value) {
            doc_[std::string(key)] = SaveStore::Encode(value);
        }
        template <class T>
        T Load(std::string_view key, const T& defaultValue) const {
            return SaveStore::Decode(doc_, key, defaultValue, owner_->path_);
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

    template <class T>
    static T Decode(const nlohmann::json& doc, std::string_view key, const T& defaultValue,
                    const std::filesystem::path& file) {
        auto it = doc.find(std::string(key));
        if (it == doc.end()) return defaultValue;
        const nlohmann::json& entry = *it;
        try {
            if (!entry.is_object() || entry.value("type", std::string()) != TypeName<T>()) {
                Debug::LogWarning("Save key '" + std::string(key) + "' in " + file.string() + " holds another type (" +
                                  (entry.is_object() ? entry.value("type", std::string("?")) : std::string("?")) +
                                  "); using the default.");
                return defaultValue;
            }
            const nlohmann::json& value = entry.at("value");
            if constexpr (std::is_same_v<T, BigInteger>) return BigInteger::Parse(value.get<std::string>());
            else return value.get<T>();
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
};

template <class T>
T SaveStore::Load(std::string_view key, const T& defaultValue) {
    return Decode(Doc(), key, defaultValue, path_);
}

template <class T>
bool SaveStore::Save(std::string_view key, const T& value) {
    nlohmann::json doc = Doc();
    doc[std::string(key)] = Encode(value);
    return Write(doc);
}

}  // namespace engine
