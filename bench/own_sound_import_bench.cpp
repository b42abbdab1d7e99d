// Importing a user's own sound, as the console does it: a 5-minute 48 kHz stereo MP3 chosen for
// the "Surf" loop, imported on the worker thread while the interface thread polls as its timer
// does, then taken (the map written, the buffer replaced). Prints the time from the choice until
// the new buffer is in the mixer (the output device then plays it within one device period of
// 2048 frames, about 46 ms), the longest the interface thread was held by any one step, the time
// of each stage of the import alone, and the imported loop's loudness beside the kit's own loops
// (read from the program folder given, when it holds the kit).
//   own_sound_import_bench [KIT_FOLDER]
#include "audio/catalogue_table.h"
#include "audio/engine.h"
#include "audio/offline_output.h"
#include "audio/wave_loader.h"
#include "bench_wave.h"
#include "console/console.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/paths.h"
#include "core/timer_queue.h"
#include "own_sounds/decoded_sound.h"
#include "own_sounds/loudness_fit.h"
#include "own_sounds/own_sounds.h"
#include "own_sounds/seamless_loop.h"
#include "own_sounds/sound_import.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <sndfile.h>
#include <thread>
#include <vector>

namespace {

using namespace sylvane;
using Stopwatch = std::chrono::steady_clock;

double msSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// CPU time of the whole process in milliseconds: on a busy machine the wall clock counts the
// other processes' turns too.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

class SilentDialogs final : public Dialogs {
  public:
    void message(std::string_view title, std::string_view text, Icon) override {
        std::printf("message: %.*s: %.*s\n", int(title.size()), title.data(), int(text.size()),
                    text.data());
    }
    bool confirm(std::string_view, std::string_view) override { return true; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    std::optional<std::filesystem::path> chooseFile(const FileRequest&) override {
        return std::nullopt;
    }
};

// Surf-like noise with slow waves, written as MP3 through libsndfile (LAME).
void writeMp3(const std::filesystem::path& path, double seconds) {
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        std::exit(1);
    }
    std::mt19937 noise(7);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    std::vector<float> block(2 * 4800);
    for (int at = 0; at < seconds * 48000; at += 4800) {
        for (int i = 0; i < 4800; ++i) {
            const double wave = 0.3 + 0.25 * std::sin(2 * M_PI * (at + i) / (48000.0 * 9.0));
            block[2 * i] = static_cast<float>(wave * 0.3 * uniform(noise));
            block[2 * i + 1] = static_cast<float>(wave * 0.3 * uniform(noise));
        }
        sf_writef_float(file, block.data(), 4800);
    }
    sf_close(file);
}

void writeTinyCatalogue(const std::filesystem::path& folder) {
    for (const audio::CatalogueEntry& entry : audio::catalogue()) {
        const auto path = programFile(folder, entry.file);
        if (!std::filesystem::exists(path))
            bench::writeWave(path, 1, std::vector<short>(audio::kMixRate / 10, 1000));
    }
}

// The kit's loops' integrated loudness, as the import measures it.
void printKitLoudness(const std::filesystem::path& kit) {
    double sum = 0.0;
    int count = 0;
    for (const audio::CatalogueEntry& entry : audio::catalogue()) {
        if (!audio::isBed(entry)) continue;
        const auto loaded = audio::loadWave(programFile(kit, entry.file), audio::LoadAs::Loop);
        if (!loaded.buffer) return;
        std::vector<float> samples(loaded.buffer->samples.begin(), loaded.buffer->samples.end());
        for (float& s : samples)
            s /= 32768.0f;
        sum += own_sounds::measureLoudness(samples, loaded.buffer->channels, true).lufs;
        ++count;
    }
    std::printf("kit loops: mean integrated loudness %.2f LUFS over %d loops\n", sum / count,
                count);
}

std::string loadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    char line[128] = "?\n";
    if (file) {
        if (!std::fgets(line, sizeof line, file)) line[0] = 0;
        std::fclose(file);
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    const auto folder = std::filesystem::temp_directory_path() / "sylvane-own-sound-bench";
    std::filesystem::create_directories(folder / "kit");
    const auto mp3 = folder / "surf.mp3";
    if (!std::filesystem::exists(mp3)) writeMp3(mp3, 300.0);
    writeTinyCatalogue(folder / "kit");
    std::filesystem::remove_all(folder / "sounds");

    // The stages alone.
    auto start = Stopwatch::now();
    double cpu = cpuMs();
    own_sounds::DecodedSound decoded = own_sounds::decodeSoundFile(mp3);
    std::printf("decode and convert: %.0f ms (CPU %.0f ms; %lld frames)\n", msSince(start),
                cpuMs() - cpu, static_cast<long long>(decoded.frames()));
    start = Stopwatch::now();
    cpu = cpuMs();
    own_sounds::makeSeamless(decoded.samples, decoded.channels);
    std::printf("seam: %.0f ms (CPU %.0f ms)\n", msSince(start), cpuMs() - cpu);
    start = Stopwatch::now();
    cpu = cpuMs();
    const own_sounds::LoudnessFit fit =
        own_sounds::fitLoudness(decoded.samples, decoded.channels, true);
    std::printf("loudness: %.0f ms (CPU %.0f ms; %.2f LUFS -> %.2f LUFS, %.2f dBTP)\n",
                msSince(start), cpuMs() - cpu, fit.before.lufs, fit.after.lufs,
                fit.after.truePeakDb);
    decoded = {};

    // The whole import through the console's own path.
    SteadyClock steady;
    TimerQueue timers(steady);
    Console console(timers);
    audio::OfflineOutput output;
    audio::Engine engine(output.factory());
    engine.readDeviceList();
    engine.openDevice(1);
    engine.loadCatalogue(folder / "kit");
    SilentDialogs dialogs;
    own_sounds::OwnSounds own(timers, console, engine, dialogs,
                              {folder / "sounds", folder / "kit", folder});
    const auto* kitBuffer = engine.buffer(4).get();
    double longestHold = 0.0;
    start = Stopwatch::now();
    cpu = cpuMs();
    auto step = Stopwatch::now();
    own.useFile("Check4", mp3);
    longestHold = std::max(longestHold, msSince(step));
    while (own.busy()) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(own_sounds::OwnSounds::kImportPollInterval));
        step = Stopwatch::now();
        timers.runDue();
        longestHold = std::max(longestHold, msSince(step));
    }
    const double toMixer = msSince(start);
    std::printf("choice to the buffer in the mixer: %.0f ms (CPU %.0f ms; replaced: %s); + one "
                "device period (46 ms) to the sink\n",
                toMixer, cpuMs() - cpu, engine.buffer(4).get() != kitBuffer ? "yes" : "NO");
    std::printf("longest hold of the interface thread: %.1f ms\n", longestHold);

    const auto& buffer = *engine.buffer(4);
    std::vector<float> samples(buffer.samples.begin(), buffer.samples.end());
    for (float& s : samples)
        s /= 32768.0f;
    const own_sounds::Loudness imported =
        own_sounds::measureLoudness(samples, buffer.channels, true);
    std::printf("imported loop: %.2f LUFS integrated, %.2f dBTP\n", imported.lufs,
                imported.truePeakDb);
    std::printf("load average while it ran: %s", loadAverage().c_str());
    if (argc > 1) printKitLoudness(argv[1]);
    return 0;
}
