/*
 * Forwards each D-Bus property read and method call to the MprisService the adaptor is attached
 * to: properties read its status, metadata and hooks, and player methods go to its media player.
 */
#include "desktop/mpris_adaptors.h"

#include "desktop/mpris_service.h"

namespace sylvane::desktop {

MprisRootAdaptor::MprisRootAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {}

QString MprisRootAdaptor::identity() const {
    return QStringLiteral("Sylvane Lite");
}

QString MprisRootAdaptor::desktopEntry() const {
    return service_.hooks().desktopEntry;
}

void MprisRootAdaptor::Raise() {
    // An unset hook makes the call do nothing.
    if (service_.hooks().raise) service_.hooks().raise();
}

void MprisRootAdaptor::Quit() {
    if (service_.hooks().quit) service_.hooks().quit();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {}

QString MprisPlayerAdaptor::playbackStatus() const {
    return service_.playbackStatus();
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    return service_.metadata();
}

void MprisPlayerAdaptor::Play() {
    service_.player().play();
}
void MprisPlayerAdaptor::Pause() {
    service_.player().pause();
}
void MprisPlayerAdaptor::PlayPause() {
    service_.player().playPause();
}
void MprisPlayerAdaptor::Stop() {
    service_.player().stop();
}

} // namespace sylvane::desktop
