#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Trackable.h"

namespace engine {

/// Small values that outlast the process, kept in one file in the writable root. Every change is on disk when its
/// setter returns. A file that cannot be understood is renamed, never overwritten. Safe to use from any thread.
///
/// A getter gives its fallback when the key is missing or its value is not of that kind.
class UserDefaults : public virtual Trackable {
public:
    static constexpr char kFileName[] = "UserDefaults.xml";

    static UserDefaults& shared();

    bool getBool(const std::string& key, bool fallback = false);
    int getInteger(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0);
    double getDouble(const std::string& key, double fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = "");

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    /// The value may hold any bytes.
    void setString(const std::string& key, const std::string& value);

    /// Tries again to save what could not be saved; true when the file is up to date.
    bool flush();
    /// Forgets what it has read, so that the next use reads the file again.
    void reset();

private:
    std::optional<std::string> find(const std::string& key);
    void loadIfNeeded();
    void setDamagedFileAside();
    bool saveIfChanged();

    std::mutex mutex_;
    std::optional<std::string> loadedRoot_;
    std::string path_;  // empty while there is nowhere to save
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace engine
