// The audio engine: everything the console needs to make sound, behind one object. It keeps the
// device list, the audio system's root, the open output device, the 57 sound buffers with their
// voices in the voice mixer, the engine-ready flag, the volume groups and the recorder's capture
// device, which records the mixer's output.
//
// The console drives it from its one user-interface thread: read the device list, open the device
// of a 1-based index, load the catalogue, set the start volumes, mark it ready; then play, stop,
// set volumes and pans of entries 1 to 57 in the program's units (hundredths of a decibel); at
// close, release it. Nothing here shows a message: a failure comes back as a text naming the
// device or file and the reason, for the caller to print and to tell the user.
//
// An idle console costs no audio work, here or in the sound server: while the mixer is quiet
// (nothing sounding, or a pause faded out to silence) and the recorder neither records nor plays,
// the output device is suspended (OutputDevice::setSuspended). The engine looks on every poll; a
// play, a resume, a take or a playback wakes the device at once, so the sound starts within one
// device period.
//
// Thread safety: every member function belongs to the user-interface thread. The output device
// renders the mixer on its own thread; the engine talks to it only through the mixer's commands,
// which never fail for a valid voice (the mixer keeps each voice's last wanted state, so the
// volumes and pans recorded here are the ones the voices end at), and frees a buffer only once
// no device can render it.
#pragma once

#include "audio/capture_device.h"
#include "audio/output_device.h"
#include "audio/sample_buffer.h"
#include "audio/system_calls.h"
#include "audio/voice_mixer.h"
#include "audio/volume_groups.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sylvane::audio {

struct EngineStatus {
    bool ok = true;
    std::string failure; // when not ok: the device or file, and why
};

class Engine {
  public:
    // makeSystem creates the audio system's root each time one is needed (SDL2 in the program,
    // the offline output in tests). The capture device keeps its recording in cacheFolder.
    explicit Engine(AudioSystemFactory makeSystem,
                    std::filesystem::path cacheFolder = userCacheFolder());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Reads the outputs with a root of its own that is dropped afterwards, keeps the list, and
    // returns each output's description in order (the system's default first).
    std::vector<std::string> readDeviceList();
    int deviceCount() const { return static_cast<int>(deviceList_.size()); }

    // Closes whatever device is open (dropping the buffers loaded for it), creates a new root and
    // opens the output at a 1-based index of the kept list (1 = the system's default). Fails for
    // an index the list does not have, so always for an empty list.
    EngineStatus openDevice(int index);

    // Reading the list and opening a device each give the sound system this long to answer
    // (kSystemDeadline unless set). One that does not answer in time fails (an empty list, a
    // failed opening), and until its late call has returned the next opening fails at once and
    // the next list is empty; see system_calls.h.
    static constexpr std::chrono::milliseconds kSystemDeadline{3000};
    // How long closing waits for the sound system to let go of the output.
    static constexpr std::chrono::milliseconds kReleaseDeadline{2000};
    void setSystemDeadline(std::chrono::milliseconds deadline) {
        systemCalls_.setDeadline(deadline);
    }
    // True while such a late call has not returned.
    bool waitingForSystem() const { return !systemCalls_.idle(); }

    // Loads entries 1 to 57 in order from folder + each entry's file literal, stopping at the
    // first file that fails; the entries loaded before it keep their buffers. Loop entries are
    // resampled as loops; the background beds among them walk their loops and are heard wide
    // (bed_walk.h), each run in orders of its own. Fails when no device is open. Blocks on the
    // disk.
    EngineStatus loadCatalogue(const std::filesystem::path& folder);

    // The engine-ready flag: the console sets it; whatever plays, stops or changes an entry looks
    // at it first.
    bool ready() const { return ready_; }
    void setReady(bool ready) { ready_ = ready; }

    // Entries are 1 to 57. Each of these acts only on an entry whose buffer exists, and does
    // nothing otherwise. A change is heard within one device period plus the gain ramp.
    bool hasBuffer(int entry) const;
    void playLooping(int entry);
    void playOnce(int entry);
    void stop(int entry);
    void setVolume(int entry, int hundredthsDb); // -10000 to 0
    void setPan(int entry, int hundredthsDb);    // -10000 (left) to 10000 (right)
    // Every entry of the group whose buffer exists, in ascending order.
    void setGroupVolume(VolumeGroup group, int hundredthsDb);

    // Pausing the whole output: it fades to silence over one second and stays silent until
    // resumed, when it fades back over one second. Every voice plays on underneath, and no volume
    // or pan changes; the pause outlasts a change of device.
    void pauseOutput() { mixer_->pauseOutput(); }
    void resumeOutput();
    bool outputPaused() const { return mixer_->outputPaused(); }
    // The level of the whole output, a linear gain from 0 to 1 (full level, the start), under the
    // pause's fade: the sleep timer turns it down. Like the pause it touches no voice and outlasts
    // a change of device.
    void setOutputLevel(float gain) { mixer_->setOutputLevel(gain); }

