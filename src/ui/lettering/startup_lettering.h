// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lettering a start shows, drawn at build time like the start-up pictures: the splash's
// version number, the product name on the table, the status line with each text it shows before
// a game (the greeting, the idle lights' banners, the credit line) and the two score displays.
#include <vector>

#include "ui/art/prebaked.h"

namespace quiranda::widgets {

std::vector<art::Prebaked> startupLettering();

}  // namespace quiranda::widgets
