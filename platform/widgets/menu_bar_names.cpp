/*
 * Gives accessibility clients an interface of its own for an action that sits directly on a menu
 * bar and opens no menu. A factory, installed once for the process, picks out such actions and
 * answers null for other objects, which leaves them to Qt. The interface stores no text or state:
 * each answer is read from the bar and the action when asked.
 */
#include "platform/widgets/menu_bar_names.h"

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace platform {

namespace {

// A menu bar asks for each item's interface by its action, then makes Qt's own where none is
// found: Qt's reads the action's text as it is drawn, blanks and all.
class AccessibleMenuBarItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuBarItem(QMenuBar* bar, QAction* item) : bar_(bar), item_(item) {}

    bool isValid() const override { return bar_ && item_; }
    QObject* object() const override { return item_; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The action's text without its mnemonic marks and without the blanks around it.
    QString text(QAccessible::Text t) const override {
        // With no icon text set on the action, iconText() is worked out from its text: "&Nuovo   "
        // gives "Nuovo".
        return t == QAccessible::Name && item_ ? item_->iconText() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        // actionGeometry() is relative to the bar, while a screen reader needs screen coordinates:
        // an item at (40, 0) on a bar at (100, 200) is reported at (140, 200).
        return isValid() ? bar_->actionGeometry(item_).translated(bar_->mapToGlobal(QPoint(0, 0)))
                         : QRect();
    }
    QAccessible::Role role() const override {
        return item_ && item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Must come first: the lines below dereference both pointers.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !bar_->testAttribute(Qt::WA_WState_Visible) || !item_->isVisible();
        s.focused = bar_->activeAction() == item_;
        s.hotTracked = bar_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, bar_);
        s.disabled = item_->isSeparator() || !item_->isEnabled();
        s.checkable = item_->isCheckable();
        s.checked = item_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast comes before the conversion to void*, because the second base lies at another
        // address than the object itself.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() && !item_->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (isValid() && item_->isEnabled() && name == pressAction()) {
            item_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Qt may hold the interface longer than the bar or the action lives; these become null then,
    // and isValid() turns false.
    QPointer<QMenuBar> bar_;
    QPointer<QAction> item_;
};

QAccessibleInterface* menuBarItem(const QString&, QObject* object) {
    auto* item = qobject_cast<QAction*>(object);
    if (!item || item->menu()) {
        return nullptr;
    }
    // An action can belong to several widgets; the first menu bar among them is used.
    for (QObject* owner : item->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
            // Qt's accessibility cache takes ownership.
            return new AccessibleMenuBarItem(bar, item);
        }
    }
    return nullptr;
}

} // namespace

void nameMenuBarItemsByTheirWords() {
    // The static makes repeated calls harmless; the comma gives the void call a value to
    // initialise it with.
    static const bool installed = (QAccessible::installFactory(menuBarItem), true);
    Q_UNUSED(installed);
}

} // namespace platform
