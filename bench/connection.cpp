// The game-server connection over loopback: latency, idle cost and bursts.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/lw/base/net/NetSystem.h"
#include "framework/lw/base/net/Network.h"
#include "support/Figures.h"
#include "support/TcpPeer.h"

namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

constexpr size_t kBodySize = 64;

/// The median of `rounds` timings of the work.
double medianSeconds(size_t rounds, const std::function<void()>& work, Stopwatch::duration pause = {}) {
    std::vector<double> seconds;
    while (seconds.size() < rounds) {
        // The pause comes before the clock starts, so it spaces the rounds out without being
        // counted.
        std::this_thread::sleep_for(pause);
        const auto start = Stopwatch::now();
        work();
        seconds.push_back(std::chrono::duration<double>(Stopwatch::now() - start).count());
    }
    std::ranges::sort(seconds);
    // With an odd number of rounds this is the true middle: 9 rounds give index 4, 301 give index
    // 150.
    return seconds[rounds / 2];
}

std::string burstOf(uint32_t count) {
    std::string wire;
    for (uint32_t id = 0; id < count; ++id) wire += test::frame(id, id, std::string(kBodySize, 'x'));
    return wire;
}

class Client : public engine::Trackable {
public:
    // The subscription comes before the connection, so no message can arrive without a handler.
    // The constructor returns only once both ends are up, so the timings leave out connecting.
    Client() {
        system_.Run();
        network_->SubscribeEvent(eng::NetRecvEvent::kName, {&Client::onMessage, this});
        network_->Connect("127.0.0.1", peer_.port(), false);
        peer_.accept();
        while (!network_->IsConnect()) std::this_thread::yield();
    }

    // Returns once the peer has read as many bytes as one frame with an empty body takes, so a
    // timing covers the whole way from packing to the peer's socket.
    void sendOne() {
        network_->BeginPack()->WriteUInt(1);
        network_->EndPack();
        peer_.receive(test::frame(0, 0).size());
    }

    double secondsPerMessage(uint32_t count) {
        const std::string wire = burstOf(count);
        return medianSeconds(9,
                             [&] {
                                 // The peer sends from a thread of its own while this one ticks.
                                 // The jthread is joined when the round's lambda ends, so two
                                 // bursts never overlap.
                                 const std::jthread server([&] { peer_.send(wire); });
                                 // Each burst numbers its messages from 0, so the count restarts
                                 // with it; onMessage moves it on and thereby ends the loop.
                                 for (next_ = 0; next_ < count;) {
                                     if (!network_->Tick()) std::this_thread::sleep_for(100us);
                                 }
                             }) /
               count;
    }

private:
    bool onMessage(eng::EventArgs& args) {
        const auto& message = dynamic_cast<eng::NetRecvEvent&>(args);
        // The number has to be read first, since only then is the body all that remains. A lost,
        // repeated or reordered message aborts the run instead of giving a wrong figure.
        if (message.reader->ReadUInt() != next_++ || message.reader->Remaining() != kBodySize) std::abort();
        return true;
    }

    // The order of these members matters: the peer's port has to exist before the constructor
    // connects, and the network is created from the system above it.
    test::TcpPeer peer_;
    eng::NetSystem system_;
    eng::Network* network_ = system_.CreateNetwork();
    uint32_t next_ = 0;
};

double bareSecondsPerMessage(uint32_t count) {
    test::TcpPeer peer;
    sockaddr_in address{AF_INET, htons(peer.port()), {htonl(INADDR_LOOPBACK)}, {}};
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !peer.accept()) std::abort();
    const std::string wire = burstOf(count);
    std::vector<char> buffer(65552);
    const double seconds = medianSeconds(9, [&] {
        const std::jthread server([&] { peer.send(wire); });
        for (size_t done = 0; done < wire.size();) done += recv(client, buffer.data(), buffer.size(), 0);
    });
    close(client);
    return seconds / count;
}

// std::clock adds up the processor time of all the process's threads. This one sleeps, so 10 ms
// spent over the 2 s would be the connection's work and give 0.005, or 0.5%.
double idleShareOfACore() {
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(2s);
    return static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 2;
}

}  // namespace

int main() {
    Client client;
    bench::reportAtMost("queue to wire, median",
                        medianSeconds(
                            301, [&] { client.sendOne(); }, 3ms) *
                            1e3,
                        1, "ms");
    bench::reportAtMost("idle connection, share of a core", idleShareOfACore() * 100, 1, "%");

    const double burst = client.secondsPerMessage(100000);
    // Turns seconds per message into millions of messages per second: 0.5 µs each gives 1e-6 /
    // 5e-7 = 2 M/s.
    bench::reportAtLeast("burst of 100,000 messages of 64 bytes", 1e-6 / burst, 1, "M/s");
    bench::report("its time against bare recv of the same bytes", burst / bareSecondsPerMessage(100000));
    bench::report("cost of a message in a burst of 1,000,000 against 100,000",
                  client.secondsPerMessage(1000000) / burst);
}
