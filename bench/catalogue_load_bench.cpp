// Loading the whole catalogue (decode into 16-bit buffers, loops included) side by side with
// reading the same files with `cat FILES > /dev/null`, both with a warm page cache. The files are
// generated once, at the sizes of the sound kit: loops of 60 to 150 s, one-shots of 1.5 to 6 s,
// 16-bit 44 100 Hz, mono except two wide beds; about 130 MB in all.
#include "audio/catalogue_table.h"
#include "audio/engine.h"
#include "audio/offline_output.h"
#include "bench_wave.h"
#include "core/paths.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace sylvane;
using namespace sylvane::audio;

// Seconds and channels of a file at the kit's sizes.
struct FileShape {
    double seconds;
    int channels;
};

FileShape shapeOf(const CatalogueEntry& entry) {
    if (entry.file == "\\thunder_rain.wav") return {150, 1};
    if (entry.file == "\\ocean2.wav" || entry.file == "\\tidal.wav") return {90, 2};
    if (entry.file == "\\ringin1.wav") return {12, 1};
    if (entry.mode == PlayMode::Loop) return {60.0 + 15 * (entry.number % 5), 1};
    return {1.5 + 0.5 * (entry.number % 10), entry.number % 4 == 0 ? 2 : 1};
}

void writeNoise(const std::filesystem::path& path, FileShape shape, unsigned seed) {
    std::vector<short> samples(static_cast<std::size_t>(shape.seconds * kMixRate) * shape.channels);
    std::uint32_t state = seed;
    for (short& sample : samples) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<short>(static_cast<int>(state >> 16) / 4 - 8192);
    }
    bench::writeWave(path, shape.channels, samples);
}

// The folder of generated files (made on the first run and kept) and its distinct file paths.
const std::filesystem::path& kitFolder() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "sylvane-load-bench-v1";
        if (!std::filesystem::exists(path / "complete")) {
            std::filesystem::create_directories(path);
            for (const CatalogueEntry& entry : catalogue()) {
                const auto file = programFile(path, entry.file);
                if (!std::filesystem::exists(file))
                    writeNoise(file, shapeOf(entry), static_cast<unsigned>(entry.number));
            }
            std::fclose(std::fopen((path / "complete").c_str(), "w"));
        }
        return path;
    }();
    return folder;
}

std::vector<std::filesystem::path> distinctFiles() {
    std::set<std::filesystem::path> files;
    for (const CatalogueEntry& entry : catalogue())
        files.insert(programFile(kitFolder(), entry.file));
    return {files.begin(), files.end()};
}

void reportBytes(benchmark::State& state) {
    std::uintmax_t bytes = 0;
    for (const auto& file : distinctFiles())
        bytes += std::filesystem::file_size(file);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void loadCatalogue(benchmark::State& state) {
    OfflineOutput offline;
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>(offline.factory());
        engine->readDeviceList();
        if (!engine->openDevice(1).ok) state.SkipWithError("no device");
        const EngineStatus status = engine->loadCatalogue(kitFolder());
        if (!status.ok) state.SkipWithError(status.failure.c_str());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    reportBytes(state);
}

void catFiles(benchmark::State& state) {
    std::string command = "cat";
    for (const auto& file : distinctFiles())
        command += " '" + file.string() + "'";
    command += " > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
    }
    reportBytes(state);
}

} // namespace

// cat first, so the page cache is warm for both.
BENCHMARK(catFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(loadCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
