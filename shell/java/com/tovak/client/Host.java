package com.tovak.client;

import com.tovak.common.jni.CommonJni;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.charset.StandardCharsets;
import java.util.Collections;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** What the shell's classes share, as they would share the activity on Android. */
public final class Host {
    private static final Queue<Runnable> pending = new ConcurrentLinkedQueue<>();
    private static volatile String writableRoot = "";
    private static volatile boolean exitRequested;
    private static boolean failed;

    private Host() {}

    /** Called by the client library. */
    public static String getPackageName() {
        return Host.class.getPackageName();
    }

    /** Ends with a slash. */
    public static String writableRoot() {
        return writableRoot;
    }

    /** Runs the task on the GL thread before the next frame, so that an answer never arrives inside its request. */
    public static void post(Runnable task) {
        pending.add(task);
    }

    /** Ends the program cleanly instead of drawing the next frame. */
    public static void requestExit() {
        exitRequested = true;
    }

    public static void log(String line) {
        System.err.writeBytes(("[shell] " + line + "\n").getBytes(StandardCharsets.UTF_8));
        System.err.flush();
    }

    static boolean open(String packagePath, String root) {
        writableRoot = root;
        if (!NativeClient.nativeOpen(packagePath, root)) {
            return false;
        }
        CommonJni.nativePostNettype(networkType());
        return true;
    }

    static int frame() {
        try {
            for (int count = pending.size(); count > 0; --count) {
                pending.remove().run();
            }
            return exitRequested ? NativeClient.FRAME_ENDED : NativeClient.nativeFrame();
        } catch (RuntimeException | LinkageError error) {
            log(error.toString());
            failed = true;
            return NativeClient.FRAME_ENDED;
        }
    }

    static int exitStatus(int frameLoopStatus) {
        return failed ? 1 : frameLoopStatus;
    }

    /** Any connection of a desktop counts as the unmetered kind. */
    private static String networkType() {
        try {
            for (NetworkInterface device : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (device.isUp() && !device.isLoopback()) {
                    return "wifi";
                }
            }
        } catch (SocketException error) {
            log("cannot list the network interfaces: " + error.getMessage());
        }
        return "none";
    }
}
