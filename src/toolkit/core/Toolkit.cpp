#include "toolkit/core/Toolkit.h"

#include "engine/core/AutoreleasePool.h"
#include "framework/lw/effect/JEffectAction.h"
#include "toolkit/core/CCValue.h"
#include "toolkit/core/ImageRenderManager.h"
#include "toolkit/core/StringCacheManager.h"
#include "toolkit/core/WidgetManager.h"
#include "toolkit/image/ImageCacheManager.h"
#include "toolkit/image/ImageLocator.h"
#include "toolkit/layout/MornFile.h"

namespace CCGUI {

void releaseToolkit() {
    engine::AutoreleasePool::current().drain();
    WidgetManager::releaseInstance();
    ImageRenderManager::releaseInstance();
    ImageCacheManager::releaseInstance();
    StringCacheManager::releaseInstance();
    ImageLocator::releaseInstance();
    CCValue::releaseUnread();
    morn_remove_unusefile();
    JEffectAction::clearEffectProgram();
}

}  // namespace CCGUI
