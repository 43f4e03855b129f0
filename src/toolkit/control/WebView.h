#pragma once

#include <memory>

#include "toolkit/control/WebViewBase.h"
#include "toolkit/core/Widget.h"

namespace CCGUI {

/// Fronts the platform's web view, and closes it when it is destroyed. It has no name, and no size until it is given
/// one. Before `init` it does nothing.
class WebView : public Widget {
public:
    static WebView* create(const char* name) { return engine::create<WebView>(name); }
    bool init(const char* name);

    /// Opens the page at the widget's size. The platform chooses the place.
    void showWebView(const char* url, float x, float y);
    void updateURL(const char* url) { view_->updateURL(url); }
    void removeWebView() { view_->removeWebView(); }

private:
    std::unique_ptr<WebViewBase> view_ = std::make_unique<WebViewBase>("");
};

}  // namespace CCGUI
