/*
 * Writes zip files from a map of names to contents and points the engine's shared objects at one
 * while an AppPackage lives. As those objects are shared, lifetimes must not overlap: the first
 * destructor would reset the paths of the other.
 */
#include "support/AppPackage.h"

#include <zip.h>

#include <stdexcept>

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefaults.h"

namespace test {
namespace {

bool addZipEntry(zipFile zip, const std::string& name, const std::string& content) {
    return zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED) ==
               ZIP_OK &&
           zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

}  // namespace

std::string writeZip(const std::string& path, const Files& files, const std::string& prefix) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    // The folder's own entry also keeps a package without files from being an empty zip.
    bool written = zip && (prefix.empty() || addZipEntry(zip, prefix, ""));
    for (const auto& [name, content] : files) written = written && addZipEntry(zip, prefix + name, content);
    // `zipClose` stands first so that it runs even after a failed entry. A path that cannot be
    // opened gives a null handle and throws as well.
    if (zipClose(zip, nullptr) != ZIP_OK || !written) throw std::runtime_error("cannot write " + path);
    return path;
}

AppPackage::AppPackage(const Files& assets) {
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPackagePath(writeZip(folder_.path("app.apk"), assets, engine::FileUtils::kResourceRoot));
    files.setWritableRoot(writable_.path());
}

AppPackage::~AppPackage() {
    // Runs before the members' destructors, so the engine has dropped the paths before the folders
    // go.
    engine::UserDefaults::shared().reset();
    engine::FileUtils::shared().reset();
}

}  // namespace test
