#pragma once

#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows: a node as large as the screen, placed by its lower left corner.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }

    Scene() { fillScreen(*this); }
    virtual bool init() { return true; }

    /// Gives a node the screen's size and a central anchor that does not move it.
    static void fillScreen(Node& node) {
        node.ignoreAnchorPointForPosition(true);
        node.setAnchorPoint({0.5f, 0.5f});
        node.Node::setContentSize(GLView::shared().getDesignResolutionSize());
    }
};

}  // namespace engine
