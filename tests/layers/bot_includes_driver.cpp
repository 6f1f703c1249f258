// SPDX-License-Identifier: GPL-3.0-or-later
// Does not compile: the computer player's mind lies below the seat it takes at a table.
#include "driver/seat_driver.h"
