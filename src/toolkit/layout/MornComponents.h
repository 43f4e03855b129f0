#pragma once

#include "toolkit/core/Widget.h"
#include "toolkit/layout/MornFile.h"

namespace CCGUI {

/// The widget for one node below a layout's root, set up and placed but without its children. Null, with a log line,
/// when the node cannot be built.
Widget* createComponent(const MornNode& node, const MornFile& file, int radioGroup);

}  // namespace CCGUI
