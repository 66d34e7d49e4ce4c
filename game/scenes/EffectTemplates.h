#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The templates of the battle's effects, as simple visuals from data/effects.json:
//
//   { "templates": {
//       "Effect/HitSlash": { "shape": "Circle", "size": [0.9, 0.9, 0.9],   a shape in the world
//                            "color": [1, 0.9, 0.5, 0.8], "center": [0, 1, 0],
//                            "life": 0.5 },                  seconds until it goes by itself
//       "BuffIcon": { "icon": { "size": [40, 40], "fontSize": 20 } },   a UI icon: child 0
//                                                                         its image, child 1
//                                                                         its count text
//       "Effect/PassiveX": { "effect": { "class": "PassiveX",         an effect class (see
//                                        "targetEffect": "Effect/Y",   EffectClassRegistry)
//                                        "skillSound": "Sound/Z" } } } }   and its fields;
//                                                                      with no shape, an
//                                                                      unseen carrier
//
// A template is registered under its key as a resource path. A bad entry is logged with
// the file and its key and skipped; a missing or broken file registers nothing.
class EffectTemplates {
public:
    // Registers the templates of the data file (read once a program).
    static void Register();
    // Registers the templates of a JSON text; answers the paths it registered.
    static std::vector<std::string> RegisterText(std::string_view json, std::string_view origin);
    static std::filesystem::path FilePath();
};
