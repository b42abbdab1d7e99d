// A started program with the soundscape files on a fake alarm that records what it is told, a
// folder for the files, and a picture of everything a load could change, to show that a refused
// file changed nothing.
#pragma once

#include "console/random_sound_table.h"
#include "soundscape_files/soundscape_files.h"
#include "support/console_state.h"
#include "support/program_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sylvane::testing {

struct FakeAlarm {
    bool armed = false;
    std::vector<std::pair<std::string, std::string>> fromFile; // (time, state word) per call
    soundscape_files::AlarmLink link() {
        return {[this] { return armed; },
                [this](const std::string& time, const std::string& word) {
                    fromFile.emplace_back(time, word);
                }};
    }
};

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The fields joined into a file's line, as the program writes it.
inline std::string lineOf(const std::vector<std::string>& fields) {
    std::string line;
    for (const auto& field : fields)
        line += (line.empty() ? "" : ",") + field;
    return line + "\r\n";
}

class SoundscapeFilesTest : public ::testing::Test {
  protected:
    SoundscapeFilesTest() {
        fixture.startFully();
        std::filesystem::create_directories(folder);
    }

    void saveTo(const std::filesystem::path& path) {
        fixture.dialogs.chosenFile = path;
        files.save();
    }
    void loadFrom(const std::filesystem::path& path) {
        fixture.dialogs.chosenFile = path;
        files.load();
    }

    ProgramFixture fixture;
    Console& console = fixture.console();
    FakeAlarm alarm;
    soundscape_files::SoundscapeFiles files{console, fixture.engine(), fixture.dialogs,
                                            alarm.link()};
    std::filesystem::path folder = fixture.folder.path() / "soundscapes";
};

} // namespace sylvane::testing
