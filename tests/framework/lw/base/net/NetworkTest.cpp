/*
 * Runs a client connection against a real peer on the loopback address and checks both ends of it.
 * The fixture starts the system, subscribes to its three events and turns what arrives into short
 * texts in a queue; tests tick the system until that queue fills. A test acts on the client or the
 * peer, then compares the next text, or the bytes that reached the peer, with what it expects.
 * Since events come in order, the next text also shows that nothing unwanted came before it.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "framework/lw/base/net/LWNetCheck.h"
#include "framework/lw/base/net/NetSystem.h"
#include "framework/lw/base/net/Network.h"
#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/Packages.h"
#include "support/TcpPeer.h"
#include "support/WaitFor.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using test::frame;

// XOR undoes itself, so one function serves both directions. The value must match scramble_key in
// the fixture's settings.
std::string scrambled(std::string bytes) {
    for (char& byte : bytes) byte ^= 0x5A;
    return bytes;
}

class NetworkThreaded : public testing::Test, public engine::Trackable {
protected:
    NetworkThreaded() {
        system->Run();
        for (const char* name : {"NetConnectEvent", "NetCloseEvent", "NetRecvEvent"}) {
            network->SubscribeEvent(name, {&NetworkThreaded::record, this});
        }
    }

    bool record(eng::EventArgs& args) {
        if (const auto* message = dynamic_cast<eng::NetRecvEvent*>(&args)) {
            const uint32_t id = message->reader->ReadUInt();
            // length counts the four id bytes already read, so "one" arrives with a length of 7
            // and, with the id 7, becomes "7:one".
            events.push_back(std::to_string(id) + ":" + message->reader->ReadBytes(message->length - 4));
            if (onMessage) onMessage();
        } else if (const auto* closed = dynamic_cast<eng::NetCloseEvent*>(&args)) {
            events.push_back("closed " + std::to_string(closed->code));
        } else {
            events.push_back("connect " + std::to_string(dynamic_cast<eng::NetConnectEvent&>(args).code));
        }
        return true;
    }

    std::string nextEvent() {
        // Ticks only while the queue is empty, since one tick may bring several events and the
        // rest must wait for later calls.
        if (!test::waitFor([this] { return !events.empty() || (system->Tick() && !events.empty()); })) return "<none>";
        const std::string event = std::move(events.front());
        events.pop_front();
        return event;
    }

    void connect(bool scramble = false) {
        network->Connect("127.0.0.1", peer.port(), scramble);
        ASSERT_TRUE(peer.accept());
        ASSERT_EQ(nextEvent(), "connect 0");
    }

    bool send(uint32_t id, const std::string& body = {}) {
        eng::BinaryWriterNet* writer = network->BeginPack();
        writer->WriteUInt(id);
        writer->WriteRawData(body.data(), body.size());
        return network->EndPack();
    }

    void expectOnWire(const std::string& bytes) { EXPECT_TRUE(peer.receive(bytes.size()) == bytes); }

    test::LogCapture log;
    test::AppPackage app{{{"settings.conf", "scramble_key = 0x5A"}}};
    test::TcpPeer peer;
    std::unique_ptr<eng::NetSystem> system = std::make_unique<eng::NetSystem>();
    eng::Network* network = system->CreateNetwork();
    std::deque<std::string> events;
    std::function<void()> onMessage;
};

TEST_F(NetworkThreaded, ExchangesMessagesAndAHeartbeat) {
    EXPECT_FALSE(send(1, "too early"));
    connect();
    EXPECT_TRUE(send(2, std::string(100, 'x')) && send(3, "four"));
    network->BeginPack()->WriteUShort(1);
    EXPECT_FALSE(network->EndPack()) << "has no id";
    // The message refused before the connect took no serial: the first frame on the wire is number
    // 1.
    expectOnWire(frame(1, 2, std::string(100, 'x')) + frame(2, 3, "four"));
    engine::Scheduler::shared().update(20);
    expectOnWire("\x46\x43\x07\xC0\0\0\0\0\0\1\0\0\x70\0\0\0"s);

    peer.send(frame(1, 7, "one") + frame(2, 8));
    EXPECT_EQ(nextEvent(), "7:one");
    EXPECT_EQ(nextEvent(), "8:");
}

TEST_F(NetworkThreaded, ScramblesFromTheFirstByteAndReadsADribblingPeer) {
    network->Connect("127.0.0.1", peer.port(), true);
    ASSERT_TRUE(peer.accept());
    const std::string big(260, 'L');
    // Both frames have the id 5 and the first says that more follows, so 260 bytes and "!" join
    // into one message.
    for (const char byte : scrambled(frame(1, 5, big, true) + frame(2, 5, "!"))) {
        peer.send({&byte, 1});
        std::this_thread::sleep_for(100us);
    }
    EXPECT_EQ(nextEvent(), "connect 0");
    EXPECT_EQ(nextEvent(), "5:" + big + "!");
    send(6, "reply");
    expectOnWire(scrambled(frame(1, 6, "reply")));
}

TEST_F(NetworkThreaded, AStalledPeerLosesNothingAndHoldsNobodyUp) {
    connect();
    const std::string piece = test::noise(65534);
    std::string body, wire;
    // 200 pieces of 65534 bytes make 13,106,800, below the 16 MiB at which a message is refused.
    // Only the last frame has no continuation mark.
    for (uint32_t serial = 1; serial <= 200; ++serial) {
        body += piece;
        wire += frame(serial, 9, piece, serial < 200);
    }
    send(9, body);
    // The peer has not read a byte of the large message yet, so this proves that receiving goes on
    // while sending is stuck. The heartbeat then has to queue behind the message.
    peer.send(frame(1, 1, "heard"));
    EXPECT_EQ(nextEvent(), "1:heard");
    engine::Scheduler::shared().update(20);
    expectOnWire(wire + frame(0, 0x70000001));

    peer.send(wire);
    EXPECT_TRUE(nextEvent() == "9:" + body);
}

TEST_F(NetworkThreaded, EveryEndIsReportedAndTheNextConnectionStartsAfresh) {
    const std::function<void()> endings[] = {[&] { peer.close(); }, [&] { peer.reset(); },
                                             [&] {
                                                 send(1, std::string(12 << 20, 'x'));
                                                 peer.receive(1);
                                                 peer.reset();
                                             }};
    for (const auto& end : endings) {
        connect();
        send(4);
        expectOnWire(frame(1, 4));
        // One whole message, a fragment without its end, and a frame cut at 17 bytes. Leftovers of
        // the last two must not reach the next round, whose first message is again expected alone
        // and with serial 1.
        peer.send(frame(1, 2, "whole") + frame(2, 3, "fragment", true) + frame(3, 3, "cut").substr(0, 17));
        EXPECT_EQ(nextEvent(), "2:whole");
        end();
        EXPECT_THAT(nextEvent(), testing::AnyOf("closed 55", "closed 56"));
        EXPECT_FALSE(network->IsConnect());
    }
}

TEST_F(NetworkThreaded, GarbageIsSurvivedButAnEndlessMessageIsNot) {
    connect();
    peer.send(test::noise(40));
    ASSERT_TRUE(test::waitFor([&] { return log.contains("not a frame"); }));
    peer.send(frame(1, 1));
    EXPECT_EQ(nextEvent(), "1:");
    // 256 pieces hold 16,776,704 bytes, 512 short of 16 MiB; the 257th goes over the limit.
    for (int i = 0; i < 257; ++i) peer.send(frame(1, 1, std::string(65534, 'x'), true));
    EXPECT_EQ(nextEvent(), "closed " + std::to_string(CURLE_FILESIZE_EXCEEDED));
    EXPECT_TRUE(log.contains("larger than 16 MiB"));
}

TEST_F(NetworkThreaded, FailedConnectsAreReported) {
    peer.stopListening();
    network->Connect("127.0.0.1", peer.port(), false);
    EXPECT_EQ(nextEvent(), "connect 7");
    network->Connect("file:///etc/passwd", 1, false);
    EXPECT_EQ(nextEvent(), "connect " + std::to_string(CURLE_UNSUPPORTED_PROTOCOL));
    // libcurl makes no handle for an address of more than 8 MB.
    network->Connect(std::string(9 << 20, 'a').c_str(), 1, false);
    EXPECT_EQ(nextEvent(), "connect " + std::to_string(CURLE_FAILED_INIT));
}

TEST_F(NetworkThreaded, WithoutAKeyNothingIsSentUnscrambled) {
    const test::AppPackage withoutSettings;
    network->Connect("127.0.0.1", peer.port(), true);
    EXPECT_EQ(nextEvent(), "connect " + std::to_string(CURLE_FAILED_INIT));
    EXPECT_TRUE(log.contains("scramble_key"));
}

TEST_F(NetworkThreaded, RequestsEndTheirPredecessorWithoutAnEvent) {
    // A peer that never answers the TLS greeting keeps the connect open until it is given up.
    test::TcpPeer silent;
    network->Connect("https://127.0.0.1", silent.port(), false);
    ASSERT_TRUE(silent.accept());
    // The pending connect is replaced without a word: the next event must be the new connection's,
    // not a failure of the old one.
    connect();
    peer.send(frame(1, 1, "stale"));
    network->Disconnect();
    EXPECT_FALSE(network->IsConnect());
    EXPECT_EQ(peer.receive(1), "");
    connect();
    EXPECT_FALSE(log.contains("libcurl error"));
}

TEST_F(NetworkThreaded, ASubscriberMayTickAgainOrDestroyEverything) {
    connect();
    // The message is queued before this runs, so the size is 1 and 2 for the nested ticks and 3
    // when the system is destroyed. The fourth message must never arrive.
    onMessage = [this] { events.size() < 3 ? void(system->Tick()) : system.reset(); };
    peer.send(frame(1, 1) + frame(2, 2) + frame(3, 3) + frame(4, 4));
    // Tick must return true even when its object is gone, because another round of the wait would
    // call through a null pointer.
    ASSERT_TRUE(test::waitFor([this] { return system->Tick() && !system; }));
    EXPECT_THAT(events, testing::ElementsAre("1:", "2:", "3:"));
}

TEST_F(NetworkThreaded, MeasuresTheDelayOfMoveRequests) {
    connect();
    engine::Clock::freeze();
    LWNetCheck::updateDelayFlag(true);
    // Waiting for each frame on the wire keeps the clock still until the request is out. The
    // answers then come after 21 + 40 = 61 ms and 40 ms, whose mean of 50.5 is read as 50; the
    // answer with serial 9 has no request and must not count.
    for (const auto& [serial, wait] : {std::pair{1u, 21ms}, {2u, 40ms}}) {
        send(0x30005);
        expectOnWire(frame(serial, 0x30005));
        engine::Clock::advance(wait);
    }
    peer.send(frame(1, 2) + frame(2, 2) + frame(9, 2));
    nextEvent();
    EXPECT_EQ(LWNetCheck::getDelayValue(), 50u);
    LWNetCheck::updateDelayFlag(false);
    LWNetCheck::updateDelayValue(0);
    engine::Clock::unfreeze();
}

}  // namespace
