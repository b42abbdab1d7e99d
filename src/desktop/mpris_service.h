// The program on the desktop's session bus as a media player (MPRIS 2), so the media keys and the
// desktop's sound menu can pause and resume the soundscape and show its title and picture. It owns
// org.mpris.MediaPlayer2.sylvane_lite (a second copy of the program takes a name of its own with
// its process id) and exports /org/mpris/MediaPlayer2. Whenever the program plays or pauses, or its
// title or picture changes, it tells the bus which properties changed.
//
// With no session bus, or a bus that refuses the name, the program simply goes on without it.
#pragma once

#include "program/media_player.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace sylvane::desktop {

class MprisService : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char* kBusName = "org.mpris.MediaPlayer2.sylvane_lite";

    struct Hooks {
        QString desktopEntry;        // the desktop entry's id, without ".desktop"
        std::function<void()> raise; // brings the console to the front
        std::function<void()> quit;  // closes the console, which ends the program
    };

    MprisService(MediaPlayer& player, Hooks hooks);
    ~MprisService() override;

    // Exports the object and takes the bus name; false, quietly, when there is no session bus or
    // no name can be had.
    bool registerOnSessionBus();
    const QString& busName() const { return busName_; }

    // What the interfaces read and call.
    MediaPlayer& player() { return player_; }
    const Hooks& hooks() const { return hooks_; }
    QString playbackStatus() const;
    QVariantMap metadata() const;

  private:
    void tellChanges();

    MediaPlayer& player_;
    Hooks hooks_;
    QString busName_;
    int changedConnection_ = -1;
    QString sentStatus_;
    QVariantMap sentMetadata_;
};

} // namespace sylvane::desktop
