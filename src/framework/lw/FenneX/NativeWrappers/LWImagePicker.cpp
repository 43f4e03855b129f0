/*
 * Asks the platform for a picture and passes the resulting path to the one handler that waits. The
 * answer comes as a notification, so the observer and the handler are in place before the picker
 * opens.
 */
#include "framework/lw/FenneX/NativeWrappers/LWImagePicker.h"

#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "framework/lw/base/package/LWPathUtil.h"
#include "platform/kits/PicturePicker.h"

using namespace engine;

void LWImagePicker::pickImage(bool useCamera, int width, int height, ScriptHandler handler) {
    NotificationCenter::shared().addObserver(this, kits::kImagePicked,
                                             [this](Object* answer) { onImagePicked(answer); });
    std::exchange(pending_, std::move(handler))("");
    kits::pickImageFrom("iconTemp", useCamera, width, height, "icon");
}

void LWImagePicker::removeHandler(const ScriptHandler& handler) {
    if (handler == pending_) pending_ = nullptr;
}

void LWImagePicker::onImagePicked(Object* answer) {
    // A null answer or one of another type gives null here, and so an empty path.
    const auto* fields = dynamic_cast<const Dictionary*>(answer);
    std::string path = fields ? fields->get("Name") : "";
    if (!path.empty()) {
        path = LWPathUtil::getAbsolutelyWritePath(path);
        // Every pick is saved under the same name.
        TextureCache::shared().removeTextureForKey(path);
    }
    // Emptied before the call, so that a handler that starts another pick does not have its new
    // request wiped out.
    std::exchange(pending_, nullptr)(path);
}
