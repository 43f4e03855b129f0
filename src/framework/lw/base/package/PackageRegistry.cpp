#include "framework/lw/base/package/PackageRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/lw/base/package/Contents.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/MountedPackages.h"
#include "framework/lw/base/util/RandomAccessFile.h"

namespace {

using engine::textOrEmpty;

std::string_view belowRoot(std::string_view path) {
    constexpr std::string_view kRoot = engine::FileUtils::kResourceRoot;
    if (path.starts_with(kRoot)) path.remove_prefix(kRoot.size());
    return path;
}

/// The hash of the name that a resource is stored under, without building the name.
uint64_t storedNameHash(std::string_view path) {
    constexpr uint64_t kPrefixHash = zp::hashName(zp::kResourcePrefix);
    return zp::hashName(belowRoot(path), kPrefixHash);
}

struct PackageKey {
    int priority = 0;
    std::string name;

    auto operator<=>(const PackageKey&) const = default;
};

struct Registry {
    using Packages = std::map<PackageKey, zp::PackagePtr, std::greater<>>;
    using Registered = Packages::value_type;

    /// Valid until the next call.
    const std::string& storedName(std::string_view path) {
        return lastName.assign(zp::kResourcePrefix).append(belowRoot(path));
    }

    /// Shows readers of `mounted` the packages as they are now. Packages they no longer see may then be destroyed.
    void publish() {
        zp::MountedPackages::List list;
        for (const auto& [key, package] : packages) list.push_back(package.get());
        mounted.publish(std::move(list));
    }

    const Registered* serving(const std::string& name) const {
        if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
        const uint64_t nameHash = zp::hashName(name);
        for (const Registered& registered : packages) {
            if (registered.second->hasFile(nameHash)) return &registered;
        }
        return nullptr;
    }

    const zp::IPackage* named(std::string_view name) const {
        for (const auto& [key, package] : packages) {
            if (key.name == name) return package.get();
        }
        return nullptr;
    }

    std::mutex mutex;
    Packages packages;
    /// The same packages, for existence checks, which take no lock: a cached name only says that the package it names
    /// has the file, so the cache cannot change their answer.
    zp::MountedPackages mounted;
    std::unordered_map<std::string, const Registered*> cache;
    /// Reused, so that a look-up allocates nothing.
    std::string lastName;
};

/// The registry, locked for as long as this lives.
class LockedRegistry {
public:
    Registry* operator->() const { return &registry_; }

private:
    Registry& registry_ = engine::immortal<Registry>();
    const std::lock_guard<std::mutex> lock_{registry_.mutex};
};

class RegistryFallback : public engine::FileFallback {
public:
    std::optional<engine::Bytes> read(const std::string& fullPath) override { return zpk_read(fullPath); }
    bool exists(const std::string& fullPath) override { return zpk_file_existed(fullPath.c_str()); }
};

/// Reads the resource into the memory that `allocate` gives for its size.
template <class Allocate>
bool readResource(std::string_view path, Allocate allocate) {
    const LockedRegistry registry;
    const std::string& name = registry->storedName(path);
    if (const Registry::Registered* source = registry->serving(name)) {
        registry->cache.try_emplace(name, source);
        if (zp::readWhole(*source->second, name, allocate)) return true;
    }
    engine::log("zpk read %s(%s) failed!\n", std::string(path).c_str(), name.c_str());
    return false;
}

std::optional<std::vector<std::string>> storedNamesOf(std::string_view packageName) {
    const LockedRegistry registry;
    const zp::IPackage* package = registry->named(packageName);
    if (!package) return std::nullopt;
    std::vector<std::string> names;
    for (uint32_t index = 0; const auto info = package->getFileInfo(index); ++index) names.push_back(info->name);
    return names;
}

bool extractStoredName(std::string name, std::string_view folder) {
    LWPathUtil::formatPath(name);
    if (!zp::staysInsideFolder(name)) {
        engine::log("zpk extract refused %s: it would leave the folder", name.c_str());
        return false;
    }
    std::string output = std::string(folder) + name;
    LWPathUtil::formatPath(output);
    // With the root in front, a resource whose own path begins like the root keeps that beginning.
    const std::string path = LWPathUtil::getResourceRoot().append(zp::withoutResourcePrefix(name));
    return LWPathUtil::makeSureDirectoryPathExists(output) && zpk_file_extract(path.c_str(), output.c_str());
}

zp::PackagePtr openForReading(const char* packagePath) {
    return packagePath ? zp::open(packagePath) : nullptr;
}

}  // namespace

