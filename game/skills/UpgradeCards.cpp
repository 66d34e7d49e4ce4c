/*
 * Turns a skill name and a suffix set into three card names, and reads the held record, value and
 * multiplier of each from the CardManager. Names builds a triple on the first request and keeps it
 * in a static table, which Read and SkillSteps::UpgradeBuffName both draw on.
 */
#include "game/skills/UpgradeCards.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "game/cards/CardManager.h"

namespace UpgradeCards {

namespace {

// is_transparent here and std::equal_to<> in the table let find() take a string_view directly;
// without both, each lookup would have to build a std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// One table per suffix set, keyed by the skill name.
using NameTable = std::unordered_map<std::string, std::array<std::string, 3>, NameHash, std::equal_to<>>;

// The two known sets are matched by content and need no key. Another set is found by its joined
// suffixes, "a", "b" and "c" giving "a|b|c", which builds text on each call.
NameTable& TableFor(const std::array<std::string_view, 3>& suffixes) {
    static NameTable skill;
    static NameTable stats;
    static std::unordered_map<std::string, NameTable> others;
    if (suffixes == kSkill) return skill;
    if (suffixes == kStats) return stats;
    return others[std::string(suffixes[0]) + "|" + std::string(suffixes[1]) + "|" + std::string(suffixes[2])];
}

}  // namespace

const std::array<std::string, 3>& Names(std::string_view skill, const std::array<std::string_view, 3>& suffixes) {
    NameTable& table = TableFor(suffixes);
    auto it = table.find(skill);
    if (it == table.end()) {
        const std::string base(skill);
        it = table
                 .emplace(base, std::array<std::string, 3>{base + std::string(suffixes[0]),
                                                           base + std::string(suffixes[1]),
                                                           base + std::string(suffixes[2])})
                 .first;
    }
    // Entries are never erased, and an unordered_map keeps its elements in place when it rehashes,
    // so the reference stays good as more skills are added.
    return it->second;
}

void Read(std::string_view skill, const std::array<std::string_view, 3>& suffixes, std::array<CardInfo*, 3> infos,
          std::array<float*, 3> values, std::array<float*, 3> perValues) {
    const CardManager* cards = CardManager::instance.get();
    if (!cards) {
        engine::Debug::LogWarning("Upgrade cards of " + std::string(skill) +
                                  ": no card manager; the upgrade cards count as missing");
    }
    const std::array<std::string, 3>& names = Names(skill, suffixes);
    for (size_t i = 0; i < 3; ++i) {
        const OwnedCard* held = cards ? cards->FindCardInfo(names[i]) : nullptr;
        if (held) {
            *infos[i] = *held;
        } else {
            // Emptied in place: the strings keep their room for the next use.
            infos[i]->cardName.clear();
            infos[i]->cardType.clear();
            infos[i]->cardLv = infos[i]->id = infos[i]->count = 0;
        }
    }
    // Looked up by name whether or not the loop above found the card held.
    for (size_t i = 0; i < 3; ++i) *values[i] = cards ? cards->GetCardInfoValue(names[i]) : -1.0f;
    for (size_t i = 0; i < 3; ++i) *perValues[i] = cards ? cards->GetCardInfoPerValue(names[i]) : -1.0f;
}

}  // namespace UpgradeCards
