#include <cmath>

#include "engine/render/SpriteSheet.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

constexpr char kSheetOfEveryFormat[] =
    R"(<?xml version="1.0"?><!DOCTYPE plist PUBLIC "a" [<!-- b -->]><plist version="1.0"><dict>
<key>frames</key><dict>
<key>a</key><dict><key>x</key><integer>1</integer><key>width</key><real>2.5</real></dict>
<key>b</key><dict><key>frame</key><string>{{1,2},{3,4}}</string><key>rotated</key><true/></dict>
<key>c&amp;</key><dict><key>textureRect</key><string>{{1,2},{3,4}}</string>
<key>spriteSourceSize</key><string>{5,6}</string><key>aliases</key><array><data>AAAA</data></array></dict></dict>
<!-- note --><key>metadata</key><dict><key>textureFileName</key><string><![CDATA[中.png]]></string>
<key>made</key><date>2020-01-02T03:04:05Z</date></dict></dict></plist>)";

void runSpriteSheet(engine::ByteSpan input) {
    const auto sheet = engine::SpriteSheet::parse(input);
    if (!sheet) return;
    for (const engine::SpriteSheet::Frame& frame : sheet->frames) {
        for (const float number : {frame.rect.x, frame.rect.width, frame.offset.y, frame.originalSize.height}) {
            require(std::isfinite(number), "a frame's numbers are finite");
        }
    }
}

const Target kSpriteSheetTarget("SpriteSheet", runSpriteSheet, [] { return Seeds{kSheetOfEveryFormat}; });

}  // namespace
}  // namespace fuzz
