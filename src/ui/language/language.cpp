// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

#include "rules/text.h"
#include "view/languages.h"
#include "view/shown.h"

static void initTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

namespace quiranda::language {

namespace {

QString unicode(std::string_view text) {
    QString s;
    s.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) s.append(QChar(cp1252::toUnicode(static_cast<unsigned char>(c))));
    return s;
}

// A text with %1..%9: found in a finished text by a pattern where each part is any text.
struct Pattern {
    QString source;
    QString longestPiece;  // the longest fixed piece, looked for before the expression is tried
    QRegularExpression expression;
};

// A caption as a screen reader is told it: without the access key's "&" and the blanks round it.
QString plain(QString text) {
    return text.remove('&').trimmed();
}

struct Sources {
    std::vector<Pattern> patterns;
    // The texts whose plain form differs from them, by that form ("SIM" for "&SIM").
    QHash<QString, QString> byPlainForm;
};

Sources readSources() {
    Sources found;
    std::vector<Pattern>& patterns = found.patterns;
    QFile file(":/translations/sources.txt");
    if (!file.open(QIODevice::ReadOnly)) return found;
    static const QRegularExpression placeholder("%[1-9]");
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QString source = QString::fromUtf8(line);
        source.replace("\\n", "\n");
        if (const QString read = plain(source); read != source && !read.isEmpty())
            found.byPlainForm.insert(read, source);
        if (!source.contains(placeholder)) continue;
        QString expression;
        QString longest;
        qsizetype at = 0;
        for (auto m = placeholder.globalMatch(source); m.hasNext();) {
            const auto found = m.next();
            const QString piece = source.mid(at, found.capturedStart() - at);
            if (piece.size() > longest.size()) longest = piece;
            expression += QRegularExpression::escape(piece) + "(.*?)";
            at = found.capturedEnd();
        }
        const QString tail = source.mid(at);
        if (tail.size() > longest.size()) longest = tail;
        expression += QRegularExpression::escape(tail);
        // A pattern that is nothing but its parts would take any text.
        if (longest.trimmed().isEmpty()) continue;
        patterns.push_back({source, longest,
                            QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                               QRegularExpression::DotMatchesEverythingOption)});
    }
    // The pattern with the most fixed text first: "Você fez %1 pontos" before "%1 fez %2 pontos".
    std::stable_sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) {
        return a.source.size() - a.source.count('%') > b.source.size() - b.source.count('%');
    });
    return found;
}

struct Catalogue {
    std::string code{ui::kSourceLanguage};
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    Sources sources;
    bool sourcesRead = false;
    QHash<QByteArray, QString> shownTexts;

    const Sources& allSources() {
        if (!sourcesRead) {
            sources = readSources();
            sourcesRead = true;
        }
        return sources;
    }
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// The translation of a text the catalogue has, or a null string.
QString known(const QString& text) {
    Catalogue& c = catalogue();
    if (!c.game) return {};
    return c.game->translate(kTextContext, text.toUtf8().constData());
}

// The pattern's translation with %1..%9 replaced by the parts, in one pass.
QString filled(const QString& pattern, const QStringList& parts) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const qsizetype n = pattern[i + 1].unicode() - '1';
            if (n < parts.size()) {
                out += parts[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Reads text as one of the patterns: the pattern's translation and its parts as found.
bool readAsPattern(const QString& text, QString& translation, QStringList& parts) {
    for (const Pattern& p : catalogue().allSources().patterns) {
        if (!text.contains(p.longestPiece)) continue;
        const auto m = p.expression.match(text);
        if (!m.hasMatch()) continue;
        translation = known(p.source);
        if (translation.isNull()) continue;
        parts = m.capturedTexts().mid(1);
        return true;
    }
    return false;
}

// The text a screen reader is told for a caption ("SIM" for "&SIM"), or a null string.
QString captionReadAs(const QString& text) {
    const QHash<QString, QString>& byPlainForm = catalogue().allSources().byPlainForm;
    const auto it = byPlainForm.constFind(text);
    return it == byPlainForm.cend() ? QString() : *it;
}

QString translated(const QString& text, int depth) {
    if (text.isEmpty()) return text;
    if (QString t = known(text); !t.isNull()) return t;
    if (const QString caption = captionReadAs(text); !caption.isNull()) {
        if (QString t = known(caption); !t.isNull()) return plain(t);
    }
    QString pattern;
    QStringList parts;
    if (depth < 3 && readAsPattern(text, pattern, parts)) {
        for (QString& part : parts) part = translated(part, depth + 1);
        return filled(pattern, parts);
    }
    return text;
}

void untranslated(const QString& text, int depth, QStringList& pieces) {
    if (text.isEmpty() || !known(text).isNull()) return;
    if (const QString caption = captionReadAs(text); !caption.isNull() && !known(caption).isNull())
        return;
    QString pattern;
    QStringList parts;
    if (depth < 3 && readAsPattern(text, pattern, parts)) {
        for (const QString& part : parts) untranslated(part, depth + 1, pieces);
        return;
    }
    pieces << text;
}

}  // namespace

void useLanguage(std::string_view code) {
    initTranslationResources();
    Catalogue& c = catalogue();
    for (auto* t : {&c.game, &c.qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    c.shownTexts.clear();
    c.code = code;
    const QString name = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        c.qt = std::move(qt);
        QCoreApplication::installTranslator(c.qt.get());
    }
    if (code == ui::kSourceLanguage) return;
    auto game = std::make_unique<QTranslator>();
    if (game->load("quiranda_" + name, ":/translations")) {
        c.game = std::move(game);
        QCoreApplication::installTranslator(c.game.get());
    }
}

std::string_view currentLanguage() {
    return catalogue().code;
}

QString shown(std::string_view text) {
    Catalogue& c = catalogue();
    if (!c.game) return unicode(text);
    const QByteArray key(text.data(), static_cast<qsizetype>(text.size()));
    if (auto it = c.shownTexts.constFind(key); it != c.shownTexts.cend()) return *it;
    // The status line counts down and the log keeps hundreds of lines: enough for a long
    // evening's texts, never without end.
    if (c.shownTexts.size() > 4096) c.shownTexts.clear();
    return *c.shownTexts.insert(key, translated(unicode(text), 0));
}

QStringList untranslatedPieces(std::string_view text) {
    QStringList pieces;
    untranslated(unicode(text), 0, pieces);
    return pieces;
}

bool qtTranslationsLoaded() {
    return catalogue().qt != nullptr;
}

}  // namespace quiranda::language
