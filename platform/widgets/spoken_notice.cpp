#include "platform/widgets/spoken_notice.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// Orca reads a notification when it appears, whatever has the focus; it says nothing of a
// changed name or description away from the focus, nor of an alert event (Qt's bridge drops
// it).
QAccessibleInterface* accessibleNotice(const QString&, QObject* object) {
    if (auto* notice = qobject_cast<SpokenNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    // Before the first query: an object's accessible interface is made once.
    static const bool installed = (QAccessible::installFactory(accessibleNotice), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The least it can cover: shown or hidden, the window repaints what lies beneath it.
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotice::announce(const QString& text, const QString& detail) {
    setAccessibleName(text);
    setAccessibleDescription(detail);
    // Only a notification that becomes visible is read: hidden and shown again, it is read
    // again, even with the same words.
    hide();
    show();
}

} // namespace platform
