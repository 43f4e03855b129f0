#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// A strong reference to an `Object`. `RefPtr self(this);` keeps an object alive across a call that may remove it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    /// The old object is released last, so its destructor already sees the new value here.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Changes no count: a list that moves its elements by swapping them, as `std::rotate` does, only moves pointers.
    friend void swap(RefPtr& first, RefPtr& second) noexcept { std::swap(first.object_, second.object_); }

    /// Takes over a reference that the caller holds.
    static RefPtr adopt(T* object) {
        RefPtr adopted;
        adopted.object_ = object;
        return adopted;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

    /// The object, kept alive until the end of the frame: what a `create` function returns.
    T* autoreleased() const {
        if (object_) {
            object_->retain();
            object_->autorelease();
        }
        return object_;
    }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    return RefPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Constructs an autoreleased object.
template <class T, class... Arguments>
T* makeAutoreleased(Arguments&&... arguments) {
    return makeRef<T>(std::forward<Arguments>(arguments)...).autoreleased();
}

/// Two-phase construction: an autoreleased object whose `init` accepted the arguments, or null.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    const RefPtr<T> object = makeRef<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object.autoreleased() : nullptr;
}

}  // namespace engine
