#include "engine/io/PlayerPrefs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* kFileName = "prefs.json";

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path path;
    Values values;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Floats compare by bits so that storing NaN again is not a change.
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// JSON has no NaN or infinities; those are stored as text.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& v) {
    if (v.is_number()) return static_cast<float>(v.get<double>());
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const Json& v) {
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

std::optional<Value> EntryFromJson(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto t = entry.find("t");
    auto v = entry.find("v");
    if (t == entry.end() || v == entry.end() || !t->is_string()) return std::nullopt;
    const auto& type = t->get_ref<const std::string&>();
    if (type == "int") {
        if (auto n = IntFromJson(*v)) return Value(*n);
    } else if (type == "float") {
        if (auto f = FloatFromJson(*v)) return Value(*f);
    } else if (type == "string") {
        if (v->is_string()) return Value(v->get<std::string>());
    }
    return std::nullopt;
}

// nullopt (with `problem` set) when the text is not a prefs file at all. Single
// entries that make no sense are dropped with a warning; the rest still load.
std::optional<Values> Parse(const std::string& text, const std::filesystem::path& path, std::string& problem) {
    Json doc;
    try {
        doc = ParseJson(text);
    } catch (const Json::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : doc.items()) {
        if (auto value = EntryFromJson(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            Debug::LogWarning(fmt::format("PlayerPrefs: dropped '{}' from '{}': {}", key, path.string(),
                                          entry.dump(-1, ' ', false, Json::error_handler_t::replace)));
        }
    }
    return values;
}

std::string Serialize(const Values& values) {
    Json doc = Json::object();
    for (const auto& [key, value] : values) {
        Json entry;
        if (const int* n = std::get_if<int>(&value)) {
            entry = {{"t", "int"}, {"v", *n}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"t", "float"}, {"v", FloatToJson(*f)}};
        } else {
            entry = {{"t", "string"}, {"v", std::get<std::string>(value)}};
        }
        doc[key] = std::move(entry);
    }
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (state.loaded) return state;
    state.loaded = true;
    state.dirty = false;
    state.values.clear();
    state.path = Application::persistentDataPath() / kFileName;

    // At most two files to try: the file, then (once it is set aside) its backup.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<std::string> text = FileIO::ReadAllText(state.path);
        if (!text) break;
        std::string problem;
        if (auto values = Parse(*text, state.path, problem)) {
            state.values = std::move(*values);
            break;
        }
        if (FileIO::MoveAside(state.path, problem).empty()) break;
    }
    return state;
}

void Store(std::string_view key, Value value) {
    PrefsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) {
        state.values.emplace(std::string(key), std::move(value));
    } else if (!Same(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    state.dirty = true;
}

template <class T>
const T* Find(std::string_view key) {
    const PrefsState& state = Loaded();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    auto it = state.values.find(key);
    if (it == state.values.end()) return;
    state.values.erase(it);
    state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = Loaded();
    if (state.values.empty()) return;
    state.values.clear();
    state.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& state = State();
    if (!state.dirty) return true;
    if (!FileIO::WriteAllTextSafe(state.path, Serialize(state.values))) return false;
    state.dirty = false;
    return true;
}

bool PlayerPrefs::dirty() { return State().dirty; }

Json PlayerPrefs::Snapshot() {
    Json doc = Json::object();
    for (const auto& [key, value] : Loaded().values) {
        if (const int* n = std::get_if<int>(&value)) doc[key] = *n;
        else if (const float* f = std::get_if<float>(&value)) doc[key] = FloatToJson(*f);
        else doc[key] = std::get<std::string>(value);
    }
    return doc;
}

std::filesystem::path PlayerPrefs::filePath() {
    const PrefsState& state = State();
    return state.loaded ? state.path : Application::persistentDataPath() / kFileName;
}

void PlayerPrefs::ResetForTests() {
    PrefsState& state = State();
    state.loaded = false;
    state.dirty = false;
    state.path.clear();
    state.values.clear();
}

}  // namespace engine
