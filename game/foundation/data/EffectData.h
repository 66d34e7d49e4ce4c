/*
 * Defines an effect row that names its resources as text and gives timing and placement as
 * numbers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"
#include "game/combat/GenShootEffectType.h"

// One visual effect: template and sound resource paths, anchor and offset. Key: `name`.
#define EFFECT_COLUMNS(X)                                         \
    X(std::string, name, Name)                                    \
    X(std::string, desc, Desc)                                    \
    X(std::string, effectstring, Effectstring)                    \
    X(GenShootEffectType, genshooteffecttype, GENSHOOTEFFECTTYPE) \
    X(std::string, camerashakestring, Camerashakestring)          \
    X(float, delay, Delay)                                        \
    X(float, destroytime, Destroytime)                            \
    X(std::vector<float>, offeset, Offeset)                       \
    X(std::vector<float>, rotate, Rotate)                         \
    X(std::string, audiosource, Audiosource)
// `offeset` and `rotate` are lists, so their type does not promise a number of components; a
// reader has to know the size before indexing. `name` is the key, so renaming an effect in the
// data means changing the lookups too.
ENGINE_KEYED_TABLE_ROW(EffectData, EFFECT_COLUMNS, name)

using Effect = engine::DataTable<EffectData>;
