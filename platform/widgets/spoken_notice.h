#pragma once

#include <QWidget>

namespace platform {

// A line for a screen reader about something that changed away from the keyboard focus: an
// invisible child that a screen reader sees as a notification, and reads once each time it
// appears, its text first, then its detail. It draws nothing and takes neither the mouse nor
// the keyboard.
class SpokenNotice final : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    // Appears afresh with this text and detail (either may be empty), so that it is read once.
    void announce(const QString& text, const QString& detail = {});

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace platform
