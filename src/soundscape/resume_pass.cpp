/*
 * Connects the resume timer to run. run re-enables the timer of each bank-1 random sound whose
 * slider is below kLastPlayAt, and starts the looping sound of each ticked channel in resumeOrder
 * while showing that row's picture. It then disables the resume timer, so the pass completes once.
 */
#include "soundscape/resume_pass.h"

#include "audio/engine.h"
#include "console/channel_table.h"
#include "console/random_sound_table.h"
#include "console/timed_console.h"
#include "core/check_box.h"
#include "core/slider.h"
#include "core/timer.h"
#include "soundscape/random_scheduler.h"
#include "soundscape/resume_table.h"
#include "soundscape/scene_picture.h"

namespace sylvane::soundscape {

ResumePass::ResumePass(TimedConsole& console, audio::Engine& engine, ScenePicture& picture)
    : console_(console), engine_(engine), picture_(picture) {
    console.resumeTimer().tick.connect([this] { run(); });
}

void ResumePass::run() {
    // Returning early leaves the resume timer enabled, so the pass is tried again on its next tick
    // until the engine is ready.
    if (!engine_.ready()) return;
    for (const console::RandomSoundRow& sound : console::randomSoundTable())
        if (sound.bank == 1 && console_.get(Ctl::slider(sound.slider)).value() < kLastPlayAt)
            console_.timer(sound.timer).setEnabled(true);
    for (const ResumeRow& resume : resumeOrder()) {
        if (console_.get(Ctl::channel(resume.checkBox)).value() != 1) continue;
        picture_.show(resume.picture);
        // checkBox is 1-based, so box 15 reads channelTable()[14].
        engine_.playLooping(
            console::channelTable()[static_cast<size_t>(resume.checkBox - 1)].loopEntry);
    }
    console_.resumeTimer().setEnabled(false);
}

} // namespace sylvane::soundscape
