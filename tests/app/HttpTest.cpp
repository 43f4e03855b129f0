/*
 * Checks the client's ways of fetching over HTTP against a local server: downloads to a file, both
 * blocking and advanced by frames, downloads on a worker thread, page fetches, background requests
 * and the engine's own request. The server can stall or cut a reply after a given number of bytes,
 * which makes partial transfers repeatable. Scripts note what their handlers are told, and the
 * tests compare those notes and the file on disk.
 */
#include <gmock/gmock.h>

#include "framework/lw/base/http/CCHTTPRequest.h"
#include "framework/lw/base/net/LWMessageFactory.h"
#include "support/Client.h"
#include "support/FileSizeLimit.h"
#include "support/HttpServer.h"
#include "support/Packages.h"

namespace test {
namespace {

class HttpThreaded : public ClientTest {
protected:
    HttpThreaded() {
        server.serveFile("/file", content);
        server.reply("/stall", {.body = content, .stallAfter = 1000});
        server.reply("/cut", {.body = content, .cutAfter = 1000});
        launch();
        set("url", server.url());
        set("path", writable().path("file"));
        // An asynchronous download advances only when asyncUpdate is called, so pump does that on
        // each frame. State 1 means still running; pump is true once the handler has been told
        // another state.
        run(R"(
            request = HttpRequest:create()
            function progress(...) last = { ... } end
            function pump() request:asyncUpdate() return last and last[1] ~= 1 end
        )");
    }

    /// The state, total and present size that the handler is told last.
    std::string finishDownload() {
        EXPECT_TRUE(framesUntil("pump()"));
        return text("('%d %d %d'):format(last[1], last[4], last[5])");
    }
    std::string file() const { return writable().read("file"); }

