/*
 * Builds a scene by attaching its three ready-made layers, whose index serves as both z-order and
 * tag.
 */
#include "framework/lw/scene/LWGameScene.h"

LWGameScene* LWGameScene::gameSceneWithContext(const std::string& context) {
    const auto scene = engine::makeRef<LWGameScene>();
    return scene->initWithContext(context) ? scene.autoreleased() : nullptr;
}

bool LWGameScene::initWithContext(const std::string& context) {
    // Copied, and later used by the scene manager as the key.
    context_ = context;
    for (int tag = 0; tag < kLayerCount; ++tag) addChild(layers_[tag], tag, tag);
    return true;
}

engine::RefPtr<engine::Node> LWGameScene::makeLayer() {
    auto layer = engine::makeRef<Node>();
    layer->setAnchorPoint({0.5f, 0.5f});
    return layer;
}
