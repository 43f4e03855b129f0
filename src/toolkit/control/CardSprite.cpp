/*
 * Turns a card by giving two sides opposite halves of one animation. Each flip builds new pictures
 * for the face and the back and removes those of the flip before. One side turns away in the first
 * half of the duration, and the other turns in during the second. Overlays built by setCard
 * outlive the flips and move into a new holder that turns with the face. They therefore appear
 * with the next flip after setCard, not at once.
 */
#include "toolkit/control/CardSprite.h"

#include <algorithm>

#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/TransformActions.h"
#include "framework/lw/text/CCLabelSDL.h"
#include "toolkit/image/ImageTexture.h"
#include "toolkit/text/CCGUIStringHelper.h"

using namespace engine;

namespace {

constexpr float kOverlaySide = 76;
constexpr float kFaceScale = 2;
constexpr int kFirstOverlayZOrder = 10;

// Null for an empty name as well as for a picture that cannot be found, so callers treat both as a
// missing side.
Sprite* cardPicture(const std::string& name) {
    const auto* image = name.empty() ? nullptr : CCGUI::ImageTexture::createWithFrameName(name.c_str());
    return image ? Sprite::createWithSpriteFrame(image->getSpriteFrame()) : nullptr;
}

}  // namespace

CardSprite* CardSprite::create(const char* faceName, const char* backName, float duration) {
    return engine::create<CardSprite>(faceName, backName, duration);
}

bool CardSprite::init(const char* faceName, const char* backName, float duration) {
    faceName_ = textOrEmpty(faceName);
    backName_ = textOrEmpty(backName);
    duration_ = duration;
    return true;
}

// The notes are not cleared, so a second call builds another copy of every overlay noted so far.
void CardSprite::setCard() {
    for (const auto& [frameName, position] : images_) {
        Sprite* picture = cardPicture(frameName);
        if (!picture) continue;
        const Size size = picture->getContentSize();
        // The longer side decides: 152 x 100 is scaled by 0.5 to 76 x 50. The 1 keeps an empty
        // picture from causing a division by zero.
        picture->setScale(kOverlaySide / std::max({size.width, size.height, 1.0f}));
        picture->setPosition(position);
        overlays_.emplace_back(picture);
    }
    for (const auto& [text, position, color, fontSize] : texts_) {
        CCLabelSDL* label = CCLabelSDL::create(text.c_str(), CCGUI::kDefaultFontName, fontSize);
        label->setColor(color);
        label->setPosition(position);
        overlays_.emplace_back(label);
    }
}

void CardSprite::flip(bool opens) {
    // Looked up before anything is removed, so a missing face leaves the card as it is and reports
    // no end.
    Sprite* face = cardPicture(faceName_);
    if (!face) return;
    const RefPtr self(this);
    // The list is emptied before the nodes go, and its weak pointers skip sides that have already
    // been destroyed.
    for (const WeakPtr<Node>& side : std::exchange(sides_, {})) {
        if (side) side->removeFromParent();
    }
    face->setScale(kFaceScale);
    turn(face, opens);
    // Comes before the check for a back, so that a card with a face alone still reports its end.
    reportEnd();
    // Without a back there is nothing to turn away, and the overlays stay off the card.
    Sprite* back = cardPicture(backName_);
    if (!back) return;
    // The back does the opposite of the face: it turns away when the card opens and in when it
    // closes.
    turn(back, !opens);
    turn(gatherOverlays(), opens);
}

Node* CardSprite::gatherOverlays() {
    Node* holder = Node::create();
    int zOrder = kFirstOverlayZOrder;
    for (Node* overlay : std::vector(overlays_)) {
        // An overlay may still hang in the holder of an earlier flip and must leave it before it
        // gets a new parent. The references in overlays_ keep it alive in between.
        overlay->removeFromParent();
        // Later overlays lie higher, from 10 upwards, so the texts of one setCard call cover its
        // pictures.
        holder->addChild(overlay, zOrder++);
    }
    return holder;
}

/// A node of its own waits for the end, so that a flip that another replaces still reports it, and the card's own
/// actions stay the script's.
void CardSprite::reportEnd() {
    Node* clock = Node::create();
    addChild(clock);
    clock->runAction(Sequence::create({DelayTime::create(duration_), CallFunc::create([card = WeakPtr(this), clock] {
                                           clock->removeFromParent();
                                           if (card) card->cardCallBack();
                                       })}));
}

/// In the first half one side turns edge-on; in the second the other turns in from there.
void CardSprite::turn(Node* side, bool turnsIn) {
    const float half = duration_ / 2;
    // With a duration of 0.6 the side that leaves orbits from 0 to 90 degrees in 0.3 s and is then
    // hidden. The one that comes waits 0.3 s, is shown edge-on at 270 and orbits to 360, which
    // faces the viewer.
    OrbitCamera* quarter = OrbitCamera::create(half, 1, 0, turnsIn ? 270 : 0, 90, 0, 0);
    std::vector<FiniteTimeAction*> steps = {quarter, Hide::create(), DelayTime::create(half)};
    if (turnsIn) steps = {DelayTime::create(half), Show::create(), quarter};
    // The side that comes in stays hidden until its Show step, or it would cover the one turning
    // away.
    side->setVisible(!turnsIn);
    side->runAction(Sequence::create(steps));
    addChild(side);
    // Held weakly, as the card owns its sides as children; the list serves the next flip to find
    // them.
    sides_.emplace_back(side);
}
