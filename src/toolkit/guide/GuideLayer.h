#pragma once

#include "engine/scene/Layer.h"
#include "engine/script/ScriptHandler.h"

namespace CCGUI {

/// Darkens the screen and swallows, ahead of every widget, the touches outside one rectangle.
class GuideLayer : public engine::Layer {
public:
    static GuideLayer* create() { return engine::create<GuideLayer>(); }
    bool init() override;

    /// The rectangle is in screen points. The handler is called, without arguments, for each touch outside it.
    void setRectShow(int x, int y, int width, int height, engine::ScriptHandler handler);
    /// Hidden, it also lets every touch through.
    void setGuideVisible(bool visible);
    /// Drops the handler.
    void removeLayer() { handler_ = nullptr; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Rect highlight_;
    engine::ScriptHandler handler_;
};

}  // namespace CCGUI
