package com.tovak.client;

import java.io.File;

/** The picture picker. A desktop picks the file that the environment variable LW_PICKED_IMAGE names, or nothing. */
public final class Picker {
    private Picker() {}

    /** The path of the chosen picture, or an empty text. May be called on any thread. */
    public static native void nativeOnPicked(String path);

    public static void pickImage(boolean useCamera) {
        String chosen = System.getenv().getOrDefault("LW_PICKED_IMAGE", "");
        Host.log("pickImage from the " + (useCamera ? "camera" : "gallery"));
        Host.post(() -> nativeOnPicked(chosen.isEmpty() ? "" : new File(chosen).getAbsolutePath()));
    }
}
