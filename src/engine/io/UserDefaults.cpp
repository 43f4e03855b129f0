#include "engine/io/UserDefaults.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>
#include <cstdio>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

using StoredValues = std::map<std::string, std::string>;

constexpr char kRootElement[] = "userDefaults";
constexpr char kEntryElement[] = "entry";
constexpr size_t kEscapeLength = 3;

/// XML cannot carry control characters, so they are written as %XX.
std::string escapeControls(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        escaped += byte < ' ' || byte == '%' ? format("%%%02X", byte) : std::string(1, character);
    }
    return escaped;
}

std::string unescapeControls(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        uint8_t byte = 0;
        const bool isEscape =
            text.size() >= kEscapeLength && text[0] == '%' &&
            std::from_chars(&text[1], text.data() + kEscapeLength, byte, 16).ptr == text.data() + kEscapeLength;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? kEscapeLength : 1);
    }
    return plain;
}

std::optional<StoredValues> parseValues(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const tinyxml2::XMLElement* root = document.FirstChildElement(kRootElement);
    if (!root) return std::nullopt;
    StoredValues values;
    for (const auto* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        if (!key || !value) return std::nullopt;
        values[unescapeControls(key)] = unescapeControls(value);
    }
    return values;
}

std::string printValues(const StoredValues& values) {
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement(kRootElement);
    for (const auto& [key, value] : values) {
        printer.OpenElement(kEntryElement);
        printer.PushAttribute("key", escapeControls(key).c_str());
        printer.PushAttribute("value", escapeControls(value).c_str());
        printer.CloseElement();
    }
    printer.CloseElement();
    return printer.CStr();
}

template <class Number>
Number numberOr(const std::optional<std::string>& text, Number fallback) {
    if (!text) return fallback;
    Number number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    return error == std::errc() && stop == end ? number : fallback;
}

/// The shortest text that reads back as the same number, whatever the locale.
template <class Number>
std::string numberText(Number number) {
    std::array<char, 32> text = {};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

}  // namespace

UserDefaults& UserDefaults::shared() {
    return immortal<UserDefaults>();
}

bool UserDefaults::getBool(const std::string& key, bool fallback) {
    const std::optional<std::string> text = find(key);
    return text == "true" || (fallback && text != "false");
}

int UserDefaults::getInteger(const std::string& key, int fallback) {
    return truncate(getDouble(key, fallback));
}

float UserDefaults::getFloat(const std::string& key, float fallback) {
    return numberOr(find(key), fallback);
}

double UserDefaults::getDouble(const std::string& key, double fallback) {
    return numberOr(find(key), fallback);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) {
    return find(key).value_or(fallback);
}

void UserDefaults::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserDefaults::setInteger(const std::string& key, int value) {
    setString(key, numberText(value));
}

void UserDefaults::setFloat(const std::string& key, float value) {
    setString(key, numberText(value));
}

void UserDefaults::setDouble(const std::string& key, double value) {
    setString(key, numberText(value));
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    loadIfNeeded();
    const auto [entry, isNew] = values_.try_emplace(key);
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
    saveIfChanged();
}

bool UserDefaults::flush() {
    const std::lock_guard lock(mutex_);
    return saveIfChanged();
}

void UserDefaults::reset() {
    const std::lock_guard lock(mutex_);
    loadedRoot_.reset();
    values_.clear();
    changed_ = false;
}

std::optional<std::string> UserDefaults::find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    loadIfNeeded();
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void UserDefaults::loadIfNeeded() {
    const std::string root = FileUtils::shared().writableRoot();
    if (loadedRoot_ == root) return;
    loadedRoot_ = root;
    path_ = root.empty() ? root : root + kFileName;
    values_.clear();
    changed_ = false;
    if (!isDiskFile(path_)) return;

    const std::optional<Bytes> content = readDiskFile(path_);
    if (auto values = content ? parseValues(asText(*content)) : std::nullopt) {
        values_ = std::move(*values);
    } else {
        setDamagedFileAside();
    }
}

void UserDefaults::setDamagedFileAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; isDiskFile(aside); ++number) aside = path_ + format(".damaged%d", number);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        log("%s is damaged; it is kept as %s", path_.c_str(), aside.c_str());
    } else {
        log("%s is damaged and cannot be moved; user defaults will not be saved", path_.c_str());
        path_.clear();
    }
}

bool UserDefaults::saveIfChanged() {
    if (changed_ && !path_.empty()) {
        changed_ = !writeFileAtomically(path_, asBytes(printValues(values_)));
        if (changed_) log("cannot save %s", path_.c_str());
    }
    return !changed_;
}

}  // namespace engine
