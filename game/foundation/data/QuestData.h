/*
 * Defines a quest row with its text, type, goal numbers and rewards, reachable by position or by
 * name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/DataTable.h"

// One quest of the chain, addressed by position (quests cleared). Key: `questname`.
#define QUEST_COLUMNS(X)                         \
    X(std::string, questname, Questname)         \
    X(std::string, questdesc, Questdesc)         \
    X(std::string, questtype, Questtype)         \
    X(std::vector<int>, arrowidx, Arrowidx)      \
    X(int, repeat, Repeat)                       \
    X(int, value, Value)                         \
    X(int, count, Count)                         \
    X(int, rewardruby, Rewardruby)               \
    X(int, rewardgold, Rewardgold)               \
    X(int, rewarddia, Rewarddia)                 \
    X(std::string, prerewardtype, Prerewardtype) \
    X(int, prereward, Prereward)
// With 5 quests cleared the current quest is row 5, counting from 0, so a row inserted before it
// moves players already past that point to another quest.
ENGINE_KEYED_TABLE_ROW(QuestData, QUEST_COLUMNS, questname)

using Quest = engine::DataTable<QuestData>;
