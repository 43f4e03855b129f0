#pragma once

/// Something whose pictures come from files, at once or in a later frame.
class ILoader {
public:
    enum class State { kUnloaded = 0, kLoaded = 1, kLoading = 3 };

    virtual ~ILoader() = default;

    /// True when the pictures are there.
    virtual bool load() { return false; }

    bool isLoaded() const { return state_ == State::kLoaded; }
    State getLoaderState() const { return state_; }
    void setLoaderState(State state) { state_ = state; }

private:
    State state_ = State::kUnloaded;
};
