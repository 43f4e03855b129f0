/*
 * Checks byte streams and the readers and writers on top of them, in binary, network and text
 * form, and a table of numbered files. A helper opens a reader or writer on a memory stream of its
 * own, so that a test can write values and compare bytes, or supply bytes and compare values. Two
 * tests repeat their steps in mapped and unmapped mode, which must give the same results.
 */
#include <gtest/gtest.h>

#include "framework/lw/base/stream/BinaryBuffer.h"
#include "framework/lw/base/stream/BinaryReader.h"
#include "framework/lw/base/stream/BinaryWriter.h"
#include "framework/lw/base/stream/ByteOrder.h"
#include "framework/lw/base/stream/SimpleFileSystem.h"
#include "framework/lw/base/stream/TextStreams.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace eng;
using namespace std::string_literals;

static_assert(hton_32(1) == 16777216 && ntoh_16(0x1234) == 0x3412 && swap64Bit(1) == 1ull << 56);

/// A reader or writer, open on a stream of its own.
template <class User>
struct Opened : User {
    explicit Opened(std::string_view content = {}, bool mapped = false) {
        this->SetStream(stream = new MemoryStream(engine::asBytes(content)), true);
        this->mappingEnabled_ = mapped;
        this->Open();
    }
    ~Opened() override { this->Close(); }
    std::string content() const { return std::string(engine::asText(stream->Content())); }

    MemoryStream* stream = nullptr;
};

TEST(MemoryStream, GrowsByDoublingAndStaysWithinItsContent) {
    MemoryStream stream{engine::ByteSpan()};
    char bytes[200] = {};
    // The 16 bytes given at first are full after the second write. 116 is more than twice that, so
    // it is taken as it is, and 126 then doubles 116 to 232.
    for (const auto& [count, capacity] : {std::pair{1, 16}, {15, 16}, {100, 116}, {10, 232}}) {
        stream.Write(bytes, count);
        EXPECT_EQ(stream.GetCapacity(), capacity);
    }
    // Seeking stops at the end, 126, without overflowing; going four back leaves four to read.
    stream.Seek(INT32_MAX, iStream::SeekCurrent);
    stream.Seek(-4, iStream::SeekCurrent);
    EXPECT_EQ(stream.Read(bytes, 10), 4);
    EXPECT_EQ(stream.Read(bytes, -1), 0);

    const test::LogCapture log;
    stream.Write(bytes, -1);
    stream.Write(bytes, INT32_MAX);
    EXPECT_EQ(stream.GetSize(), 126);
    stream.Close();
    stream.SetSize(3);
    EXPECT_EQ(stream.GetPosition(), 3);
    stream.InitRawPointer(static_cast<unsigned char*>(std::calloc(40, 1)), 40);
    EXPECT_TRUE(stream.IsOpen());
    EXPECT_EQ(stream.Read(bytes, 200), 40);
}

TEST(BinaryStreams, RecordsAreLittleEndianInBothModes) {
    // Strings have a two-byte length in front, and a null pointer is sent as length 0. 258 becomes
    // 2, 1, 0, 0.
    const std::string wire = "\2\1\0\0\xFE\xFF\1\0\0\xC0\x3F\3\0abc\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s;
    for (const bool mapped : {false, true}) {
        // A mapped writer cannot make the stream grow, so it starts with filler bytes of the full
        // length.
        Opened<BinaryWriter> writer(std::string(mapped ? wire.size() : 0, '?'), mapped);
        writer.WriteUInt(258);
        writer.WriteShort(-2);
        writer.WriteBool(true);
        writer.WriteFloat(1.5f);
        writer.WriteString("abc");
        writer.WriteString(nullptr);
        writer.WriteLLong(-1);
        EXPECT_EQ(writer.content(), wire);

        Opened<BinaryReader> reader(wire, mapped);
        EXPECT_EQ(reader.ReadUInt(), 258u);
        EXPECT_EQ(reader.ReadShort(), -2);
        EXPECT_TRUE(reader.ReadBool());
        EXPECT_EQ(reader.ReadFloat(), 1.5f);
        EXPECT_EQ(reader.ReadStringQuick(), "abc");
        char buffer[4];
        EXPECT_EQ(reader.ReadString(buffer, sizeof buffer), nullptr);
        EXPECT_EQ(reader.ReadLLong(), -1);
        EXPECT_TRUE(reader.Eof() && !reader.HasOverrun());
    }
}

