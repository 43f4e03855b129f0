package com.tovak.client;

import java.util.Map;
import java.util.TreeMap;

/** The share menu. A desktop has nowhere to share to, so it logs the content and answers that sharing failed. */
public final class Sharing {
    private static final int FAILED = 2;
    private static final int NO_PLATFORM = 0;
    private static final Map<String, String> fields = new TreeMap<>();

    private Sharing() {}

    /** The outcome: 1 for success and 2 for failure. May be called on any thread. */
    public static native void nativeOnResult(int state, int platform);

    public static void open(String appKey) {
        Host.log("sharing is opened");
    }

    public static void setCredential(int platform, String key, String value) {
        Host.log("sharing has the " + key + " of platform " + platform);
    }

    /** One field of the content that the next menu shares. */
    public static void setField(String key, String value) {
        fields.put(key, value);
    }

    public static void showMenu() {
        Host.log("cannot share " + fields);
        fields.clear();
        Host.post(() -> nativeOnResult(FAILED, NO_PLATFORM));
    }
}
