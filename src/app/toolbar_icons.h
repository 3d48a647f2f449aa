// The toolbar's 18 x 15 button images.
#pragma once

#include <QIcon>

namespace rp58 {

inline constexpr int kToolbarButtonWidth = 18;
inline constexpr int kToolbarButtonHeight = 15;

// The image of a toolbar command (57600, 57601, 57603, 57634, 57637, 57643,
// 57644, 57607, 32833, 32834, 57664).
QIcon ToolbarIcon(int commandId);

}  // namespace rp58
