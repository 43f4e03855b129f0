#pragma once

#include <map>
#include <string>

#include "support/TempDir.h"

namespace test {

/// Contents by name.
using Files = std::map<std::string, std::string>;

/// Writes a zip file whose entries are `prefix` + name, and returns its path.
std::string writeZip(const std::string& path, const Files& files, const std::string& prefix = "");

/// For as long as it lives, the engine has an application package of these files and an empty writable root.
class AppPackage {
public:
    explicit AppPackage(const Files& assets = {});
    AppPackage(const AppPackage&) = delete;
    AppPackage& operator=(const AppPackage&) = delete;
    ~AppPackage();

    const TempDir& writable() const { return writable_; }

private:
    TempDir folder_;
    TempDir writable_;
};

}  // namespace test
