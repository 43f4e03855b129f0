package com.tovak.client;

/** The client library's entries, all for the GL thread. src/app/ClientEntries.h describes each. */
public final class NativeClient {
    public static final int FRAME_DRAWN = 0;
    public static final int FRAME_SKIPPED = 1;
    public static final int FRAME_ENDED = 2;

    private NativeClient() {}

    public static native boolean nativeOpen(String packagePath, String writableRoot);

    public static native void nativeUseFixedStep();

    public static native void nativeInit(int width, int height);

    public static native int nativeFrame();

    public static native float nativeFrameInterval();

    /** The phase is 0 down, 1 move, 2 up or 3 cancel. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    public static native boolean nativeWantsKeyboard();

    public static native void nativeInsertText(String text);

    public static native void nativeDeleteBackward();

    public static native void nativeEnterBackground();

    public static native void nativeEnterForeground();

    public static native void nativeShutDown();
}
