#include "framework/lw/base/package/LWPathUtil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/io/DiskFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipReader.h"
#include "framework/lw/base/util/RandomAccessFile.h"
#include "platform/AndroidUtil.h"

namespace {

constexpr mode_t kFolderPermissions = 0777;
constexpr uint64_t kCopyStep = 256 * 1024;

/// An open entry of the application package on its way into a file, which is removed unless it was completed.
class EntryCopy {
public:
    EntryCopy(std::unique_ptr<engine::ZipReader> source, const std::string& path)
        : source_(std::move(source)), path_(path), output_(path, RandomAccessFile::Mode::Create) {}
    ~EntryCopy() {
        if (output_ && !complete_) unlink(path_.c_str());
    }

    bool hasOutput() const { return static_cast<bool>(output_); }
    bool isComplete() const { return complete_; }
    const std::string& path() const { return path_; }

    bool advance(uint64_t count) {
        const uint64_t end = written_ + std::min(count, source_->remaining());
        for (engine::Bytes step; written_ < end; written_ += step.size()) {
            step.resize(static_cast<size_t>(std::min(kCopyStep, end - written_)));
            if (!source_->read(step) || !output_.write(written_, step)) return false;
        }
        if (source_->remaining() > 0) return true;
        return complete_ = output_.sync();
    }

private:
    std::unique_ptr<engine::ZipReader> source_;
    std::string path_;
    RandomAccessFile output_;
    uint64_t written_ = 0;
    bool complete_ = false;
};

struct PathState {
    std::mutex rootMutex;
    std::optional<std::string> shellRoot;
    std::mutex copyMutex;
    std::unique_ptr<EntryCopy> copy;
};

PathState& pathState() {
    return engine::immortal<PathState>();
}

/// A reader that knows only the names that begin with the entry's.
std::unique_ptr<engine::ZipReader> openApplicationPackage(const std::string& entry) {
    return engine::ZipReader::open(engine::FileUtils::shared().packagePath(), entry);
}

int sizeForScripts(std::optional<uint64_t> size) {
    return engine::truncate(static_cast<double>(size.value_or(0)));
}

std::string fromFirst(const std::string& path, const std::string& root) {
    const size_t start = path.find(root);
    return start == path.npos ? path : path.substr(start);
}

std::string contentAsText(const std::optional<engine::Bytes>& content) {
    return content ? std::string(engine::asText(*content)) : std::string();
}

}  // namespace

std::string LWPathUtil::getResourceRoot() {
    return engine::FileUtils::kResourceRoot;
}

std::string LWPathUtil::getWritableRoot() {
    PathState& state = pathState();
    const std::lock_guard lock(state.rootMutex);
    if (!state.shellRoot) state.shellRoot = AndroidUtil::getSdkDirectoryJNI();
    if (state.shellRoot->empty()) return engine::FileUtils::shared().writableRoot();
    return *state.shellRoot + (state.shellRoot->ends_with('/') ? "" : "/");
}

void LWPathUtil::reset() {
    PathState& state = pathState();
    const std::scoped_lock lock(state.rootMutex, state.copyMutex);
    state.shellRoot.reset();
    state.copy.reset();
}

std::string LWPathUtil::getAbsolutelyPath(const std::string& path) {
    return path.starts_with(getResourceRoot()) ? path : getResourceRoot() + path;
}

std::string LWPathUtil::getAbsolutelyWritePath(const std::string& path) {
    return getWritableRoot() + path;
}

std::string LWPathUtil::getRelativePath(const std::string& path) {
    return fromFirst(path, getResourceRoot());
}

std::string LWPathUtil::getRelativeWritePath(const std::string& path) {
    return fromFirst(path, getWritableRoot());
}

int LWPathUtil::apk2fileBegin(const char* entryName, const char* outputName) {
    const std::string name(engine::textOrEmpty(entryName));
    const std::string entry = getResourceRoot() + name;
    const std::string output = getAbsolutelyWritePath(outputName ? outputName : name);
    PathState& state = pathState();
    const std::lock_guard lock(state.copyMutex);
    state.copy.reset();

    std::unique_ptr<engine::ZipReader> source = openApplicationPackage(entry);
    const std::optional<uint64_t> size = source ? source->openEntry(entry) : std::nullopt;
    if (!size) {
        engine::log("apk2file read source %s failed!\n", entry.c_str());
        if (source) truncateFile(output);
        return 0;
    }
    auto copy = std::make_unique<EntryCopy>(std::move(source), output);
    if (!copy->hasOutput()) {
        engine::log("apk2file s_unzipInfo.fp %s NULL!\n", output.c_str());
        return 0;
    }
    // Callers take a size of 0 for a copy that failed, and update no further: an empty file is complete as it is.
    if (*size == 0) copy->advance(0);
    state.copy = std::move(copy);
    return sizeForScripts(size);
}

int LWPathUtil::apk2fileUpdate(int count) {
    PathState& state = pathState();
    const std::lock_guard lock(state.copyMutex);
    std::unique_ptr<EntryCopy> copy = std::move(state.copy);
    if (!copy || !copy->advance(std::max(count, 0))) {
        engine::log("apk2file write %s failed!", copy ? copy->path().c_str() : "(no copy under way)");
        return kCopyFailed;
    }
    if (copy->isComplete()) {
        engine::log("apk2file write ok!\n");
        return kCopyComplete;
    }
    state.copy = std::move(copy);
    return kCopyUnfinished;
}

int LWPathUtil::getAppFolderFileSize(const std::string& entryName) {
    const std::string entry = getResourceRoot() + entryName;
    const std::unique_ptr<engine::ZipReader> source = openApplicationPackage(entry);
    const int size = source ? sizeForScripts(source->openEntry(entry)) : 0;
    engine::log("LWPathUtil getAppFolderFileSize =  %d!\n", size);
    return size;
}

std::string LWPathUtil::getFileText(const std::string& path) {
    return contentAsText(engine::FileUtils::shared().read(path));
}

std::string LWPathUtil::loadFileText(const std::string& path) {
    return contentAsText(engine::readDiskFile(path));
}

bool LWPathUtil::saveFileText(const std::string& path, const std::string& text) {
    // Scripts depend on the trailing NUL.
    return engine::writeFileAtomically(path, engine::asBytes({text.c_str(), text.size() + 1}));
}

bool LWPathUtil::fileExit(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

int64_t LWPathUtil::fileSize(const std::string& path) {
    return static_cast<int64_t>(RandomAccessFile(path, RandomAccessFile::Mode::Read).size());
}

bool LWPathUtil::truncateFile(const std::string& path) {
    return RandomAccessFile::save(path, {});
}

bool LWPathUtil::makeSureDirectoryPathExists(const std::string& path) {
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        // With its slash, the name of a file does not pass for a folder's.
        const std::string folder = path.substr(0, slash + 1);
        const auto exists = [&folder] { return access(folder.c_str(), F_OK) == 0; };
        if (!exists() && mkdir(folder.c_str(), kFolderPermissions) != 0 && !exists()) return false;
    }
    return true;
}

void LWPathUtil::formatPath(std::string& path) {
    formatPath(path, path.data());
}

void LWPathUtil::formatPath(std::string_view path, char* buffer) {
    std::ranges::transform(path, buffer, [](char character) { return character == '\\' ? '/' : character; });
}
