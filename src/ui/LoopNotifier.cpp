/*
 * Runs the server's event loop from Qt's loop: each time the loop's descriptor turns readable,
 * Dispatch(0) is called once.
 */
#include "ui/LoopNotifier.h"

namespace ui {

TLoopNotifier::TLoopNotifier(net::EventLoop& loop, QObject* parent)
    : QObject(parent), loop_(loop), notifier_(loop.Fd(), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { loop_.Dispatch(0); });
}

} // namespace ui
