#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/script/ScriptHandler.h"

/// A card that turns over in perspective, any number of times. It shows nothing until its first flip.
class CardSprite : public engine::Sprite {
public:
    /// The names are sprite frames or picture files; the face is shown at twice its size.
    static CardSprite* create(const char* faceName, const char* backName, float duration);
    using Sprite::init;
    bool init(const char* faceName, const char* backName, float duration);

    /// Notes what is to lie on the face. A picture is fitted into 76 x 76.
    void addImage(const std::string& frameName, engine::Point position) { images_.push_back({frameName, position}); }
    void addText(const std::string& text, engine::Color3B color, engine::Point position, float fontSize) {
        texts_.push_back({text, position, color, fontSize});
    }
    /// Builds all that has been noted, in addition to what was built before.
    void setCard();

    /// A flip replaces the picture of one that is under way, which still reports its end. Nothing happens when the face
    /// is missing.
    void openCard() { flip(true); }
    void closeCard() { flip(false); }

    /// Called without arguments at the end of each flip.
    void setCardHandler(engine::ScriptHandler handler) { handler_ = std::move(handler); }
    void cardCallBack() { handler_(); }

private:
    struct s_img {
        std::string frameName;
        engine::Point position;
    };
    struct s_tex {
        std::string text;
        engine::Point position;
        engine::Color3B color;
        float fontSize = 0;
    };

    void flip(bool opens);
    engine::Node* gatherOverlays();
    void turn(engine::Node* side, bool turnsIn);
    void reportEnd();

    std::string faceName_;
    std::string backName_;
    float duration_ = 0;
    std::vector<s_img> images_;
    std::vector<s_tex> texts_;
    std::vector<engine::RefPtr<engine::Node>> overlays_;
    std::vector<engine::WeakPtr<engine::Node>> sides_;
    engine::ScriptHandler handler_;
};
