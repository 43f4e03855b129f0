#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The path of `name` in the folder that holds `file`.
inline std::string besideFile(std::string_view file, std::string_view name) {
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

/// `extension` includes its dot.
inline std::string withExtension(std::string_view file, std::string_view extension) {
    const size_t dot = file.find_last_of("./");
    const bool hasExtension = dot != std::string_view::npos && file[dot] == '.';
    return std::string(hasExtension ? file.substr(0, dot) : file).append(extension);
}

}  // namespace engine
