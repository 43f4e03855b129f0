#include "engine/core/ByteCursor.h"
#include "framework/lw/base/net/Messages.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

template <class Message>
void unpackMessage(engine::ByteSpan body) {
    eng::BinaryBuffer reader;
    reader.assign(body);
    engine::makeRef<Message>()->unpackFromBuffer(&reader);
}

constexpr uint8_t kRecordKinds = 8;

/// As a script would: the step's low bits pick the kind of record, and the others a length.
void readRecord(eng::iBinaryReader& reader, uint8_t step) {
    std::vector<char> buffer(step / kRecordKinds + 1);
    switch (step % kRecordKinds) {
        case 0: reader.ReadString(); break;
        case 1: reader.ReadStringQuick(); break;
        case 2: reader.ReadString(buffer.data(), buffer.size()); break;
        case 3: reader.ReadStringNoLen(buffer.data(), buffer.size()); break;
        case 4: reader.ReadBytes(reader.ReadSize()); break;
        case 5: reader.ReadRawData(buffer.data(), buffer.size()); break;
        case 6: reader.ReadBool(); break;
        default: reader.ReadDouble();
    }
}

/// The input is a count, that many steps of a script's reading, and the body.
void runMessage(engine::ByteSpan input) {
    engine::ByteCursor cursor(input);
    const engine::ByteSpan steps = cursor.take(cursor.read<uint8_t>());
    const engine::ByteSpan body = cursor.take(cursor.remaining());
    unpackMessage<CGWPlayerMoveRequest>(body);
    unpackMessage<CGWPlayerMoveResponse>(body);
    unpackMessage<G2C_Scene_AOI_Event>(body);

    eng::BinaryBuffer reader;
    reader.assign(body);
    for (const uint8_t step : steps) {
        const size_t before = reader.Remaining();
        readRecord(reader, step);
        require(reader.Remaining() <= before, "reading never goes back or past the end");
    }
}

Seeds messageSeeds() {
    using namespace std::string_literals;
    return {"\0\0time\2cellcell"s, "\0\0time\xFF\xFF\xFF\1\0\0\0cell"s,
            "\6\0\1\x22\x23\4\7\xFF\2\0hi\2\0hi\2\0hihi\0\2hi8 bytes."s};
}

const Target kMessageTarget("Message", runMessage, messageSeeds);

}  // namespace
}  // namespace fuzz
