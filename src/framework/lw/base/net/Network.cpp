/*
 * Builds outgoing packets in a memory stream for the socket service to send, and turns what the
 * service has received into events. A packet goes through BeginPack, the writes and EndPack in
 * that order; EndPack alone queues nothing. Writer and reader are only lent, so their weak
 * references are expired when the loan ends.
 */
#include "framework/lw/base/net/Network.h"

#include "engine/core/Log.h"
#include "framework/lw/base/net/KQSocketCommService.h"

namespace eng {
namespace {

constexpr size_t kRemarkableMessageSize = 128206;

}  // namespace

Network::Network() : writer_(engine::makeRef<BinaryWriterNet>()) {}

Network::~Network() {
    CancelPack();
}

bool Network::Connect(const char* host, uint16_t port, bool scramble) {
    if (!service_) service_ = KQSocketCommService::socketCommServiceWithListener(nullptr, nullptr);
    service_->setEncryptionSupported(scramble);
    service_->connect(host, port);
    return service_->startUp() == KQExecutionThreadService::kRunning;
}

bool Network::Disconnect() {
    if (service_) service_->disconnect();
    return true;
}

bool Network::IsConnect() const {
    return service_ && service_->isConnected();
}

BinaryWriterNet* Network::BeginPack() {
    if (isPacking_) engine::log("Network::BeginPack : the unfinished packet before this one is dropped");
    CancelPack();
    // The last borrower may have left the writer and the stream in any state.
    packet_.Assign({});
    writer_->SetStream(&packet_, false);
    writer_->SetMemoryMappingEnabled(false);
    writer_->Open();
    isPacking_ = true;
    return writer_;
}

bool Network::EndPack() {
    // IsConnect also finds out whether there is a service, so it has to come before the call
    // through the pointer. The packet ends at the stream's position, not at the end of its
    // content.
    const bool isQueued =
        isPacking_ && IsConnect() && service_->addTcpActionRequest(packet_.Content().first(packet_.GetPosition()));
    CancelPack();
    return isQueued;
}

void Network::CancelPack() {
    // Also runs when no packet was begun, from the destructor for instance, so the writer may not
    // be open.
    if (writer_->IsOpen()) writer_->Close();
    writer_->expireWeakReferences();
    isPacking_ = false;
}

bool Network::SendString1024(const char* text) {
    BeginPack()->WriteString(text);
    return EndPack();
}

bool Network::Tick() {
    if (!service_) return false;
    service_->getRecvPack(arrived_);
    if (arrived_.empty()) return false;
    // The weak pointer is tested first, since the queue is gone once a subscriber has destroyed
    // the connection. The queue is tested again each round because a nested Tick may have drained
    // it.
    for (const engine::WeakPtr self(this); self && !arrived_.empty();) {
        // Taken off before its event fires, so a nested Tick goes on with the next result. The
        // local pointer keeps the content valid even if the connection is destroyed.
        const StateBlock::Ptr block = arrived_.take();
        switch (block->type) {
            case StateBlock::kConnectResult: fireState<NetConnectEvent>(block->code); break;
            case StateBlock::kClosed: fireState<NetCloseEvent>(block->code); break;
            case StateBlock::kMessage: FireNetMsg(block->content()); break;
        }
    }
    return true;
}

template <class StateEvent>
void Network::fireState(int code) {
    StateEvent event;
    event.network = this;
    event.code = code;
    FireEvent(StateEvent::kName, event);
}

void Network::FireNetMsg(engine::ByteSpan message) {
    if (message.size() > kRemarkableMessageSize) {
        engine::log("Network::Tick nb size [%d]", static_cast<int>(message.size()));
    }
    // Stream, reader and event are locals, so they survive a subscriber that destroys the
    // connection. After FireEvent no member is used.
    MemoryStream stream(message);
    const auto reader = engine::makeRef<BinaryReaderNet>();
    reader->SetStream(&stream, false);
    reader->Open();
    NetRecvEvent event;
    event.network = this;
    event.reader = reader;
    event.length = message.size();
    FireEvent(NetRecvEvent::kName, event);
    reader->expireWeakReferences();
}

}  // namespace eng
