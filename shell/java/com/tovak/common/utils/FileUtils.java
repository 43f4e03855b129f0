package com.tovak.common.utils;

import com.tovak.client.Host;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;

/** The device's facts and storage, in megabytes. Requests to download, install or delete are only logged. */
public final class FileUtils {
    private static final long MEGABYTE = 1024 * 1024;
    private static final String DEVICE_ID_FILE = "device-id";

    private static String deviceId;

    private FileUtils() {}

    public static String getGamePath() {
        return Host.writableRoot();
    }

    /** Made up on first use and kept in the writable root. */
    public static synchronized String getDeviceUUID() {
        if (deviceId == null) {
            deviceId = loadOrCreateId(Path.of(getGamePath(), DEVICE_ID_FILE));
        }
        return deviceId;
    }

    public static String getPhoneModel() {
        return System.getProperty("os.name") + " " + System.getProperty("os.arch");
    }

    public static String getSdkVersion() {
        return System.getProperty("os.version");
    }

    public static boolean isSdEnough(float megabytes) {
        return getAvailableStorage() >= megabytes;
    }

    public static boolean isHadSdk() {
        return new File(getGamePath()).canWrite();
    }

    public static int getAvailableStorage() {
        return (int) Math.min(new File(getGamePath()).getUsableSpace() / MEGABYTE, Integer.MAX_VALUE);
    }

    public static float getToatleStorage() {
        return (float) new File(getGamePath()).getTotalSpace() / MEGABYTE;
    }

    public static void downloadApp(String url) {
        Host.log("downloadApp " + url);
    }

    public static void installApp(String path) {
        Host.log("installApp " + path);
    }

    public static void setDownloadProgress(int progress) {
        Host.log("setDownloadProgress " + progress);
    }

    public static void delectAllFile() {
        Host.log("delectAllFile");
    }

    public static void deletUserData() {
        Host.log("deletUserData");
    }

    public static void exitGame() {
        Host.log("exitGame");
        Host.requestExit();
    }

    private static String loadOrCreateId(Path file) {
        try {
            String stored = Files.exists(file) ? Files.readString(file).strip() : "";
            if (!stored.isEmpty()) {
                return stored;
            }
            String fresh = UUID.randomUUID().toString();
            Files.writeString(file, fresh + "\n");
            return fresh;
        } catch (IOException error) {
            Host.log("cannot keep the device id in " + file + ", so it lasts for this run only: " + error);
            return UUID.randomUUID().toString();
        }
    }
}
