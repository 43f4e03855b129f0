#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/action/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptHandler.h"
#include "framework/lw/animation/ILoader.h"

class LWAnimationFrame;

/// The sprite that shows a character, or one part of it. This base keeps the settings and plays nothing.
///
/// Loading calls scripts, and most operations may load: native callers hold a reference across them.
class IPlayer : public engine::Sprite, public ILoader {
public:
    enum Direction : int { kUp = 1, kRight, kDown, kLeft };
    static constexpr int kNoActionData = -1;
    /// The part that speaks for a group, and the one that stays more opaque than the rest.
    static constexpr char kLeadingPart[] = "clothes";
    static constexpr char kHairPart[] = "hair";

    /// Ends the player's use for good: it loads and plays nothing more. It stays in its parent.
    virtual void dispose() { disposed_ = true; }
    bool isDisposed() const { return disposed_; }
    virtual void tick(int /*milliseconds*/) {}

    // What it shows: the file folder + name + "_" + action + "_" + the direction's letter + ".lw"

    const std::string& getResourcesFolder() const { return resourcesFolder_; }
    void setResourcesFolder(const std::string& folder) { resourcesFolder_ = folder; }
    const std::string& getName() const { return name_; }
    /// Null is ignored.
    virtual void setName(const char* name);
    /// Null when there is none. The text lasts until the next change.
    const char* getAction() const { return action_ ? action_->c_str() : nullptr; }
    virtual void setAction(const char* action, int data = kNoActionData);
    virtual int getActionData() const { return actionData_; }
    virtual bool isActionShow(const char* /*action*/) const { return false; }
    /// Shows the action's last frame until another action is set.
    virtual void holdAction(const char* /*action*/, int /*data*/ = kNoActionData) {}
    virtual std::string getHoldingAction() const { return {}; }
    int getDir() const { return direction_; }
    /// Anything but a `Direction` is ignored.
    virtual void setDir(int direction);

    // The default art takes the place of the player's own when a required action has no file.

    const std::string& getDefalutFolder() const { return defaultFolder_; }
    void setDefalutFolder(const std::string& folder) { defaultFolder_ = folder; }
    const std::string& getDefaultName() const { return defaultName_; }
    void setDefaultName(const std::string& name) { defaultName_ = name; }
    void addRequiredAction(const std::string& action);
    bool isRequiredAction(const std::string& action) const;
    void removeRequiredAction(const std::string& action) { std::erase(requiredActions_, action); }
    void clearRequiredActions() { requiredActions_.clear(); }

    // Loading

    /// A player out of view neither loads nor plays.
    virtual void setInView(bool inView);
    /// Whether files are read by the cache's loader, one a frame, rather than at once.
    bool getDelayLoad() const { return delaysLoad_; }
    void setDelayLoad(bool delay) { delaysLoad_ = delay; }
    /// Whether the animations it has shown stay cached under the texture budget.
    bool getIsBindData() const { return bindsData_; }
    virtual void setIsBindData(bool bind) { bindsData_ = bind; }
    /// Both run whenever a file has been applied; the handler only for the leading part, which it receives.
    virtual void setDataCall(engine::CallFunc*) {}
    virtual void setActionUpdateCall(engine::ScriptHandler handler) { actionUpdateHandler_ = std::move(handler); }
    /// Tells the group that this player belongs to.
    virtual void setDataChange(bool changed);

    // Playing; see `LWAnimate`

    virtual void play() { playing_ = !disposed_; }
    virtual void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    virtual void gotoAndPlay(int /*frame*/) {}
    virtual void gotoAndStop(int /*frame*/) {}
    virtual void setSpeed(unsigned /*ticks*/) {}
    virtual void setLoopFrame(int /*start*/, int /*end*/) {}
    virtual void setLoopFrameTimes(int /*times*/) {}
    virtual void setPlayTimes(int /*times*/, bool /*remove*/) {}
    virtual void setPlayOverCall(engine::CallFunc*) {}
    virtual void setKeyFrame(int /*frame*/) {}
    virtual void setKeyFrameCall(engine::CallFunc*) {}

