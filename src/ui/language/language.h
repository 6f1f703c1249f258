// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the window speaks. The view model keeps every text in Portuguese, the game's own
// language (view/shown.h); the window shows each one through shown(), which gives the translation
// of a text the catalogue of the language knows, exactly or as one of its patterns with %1..%9
// whose parts are translated in turn, and any other text (a name, a chat line) as it is.
#include <QString>
#include <QStringList>
#include <string_view>

namespace quiranda::language {

// Takes the game's and Qt's translations of a language of ui::kLanguages (Qt's for the standard
// buttons and dialogs, from the system's Qt translations folder); Portuguese keeps the game's
// texts as written. Widgets are told by Qt's LanguageChange event.
void useLanguage(std::string_view code);
std::string_view currentLanguage();

// A text of the game (Windows-1252) as the window shows it in the current language. A caption
// read without its access key's "&" and its blanks, as a screen reader is told it, is
// translated read the same way.
QString shown(std::string_view text);

// What of a text the catalogue of the current language has no translation for: nothing for a
// known text; for a pattern's text, the parts not known in turn; the whole text otherwise. The
// test of the translations reads it; the window has no use for it.
QStringList untranslatedPieces(std::string_view text);

// The Qt translations of a language were found and taken (the standard buttons speak it).
bool qtTranslationsLoaded();

}  // namespace quiranda::language
