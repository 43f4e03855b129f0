/*
 * Checks the hub that joins the game's TCP connection and web requests to scripts and native
 * observers. A peer in the test sends and receives raw frames, so the tests can compare exact
 * bytes and feed in broken messages. What arrives is turned into notes, by script handlers for
 * some messages and by NotingObserver for others. The last test replaces the peer with the sample
 * server.
 */
#include "framework/lw/base/net/LWGameSimulator.h"
#include "framework/lw/base/net/LWNetEventCenter.h"
#include "framework/lw/base/net/Messages.h"
#include "sample/server/GameServer.h"
#include "support/Client.h"
#include "support/HttpServer.h"
#include "support/TcpPeer.h"

namespace test {
namespace {

using namespace std::string_literals;

/// Has scripts `note` what a native observer gets.
struct NotingObserver : engine::Object {
    explicit NotingObserver(int32_t id) {
        LWNetEventCenter::sharedPriorityNotificationCenter()->addObserver(id, this, &NotingObserver::observe);
    }
    // The casts pick out the message's type, and any other type is passed over silently.
    void observe(engine::Object* message) {
        if (const auto* request = dynamic_cast<CGWPlayerMoveRequest*>(message)) {
            Client::lua().callGlobal("note", engine::format("request:%zu", request->cells.size()));
        } else if (const auto* move = dynamic_cast<CGWPlayerMoveResponse*>(message)) {
            Client::lua().callGlobal("note", engine::format("move:%d@%d,%d", move->result, move->x, move->y));
        } else if (const auto* http = dynamic_cast<LWHttpResponseEvent*>(message)) {
            // The brackets make spaces at either end of the body visible, as well as an empty
            // body.
            Client::lua().callGlobal("note", http->code, http->tag, "[" + http->body + "]");
        }
    }
};

class HubThreaded : public ClientTest {
protected:
    HubThreaded() {
        launch({.assets = {{"settings.conf", "scramble_key = 0x5A"}}});
        // `listen` is only defined here; a test that wants it registers it with the factory. It
        // keeps the reader so that a test can check its release after the handler returns.
        run(R"(
            hub, factory = LWGameSimulator:sharedGameSimulator(), LWMessageFactory:getInstancePtr()
            function handleConnected_success() note("connected") end
            function handleConnected_failed() note("failed") end
            function GameApp.onDisconnect(code) note("closed", code) end
            function global_AOIHandlerRecv(buffer) note("aoi:" .. buffer:ReadRawData(100)) end
            function listen(id, reader) kept = reader note(("%x"):format(id), reader:ReadString()) end
        )");
    }

    void connect() {
        run("hub:tcpConnect('127.0.0.1', " + std::to_string(peer.port()) + ", false)");
        // The peer has to accept before the client is given frames to notice the connection.
        ASSERT_TRUE(peer.accept());
        ASSERT_EQ(awaitNotes(1), "connected");
    }
    static void sendMove(std::vector<uint32_t> cells) {
        CGWPlayerMoveRequest request;
        request.time = 1000;
        request.cells = std::move(cells);
        LWGameSimulator::sharedGameSimulator()->sendTcpActionEvent(&request);
    }

