/*
 * Declares a scene that is a fixed stack of three nodes, with add, remove and look-up calls that
 * pass straight on to the layer they name. The layers exist from construction, while
 * initWithContext attaches them to the scene, so content may be added before that but is not part
 * of the scene's tree until then.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

/// One screen of the game: the world at the back, the UI over it, and dialogs in front.
class LWGameScene : public engine::Layer {
public:
    /// Both the tag and the z-order of each layer.
    enum LayerTag : int { kGameLayer = 0, kUILayer = 1, kDialogLayer = 2, kLayerCount };

    static LWGameScene* gameSceneWithContext(const std::string& context);
    bool initWithContext(const std::string& context);
    const std::string& getContext() const { return context_; }

    void addGameLayer(Node* node) { layers_[kGameLayer]->addChild(node); }
    void addUILayer(Node* node) { layers_[kUILayer]->addChild(node); }
    void addDialogLayer(Node* node) { layers_[kDialogLayer]->addChild(node); }

    // The tag is that of a child inside the layer, not a LayerTag.
    void removeGameLayer(int tag, bool cleanup) { layers_[kGameLayer]->removeChildByTag(tag, cleanup); }
    void removeUILayer(int tag, bool cleanup) { layers_[kUILayer]->removeChildByTag(tag, cleanup); }
    void removeDialogLayer(int tag, bool cleanup) { layers_[kDialogLayer]->removeChildByTag(tag, cleanup); }
    void removeGameLayer(Node* node, bool cleanup) { layers_[kGameLayer]->removeChild(node, cleanup); }
    void removeUILayer(Node* node, bool cleanup) { layers_[kUILayer]->removeChild(node, cleanup); }
    void removeDialogLayer(Node* node, bool cleanup) { layers_[kDialogLayer]->removeChild(node, cleanup); }

    Node* getGameLayerByTag(int tag) const { return layers_[kGameLayer]->getChildByTag(tag); }
    Node* getUILayerByTag(int tag) const { return layers_[kUILayer]->getChildByTag(tag); }
    Node* getDialogLayerByTag(int tag) const { return layers_[kDialogLayer]->getChildByTag(tag); }
    /// One of the three layers themselves.
    Node* getSceneLayerByTag(int tag) const { return getChildByTag(tag); }

private:
    // Static because it runs in a member initializer, before the scene is fully built.
    static engine::RefPtr<Node> makeLayer();

    // The pointers are const, so a layer cannot be swapped or become null during the scene's life.
    const std::array<engine::RefPtr<Node>, kLayerCount> layers_ = {makeLayer(), makeLayer(), makeLayer()};
    std::string context_;
};
