/*
 * Keeps one console per user through a local socket. A later start connects and writes one
 * newline-ended request line, waiting up to kAnswerMs at each step and then for "ok". The running
 * console's server reads one line from each connection, answers, disconnects and passes the parsed
 * request to the arrived callback. When no server answers, handOver returns false; listen then
 * removes any stale socket of that name before listening itself.
 */
#include "command_line/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QLocalSocket>
#include <unistd.h>

namespace sylvane::command_line {
namespace {

// One request is one line: "raise", "preset <caption>" or "soundscape <absolute path>"; the
// console answers "ok".
const QByteArray kRaise = "raise";
const QByteArray kPreset = "preset ";
const QByteArray kSoundscape = "soundscape ";
const QByteArray kAnswer = "ok\n";

QByteArray lineOf(const ConsoleRequest& request) {
    if (request.preset) return kPreset + QByteArray::fromStdString(*request.preset) + "\n";
    if (request.soundscape) {
        // The running console has a working folder of its own.
        const auto absolute = std::filesystem::absolute(*request.soundscape);
        return kSoundscape + QByteArray::fromStdString(absolute.string()) + "\n";
    }
    return kRaise + "\n";
}

ConsoleRequest requestOf(QByteArray line) {
    // Drops one trailing newline. A line with neither prefix, such as "raise", yields an empty
    // request.
    line = line.chopped(line.endsWith('\n') ? 1 : 0);
    ConsoleRequest request;
    if (line.startsWith(kPreset))
        request.preset = line.mid(kPreset.size()).toStdString();
    else if (line.startsWith(kSoundscape))
        request.soundscape = std::filesystem::path(line.mid(kSoundscape.size()).toStdString());
    return request;
}

} // namespace

QString SingleInstance::socketName() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime) + "/sylvane-lite.socket";
    // Without a usable runtime folder, the name carries the user id, so two users on one machine
    // get different sockets.
    return QStringLiteral("sylvane-lite-%1").arg(getuid());
}

bool SingleInstance::handOver(const ConsoleRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(socketName());
    // Every wait is bounded by kAnswerMs, so a socket that never answers delays the start by a few
    // seconds at most instead of hanging it.
    if (!socket.waitForConnected(kAnswerMs)) return false;
    socket.write(lineOf(request));
    if (!socket.waitForBytesWritten(kAnswerMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kAnswerMs)) return false;
    return socket.readLine() == kAnswer;
}

bool SingleInstance::listen(std::function<void(ConsoleRequest)> arrived) {
    arrived_ = std::move(arrived);
    // UserAccessOption restricts the socket to the current user.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // Only called once handOver found nobody answering: whatever socket is there is stale.
    QLocalServer::removeServer(socketName());
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    return server_.listen(socketName());
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A line may arrive in pieces; nothing is done until a whole line is buffered.
            if (!socket->canReadLine()) return;
            const ConsoleRequest request = requestOf(socket->readLine());
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
            // The callback runs after the answer is sent, so the work of applying a request does
            // not keep the later start waiting.
            if (arrived_) arrived_(request);
        });
    }
}

} // namespace sylvane::command_line
