package com.tovak.common.jni;

/** The platform SDK's answers to the client. */
public final class PlatformJni {
    private PlatformJni() {}

    /** The result of a login. */
    public static native void nativeOpenPelmoGame(String account, String token, int code);

    /** The result of a payment. */
    public static native void nativeChargeGame(String result);

    public static native void nativeGetGameParam();

    public static native void nativeDoLogout();

    public static native void nativePostLoginVerify(String result);

    public static native void nativeOnInit();

    public static native void nativeSetSecondPlatform(String platform);

    /** Asks the client to end the game. */
    public static native void nativeExitTovak();
}
