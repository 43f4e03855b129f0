/*
 * Passes the frame time to the registered tickers, and holds removals back until the pass ends so
 * that the list does not shrink while it is walked.
 */
#include "framework/lw/base/util/LWTickMrg.h"

#include <algorithm>

bool LWTickMrg::holds(const Tickers& list, const ITicker* ticker) {
    return std::ranges::any_of(list, [ticker](const ITicker* listed) { return listed == ticker; });
}

void LWTickMrg::registerTick(ITicker* ticker) {
    if (ticker && !holds(tickers_, ticker)) tickers_.emplace_back(ticker);
}

void LWTickMrg::unRegisterTick(ITicker* ticker) {
    leaving_.emplace_back(ticker);
}

void LWTickMrg::tick(int milliseconds) {
    const engine::WeakPtr self(this);
    // An index stays valid when a ticker registers another and the vector reallocates.
    for (size_t i = 0; i < tickers_.size(); ++i) {
        if (ITicker* ticker = tickers_[i]) ticker->tick(milliseconds);
        // The tick may have destroyed this manager, and then no member may be touched.
        if (!self) return;
    }
    std::erase_if(tickers_, [this](const ITicker* ticker) { return !ticker || holds(leaving_, ticker); });
    leaving_.clear();
}
