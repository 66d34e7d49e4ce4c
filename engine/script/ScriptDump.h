#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// What a script sees of the objects: a subtree as JSON and the text shown on an element.
class ScriptDump {
public:
    // The object and everything under it: for each object its "name", "active" (its own
    // flag) and "activeInHierarchy", world "position" [x, y, z], "rect" [x, y, width,
    // height] in screen pixels (UI under a screen-space canvas), and what its UI parts
    // show: "text" (a label or an input field's text), "sprite" and "fill" (image),
    // "interactable" (any control, canvas groups included), "value" (slider), "isOn"
    // (toggle); an animator's "anim": {"state" (current state, "" when none), "speed"
    // (the state's speed times the animator's), "time" (normalised time)}; then its
    // "children".
    static nlohmann::ordered_json Of(const GameObject& go);

    // The text a player reads on the object: an input field's text, else its own label,
    // else the first label under it (inactive ones too); none when it has no label. The
    // markup of a rich-text label is left out ("<b>Ann</b>" reads "Ann"); a plain label
    // shows its text as written. Dumps keep the text as written.
    static std::optional<std::string> TextOf(const GameObject& go);

    // A float as the shortest decimal that reads back as it (0.3f prints 0.3); NaN and
    // infinities, which JSON cannot hold, as "nan", "inf" and "-inf".
    static nlohmann::ordered_json Number(float value);
};

}  // namespace engine
