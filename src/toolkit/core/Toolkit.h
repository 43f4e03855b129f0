#pragma once

namespace CCGUI {

/// Releases the toolkit's process-wide managers and caches, and with them the root widget. The Lua state and the GL
/// context must still exist. Whatever is used afterwards is made afresh.
void releaseToolkit();

}  // namespace CCGUI
