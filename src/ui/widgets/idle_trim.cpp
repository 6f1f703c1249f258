// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/idle_trim.h"

#include "ui/art/prebaked.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quiranda::widgets {

IdleTrim::IdleTrim(ui::Form& form, int afterMs) : form_(form) {
    trimDue_.setSingleShot(true);
    trimDue_.setInterval(afterMs);
    trimDue_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&trimDue_, &QTimer::timeout, [this] {
        ++trims_;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        art::releasePrebakedPages();
    });
    // Armed by the first change after a trim, not pushed back by the later ones: the idle lights
    // change the table many times a second, and a trim that waited for stillness would wait for
    // ever beside them.
    listener_ = form_.addListener([this](ui::Control&, ui::Prop) {
        if (!trimDue_.isActive()) trimDue_.start();
    });
}

IdleTrim::~IdleTrim() {
    form_.removeListener(listener_);
}

}  // namespace quiranda::widgets
