#pragma once

#include "framework/lw/animation/LWDirPlayer.h"

/// A player that shows an action as soon as it is set.
class LWActionPlayer : public LWDirPlayer {
public:
    static LWActionPlayer* create() { return engine::create<LWActionPlayer>(); }

    /// The action that is running goes on, unless the data is another: then it starts over.
    void setAction(const char* action, int data = kNoActionData) override;
    void setName(const char* name) override;
    bool isActionShow(const char* action) const override;

    void holdAction(const char* action, int data = kNoActionData) override;
    std::string getHoldingAction() const override { return holdingAction_; }

private:
    std::string holdingAction_;
};
