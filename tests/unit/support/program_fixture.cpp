/*
 * Builds the world a test program runs in. ProgramFolder fills a fresh temporary folder with short
 * generated WAV tones for the catalogue entries and small JPEG pictures for the scene and design
 * images, skipping names in leaveOut, and removes it all on destruction. ProgramFixture wires a
 * Program to the offline output, scripted dialogs, windows, wall clock and capture device, with
 * the output rendering whenever virtual time passes. createAndStart and startFully then advance
 * virtual time so the program's deferred steps run.
 */
#include "support/program_fixture.h"

#include "audio/catalogue_table.h"
#include "console/design_images_table.h"
#include "core/paths.h"
#include "presets/picture_files_table.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>

namespace sylvane::testing {
namespace {

// Low byte first, the little-endian order WAV headers use.
void put16(std::ofstream& out, std::uint16_t value) {
    out.put(char(value & 0xFF)).put(char(value >> 8));
}
void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, std::uint16_t(value & 0xFFFF));
    put16(out, std::uint16_t(value >> 16));
}

// A mono 16-bit tone at 44 100 Hz, its frequency telling the entries apart.
void writeTone(const std::filesystem::path& path, double seconds, double frequency) {
    // For example, 0.5 s gives 22 050 frames, so the data chunk holds 44 100 bytes and the RIFF
    // size is 36 + 44 100.
    const auto frames = static_cast<std::uint32_t>(seconds * 44100);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put32(out, 36 + frames * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    // PCM format, one channel, then a byte rate of 88 200, a block of 2 bytes and 16 bits per
    // sample, all matching the mono 16-bit data below.
    put16(out, 1);
    put16(out, 1);
    put32(out, 44100);
    put32(out, 44100 * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, frames * 2);
    // An amplitude of 8000 stays well inside the 16-bit range; entry 3 gets 200 + 20 × 3 = 260 Hz.
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(out,
              std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * frequency * i / 44100.0))));
}

// The counter keeps two folders made in one run apart even if the random device repeats a value.
std::filesystem::path uniqueFolder() {
    static int counter = 0;
    std::random_device seed;
    return std::filesystem::temp_directory_path() /
           ("sylvane-test-" + std::to_string(seed()) + "-" + std::to_string(++counter));
}

} // namespace

ProgramFolder::ProgramFolder(const std::set<std::string>& leaveOut) : path_(uniqueFolder()) {
    std::filesystem::create_directories(path_);
    for (const auto& entry : audio::catalogue()) {
        const std::string name(entry.file);
        if (leaveOut.contains(name)) continue;
        const double seconds = entry.mode == audio::PlayMode::Once ? 0.2 : 0.5;
        writeTone(programFile(path_, name), seconds, 200.0 + 20.0 * entry.number);
    }
    std::vector<std::string_view> pictures = presets::scenePictureFiles();
    for (const auto& image : console::designImages())
        pictures.push_back(image.file);
    int shade = 0;
    for (std::string_view literal : pictures) {
        if (leaveOut.contains(std::string(literal))) continue;
        QImage image(60, 48, QImage::Format_RGB32);
        // Each picture's hue is 20 degrees past the previous one, wrapping at 360, so the pictures
        // differ.
        image.fill(QColor::fromHsv((shade += 20) % 360, 200, 200));
        // JPEG data serves a ".gif" name too: pictures are recognised by their content.
        image.save(QString::fromStdString(programFile(path_, literal).string()), "JPG");
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(path_, ignored);
}

ProgramFixture::ProgramFixture(const std::set<std::string>& leaveOut,
                               std::vector<std::string> devices, std::filesystem::path settingsFile,
                               std::filesystem::path ownSounds)
    : folder(leaveOut),
      ownSoundsFolder(ownSounds.empty() ? folder.path() / "own sounds" : std::move(ownSounds)),
      output(std::move(devices)) {
    if (settingsFile.empty()) settingsFile = folder.path() / "config" / "settings.txt";
    // Rendering follows virtual time, so audio advances exactly as far as the timers do.
    time.onTimePassing = [this](std::int64_t from, std::int64_t to) {
        output.renderTime(from, to);
    };
    program = std::make_unique<Program>(
        queue, Platform{output.factory(), dialogs, windows, wallClock, folder.path(),
                        [this] { queue.runDue(); }, settingsFile, &captureDevice,
                        folder.path() / "Music", ownSoundsFolder});
}

void ProgramFixture::createAndStart() {
    program->create();
    time.advanceBy(1000);
}

void ProgramFixture::startFully() {
    createAndStart();
    time.advanceBy(500);
}

} // namespace sylvane::testing
