#include "app/ClientEntries.h"
#include <GLES2/gl2.h>
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
namespace client {
bool open(const std::string& packagePath, const std::string& writableRoot) {
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.setPackagePath(packagePath)) return false;
    if (!files.hasPackagedFiles()) {
        engine::log("%s holds no files in an assets/ folder", packagePath.c_str());
        return false;
    }
    files.setWritableRoot(writableRoot);
    return true;
}
void useFixedStep() {}
void init(int, int) {
    engine::log("init %s", glGetString(GL_VERSION));
}
bool frame() {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}
float frameInterval() {
    return 0.03f;
}
void touch(TouchPhase p, int, float x, float y) {
    engine::log("touch %d %f %f", (int)p, x, y);
}
bool wantsKeyboard() {
    return true;
}
void insertText(const std::string& t) {
    engine::log("text %s", t.c_str());
}
void deleteBackward() {}
void enterBackground() {}
void enterForeground() {}
void shutDown() {
    engine::log("down");
}
}  // namespace client
