#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Label.h"

namespace CCGUI {

/// A label that can be added to the touch dispatch. It claims nothing unless a subclass does.
class CEGUITouchLabelTTF : public engine::Label, public engine::TargetedTouchDelegate {
public:
    /// The caller holds the only reference.
    static engine::RefPtr<CEGUITouchLabelTTF> create() { return engine::makeRef<CEGUITouchLabelTTF>(); }
    bool init() { return true; }

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }
};

}  // namespace CCGUI
