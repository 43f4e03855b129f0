/*
 * Drives a libcurl transfer in steps and writes the body to a file as it arrives. The constructor
 * opens the file and queues the transfer; step or runToEnd then performs it, and libcurl calls
 * back into onBody, where acceptReply judges the headers before write stores a chunk. Callbacks
 * and finish both settle state_, and once it has left kRunning, step does nothing more. A
 * process-wide counter aborts the transfers whose handles come from TransferInterruption.
 */
#include "framework/lw/base/http/FileDownload.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DiskFile.h"

namespace {

constexpr std::string_view kErrorPageMark = "<html>";
constexpr long kStatusPartialContent = 206;
constexpr long kStatusRangeNotSatisfiable = 416;
constexpr int kDownloadPollMilliseconds = 100;

// A counter and not a flag: when two interruptions overlap and one ends, it goes from 2 to 1 and
// transfers still abort. It is atomic because transfers may run on other threads.
std::atomic<int> interruptions = 0;

// A result other than zero makes libcurl end the transfer with an error.
int abortWhenInterrupted(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return interruptions > 0;
}

}  // namespace

TransferInterruption::TransferInterruption() {
    ++interruptions;
}

TransferInterruption::~TransferInterruption() {
    --interruptions;
}

engine::CurlHandle TransferInterruption::makeHandle(const std::string& url) {
    engine::CurlHandle handle = engine::makeHttpHandle(url);
    // libcurl calls the progress function only while this option is off.
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, abortWhenInterrupted);
    return handle;
}

FileDownload::FileDownload(const std::string& url, std::string path, bool resume) : path_(std::move(path)) {
    using Mode = RandomAccessFile::Mode;
    file_.emplace(path_, resume && engine::isDiskFile(path_) ? Mode::Update : Mode::Create);
    // A new file gives 0, so no range is requested; a resumed one of 500 bytes asks for "500-".
    offset_ = file_->size();
    if (!*file_) {
        fail("cannot open " + path_);
    } else if (!setUpTransfer(url)) {
        fail("cannot start the transfer");
    }
}

FileDownload::~FileDownload() {
    // libcurl wants an easy handle taken out of its multi handle before either is cleaned up.
    if (multi_ && handle_) curl_multi_remove_handle(multi_.get(), handle_.get());
    // Chunks written before the mark was found are in the file, and a later resume would build on
    // them.
    if (isRejected_) file_.emplace(path_, RandomAccessFile::Mode::Create);
}

bool FileDownload::setUpTransfer(const std::string& url) {
    multi_.reset(curl_multi_init());
    handle_ = TransferInterruption::makeHandle(url);
    if (!multi_ || !handle_) return false;
    CURL* handle = handle_.get();
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // A plain range: libcurl's own resuming gives up on a server that ignores it.
    if (offset_ > 0) curl_easy_setopt(handle, CURLOPT_RANGE, (std::to_string(offset_) + "-").c_str());
    return curl_multi_add_handle(multi_.get(), handle) == CURLM_OK;
}

FileDownload::State FileDownload::step() {
    if (state_ != State::kRunning) return state_;
    int count = 0;
    // This runs onBody, so state_ may already be settled when it returns.
    if (const CURLMcode code = curl_multi_perform(multi_.get(), &count); code != CURLM_OK) {
        fail(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        finish(message->data.result);
    }
    return state_;
}

FileDownload::State FileDownload::runToEnd() {
    while (step() == State::kRunning) curl_multi_poll(multi_.get(), nullptr, 0, kDownloadPollMilliseconds, nullptr);
    return state_;
}

void FileDownload::limitSpeed(int bytesPerSecond) {
    curl_easy_setopt(handle_.get(), CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(bytesPerSecond));
}

double FileDownload::bytesPerSecond() const {
    curl_off_t speed = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_SPEED_DOWNLOAD_T, &speed);
    return static_cast<double>(speed);
}

std::string FileDownload::fileContent() const {
    return std::string(engine::asText(engine::readDiskFile(path_).value_or(engine::Bytes())));
}

size_t FileDownload::onBody(char* bytes, size_t size, size_t count, void* download) {
    // Returning 0 for a chunk makes libcurl stop with a write error; finish then leaves the state
    // set here alone.
    auto& self = *static_cast<FileDownload*>(download);
    return self.acceptReply() && self.write({bytes, size * count}) ? size * count : 0;
}

/// Decides, once the headers are in, whether the body belongs in the file, and where.
bool FileDownload::acceptReply() {
    // Runs for each chunk, but the headers are judged once.
    if (isReplyAccepted_) return true;
    const std::string offset = std::to_string(offset_);
    if (status() == kStatusRangeNotSatisfiable && offset_ > 0 && contentRange() == "bytes */" + offset) {
        state_ = State::kNothingNew;
        return false;
    }
    if (status() / 100 != 2) return fail(engine::format("HTTP status %ld", status()));

    if (status() == kStatusPartialContent) {
        // The dash matters: for offset 50 it turns down "bytes 500-999/1000".
        if (!contentRange().starts_with("bytes " + offset + "-")) return fail("the server sent another range");
    } else if (std::exchange(offset_, 0) > 0) {
        // The server ignored the range and sends the whole file, so offset_ is now 0 and the old
        // content must go, or its end could outlast a shorter new body.
        file_.emplace(path_, RandomAccessFile::Mode::Create);
    }
    curl_off_t length = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which becomes 0 until finish sets the real size. For
    // a range it is the length of the rest, without offset_.
    totalSize_ = std::max<curl_off_t>(length, 0);
    return isReplyAccepted_ = true;
}

bool FileDownload::write(std::string_view chunk) {
    // Searching across the border finds a mark that is split between two chunks.
    tail_ += chunk;
    if (tail_.find(kErrorPageMark) != tail_.npos) {
        isRejected_ = true;
        return fail("the reply is a web page");
    }
    // Keeps at most five characters, one fewer than the mark, so a whole mark never stays behind.
    // The inner min keeps the subtraction from wrapping when tail_ is shorter.
    tail_.erase(0, tail_.size() - std::min(tail_.size(), kErrorPageMark.size() - 1));

    if (!file_->write(offset_ + currentSize_, engine::asBytes(chunk))) return fail("cannot write " + path_);
    currentSize_ += chunk.size();
    return true;
}

void FileDownload::finish(CURLcode result) {
    // A callback has already decided, and its reason says more than libcurl's write error.
    if (state_ != State::kRunning) return;
    if (result != CURLE_OK) {
        fail(curl_easy_strerror(result));
    } else if (acceptReply()) {
        // acceptReply also ran for a reply without a body, which never reaches onBody; an empty
        // 404 fails there.
        totalSize_ = currentSize_;
        state_ = currentSize_ > 0 ? State::kComplete : State::kNothingNew;
    }
}

bool FileDownload::fail(const std::string& reason) {
    // Returns false so that callers can fail and return in one statement.
    if (std::exchange(state_, State::kFailed) != State::kFailed) error_ = reason;
    return false;
}

long FileDownload::status() const {
    long code = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

std::string FileDownload::contentRange() const {
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    // Takes the header from the last response, not from a redirect before it.
    const CURLHcode code = curl_easy_header(handle_.get(), "Content-Range", 0, CURLH_HEADER, kLastRequest, &header);
    return code == CURLHE_OK ? header->value : "";
}
