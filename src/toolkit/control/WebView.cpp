#include "toolkit/control/WebView.h"

#include "engine/scene/GLView.h"

using namespace engine;

namespace CCGUI {

bool WebView::init(const char* name) {
    view_ = std::make_unique<WebView_ANDROID>(name);
    return true;
}

void WebView::showWebView(const char* url, float, float) {
    const float pixelsPerPoint = GLView::shared().getScaleY();
    view_->showWebView(url, getContentSize().width * pixelsPerPoint, getContentSize().height * pixelsPerPoint);
}

}  // namespace CCGUI
