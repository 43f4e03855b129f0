/*
 * Chooses the base package that the game runs on and puts it in place by renaming a finished file.
 * openBasePackage copies the bundled package out under a temporary name, compares versions, and
 * lets a downloaded update win only if it passes its checks and is newer. extractFile uses the
 * same copying step for single files.
 */
#include "app/launch/Installation.h"

#include <cstdio>
#include <optional>

#include "app/launch/Signature.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefaults.h"
#include "framework/lw/base/package/Contents.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace {

constexpr char kBaseName[] = "lw_base";
constexpr int kBasePriority = 100;
constexpr char kWorkingFile[] = "lw_base.zpk";
constexpr char kUpdateFile[] = "lw_base_update.zpk";
constexpr char kBundledCopyFile[] = "lw_base_tmp.zpk";
constexpr char kSignatureSuffix[] = ".sig";
constexpr char kUpdateKeySetting[] = "update_public_key";
constexpr int kVersionWord = 0;
constexpr int kUnreadableVersion = -1;

/// Empty for what is no package, and so lower than any version.
using PackageVersion = std::optional<int>;

PackageVersion versionOf(const std::string& path) {
    if (!zpk_test(path.c_str())) return std::nullopt;
    return zpk_get_reserved(path.c_str(), kVersionWord);
}

bool copyOut(const std::string& entry, const std::string& output) {
    const int size = LWPathUtil::apk2fileBegin(entry.c_str(), output.c_str());
    // The whole size is passed at once, so this one call must finish the copy. An empty entry
    // counts as a failure.
    return size > 0 && LWPathUtil::apk2fileUpdate(size) == LWPathUtil::kCopyComplete;
}

/// An update is code. Its signature is checked before anything parses it.
bool isSoundUpdate(const std::string& path) {
    const std::string key = engine::Settings::load().get(kUpdateKeySetting);
    if (!key.empty() && !hasValidSignature(path, path + kSignatureSuffix, key)) {
        engine::log("%s is refused: it has no valid signature", kUpdateFile);
        return false;
    }
    if (!zp::readsBackWhole(path)) {
        engine::log("%s is refused: it is damaged", kUpdateFile);
        return false;
    }
    return true;
}

bool makeWorkingPackage(const std::string& path) {
    const std::string working = LWPathUtil::getAbsolutelyWritePath(kWorkingFile);
    // Or a power cut could leave the new name on content that never reached the device.
    const bool isOnDevice = RandomAccessFile(path, RandomAccessFile::Mode::Read).sync();
    // Within one file system rename replaces the old file in a single step, so the working name
    // stands for either the old package or the new one, each whole. Without a successful sync it
    // is not tried.
    if (isOnDevice && std::rename(path.c_str(), working.c_str()) == 0) return true;
    engine::log("cannot move %s to %s", path.c_str(), working.c_str());
    return false;
}

/// An update ends the working package's term either way: the bundled one takes its place unless the update is newer.
void takeUpdateOrBundled(const std::string& update, const std::string& bundled, PackageVersion bundledVersion) {
    // With version 12 bundled, an update of 13 wins and one of 12 does not. If no bundled version
    // could be read, any readable update wins.
    if (isSoundUpdate(update) && bundledVersion < versionOf(update)) {
        // If the move fails, the update and its signature stay on disk, and the next launch tries
        // again.
        if (!makeWorkingPackage(update)) return;
    } else {
        if (bundledVersion) makeWorkingPackage(bundled);
        std::remove(update.c_str());
    }
    std::remove((update + kSignatureSuffix).c_str());
}

}  // namespace

void openBasePackage() {
    const std::string working = LWPathUtil::getAbsolutelyWritePath(kWorkingFile);
    const std::string update = LWPathUtil::getAbsolutelyWritePath(kUpdateFile);
    const std::string bundled = LWPathUtil::getAbsolutelyWritePath(kBundledCopyFile);

    // A failed copy counts as no version, even if part of a file was written.
    const PackageVersion bundledVersion = copyOut(kWorkingFile, kBundledCopyFile) ? versionOf(bundled) : std::nullopt;
    if (LWPathUtil::fileExit(update)) {
        takeUpdateOrBundled(update, bundled, bundledVersion);
    } else if (bundledVersion && bundledVersion >= versionOf(working)) {
        // Equal versions count too: a bundled 12 replaces a working 11 or 12, but not 13. A
        // working file that is no package has an empty version and is replaced by any bundled one.
        makeWorkingPackage(bundled);
    }
    // After a successful move there is nothing left under this name; otherwise the unused copy
    // goes.
    std::remove(bundled.c_str());

    // This is the bundled version, not the one that runs: with 12 bundled and an update of 13 in
    // place, 12 is stored.
    const int baseVersion = bundledVersion.value_or(kUnreadableVersion);
    engine::UserDefaults::shared().setInteger("base_version", baseVersion);
    engine::log("base_version = %d", baseVersion);
    zpk_open(kBaseName, kBasePriority, working.c_str());
}

void extractFile(const std::string& name) {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    // The flag knows only the name, so a changed file in a newer application package is not copied
    // while it is set.
    if (defaults.getBool(name)) return;
    if (copyOut(name, name)) {
        defaults.setBool(name, true);
    } else {
        engine::log("can't extract %s", name.c_str());
    }
}
