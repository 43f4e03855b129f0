/*
 * Checks the network layer's building blocks: message frames, reusable buffers, a configurable
 * scrambler and AES. Frame tests compare the encoder with bytes built separately, then feed such
 * bytes to a decoder in pieces. The buffer test needs the manager to be started first and ended
 * last.
 */
#include <gtest/gtest.h>

#include "framework/lw/base/net/AES.h"
#include "framework/lw/base/net/Frames.h"
#include "framework/lw/base/net/Scrambler.h"
#include "framework/lw/base/net/StateBlock.h"
#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/TcpPeer.h"

namespace {

using namespace std::string_literals;
using test::frame;

/// Feeds the pieces to one decoder and lists the messages as "serial/id:body ".
std::string decode(const std::vector<std::string>& pieces) {
    // One decoder for all the pieces, since it must remember an unfinished frame between calls.
    eng::FrameDecoder decoder;
    std::string messages;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(decoder.feed(engine::asBytes(piece), [&](const eng::FrameDecoder::Message& message) {
            messages += engine::format("%u/%u:", message.serial, message.id).append(engine::asText(message.body)) + " ";
        }));
    }
    return messages;
}

TEST(Frames, HaveTheWireLayout) {
    const auto encode = [](uint32_t serial, const std::string& body) {
        engine::Bytes wire;
        eng::appendFrames(wire, 0x30005, engine::asBytes(body), serial);
        return std::string(engine::asText(wire));
    };
    // The serial passed in is the last one used, so the frame carries 3. Serial and id are stored
    // low byte first, and the final header byte is the body length, 10.
    EXPECT_EQ(encode(2, "0123456789"), "\x46\x43\x07\xC0\0\3\0\0\0\5\0\3\0\0\0\n0123456789"s);
    for (const size_t size : {0, 254, 255, 65534}) {
        EXPECT_TRUE(encode(0, std::string(size, 'x')) == frame(1, 0x30005, std::string(size, 'x'))) << size;
    }
    const std::string full(65534, 'x');
    // 65534 bytes are the most a frame holds. One more spills into a second frame with the next
    // serial, and the first is flagged as continued.
    EXPECT_TRUE(encode(0, full + "y") == frame(1, 0x30005, full, true) + frame(2, 0x30005, "y"));
}

TEST(Frames, DecodeTheSameWhereverTheStreamIsCut) {
    const test::LogCapture log;
    const std::string big(300, 'L');
    // Frames 3 to 5 form one message, which takes its id from the first of them and its serial
    // from the last.
    const std::string stream = frame(1, 7) + frame(2, 8, big) + frame(3, 9, "a", true) + frame(4, 0, big, true) +
                               frame(5, 0, "z") + frame(6, 1, "end");
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        ASSERT_EQ(decode({stream.substr(0, cut), stream.substr(cut)}),
                  "1/7: 2/8:" + big + " 5/9:a" + big + "z 6/1:end ");
    }
}

TEST(Frames, GarbageDropsWhatWasReceivedAndNoMore) {
    const test::LogCapture log;
    // The first kind is a header's length of wrong bytes, the second a valid header start with an
    // impossible length.
    for (const std::string& garbage : {std::string(16, '?'), frame(0, 0).substr(0, 15) + "\xFF\xFF\xFF"}) {
        // The finished message 1 is kept. The half message and frame 3, received in the same
        // piece, are lost, but the next piece decodes normally.
        EXPECT_EQ(decode({frame(1, 1) + frame(2, 2, "half", true) + garbage + frame(3, 3), frame(4, 4)}), "1/1: 4/4: ");
    }
}

TEST(StateBlocks, ComeZeroedFromTheirSizeClass) {
    using eng::StateBlock;
    eng::StateBlockManager::Init();
    // Capacity must exceed the requested size, so 16 moves up to 32. Sizes beyond the classes get
    // exactly what they ask for.
    for (const auto& [size, capacity] : {std::pair<size_t, size_t>{0, 16}, {16, 32}, {512, 8192}, {70000, 70000}}) {
        EXPECT_EQ(StateBlock::GetFreeBlock(size)->capacity(), capacity);
    }
    StateBlock::Ptr block = StateBlock::withContent(StateBlock::kClosed, engine::asBytes("used"), 7);
    EXPECT_EQ(engine::asText(block->Duplicate()->content()), "used");
    const StateBlock::Ptr spare = StateBlock::GetFreeBlock(4);
    const uint8_t* const buffer = block->content().data();
    block.reset();
    block = StateBlock::GetFreeBlock(4);
    // The released buffer is handed out again, and must come back without its old content, code or
    // length.
    EXPECT_EQ(block->content().data(), buffer);
    EXPECT_EQ(buffer[0] + block->code + block->content().size(), 0u);
    eng::StateBlockManager::End();
}

TEST(Scrambler, TakesItsKeyFromTheSettings) {
    // Each byte is combined with the key by exclusive or: 0x61 with 0x20 gives 0x41, "A". A key
    // that is too large for a byte, empty or followed by text is refused, and the text stays as it
    // was.
    const std::pair<std::string, std::string> cases[] = {
        {"0x20", "AB"}, {"1", "`c"}, {"256", "ab"}, {"", "ab"}, {"7 bytes", "ab"}};
    for (const auto& [key, scrambled] : cases) {
        const test::AppPackage app({{"settings.conf", "scramble_key = " + key}});
        CTQLBEncryptor scrambler;
        std::string text = "ab";
        EXPECT_EQ(scrambler.initKey(), scrambled != "ab") << key;
        EXPECT_EQ(scrambler.encrypt(text.data(), text.size()), scrambled != "ab") << key;
        EXPECT_EQ(text, scrambled);
    }
}

TEST(Aes, FollowsTheExamplesOfFips197) {
    const AES aes({0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c});
    // The last round key depends on all the earlier ones, so it checks the whole expansion.
    EXPECT_EQ(aes.roundKey(10), (AES::Block{0xd0, 0x14, 0xf9, 0xa8, 0xc9, 0xee, 0x25, 0x89, 0xe1, 0x3f, 0x0c, 0xc8,
                                            0xb6, 0x63, 0x0c, 0xa6}));
    AES::Block state = {0x19, 0x3d, 0xe3, 0xbe, 0xa0, 0xf4, 0xe2, 0x2b, 0x9a, 0xc6, 0x8d, 0x2a, 0xe9, 0xf8, 0x48, 0x08};
    AES::SubBytes(state);
    AES::ShiftRows(state);
    // The second byte, 0xbf, is the substitute of 0xf4 from the next column, which shows the row
    // shift.
    EXPECT_EQ(state, (AES::Block{0xd4, 0xbf, 0x5d, 0x30, 0xe0, 0xb4, 0x52, 0xae, 0xb8, 0x41, 0x11, 0xf1, 0x1e, 0x27,
                                 0x98, 0xe5}));
    EXPECT_EQ(AES::FFmul(0x57, 0x83), 0xc1);
    // The forward table maps 0x53 to 0xed.
    EXPECT_EQ(AES::InvSbox[0xed], 0x53);
}

}  // namespace
