// What the desktop's sound menu reads from the program over MPRIS, without a bus: the playback
// status follows pausing and playing, and the metadata carries the soundscape's title, its picture
// as an encoded file URL and a track id that is an object path.
#include "audio/engine.h"
#include "audio/offline_output.h"
#include "console/console.h"
#include "core/clock.h"
#include "core/timer_queue.h"
#include "desktop/mpris_service.h"
#include "program/media_player.h"
#include "soundscape/scene_picture.h"

#include <QDBusObjectPath>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sylvane::desktop {
namespace {

struct MprisRig {
    MprisRig() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(folder.filePath("english fence.jpg"), "JPG"));
    }

    QTemporaryDir folder;
    VirtualClock clock;
    TimerQueue timers{clock};
    Console console{timers};
    audio::OfflineOutput output;
    audio::Engine engine{output.factory()};
    soundscape::ScenePicture picture{console.get(Ctl::ScenePicture), folder.path().toStdString()};
    MediaPlayer player{console, engine, picture};
    MprisService service{player, {QStringLiteral("io.example.Test"), {}, {}}};
};

TEST(MprisService, ThePlaybackStatusFollowsPauseAndPlay) {
    MprisRig rig;
    EXPECT_EQ(rig.service.playbackStatus(), "Playing");
    rig.player.playPause();
    EXPECT_EQ(rig.service.playbackStatus(), "Paused");
    EXPECT_TRUE(rig.engine.outputPaused());
    rig.player.play();
    EXPECT_EQ(rig.service.playbackStatus(), "Playing");
}

TEST(MprisService, TheMetadataNamesTheSoundscapeAndItsPicture) {
    MprisRig rig;
    QVariantMap data = rig.service.metadata();
    EXPECT_EQ(data.value("xesam:title").toString(), "My soundscape");
    EXPECT_FALSE(data.contains("mpris:artUrl")) << "no picture on show yet";
    EXPECT_EQ(data.value("mpris:trackid").value<QDBusObjectPath>().path(),
              "/io/github/sylvanelite/SylvaneLite/Soundscape");

    rig.picture.show("\\english fence.jpg");
    rig.console.get(Ctl::command(4)).userClick(); // "Storm"
    data = rig.service.metadata();
    EXPECT_EQ(data.value("xesam:title").toString(), "Storm");
    const QString expected =
        "file://" + QDir(rig.folder.path()).absolutePath() + "/english%20fence.jpg";
    EXPECT_EQ(data.value("mpris:artUrl").toString(), expected);
}

} // namespace
} // namespace sylvane::desktop
