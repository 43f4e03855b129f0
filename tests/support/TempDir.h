#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// The absolute path of a name inside the folder; without a name, the folder itself with its trailing slash.
    std::string path(std::string_view name = {}) const { return root_ + std::string(name); }

    /// Writes the file, with the folders it needs, and returns its path.
    std::string write(std::string_view name, std::string_view content) const;
    /// Empty when the file is missing.
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;

private:
    std::string root_;
};

/// The content of any file; empty when it is missing.
std::string readFile(const std::string& path);

}  // namespace test
