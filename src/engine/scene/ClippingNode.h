#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or only where it does not. The stencil's geometry counts, not its
/// colours. Clipping nodes nest.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    /// The stencil lives in this node's space and runs its actions with it, but is never shown. It has to be free of
    /// a parent; it counts among the children.
    void setStencil(Node* stencil);
    Node* getStencil() const;

    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

protected:
    void visitContents() override;

private:
    /// A hidden child around the stencil, which so enters, leaves and is cleaned up like any other node.
    WeakPtr<Node> stencilHolder_;
    bool inverted_ = false;
};

/// Shows its children only inside its content size. Cheaper than a stencil, but the box stays upright.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

protected:
    void visitContents() override;
};

}  // namespace engine
