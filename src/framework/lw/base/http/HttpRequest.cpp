/*
 * Runs one FileDownload at a time, either to its end within the call or by one step for each
 * asyncUpdate. Both ways start in begin, which refuses while an asynchronous download is
 * unfinished and otherwise replaces the old download and handler. While awaitsUpdates_ is true,
 * download_ is set. Page fetches use none of this state.
 */
#include "framework/lw/base/http/HttpRequest.h"

#include "engine/core/Log.h"
#include "framework/lw/base/http/FileDownload.h"

namespace {

using DownloadState = FileDownload::State;

// A skipped chunk is still reported as consumed, since a smaller number would make libcurl fail
// the transfer.
size_t appendUnlessWebPage(char* bytes, size_t size, size_t count, void* page) {
    if (std::string_view(bytes, size * count).starts_with("<html>")) return size * count;
    return engine::appendToString(bytes, size, count, page);
}

// uint64_t is not unsigned long on all platforms, and "%lu" needs exactly that type.
unsigned long forLog(uint64_t size) {
    return static_cast<unsigned long>(size);
}

}  // namespace

// Both are defined here because the header only declares FileDownload, and unique_ptr needs the
// full type to delete it.
HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

std::string HttpRequest::requestHttpPage(const std::string& url) {
    std::string page;
    const engine::CurlHandle handle = TransferInterruption::makeHandle(url);
    curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendUnlessWebPage);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &page);
    const CURLcode result = curl_easy_perform(handle.get());
    if (result == CURLE_OK) return page;
    engine::log("requestHttpPage curl_easy_perform() failed: %s\n", curl_easy_strerror(result));
    // Drops what had arrived before the failure, so a caller never gets half a page.
    return {};
}

bool HttpRequest::downloadWithChannel(const std::string& url, const std::string& path, const std::string&,
                                      engine::ScriptHandler handler, bool resume) {
    if (!begin(url, path, std::move(handler), resume)) return false;
    // kNothingNew counts as success too, as when a resumed file was already whole.
    if (download_->runToEnd() == DownloadState::kFailed) {
        engine::log("request curl_easy_perform() failed: %s\n", download_->error().c_str());
        return false;
    }
    engine::log("%lu bytes retrieved\n", forLog(download_->totalSize()));
    return true;
}

void HttpRequest::asyncDownload(const std::string& url, const std::string& path, int, engine::ScriptHandler handler,
                                bool resume, int speedLimit) {
    asyncDownloadWithChannel(url, path, "", std::move(handler), resume, speedLimit);
}

void HttpRequest::asyncDownloadWithChannel(const std::string& url, const std::string& path, const std::string&,
                                           engine::ScriptHandler handler, bool resume, int speedLimit) {
    if (!begin(url, path, std::move(handler), resume)) return;
    awaitsUpdates_ = true;
    if (speedLimit > 0) download_->limitSpeed(speedLimit);
}

void HttpRequest::asyncUpdate(int speedLimit) {
    if (!awaitsUpdates_) return;
    // Without a positive value, a limit set earlier stays in force.
    if (speedLimit > 0) {
        download_->limitSpeed(speedLimit);
        engine::log("speed: %.2f bytes/sec", download_->bytesPerSecond());
    }
    const DownloadState state = download_->step();
    // Cleared before the handler runs, so that the handler can start the next download; begin
    // would refuse it otherwise.
    awaitsUpdates_ = state == DownloadState::kRunning;

    // Copied because closeFile destroys the download, and path() returns a reference into it.
    const std::string path = download_->path();
    const uint64_t offset = download_->offset();
    const uint64_t total = download_->totalSize();
    const uint64_t current = download_->currentSize();
    if (state == DownloadState::kFailed) engine::log("download failed: %s", download_->error().c_str());
    if (state == DownloadState::kComplete) engine::log("download size: %lu / %lu", forLog(current), forLog(total));
    // The file is closed before the handler hears of it; for a rejected one this is also what
    // empties it. After other failures it stays open.
    if (state == DownloadState::kComplete || download_->isRejected()) closeFile();
    // A file resumed at 500 with 200 of 500 further bytes reports 1000 and 700.
    handler_(state, 0, path, offset + total, offset + current);
}

std::string HttpRequest::getResponseString() const {
    return download_ ? download_->fileContent() : std::string();
}

void HttpRequest::closeFile() {
    download_.reset();
    awaitsUpdates_ = false;
}

void HttpRequest::cleanup() {
    handler_ = nullptr;
    closeFile();
}

bool HttpRequest::begin(const std::string& url, const std::string& path, engine::ScriptHandler handler, bool resume) {
    if (awaitsUpdates_) {
        engine::log("%s is not downloaded: %s is still under way", path.c_str(), download_->path().c_str());
        return false;
    }
    // The old download must go first: it may have the same path open, and a rejected one empties
    // that file as it closes.
    closeFile();
    handler_ = std::move(handler);
    // A download that could not be set up still makes this true; its failure shows in the first
    // step.
    download_ = std::make_unique<FileDownload>(url, path, resume);
    return true;
}
