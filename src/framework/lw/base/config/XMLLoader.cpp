#include "framework/lw/base/config/XMLLoader.h"

#include <tinyxml2.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

bool XMLLoader::loadXml(const char* path, IXmlStreamCallback* callback) {
    if (engine::textOrEmpty(path).empty() || !callback) return false;
    tinyxml2::XMLDocument document(/*processEntities=*/true, tinyxml2::PRESERVE_WHITESPACE);
    if (const std::optional<engine::Bytes> content = engine::FileUtils::shared().read(path)) {
        document.Parse(engine::asText(*content).data(), content->size());
    } else {
        engine::log("XMLLoader content is null");
    }
    callback->onXmlLoaded(document.RootElement(), path);
    return true;
}
