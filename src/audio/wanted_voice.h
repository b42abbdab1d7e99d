// A voice as the user-interface thread wants it: which buffer (and whether its loop is walked as
// a bed, with which seed), playing or stopped, looping or once, at which volume and pan. Every
// command of the voice mixer edits this state and publishes it whole; the audio thread compares the
// latest one with what it last took and makes the voice follow, so a stretch in which nothing
// renders loses nothing, however many commands it sees.
//
// Attach and play are events as well as states - attach sends the position back to zero, and a
// play must start a voice that has played to its end again even when it was already wanted
// playing - so each carries a count that goes up by one on every call. The audio thread acts on
// an event when its count differs from the one it last took; the counts may wrap.
#pragma once

#include "audio/decibels.h"
#include "audio/sample_buffer.h"

#include <cstdint>
#include <optional>

namespace sylvane::audio {

struct WantedVoice {
    const SampleBuffer* buffer = nullptr;
    std::optional<std::uint64_t> bedSeed; // as the last attach gave it
    std::uint32_t attachCount = 0;
    std::uint32_t playCount = 0;
    bool playing = false; // a play came after the last stop and the last attach
    bool looping = false; // as the last play asked
    float volume = 1.0f;  // linear gains, see decibels.h
    StereoGains pan;
};

} // namespace sylvane::audio
