#include "soundscape/background_channels.h"

#include "audio/engine.h"
#include "console/channel_table.h"
#include "console/console.h"
#include "soundscape/scene_picture.h"

namespace sylvane::soundscape {

BackgroundChannels::BackgroundChannels(Console& console, audio::Engine& engine,
                                       ScenePicture& picture)
    : console_(console), engine_(engine), picture_(picture) {
    for (const console::ChannelRow& channel : console::channelTable())
        console.check(channel.checkBox).changed.connect([this, &channel] { boxChanged(channel); });
}

void BackgroundChannels::boxChanged(const console::ChannelRow& channel) {
    if (!engine_.ready()) return;
    // Only 1 means on; a cleared or greyed box stops the loop. Brook and Heavy Rain share one
    // loop, so clearing either silences it even while the other stays ticked.
    if (console_.check(channel.checkBox).value() == 1) {
        engine_.playLooping(channel.loopEntry);
        picture_.show(channel.picture);
    } else {
        engine_.stop(channel.loopEntry);
    }
}

} // namespace sylvane::soundscape
