#pragma once

#include <string>

#include "toolkit/layout/MornNode.h"

namespace CCGUI {

/// The tree of a layout file's text. Null, with the reason in `problem`, when it is not well formed, has no element or
/// nests more than 64 deep.
std::unique_ptr<MornTree> readMornTree(std::string xml, std::string& problem);

/// Turns a skin name into a file name, in place: "png.ui.bag.icon" is "ui/bag/icon.png".
std::string& _skinChange(std::string& name);

}  // namespace CCGUI
