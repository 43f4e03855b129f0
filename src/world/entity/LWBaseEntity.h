#pragma once

#include <string>

#include "framework/lw/animation/IPlayer.h"
#include "world/grid/Cell.h"

enum class ViewType : int {
    /// Shown while in view, but its player neither loads nor plays.
    kStill = 1,
    kHidden = 2,
    /// Shown and animated while in view.
    kInView = 3,
    kAlways = 4,
};

/// An actor of the world: a place on the grid, an animation player, and the handlers through which scripts follow
/// it. It is hidden until a tick finds it in view.
///
/// Most operations may call scripts, which may remove the entity: native callers hold a reference across them.
class LWBaseEntity : public engine::Sprite {
public:
    static LWBaseEntity* create() { return engine::create<LWBaseEntity>(); }
    LWBaseEntity() { setVisible(false); }

    /// Tests whether it is in view, and takes its place in the drawing order.
    virtual void tick(int milliseconds);
    /// Removes the player, and drops the handlers of this class.
    virtual void dispose();

    // Place

    /// Takes a cell, or pixels. The node itself stays where it is unless `movesNode` is set.
    virtual void updatePos(int x, int y, bool isGrid, bool movesNode);
    engine::Point getGridPos() const { return cell_.toPoint(); }
    engine::Point getPixelPos() const { return pixel_; }
    /// Fixes the z-order, which otherwise puts higher rows behind lower ones.
    void setLockOrder(int zOrder);

    // Looks

    /// Replaces the player, which becomes a child. The play-over and key-frame handlers reach only the player that is
    /// there when they are registered.
    virtual void setPlayer(IPlayer* player);
    /// Null when there is none, or it has removed itself.
    IPlayer* getIPlayer() const;
    int getDir() const;
    /// For the next player.
    void setIsBindData(bool bind) { bindsData_ = bind; }
    /// Names the action for standing or, without `stand`, for moving.
    void setDaultAction(const std::string& action, bool stand) { (stand ? standAction_ : moveAction_) = action; }
    virtual void refreshAction() { playAction(standAction_); }
    void setEntityTexture(engine::Texture* texture) { setWholeTexture(texture); }

    /// The colour is the player's; opacity and scale go to the entity and to each child.
    void setColor(engine::Color3B color) override;
    engine::Color3B getColor() const override;
    void setOpacity(uint8_t opacity) override;
    void setScale(float scale) override;

    // Visibility. A type takes effect only in the running scene.

    void setViewType(ViewType type);
    ViewType getViewType() const { return viewType_; }
    /// Overrides the view type until it is unlocked.
    void lockViewType(ViewType type);
    void unlockViewType();
    bool isInView() const { return inView_; }
    /// Does nothing: the entity works it out itself.
    void setInView(bool) {}

    // Handlers. All but the last receive the entity first.

    void registerAfterUpdatePosHandler(engine::ScriptHandler handler) { afterUpdatePosHandler_ = std::move(handler); }
    /// Also receives whether it is in view now.
    void registerInViewHandler(engine::ScriptHandler handler) { inViewHandler_ = std::move(handler); }
    void registerPlayOverHandler(engine::ScriptHandler handler);
    /// Also receives the player's key-frame counts: so far, and in all.
    void registerKeyFrameHandler(engine::ScriptHandler handler);
    /// The action-update handler of this and later players.
    void registerUpdateHandler(engine::ScriptHandler handler);

    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    /// Kept for the scripts.
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    /// A moving entity pauses its walk while it is locked.
    bool isLock() const { return locked_; }
    void setLock(bool lock) { locked_ = lock; }

protected:
    virtual void afterUpdatePosHanlder() { afterUpdatePosHandler_(this); }

    /// A call for the player that reaches the entity for as long as that lives.
    template <class Entity>
    engine::CallFunc* callTo(void (Entity::*method)()) {
        const engine::WeakPtr weak(static_cast<Entity*>(this));
        return engine::CallFunc::create([weak, method] {
            if (const engine::RefPtr entity = weak.get()) (entity.get()->*method)();
        });
    }

    void playAction(const std::string& action);
    const std::string& standAction() const { return standAction_; }
    const std::string& moveAction() const { return moveAction_; }
    Cell cell() const { return cell_; }

private:
    void updateInViewState();
    engine::Rect viewBox() const;
    void applyViewType(ViewType type);
    void checkIsClarityHanlder();
    void actionOverHandler() { playOverHandler_(this); }
    void reachKeyFrameHandler();

    Cell cell_;
    engine::Point pixel_;
    int wantedZOrder_ = 0;
    engine::WeakPtr<IPlayer> player_;
    std::string standAction_ = "S";
    std::string moveAction_ = "M";
    ViewType viewType_ = ViewType::kInView;
    /// `kInView` is no lock.
    ViewType lockedViewType_ = ViewType::kInView;
    int id_ = 0;
    int type_ = 0;

    engine::ScriptHandler afterUpdatePosHandler_;
    engine::ScriptHandler inViewHandler_;
    engine::ScriptHandler playOverHandler_;
    engine::ScriptHandler keyFrameHandler_;
    engine::ScriptHandler updateHandler_;

    bool inView_ = false;
    bool locked_ = false;
    bool locksOrder_ = false;
    bool bindsData_ = false;
};
