#include "engine/anim/AnimationLibrary.h"

#include <fstream>
#include <map>
#include <sstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct Library {
    bool loaded = false;
    std::map<std::string, AnimatorControllerDef, std::less<>> controllers;
};

Library& Lib() {
    static Library lib;
    return lib;
}

std::optional<float> Number(const Json& j) {
    if (j.is_number()) return j.get<float>();
    return std::nullopt;
}

// One state entry; false (and a log line) when it is not usable.
bool ReadState(const std::string& where, const std::string& name, const Json& j, AnimatorStateDef& out) {
    out.name = name;
    if (auto n = Number(j)) {
        out.length = *n;
    } else if (j.is_object()) {
        if (auto it = j.find("length"); it != j.end()) {
            if (auto n2 = Number(*it)) out.length = *n2;
            else Debug::LogWarning(where + ": 'length' is not a number; 1 s is used");
        }
        if (auto it = j.find("speed"); it != j.end() && it->is_number()) out.speed = it->get<float>();
        if (auto it = j.find("loop"); it != j.end() && it->is_boolean()) out.loop = it->get<bool>();
        if (auto it = j.find("next"); it != j.end() && it->is_string()) out.next = it->get<std::string>();
        if (auto it = j.find("events"); it != j.end() && it->is_array()) {
            for (const auto& e : *it) {
                auto time = e.is_object() ? e.find("time") : e.end();
                auto ename = e.is_object() ? e.find("name") : e.end();
                if (!e.is_object() || time == e.end() || !time->is_number() || ename == e.end() || !ename->is_string()) {
                    Debug::LogWarning(where + ": an event without a numeric 'time' and a 'name' is skipped");
                    continue;
                }
                AnimationEvent ev;
                ev.time = time->get<float>();
                ev.functionName = ename->get<std::string>();
                out.events.push_back(std::move(ev));
            }
        }
        if (auto it = j.find("transitions"); it != j.end() && it->is_object()) {
            for (const auto& [trigger, to] : it->items()) {
                if (to.is_string()) out.transitions.emplace_back(trigger, to.get<std::string>());
                else Debug::LogWarning(where + ": transition '" + trigger + "' does not name a state; skipped");
            }
        }
    } else {
        Debug::LogWarning(where + ": expected a length or an object, found " + j.type_name() + "; skipped");
        return false;
    }
    if (!(out.length > 0.0f)) {
        Debug::LogWarning(where + ": length must be above 0; 1 s is used");
        out.length = AnimationLibrary::kDefaultLength;
    }
    return true;
}

void Replace(std::map<std::string, AnimatorControllerDef, std::less<>> controllers) {
    Lib().controllers = std::move(controllers);
    Lib().loaded = true;
}

}  // namespace

bool AnimationLibrary::LoadText(std::string_view text, std::string_view origin) {
    const std::string from(origin);
    Json doc = ParseJsonOrDiscarded<Json>(text);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Animations: '" + from + "' is not a JSON object of controllers; no animator data is used");
        Replace({});
        return false;
    }
    std::map<std::string, AnimatorControllerDef, std::less<>> controllers;
    for (const auto& [name, states] : doc.items()) {
        if (!states.is_object()) {
            Debug::LogWarning("Animations: controller '" + name + "' in '" + from + "' is not an object; skipped");
            continue;
        }
        AnimatorControllerDef def;
        def.name = name;
        for (const auto& [stateName, entry] : states.items()) {
            AnimatorStateDef state;
            if (ReadState("Animations: " + name + "." + stateName, stateName, entry, state))
                def.states.push_back(std::move(state));
        }
        controllers[name] = std::move(def);
    }
    Replace(std::move(controllers));
    return true;
}

bool AnimationLibrary::LoadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream in;
    if (!std::filesystem::is_directory(path, error)) in.open(path, std::ios::binary);
    if (!in) {
        Debug::Log("Animations: no file at '" + path.string() + "'; every state lasts 1 s");
        Replace({});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Debug::LogError("Animations: '" + path.string() + "' could not be read; no animator data is used");
        Replace({});
        return false;
    }
    return LoadText(text.str(), path.string());
}

const AnimatorControllerDef* AnimationLibrary::Find(std::string_view controller) {
    if (!Lib().loaded) LoadFile(Application::dataPath() / "animations.json");
    auto it = Lib().controllers.find(controller);
    return it == Lib().controllers.end() ? nullptr : &it->second;
}

void AnimationLibrary::Unload() {
    Lib().controllers.clear();
    Lib().loaded = false;
}

}  // namespace engine
