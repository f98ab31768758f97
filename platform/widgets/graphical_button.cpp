/*
 * Paints a push button by hand from a face colour, a picture and a text. The setters store a value
 * and schedule a repaint; paintEvent then draws bevel, picture, text and focus frame in that
 * order. The pixmap fetched for one paint is reused until the picture or the paint device's
 * density changes.
 */
#include "platform/widgets/graphical_button.h"

#include "platform/widgets/bevel.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

GraphicalButton::GraphicalButton(QWidget* parent)
    : QAbstractButton(parent), face_(palette().color(QPalette::Button).rgb() & 0xFFFFFF) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel
}

void GraphicalButton::setFaceColour(QRgb colour) {
    // Without the top byte, 0xFF102030 and 0x102030 count as the same colour and cause no repaint.
    colour &= 0xFFFFFF;
    if (colour != face_) {
        face_ = colour;
        update();
    }
}

void GraphicalButton::setPicture(const Picture& picture) {
    picture_ = picture;
    drawn_ = QPixmap();
    update();
}

QSize GraphicalButton::sizeHint() const {
    return {75, 75};
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!p.isActive()) {
        return; // nothing to paint on: the window system gave no surface for this window
    }
    const QRect r = rect();
    const bool down = isDown();
    paintButtonBevel(p, r, palette(), down, QColor::fromRgb(face_));

    const int shift = down ? 1 : 0;
    // Pressed, the insets are 3, 3, -1, -1: the size stays the same and only the position moves.
    const QRect inside = r.adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift);
    const QSize pic = picture_.isNull() ? QSize() : picture_.size();
    const QString label = text();
    p.setFont(font());
    const QFontMetrics fm(font());
    const int textHeight = label.isEmpty() ? 0 : fm.height();
    const int blockHeight = pic.height() + textHeight;
    // In a button 75 high, inside is 71 high; a picture of 32 over text of 16 starts at 2 + (71 -
    // 48) / 2 = 13.
    int top = inside.top() + (inside.height() - blockHeight) / 2;

    if (!picture_.isNull()) {
        // The density of what is painted on: the screen's backing store, or an image.
        const qreal density = p.paintEngine()->paintDevice()->devicePixelRatioF();
        if (drawn_.isNull() || drawnFor_ != density) {
            drawnFor_ = density;
            drawn_ = picture_.forDensity(density);
        }
        p.drawPixmap(QRect(QPoint(inside.left() + (inside.width() - pic.width()) / 2, top), pic),
                     drawn_);
        top += pic.height();
    }
    if (!label.isEmpty()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(QRect(inside.left(), top, inside.width(), textHeight),
                   Qt::AlignCenter | Qt::TextSingleLine, label);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the rectangle at right and bottom, so -5 leaves the
        // same margin there as 4 does.
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace platform