    // Long enough that a reply cut or stalled after 1000 bytes leaves a clear remainder.
    const std::string content = noise(3000);
    HttpServer server;
};

TEST_F(HttpThreaded, BothKindsOfDownloadResumeAndNeverCorruptTheFile) {
    const HttpServer untrusted(HttpServer::Security::kSelfSignedTls);
    const std::string start = content.substr(0, 1000);
    server.redirect("/moved", server.url("/file"));
    // A web server must not be able to make the client copy a local file, so this redirect has to
    // fail.
    server.redirect("/to-disk", "file://" + writable().write("secret", "secret"));
    server.reply("/no-ranges", {.body = content});
    // Answers a request for the bytes from 1000 on with a range that starts at 0; appending it
    // would corrupt the file.
    server.reply("/other-range", {.status = 206, .body = content, .headers = {"Content-Range: bytes 0-2999/3000"}});
    // 416 with a full size of 1000 says that the 1000 bytes on disk are the whole file; in the
    // next reply, 900 contradicts them.
    server.reply("/complete", {.status = 416, .body = "error", .headers = {"Content-Range: bytes */1000"}});
    server.reply("/shorter", {.status = 416, .body = "error", .headers = {"Content-Range: bytes */900"}});
    server.reply("/error", {.status = 500, .body = "plain error"});
    server.reply("/empty-error", {.status = 503});
    server.reply("/portal", {.body = "<!doctype html><html>log in"});

    // Each case gives the address, whether to resume, the final "state total present" and the
    // file's expected content. State 2 is a finished download, 0 a file that was already complete
    // and 3 a failure. A failed resume mostly leaves the 1000 bytes as they were, while a failed
    // fresh download has already emptied the file. The web page in place of the file reports its
    // own 27 bytes as the total and leaves the file empty.
    const std::tuple<std::string, bool, std::string, std::string> cases[] = {
        {server.url("/file"), false, "2 3000 3000", content},
        {server.url("/file"), true, "2 3000 3000", content},
        {server.url("/moved"), true, "2 3000 3000", content},
        {server.url("/no-ranges"), true, "2 3000 3000", content},
        {server.url("/complete"), true, "0 1000 1000", start},
        {server.url("/cut"), false, "3 3000 1000", start},
        {server.url("/other-range"), true, "3 1000 1000", start},
        {server.url("/shorter"), true, "3 1000 1000", start},
        {server.url("/error"), true, "3 1000 1000", start},
        {server.url("/empty-error"), true, "3 1000 1000", start},
        {server.url("/missing"), true, "3 1000 1000", start},
        {server.url("/missing"), false, "3 0 0", ""},
        {server.url("/portal"), true, "3 27 0", ""},
        {server.url("/to-disk"), false, "3 0 0", ""},
        {"file://" + writable().path("secret"), false, "3 0 0", ""},
        {untrusted.url(), true, "3 1000 1000", start},
        {"http://127.0.0.1:1/", true, "3 1000 1000", start}};
    for (const auto& [address, resume, report, expected] : cases) {
        SCOPED_TRACE(address);
        set("address", address);
        set("resume", resume);
        // Every case starts from the same first 1000 bytes, which a resume continues and a fresh
        // download overwrites.
        writable().write("file", start);
        run("last = nil request:asyncDownload(address, path, 0, progress, resume)");
        EXPECT_EQ(finishDownload(), report);
        run("last = nil request:asyncUpdate() request:closeFile()");
        EXPECT_FALSE(truth("last")) << "the end is reported once";
        EXPECT_TRUE(file() == expected);

        // The blocking download runs through the same cases and must leave the same file. It
        // returns true for an already complete file as well, so only state 3 counts as false.
        writable().write("file", start);
        EXPECT_EQ(truth("request:downloadWithChannel(address, path, '', nil, resume)"), report[0] != '3');
        run("request:closeFile()");
        EXPECT_TRUE(file() == expected);
    }
    // The first case made requests 0 and 1, one for each kind of download, so request 2 is the
    // first that resumes.
    EXPECT_EQ(server.requests()[2].headers["range"], "bytes=1000-");
    // The certificate is rejected before a request is sent.
    EXPECT_THAT(untrusted.requests(), testing::IsEmpty());
}

TEST_F(HttpThreaded, AFileThatCannotBeWrittenFailsTheDownload) {
    EXPECT_FALSE(truth("request:downloadWithChannel(url .. 'file', path .. '/no/folder', '', nil, false)"));
    // Below the 3000 bytes of content, so writing fails partway through.
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(truth("request:downloadWithChannel(url .. 'file', path, '', nil, false)"));
}

TEST_F(HttpThreaded, ASecondDownloadLeavesTheRunningOneAlone) {
    run("request:asyncDownload(url .. 'stall', path, 0, progress, false)");
    ASSERT_TRUE(framesUntil("not pump() and last[5] == 1000"));
    // Its handler is `error`, which would raise if it were ever called. The path is the same, so a
    // second download that did start could also spoil the file.
    run("request:asyncDownload(url .. 'missing', path, 0, error, false)");
    // While the download runs, the response string is what the file holds so far.
    EXPECT_TRUE(text("request:getResponseString()") == content.substr(0, 1000));
    server.resume();
    EXPECT_EQ(finishDownload(), "2 3000 3000");
    EXPECT_TRUE(file() == content);
    EXPECT_EQ(text("request:getResponseString()"), "") << "the file is closed";
}

TEST_F(HttpThreaded, TheDownloadChannelReportsInItsOwnStateAndDoesNotHoldUpTheEnd) {
    // The script runs on the worker's own state, so it gets the address and path as quoted text
    // and sends its result back as a command for the main thread. Destroying the request in its
    // handler is what ends the update loop. The last line then blocks in a stalled download.
    run(R"(HelperThread:sharedManager():getChannel("dzpk"):pushCommand(("url, path = %q, %q"):format(url, path) .. [[
        local request = HttpRequest:create()
        request:asyncDownloadWithChannel(url .. "file", path, "dzpk", function(state, code, _, total)
            if state == 1 then return end
            HttpRequest:destroy(request)
            MainThread:sharedManager():pushCommand(('note(%d, %d, %d)'):format(state, code, total))
        end, false, -1)
        while not tolua.isnull(request) do request:asyncUpdate() end
        print("stalled", HttpRequest:create():downloadWithChannel(url .. "stall", path .. 2, "dzpk", nil, false))
    ]]))");
    EXPECT_EQ(awaitNotes(3), "2 0 3000");
    EXPECT_TRUE(file() == content);
    // Waits until the stalled transfer has written its 1000 bytes, so that the shutdown surely
    // meets it in progress.
    ASSERT_TRUE(waitFor([&] { return writable().read("file2").size() == 1000; }));
    shutDown();
    // The end first stops the transfers and then interrupts the scripts, so the worker may or may not get as far as
    // printing what the stalled download gave; if it does, the download failed.
    EXPECT_FALSE(logged.contains("stalled\ttrue"));
    EXPECT_TRUE(logged.contains("stalled\tfalse") || logged.contains("thread channel dzpk is interrupted"));
}

TEST_F(HttpThreaded, APageFetchGivesThatPageOrNothing) {
    server.reply("/page", {.body = "text"});
    server.reply("/web", {.body = "<html>"});
    server.reply("/error", {.status = 500, .body = "oops"});
    run("for _, page in ipairs{'page', 'page', 'web', 'error', 'cut'} do note(#request:requestHttpPage(url .. page)) "
        "end");
    // The second fetch gives 4 and not 8, so the text of the first is not carried over. HTML, an
    // error status and a cut reply all give an empty text.
    EXPECT_EQ(notes(), "4 4 0 0 0");
}

