// Output devices: where the voice mixer's sound goes. An audio system (the root of a back end)
// lists the outputs, the system's default first, and opens one of them; the opened device pulls
// blocks from the mixer, on its own thread (SDL2) or on demand (offline, in tests).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sylvane::audio {

class VoiceMixer;

struct DeviceDescription {
    std::string description; // what a person reads in the device list
    std::string name;        // what the back end opens it by; empty for the system's default
};

// An open output. Destroying it closes it: once the destructor has returned the mixer is never
// called again, so buffers and capture sinks may go. User-interface thread only; never from the
// audio callback.
class OutputDevice {
  public:
    virtual ~OutputDevice() = default;
    // User-interface thread, a few times a second: lets the device react to what happened to it
    // (a removed device reopens on the default output). Never blocks for long.
    virtual void pollEvents() {}
    // User-interface thread, only while the mixer is quiet (VoiceMixer::quiet): a suspended device
    // stops asking the mixer for blocks and lets its stream on the sound system go, so the system
    // does no work for it. Woken, it tells the mixer how many frames it left out
    // (VoiceMixer::skipFrames) and asks for the next block within one period of having its stream
    // again. A device opens awake; one reopened after a removal keeps the state it had.
    virtual void setSuspended(bool suspended) = 0;
};

struct OpenedDevice {
    std::unique_ptr<OutputDevice> device; // null when opening failed
    std::string error;                    // why, naming the device, when it failed
};

// The root of an audio back end. User-interface thread only.
class AudioSystem {
  public:
    virtual ~AudioSystem() = default;
    // The outputs there are now, the system's default first; empty when there is no sound at all.
    virtual std::vector<DeviceDescription> devices() = 0;
    // Opens the output for 44 100 Hz stereo and starts rendering the mixer into it. The mixer
    // must outlive the returned device.
    virtual OpenedDevice open(const DeviceDescription& device, VoiceMixer& mixer) = 0;
};

using AudioSystemFactory = std::function<std::unique_ptr<AudioSystem>()>;

} // namespace sylvane::audio
