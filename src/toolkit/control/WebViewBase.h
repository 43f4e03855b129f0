#pragma once

#include <string>

#include "engine/core/Bytes.h"

namespace CCGUI {

inline constexpr char kWebViewJNIPakageName[] = "com/utilities/webview/RMWebView";

/// A platform's web view, which is drawn above the game's surface.
class WebViewBase {
public:
    explicit WebViewBase(const char* name) : name_(engine::textOrEmpty(name)) {}
    WebViewBase(const WebViewBase&) = delete;
    WebViewBase& operator=(const WebViewBase&) = delete;
    virtual ~WebViewBase() = default;

    virtual void updateURL(const char* /*url*/) {}
    virtual void removeWebView() {}
    /// The size is in screen pixels.
    virtual void showWebView(const char* /*url*/, float /*width*/, float /*height*/) {}

private:
    std::string name_;
};

/// The Java shell's one web view. Without Java, or without that object, nothing happens.
class WebView_ANDROID final : public WebViewBase {
public:
    using WebViewBase::WebViewBase;
    ~WebView_ANDROID() override { removeWebView(); }

    void updateURL(const char* url) override;
    void removeWebView() override;
    void showWebView(const char* url, float width, float height) override;
};

}  // namespace CCGUI
