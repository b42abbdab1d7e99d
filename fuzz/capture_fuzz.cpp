// Arbitrary text sent to the capture device, one command a line, on a mixer rendering a tone into
// the offline output, with 50 ms of sound rendered and the device pumped after every command. An
// empty line also closes the output device, or opens it again, so commands meet the device in
// every state, "not ready" included. Every reply fits in 255 characters; "status capture mode"
// answers one of its four words and "status capture length" the recording's size in digits.
// Each input ends with "close all", so every input starts on a closed device.
//
// "save capture" writes where it is told, so a save is sent only when its path is one plain name,
// sent from the run's own folder; other saves are read by the parser and not sent.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "support/capture_on_offline_output.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

using namespace sylvane;
using namespace sylvane::audio;

// A short looping tone in one channel.
SampleBuffer aTone() {
    SampleBuffer tone;
    tone.samples.resize(kMixRate / 10);
    for (std::size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = static_cast<std::int16_t>((i % 100) * 200 - 10000);
    return tone;
}

struct Rig : testing::CaptureOnOfflineOutput {
    Rig() : CaptureOnOfflineOutput(aTone()) { std::filesystem::create_directories(saves); }
    void toggleOutput() {
        if (device)
            device.reset();
        else
            openOutput();
    }
    // A save's plain name lands in the saves folder; libFuzzer's own relative paths need the
    // working folder back at once.
    std::string send(std::string_view command, bool save) {
        if (!save) return capture.send(command);
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(saves);
        std::string reply = capture.send(command);
        std::filesystem::current_path(previous);
        return reply;
    }

    std::filesystem::path saves = folder.path() / "saves";
};

bool safeToSend(const std::optional<ParsedCaptureCommand>& parsed) {
    if (!parsed || parsed->command != CaptureCommand::Save) return true;
    const std::filesystem::path path(parsed->path);
    return path.has_filename() && path == path.filename() && path != "." && path != "..";
}

void checkReply(const std::optional<ParsedCaptureCommand>& parsed, const std::string& reply,
                const CaptureDevice& capture) {
    fuzz::require(reply.size() <= CaptureDevice::kMaxReply,
                  "a reply of " + std::to_string(reply.size()) + " characters");
    if (!parsed || !capture.isOpen()) {
        fuzz::require(reply.empty(), "a reply to a text the device does not take: " + reply);
        return;
    }
    if (parsed->command == CaptureCommand::StatusLength) {
        fuzz::require(!reply.empty() && std::ranges::all_of(reply, ::isdigit),
                      "a length reply that is not digits: " + reply);
        fuzz::require(reply == std::to_string(capture.lengthBytes()),
                      "the length reply " + reply + " is not the recording's length");
    } else if (parsed->command == CaptureCommand::StatusMode) {
        static const std::set<std::string> words{"not ready", "stopped", "recording", "playing"};
        fuzz::require(words.contains(reply), "a mode reply of \"" + reply + "\"");
    } else {
        fuzz::require(reply.empty(), "a reply to a command that answers nothing: " + reply);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rig& r = fuzz::madeOnce<Rig>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool saved = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view command = text.substr(start, end - start);
        start = end + 1;
        const auto parsed = parseCaptureCommand(command);
        if (!safeToSend(parsed)) continue;
        const bool save = parsed && parsed->command == CaptureCommand::Save;
        saved = saved || save;
        checkReply(parsed, r.send(command, save), r.capture);
        if (command.empty()) r.toggleOutput();
        r.pass(50);
    }
    r.capture.send("close all");
    fuzz::require(!r.capture.isOpen(), "the device stayed open after \"close all\"");
    if (saved) {
        std::error_code ignored;
        for (const auto& file : std::filesystem::directory_iterator(r.saves, ignored))
            std::filesystem::remove_all(file.path(), ignored);
    }
    return 0;
}
