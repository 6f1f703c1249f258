// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/tool_button_widget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QShortcut>

#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/lettering.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/panel_widget.h"
#include "ui/widgets/pictures.h"

namespace quiranda::widgets {

namespace {

// Two kinds of button are drawn and wired to a ui::Control: one painted here by hand, the other a
// native push button. The painted one gathers hover_ and pressed_ from mouse events, and each
// change asks for a repaint, where paintButton combines them with the control's own state. Its
// access key is a separate shortcut, renewed when the caption changes. A disabled button's picture
// is drawn through greyed, which washes out a copy. The native button passes its clicks to the
// control and follows its caption.
QPixmap greyed(const QPixmap& pm) {
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Greys are squeezed into 110 to 195: black gives 110 + 0, white 110 + 255 / 3 = 195.
            // Opacity falls to three fifths, 255 to 153.
            const int g = 110 + qGray(line[x]) / 3;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 3 / 5);
        }
    }
    QPixmap out = QPixmap::fromImage(img);
    // paintButton sizes the picture by its ratio: 48 pixels at ratio 2 must still measure 24 units
    // once greyed.
    out.setDevicePixelRatio(pm.devicePixelRatio());
    return out;
}

}  // namespace

ToolButtonWidget::ToolButtonWidget(ui::Control& button, QWidget* parent)
    : PaintedControl(button, parent) {
    setAttribute(Qt::WA_Hover);
    followAccessKey();
}

// Any property may alter the look, so each one repaints, but only a new caption can move the
// access key.
void ToolButtonWidget::follow(ui::Prop p) {
    if (p == ui::Prop::Caption) followAccessKey();
    update();
}

void ToolButtonWidget::followAccessKey() {
    // Only a caption on show offers its access letter: Novob's hidden "&Novo Jogo" would take
    // Alt+N from the truco button's "&Nove".
    const QKeySequence key = control().captionShown
                                 ? QKeySequence::mnemonic(language::shown(control().caption()))
                                 : QKeySequence();
    if (key.isEmpty()) {
        delete accessKey_;
        // Cleared so that a later caption with a letter makes a new shortcut instead of using the
        // deleted one.
        accessKey_ = nullptr;
        return;
    }
    if (!accessKey_) {
        accessKey_ = new QShortcut(this);
        accessKey_->setContext(Qt::WindowShortcut);
        QObject::connect(accessKey_, &QShortcut::activated, this, [this] {
            // The key works from anywhere in the window, so the button's own state is checked when
            // it fires.
            if (isVisible() && isEnabled()) clicked();
        });
    }
    accessKey_->setKey(key);
}

void ToolButtonWidget::enterEvent(QEnterEvent*) {
    hover_ = true;
    update();
}

void ToolButtonWidget::leaveEvent(QEvent*) {
    hover_ = false;
    update();
}

void ToolButtonWidget::mousePressEvent(QMouseEvent* e) {
    // Only the left button sinks it; a press of another one clears the flag.
    pressed_ = e->button() == Qt::LeftButton;
    update();
    PaintedControl::mousePressEvent(e);
}

void ToolButtonWidget::mouseReleaseEvent(QMouseEvent* e) {
    pressed_ = false;
    update();
    PaintedControl::mouseReleaseEvent(e);
}

void ToolButtonWidget::paintEvent(QPaintEvent*) {
    // paintButton's painter ends when it returns, which lets the focus frame open its own: Qt
    // allows one active painter on a widget at a time.
    paintButton();
    // A dialog's tool button chosen by Tab.
    if (hasFocus()) {
        QPainter p(this);
        scaleToDesign(p);
        drawKeyFocus(p, designRect());
    }
}

