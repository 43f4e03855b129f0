/*
 * Creates a uniquely named folder for test files, and reads and writes files in it as raw bytes.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

TempDir::TempDir() : root_((fs::temp_directory_path() / "lwtest-XXXXXX").string()) {
    // mkdtemp replaces the X's in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(root_.data())) throw std::runtime_error("cannot create " + root_);
    root_ += '/';
}

TempDir::~TempDir() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view content) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the content is in the file
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string TempDir::read(std::string_view name) const {
    return readFile(path(name));
}

bool TempDir::has(std::string_view name) const {
    return fs::exists(path(name));
}

std::string readFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace test
