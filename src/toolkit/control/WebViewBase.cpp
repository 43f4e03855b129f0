#include "toolkit/control/WebViewBase.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/jni/Jni.h"

using namespace engine;

namespace CCGUI {
namespace {

jni::JavaObject getWebView() {
    jni::JavaObject view = jni::callStaticOr(jni::JavaObject(), kWebViewJNIPakageName, "getRMWebView");
    if (view) log("jni:getWebView have.");
    return view;
}

template <class... Arguments>
void callWebView(const jni::JavaObject& view, const char* method, const Arguments&... arguments) {
    if (view && !view.call(method, arguments...)) log("jni:%s is undefined.", method);
}

}  // namespace

void WebView_ANDROID::updateURL(const char* url) {
    callWebView(getWebView(), "updateURL", url);
}

void WebView_ANDROID::removeWebView() {
    callWebView(getWebView(), "removeWebView");
}

void WebView_ANDROID::showWebView(const char* url, float width, float height) {
    log("jni:showWebView 1.");
    const jni::JavaObject view = getWebView();
    log("jni:showWebView 2.");
    callWebView(view, "displayWebView", truncate(width), truncate(height));
    callWebView(view, "updateURL", url);
}

}  // namespace CCGUI
