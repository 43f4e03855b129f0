#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The client's two roots, and the moving of bytes between them: the resource root inside the application package,
/// and the writable root on the device. Safe to use from any thread.
class LWPathUtil {
public:
    static constexpr int kCopyFailed = -1;
    static constexpr int kCopyUnfinished = 0;
    static constexpr int kCopyComplete = 1;

    static std::string getResourceRoot();
    /// Asked of the Java shell once; without a shell, the engine's writable root. It ends with a slash.
    static std::string getWritableRoot();
    /// Forgets the writable root and abandons a copy that is under way, as if the process had just started.
    static void reset();

    /// The path below the resource root, unless it begins with that already.
    static std::string getAbsolutelyPath(const std::string& path);
    static std::string getAbsolutelyWritePath(const std::string& path);
    /// The path from the first occurrence of the root on; all of it when there is none.
    static std::string getRelativePath(const std::string& path);
    static std::string getRelativeWritePath(const std::string& path);

    /// Starts to copy an entry of the application package to the writable root, under `outputName` or else its own
    /// name, and returns its size; 0 when it cannot start. A missing entry leaves an empty file. There is one copy at
    /// a time: an unfinished one is abandoned and its file removed.
    static int apk2fileBegin(const char* entryName, const char* outputName = nullptr);
    /// Copies up to `count` more bytes. A complete copy is on the device; a failed one leaves no file. With no copy
    /// under way it fails too.
    static int apk2fileUpdate(int count);
    /// The size of an entry of the application package; 0 when it is missing.
    static int getAppFolderFileSize(const std::string& entryName);

    /// Through the engine's file reader, so from disk or any package. Empty when it is missing.
    static std::string getFileText(const std::string& path);
    /// From disk. Empty when it is missing.
    static std::string loadFileText(const std::string& path);
    /// Writes the text and a NUL after it. A failure leaves the old content.
    static bool saveFileText(const std::string& path, const std::string& text);

    /// Whether the file or folder can be read.
    static bool fileExit(const std::string& path);
    /// 0 when it cannot be read.
    static int64_t fileSize(const std::string& path);
    /// Empties or creates the file.
    static bool truncateFile(const std::string& path);
    /// Creates the folders up to the last slash.
    static bool makeSureDirectoryPathExists(const std::string& path);

    /// Turns backslashes into slashes.
    static void formatPath(std::string& path);
    /// The same into a buffer as long as the path. No NUL is written.
    static void formatPath(std::string_view path, char* buffer);
};
