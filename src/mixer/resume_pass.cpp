/*
 * Restarts the mixer once timer 25 ticks with the engine ready, retrying on later ticks until
 * then: bank 1 random sounds whose slider is under kLastPlayAt get their timers back, each ticked
 * box in resume order shows its picture and loops again, and timer 25 then stops.
 */
#include "mixer/resume_pass.h"

#include "audio/engine.h"
#include "console/console.h"
#include "mixer/channel_table.h"
#include "mixer/random_scheduler.h"
#include "mixer/random_sound_table.h"
#include "mixer/resume_table.h"
#include "mixer/scene_picture.h"

namespace sylvane::mixer {

ResumePass::ResumePass(Console& console, audio::Engine& engine, ScenePicture& picture)
    : console_(console), engine_(engine), picture_(picture) {
    console.timer(25).tick.connect([this] { run(); });
}

void ResumePass::run() {
    if (!engine_.ready()) return;
    for (const RandomSoundRow& sound : randomSoundTable())
        if (sound.bank == 1 && console_.hScroll(sound.slider).value() < kLastPlayAt)
            console_.timer(sound.timer).setEnabled(true);
    for (const ResumeRow& resume : resumeOrder()) {
        if (console_.check(resume.checkBox).value() != 1) continue;
        picture_.show(resume.picture);
        // Box n's loop sits in row n - 1 of the channel table.
        engine_.playLooping(channelTable()[static_cast<size_t>(resume.checkBox - 1)].loopEntry);
    }
    console_.timer(25).setEnabled(false);
}

} // namespace sylvane::mixer
