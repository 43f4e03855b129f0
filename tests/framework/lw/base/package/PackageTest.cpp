/*
 * Checks an archive format from both sides: packages assembled byte by byte must be read, and
 * packages made through the interface must come back unchanged. Tests write one file in a
 * temporary folder, drop or flush the writing object so that its changes reach the disk, and read
 * the result through a second object opened afresh. Damage is made by patching single fields of
 * the hand-made bytes or cutting them short, and failing writes by a limit on file size.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cctype>
#include <random>

#include "framework/lw/base/package/Compression.h"
#include "framework/lw/base/package/Contents.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/Packages.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_view_literals;

// The smallest chunk size accepted: one byte less is refused both by create and in a header.
constexpr uint32_t kChunk = 4096;

std::string littleEndian(uint64_t value, size_t width) {
    std::string bytes;
    for (size_t i = 0; i < width; ++i, value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

// Each value takes four bytes, so a 64-bit field is given as two values, the low half first.
std::string words(std::initializer_list<uint64_t> values) {
    std::string bytes;
    for (const uint64_t value : values) bytes += littleEndian(value, 4);
    return bytes;
}

std::string deflated(const std::string& text) {
    std::string packed(compressBound(text.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, engine::asBytes(text).data(), text.size());
    return packed.substr(0, size);
}

/// Holds "a", raw, and "B/c", of a compressed and a raw chunk. Made without the library, tables first.
struct HandMade {
    // The offsets follow from the layout: a header of 8 + 13 * 4 + 68 = 128 bytes, two entries of
    // 48 up to 224, six bytes of names up to 230, then the five of "hello". A change to the length
    // of one part moves all that come after it.
    static constexpr size_t kFirstEntry = 128, kSecondEntry = 176, kData = 230, kChunkTable = 235;

    HandMade() {
        const std::string first = deflated(std::string(kChunk, 'z'));
        // Chunk starts count from the table itself, whose two words take 8 bytes, so the first
        // chunk starts at 8.
        const std::string chunks = words({8, 8 + first.size()}) + first + "tail";
        bytes = "ZPAK0300" + words({128, 2, 128, 0, 224, 0, 96, 6, 6, kChunk, 0, 0, 77}) + std::string(68, '\0');
        bytes += words({kData, 0, 'a', 0, 5, 5, 0, 0, 9, 0, 5, 0});
        // The hash is made from the folded name: (98 * 131 + 47) * 131 + 99 = 1688034. It fits in
        // the low word, and the name list may still say "B/c".
        bytes += words({kChunkTable, 0, ('b' * 131 + '/') * 131 + 'c', 0, chunks.size(), kChunk + 4, 2, 0, 0, 0,
                        chunks.size(), 0});
        bytes += "a\nB/c\nhello" + chunks;
    }

    std::string with(size_t offset, uint64_t value, size_t width = 4) const {
        return std::string(bytes).replace(offset, width, littleEndian(value, width));
    }

    std::string bytes;
};

class Package : public testing::Test {
protected:
    std::optional<zp::FileInfo> add(zp::IPackage& package, const std::string& name, const std::string& content,
                                    uint32_t flags = zp::kFileCompressed) {
        return package.addFile(name, dir.write("source", content), content.size(), flags);
    }

    /// As a reader that opens the file now would find it.
    std::string stored(const std::string& name) const {
        const zp::PackagePtr package = zp::open(path);
        if (!package) return "<invalid>";
        const auto content = zp::readWhole(*package, name);
        return content ? std::string(engine::asText(*content)) : "<unreadable>";
    }

    size_t fileSize() const { return dir.read("p.zpk").size(); }

    test::TempDir dir;
    const std::string path = dir.path("p.zpk");
    const HandMade handMade;
};

TEST_F(Package, ReadsAndExtendsOneAssembledByHand) {
    dir.write("p.zpk", handMade.bytes);
    zp::PackagePtr package = zp::open(path, 0);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->getReserved(0), 77u);
    EXPECT_EQ(package->getFileInfo("A")->tag, 9u);
    EXPECT_EQ(package->getFileInfo(1)->name, "B/c");
    const auto file = package->openFile("b\\C");
    uint8_t part[10] = {};
    // The file has 4100 bytes, so from 4094 only 6 are left: two from the compressed chunk and
    // four from the raw one. The zeroed buffer ends the string.
    file->seek(kChunk - 2);
    EXPECT_EQ(file->read(part, sizeof part), 6u);
    EXPECT_STREQ(reinterpret_cast<char*>(part), "zztail");

    EXPECT_TRUE(add(*package, "new", "added"));
    package.reset();
    EXPECT_EQ(stored("a") + stored("b/c") + stored("new"), "hello" + std::string(kChunk, 'z') + "tailadded");

    dir.write("p.zpk", handMade.with(4, 0));
    EXPECT_FALSE(zp::open(path, 0));
    package = zp::open(path, zp::kOpenReadOnly | zp::kOpenWithoutNames);
    EXPECT_TRUE(package->hasFile("a") && !package->getFileInfo(0));
    EXPECT_FALSE(package->removeFile("a") || add(*package, "b", "") || package->setReserved(0, 1));
}

TEST_F(Package, NamesHashAsTheFormatSays) {
    const auto byteByByte = [](std::string_view name, uint64_t hash) {
        for (const char character : name) {
            // Without the cast a byte from 0x80 up would be negative where char is signed and
            // spoil the sum.
            const auto byte = static_cast<uint8_t>(character);
            const bool isUpper = byte >= 'A' && byte <= 'Z';
            hash = hash * 131 + (byte == '\\' ? '/' : isUpper ? byte + ('a' - 'A') : byte);
        }
        return hash;
    };
    // Every length up to three blocks of sixteen, with the bytes around the folded ranges at every place.
    constexpr std::string_view bytes =
        "@AZ[`az{\\/\x80\xC0\xDA\xFF\x00?UI\\Set042/Icon_000123.PNG_a_rather_long_name.lua"sv;
    for (size_t length = 0; length <= bytes.size(); ++length) {
        const std::string_view name = bytes.substr(bytes.size() - length);
        EXPECT_EQ(zp::hashName(name), byteByByte(name, 0)) << length;
        EXPECT_EQ(zp::hashName(name, zp::hashName("Resources/")), byteByByte(name, byteByByte("Resources/", 0)))
            << "a hash goes on from a beginning's: " << length;
    }
    static_assert(zp::hashName("B\\c") == zp::hashName("b/C"));
}

TEST_F(Package, NamesWhoseHashesAreThoseOfEmptyOrDeletedSlotsAreFound) {
    // A one-character name hashes to its own byte value, which gives the hashes 0 and 1. The
    // explicit length is needed, as the literal without it would make an empty string.
    const std::string zero("\0", 1), one("\x01");
    ASSERT_EQ(zp::hashName(zero), 0u);
    ASSERT_EQ(zp::hashName(one), 1u);
    zp::PackagePtr package = zp::create(path, kChunk);
    for (const std::string& name : {zero, one, std::string("a")}) ASSERT_TRUE(add(*package, name, name + "!"));
    EXPECT_TRUE(package->hasFile(zero) && package->hasFile(one) && !package->hasFile("\x02"));
    EXPECT_TRUE(package->removeFile(one) && !package->hasFile(one) && package->hasFile(zero));
    ASSERT_TRUE(add(*package, one, "again"));
    EXPECT_TRUE(package->removeFile(zero) && package->hasFile(one));
    package.reset();
    package = zp::open(path);
    EXPECT_TRUE(package->hasFile("a") && !package->hasFile(zero));
    EXPECT_EQ(stored(one) + stored("a"), "againa!");
}

TEST_F(Package, RefusesDamagedHeadersAndTables) {
    // Offset, value and width of the one field spoilt. A count of 3 does not fit 96 bytes of
    // entries, names at 223 would start inside the last entry, which ends at 224, and the last
    // case gives both entries the same hash.
    const std::tuple<size_t, uint64_t, size_t> cases[] = {
        {0, 0, 1},      {8, 127, 4},    {12, 3, 4},   {12, 262144, 4}, {16, 127, 8},
        {16, ~0ull, 8}, {24, ~0ull, 8}, {24, 223, 8}, {36, 0, 4},      {36, ~0u, 4},
        {40, ~0u, 4},   {44, 4095, 4},  {52, 47, 4},  {52, ~0u, 4},    {HandMade::kSecondEntry + 8, 'a', 8}};
    for (const auto& [offset, value, width] : cases) {
        EXPECT_FALSE(zp::open(dir.write("p.zpk", handMade.with(offset, value, width)))) << offset << " " << value;
    }
    // File data comes last, so a late cut leaves the tables whole and open alone might not notice
    // it; reading everything back must.
    for (size_t size = 0; size < handMade.bytes.size(); ++size) {
        EXPECT_FALSE(zp::readsBackWhole(dir.write("p.zpk", handMade.bytes.substr(0, size)))) << size;
    }
}

TEST_F(Package, ADamagedEntryIsUnreadableAndSparesTheOthers) {
    constexpr size_t kEntry = HandMade::kSecondEntry;
    // Each case spoils the entry of "B/c" or its chunks only. A first chunk at 4 would lie within
    // the 8-byte table, a second one at 999 past the end of the data, and the last case overwrites
    // compressed bytes.
    const std::tuple<size_t, uint64_t, size_t> cases[] = {{kEntry, ~0ull, 8},
                                                          {kEntry + 16, ~0u, 4},
                                                          {kEntry + 20, 0x7FFFFFFF, 4},
                                                          {kEntry + 24, 0, 4},
                                                          {kEntry + 28, 1, 4},
                                                          {kEntry + 40, 9, 4},
                                                          {HandMade::kChunkTable, 4, 4},
                                                          {HandMade::kChunkTable + 4, 999, 4},
                                                          {HandMade::kChunkTable + 12, 0, 4}};
    for (const auto& [offset, value, width] : cases) {
        dir.write("p.zpk", handMade.with(offset, value, width));
        EXPECT_EQ(stored("b/c"), "<unreadable>") << offset;
        EXPECT_EQ(stored("a"), "hello");
        EXPECT_FALSE(zp::readsBackWhole(path)) << offset;
    }
}

TEST_F(Package, AFalseClaimOfGigabytesGetsNoMemory) {
    // The peak never falls, so even memory freed again at once shows in the difference, provided
    // it was touched. Linux counts it in kilobytes, which makes the bound below 256 MiB.
    const auto peakKilobytes = [] {
        rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long peakBefore = peakKilobytes();
    const std::string junk = test::noise(2 << 20);

    const auto file = [&](zp::PackagePtr package) {
        package->createFile("big", zp::kMaxSize, junk.size(), zp::kMaxSize, zp::kFileCompressed)
            ->write(engine::asBytes(junk).data(), junk.size());
        return package->openFile("big");
    }(zp::create(path));
    uint8_t first = 0;
    EXPECT_EQ(file->read(&first, 1), 0u);
    EXPECT_EQ(stored("big"), "<unreadable>");
    EXPECT_FALSE(zp::readsBackWhole(path));

    const std::string claimedNames = words({junk.size(), zp::kMaxSize});
    EXPECT_FALSE(zp::open(dir.write("p.zpk", std::string(handMade.bytes).replace(36, 8, claimedNames) + junk)));
    EXPECT_LT(peakKilobytes() - peakBefore, 256 * 1024);
}

TEST_F(Package, ALargeFileIsReadWhenThereIsMemoryForIt) {
    const std::string content(zp::kLargestTrustedSize + 1, 'z');
    ASSERT_TRUE(add(*zp::create(path), "big", content));
    EXPECT_TRUE(zp::readsBackWhole(path));
    EXPECT_TRUE(stored("big") == content);
    // An allocator that throws must end in an empty result, not in an exception for the caller.
    EXPECT_FALSE(zp::readWhole(*zp::open(path), "big", [](size_t) -> uint8_t* { throw std::bad_alloc(); }));
}

TEST_F(Package, StoresEachFileInItsSmallestForm) {
    const std::tuple<std::string, uint32_t> cases[] = {{"", 0},
                                                       {test::noise(100), 0},
                                                       {std::string(100, 'a'), zp::kFileCompressed},
                                                       {std::string(2 * kChunk, 'a'), zp::kFileCompressed}};
    for (const auto& [content, flags] : cases) {
        EXPECT_EQ(add(*zp::create(path, kChunk), "f", content)->flags, flags) << content.size();
        EXPECT_EQ(stored("f"), content);
    }
    EXPECT_FALSE(zp::create(path, kChunk - 1));
}

TEST_F(Package, AnIncompressibleFileDoesNotOverwriteItsNeighbour) {
    const std::string noise = test::noise(3 * kChunk);
    zp::PackagePtr package = zp::create(path, kChunk);
    add(*package, "gap", noise, 0);
    add(*package, "neighbour", "next door");
    package->removeFile("gap");
    package.reset();
    // Raw, the noise took 12,288 bytes, the size of the gap. In three chunks it needs another 3 *
    // 4 = 12 for their starts, so it no longer fits there and would run into the neighbour.
    EXPECT_EQ(add(*zp::open(path, 0), "noise", noise)->packedSize, noise.size() + 12);
    EXPECT_EQ(stored("neighbour"), "next door");
    EXPECT_TRUE(stored("noise") == noise);
}

TEST_F(Package, RandomEditsNeverDisturbWhatIsOnDisk) {
    std::mt19937 random(7);
    std::map<std::string, std::string> pending, flushed;
    zp::PackagePtr package = zp::create(path, kChunk);
    for (int step = 0; step < 300; ++step) {
        const std::string name = "file" + std::to_string(random() % 8);
        // Out of twelve actions seven add, two remove, one reopens, one defragments and one only
        // flushes.
        const unsigned action = random() % 12;
        if (action < 7) {
            pending[name] = test::noise(random() % 2 * (random() % 9000), step) + std::string(random() % 3 * 900, 'x');
            ASSERT_TRUE(add(*package, step % 2 ? name : "F" + name.substr(1), pending[name]));
        } else if (action < 9) {
            ASSERT_EQ(package->removeFile(name), pending.erase(name) == 1);
        } else {
            // The old object must be gone before the file is opened again, since closing it writes
            // the pending changes.
            if (action == 9) package.reset(), package = zp::open(path, 0);
            ASSERT_TRUE(package && package->flush());
            ASSERT_TRUE(action != 10 || package->defrag());
            flushed = pending;
        }
        // Compares with the last flushed state, not the pending one: changes not yet flushed must
        // leave what a new reader sees alone.
        for (const auto& [file, content] : flushed) ASSERT_TRUE(stored(file) == content) << step << " " << file;
    }
}

TEST_F(Package, FailedChangesLeaveTheOldPackage) {
    const test::LogCapture log;
    zp::PackagePtr package = zp::create(path, kChunk);
    add(*package, "first", "one");
    add(*package, "last", test::noise(2000));
    package->flush();
    const std::string source = dir.write("big", test::noise(9000));
    EXPECT_FALSE(package->addFile("first", source, 9001, 0));
    EXPECT_FALSE(package->addFile("first", dir.path("missing"), 0, 0));
    EXPECT_FALSE(package->addFile("two\nlines", source, 1, 0));
    // 's' and 't' add 115 * 131 + 116 = 15181 to the hash, and so do 'r' and 0xF7 with 114 * 131 +
    // 247. Two names with one hash cannot live in the same package.
    EXPECT_FALSE(package->addFile("firr\xF7", source, 1, 0)) << "has the hash of 'first'";
    EXPECT_FALSE(package->defrag([](const std::string&, uint32_t) { return false; }));
    {
        const test::FileSizeLimit limit(140);
        EXPECT_FALSE(package->addFile("first", source, 9000, 0));
        EXPECT_FALSE(package->defrag());
        EXPECT_FALSE(package->setReserved(0, 5));
        // Removing changes only memory until the flush, so it succeeds under the limit. The flush
        // and the closing then fail, and the file on disk keeps both entries.
        EXPECT_TRUE(package->hasFile("first") && package->removeFile("last"));
        EXPECT_FALSE(package->flush());
        package.reset();
    }
    EXPECT_TRUE(log.contains("changes are lost"));
    EXPECT_FALSE(dir.has("p.zpk_"));
    EXPECT_EQ(stored("first") + stored("last"), "one" + test::noise(2000));
}

TEST_F(Package, DefragClosesTheGaps) {
    test::writePackage(path, {{"a", test::noise(5000)}, {"b", "kept"}});
    zp::open(path, 0)->removeFile("Resources/a");
    EXPECT_TRUE(zp::open(path, 0)->defrag());
    EXPECT_LT(fileSize(), 300u);
    EXPECT_EQ(stored("Resources/b"), "kept");
}

TEST_F(Package, FilesAreWrittenInStepsAndCarryUserData) {
    const uint8_t bytes[] = {'a', 'b', 'c', 'd', 'e'};
    {
        const zp::PackagePtr package = zp::create(path, kChunk, 2);
        EXPECT_EQ(package->createFile("f", 4, 4)->write(bytes, 2), 2u);
        EXPECT_TRUE(package->writeFileUserData("f", {bytes, 2}));
        // Each file has 2 bytes of user data here, the last argument of create, so five are
        // refused.
        EXPECT_FALSE(package->writeFileUserData("f", bytes));
    }
    EXPECT_EQ(stored("f"), "<unreadable>");
    const zp::PackagePtr package = zp::open(path, 0);
    uint8_t userData[2] = {};
    EXPECT_TRUE(package->readFileUserData("f", userData) && userData[1] == 'b');
    const auto file = package->openFileToWrite("f");
    file->seek(2);
    // The file was created with 4 bytes and cannot grow, so from position 2 only two of the three
    // are written.
    EXPECT_EQ(file->write(bytes + 2, 3), 2u);
    package->flush();
    EXPECT_EQ(stored("f"), "abcd");
    // Replacing the file makes the open handle dead: it must report nothing written and no size,
    // or it could write over data that is no longer its own.
    add(*package, "f", "replaced");
    file->seek(0);
    EXPECT_EQ(file->write(bytes, 1) + file->size(), 0u);
}

TEST_F(Package, HoldsAtMost262144Files) {
    for (const uint32_t count : {262144, 262145}) {
        std::vector<zp::FileEntry> entries(count);
        // Distinct hashes leave the count as the only reason for a refusal.
        for (uint32_t i = 0; i < count; ++i) entries[i].nameHash = i;
        const uint32_t size = count * 48;
        dir.write("p.zpk", "ZPAK0300" + words({128, count, 128, 0, 128 + size, 0, size, 0, 0, kChunk}) +
                               std::string(80, '\0') + std::string(reinterpret_cast<char*>(entries.data()), size));
        EXPECT_EQ(zp::open(path, zp::kOpenReadOnly | zp::kOpenWithoutNames) != nullptr, count == 262144);
    }
}

}  // namespace