    virtual int getMaxFrame() const { return 0; }
    virtual LWAnimationFrame* getFrame(int /*index*/) const { return nullptr; }
    virtual int getPlayFrameIndex() const { return -1; }
    virtual int getKeyFrameTotalLoopTimes() const { return 0; }
    virtual int getKeyFrameLoopedTimes() const { return 0; }
    virtual float getTimeToPlayKeyFrame() const { return 0; }

    // Places

    /// Puts the figure's feet there.
    virtual void updatePos(float /*x*/, float /*y*/) {}
    /// Its origin is the offset of its centre from the actor.
    virtual std::optional<engine::Rect> getTouchRect() const { return touchRect_; }
    void setTouchRect(int x, int y, int width, int height) { touchRect_ = engine::Rect(x, y, width, height); }
    virtual int getNameTopPos() const { return 0; }
    virtual engine::Point getHeartPos() const { return {}; }
    virtual engine::Point getTriggerPos() const { return {}; }
    virtual engine::Point getFootPos() const { return {}; }

    /// Keeps one of the player's children centred on each frame's picture. Any other node is ignored.
    void setFollowingChild(engine::Node* child);
    engine::Node* getFollowingChild() const { return followingChild_; }

    /// For a shader program that samples `u_texture1`.
    engine::Texture* getMaskTexture() const { return mask_; }
    void setMaskTexture(engine::Texture* mask) { mask_ = mask; }

    // Groups

    virtual bool addPartPlayer(IPlayer*) { return false; }
    virtual bool removePartPlayer(const std::string& /*part*/) { return false; }
    const std::string& getPart() const { return part_; }
    void setPart(const std::string& part) { part_ = part; }
    /// The group that it is a part of. It leaves the group when it leaves its parent node, in whatever way.
    IPlayer* getParentIPlayer() const { return parentPlayer_; }
    void setParentIPlayer(IPlayer* group) { parentPlayer_ = group; }
    /// Parts of greater depth are drawn on top.
    int getDepth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    /// A locked part ignores its group's action, direction and loop settings.
    bool getLockAction() const { return locksAction_; }
    void setLockAction(bool lock) { locksAction_ = lock; }

    // Kept for the scripts

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    bool getIsBindDepth() const { return bindsDepth_; }
    void setIsBindDepth(bool bind) { bindsDepth_ = bind; }

    using Sprite::setTextureRect;
    void setTextureRect(const engine::Rect& rect, bool rotated, engine::Size untrimmedSize) override;
    void draw() override;

protected:
    virtual void beforeDraw();
    virtual void afterDraw();
    void onDetached() override { parentPlayer_ = nullptr; }

    bool isInView() const { return inView_; }
    void setInViewFlag(bool inView) { inView_ = inView; }
    const engine::ScriptHandler& actionUpdateHandler() const { return actionUpdateHandler_; }
    const std::vector<std::string>& requiredActions() const { return requiredActions_; }

private:
    void placeFollowingChild();

    std::string resourcesFolder_;
    std::string name_;
    std::optional<std::string> action_;
    int actionData_ = kNoActionData;
    int direction_ = kRight;
    std::string defaultFolder_;
    std::string defaultName_;
    std::vector<std::string> requiredActions_;

    engine::ScriptHandler actionUpdateHandler_;
    engine::Rect touchRect_;
    engine::RefPtr<engine::Node> followingChild_;
    engine::RefPtr<engine::Texture> mask_;
    std::string part_;
    engine::WeakPtr<IPlayer> parentPlayer_;
    int depth_ = 0;
    int id_ = 0;

    bool disposed_ = false;
    bool inView_ = false;
    bool playing_ = false;
    bool delaysLoad_ = false;
    bool bindsData_ = false;
    bool bindsDepth_ = false;
    bool locksAction_ = false;
};
