// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large the table window is drawn: the design layout is the 100 % view, and every coordinate
// and font of it is multiplied by the zoom. The menu offers a few steps; a window resized by hand
// may stand between them.
#include <array>

namespace quiranda::ui {

inline constexpr std::array<int, 6> kZoomSteps = {100, 125, 150, 200, 250, 300};
inline constexpr int kZoomMin = 100;
inline constexpr int kZoomMax = 300;

// The step at which a window `designHeight` pixels high at 100 % is nearest half of a screen
// `screenHeight` pixels high; never below 100 %.
int zoomForScreen(int screenHeight, int designHeight);
// The next step above (direction > 0) or below `percent`, which need not be a step itself; the
// ends stay where they are.
int nextZoomStep(int percent, int direction);

}  // namespace quiranda::ui
