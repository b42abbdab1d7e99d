#include "mixer/background_channels.h"

#include "audio/engine.h"
#include "console/console.h"
#include "mixer/channel_table.h"
#include "mixer/scene_picture.h"

namespace sylvane::mixer {

BackgroundChannels::BackgroundChannels(Console& console, audio::Engine& engine,
                                       ScenePicture& picture)
    : console_(console), engine_(engine), picture_(picture) {
    for (const ChannelRow& channel : channelTable())
        console.check(channel.checkBox).changed.connect([this, &channel] { boxChanged(channel); });
}

void BackgroundChannels::boxChanged(const ChannelRow& channel) {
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

} // namespace sylvane::mixer
