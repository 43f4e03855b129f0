package com.utilities.webview;

import com.tovak.client.Host;

/** The application's one web view; the desktop logs what it would show. */
public final class RMWebView {
    private static final RMWebView INSTANCE = new RMWebView();

    private RMWebView() {}

    public static Object getRMWebView() {
        return INSTANCE;
    }

    /** The size is in pixels. */
    public void displayWebView(int width, int height) {
        Host.log("displayWebView " + width + " " + height);
    }

    /** The query stays out of the log: it often holds a login token. */
    public void updateURL(String url) {
        Host.log("updateURL " + url.split("[?#]", 2)[0]);
    }

    public void removeWebView() {
        Host.log("removeWebView");
    }
}
