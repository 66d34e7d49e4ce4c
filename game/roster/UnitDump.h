#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/text/BigInteger.h"

// One unit of a template as a battle would field it, for the script player's `dump-unit`.
class UnitDump {
public:
    // A temporary unit with the identity of template `key` (the key's hero-table row
    // applied as the roster applies it to its templates, the template's squad record
    // copied): a player unit for "HERO" and "UNIT" rows, else an enemy. Its worn items
    // (player units only), stats and health are computed and read, then the unit is
    // destroyed; the template is left as it was. std::invalid_argument for a key without
    // a template or a hero-table row.
    //
    //   {"key", "slotType", "lv", "grade", "health", "damage", "attackSpeed", "range",
    //    "detectRange", "moveSpeed", "critical", "stats": {stat name: value, ...}}
    //
    // `stats` holds every stat whose summed value is not 0.
    static nlohmann::json Of(const std::string& key);
    // The damage of such a temporary unit, destroyed before it returns; the same errors.
    static engine::BigInteger Damage(const std::string& key);
};
