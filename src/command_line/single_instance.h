// One console per user session. The first start listens on a local socket in the user's runtime
// folder ($XDG_RUNTIME_DIR); a later start finds it there, hands over what its command line asks
// (a preset or a soundscape file, or nothing) and ends, and the running console comes to the
// front and applies it. A socket left by a program that crashed answers nobody, so the next start
// takes its place.
#pragma once

#include "command_line/console_request.h"

#include <QLocalServer>
#include <QObject>
#include <functional>

namespace sylvane::command_line {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // The socket's name: a path in $XDG_RUNTIME_DIR, else a name of the user's own in the
    // system's temporary folder.
    static QString socketName();

    // How long a later start waits for the running console to answer.
    static constexpr int kAnswerMs = 3000;

    // The running console's answer came: the request was handed over. False when no console runs
    // (or it does not answer).
    static bool handOver(const ConsoleRequest& request);

    // Listens for later starts; each one's request goes to arrived, on the user-interface thread.
    // False (and the program goes on alone) when the socket cannot be made.
    bool listen(std::function<void(ConsoleRequest)> arrived);

  private:
    void answer();

    QLocalServer server_;
    std::function<void(ConsoleRequest)> arrived_;
};

} // namespace sylvane::command_line
