package com.tovak.common.jni;

import com.tovak.client.Host;

/** The network type going in, and failure reports coming out. */
public final class CommonJni {
    private CommonJni() {}

    public static native void nativePostNettype(String type);

    public static void exceptionMsg(String message) {
        Host.log("exceptionMsg " + message);
    }
}
