// Ends the program gracefully on SIGINT, SIGTERM and SIGHUP, as a close request: the signal
// handler only writes a byte to a pipe, and the event loop reads it and runs the given request
// (closing the console through the windows seam, as its close box does). A second signal while the
// first is being handled changes nothing.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sylvane::ui {

class CloseOnSignal : public QObject {
    Q_OBJECT
  public:
    explicit CloseOnSignal(std::function<void()> requestClose);
    ~CloseOnSignal() override;

  private:
    std::function<void()> requestClose_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace sylvane::ui
