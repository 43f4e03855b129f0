#pragma once

#include <memory>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/script/ScriptHandler.h"

class FileDownload;

/// Downloads files, one at a time, and fetches pages. It runs on the thread that calls it, and belongs to that thread.
///
/// A handler knows its own Lua state, so the channel names say nothing that is needed.
class HttpRequest : public engine::Object {
public:
    static engine::RefPtr<HttpRequest> create() { return engine::makeRef<HttpRequest>(); }
    HttpRequest();
    ~HttpRequest() override;

    /// Blocks. Empty when the request fails or its status is 400 or more. Chunks that begin with "<html>" are left out.
    static std::string requestHttpPage(const std::string& url);

    /// Blocks, and does not call the handler. True when the file is complete; it stays open until `closeFile`.
    bool downloadWithChannel(const std::string& url, const std::string& path, const std::string& channel,
                             engine::ScriptHandler handler, bool resume);
    /// Does nothing.
    void download(const std::string& /*url*/, const std::string& /*path*/, int, int) {}

    /// Both set up a download for `asyncUpdate` to advance, and are ignored while another one runs. A positive speed
    /// limit is in bytes a second.
    void asyncDownload(const std::string& url, const std::string& path, int unused, engine::ScriptHandler handler,
                       bool resume, int speedLimit = -1);
    void asyncDownloadWithChannel(const std::string& url, const std::string& path, const std::string& channel,
                                  engine::ScriptHandler handler, bool resume, int speedLimit = -1);
    /// One step, after which the handler gets the `FileDownload::State`, 0, the path, and the file's final and present
    /// size. Once it has been told of the end, this does nothing.
    void asyncUpdate(int speedLimit = -1);

    /// The content of the file, while it is open.
    std::string getResponseString() const;
    /// Abandons a download that is still running.
    void closeFile();
    /// Also drops the handler.
    void cleanup();

private:
    bool begin(const std::string& url, const std::string& path, engine::ScriptHandler handler, bool resume);

    engine::ScriptHandler handler_;
    std::unique_ptr<FileDownload> download_;
    bool awaitsUpdates_ = false;
};
