// A capture device for tests: it records every command it is sent and answers from a small model of
// the device. Closed, it answers nothing; open, its mode is "stopped", "recording" or "playing";
// while it records, its length grows by 88 200 bytes (44 100 frames of 8-bit stereo) per second on
// the given clock, and a new take starts from nothing. "save capture PATH" (PATH quoted as
// core/command_quoting.h says, or one word) writes the take as an 8-bit stereo WAV of silence of
// that length, unless the device is closed, the folder is missing or writes are set to fail.
#pragma once

#include "core/clock.h"
#include "core/command_device.h"
#include "core/command_quoting.h"

#include <cstdint>
#include <sndfile.h>
#include <string>
#include <vector>

namespace sylvane::testing {

class ScriptedCommandDevice final : public CommandDevice {
  public:
    explicit ScriptedCommandDevice(const Clock& clock) : clock_(clock) {}

    std::string send(std::string_view command) override {
        commands.emplace_back(command);
        const std::string text(command);
        if (text == "close all" || text == "close capture") {
            open_ = false;
        } else if (text == "open new type waveaudio alias capture") {
            open_ = true;
            mode_ = "stopped";
            takeBytes_ = 0;
        } else if (!open_) {
            return {};
        } else if (text == "record capture") {
            takeBytes_ = 0;
            recordingSinceMs_ = clock_.nowMs();
            mode_ = "recording";
        } else if (text == "stop capture") {
            takeBytes_ = length();
            mode_ = "stopped";
        } else if (text == "play capture from 0") {
            takeBytes_ = length();
            mode_ = "playing";
        } else if (text == "status capture mode") {
            return mode_;
        } else if (text == "status capture length") {
            return std::to_string(length());
        } else if (text.starts_with(kSave)) {
            save(text.substr(kSave.size()));
        }
        return {};
    }

    // Commands sent since the last call, leaving out the two status polls and the time format.
    std::vector<std::string> takeSteps() {
        std::vector<std::string> steps;
        for (const auto& command : commands)
            if (!command.starts_with("status ") && command != "set capture time format bytes")
                steps.push_back(command);
        commands.clear();
        return steps;
    }

    std::vector<std::string> commands;
    bool failWrites = false;

  private:
    static constexpr std::string_view kSave = "save capture ";

    std::int64_t length() const {
        if (mode_ != "recording") return takeBytes_;
        return (clock_.nowMs() - recordingSinceMs_) * 882 / 10;
    }

    void save(std::string path) {
        if (!path.empty() && path.front() == '"') {
            const auto quoted = readQuotedCommandArgument(path, 0);
            if (!quoted) return;
            path = quoted->text;
        }
        if (failWrites) return;
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!file) return;
        const std::vector<short> silence(static_cast<std::size_t>(length()), 0);
        sf_write_short(file, silence.data(), static_cast<sf_count_t>(silence.size()));
        sf_close(file);
    }

    const Clock& clock_;
    bool open_ = false;
    std::string mode_;
    std::int64_t takeBytes_ = 0;
    std::int64_t recordingSinceMs_ = 0;
};

} // namespace sylvane::testing
