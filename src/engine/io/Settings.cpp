#include "engine/io/Settings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutBlanks(std::string_view text) {
    constexpr char kBlanks[] = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

Settings Settings::load() {
    const FileUtils& files = FileUtils::shared();
    if (!files.exists(kFileName)) return Settings("");
    return Settings(asText(files.read(kFileName).value_or(Bytes())));
}

Settings::Settings(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view wholeLine = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(wholeLine.size() + 1, text.size()));
        const std::string_view line = withoutBlanks(wholeLine);
        if (line.empty() || line.starts_with('#')) continue;

        const size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            log("%s:%d: expected name = value", kFileName, number);
            continue;
        }
        values_[std::string(withoutBlanks(line.substr(0, equals)))] = withoutBlanks(line.substr(equals + 1));
    }
}

std::string Settings::get(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(fallback) : found->second;
}

}  // namespace engine
