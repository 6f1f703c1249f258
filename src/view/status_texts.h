// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's own texts: the greeting of a start, the two banners of the idle lights and
// the credit line shown while every light flashes.
#include <string_view>

#include "version.h"
#include "view/shown.h"

namespace quiranda::ui {

inline constexpr WText kGreeting = Shown::tr("--------------- Bem Vindo ---------------");
inline constexpr WText kFirstBanner = "QUIRANDA!!! QUIRANDA!!! QUIRANDA!!!"_w;
inline constexpr WText kSecondBanner = Shown::tr(" O TRUCO CHEGOU A INTERNET... ");
// Made at compile time for the lettering drawn ahead; the window finds the version in it by the
// pattern, as in any text filled by ui::fill.
inline constexpr WText kCreditLine =
    "QUIRANDA " QUIRANDA_VERSION "  -  Truco paulista a dois, pela rede"_w;
inline constexpr WText kCreditPattern =
    Shown::tr("QUIRANDA %1  -  Truco paulista a dois, pela rede");

}  // namespace quiranda::ui
