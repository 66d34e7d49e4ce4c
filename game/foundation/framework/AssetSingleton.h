#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "game/foundation/framework/AssetPathAttribute.h"

namespace Kov {

// One data asset shipped with the game, loaded on first use from the data folder at the
// path its type names with an AssetPathAttribute (`<data>/<path>.json`, read into T with
// its JSON mapping). When nothing loads, "InvalidPath: [<path>]" is logged, Instance is
// null, and the next request tries again.
template <class T>
class AssetSingleton {
public:
    virtual ~AssetSingleton() = default;

    static T* Instance() {
        if (_hasValue) return _instance.get();
        if (!_instance) {
            const std::string path = GetFilePath();
            std::unique_ptr<T> loaded = Load(path);
            if (!loaded) {
                engine::Debug::LogError("InvalidPath: [" + path + "]");
                return nullptr;
            }
            _instance = std::move(loaded);
            _hasValue = true;
        }
        return _instance.get();
    }

    // Forgets the loaded asset, as at process start.
    static void ResetForTests() {
        _instance.reset();
        _hasValue = false;
    }

private:
    static std::string GetFilePath() {
        if constexpr (requires { T::assetPath.Path; }) {
            return std::string(T::assetPath.Path);
        } else {
            return {};
        }
    }

    static std::unique_ptr<T> Load(const std::string& path) {
        if (path.empty()) return nullptr;
        const std::filesystem::path file = engine::Application::dataPath() / (path + ".json");
        std::optional<std::string> text = engine::FileIO::ReadAllText(file);
        if (!text) return nullptr;
        try {
            auto asset = std::make_unique<T>();
            engine::ParseJson(*text).get_to(*asset);
            return asset;
        } catch (const std::exception& e) {
            engine::Debug::LogError("AssetSingleton: could not read '" + file.string() + "': " + e.what());
            return nullptr;
        }
    }

    static inline std::unique_ptr<T> _instance;
    static inline bool _hasValue = false;
};

}  // namespace Kov
