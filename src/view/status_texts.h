// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's own texts: the greeting of a start, the two banners of the idle lights and
// the credit line shown while every light flashes.
#include <string_view>

#include "version.h"

namespace quiranda::ui {

inline constexpr std::string_view kGreeting = "--------------- Bem Vindo ---------------";
inline constexpr std::string_view kFirstBanner = "QUIRANDA!!! QUIRANDA!!! QUIRANDA!!!";
inline constexpr std::string_view kSecondBanner = " O TRUCO CHEGOU A INTERNET... ";
inline constexpr std::string_view kCreditLine =
    "QUIRANDA " QUIRANDA_VERSION "  -  Truco paulista a dois, pela rede";

}  // namespace quiranda::ui
