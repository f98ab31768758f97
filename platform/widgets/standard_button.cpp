#include "platform/widgets/standard_button.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

StandardButton::StandardButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(true); // Enter on the focused button presses it, as Space does
}

void StandardButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    if (!p.isActive()) {
        return; // nothing to paint on: the window system gave no surface for this window
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style keeps the drawn bevel under the palette's key, and every widget's palette has
    // a key of its own, the colours being the same: each board would leave one more bevel in
    // the pixmap cache. The application's palette, when the colours are the same, draws the
    // same bevel under one key for all boards.
    if (QPalette shared = QApplication::palette(this); option.palette == shared) {
        shared.setCurrentColorGroup(option.palette.currentColorGroup()); // keeps its key
        option.palette = shared;
    }
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option); // bevel, focus and pressed look

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int shift =
        isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this) : 0;
    p.drawItemText(area.translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap,
                   option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace platform
