#pragma once

#include <vector>

#include "framework/lw/base/util/ITicker.h"
#include "framework/lw/base/util/Singleton.h"

/// Ticks its tickers in the order they were registered. It does not own them; one that is destroyed drops out.
class LWTickMrg : public Singleton<LWTickMrg>, public virtual engine::Trackable {
public:
    /// A ticker is in the list once. One that is registered during a pass is ticked in that pass.
    void registerTick(ITicker* ticker);
    /// Takes effect at the end of the running or next pass, even when the ticker is registered again before that.
    void unRegisterTick(ITicker* ticker);
    void tick(int milliseconds);

private:
    using Tickers = std::vector<engine::WeakPtr<ITicker>>;

    static bool holds(const Tickers& list, const ITicker* ticker);

    Tickers tickers_;
    Tickers leaving_;
};
