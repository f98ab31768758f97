/*
 * Paints a push button whose caption can wrap over several lines: the style draws the frame
 * without text, then the caption is laid out separately.
 */
#include "platform/standard_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

StandardButton::StandardButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(true); // Enter on the focused button presses it, as Space does
}

void StandardButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text left in, the style would draw the caption too, beneath the wrapped one.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option); // bevel, focus and pressed look

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The caption moves with the pressed look.
    const int shift = isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)
                               : 0;
    p.drawItemText(area.translated(shift, shift), Qt::AlignCenter | Qt::TextWordWrap,
                   option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace platform
