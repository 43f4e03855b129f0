#pragma once

#include <string>

#include "platform/AndroidUtil.h"

/// The device facts, as scripts see them.
class DeviceTool {
public:
    static float freeMemory() { return AndroidUtil::getAvailMemory(); }
    static float usedMemory() { return AndroidUtil::getLaveMemory(); }
    static float cpuUsage() { return AndroidUtil::getCpuUsage(); }

    static int getFreeSpace() { return AndroidUtil::getAvailableStorage(); }
    static float getTotalSpace() { return AndroidUtil::getToatleStorage(); }
    static bool hasSDCard() { return AndroidUtil::isHadSDk(); }
    static bool isNeedSpaceOK(int megabytes) { return AndroidUtil::isSdEnough(static_cast<float>(megabytes)); }

    static std::string getNetType() { return AndroidUtil::getNetType(); }
    static std::string deviceType() { return AndroidUtil::getPhoneModel(); }
    static std::string deviceVersion() { return AndroidUtil::getSdkVersion(); }
    static bool isDeviceVersionLarger() { return true; }
};
