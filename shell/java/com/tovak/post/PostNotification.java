package com.tovak.post;

import com.tovak.client.Host;

/** Local notifications; the desktop logs them. */
public final class PostNotification {
    private PostNotification() {}

    public static void localNotify(int id, int seconds, String key, String title, String text) {
        log("localNotify", id, seconds, key, title, text);
    }

    public static void localNotifyShed(int id, int seconds, String key, String title, String text) {
        log("localNotifyShed", id, seconds, key, title, text);
    }

    public static void localNotifyRemove(String key) {
        log("localNotifyRemove", key);
    }

    private static void log(String request, Object... values) {
        StringBuilder line = new StringBuilder(request);
        for (Object value : values) {
            line.append(' ').append(value);
        }
        Host.log(line.toString());
    }
}
