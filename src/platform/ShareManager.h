#pragma once

#include <string>

#include "engine/script/ScriptHandler.h"

/// Shows the share menu for a text, a title, a picture and a link, and tells a script how it went. GL thread only.
class ShareManager : public virtual engine::Trackable {
public:
    static ShareManager* getManager();
    static void purgeSharedManager();

    /// The handler receives 1 for success or 0 for failure, and the platform's number.
    void initHandler(engine::ScriptHandler handler) { handler_ = std::move(handler); }

    void setShareContent(const std::string& text) { content_ = text; }
    void setShareTitle(const std::string& text) { title_ = text; }
    void setPictureUrl(const std::string& url) { pictureUrl_ = url; }
    void setRedirectUrl(const std::string& url) { redirectUrl_ = url; }
    void clearAllParam() { content_ = title_ = pictureUrl_ = redirectUrl_ = {}; }

    void showShareView();
    void callLuaFunc(int result, int platform) const;

    /// Gives the shell the keys and credentials of the settings, and this manager its default content.
    void initConfig();
    void initData();
    void initPlatformConfig();

private:
    static void onShareResult(int state, int platform);

    std::string content_;
    std::string title_;
    std::string pictureUrl_;
    std::string redirectUrl_;
    engine::ScriptHandler handler_;
};
