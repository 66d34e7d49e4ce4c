#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/NullReferenceException.h"
#include "engine/core/Object.h"

namespace engine {

// The only way one scene object keeps hold of another across frames. Reads as null
// once the object is destroyed; reaching through a null Ref throws NullReferenceException.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), handle_(p ? static_cast<const Object*>(p)->handle() : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), handle_(other.handle_) {}

    T* get() const { return (handle_ && handle_->alive) ? ptr_ : nullptr; }

    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceException();
        return p;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return get(); }

    // A Ref to the same object seen as another type; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() {
        ptr_ = nullptr;
        handle_.reset();
    }

private:
    template <class U>
    friend class Ref;

    T* ptr_ = nullptr;
    std::shared_ptr<detail::ObjectHandle> handle_;
};

}  // namespace engine
