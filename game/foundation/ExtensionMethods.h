#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/math/Color.h"

// Small list and colour helpers. Draws come from the world's shared random source
// unless noted.
class ExtensionMethods {
public:
    // For every position, swaps with a position drawn over the whole list. This is not
    // an even shuffle, and the game's draws are tuned with it as it is.
    template <class E>
    static void Shuffle(std::vector<E>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            int j = engine::Random::Range(0, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // Shuffles [first, end) in place; a bad range is logged and leaves the list alone.
    template <class E>
    static void Shuffle(std::vector<E>& list, int first, int end) {
        if (first < 0 || first >= end || static_cast<int>(list.size()) < end) {
            engine::Debug::LogError("Invalid index begin(" + std::to_string(first) + ") end(" + std::to_string(end) +
                                    ")");
            return;
        }
        for (int i = first; i < end; ++i) {
            int j = engine::Random::Range(first, end);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // A uniformly drawn element; the empty value for an empty list.
    template <class E>
    static E Rand(const std::vector<E>& list) {
        if (list.empty()) return E{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    // Any other sequence: each element gets a fresh random 128-bit key and the smallest
    // key wins. Uses its own generator, not the shared source.
    template <class Range>
        requires(!std::is_same_v<std::decay_t<Range>, std::vector<std::ranges::range_value_t<Range>>>)
    static std::ranges::range_value_t<Range> Rand(const Range& sequence) {
        using E = std::ranges::range_value_t<Range>;
        engine::SystemRandom keys;
        const E* best = nullptr;
        std::pair<uint64_t, uint64_t> bestKey{};
        for (const E& element : sequence) {
            std::pair<uint64_t, uint64_t> key{keys.NextUInt64(), keys.NextUInt64()};
            if (!best || key < bestKey) {
                best = &element;
                bestKey = key;
            }
        }
        return best ? *best : E{};
    }

    // A pick weighted by `weights` (same length as the list).
    template <class E>
    static E RandByProb(const std::vector<E>& list, const std::vector<float>& weights) {
        if (weights.size() != list.size()) {
            engine::Debug::LogError("has Not same length");
            return E{};
        }
        // Summed the way the runtime sums a float list: in double, then back to float.
        double total = 0.0;
        for (float w : weights) total += w;
        float r = engine::Random::Range(0.0f, static_cast<float>(total));
        for (size_t i = 0; i < list.size(); ++i) {
            r -= weights[i];
            if (r <= 0.0f) return list[i];
        }
        engine::Debug::LogError("Something Wrong!!");
        return E{};
    }

    template <class E>
    static bool TryPop(std::vector<E>& list, E& element) {
        if (list.empty()) {
            element = E{};
            return false;
        }
        element = std::move(list.back());
        list.pop_back();
        return true;
    }

    template <class E>
    static E Pop(std::vector<E>& list) {
        E element{};
        TryPop(list, element);
        return element;
    }

    template <class C>
    static bool IsEmpty(const C& collection) {
        return static_cast<long long>(collection.size()) <= 0;
    }

    static engine::Color ChangeAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};
