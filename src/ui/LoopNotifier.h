// Runs the server's event loop inside Qt's: one thread, and the server keeps
// serving while menus and modal dialogs are open. The loop's descriptor
// becomes readable for ready sockets, posts and due timers alike.
#pragma once

#include "net/EventLoop.h"

#include <QObject>
#include <QSocketNotifier>

namespace ui {

class TLoopNotifier : public QObject {
    Q_OBJECT
  public:
    explicit TLoopNotifier(net::EventLoop& loop, QObject* parent = nullptr);

  private:
    net::EventLoop& loop_;
    QSocketNotifier notifier_;
};

} // namespace ui
