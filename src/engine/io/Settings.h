#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The keys and credentials of one application. They come from `kFileName` in its package; none is built in.
///
/// Each line is `name = value`. Blanks around both are dropped, and a line that starts with `#` is a comment.
class Settings {
public:
    static constexpr char kFileName[] = "settings.conf";

    /// Reads the file. Without one, every setting is missing.
    static Settings load();

    /// A line that is no setting is logged by its number only, as it may hold a secret.
    explicit Settings(std::string_view text);

    std::string get(std::string_view name, std::string_view fallback = {}) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
