#pragma once

#include "framework/lw/animation/LWBasePlayer.h"
#include "framework/lw/animation/data/LWDirData.h"

/// A player that finds its `.lw` file by name, action and direction, and takes its anchors, depth, key frame and
/// blending from it. While a file is missing or on its way, the animation before goes on.
class LWDirPlayer : public LWBasePlayer {
public:
    static LWDirPlayer* create() { return engine::create<LWDirPlayer>(); }

    /// True when the file was applied, or is the one that is shown.
    bool load() override;
    /// The answer of the cache's loader; null when the file cannot be read.
    void loadCompelte(LWDirData* record);
    /// Ignored between leaving the scene and entering it again.
    virtual void setDirData(LWDirData* record);

    /// Loads again, whatever the direction.
    void setDir(int direction) override;
    void setIsBindData(bool bind) override;
    void setDataCall(engine::CallFunc* call) override { dataCall_ = call; }

    void play() override;
    /// `play` does nothing while it is not ready.
    bool getReadyToPlay() const { return readyToPlay_; }
    void setReadyToPlay(bool ready) { readyToPlay_ = ready; }

    void updatePos(float x, float y) override;
    int getNameTopPos() const override { return data_ ? data_->file.nameTop : 0; }
    engine::Point getHeartPos() const override;
    engine::Point getTriggerPos() const override { return data_ ? data_->file.triggerPoint : engine::Point(); }
    engine::Point getFootPos() const override { return data_ ? data_->file.footPoint : engine::Point(); }

    void dispose() override;
    void onEnter() override;
    void onExit() override;

protected:
    void updateBlendFunc() override;

private:
    bool takesData() const { return !exited_ && !isDisposed(); }
    bool isAdditive() const { return data_ && data_->file.additive; }
    LWDirData* request(const std::string& animationName);
    void reload();
    void fallBackToDefaultArt();
    engine::Point placeByFoot() const;

    engine::RefPtr<LWDirData> data_;
    /// Of the file that is shown, without its folder.
    std::string animationName_;
    /// Of the file that was asked for last.
    std::string pendingKey_;
    engine::Point logicalPosition_;
    engine::RefPtr<engine::CallFunc> dataCall_;
    bool readyToPlay_ = true;
    bool exited_ = false;
};
