#pragma once

#include <algorithm>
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
//
// An erased entry's storage is kept for the next new key (its value is reset at once, so
// nothing it held outlives the erase): a dictionary whose keys come and go, such as a
// unit's running buffs, stops touching the heap once it has been as full as it gets.
// `clear` gives everything back.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A copy holds the live entries only.
    OrderedMap(const OrderedMap& other) : entries_(other.begin(), other.end()), size_(other.size_), index_(other.index_) {}
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    OrderedMap(OrderedMap&& other) noexcept
        : entries_(std::move(other.entries_)),
          size_(std::exchange(other.size_, 0)),
          index_(std::move(other.index_)),
          spareNodes_(std::move(other.spareNodes_)) {}
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this != &other) {
            entries_ = std::move(other.entries_);
            size_ = std::exchange(other.size_, 0);
            index_ = std::move(other.index_);
            spareNodes_ = std::move(other.spareNodes_);
            other.entries_.clear();
            other.index_.clear();
            other.spareNodes_.clear();
        }
        return *this;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.begin() + static_cast<std::ptrdiff_t>(size_); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.begin() + static_cast<std::ptrdiff_t>(size_); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() {
        entries_.clear();
        index_.clear();
        spareNodes_.clear();
        size_ = 0;
    }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_t count(const K& key) const { return index_.count(key); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    // With a transparent hash (TextKeyHash), a key-like value is looked up as it is.
    template <class Q, class H = Hash, class = typename H::is_transparent>
    iterator find(const Q& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    template <class Q, class H = Hash, class = typename H::is_transparent>
    const_iterator find(const Q& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        return Append(key);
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
        const size_t at = it->second;
        spareNodes_.push_back(index_.extract(it));
        // The entry goes behind the live ones, its value reset, its key's storage kept.
        auto first = entries_.begin() + static_cast<std::ptrdiff_t>(at);
        std::rotate(first, first + 1, end());
        --size_;
        entries_[size_].second = V{};
        for (auto& [k, i] : index_) {
            if (i > at) --i;
        }
        return true;
    }

private:
    using Index = std::unordered_map<K, size_t, Hash, std::equal_to<>>;

    // A new entry for `key` at the end, in kept storage when there is some.
    V& Append(const K& key) {
        if (!spareNodes_.empty()) {
            typename Index::node_type node = std::move(spareNodes_.back());
            spareNodes_.pop_back();
            node.key() = key;
            node.mapped() = size_;
            index_.insert(std::move(node));
        } else {
            index_.emplace(key, size_);
        }
        if (size_ < entries_.size()) {
            entries_[size_].first = key;  // its value was reset when it was erased
        } else {
            entries_.emplace_back(key, V{});
        }
        return entries_[size_++].second;
    }

    std::vector<value_type> entries_;  // the live entries first, then the kept ones
    size_t size_ = 0;                  // live entries
    Index index_;
    std::vector<typename Index::node_type> spareNodes_;  // index nodes of erased keys
};

}  // namespace engine
