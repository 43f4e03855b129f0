#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Curl.h"
#include "framework/lw/base/util/RandomAccessFile.h"

/// For as long as one lives, every download and page fetch of the process fails within a second. It lets the client
/// end while a worker is waiting for a web server.
class TransferInterruption {
public:
    TransferInterruption();
    TransferInterruption(const TransferInterruption&) = delete;
    TransferInterruption& operator=(const TransferInterruption&) = delete;
    ~TransferInterruption();

    /// `engine::makeHttpHandle`, for a transfer that can be interrupted so.
    static engine::CurlHandle makeHandle(const std::string& url);
};

/// One transfer from the web into a file, which stays open for as long as this lives. Only the body of a successful
/// reply reaches the file, and what has arrived stays when the transfer breaks off. A reply with "<html>" in it is an
/// error page in disguise: it fails the transfer, and the file is emptied when it closes.
class FileDownload {
public:
    /// The numbers are those that scripts are told.
    enum class State { kNothingNew = 0, kRunning = 1, kComplete = 2, kFailed = 3 };

    /// With `resume` it asks for what the file lacks, and starts over when the server sends everything.
    FileDownload(const std::string& url, std::string path, bool resume);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;
    ~FileDownload();

    /// Does what can be done without waiting.
    State step();
    State runToEnd();
    void limitSpeed(int bytesPerSecond);

    State state() const { return state_; }
    bool isRejected() const { return isRejected_; }
    /// Empty unless it has failed.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    /// What the file held before, and what this transfer has announced and brought.
    uint64_t offset() const { return offset_; }
    uint64_t totalSize() const { return totalSize_; }
    uint64_t currentSize() const { return currentSize_; }
    double bytesPerSecond() const;
    std::string fileContent() const;

private:
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    static size_t onBody(char* bytes, size_t size, size_t count, void* download);
    bool setUpTransfer(const std::string& url);
    bool acceptReply();
    bool write(std::string_view chunk);
    void finish(CURLcode result);
    /// The first reason stands. Always false.
    bool fail(const std::string& reason);
    long status() const;
    std::string contentRange() const;

    const std::string path_;
    std::optional<RandomAccessFile> file_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    engine::CurlHandle handle_;
    State state_ = State::kRunning;
    std::string error_;
    uint64_t offset_ = 0;
    uint64_t totalSize_ = 0;
    uint64_t currentSize_ = 0;
    bool isReplyAccepted_ = false;
    bool isRejected_ = false;
    /// The end of the previous chunk, where the mark of an error page may have begun.
    std::string tail_;
};
