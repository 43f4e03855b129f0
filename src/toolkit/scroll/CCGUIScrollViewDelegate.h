#pragma once

#include "engine/core/RefPtr.h"

namespace CCGUI {

class CCGUIScrollView;

/// Hears what a scroll engine does. It is kept alive, as is the engine, while it is called.
class CCGUIScrollViewDelegate : public engine::Object {
public:
    virtual void scrollViewDidAnimateStop(CCGUIScrollView*) {}
    /// The glide has ended, or a touch has ended without dragging.
    virtual void scrollViewDidScrollStop(CCGUIScrollView*) {}
    virtual void scrollViewDidAnimateStart(CCGUIScrollView*) {}
    /// A dragging finger has lifted, and the glide begins.
    virtual void scrollViewDidScrollStart(CCGUIScrollView*) {}
    /// A picker wheel has turned.
    virtual void scrollViewDidReset(CCGUIScrollView*) {}
    /// After every immediate change of the offset, and in every frame of an animated one.
    virtual void scrollViewDidScroll(CCGUIScrollView*, bool animated) = 0;
    virtual void scrollViewDidZoom(CCGUIScrollView*) {}
    /// For paging delegates; the engine never calls it.
    virtual void scrollViewDidMoveSegment(CCGUIScrollView*, bool /*forward*/) {}
};

/// A listener that works for one widget, which it may outlive: scripts can hand it to another view.
template <class Owner>
class OwnedScrollDelegate : public CCGUIScrollViewDelegate {
public:
    explicit OwnedScrollDelegate(Owner* owner) : owner_(owner) {}

protected:
    /// Null once it is gone.
    engine::RefPtr<Owner> owner() const { return owner_.get(); }

private:
    engine::WeakPtr<Owner> owner_;
};

}  // namespace CCGUI
