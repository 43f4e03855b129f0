#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

/// A mistake in what the user has asked for. Its text is the one line they see.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    static const char* const kHelp;

    /// `home` is the launcher's folder, where the defaults lie. Throws `UsageError`.
    static Options parse(const std::string& home, const std::vector<std::string>& arguments);

    std::string package;
    std::string dataFolder;
    int width = 960;
    int height = 640;
    bool headless = false;
    std::optional<int> frames;
    bool fixedStep = false;
    std::string replay;
    std::string screenshot;
    bool help = false;
};

}  // namespace shell
