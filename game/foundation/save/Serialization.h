#pragma once

#include <vector>

#include "engine/io/Json.h"

namespace save {

// A list in an object. Lists are saved as bare arrays; nothing stores this wrapper.
template <class T>
struct Serialization {
    std::vector<T> target;
    std::vector<T> ToList() const { return target; }
};

template <class T>
void to_json(nlohmann::json& j, const Serialization<T>& v) {
    j = nlohmann::json{{"target", v.target}};
}
template <class T>
void from_json(const nlohmann::json& j, Serialization<T>& v) {
    j.at("target").get_to(v.target);
}

}  // namespace save
