#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of everything that a `WeakPtr` or a script can point at. Inherit it virtually, so that a class with several
/// trackable bases still has one identity.
class Trackable {
public:
    /// Outlives its object for as long as a weak pointer holds it.
    class Token {
    public:
        bool isAlive() const { return alive_.load(std::memory_order_acquire); }
        void hold() { holders_.fetch_add(1, std::memory_order_relaxed); }
        void drop();

    private:
        friend class Trackable;
        std::atomic<int> holders_ = 1;
        std::atomic<bool> alive_ = true;
    };

    Trackable() = default;
    /// A copy is another object: weak pointers stay with the original.
    Trackable(const Trackable&) noexcept {}
    Trackable& operator=(const Trackable&) noexcept { return *this; }
    virtual ~Trackable();

    /// Made on first use. Safe to ask for from any thread.
    Token& token() const;

    /// Makes every weak pointer and script reference taken so far read as gone. This ends the loan of an object that
    /// was lent to a script for one call.
    void expireWeakReferences();

private:
    mutable std::atomic<Token*> token_ = nullptr;
};

/// A pointer that becomes null when its object is destroyed. It does not keep the object alive, so the object is used
/// through it only on the thread that would destroy it.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object_(object), token_(object ? &object->token() : nullptr) { hold(); }
    WeakPtr(const WeakPtr& other) : object_(other.object_), token_(other.token_) { hold(); }
    WeakPtr(WeakPtr&& other) noexcept { swap(other); }
    WeakPtr& operator=(WeakPtr other) noexcept {
        swap(other);
        return *this;
    }
    ~WeakPtr() {
        if (token_) token_->drop();
    }

    T* get() const { return token_ && token_->isAlive() ? object_ : nullptr; }
    /// Asks the processor for what `get` and a first use will read, ahead of a loop's later turns.
    void prefetch() const {
        __builtin_prefetch(token_);
        __builtin_prefetch(object_);
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    void hold() {
        if (token_) token_->hold();
    }
    void swap(WeakPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(token_, other.token_);
    }

    T* object_ = nullptr;
    Trackable::Token* token_ = nullptr;
};

}  // namespace engine
