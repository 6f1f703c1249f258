// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettering/startup_lettering.h"

#include "ui/lettering/dot_display.h"
#include "ui/lettering/lettering.h"
#include "view/dialogs/splash_window.h"
#include "view/status_texts.h"
#include "view/table_view.h"

namespace quiranda::widgets {

std::vector<art::Prebaked> startupLettering() {
    std::vector<art::Prebaked> all;
    auto add = [&all](const ui::Control& c) {
        // Only what is visible in a freshly built window is baked.
        if (!c.visible() || !isArtLettering(c.effect) || c.caption().empty()) return;
        const Lettering l = letteringOf(c);
        const QSize size(c.width(), c.height());
        // The lambda holds copies of the lettering and size, since the windows they were read from
        // are gone once this function returns.
        all.push_back({prebakedLetteringName(l, size),
                       [l, size](qreal dpr) { return letteringPicture(l, size, dpr); }});
    };
    const ui::SplashWindow splash;
    for (const ui::Control* c : splash.controls()) add(*c);
    ui::TableView table;
    // The status line is left for the last loop, which adds it once for each of its texts.
    for (const ui::Control* c : table.controls())
        if (c != &table.Display) add(*c);
    for (const ui::LcdView* lcd : {&table.PMT, &table.PST}) {
        const DotDisplay d = dotDisplayOf(*lcd);
        const QSize size(lcd->width(), lcd->height());
        const QString name = prebakedDotDisplayName(d, size);
        // Comparing with the last entry is enough, as the second display comes straight after the
        // first.
        if (all.back().name != name)  // both show the same at a start
            all.push_back({name, [d, size](qreal dpr) { return dotDisplayPicture(d, size, dpr); }});
    }
    for (std::string_view status :
         {ui::kGreeting, ui::kFirstBanner, ui::kSecondBanner, ui::kCreditLine}) {
        // Each entry has already copied its caption, so changing it here leaves the earlier ones
        // alone.
        table.Display.setCaption(status);
        add(table.Display);
    }
    return all;
}

}  // namespace quiranda::widgets
