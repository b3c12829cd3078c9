#pragma once

// How the workspace's background threads hand their outcome back: as a call queued on the main thread, in
// the workspace's own event queue, dropped when the workspace is gone by then.

#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace TovaroApp {

template <class Ziel, class F> void aufHauptfaden(const QPointer<Ziel>& ziel, F aufruf) {
    QMetaObject::invokeMethod(
        ziel.data(),
        [ziel, aufruf = std::move(aufruf)]() mutable {
            if (ziel)
                aufruf(*ziel);
        },
        Qt::QueuedConnection);
}

} // namespace TovaroApp