void ToolButtonWidget::paintButton() {
    const ui::Control& c = control();
    QPainter p(this);
    scaleToDesign(p);
    p.setRenderHint(QPainter::Antialiasing);
    // A control that is down stays sunken without the mouse; otherwise the left button must be
    // held with the pointer over it.
    const bool sunken = c.down() || (pressed_ && hover_);
    const bool hasPicture = c.picture().kind != ui::Picture::Kind::None;
    if (!hasPicture) {
        // A button of words alone would read as a label: it keeps a soft face of its own.
        const QRectF face = QRectF(designRect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool lit = hover_ && isEnabled() && !sunken;
        QLinearGradient g(face.topLeft(), face.bottomLeft());
        g.setColorAt(0, sunken ? QColor(196, 196, 196)
                        : lit  ? QColor(255, 255, 255)
                               : QColor(246, 246, 246));
        g.setColorAt(1, sunken ? QColor(222, 222, 222)
                        : lit  ? QColor(222, 226, 232)
                               : QColor(208, 208, 208));
        p.setPen(QColor(120, 120, 120));
        p.setBrush(g);
        // The face was inset by half a unit so that the outline, one unit wide, falls wholly
        // inside the button.
        p.drawRoundedRect(face, 2.5, 2.5);
    } else if (sunken) {
        // A picture button at rest has no face. Pressed, it darkens what lies behind by 28/255,
        // about 11 %; under the pointer it is lightened by 60/255, about 24 %.
        p.fillRect(designRect().adjusted(1, 1, -1, -1), QColor(0, 0, 0, 28));
        drawBevel(p, designRect(), ui::Bevel::Sunken);
    } else if (hover_ && isEnabled()) {
        p.fillRect(designRect().adjusted(1, 1, -1, -1), QColor(255, 255, 255, 60));
        drawBevel(p, designRect(), ui::Bevel::Raised);
    }

    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    const QString caption = c.captionShown ? language::shown(c.caption()) : QString();
    const QFont font = qtFont(c.font);
    const QFontMetrics fm(font);
    // The "&" marks are not drawn, so they are not measured: "&Nove" counts as "Nove".
    const int textWidth =
        caption.isEmpty() ? 0 : fm.horizontalAdvance(QString(caption).remove('&'));
    const int pictureSize = hasPicture ? 24 : 0;
    const int gap = hasPicture && textWidth ? 3 : 0;
    // Picture, gap and words are centred as one block: in a width of 100 with 41 of text, (100 -
    // 24 - 3 - 41) / 2 = 16, and the words start at 16 + 27 = 43. A block too wide gives a
    // negative x and overhangs both sides.
    int x = (c.width() - pictureSize - gap - textWidth) / 2;
    if (hasPicture) {
        QPixmap pm = picture(c.picture(), pictureRatio());
        // greyed returns a new pixmap, so the one that picture() keeps is unchanged.
        if (!isEnabled()) pm = greyed(pm);
        const QSizeF size = pm.deviceIndependentSize();
        // The target is in design units and the source in the pixmap's own pixels, so a denser
        // picture fills the same space with more detail.
        p.drawPixmap(QRectF(QPointF(x, (c.height() - size.height()) / 2) + shift, size), pm,
                     QRectF(pm.rect()));
        x += pictureSize + gap;
    }
    if (!caption.isEmpty()) {
        p.setFont(font);
        // The words are aligned left, so the two spare units give room at their right end without
        // moving them.
        const QRect box(QPoint(x, 0) + shift, QSize(textWidth + 2, c.height()));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (isEnabled() && hasPicture) {
            // The toolbar's captions are light on a light face: a rim keeps them legible.
            const QColor colour = qtColour(c.fontColor());
            drawRimmedText(p, box, flags, caption, colour, rimFor(colour));
            // The rimmed text is complete; going on would draw the caption a second time over it.
            return;
        }
        if (isEnabled()) {
            p.setPen(qtColour(c.fontColor()));
        } else {
            // Disabled words look engraved: a pale copy one unit down and right goes first, then
            // the grey text over it.
            p.setPen(QColor(255, 255, 255, 160));
            p.drawText(box.translated(1, 1), flags, caption);
            p.setPen(QColor(128, 128, 128));
        }
        p.drawText(box, flags, caption);
    }
}

ButtonWidget::ButtonWidget(ui::Control& button, QWidget* parent)
    : QPushButton(parent), ControlWidget(button) {
    setObjectName(QString::fromStdString(button.name()));
    setText(language::shown(button.caption()));
    setFont(qtFont(button.font));
    setDefault(button.defaultButton);
    // In a QDialog push buttons are auto-default unless told otherwise, and one with the focus
    // would take Enter from the default button.
    setAutoDefault(button.defaultButton);
    QObject::connect(this, &QPushButton::clicked, this,
                     [this] { forward([this] { control().click(); }); });
}

void ButtonWidget::zoomChanged() {
    // Scaled from the control's design font each time, so going back to 100 % restores it exactly.
    setFont(zoom->font(qtFont(control().font)));
}

void ButtonWidget::follow(ui::Prop p) {
    if (p == ui::Prop::Caption) setText(language::shown(control().caption()));
}

}  // namespace quiranda::widgets
