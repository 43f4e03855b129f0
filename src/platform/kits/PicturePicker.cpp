#include "platform/kits/PicturePicker.h"

#include <optional>

#include "engine/core/Dictionary.h"
#include "engine/core/Immortal.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Jni.h"
#include "engine/render/Image.h"

using namespace engine;

namespace kits {
namespace {

struct PickRequest {
    std::string saveName;
    int width = 0;
    int height = 0;
    std::string identifier;
};

bool saveScaled(const std::string& source, const PickRequest& request) {
    const std::optional<Image> image = source.empty() ? std::nullopt : Image::load(source);
    if (!image) return false;
    const Image scaled = image->scaled(request.width > 0 ? request.width : image->width,
                                       request.height > 0 ? request.height : image->height);
    return !scaled.empty() && scaled.savePng(FileUtils::shared().writableRoot() + request.saveName);
}

void finishPick(const std::string& source) {
    const std::optional<PickRequest> request = std::exchange(immortal<std::optional<PickRequest>>(), std::nullopt);
    if (!request) return;
    const auto answer = makeRef<Dictionary>();
    answer->set("Name", saveScaled(source, *request) ? request->saveName : "");
    answer->set("Identifier", request->identifier);
    NotificationCenter::shared().post(kImagePicked, answer);
}

}  // namespace

void pickImageFrom(const std::string& saveName, bool useCamera, int width, int height, const std::string& identifier) {
    immortal<std::optional<PickRequest>>() = {saveName, width, height, identifier};
    if (!jni::callStatic("com/tovak/client/Picker", "pickImage", useCamera))
        Scheduler::shared().post([] { finishPick(""); });
}

void onImageChosen(std::string path) {
    Scheduler::shared().runOnOwnThread([source = std::move(path)] { finishPick(source); });
}

}  // namespace kits

extern "C" JNIEXPORT void JNICALL Java_com_tovak_client_Picker_nativeOnPicked(JNIEnv* env, jclass, jstring path) {
    kits::onImageChosen(engine::jni::toUtf8(env, path));
}
