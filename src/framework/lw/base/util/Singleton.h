#pragma once

#include <atomic>
#include <cstdlib>
#include <mutex>

/// The process-wide `T`: made on first use, released by hand or at process exit, and made afresh by the next use.
/// Any thread may ask for it; it is released only once the other threads have let go of it.
template <class T>
class Singleton {
public:
    static T* getInstancePtr() {
        if (T* instance = existingInstance()) return instance;
        const std::lock_guard lock(creation_);
        if (!existingInstance()) {
            instance_ = new T();
            std::call_once(exitRelease_, [] { std::atexit(releaseInstance); });
        }
        return instance_;
    }

    /// Null when there is none; for code that runs during teardown and must not bring it back.
    static T* existingInstance() { return instance_.load(std::memory_order_acquire); }

    static void releaseInstance() {
        // Forgotten only afterwards: scripts that its destructor calls must not make a second one.
        if (releasing_.exchange(true)) return;
        delete existingInstance();
        instance_ = nullptr;
        releasing_ = false;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> instance_ = nullptr;
    static inline std::atomic<bool> releasing_ = false;
    static inline std::mutex creation_;
    static inline std::once_flag exitRelease_;
};

/// A `Singleton` that scripts reach as `sharedManager`.
template <class T>
class IManager : public Singleton<T> {
public:
    static T* sharedManager() { return Singleton<T>::getInstancePtr(); }

protected:
    IManager() = default;
    ~IManager() = default;
};
