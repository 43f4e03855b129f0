/*
 * Draws children through a stencil or a scissor box, which is pushed before `Node::visitContents`
 * and popped after it, so that nested clips unwind in order. The stencil sits in a hidden holder,
 * which keeps the ordinary pass over the children from painting it; `visitContents` visits it
 * directly instead.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = makeAutoreleased<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == getStencil()) return;
    // Both stay referenced to the end, whatever the removal of the old holder lets go of.
    const RefPtr self(this);
    const RefPtr keepAlive(stencil);
    removeChild(stencilHolder_);
    if (!stencil) return;
    const RefPtr<Node> holder = makeRef<Node>();
    holder->setVisible(false);
    stencilHolder_ = holder.get();
    addChild(holder);
    holder->addChild(stencil);
}

Node* ClippingNode::getStencil() const {
    // The holder is an ordinary child and may have been removed from outside; then there is no
    // stencil.
    if (!stencilHolder_ || stencilHolder_->getParent() != this) return nullptr;
    return stencilHolder_->getChildrenCount() > 0 ? stencilHolder_->getChildren().front().get() : nullptr;
}

void ClippingNode::visitContents() {
    const RefPtr<Node> stencil = getStencil();
    if (!stencil) {
        // Without a stencil nothing is let through, or everything when inverted.
        if (inverted_) Node::visitContents();
        return;
    }
    Renderer& renderer = Renderer::shared();
    renderer.pushStencil([&stencil] { stencil->visit(); }, inverted_);
    Node::visitContents();
    renderer.popStencil();
}

ScissorNode* ScissorNode::create(Size size) {
    auto* node = makeAutoreleased<ScissorNode>();
    node->setContentSize(size);
    return node;
}

void ScissorNode::visitContents() {
    Renderer::shared().pushScissor(Rect({}, getContentSize()));
    Node::visitContents();
    Renderer::shared().popScissor();
}

}  // namespace engine
