/*
 * Builds a JSON tree from a live object by reading its components and recursing through its
 * children, and separately finds the one text a player reads on it. Floats enter the tree through
 * Number, since NaN and infinity have no JSON form. Component keys are written only when the
 * component is present, so a missing key differs from an empty value. The ordered JSON type keeps
 * keys in the order they are set here.
 */
#include "engine/script/ScriptDump.h"

#include <charconv>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

using Json = nlohmann::ordered_json;

Json ScriptDump::Number(float value) {
    // These cases return a JSON string, so a consumer must accept either a string or a number
    // wherever a float is dumped.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Widening alone would print 0.3f as 0.30000001192092896; writing the shortest float text
    // "0.3" and parsing that as a double gives 0.3. The widened value stays as the result if the
    // conversion to text fails.
    double shortest = static_cast<double>(value);
    if (written.ec == std::errc{}) std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

namespace {

// A rich-text label draws its markup as colours and styles: the player reads the rest.
std::string Shown(const std::string& text, const Text* label) {
    // A null label counts as plain text, so an input field without a text component returns its
    // text unchanged.
    return label && label->richText ? RichText::Strip(text) : text;
}

}  // namespace

std::optional<std::string> ScriptDump::TextOf(const GameObject& go) {
    // The field comes first because its visible label is a separate component; that label only
    // decides whether markup is stripped. A component that is found ends the search even when its
    // text is empty.
    if (auto* field = go.GetComponent<InputField>()) return Shown(field->text(), field->textComponent.get());
    if (auto* label = go.GetComponent<Text>()) return Shown(label->text, label);
    if (auto* label = go.GetComponentInChildren<Text>(true)) return Shown(label->text, label);
    return std::nullopt;
}

Json ScriptDump::Of(const GameObject& go) {
    Json node = Json::object();
    node["name"] = go.name;
    node["active"] = go.activeSelf();
    node["activeInHierarchy"] = go.activeInHierarchy();
    Vector3 p = go.transform().position();
    node["position"] = Json::array({Number(p.x), Number(p.y), Number(p.z)});
    if (auto rect = RectTransform::ScreenRectOf(&go)) {
        node["rect"] = Json::array({Number(rect->x), Number(rect->y), Number(rect->width), Number(rect->height)});
    }
    // Only this object's own components are read, unlike in TextOf: a label further down appears
    // in its own child node.
    if (auto* field = go.GetComponent<InputField>()) {
        node["text"] = field->text();
    } else if (auto* label = go.GetComponent<Text>()) {
        node["text"] = label->text;
    }
    if (auto* image = go.GetComponent<Image>()) {
        // An image without a sprite gives an explicit null, which sets it apart from an object
        // with no image.
        node["sprite"] = image->sprite ? Json(image->sprite->name()) : Json(nullptr);
        node["fill"] = Number(image->fillAmount);
    }
    if (auto* control = go.GetComponent<Selectable>()) node["interactable"] = control->IsInteractable();
    if (auto* slider = go.GetComponent<Slider>()) node["value"] = Number(slider->value());
    if (auto* toggle = go.GetComponent<Toggle>()) node["isOn"] = toggle->isOn();
    if (auto* animator = go.GetComponent<Animator>()) {
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
        Json anim = Json::object();
        anim["state"] = state.name;
        anim["speed"] = Number(state.speed * state.speedMultiplier);
        anim["time"] = Number(state.normalizedTime);
        node["anim"] = std::move(anim);
    }
    Json children = Json::array();
    for (Transform* child : go.transform().children()) {
        // The pending check covers descendants only; the object passed in by the caller is dumped
        // whatever its state.
        const GameObject* c = child->gameObject();
        if (c && !c->IsDestroyPending()) children.push_back(Of(*c));
    }
    node["children"] = std::move(children);
    return node;
}

}  // namespace engine
