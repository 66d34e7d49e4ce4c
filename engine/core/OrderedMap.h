#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash for text keys that also takes a string_view: a dictionary with it finds a key
// from a view or a literal without making a string first.
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// A dictionary that enumerates in insertion order. Replacing a value keeps its place;
// erasing moves the later entries up.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_t count(const K& key) const { return index_.count(key); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    // With a transparent hash (TextKeyHash), a key-like value is looked up as it is.
    template <class Q, class H = Hash, class = typename H::is_transparent>
    iterator find(const Q& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    template <class Q, class H = Hash, class = typename H::is_transparent>
    const_iterator find(const Q& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return entries_[it->second].second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return entries_[it->second].second;
    }

    // Adds or replaces (keeping the place of an existing key).
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_) {
            if (i > at) --i;
        }
        return true;
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace engine