    // Puts a sound in place of an entry's buffer (the user's own sound, or the kit's again): the
    // entry keeps its volume and pan, and a loop that was playing goes on with the new sound from
    // its start, crossfaded from the old one (a one-shot that was playing fades out); see
    // VoiceMixer::kSwapFrames. The buffer it replaces is let go at a later poll, once no block can be reading
    // it, so a replaced entry holds no more than its new sound. Does nothing for an entry without
    // a buffer or an empty sound.
    void replaceBuffer(int entry, std::shared_ptr<const SampleBuffer> sound);
    // A background bed's sound is walked with its join map (join_map.h): a loop should carry
    // one, worked out where it was made (without it the walk joins anywhere).

    // Where the beds' walks draw their orders from: a random number of each engine unless set,
    // so that every run sounds new; an export sets its own seed, so the same seed renders the
    // same sound. Applies to buffers attached from then on.
    void seedBeds(std::uint64_t seed) { bedSeeds_ = seed; }
    // The buffer an entry plays, or null.
    std::shared_ptr<const SampleBuffer> buffer(int entry) const;

    // The last volume and pan set for an entry (0 for a fresh buffer).
    int volume(int entry) const;
    int pan(int entry) const;
    // As the output device last rendered it.
    bool isPlaying(int entry) const;
    std::int64_t position(int entry) const;

    // Call a few times a second: lets the output device handle its events (a removed device is
    // replaced by the default output, every voice carrying on where it was), moves the capture
    // device's sound between its rings and its file, and suspends the output device once it has
    // nothing to play.
    void pollEvents();
    // Whether the output device is suspended now.
    bool outputSuspended() const { return suspended_; }

    // The capture tap; see VoiceMixer::setCaptureSink for how long a sink must live.
    void setCaptureSink(CaptureSink* sink) { mixer_->setCaptureSink(sink); }

    // The recorder's device: one per program, for the recorder window and the save dialog.
    CaptureDevice& capture() { return *capture_; }

    // Releases, in this order and whatever of them exists: the capture device's recording, entry
    // 1's buffer, the device list, the output device, the root. The other buffers go with the
    // engine. Safe to call twice. The output device and the root are let go within the system
    // deadline; when the sound system does not answer in time, outputHeld() tells.
    void release();
    // The sound system did not let go of the output in time: it may still render the mixer, so
    // the engine must not be destroyed; the program ends without waiting for it.
    bool outputHeld() const { return heldOutput_ != nullptr; }

  private:
    bool validEntry(int entry) const;
    void closeDevice();
    void retire(int entry);
    void attachEntry(int entry, std::shared_ptr<const SampleBuffer> buffer);
    std::optional<std::uint64_t> bedSeedFor(int entry) const;
    // Lets go of the retired buffers no block can be reading any more.
    void freeRetired();
    // Suspends the device while nothing can be heard and wakes it as soon as something can.
    void followQuiet();
    void wake();

    AudioSystemFactory makeSystem_;
    std::unique_ptr<VoiceMixer> mixer_;
    // Made after the mixer and destroyed before it, once release() has stopped the rendering.
    std::unique_ptr<CaptureDevice> capture_;
    std::vector<DeviceDescription> deviceList_;
    std::unique_ptr<AudioSystem> root_;
    std::unique_ptr<OutputDevice> device_;
    std::array<std::shared_ptr<const SampleBuffer>, VoiceMixer::kVoiceCount> buffers_;
    // Buffers taken from their voice while a device may still be rendering them, each with the
    // count of blocks rendered when it was taken.
    struct Retired {
        std::shared_ptr<const SampleBuffer> buffer;
        std::uint64_t takenAtBlock = 0;
    };
    std::vector<Retired> retired_;
    // Entries last asked to play looping and not stopped since.
    std::array<bool, VoiceMixer::kVoiceCount> looping_{};
    std::array<int, VoiceMixer::kVoiceCount> volumes_{};
    std::array<int, VoiceMixer::kVoiceCount> pans_{};
    std::uint64_t bedSeeds_ = 0;
    bool ready_ = false;
    bool suspended_ = false;
    // An output whose closing missed the deadline; its helper thread may still be closing it.
    std::shared_ptr<void> heldOutput_;
    // Last, so a late call into the audio system has returned before the members it uses go.
    SystemCalls systemCalls_{kSystemDeadline};
};

} // namespace sylvane::audio
