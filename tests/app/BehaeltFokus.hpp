#pragma once

// The window tests share one X display, and another test's window may take the X focus at any moment: the
// window's focused field would then lose its focus halfway through a typed text (a number field commits on
// losing it) and the following keys, delivered to the window directly, would go nowhere. A window with this
// filter keeps its keyboard focus.

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

class BehaeltFokus : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(ereignis)->reason() == Qt::ActiveWindowFocusReason)
            return true;
        return QObject::eventFilter(ziel, ereignis);
    }
};
