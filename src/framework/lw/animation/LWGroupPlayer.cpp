/*
 * Passes commands on to the part players and takes its answers from the leading one. Parts are
 * found by name through weak pointers, and membership rests on the part's own link to its group,
 * so an entry may outlast its part and is skipped from then on. Action and direction go to the
 * parts first and are then recorded here, from where update() gives them to a part that missed
 * them. Callbacks are kept as well, for a leading part that is added later.
 */
#include "framework/lw/animation/LWGroupPlayer.h"

#include <algorithm>

#include "engine/core/Assert.h"

using namespace engine;

namespace {

// Holds until the next setDataChange(true) replaces it with the part's depth.
constexpr int kNewPartZOrder = 999;
constexpr int kExtraHairOpacity = 60;

}  // namespace

/// In the order of their names. A part may call scripts that add and remove parts.
template <class Visitor>
void LWGroupPlayer::forEachPart(Visitor visit) {
    for (auto entry = parts_.begin(); entry != parts_.end();) {
        // Copied because the visit may erase this entry and so end the iterator. The search then
        // goes on behind the name, so a part added meanwhile under an earlier name is not visited
        // in this round.
        const std::string name = entry->first;
        if (const RefPtr part = entry->second.get(); isPartPlayer(part)) visit(*part);
        entry = parts_.upper_bound(name);
    }
}

template <class Visitor>
void LWGroupPlayer::forEachFollowingPart(Visitor visit) {
    forEachPart([&](IPlayer& part) {
        if (!part.getLockAction() && part.isVisible()) visit(part);
    });
}

uint8_t LWGroupPlayer::hairOpacityFor(uint8_t opacity) {
    // Added as int, so the sum cannot wrap: 100 gives 160, while 220 gives 280 and is cut to
    // kOpaque.
    return static_cast<uint8_t>(std::min<int>(opacity + kExtraHairOpacity, kOpaque));
}

bool LWGroupPlayer::addPartPlayer(IPlayer* part) {
    if (!part || isDisposed() || isPartPlayer(part)) return false;
    if (!ENGINE_ASSERT_MSG(!part->getParent(), "addPartPlayer: the part already has a parent")) return false;
    const RefPtr keepAlive(part);
    part->setInView(isInView());
    part->setIsBindData(getIsBindData());
    part->setDelayLoad(getDelayLoad());
    // Checked after the settings above, since they may load and so run scripts that add a part of
    // the same name.
    if (getPartPlayer(part->getPart())) {
        part->dispose();
        return false;
    }
    addChild(part, kNewPartZOrder);
    // Entering the scene may run scripts that take the part out again; it is then not entered in
    // the map.
    if (part->getParent() != this) return false;

    // Parts that left through their parent node are still listed; their entries are cleared out
    // here.
    std::erase_if(parts_, [this](const auto& entry) { return !isPartPlayer(entry.second); });
    parts_[part->getPart()] = part;
    if (part->getPart() == kLeadingPart) leader_ = part;
    part->setParentIPlayer(this);
    if (part->getPart() == kLeadingPart) handCallbacksTo(*part);
    part->setOpacity(part->getPart() == kHairPart ? hairOpacityFor(getOpacity()) : getOpacity());
    // Copied once, on joining, so the new part can fall back to default art for the same actions.
    for (const std::string& action : requiredActions()) part->addRequiredAction(action);
    return true;
}

void LWGroupPlayer::handCallbacksTo(IPlayer& part) const {
    if (playOverCall_) part.setPlayOverCall(playOverCall_);
    if (keyFrameCall_) part.setKeyFrameCall(keyFrameCall_);
    if (actionUpdateHandler()) part.setActionUpdateCall(actionUpdateHandler());
    if (dataCall_) part.setDataCall(dataCall_);
}

bool LWGroupPlayer::removePartPlayer(const std::string& part) {
    IPlayer* player = getPartPlayer(part);
    // Leaving the parent node also clears the part's link to the group. The map entry stays
    // behind, but no longer counts.
    if (player) removeChild(player);
    return player != nullptr;
}

IPlayer* LWGroupPlayer::leader() const {
    IPlayer* part = leader_.get();
    // The pointer may still lead to a living player that has left the group, so membership is
    // checked on each call.
    return isPartPlayer(part) ? part : nullptr;
}

IPlayer* LWGroupPlayer::getPartPlayer(std::string_view part) const {
    const auto found = parts_.find(part);
    return found != parts_.end() && isPartPlayer(found->second) ? found->second.get() : nullptr;
}

void LWGroupPlayer::update(IPlayer* part) {
    if (!isPartPlayer(part) || !part->isVisible()) return;
    const RefPtr keepAlive(part);
    // The group's own record is named explicitly, because its getActionData() would ask the
    // leading part instead.
    part->setAction(getAction(), IPlayer::getActionData());
    part->setDir(getDir());
    // The frame is the leading part's, or -1 when there is none. A part that stands still is moved
    // to it without being started.
    if (part->isPlaying()) {
        part->gotoAndPlay(getPlayFrameIndex());
    } else {
        part->gotoAndStop(getPlayFrameIndex());
    }
}

