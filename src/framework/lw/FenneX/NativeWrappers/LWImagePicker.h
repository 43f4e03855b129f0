#pragma once

#include "engine/script/ScriptHandler.h"
#include "framework/lw/base/util/Singleton.h"

/// Lets the player pick a picture, and answers a script with the path of its copy in the writable root. GL thread only.
class LWImagePicker : public Singleton<LWImagePicker>, public virtual engine::Trackable {
public:
    static LWImagePicker* sharedImagePicker() { return getInstancePtr(); }
    static void purgeImagePicker() { releaseInstance(); }

    /// The handler is called once, with an empty path when there is no picture or a newer request takes its place.
    void pickImage(bool useCamera, int width, int height, engine::ScriptHandler handler);
    /// Drops the waiting handler, if it is this function.
    void removeHandler(const engine::ScriptHandler& handler);

private:
    void onImagePicked(engine::Object* answer);

    engine::ScriptHandler pending_;
};