TEST(BinaryStreams, NothingLeavesItsBuffer) {
    const test::LogCapture log;
    for (const bool mapped : {false, true}) {
        Opened<BinaryReader> reader("\1\2\3", mapped);
        // Three bytes do not make a number: the result is 0, not a part of the value.
        EXPECT_EQ(reader.ReadUInt(), 0u);
        EXPECT_TRUE(reader.HasOverrun());
        EXPECT_EQ(Opened<BinaryReader>("\xFF\xFFxy", mapped).ReadStringQuick(), "xy");
    }
    Opened<BinaryWriter> writer("...", true);
    writer.WriteUInt(0);
    EXPECT_EQ(writer.content(), "...");

    BinaryReader orphan;
    orphan.SetMemoryMappingEnabled(true);
    {
        MemoryStream stream(engine::asBytes("data"));
        orphan.SetStream(&stream, false);
        orphan.Open();
    }
    // The stream is destroyed before its mapped reader, which must give 0 and not read the freed
    // memory.
    EXPECT_EQ(orphan.ReadInt(), 0);
}

TEST(BinaryStreams, StringsMeetTheirLimits) {
    Opened<BinaryWriter> writer;
    writer.WriteString(std::string(2000, 'x').c_str());
    writer.WriteUChar(7);
    Opened<BinaryReader> reader(writer.content());
    EXPECT_EQ(reader.ReadStringQuick(), std::string(1023, 'x'));
    // Only 1023 characters come back, yet the value behind the string is read correctly, so no
    // rest of the string is left in between.
    EXPECT_EQ(reader.ReadUChar(), 7);

    char buffer[4];
    // A buffer of 4 holds three characters and a zero. The rest of a cut string is not skipped but
    // comes with the next reads: "lo" up to its zero, then "abcde" in two pieces.
    Opened<BinaryReaderNet> cut("\5\0hello\0abcde"s);
    EXPECT_STREQ(cut.ReadString(buffer, sizeof buffer), "hel");
    for (const char* piece : {"lo", "abc", "de", ""}) EXPECT_STREQ(cut.ReadStringNoLen(buffer, sizeof buffer), piece);
}

TEST(BinaryStreams, CloseLeavesTheStreamAsOpenFoundIt) {
    MemoryStream stream(engine::asBytes("ab"));
    stream.Seek(1, iStream::SeekBegin);
    BinaryReader reader;
    reader.SetStream(&stream, false);
    reader.SetMemoryMappingEnabled(true);
    reader.Open();
    // Mapping starts at the beginning, although the stream stood at 1, on 'b'.
    EXPECT_EQ(reader.ReadChar(), 'a');
    reader.Close();
    EXPECT_TRUE(stream.IsOpen() && !stream.IsMapped());
    stream.Close();
    EXPECT_TRUE(reader.Open() && stream.IsOpen());
    reader.Close();
    EXPECT_FALSE(stream.IsOpen());
}

