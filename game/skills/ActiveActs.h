#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Diagnostics of the running battle: how often each active effect class acted
// (reached its ActiveEffectAtStart) since the battle started. Read by the
// script driver's dump and the benchmarks; it decides nothing in the game.
//
// Each class raises its own row as the first step of its ActiveEffectAtStart:
//     ActiveActs::Raise(ActiveActs::Class::ActivePaladin);
class ActiveActs {
public:
    // One row per active effect class, sorted by name; Count is the number of rows.
    enum class Class : std::size_t {
        ActiveElfArcher,
        ActiveElfDemonHunter,
        ActiveElfHealer,
        ActiveElfThunderTanker,
        ActiveHumanFireMage,
        ActiveHunter,
        ActiveOrcKing,
        ActiveOrcThrow,
        ActiveOrcWarlock,
        ActivePaladin,
        ActivePriest,
        ActiveRogue,
        ActiveSummon,
        ActiveUndeadLichKing,
        ActiveUndeadMage,
        ActiveUndeadSilvanas,
        CastleHP,
        UnitHP,
        Count
    };
    static constexpr std::size_t kCount = static_cast<std::size_t>(Class::Count);

    // At the start of each battle.
    static void Reset() { acts_ = {}; }
    static void Raise(Class c) {
        if (c < Class::Count) ++acts_[static_cast<std::size_t>(c)];
    }
    static int Acts(Class c) { return c < Class::Count ? acts_[static_cast<std::size_t>(c)] : 0; }
    // The class's name as its effect templates name it ("" for Count).
    static constexpr std::string_view Name(Class c) {
        return c < Class::Count ? kNames[static_cast<std::size_t>(c)] : std::string_view{};
    }

private:
    static constexpr std::array<std::string_view, kCount> kNames = {
        "ActiveElfArcher", "ActiveElfDemonHunter", "ActiveElfHealer", "ActiveElfThunderTanker",
        "ActiveHumanFireMage", "ActiveHunter", "ActiveOrcKing", "ActiveOrcThrow", "ActiveOrcWarlock",
        "ActivePaladin", "ActivePriest", "ActiveRogue", "ActiveSummon", "ActiveUndeadLichKing",
        "ActiveUndeadMage", "ActiveUndeadSilvanas", "CastleHP", "UnitHP"};
    static inline std::array<int, kCount> acts_{};
};
