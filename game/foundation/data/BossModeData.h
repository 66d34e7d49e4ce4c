/*
 * Lists the columns of a table whose two rows tune two game modes, so swapping the rows in the
 * data would swap the settings of the modes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// Enemy generation and rewards of the boss mode (row 0) and the raid mode (row 1).
#define BOSS_MODE_COLUMNS(X)                                                \
    X(std::vector<std::string>, clearrewardlist, Clearrewardlist)           \
    X(std::vector<float>, clearrewardlistcount, Clearrewardlistcount)       \
    X(std::vector<float>, clearrewardlistpercount, Clearrewardlistpercount) \
    X(int, perroundlvupcount, Perroundlvupcount)                            \
    X(int, gradeupcount, Gradeupcount)                                      \
    X(int, maxunitcountstart, Maxunitcountstart)                            \
    X(int, maxunitcountperlv, Maxunitcountperlv)                            \
    X(int, maxunit, Maxunit)                                                \
    X(std::vector<float>, gradefactor1, Gradefactor1)                       \
    X(std::vector<float>, gradefactor2, Gradefactor2)
// The reward names, counts and percounts are separate lists, and their types do not tie the
// lengths together. Counts are float here, while the stage rewards of the single mode use int.
ENGINE_TABLE_ROW(BossModeData, BOSS_MODE_COLUMNS)

using BossMode = engine::DataTable<BossModeData>;