TEST(NetStreams, SizesTakeOneThreeOrSevenBytes) {
    // A byte of 255 announces the longer form, so 255 itself already needs three bytes. In the
    // same way 65535 marks the seven-byte form: 70000 = 0x11170 ends in 70 11 01 00.
    const std::pair<uint32_t, std::string> cases[] = {{254, "\xFE"},
                                                      {255, "\xFF\xFF\0"s},
                                                      {65534, "\xFF\xFE\xFF"},
                                                      {65535, "\xFF\xFF\xFF\xFF\xFF\0\0"s},
                                                      {70000, "\xFF\xFF\xFF\x70\x11\1\0"s}};
    for (const auto& [size, wire] : cases) {
        Opened<BinaryWriterNet> writer;
        writer.WriteSize(size);
        EXPECT_EQ(writer.content(), wire) << size;
        EXPECT_EQ(Opened<BinaryReaderNet>(wire).ReadSize(), size);
    }
}

TEST(NetStreams, StringsHaveOneOrThreeLengthBytes) {
    // Strings have no seven-byte form: 70000 characters are cut to 65535.
    const std::pair<size_t, std::string> cases[] = {
        {0, "\0"s}, {254, "\xFE"}, {255, "\xFF\xFF\0"s}, {300, "\xFF\x2C\1"}, {70000, "\xFF\xFF\xFF"}};
    for (const auto& [length, prefix] : cases) {
        const std::string sent(std::min<size_t>(length, 65535), '\0');
        Opened<BinaryWriterNet> writer;
        writer.WriteString(std::string(length, '\0'));
        EXPECT_TRUE(writer.content() == prefix + sent) << length;
        EXPECT_TRUE(Opened<BinaryReaderNet>(prefix + sent).ReadString() == sent) << length;
    }
}

TEST(BinaryBuffer, HoldsExactlyWhatWasAssigned) {
    BinaryBuffer buffer("\3abc\xFF\0\1", 7);
    EXPECT_EQ(buffer.ReadString(), "abc");
    EXPECT_EQ(buffer.ReadSize(), 256u);
    buffer.assign(engine::asBytes("\7"));
    EXPECT_EQ(buffer.ReadUChar(), 7);
    EXPECT_EQ(buffer.ReadUChar(), 0);
    EXPECT_FALSE(buffer.makeRoom(100));
    EXPECT_TRUE(buffer.makeRoom(100));
}

TEST(TextStreams, ReadLinesAndPadFormattedText) {
    Opened<TextReader> reader("ab\r\ncd\r\n\nabc\rlonger");
    char line[4];
    EXPECT_STREQ(reader.ReadLine(line, sizeof line), "ab");
    EXPECT_EQ(reader.ReadChar(), 'c');
    // The empty line is passed over, and a line longer than the buffer comes in pieces of three
    // characters.
    for (const char* next : {"d", "abc", "lon", "ger", ""}) EXPECT_STREQ(reader.ReadLine(line, sizeof line), next);

    Opened<TextWriter> writer;
    // Unused places must be filled with zeros, or the buffer's old text would reach the stream.
    char stale[] = "secret";
    writer.WriteFormatted(stale, 6, "%d", 42);
    EXPECT_EQ(writer.content(), "42\0\0\0\0"s);
}

TEST(SimpleFileSystem, NumbersLoadsAndSavesFiles) {
    const test::TempDir dir;
    SimpleFileSystem files;
    EXPECT_EQ(files.GetFileId(dir.path("missing")), -1);
    EXPECT_EQ(files.GetFileId(dir.write("a", "content")), 101);
    EXPECT_EQ(files.GetFileId(dir.path("a")), 101);
    // An id can be given to a file that does not exist yet; size and stream are missing until it
    // is saved.
    const auto copy = files.CreateFileId(dir.path("copy"));
    EXPECT_EQ(files.GetFileSize(copy), -1);
    EXPECT_EQ(files.GetFileStream(copy), nullptr);
    EXPECT_TRUE(files.SaveFileFromStream(copy, files.GetFileStream(101).get()));
    char start[5] = {};
    EXPECT_EQ(files.GetFileData(copy, start, 4), 4u);
    EXPECT_STREQ(start, "cont");
    EXPECT_TRUE(files.GetFileStream(files.GetFileId(dir.write("empty", "")))->IsOpen());
}

}  // namespace
