/*
 * Parses the animation JSON into controller definitions and clips, and keeps both in one
 * process-wide Library that lookups fill on first use. LoadFile reads the text and hands it to
 * LoadText, which checks it entry by entry into local maps and then swaps them in through Replace.
 * Controllers are thrown away and rebuilt by each load, so pointers to them last only until the
 * next one. Clip objects are instead kept and updated in place, with a flag telling which of them
 * the current data holds.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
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

// The key of the clips section in the data file (never a controller).
constexpr const char* kClipsKey = "clips";

// A clip that drops out of the data is not erased: present turns false, FindClip answers null, and
// pointers handed out earlier still read its last values.
struct ClipEntry {
    std::unique_ptr<AnimationClip> clip;  // made once: pointers to it stay valid
    bool present = false;                 // in the data read last, or defined since
};

// loaded also turns true after a failed read, so a missing file is tried once and not at each
// lookup. The std::less<> maps can be searched by string_view without building a string.
struct Library {
    bool loaded = false;
    std::map<std::string, AnimatorControllerDef, std::less<>> controllers;
    std::map<std::string, ClipEntry, std::less<>> clips;
};

// A function-local static is built at the first call, so it is ready even for code that runs
// during static initialization.
Library& Lib() {
    static Library lib;
    return lib;
}

std::optional<float> Number(const Json& j) {
    if (j.is_number()) return j.get<float>();
    return std::nullopt;
}

// The stable sort keeps events with equal times in their data order, which is also the order they
// fire in.
void SortByTime(std::vector<AnimationEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// One event of a clip or state; false (and a log line) when it is not usable.
bool ReadEvent(const std::string& where, const Json& e, AnimationEvent& out) {
    if (!e.is_object()) {
        Debug::LogWarning(where + ": an event that is not an object is skipped");
        return false;
    }
    auto time = e.find("time");
    auto name = e.find("functionName");
    // "functionName" wins when both keys are there; if it is present but unusable, "name" is not
    // tried and the event is dropped.
    if (name == e.end()) name = e.find("name");
    // The type tests come before the get calls, which throw on a value of another type.
    if (time == e.end() || !time->is_number() || !std::isfinite(time->get<double>()) || name == e.end() ||
        !name->is_string() || name->get<std::string>().empty()) {
        Debug::LogWarning(where + ": an event without a numeric 'time' and a 'functionName' is skipped");
        return false;
    }
    out.time = time->get<float>();
    out.functionName = name->get<std::string>();
    // A parameter may be absent, but one of the wrong type drops the whole event. out can then be
    // half filled, and both callers discard it.
    if (auto it = e.find("floatParameter"); it != e.end()) {
        if (!it->is_number()) {
            Debug::LogWarning(where + ": event '" + out.functionName + "' has a 'floatParameter' that is not a number; skipped");
            return false;
        }
        out.floatParameter = it->get<float>();
    }
    if (auto it = e.find("intParameter"); it != e.end()) {
        // A number written with a decimal point does not count as an integer: 2 is accepted, 2.0
        // drops the event.
        if (!it->is_number_integer()) {
            Debug::LogWarning(where + ": event '" + out.functionName + "' has an 'intParameter' that is not an integer; skipped");
            return false;
        }
        out.intParameter = it->get<int>();
    }
    if (auto it = e.find("stringParameter"); it != e.end()) {
        if (!it->is_string()) {
            Debug::LogWarning(where + ": event '" + out.functionName + "' has a 'stringParameter' that is not text; skipped");
            return false;
        }
        out.stringParameter = it->get<std::string>();
    }
    return true;
}

// One clip entry; false (and a log line) when it is not usable.
bool ReadClip(const std::string& where, const Json& j, float& length, bool& loop, std::vector<AnimationEvent>& events) {
    // Points at whichever node holds the length, so the bare number and the object form share one
    // check. It stays null for an object without "length", which is refused below.
    const Json* lengthJson = nullptr;
    if (j.is_number()) {
        lengthJson = &j;
    } else if (j.is_object()) {
        if (auto it = j.find("length"); it != j.end()) lengthJson = &*it;
    } else {
        Debug::LogWarning(where + ": expected a length or an object, found " + j.type_name() + "; skipped");
        return false;
    }
    // The sign is tested after conversion to float, so a value too small for a float, such as
    // 1e-60, becomes 0 and is refused too.
    if (!lengthJson || !lengthJson->is_number() || !std::isfinite(lengthJson->get<double>()) ||
        !(lengthJson->get<float>() > 0.0f)) {
        Debug::LogWarning(where + ": a clip needs a 'length' above 0; skipped");
        return false;
    }
    length = lengthJson->get<float>();
    loop = false;
    events.clear();
    // The bare-number form ends here: no loop and no events.
    if (!j.is_object()) return true;
    if (auto it = j.find("loop"); it != j.end()) {
        if (!it->is_boolean()) {
            Debug::LogWarning(where + ": 'loop' is not true or false; skipped");
            return false;
        }
        loop = it->get<bool>();
    }
    if (auto it = j.find("events"); it != j.end()) {
        if (!it->is_array()) {
            Debug::LogWarning(where + ": 'events' is not a list; skipped");
            return false;
        }
        for (const auto& e : *it) {
            AnimationEvent ev;
            if (!ReadEvent(where, e, ev)) continue;
            // Both ends count as inside: in a clip of 1.2 s, events at 0 and 1.2 stay and one at
            // 1.3 is dropped. ReadState makes no such test; there Animator::FireEvents passes over
            // the events outside the length.
            if (ev.time < 0.0f || ev.time > length) {
                Debug::LogWarning(where + ": event '" + ev.functionName + "' lies outside the clip's length; skipped");
                continue;
            }
            events.push_back(std::move(ev));
        }
    }
    SortByTime(events);
    return true;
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
        // From here on a setting of the wrong type keeps its default without a message, unlike in
        // ReadClip, where it drops the clip.
        if (auto it = j.find("speed"); it != j.end() && it->is_number()) out.speed = it->get<float>();
        if (auto it = j.find("loop"); it != j.end() && it->is_boolean()) out.loop = it->get<bool>();
        if (auto it = j.find("next"); it != j.end() && it->is_string()) out.next = it->get<std::string>();
        if (auto it = j.find("events"); it != j.end() && it->is_array()) {
            for (const auto& e : *it) {
                AnimationEvent ev;
                if (ReadEvent(where, e, ev)) out.events.push_back(std::move(ev));
            }
        }
        if (auto it = j.find("transitions"); it != j.end() && it->is_object()) {
            // The transitions keep the file's order, and that order matters: Animator::Advance
            // takes the first one whose trigger is set.
            for (const auto& [trigger, to] : it->items()) {
                if (to.is_string()) out.transitions.emplace_back(trigger, to.get<std::string>());
                else Debug::LogWarning(where + ": transition '" + trigger + "' does not name a state; skipped");
            }
        }
    } else {
        Debug::LogWarning(where + ": expected a length or an object, found " + j.type_name() + "; skipped");
        return false;
    }
    // The negated test also catches NaN. Animator divides by this length, so it must be above 0; a
    // bad state is repaired here, while a bad clip is skipped.
    if (!(out.length > 0.0f)) {
        Debug::LogWarning(where + ": length must be above 0; 1 s is used");
        out.length = AnimationLibrary::kDefaultLength;
    }
    return true;
}

// Holds a parsed clip apart from the live one, so nothing in the Library changes until Replace
// runs.
struct ClipData {
    float length = AnimationClip::kDefaultLength;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// An existing clip is assigned to, not replaced, which keeps its address. References into its old
// events() list do not survive the assignment.
void SetClip(const std::string& path, ClipData data) {
    ClipEntry& entry = Lib().clips[path];
    if (!entry.clip) {
        entry.clip = std::make_unique<AnimationClip>(path, data.length, data.loop, std::move(data.events));
    } else {
        *entry.clip = AnimationClip(path, data.length, data.loop, std::move(data.events));
    }
    entry.present = true;
}

void ForgetClips() {
    for (auto& [path, entry] : Lib().clips) entry.present = false;
}

// Marks all clips absent before it sets the new ones, so those missing from the new data,
// including clips made by DefineClip, can no longer be found. Called with an empty map it clears
// everything and still sets loaded.
void Replace(std::map<std::string, AnimatorControllerDef, std::less<>> controllers,
             std::map<std::string, ClipData> clips = {}) {
    Lib().controllers = std::move(controllers);
    ForgetClips();
    for (auto& [path, data] : clips) SetClip(path, std::move(data));
    Lib().loaded = true;
}

}  // namespace

// A document that does not parse empties the library, while a bad entry costs only itself. The
// result is therefore true even when every entry was skipped.
bool AnimationLibrary::LoadText(std::string_view text, std::string_view origin) {
    const std::string from(origin);
    Json doc = ParseJsonOrDiscarded<Json>(text);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Animations: '" + from + "' is not a JSON object of controllers; no animator data is used");
        Replace({});
        return false;
    }
    std::map<std::string, AnimatorControllerDef, std::less<>> controllers;
    std::map<std::string, ClipData> clips;
    for (const auto& [name, states] : doc.items()) {
        if (name == kClipsKey) {
            if (!states.is_object()) {
                Debug::LogWarning("Animations: the clips section in '" + from + "' is not an object; no clips are used");
                continue;
            }
            for (const auto& [path, entry] : states.items()) {
                ClipData clip;
                if (path.empty()) {
                    Debug::LogWarning("Animations: a clip without a path in '" + from + "' is skipped");
                    continue;
                }
                if (ReadClip("Animations: " + from + ": clip '" + path + "'", entry, clip.length, clip.loop, clip.events))
                    clips[path] = std::move(clip);
            }
            continue;
        }
        if (!states.is_object()) {
            Debug::LogWarning("Animations: controller '" + name + "' in '" + from + "' is not an object; skipped");
            continue;
        }
        AnimatorControllerDef def;
        def.name = name;
        // The states are kept in file order because Animator starts in the first one.
        for (const auto& [stateName, entry] : states.items()) {
            AnimatorStateDef state;
            if (ReadState("Animations: " + name + "." + stateName, stateName, entry, state))
                def.states.push_back(std::move(state));
        }
        controllers[name] = std::move(def);
    }
    Replace(std::move(controllers), std::move(clips));
    return true;
}

bool AnimationLibrary::LoadFile(const std::filesystem::path& path) {
    // With an error code, is_directory reports a missing or unreadable path instead of throwing.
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

// The result points into the controllers map and dies with the next load or Unload. Animator
// copies the states out for that reason.
const AnimatorControllerDef* AnimationLibrary::Find(std::string_view controller) {
    if (!Lib().loaded) LoadFile(Application::dataPath() / "animations.json");
    auto it = Lib().controllers.find(controller);
    return it == Lib().controllers.end() ? nullptr : &it->second;
}

const AnimationClip* AnimationLibrary::FindClip(std::string_view path) {
    // An empty path is answered without triggering the first read of the data file.
    if (path.empty()) return nullptr;
    if (!Lib().loaded) LoadFile(Application::dataPath() / "animations.json");
    auto it = Lib().clips.find(path);
    return it != Lib().clips.end() && it->second.present ? it->second.clip.get() : nullptr;
}

const AnimationClip* AnimationLibrary::DefineClip(std::string_view path, float length, bool loop,
                                                  std::vector<AnimationEvent> events) {
    if (path.empty()) return nullptr;
    // The data has to be read first: otherwise the next lookup would load it, and Replace would
    // mark the clip defined here as absent.
    if (!Lib().loaded) LoadFile(Application::dataPath() / "animations.json");
    ClipData data;
    // Zero, negative, infinite and NaN lengths all become 1 s. Events outside the length are kept
    // here and passed over when a state plays.
    data.length = std::isfinite(length) && length > 0.0f ? length : AnimationClip::kDefaultLength;
    data.loop = loop;
    data.events = std::move(events);
    SortByTime(data.events);
    SetClip(std::string(path), std::move(data));
    // SetClip has just stored this path, so the lookup cannot miss.
    return Lib().clips.find(path)->second.clip.get();
}

std::vector<const AnimationClip*> AnimationLibrary::AllClips() {
    if (!Lib().loaded) LoadFile(Application::dataPath() / "animations.json");
    std::vector<const AnimationClip*> all;
    for (const auto& [path, entry] : Lib().clips) {
        if (entry.present) all.push_back(entry.clip.get());
    }
    return all;
}

// Controllers are freed, but clips only lose their mark, so clip pointers held elsewhere stay
// valid and come back to life if the next read has the same path.
void AnimationLibrary::Unload() {
    Lib().controllers.clear();
    ForgetClips();
    Lib().loaded = false;
}

}  // namespace engine