bool zpk_init() {
    engine::FileUtils::shared().setFallback(std::make_shared<RegistryFallback>());
    return true;
}

void zpk_reset() {
    engine::FileUtils::shared().setFallback(nullptr);
    const LockedRegistry registry;
    registry->cache.clear();
    // Destroyed once no existence check sees them any more.
    const Registry::Packages closed = std::exchange(registry->packages, {});
    registry->publish();
}

bool zpk_open(const char* name, int priority, const char* packagePath) {
    const PackageKey key{priority, std::string(textOrEmpty(name))};
    const std::string path(textOrEmpty(packagePath));
    if (LockedRegistry()->packages.contains(key)) {
        engine::log("zpk open ok %s(exist)", path.c_str());
        return true;
    }
    zp::PackagePtr package = zp::open(path);
    if (!package) {
        engine::log("zpk open failed %s", path.c_str());
        return false;
    }
    {
        const LockedRegistry registry;
        registry->packages.try_emplace(key, std::move(package));
        registry->publish();
    }
    engine::log("zpk open ok %s", path.c_str());
    return true;
}

void zpk_close(const char* name, int priority) {
    const PackageKey key{priority, std::string(textOrEmpty(name))};
    const LockedRegistry registry;
    std::erase_if(registry->cache, [&key](const auto& cached) { return cached.second->first == key; });
    // Destroyed once no existence check sees it any more.
    const auto closed = registry->packages.extract(key);
    if (closed) registry->publish();
}

bool zpk_isopen(const char* name) {
    return LockedRegistry()->named(textOrEmpty(name)) != nullptr;
}

void zpk_cache_clear() {
    LockedRegistry()->cache.clear();
}

std::optional<engine::Bytes> zpk_read(std::string_view path) {
    engine::Bytes content;
    const auto allocate = [&content](size_t size) {
        content.resize(size);
        return content.data();
    };
    if (!readResource(path, allocate)) return std::nullopt;
    return content;
}

bool zpk_rb(const char* path, unsigned char** buffer, size_t* size) {
    std::unique_ptr<unsigned char[]> content;
    size_t length = 0;
    const auto allocate = [&](size_t needed) {
        content = std::make_unique_for_overwrite<unsigned char[]>(needed + 1);
        length = needed;
        return content.get();
    };
    if (!buffer || !size || !readResource(textOrEmpty(path), allocate)) return false;
    content[length] = '\0';
    *buffer = content.release();
    *size = length;
    return true;
}

std::string zpk_rt(const char* storedName) {
    const LockedRegistry registry;
    for (auto lowest = registry->packages.rbegin(); lowest != registry->packages.rend(); ++lowest) {
        if (!lowest->second->hasFile(textOrEmpty(storedName))) continue;
        const engine::Bytes content = zp::readWhole(*lowest->second, textOrEmpty(storedName)).value_or(engine::Bytes());
        return {content.begin(), std::ranges::find(content, 0)};
    }
    return {};
}

bool zpk_rsb(const char*, unsigned char**, size_t*) {
    return false;
}

std::string zpk_rst(const char*) {
    return {};
}

bool zpk_file_existed(const char* path) {
    const uint64_t nameHash = storedNameHash(textOrEmpty(path));
    return engine::immortal<Registry>().mounted.anyHas(nameHash);
}

int zpk_check_version(const char* path) {
    const LockedRegistry registry;
    const Registry::Registered* source = registry->serving(registry->storedName(textOrEmpty(path)));
    return source ? source->first.priority : 0;
}

bool zpk_file_extract(const char* path, const char* outputPath) {
    const std::optional<engine::Bytes> content = zpk_read(textOrEmpty(path));
    if (!content || !outputPath) return false;
    RandomAccessFile output(outputPath, RandomAccessFile::Mode::Create);
    if (output.write(0, *content)) return true;
    if (output) std::remove(outputPath);
    return false;
}

bool zpk_extract(const char* name, const char* folder) {
    const auto names = storedNamesOf(textOrEmpty(name));
    if (!names || !folder) return false;
    const auto extract = [folder](const std::string& stored) { return extractStoredName(stored, folder); };
    return std::ranges::count_if(*names, extract) == std::ssize(*names);
}

bool zpk_test(const char* packagePath) {
    return openForReading(packagePath) != nullptr;
}

int zpk_get_reserved(const char* packagePath, int index) {
    const zp::PackagePtr package = openForReading(packagePath);
    const std::optional<uint32_t> word = package ? package->getReserved(index) : std::nullopt;
    return word ? static_cast<int32_t>(*word) : -1;
}
