#pragma once

#include <QEvent>
#include <QObject>

// How many times a widget has appeared: a notification is read each time it does.
class Comparse final : public QObject {
public:
    int volte = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        volte += e->type() == QEvent::Show;
        return false;
    }
};
