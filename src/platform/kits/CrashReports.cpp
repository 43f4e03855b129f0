#include "platform/kits/CrashReports.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace kits {
namespace {
constexpr uintmax_t kLargestReportFile = 1 << 20;
}

void reportLuaException(std::string_view message, std::string_view traceback) {
    const std::string path = engine::FileUtils::shared().writableRoot() + "lua_exceptions.log";
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) > kLargestReportFile && !missing) {
        std::filesystem::rename(path, path + ".old", missing);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wallTime()).count();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << '[' << seconds << "] " << message << '\n' << traceback << (traceback.empty() ? "" : "\n") << std::flush;
    if (!file) engine::log("Cannot write the report to %s", path.c_str());
}

}  // namespace kits
