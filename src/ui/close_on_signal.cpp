/*
 * Turns SIGINT, SIGTERM and SIGHUP into a close request run on the Qt event loop, using a socket
 * pair as a self-pipe. The descriptors live at file scope because a signal handler can reach no
 * object. The destructor restores default handling before closing the descriptors.
 */
#include "ui/close_on_signal.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sylvane::ui {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
int pipeEnds[2] = {-1, -1}; // [0] written by the handler, [1] read by the event loop

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a request.
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

CloseOnSignal::CloseOnSignal(std::function<void()> requestClose)
    : requestClose_(std::move(requestClose)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        std::perror("sylvane-lite: no signal handling");
        // Without the pair no handler is installed, so the signals keep their default action.
        return;
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Every waiting byte is drained, so signals that arrive together give one request and the
        // notifier does not fire again.
        while (::recv(pipeEnds[1], bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
        }
        if (requestClose_) requestClose_();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

CloseOnSignal::~CloseOnSignal() {
    struct sigaction action {};
    // The handlers are reset first, so no signal can write to a closed descriptor.
    action.sa_handler = SIG_DFL;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    for (int& end : pipeEnds) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

} // namespace sylvane::ui
