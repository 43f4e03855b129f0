/*
 * Sends real requests to a local test server and checks what the client hands to its callbacks. A
 * request starts in send(), its answer is delivered while the scheduler is updated, and
 * nextResponse() keeps updating until one has arrived. The client is shared between tests, so the
 * fixture resets it at the end of each. The request object is reused as well: tag, data and
 * headers set once go out with each later send() of the same test.
 */
#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class HttpClientThreaded : public testing::Test {
protected:
    // Runs before the members are destroyed. The callbacks hold this, so a request still under way
    // must be dropped while response_ exists.
    ~HttpClientThreaded() override { HttpClient::shared().reset(); }

    void send(const std::string& url, HttpClientRequest::Type type = HttpClientRequest::kHttpGet) {
        request_.setUrl(url);
        request_.setRequestType(type);
        HttpClient::shared().send(request_, [this](const HttpResponse& response) {
            EXPECT_TRUE(Scheduler::shared().isOwnThread());
            // Copies the response, as the reference is only given for the length of the call.
            // There is room for one answer; a second that arrives before nextResponse() takes the
            // first would replace it.
            response_ = response;
        });
    }

    // Updates the scheduler from the waiting thread, because the callbacks run there. Taking the
    // response empties response_, so the next call waits for a new one. If none comes, the
    // expectation fails and an empty response is returned, which keeps the callers free of null
    // checks.
    HttpResponse nextResponse() {
        EXPECT_TRUE(test::waitFor([this] {
            Scheduler::shared().update(0);
            return response_.has_value();
        }));
        return std::exchange(response_, std::nullopt).value_or(HttpResponse());
    }

    test::HttpServer server_;
    HttpClientRequest request_;
    std::optional<HttpResponse> response_;
};

TEST_F(HttpClientThreaded, SendsEachMethodWithItsBodyAndHeaders) {
    server_.route("/echo", [](const auto& request) {
        return test::HttpServer::Reply{.body = request.method + ' ' + request.body, .headers = {"X-Answer: 42"}};
    });
    test::LogCapture log;
    request_.setRequestData("a\0b"s);
    request_.setTag("tag");
    request_.addHeader("X-Asked: yes");
    // The line break in this value must not begin a header of its own, so the server may not see
    // x-smuggled.
    request_.addHeader("X-Name: a\r\nX-Smuggled: yes");
    // The request carries data in each round, but GET and DELETE are expected to arrive without
    // it. The zero byte in "a\0b"s shows that the body is sent by length.
    const std::pair<HttpClientRequest::Type, std::string> cases[] = {{HttpClientRequest::kHttpGet, "GET "},
                                                                     {HttpClientRequest::kHttpPost, "POST a\0b"s},
                                                                     {HttpClientRequest::kHttpPut, "PUT a\0b"s},
                                                                     {HttpClientRequest::kHttpDelete, "DELETE "}};
    for (const auto& [type, echo] : cases) {
        send(server_.url("/echo"), type);
        const HttpResponse response = nextResponse();
        EXPECT_TRUE(response.succeeded) << response.error;
        EXPECT_EQ(response.body, echo);
        EXPECT_EQ(response.tag, "tag");
        EXPECT_THAT(response.headers, HasSubstr("X-Answer: 42"));
    }
    EXPECT_TRUE(server_.requests().at(0).headers.contains("x-asked"));
    EXPECT_FALSE(server_.requests().at(0).headers.contains("x-smuggled"));
}

TEST_F(HttpClientThreaded, EveryFailureIsAnsweredWithItsReason) {
    const test::TempDir folder;
    const std::string localFile = "file://" + folder.write("private", "secret");
    test::HttpServer untrusted(test::HttpServer::Security::kSelfSignedTls);
    untrusted.reply("/", {.body = "secret"});
    server_.reply("/cut", {.body = "half of it", .cutAfter = 4});
    server_.redirect("/to-file", localFile);
    server_.redirect("/to-ftp", "ftp://127.0.0.1:1/");
    server_.redirect("/loop", "/loop");
    // The status is that of the last answer received, even where the request fails afterwards: 200
    // for the body cut after 4 of its 10 bytes, 302 for a redirect that is not followed. It is 0
    // where no HTTP answer was accepted at all.
    const std::tuple<std::string, int, std::string> cases[] = {
        {server_.url("/none"), 404, "404"},         {server_.url("/cut"), 200, "remaining"},
        {server_.url("/to-file"), 302, "Protocol"}, {server_.url("/to-ftp"), 302, "Protocol"},
        {server_.url("/loop"), 302, "redirects"},   {localFile, 0, "Protocol"},
        {untrusted.url(), 0, "certificate"},
    };
    for (const auto& [url, status, reason] : cases) {
        SCOPED_TRACE(url);
        send(url);
        const HttpResponse response = nextResponse();
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.statusCode, status);
        EXPECT_THAT(response.error, HasSubstr(reason));
        // Both the local file and the self-signed server hold this text, so it would show that one
        // of them had been read after all.
        EXPECT_NE(response.body, "secret");
    }
    // A request that cannot be sent is answered through the callback too, so no caller is left
    // waiting.
    send(server_.url(), HttpClientRequest::kHttpUnknown);
    EXPECT_THAT(nextResponse().error, HasSubstr("type"));
}

TEST_F(HttpClientThreaded, AStalledRequestHoldsUpNeitherOthersNorTheReset) {
    server_.reply("/slow", {.body = "slow", .stallAfter = 0});
    server_.reply("/quick", {.body = "quick"});
    server_.redirect("/moved", "/quick");
    send(server_.url("/slow"));
    send(server_.url("/moved"));
    // The first request is still stalled here, so this answer has overtaken it, redirect included.
    EXPECT_EQ(nextResponse().body, "quick");

    // Drops the stalled request. An answer to it would otherwise land in response_ and be taken
    // for that of the next one.
    HttpClient::shared().reset();
    HttpClient::shared().setReadTimeout(1);
    send(server_.url("/slow"));
    EXPECT_THAT(nextResponse().error, HasSubstr("too slow"));
}

TEST_F(HttpClientThreaded, ACallbackMayResetTheClient) {
    int calls = 0;
    for (int count = 0; count < 2; ++count) {
        HttpClient::shared().send(request_, [&](const HttpResponse&) {
            // The first callback drops the second request, hence one call in the end. The counter
            // is raised after the reset, through a captured reference, so the client must keep a
            // callback alive while it runs.
            HttpClient::shared().reset();
            ++calls;
        });
    }
    Scheduler::shared().update(0);
    // Gives a second answer that was merely delayed the chance to show up.
    Scheduler::shared().update(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
