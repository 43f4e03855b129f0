/*
 * Parses bytes as a font description and, if that succeeds, checks each glyph's page and looks up
 * its kerning.
 */
#include "engine/render/BitmapFont.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

void runBitmapFont(engine::ByteSpan input) {
    const auto font = engine::BitmapFont::parse(engine::asText(input));
    if (!font) return;
    for (const auto& [character, glyph] : font->glyphs) {
        require(glyph.page < font->pages.size(), "every glyph lies on a page");
        font->kerning(character, character);
    }
}

Seeds bitmapFontSeeds() {
    // The seed mixes both line endings, quoted names with blanks and a bare one, and kerns 65 with
    // itself, the pair looked up above.
    return {
        "info face=\"A B\"\r\ncommon lineHeight=32\r\npage id=0 file=\"a b.png\"\npage id=1 file=c.png\n"
        "char id=65 x=1 y=2 width=20 height=32 xoffset=-1 yoffset=3 xadvance=18 page=1\n"
        "kerning first=65 second=65 amount=-2\n"};
}

const Target kBitmapFontTarget("BitmapFont", runBitmapFont, bitmapFontSeeds);

}  // namespace
}  // namespace fuzz
