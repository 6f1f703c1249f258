// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marking of the texts a window shows (rules/shown.h), under the view model's names.
#include "rules/shown.h"

namespace quiranda::ui {

using quiranda::fill;
using quiranda::linesOf;
using quiranda::Shown;

}  // namespace quiranda::ui
