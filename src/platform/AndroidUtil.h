#pragma once

#include <string>

/// What the device knows and does, asked of the Java shell on the calling thread. Without the shell, texts are empty,
/// amounts are 0 and questions are answered with true. Safe to use from any thread.
class AndroidUtil {
public:
    /// The writable root that the shell gives; empty without it.
    static std::string getSdkDirectoryJNI();
    static std::string getUUID();
    static std::string getPhoneModel();
    /// The version of the operating system.
    static std::string getSdkVersion();

    static bool isSdEnough(float megabytes);
    /// Whether there is an SD card.
    static bool isHadSDk();
    /// In the shell's unit; megabytes on the desktop.
    static int getAvailableStorage();
    static float getToatleStorage();

    /// Not measured.
    static float getAvailMemory() { return 0; }
    static float getLaveMemory() { return 0; }
    static float getCpuUsage() { return 0; }

    static void downloadApp(const char* url);
    static void installApp(const char* path);
    static void setProgress(int progress);
    static void delectSDSource();
    static void clearAppData();
    static void exitGame();

    /// The network type that the shell has posted last.
    static std::string getNetType() { return getNetStr(); }
    static std::string getNetStr();
    static void setNetStr(const std::string& type);

    /// The device id that the launch has settled on.
    static std::string getAndroidUUID();
    static void setAndroidUUID(const std::string& id);

    static void printPid();
};
