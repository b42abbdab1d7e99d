#include "soundscape/background_channels.h"

#include "audio/engine.h"
#include "console/channel_table.h"
#include "core/button.h"
#include "core/check_box.h"
#include "core/label.h"
#include "core/slider.h"
#include "core/text_box.h"
#include "core/window_model.h"
#include "soundscape/scene_picture.h"

namespace sylvane::soundscape {

BackgroundChannels::BackgroundChannels(ControlLookup& console, audio::Engine& engine,
                                       ScenePicture& picture)
    : console_(console), engine_(engine), picture_(picture) {
    for (const console::ChannelRow& channel : console::channelTable())
        console.get(Ctl::channel(channel.checkBox)).changed.connect([this, &channel] {
            boxChanged(channel);
        });
}

void BackgroundChannels::boxChanged(const console::ChannelRow& channel) {
    if (!engine_.ready()) return;
    // Only 1 means on; a cleared or greyed box stops the loop, unless another ticked box shares
    // it (Brook and Heavy Rain), which goes on hearing it. Play on a sounding loop goes on.
    if (console_.get(Ctl::channel(channel.checkBox)).value() == 1) {
        engine_.playLooping(channel.loopEntry);
        picture_.show(channel.picture);
    } else if (!anyTicked(channel.loopEntry)) {
        engine_.stop(channel.loopEntry);
    }
}

bool BackgroundChannels::anyTicked(int loopEntry) const {
    for (const console::ChannelRow& channel : console::channelTable())
        if (channel.loopEntry == loopEntry &&
            console_.get(Ctl::channel(channel.checkBox)).value() == 1)
            return true;
    return false;
}

} // namespace sylvane::soundscape
