#pragma once

// Layout positions inside a group box are given relative to its client area, the
// part inside the frame and below the caption; this is where that area begins.

#include <QPoint>

inline constexpr QPoint GroupClientOrigin{2, 16};
// Frame and caption together take this much of the group's outer size.
inline constexpr int GroupFrameWidth = 4;
inline constexpr int GroupFrameHeight = 18;
