// The capture device: the commands, the take, the playback and the save.
#include "audio/capture_device.h"

#include "audio/sample_buffer.h"
#include "audio/voice_mixer.h"

#include <cerrno>

namespace sylvane::audio {

// The mix is recorded as it is rendered, with no conversion of rate.
static_assert(kMixRate == RecordingFile::kRate, "the recording's rate is the mix rate");

// drained_ is a 65 536-byte staging buffer, 32 768 frames at two bytes each, so a full tap ring of
// 524 288 bytes drains in eight passes of drainIntoFile's loop. The device starts closed, with
// nothing attached to the mixer.
CaptureDevice::CaptureDevice(VoiceMixer& mixer, std::filesystem::path cacheFolder,
                             std::function<bool()> outputOpen,
                             std::function<void()> activityStarting)
    : mixer_(mixer), outputOpen_(std::move(outputOpen)),
      activityStarting_(std::move(activityStarting)), file_(std::move(cacheFolder)),
      drained_(std::size_t{1} << 16) {}

// Closing detaches the tap and the playback stream from the mixer, so the mixer holds no pointer
// into this object once it is gone.
CaptureDevice::~CaptureDevice() {
    close();
}

// Bytes are pumped before the command acts, so a stop or a status sees everything rendered up to
// this moment. Unparsable text and commands sent to a closed device both reply empty and leave
// their reason in lastError_.
std::string CaptureDevice::send(std::string_view command) {
    const std::optional<ParsedCaptureCommand> parsed = parseCaptureCommand(command);
    if (!parsed) {
        fail("not a command: " + std::string(command));
        return {};
    }
    // Only Open and CloseAll get through while closed; a plain Close on a closed device fails.
    if (parsed->command != CaptureCommand::CloseAll && parsed->command != CaptureCommand::Open &&
        !open_) {
        fail("the device capture is not open");
        return {};
    }
    pump();
    std::string reply = perform(*parsed);
    if (reply.size() > kMaxReply) reply.resize(kMaxReply);
    return reply;
}

std::string CaptureDevice::perform(const ParsedCaptureCommand& command) {
    switch (command.command) {
    case CaptureCommand::CloseAll:
    case CaptureCommand::Close:
        close();
        return {};
    case CaptureCommand::Open:
        open();
        return {};
    case CaptureCommand::SeekToStart:
    case CaptureCommand::Stop:
        endActivity();
        return {};
    case CaptureCommand::SetRate:
    case CaptureCommand::SetBits:
    case CaptureCommand::SetChannels:
    case CaptureCommand::TimeFormatBytes:
        // Accepted so the commands succeed, but they change nothing.
        return {}; // the format and the unit are fixed
    case CaptureCommand::Record:
        record();
        return {};
    case CaptureCommand::PlayFromStart:
        play();
        return {};
    case CaptureCommand::StatusMode:
        return modeWord();
    case CaptureCommand::StatusLength:
        return std::to_string(file_.bytes());
    case CaptureCommand::Save:
        save(command.path);
        return {};
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// A second open fails and leaves the running session untouched. The ring is emptied before the
// sink is attached, so nothing from an earlier session reaches a new take.
void CaptureDevice::open() {
    if (open_) {
        fail("the alias capture is in use");
        return;
    }
    open_ = true;
    mode_ = Mode::Stopped;
    tap_.discardAll();
    mixer_.setCaptureSink(&tap_);
    mixer_.setStreamSource(&playback_);
}

// The activity ends first, so a take is drained and a playback stopped before the sink and the
// stream are detached and the file, with the recording, is closed.
void CaptureDevice::close() {
    if (!open_) return;
    endActivity();
    mixer_.setCaptureSink(nullptr);
    mixer_.setStreamSource(nullptr);
    file_.close();
    cutShortBy_.clear();
    open_ = false;
}

// If the file cannot be started empty, the device stays stopped, because endActivity already set
// that. The dropped count is noted so frames lost before the take never become its silence.
void CaptureDevice::record() {
    endActivity();
    cutShortBy_.clear();
    if (std::string failure = file_.startEmpty(); !failure.empty()) {
        fail(std::move(failure));
        return;
    }
    // Whatever the tap holds was rendered before the take.
    tap_.discardAll();
    droppedSeen_ = tap_.droppedFrames();
    mode_ = Mode::Recording;
    if (activityStarting_) activityStarting_();
}

// activityStarting_ wakes the output device so the stream is actually asked for blocks.
void CaptureDevice::play() {
    endActivity();
    playback_.start(file_);
    mode_ = Mode::Playing;
    if (activityStarting_) activityStarting_();
}

// Drains before stopping so the last rendered blocks belong to the take. The playback is stopped
// in every mode.
void CaptureDevice::endActivity() {
    if (mode_ == Mode::Recording) drainIntoFile();
    playback_.stop();
    mode_ = Mode::Stopped;
}

void CaptureDevice::save(const std::filesystem::path& path) {
    if (std::string failure = file_.saveAsWave(path); !failure.empty()) fail(std::move(failure));
}

// Outside a take the ring is emptied on every pump so it never fills and counts drops that nobody
// wants.
void CaptureDevice::pump() {
    if (!open_) return;
    switch (mode_) {
    case Mode::Recording:
        drainIntoFile();
        break;
    case Mode::Playing:
        tap_.discardAll();
        playback_.pump();
        if (playback_.finished()) endActivity();
        break;
    case Mode::Stopped:
        tap_.discardAll();
        break;
    }
}

// Loops until the tap has no whole frames left; a failed append ends the drain, since appendToTake
// has already stopped the take. Lost frames become bytes of 128: 300 dropped frames add 600 bytes
// after what the ring held.
void CaptureDevice::drainIntoFile() {
    while (const std::size_t count = tap_.take(drained_.data(), drained_.size())) {
        if (!appendToTake(drained_.data(), count)) return;
    }
    // Frames the audio thread could not hand over become silence, so the take keeps its time.
    const std::uint64_t dropped = tap_.droppedFrames();
    if (dropped != droppedSeen_) {
        const std::vector<std::uint8_t> silence(
            static_cast<std::size_t>(dropped - droppedSeen_) * CaptureTap::kBytesPerFrame, 128);
        droppedSeen_ = dropped;
        appendToTake(silence.data(), silence.size());
    }
}

// A take that cannot grow ends at once: going on would leave a gap in the middle of the sound.
bool CaptureDevice::appendToTake(const std::uint8_t* bytes, std::size_t count) {
    const std::string failure = file_.append(bytes, count);
    if (failure.empty()) return true;
    const int error = file_.appendError();
    // ENOSPC, EDQUOT and EFBIG count as a full disk; any other error reads "write failed". What
    // was written stays in the file.
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    fail(failure);
    cutShortBy_ = full ? "disk full" : "write failed";
    tap_.discardAll();
    mode_ = Mode::Stopped;
    return false;
}

std::string CaptureDevice::modeWord() const {
    // Checked first, so "not ready" hides any mode, a take included.
    if (!outputOpen_()) return "not ready";
    switch (mode_) {
    case Mode::Stopped:
        // For example kCutShortMode followed by ", disk full". It shows only while stopped and
        // until record or close clears it.
        if (!cutShortBy_.empty()) return std::string(kCutShortMode) + ", " + cutShortBy_;
        return "stopped";
    case Mode::Recording:
        return "recording";
    case Mode::Playing:
        return "playing";
    }
    return {};
}

} // namespace sylvane::audio
