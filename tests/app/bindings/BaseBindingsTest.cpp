/*
 * Runs scripts against the bindings for binary streams, packages, paths and dates, and checks both
 * their results and how they refuse bad arguments. The stream tests share one memory stream: the
 * script's writer fills it, readWhatWasWritten rewinds it and attaches the reader, and the script
 * then reads the values in the order in which they were written.
 */
#include "engine/core/RefPtr.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "framework/lw/base/package/PackageRegistry.h"
#include "framework/lw/base/stream/BinaryBuffer.h"
#include "framework/lw/base/stream/BinaryReader.h"
#include "framework/lw/base/stream/BinaryWriter.h"
#include "framework/lw/base/util/CDateTime.h"
#include "support/AppPackage.h"
#include "support/LogCapture.h"
#include "support/LuaFixture.h"
#include "support/Packages.h"

namespace {

class StreamScript : public testing::Test, public test::LuaFixture {
protected:
    StreamScript() {
        writer->SetStream(&stream, false);
        writer->Open();
        set("writer", writer.get());
        set("reader", reader.get());
        set("buffer", buffer.get());
    }

    void readWhatWasWritten() {
        // Writer and reader work on this one stream, so reading has to start again from its first
        // byte.
        stream.Seek(0, eng::iStream::SeekBegin);
        run("reader:SetStream(writer:GetStream(), true) reader:Open()");
    }

    test::LogCapture log;
    // Declared before the writer and the reader, so it is destroyed after them.
    eng::MemoryStream stream{engine::ByteSpan()};
    engine::RefPtr<eng::BinaryWriterNet> writer = engine::makeRef<eng::BinaryWriterNet>();
    engine::RefPtr<eng::BinaryReaderNet> reader = engine::makeRef<eng::BinaryReaderNet>();
    engine::RefPtr<eng::BinaryBuffer> buffer = engine::makeRef<eng::BinaryBuffer>();
};

TEST_F(StreamScript, ReadsBackWhatItWrote) {
    // 'a\0b' shows that a string's length is kept and not ended by its zero byte, and WriteRawData
    // takes two of the three bytes given.
    run(R"(writer:WriteUInt(0x80030005) writer:WriteChar(-2) writer:WriteULLong(2^53) writer:WriteLLong(-2^40)
           writer:WriteString('a\0b') writer:WriteString(nil) writer:WriteSize(70000) writer:WriteRawData('xyz', 2))");
    readWhatWasWritten();
    EXPECT_EQ(text("tolua.type(reader)"), "BinaryReader");
    // The nil string comes back empty. ReadRawData asks for 2^31 bytes with two left and gets
    // those two; at the end of the stream ReadDouble gives 0.
    run(R"(assert(reader:ReadUInt() == 0x80030005 and reader:ReadChar() == -2)
           assert(reader:ReadUint64() == 2^53 and reader:ReadLLong() == -2^40)
           assert(reader:ReadString() == 'a\0b' and reader:ReadString() == '' and reader:ReadSize() == 70000)
           assert(reader:ReadRawData(2^31) == 'xy' and reader:Eof() and reader:ReadDouble() == 0))");
}

TEST_F(StreamScript, RawPointersAndSizesAreChecked) {
    // The eight bytes are a two-byte length of 3, "abc", then "de" with its closing zero. After
    // the buffer is given its own eight bytes through raw, 16 can be written from raw and 17 are
    // refused.
    run(R"(buffer:setData('\3\0abcde\0') raw = buffer:GetRawPointer() assert(type(raw) == 'userdata')
           assert(buffer:ReadString('', 2^31) == 'abc' and buffer:ReadStringNoLen('', -1) == 'de')
           assert(buffer:ReadString('', 0) == nil)
           buffer:setData(raw, 8) writer:WriteRawData(raw, 16))");
    EXPECT_TRUE(fails("writer:WriteRawData(raw, 17)", "greater than the data"));
    EXPECT_TRUE(fails("buffer:setData('abc', -1)", "greater than the data"));
    EXPECT_TRUE(fails("writer:WriteRawData(nil, 1)", "WriteRawData"));
    readWhatWasWritten();
    // The stream begins with 3, 0 and "abc", so these five bytes put the same text back into the
    // buffer.
    run("reader:ReadRawData(raw, 5) assert(buffer:ReadStringQuick() == 'abc')");
    // Once the buffer is gone, raw is refused even for a single byte.
    buffer = nullptr;
    EXPECT_TRUE(fails("reader:ReadRawData(raw, 1)", "ReadRawData"));
}

TEST_F(StreamScript, CannotFreeOrOutliveAStream) {
    run("writer:WriteInt(1)");
    readWhatWasWritten();
    run(R"(reader:Close() reader:SetMemoryMappingEnabled(true) reader:Open()
           writer:WriteRawData(('x'):rep(100000)) reader:ReadRawData(200000)
           reader:SetStream(nil, true) assert(reader:ReadInt() == 0 and not reader:Open()))");
    // Not 100004: the rewind put the shared position at 0, so the long write covers the four bytes
    // of the integer.
    EXPECT_EQ(stream.GetSize(), 100000);
}

class PackageScript : public testing::Test, public test::LuaFixture {};

TEST_F(PackageScript, OpensAnUpdateAndReadsFromIt) {
    const test::LogCapture log;
    const test::AppPackage app;
    test::writePackage(app.writable().path("update.zpk"), {{"news.txt", "hello"}}, 12);
    zpk_init();
    // The 12 given to writePackage comes back as reserved value 0. A file saved as three
    // characters loads with a zero byte behind them.
    run(R"(local path = LWPathUtil:getAbsolutelyWritePath('update.zpk')
           assert(zpk_get_reserved(path, 0) == 12 and zpk_get_reserved(path, 18) == -1)
           assert(zpk_test(path) and zpk_open('update', 200, path) and zpk_check_version('news.txt') == 200)
           assert(LWPathUtil:getFileText('news.txt') == 'hello')
           LWPathUtil:saveFileText(path .. '.txt', 'abc')
           assert(LWPathUtil:loadFileText(path .. '.txt') == 'abc\0')
           assert(not (zpk_open(nil, 0, nil) or zpk_test(nil) or zpk_file_extract(nil, nil) or zpk_extract(nil, nil)))
           assert(LWPathUtil:apk2fileBegin(nil) == 0 and LWPathUtil:apk2fileUpdate(-5) == -1))");
    zpk_reset();
    LWPathUtil::reset();
}

TEST_F(PackageScript, KnowsTheTime) {
    set("date", CDateTime());
    // 9 July 2016 was a Saturday, so the week counts from Sunday as 0. The last line checks no
    // value: dates far out of range just have to be survived.
    run(R"(assert(math.abs(CDateTime:current(true) - CDateTime:current()) < 60000 and CDateTime:current() > 2^40)
           assert(date:parse('2016-07-09 08:05:59') and date:getYear() == 2016 and date:getDayOfWeek() == 6)
           date:init(-2^40, -2^40, 2^40, 2^40, 0, 0, 0) date:getYear())");
}

}  // namespace
