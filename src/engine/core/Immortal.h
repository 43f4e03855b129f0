#pragma once

namespace engine {

/// The process's one `T`, made on first use and never destroyed, so that it is still there for whatever runs at exit.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
