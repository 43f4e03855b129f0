/*
 * Maps frame names to the path of the sheet that lists them, so that a picture can be traced to
 * its sheet by name. Sheets must be parsed before their names can be found.
 */
#include "toolkit/image/ImageLocator.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteSheet.h"

using namespace engine;

namespace CCGUI {

void ImageLocator::parseSpriteFramesFile(const char* path) {
    if (!path) return;
    const std::optional<SpriteSheet> sheet = SpriteSheet::parse(FileUtils::shared().read(path).value_or(Bytes()));
    if (!sheet) {
        log("ImageLocator::parseSpriteFramesFile() can't find file %s", FileUtils::shared().fullPath(path).c_str());
        return;
    }
    for (const SpriteSheet::Frame& frame : sheet->frames) {
        // Nameless frames are left out, so an empty name finds no sheet.
        if (!frame.name.empty()) sheets_[frame.name] = path;
    }
}

std::string ImageLocator::getSpriteFramesFileContainName(const char* frameName) const {
    const auto found = sheets_.find(textOrEmpty(frameName));
    return found == sheets_.end() ? std::string() : found->second;
}

}  // namespace CCGUI
