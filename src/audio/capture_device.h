// The capture device: what the recorder window and the save dialog drive with short text commands
// ("record capture", "status capture length", "save capture PATH", ...; see capture_commands.h).
// There is one per program. It records the program's own output - the console's mix from the
// voice mixer's capture tap, as the output device receives it - as 44 100 Hz, unsigned 8-bit, two
// channels, into a temporary file in the cache folder; plays the recording back through the mixer
// on a stream of its own that the tap does not hear; and saves it as a RIFF WAVE file.
//
// The device is open while the alias "capture" exists (from "open new type waveaudio alias
// capture" to "close capture" or "close all"); a command that names it while it is closed changes
// nothing. A device opens empty and stopped. It does one thing at a time: record, play, or
// nothing. "record capture" starts a new take from the block rendered next, replacing the last one
// (and ends a playback); "play capture from 0" ends a take and plays the recording from its start;
// "stop capture" and "seek capture to start" end either; a playback that reaches the end stops.
// The format is fixed, so the commands that set it are understood and change nothing, as is the
// time format (bytes). Closing the device loses the recording.
//
// A take whose file cannot grow (a full disk) ends there: the recording keeps what was written, and
// until the next take or the device's closing its mode word tells why the take stopped
// (kCutShortMode, then the reason).
//
// Replies: "status capture mode" gives "not ready" (open, but no output device renders the mix, so
// there is nothing to record or play), else "stopped", "recording", "playing" or the cut-short
// word; "status capture length" gives the recording's size in bytes as decimal digits. Every other
// command, and every text that is not a command, replies with an empty text; a command that fails
// changes nothing and leaves its reason in lastError().
//
// Threads: everything here belongs to the user-interface thread. The audio thread only meets the
// tap and the playback stream, through their rings. Bytes move between the rings and the file on
// every command and on pump(), which the owner calls a few times a second. The device must be
// destroyed only when no output device renders the mixer any more, or it has been closed two
// rendered blocks before.
#pragma once

#include "audio/capture_commands.h"
#include "audio/capture_tap.h"
#include "audio/playback_stream.h"
#include "audio/recording_file.h"
#include "core/capture_mode.h"
#include "core/command_device.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane::audio {

class VoiceMixer;

class CaptureDevice final : public CommandDevice {
  public:
    static constexpr std::size_t kMaxReply = 255;

    enum class Mode { Stopped, Recording, Playing };

    // cacheFolder: where the recording's file goes (created when first needed). outputOpen: whether
    // an output device renders the mixer now. activityStarting: told just after a take or a
    // playback begins, so the output device is sure to be asking for blocks.
    CaptureDevice(VoiceMixer& mixer, std::filesystem::path cacheFolder,
                  std::function<bool()> outputOpen, std::function<void()> activityStarting = {});
    ~CaptureDevice() override;
    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;

    // One command; the reply, at most kMaxReply characters.
    std::string send(std::string_view command) override;
    // Moves the recorded mix into the file and the file into the playback.
    void pump();
    // Closes the device, as "close all" does.
    void close();

    bool isOpen() const { return open_; }
    Mode mode() const { return mode_; }
    std::uint64_t lengthBytes() const { return file_.bytes(); }
    // Why the last command that failed did (empty while none has); the save dialog reads it.
    std::string lastError() const override { return lastError_; }

  private:
    std::string perform(const ParsedCaptureCommand& command);
    void open();
    void record();
    void play();
    void save(const std::filesystem::path& path);
    void endActivity();
    void drainIntoFile();
    bool appendToTake(const std::uint8_t* bytes, std::size_t count);
    void fail(std::string reason) { lastError_ = std::move(reason); }
    std::string modeWord() const;

    VoiceMixer& mixer_;
    std::function<bool()> outputOpen_;
    std::function<void()> activityStarting_;
    CaptureTap tap_;
    PlaybackStream playback_;
    RecordingFile file_;
    std::vector<std::uint8_t> drained_;
    std::uint64_t droppedSeen_ = 0;
    bool open_ = false;
    Mode mode_ = Mode::Stopped;
    std::string lastError_;
    // Why the last take ended before it was stopped ("disk full"); empty while it did not.
    std::string cutShortBy_;
};

} // namespace sylvane::audio