    TcpPeer peer;
};

TEST_F(HubThreaded, SendsWholeMessagesOnly) {
    // Sent without a connection, so it is dropped. It does not use up a number either: the next
    // message is still 1.
    sendMove({1});
    connect();
    sendMove({10 << 16 | 20, 11 << 16 | 20});
    // The handler fails after writing part of a message. None of it may be sent, and the message
    // after it still gets number 2.
    EXPECT_TRUE(fails("hub:sendTcpWithHandler(function(writer) writer:WriteUInt(8) error('half') end)", "half"));
    run("hub:sendTcpWithHandler(function(writer) kept = writer writer:WriteUInt(7) writer:WriteString('hi') end)");
    // After a zero byte come the time 1000 as E8 3 0 0, the count 2 and the cells. Cell 10 << 16 |
    // 20 is 0x000A0014, sent as 14 0 A 0, with the low half first.
    const std::string expected = frame(1, 0x30005, "\0\xE8\3\0\0\2\x14\0\x0A\0\x14\0\x0B\0"s) + frame(2, 7, "\2hi");
    EXPECT_EQ(peer.receive(expected.size()), expected);
    EXPECT_TRUE(truth("tolua.isnull(kept)"));
}

TEST_F(HubThreaded, RoutesMessagesAndDropsShortOnes) {
    connect();
    const NotingObserver observer(CGWPlayerMoveResponse::kId);
    // The unknown id is logged and skipped without harm to the message behind it.
    peer.send(frame(1, 0xABC) + frame(2, 0x80060002, "\0\0\0\0longer"s));
    EXPECT_EQ(awaitNotes(1), "aoi:longer");
    EXPECT_TRUE(logged.contains("error:onTcpRecv msgId:abc not exsit"));

    run("factory:registerLuaHandler(listen)");
    // Frame 3 is shorter than the "longer" before it and must show nothing of the old text. Frame
    // 4 starts with a nonzero number and is dropped. Frames 5, 6 and 7 are too short: 6 lacks the
    // last byte of its position, and 7 announces more cells than it carries. Frame 8 is 6 made
    // whole, and 9 goes to the registered listener.
    peer.send(frame(3, 0x80060002, "\0\0\0\0ab"s) + frame(4, 0x80060002, "\1\0\0\0refused"s) +
              frame(5, 0x80060002, "\0\0"s) + frame(6, 0x80030005, "\3\0\0\0\5\0\7"s) +
              frame(7, 0x30005, "\0\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s) + frame(8, 0x80030005, "\3\0\0\0\5\0\7\0"s) +
              frame(9, 0x80000001, "\2hi"));
    EXPECT_EQ(awaitNotes(4), "aoi:ab move:3@5,7 80000001 hi");
    EXPECT_EQ(logged.count("is too short"), 3u);
    EXPECT_EQ(logged.count("Hero's location error (5 , 7)"), 1u);
    EXPECT_TRUE(truth("tolua.isnull(kept)"));
}

TEST_F(HubThreaded, EachMoveRequestReadHoldsItsOwnCellsOnly) {
    connect();
    const NotingObserver observer(CGWPlayerMoveRequest::kId);
    const std::string threeCells = "\0\0\0\0\0\3"s + std::string(12, '\1');
    const std::string oneCell = "\0\0\0\0\0\1"s + std::string(4, '\2');
    // The third frame announces two cells but holds a single byte, so it is dropped. The requests
    // around it must neither keep earlier cells nor pick up its own.
    peer.send(frame(1, 0x30005, threeCells) + frame(2, 0x30005, oneCell) + frame(3, 0x30005, "\0\0\0\0\0\2\1"s) +
              frame(4, 0x30005, oneCell));
    EXPECT_EQ(awaitNotes(3), "request:3 request:1 request:1");
}

TEST_F(HubThreaded, ReportsADropAndReconnects) {
    connect();
    peer.close();
    EXPECT_EQ(awaitNotes(2), "closed 56");
    connect();
    EXPECT_TRUE(truth("hub:isTcpConnect()"));
    // The next attempt is then refused, which reaches the script's other handler.
    peer.stopListening();
    run("hub:tcpConnect('127.0.0.1', " + std::to_string(peer.port()) + ", false)");
    EXPECT_EQ(awaitNotes(1), "failed");
}

TEST_F(HubThreaded, ARestartFromAHandlerKeepsTheConnectionAndOneObserver) {
    connect();
    // Reads the buffer only after the restart, so it must outlive that. Asking for 9 bytes gives
    // the 3 there are.
    run("function global_AOIHandlerRecv(buffer) client:restart() note(buffer:ReadRawData(9)) end");
    peer.send(frame(1, 0x80060002, "\0\0\0\0one"s) + frame(2, 0x80060002, "\0\0\0\0two"s));
    // A second observer left by the restart would note each message twice.
    EXPECT_EQ(awaitNotes(2), "one two");
    run("hub:sendTcpWithHandler(function(writer) writer:WriteUInt(7) end)");
    // The number 1 shows that this is the first message sent on a connection that was never
    // replaced.
    EXPECT_EQ(peer.receive(frame(1, 7).size()), frame(1, 7));
}

TEST_F(HubThreaded, AHandlerMayPurgeTheHub) {
    connect();
    // The purge happens inside a send that is itself inside a delivery. The handler still finishes
    // and notes 1, but frame 2 is not delivered.
    run(R"(factory:registerLuaHandler(function(id)
        hub:sendTcpWithHandler(function() LWGameSimulator:purgeGameSimulator() end)
        note(id)
    end))");
    peer.send(frame(1, 1) + frame(2, 2));
    EXPECT_EQ(awaitNotes(1), "1");
    // Nothing arrives, as the message being written goes down with the hub.
    EXPECT_EQ(peer.receive(1), "");
    // The new hub is not connected, so it does not call the writer function.
    run("LWGameSimulator:sharedGameSimulator():sendTcpWithHandler(note)");
    frames();
    EXPECT_EQ(notes(), "");
}

TEST_F(HubThreaded, WebAnswersArriveTidiedAsAMessage) {
    HttpServer server;
    server.route("/echo", [](const HttpServer::Request& request) { return HttpServer::Reply{.body = request.body}; });
    server.reply("/cut", {.body = "abcdef", .cutAfter = 2});
    set("url", server.url());
    run("client:restart()");
    const NotingObserver observer(LWHttpResponseEvent::kId);
    const std::string mark = "\xEF\xBB\xBF";
    // Pairs a body with its tidied form. The byte order mark and leading spaces go, as does a
    // trailing carriage return with the space before it, but a trailing line feed stays. The two
    // bodies of just three bytes come through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {mark + "  ok \r", "ok"}, {mark + "  ok \n", "ok \n"}, {mark, mark}, {"  ab", "ab"}, {" a ", " a "}};
    for (const auto& [sent, tidied] : cases) {
        set("body", sent);
        // The length passed covers only the body, so the text after it must not be echoed.
        run("hub:sendPostHttpReuqest(url .. 'echo', body .. 'not sent', #body, 'tag')");
        EXPECT_EQ(awaitNotes(3), "200 tag [" + tidied + "]");
    }
    // The request without an address adds no note. The cut one arrives with code 0 and the two
    // bytes received.
    run("hub:sendGetHttpRequest(nil, nil) hub:sendGetHttpRequest(url .. 'cut', 'get')");
    EXPECT_EQ(awaitNotes(3), "0 get [ab]");
    EXPECT_TRUE(fails("hub:sendPostHttpReuqest(url, 'ab', 3, 'tag')", "greater than the data"));
}

TEST_F(HubThreaded, PlaysWithTheSampleServer) {
    // The key matches the scramble_key in the settings that the fixture launches with.
    const sample::GameServer server(0x5A);
    const NotingObserver observer(CGWPlayerMoveResponse::kId);
    set("port", server.port());
    run(R"(
        function global_AOIHandlerRecv(buffer)
            note(("%d:%d@%d,%d:%s"):format(buffer:ReadUChar(), buffer:ReadUInt(), buffer:ReadUShort(),
                                           buffer:ReadUShort(), buffer:ReadString()))
        end
        factory:registerLuaHandler(listen)
        LWNetCheck:updateDelayFlag(true)
        hub:tcpConnect("127.0.0.1", port, true)
    )");
    EXPECT_EQ(awaitNotes(4), "connected 80010001 Welcome, traveller 1:1001@14,12:Guide");

    sendMove({19 << 16 | 5, 20 << 16 | 5});
    // The high half of a cell is x and the low half y, so the answer 19,5 is the first cell of the
    // path.
    EXPECT_EQ(awaitNotes(2), "move:1@19,5 1:1002@30,16:Smith");
    // The cells alone take 80,000 bytes.
    sendMove(std::vector<uint32_t>(20'000, 27 << 16 | 12));  // in two fragments
    EXPECT_EQ(awaitNotes(2), "move:0@27,12 2:1001@14,12:Guide");
}

}  // namespace
}  // namespace test
