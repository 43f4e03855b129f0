package com.tovak.common.platform;

import com.tovak.client.Host;
import com.tovak.common.jni.PlatformJni;
import com.tovak.common.utils.FileUtils;

/**
 * The platform SDK of a desktop: everyone is a guest and nothing can be bought. Answers arrive before the next frame.
 * Texts that may hold tokens or orders stay out of the log.
 */
public final class TovakPlatform {
    private static final int ACCEPTED = 0;

    private TovakPlatform() {}

    public static int initPlatform() {
        Host.log("initPlatform");
        Host.post(PlatformJni::nativeOnInit);
        return ACCEPTED;
    }

    /** Answers with the account "guest-" + the device id, no token and the code 0. */
    public static int loginPlatform() {
        Host.log("loginPlatform");
        Host.post(() -> PlatformJni.nativeOpenPelmoGame("guest-" + FileUtils.getDeviceUUID(), "", ACCEPTED));
        return ACCEPTED;
    }

    public static int chargePlatform(String a, String b, int amount, String c, String d, String e, String f) {
        Host.log("chargePlatform " + amount);
        Host.post(() -> PlatformJni.nativeChargeGame("not available"));
        return ACCEPTED;
    }

    public static void logoutPlatform() {
        Host.log("logoutPlatform");
        Host.post(PlatformJni::nativeDoLogout);
    }

    public static boolean isTouristsLogin() {
        return true;
    }

    public static void submitData(String a, String b, String c, String d) {
        Host.log("submitData");
    }

    public static void loginVerify(String text) {
        Host.log("loginVerify");
    }

    public static void showFloatButton(boolean visible) {
        Host.log("showFloatButton " + visible);
    }

    public static void showCeneter() {
        Host.log("showCeneter");
    }

    public static void loginServer(int server) {
        Host.log("loginServer " + server);
    }

    public static void updateLevel(int level) {
        Host.log("updateLevel " + level);
    }

    public static void updateNickName(String name) {
        Host.log("updateNickName " + name);
    }

    public static void createPlayerSubmit(String text) {
        Host.log("createPlayerSubmit");
    }

    public static void submitGameData(String text) {
        Host.log("submitGameData");
    }

    public static void showPlatformView(int view) {
        Host.log("showPlatformView " + view);
    }
}
