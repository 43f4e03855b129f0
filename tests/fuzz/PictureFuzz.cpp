#include <SDL_image.h>
#include <zlib.h>

#include <cstring>

#include "engine/render/Image.h"
#include "fuzz/Target.h"
#include "support/TempDir.h"

namespace fuzz {
namespace {

/// Puts the checksums of a PNG's chunks right, so that mutations reach what is in them.
engine::Bytes withPngChecksums(engine::ByteSpan input) {
    constexpr size_t kSignatureSize = 8, kWord = 4;
    engine::Bytes file(input.begin(), input.end());
    if (!engine::asText(input).starts_with("\x89PNG")) return file;
    for (size_t chunk = kSignatureSize; chunk + 3 * kWord <= file.size();) {
        uint32_t word = 0;
        std::memcpy(&word, &file[chunk], kWord);
        const size_t end = chunk + 2 * kWord + SDL_SwapBE32(word);
        if (end + kWord > file.size()) break;
        word = SDL_SwapBE32(crc32(0, &file[chunk + kWord], end - chunk - kWord));
        std::memcpy(&file[end], &word, kWord);
        chunk = end + kWord;
    }
    return file;
}

void runPicture(engine::ByteSpan input) {
    const std::optional<engine::Image> image = engine::Image::decode(withPngChecksums(input));
    require(!image || engine::Image::isSaneSize(image->width, image->height), "a picture has a sane size");
}

Seeds pictureSeeds() {
    Seeds seeds;
    const std::string& path = scratchFile();
    for (const uint32_t format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_INDEX8}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 0, format);
        if (IMG_SavePNG(surface, path.c_str()) == 0) seeds.push_back(test::readFile(path));
        if (IMG_SaveJPG(surface, path.c_str(), 50) == 0) seeds.push_back(test::readFile(path));
        SDL_FreeSurface(surface);
    }
    return seeds;
}

const Target kPictureTarget("Picture", runPicture, pictureSeeds);

}  // namespace
}  // namespace fuzz
