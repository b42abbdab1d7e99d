// One preset pass on a ready program (headless, offline output, engine loaded), alternating "Storm"
// and "Jungle" so every pass changes three boxes, a dozen sliders and the picture, side by side
// with loading the two preset pictures alone. A pass also loads the picture of each box it ticks
// (Storm: "Thunder", "Rain On Roof"; Jungle: "Jungle"), so it decodes two or four pictures. The
// pictures have the kit's size (640 x 517 JPEG, quality 90); the wave files are short tones.
#include "audio/catalogue_table.h"
#include "bench_wave.h"
#include "console/design_images_table.h"
#include "core/paths.h"
#include "core/picture.h"
#include "export/soundscape_render.h"
#include "presets/picture_files_table.h"
#include "presets/preset_table.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

using namespace sylvane;

constexpr std::string_view kFirst = "Storm";
constexpr std::string_view kSecond = "Jungle";

const presets::PresetRow& preset(std::string_view caption) {
    for (const auto& row : presets::presetTable())
        if (row.caption == caption) return row;
    std::fprintf(stderr, "no preset %.*s\n", int(caption.size()), caption.data());
    std::exit(1);
}

// Half a second of a tone of its own for each catalogue file.
void writeTone(const std::filesystem::path& path, int number) {
    std::vector<short> samples(audio::kMixRate / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(
            8000 * std::sin(2 * M_PI * (200.0 + 20 * number) * double(i) / audio::kMixRate));
    bench::writeWave(path, 1, samples);
}

// A sky-like gradient with grain, so the JPEG is not trivially small.
void writePicture(const std::filesystem::path& path, int hue) {
    QImage image(640, 517, QImage::Format_RGB32);
    std::uint32_t state = static_cast<std::uint32_t>(hue) + 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = static_cast<int>(state >> 28);
            image.setPixelColor(x, y, QColor::fromHsv(hue, 120 + y / 5, 90 + x / 5 + grain));
        }
    if (!image.save(QString::fromStdString(path.string()), "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

const std::filesystem::path& programFolderForBench() {
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "sylvane-preset-bench-v3";
        if (!std::filesystem::exists(path / "complete")) {
            std::filesystem::create_directories(path);
            for (const auto& entry : audio::catalogue())
                writeTone(programFile(path, entry.file), entry.number);
            // Every scene picture (a ticked box shows its channel's picture during the pass) and
            // the console's own pictures.
            std::vector<std::string_view> pictures = presets::scenePictureFiles();
            for (const auto& image : console::designImages())
                pictures.push_back(image.file);
            int hue = 0;
            for (std::string_view literal : pictures)
                writePicture(programFile(path, literal), (hue += 37) % 360);
            std::fclose(std::fopen((path / "complete").c_str(), "w"));
        }
        return path;
    }();
    return folder;
}

void presetPass(benchmark::State& state) {
    // The whole program, headless, started on virtual time until the engine is ready and the
    // resume pass ran; time stands still while the buttons are clicked.
    exporting::SoundscapeRender ready(programFolderForBench(), 1);
    if (const auto started = ready.start(nullptr); !started)
        state.SkipWithError(started.error().c_str());
    Console& console = ready.program().console();
    Button* buttons[] = {&console.get(Ctl::command(preset(kFirst).button)),
                         &console.get(Ctl::command(preset(kSecond).button))};
    std::size_t next = 0;
    for (auto _ : state) {
        buttons[next]->click();
        next ^= 1;
    }
    benchmark::DoNotOptimize(console.get(Ctl::ScenePicture).picture());
}

void pictureLoadAlone(benchmark::State& state) {
    const std::string files[] = {
        programFile(programFolderForBench(), preset(kFirst).picture).string(),
        programFile(programFolderForBench(), preset(kSecond).picture).string()};
    std::size_t next = 0;
    for (auto _ : state) {
        auto picture = Picture::load(files[next]);
        if (!picture) state.SkipWithError("picture not loaded");
        benchmark::DoNotOptimize(picture);
        next ^= 1;
    }
}

} // namespace

BENCHMARK(pictureLoadAlone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(presetPass)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
