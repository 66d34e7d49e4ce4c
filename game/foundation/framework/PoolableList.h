#pragma once

#include <concepts>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/InvalidOperationException.h"
#include "game/foundation/framework/IPoolabeObject.h"
#include "game/foundation/framework/ObjectPool.h"

namespace Kov {

// A list whose elements come from its own pool and go back to it when removed: Add() and
// Insert(index) pull a new element (its OnPull runs), Remove, RemoveAt and Clear push them
// back (their OnPush runs). Elements handed in from outside are refused. Elements are held
// by the list; callers see them as pointers, valid while the element is in the list.
// Every change counts up a version, and an enumeration fails once the list has changed.
template <class T>
    requires std::derived_from<T, IPoolabeObject> && std::default_initializable<T>
class PoolableList {
public:
    class PoolableEnumerator {
    public:
        explicit PoolableEnumerator(const PoolableList& list) : _list(&list), _version(list._version) {}

        bool MoveNext() {
            if (_version == _list->_version && _index < _list->Count()) {
                _current = _list->_list[static_cast<size_t>(_index)].get();
                ++_index;
                return true;
            }
            if (_version != _list->_version) throw InvalidOperationException("InvalidOperation_EnumFailedVersion");
            _current = nullptr;
            _index = _list->Count() + 1;
            return false;
        }

        T* Current() const { return _current; }

        void Reset() {
            if (_version != _list->_version) throw InvalidOperationException("InvalidOperation_EnumFailedVersion");
            _current = nullptr;
            _index = 0;
        }

        void Dispose() {}

    private:
        const PoolableList* _list;
        int _version;
        int _index = 0;
        T* _current = nullptr;
    };

    // For range-for; advancing after a change of the list throws like MoveNext.
    class iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;

        explicit iterator(const PoolableList& list) : _enumerator(list) { _done = !_enumerator.MoveNext(); }
        T* operator*() const { return _enumerator.Current(); }
        iterator& operator++() {
            _done = !_enumerator.MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _done; }

    private:
        PoolableEnumerator _enumerator;
        bool _done = false;
    };

    explicit PoolableList(int capacity = 16) : _objectPool(capacity) {
        _list.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    }

    T* Add() {
        std::unique_ptr<T> item = _objectPool.Pull();
        ++_version;
        T* raw = item.get();
        _list.push_back(std::move(item));
        return raw;
    }

    T* Insert(int index) {
        // Checked before pulling, so a bad index costs no element.
        if (index < 0 || index > Count()) {
            throw std::out_of_range("Insert: index " + std::to_string(index) + " out of range");
        }
        std::unique_ptr<T> item = _objectPool.Pull();
        ++_version;
        T* raw = item.get();
        _list.insert(_list.begin() + index, std::move(item));
        return raw;
    }

    // Elements come only from the list's own pool.
    void Add(std::unique_ptr<T> /*item*/) { throw InvalidOperationException("Use Add()"); }
    void Insert(int /*index*/, std::unique_ptr<T> /*item*/) { throw InvalidOperationException("Use Insert(index)"); }

    bool Remove(const T* item) {
        int index = IndexOf(item);
        if (index < 0) return false;
        std::unique_ptr<T> removed = std::move(_list[static_cast<size_t>(index)]);
        _list.erase(_list.begin() + index);
        ++_version;
        _objectPool.Push(std::move(removed));  // OnPush runs once it has left the list
        return true;
    }

    void RemoveAt(int index) {
        CheckIndex(index);
        auto& slot = _list[static_cast<size_t>(index)];
        slot->OnPush();  // while it is still in the list
        _objectPool.KeepIdle(std::move(slot));
        _list.erase(_list.begin() + index);
        ++_version;
    }

    void Clear() {
        size_t pushed = 0;
        try {
            for (; pushed < _list.size(); ++pushed) {
                _list[pushed]->OnPush();
                _objectPool.KeepIdle(std::move(_list[pushed]));
            }
        } catch (...) {
            // An OnPush failed: the elements already given back leave the list, the rest stay.
            _list.erase(_list.begin(), _list.begin() + static_cast<std::ptrdiff_t>(pushed));
            ++_version;
            throw;
        }
        ++_version;
        _list.clear();
    }

    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T* item) const {
        for (size_t i = 0; i < _list.size(); ++i) {
            if (_list[i].get() == item) return static_cast<int>(i);
        }
        return -1;
    }

    void CopyTo(std::span<T*> array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > array.size())
            throw std::out_of_range("CopyTo: arrayIndex " + std::to_string(arrayIndex) + " out of range");
        if (array.size() - static_cast<size_t>(arrayIndex) < _list.size())
            throw std::invalid_argument("CopyTo: the array is too small for the list");
        for (size_t i = 0; i < _list.size(); ++i) array[static_cast<size_t>(arrayIndex) + i] = _list[i].get();
    }

    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }

    T* operator[](int index) const {
        CheckIndex(index);
        return _list[static_cast<size_t>(index)].get();
    }

    // Replaces the element at `index` without passing either through the pool; the old one
    // is handed back to the caller.
    std::unique_ptr<T> Set(int index, std::unique_ptr<T> item) {
        CheckIndex(index);
        if (!item) throw std::invalid_argument("Set: no element given");
        ++_version;
        std::swap(_list[static_cast<size_t>(index)], item);
        return item;
    }

    PoolableEnumerator GetEnumerator() const { return PoolableEnumerator(*this); }
    iterator begin() const { return iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // Idle elements waiting in the list's pool.
    int idleCount() const { return _objectPool.idleCount(); }

private:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("index " + std::to_string(index) + " out of range");
    }

    std::vector<std::unique_ptr<T>> _list;
    ObjectPool<T> _objectPool;
    int _version = 0;
};

}  // namespace Kov