TEST_F(HttpThreaded, ABackgroundRequestTellsItsListenerOnce) {
    // The length is noted only in state 2, so a request in another state would show false instead.
    run(R"(function fetch(page, seconds)
        started = CCHTTPRequest:createWithUrlLua(function(event)
            local done = event.request
            note(event.name, done:getResponseStatusCode(), done:getState() == 2 and #done:getResponseString())
        end, url .. page, 0)
        started:setTimeout(seconds)
        started:start()
    end)");
    run("fetch('file', 60)");
    // Settings are fixed once the request has started.
    EXPECT_TRUE(fails("started:setTimeout(1)", "CCHTTPRequest::setTimeout() - request not idle"));
    EXPECT_EQ(awaitNotes(3), "completed 200 3000");
    run("fetch('cut', 60)");
    // A cut transfer is still reported as completed, with status 0 and the bytes that arrived.
    EXPECT_EQ(awaitNotes(3), "completed 0 1000");
    run("fetch('stall', 0.05)");
    // How many bytes arrive before the timeout can vary, so only the start is compared.
    EXPECT_THAT(awaitNotes(3), testing::StartsWith("completed 0"));
    EXPECT_TRUE(framesUntil("tolua.isnull(started)"));
}

TEST_F(HttpThreaded, ABackgroundRequestPostsFormsAndCanBeCancelled) {
    // The reference keeps the request alive after it completes, so that its response can be
    // examined.
    const engine::RefPtr form = CCHTTPRequest::createWithUrlLua(nullptr, server.url("/file").c_str());
    form->setPOSTData("password");
    form->addPOSTValue("b", "2 &");
    form->addPOSTValue("a", "1");
    form->setAcceptEncoding(7);
    form->addRequestHeader("X-Role: hero");
    form->start();
    ASSERT_TRUE(waitFor([&] { return form->getState() == CCHTTPRequest::kCompleted; }));
    HttpServer::Request seen = server.requests().at(0);
    // The fields replace the raw data set before them. They are sent in order of name,
    // percent-encoded, each followed by an ampersand.
    EXPECT_EQ(seen.method + " " + seen.body, "POST a=1&b=2%20%26&");
    EXPECT_EQ(seen.headers["accept-encoding"] + " " + seen.headers["x-role"], "identity hero");
    EXPECT_THAT(form->getResponseHeaders(), testing::Contains("Content-Length: 3000\r\n"));
    EXPECT_EQ(form->saveResponseData(writable().path("file")), 3000u);
    EXPECT_FALSE(logged.contains("password"));

    run("LWMessageFactory:getInstancePtr():registerLuaHandler(function(event) note(event.name) end)");
    const engine::ScriptHandler listener = LWMessageFactory::getInstancePtr()->getLuaHandler();
    // Held weakly, so the wait below can see the request being released once its cancellation has
    // been handled.
    const engine::WeakPtr stalled = CCHTTPRequest::createWithUrlLua(listener, server.url("/stall").c_str());
    stalled->setTimeout(0);
    stalled->start();
    frames();
    stalled->cancel();
    // Frames must run between the checks, as they deliver the event to the listener; the comma
    // expression does both.
    EXPECT_TRUE(waitFor([&] { return frames(), !stalled; }));
    EXPECT_EQ(notes(), "failed");
}

TEST_F(HttpThreaded, AnEngineRequestLastsUntilItIsAnswered) {
    server.route("/echo", [](const HttpServer::Request& seen) { return HttpServer::Reply{.body = seen.body}; });
    // The length of 3 cuts off the "c", and the zero byte shows that neither the request nor the
    // reply is treated as a C string.
    run(R"(
        wrapper = CCLuaHttpRequest:create()
        wrapper:getReq():setUrl(url .. "echo")
        wrapper:getReq():setRequestType(HttpClientRequest.kHttpPost)
        wrapper:getReq():setRequestData("a\0bc", 3)
        wrapper:setResponseScriptCallback(function(ok, body, headers, status, problem)
            note(ok, body == "a\0b", headers:match("Length: %d+"), status, #problem)
        end)
    )");
    // The wrapper has to survive frames before it is sent, though only the script refers to it.
    frames();
    run("wrapper:send()");
    EXPECT_EQ(awaitNotes(5), "true true Length: 3 200 0");
    EXPECT_TRUE(truth("tolua.isnull(wrapper)"));
}

}  // namespace
}  // namespace test
