// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the table for four (--screenshot --players 4): the table laid out for four in
// the middle of a hand of a fixed deal, as a player at it sees it.
#include "view/table_view.h"

namespace quiranda::app {

void showSampleHandForFour(ui::TableView& view, std::string_view ownName);

}  // namespace quiranda::app
