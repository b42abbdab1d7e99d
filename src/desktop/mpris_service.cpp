/*
 * Publishes the media player on the session bus: the constructor attaches both adaptors and
 * records the current values, registration exports the object and takes a name, and each player
 * change sends only the properties that differ from those recorded.
 */
#include "desktop/mpris_service.h"

#include "desktop/mpris_adaptors.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QUrl>

namespace sylvane::desktop {

namespace {
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
// The soundscape is one endless track.
constexpr const char* kTrackId = "/io/github/sylvanelite/SylvaneLite/Soundscape";
} // namespace

MprisService::MprisService(MediaPlayer& player, Hooks hooks)
    : player_(player), hooks_(std::move(hooks)) {
    // Each adaptor takes the service as its Qt parent, so these allocations are freed with the
    // service.
    new MprisRootAdaptor(*this);
    new MprisPlayerAdaptor(*this);
    // Recording the values now keeps the first change notice from reporting properties that have
    // not changed.
    sentStatus_ = playbackStatus();
    sentMetadata_ = metadata();
    changedConnection_ = player_.changed.connect([this] { tellChanges(); });
}

MprisService::~MprisService() {
    player_.changed.disconnect(changedConnection_);
    // An empty name means registration never succeeded, so nothing on the bus needs undoing.
    if (busName_.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(busName_);
    bus.unregisterObject(kObjectPath);
}

bool MprisService::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) return false;
    const QString own = QString::fromLatin1(kBusName);
    const QString instance =
        own + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    // The shared name is tried first; if another copy holds it, a name such as
    // org.mpris.MediaPlayer2.sylvane_lite.instance4242 is taken instead.
    for (const QString& name : {own, instance}) {
        if (bus.registerService(name)) {
            busName_ = name;
            return true;
        }
    }
    // With neither name, the exported object is withdrawn, so a failed registration leaves nothing
    // behind.
    bus.unregisterObject(kObjectPath);
    return false;
}

QString MprisService::playbackStatus() const {
    return player_.playing() ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

QVariantMap MprisService::metadata() const {
    QVariantMap data;
    data.insert(QStringLiteral("mpris:trackid"),
                QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(kTrackId))));
    data.insert(QStringLiteral("xesam:title"), QString::fromStdString(player_.title()));
    if (!player_.pictureFile().empty())
        data.insert(QStringLiteral("mpris:artUrl"),
                    QUrl::fromLocalFile(QString::fromStdString(player_.pictureFile().string()))
                        .toString(QUrl::FullyEncoded));
    return data;
}

// Sends org.freedesktop.DBus.Properties.PropertiesChanged with the properties that differ from
// what the bus was last told.
void MprisService::tellChanges() {
    QVariantMap changed;
    const QString status = playbackStatus();
    if (status != sentStatus_) changed.insert(QStringLiteral("PlaybackStatus"), status);
    const QVariantMap data = metadata();
    if (data != sentMetadata_) changed.insert(QStringLiteral("Metadata"), data);
    // The recorded values move on even while unregistered, so no change seen before registering is
    // sent later.
    sentStatus_ = status;
    sentMetadata_ = data;
    if (changed.isEmpty() || busName_.isEmpty()) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The arguments are the interface name, the changed properties and an empty list of
    // invalidated ones.
    signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace sylvane::desktop
