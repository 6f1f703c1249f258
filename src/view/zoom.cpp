// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/zoom.h"

#include <cstdlib>

namespace quiranda::ui {

int zoomForScreen(int screenHeight, int designHeight) {
    int best = kZoomSteps.front();
    int bestDistance = -1;
    for (const int step : kZoomSteps) {
        // Doubling the window's height avoids halving an odd screen height. For design 480 and
        // screen 1080, steps 100 and 125 are both 120 away; the strict comparison keeps 100.
        const int distance = std::abs(2 * designHeight * step / 100 - screenHeight);
        if (bestDistance < 0 || distance < bestDistance) {
            best = step;
            bestDistance = distance;
        }
    }
    return best;
}

int nextZoomStep(int percent, int direction) {
    if (direction > 0) {
        for (const int step : kZoomSteps)
            if (step > percent) return step;
        return kZoomSteps.back();
    }
    // Searched from the largest down, so 130 gives 125, not 100; a direction of 0 also lands here.
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent) return *it;
    return kZoomSteps.front();
}

}  // namespace quiranda::ui
