#pragma once
// The pictures of the toolbars' image list: one small 16 x 16 glyph per
// image key, drawn by the program itself on silver, which is transparent.
#include <QIcon>
#include <QImage>
#include <string>

namespace kelvane::qt {

// The glyph of an image key; a null image for a key without one.
QImage ToolbarImage(const std::string& imageKey);
// The same as an icon; a null icon for a key without a glyph.
QIcon ToolbarIcon(const std::string& imageKey);

}  // namespace kelvane::qt
