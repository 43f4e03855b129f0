#pragma once

#include <map>

#include "framework/lw/animation/IPlayer.h"

/// Presents several part players, its children, as one. Commands go to the parts; the leading part carries the
/// callbacks and answers the questions. A disposed group has no parts, though they stay its children.
class LWGroupPlayer : public IPlayer {
public:
    static LWGroupPlayer* create() { return engine::create<LWGroupPlayer>(); }

    /// How opaque the hair is drawn on a figure of that opacity.
    static uint8_t hairOpacityFor(uint8_t opacity);

    /// A second part of one part name is disposed, and gives false.
    bool addPartPlayer(IPlayer* part) override;
    bool removePartPlayer(const std::string& part) override;
    IPlayer* getPartPlayer(std::string_view part) const;
    bool isPartPlayer(const IPlayer* player) const { return player && player->getParentIPlayer() == this; }

    /// Brings a part that was added or shown late into step with the others.
    void update(IPlayer* part);
    using IPlayer::update;

    void dispose() override;
    /// Also shows or hides the group.
    void setInView(bool inView) override;
    /// Stacks the parts by their depths.
    void setDataChange(bool changed) override;

    // To every part

    bool load() override;
    void play() override;
    void stop() override;
    void gotoAndPlay(int frame) override;
    void gotoAndStop(int frame) override;
    void setSpeed(unsigned ticks) override;
    void setIsBindData(bool bind) override;
    void setColor(engine::Color3B color) override;
    void setOpacity(uint8_t opacity) override;

    // To the parts that are visible and not locked. A locked group ignores the first two.

    void setAction(const char* action, int data = kNoActionData) override;
    void setDir(int direction) override;
    void setPlayTimes(int times, bool remove) override;
    void setLoopFrame(int start, int end) override;
    void setLoopFrameTimes(int times) override;

    // To the leading part. The callbacks also reach one that is added later.

    void setPlayOverCall(engine::CallFunc* call) override;
    void setKeyFrameCall(engine::CallFunc* call) override;
    void setDataCall(engine::CallFunc* call) override;
    void setActionUpdateCall(engine::ScriptHandler handler) override;
    void setKeyFrame(int frame) override;
    void holdAction(const char* action, int data = kNoActionData) override;

    std::string getHoldingAction() const override { return ask(&IPlayer::getHoldingAction); }
    int getActionData() const override { return ask(&IPlayer::getActionData, kNoActionData); }
    bool isActionShow(const char* action) const override { return leader() && leader()->isActionShow(action); }
    int getMaxFrame() const override { return ask(&IPlayer::getMaxFrame); }
    LWAnimationFrame* getFrame(int index) const override { return leader() ? leader()->getFrame(index) : nullptr; }
    int getPlayFrameIndex() const override { return ask(&IPlayer::getPlayFrameIndex, -1); }
    int getKeyFrameTotalLoopTimes() const override { return ask(&IPlayer::getKeyFrameTotalLoopTimes); }
    int getKeyFrameLoopedTimes() const override { return ask(&IPlayer::getKeyFrameLoopedTimes); }
    float getTimeToPlayKeyFrame() const override { return ask(&IPlayer::getTimeToPlayKeyFrame); }
    std::optional<engine::Rect> getTouchRect() const override { return ask(&IPlayer::getTouchRect); }
    int getNameTopPos() const override { return ask(&IPlayer::getNameTopPos); }
    engine::Point getHeartPos() const override { return ask(&IPlayer::getHeartPos); }
    engine::Point getTriggerPos() const override { return ask(&IPlayer::getTriggerPos); }
    engine::Point getFootPos() const override { return ask(&IPlayer::getFootPos); }

private:
    /// The same as `getPartPlayer(kLeadingPart)`, which every tick of a walking figure asks for.
    IPlayer* leader() const;

    template <class Answer>
    Answer ask(Answer (IPlayer::*question)() const, Answer withoutLeader = {}) const {
        const IPlayer* part = leader();
        return part ? (part->*question)() : withoutLeader;
    }

    template <class Visitor>
    void forEachPart(Visitor visit);
    template <class Visitor>
    void forEachFollowingPart(Visitor visit);
    void handCallbacksTo(IPlayer& part) const;

    /// An entry counts only while `isPartPlayer` holds for it.
    std::map<std::string, engine::WeakPtr<IPlayer>, std::less<>> parts_;
    /// The entry of the leading part, kept apart so that asking for it reads none of the map.
    engine::WeakPtr<IPlayer> leader_;
    engine::RefPtr<engine::CallFunc> playOverCall_;
    engine::RefPtr<engine::CallFunc> keyFrameCall_;
    engine::RefPtr<engine::CallFunc> dataCall_;
};
