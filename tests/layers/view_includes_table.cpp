// SPDX-License-Identifier: GPL-3.0-or-later
// Does not compile: the view model lies below the table and cannot see it.
#include "table/table.h"