void LWGroupPlayer::dispose() {
    playOverCall_ = keyFrameCall_ = dataCall_ = nullptr;
    // isPartPlayer reads this link, so clearing it ends the membership of parts that remain
    // children.
    forEachPart([](IPlayer& part) { part.setParentIPlayer(nullptr); });
    parts_.clear();
    leader_ = nullptr;
    IPlayer::dispose();
}

void LWGroupPlayer::setInView(bool inView) {
    setInViewFlag(inView);
    setVisible(inView);
    forEachPart([&](IPlayer& part) {
        if (part.getLockAction()) return;
        part.setInView(inView);
        // Parts coming into view take on the group's action and direction and the leading part's
        // frame.
        if (inView) update(&part);
    });
}

void LWGroupPlayer::setDataChange(bool changed) {
    if (!changed) return;
    forEachPart([](IPlayer& part) {
        if (part.getZOrder() != part.getDepth()) part.setZOrder(part.getDepth());
    });
}

bool LWGroupPlayer::load() {
    if (!isLoaded()) forEachPart([](IPlayer& part) { part.load(); });
    // The group counts as loaded whatever its parts answer; each part keeps its own loader state.
    setLoaderState(State::kLoaded);
    return true;
}

void LWGroupPlayer::play() {
    forEachPart([](IPlayer& part) { part.play(); });
}

void LWGroupPlayer::stop() {
    forEachPart([](IPlayer& part) { part.stop(); });
}

void LWGroupPlayer::gotoAndPlay(int frame) {
    forEachPart([=](IPlayer& part) { part.gotoAndPlay(frame); });
}

void LWGroupPlayer::gotoAndStop(int frame) {
    forEachPart([=](IPlayer& part) { part.gotoAndStop(frame); });
}

void LWGroupPlayer::setSpeed(unsigned ticks) {
    forEachPart([=](IPlayer& part) { part.setSpeed(ticks); });
}

void LWGroupPlayer::setIsBindData(bool bind) {
    IPlayer::setIsBindData(bind);
    forEachPart([=](IPlayer& part) { part.setIsBindData(bind); });
}

void LWGroupPlayer::setColor(Color3B color) {
    IPlayer::setColor(color);
    forEachPart([=](IPlayer& part) { part.setColor(color); });
}

void LWGroupPlayer::setOpacity(uint8_t opacity) {
    IPlayer::setOpacity(opacity);
    setOpacityOfChildren(opacity);
}

void LWGroupPlayer::setAction(const char* action, int data) {
    if (getLockAction()) return;
    // The text may be a player's own, which the parts' handlers can change.
    const std::string text(action ? action : "");
    // Null is handed on as null, not as an empty text.
    const char* const kept = action ? text.c_str() : nullptr;
    forEachFollowingPart([=](IPlayer& part) { part.setAction(kept, data); });
    // Recorded even if no part followed, so that update() can pass it on later.
    IPlayer::setAction(kept, data);
}

void LWGroupPlayer::setDir(int direction) {
    if (getLockAction()) return;
    forEachFollowingPart([=](IPlayer& part) { part.setDir(direction); });
    IPlayer::setDir(direction);
}

// This and the loop settings are not recorded by the group, so update() does not bring them to a
// part that joins or appears later.
void LWGroupPlayer::setPlayTimes(int times, bool remove) {
    forEachFollowingPart([=](IPlayer& part) { part.setPlayTimes(times, remove); });
}

void LWGroupPlayer::setLoopFrame(int start, int end) {
    forEachFollowingPart([=](IPlayer& part) { part.setLoopFrame(start, end); });
}

void LWGroupPlayer::setLoopFrameTimes(int times) {
    forEachFollowingPart([=](IPlayer& part) { part.setLoopFrameTimes(times); });
}

void LWGroupPlayer::setPlayOverCall(CallFunc* call) {
    // Stored even without a leading part; handCallbacksTo gives it to one that joins.
    playOverCall_ = call;
    if (IPlayer* part = leader()) part->setPlayOverCall(call);
}

void LWGroupPlayer::setKeyFrameCall(CallFunc* call) {
    keyFrameCall_ = call;
    if (IPlayer* part = leader()) part->setKeyFrameCall(call);
}

void LWGroupPlayer::setDataCall(CallFunc* call) {
    dataCall_ = call;
    if (IPlayer* part = leader()) part->setDataCall(call);
}

void LWGroupPlayer::setActionUpdateCall(ScriptHandler handler) {
    IPlayer::setActionUpdateCall(handler);
    if (IPlayer* part = leader()) part->setActionUpdateCall(std::move(handler));
}

void LWGroupPlayer::setKeyFrame(int frame) {
    // Not kept for a later leading part. An LWDirPlayer also replaces it with the file's own key
    // frame when it next applies one.
    if (IPlayer* part = leader()) part->setKeyFrame(frame);
}

void LWGroupPlayer::holdAction(const char* action, int data) {
    // The group's own recorded action stays as it was. The reference keeps the part alive through
    // scripts that a load may run.
    if (const RefPtr part = leader()) part->holdAction(action, data);
}
