#pragma once

#include "toolkit/core/Widget.h"
#include "toolkit/layout/MornFile.h"

namespace CCGUI {

/// Where in the building of a layout a node is.
struct MornPlace {
    /// Of the radio group that was opened last.
    int radioGroup = -1;
    /// Of the layout that holds the node, below the one that a script asked for.
    int depth = 0;
};

/// The widget for one node below a layout's root, set up and placed but without its children. Null, with a log line,
/// when the node cannot be built.
Widget* createComponent(const MornNode& node, const MornFile& file, MornPlace place);

}  // namespace CCGUI
