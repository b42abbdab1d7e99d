// Mixer cost per stereo output frame with 8, 16 and 57 looping voices, our voice mixer and OpenAL
// Soft side by side in one run, and our mixer again with the recorder's capture tap taking every
// block (the cost of recording on the audio thread), and with every voice a bed (walking its loop
// in a changing order, heard wide by two walks). Read "time_per_frame" (nanoseconds when shown
// with "n").
#include "mixer_scenes.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr std::size_t kBlockFrames = 1024; // one mixer block; an SDL period is two

void renderScene(benchmark::State& state, sylvane::bench::MixerScene* scene) {
    if (!scene) {
        state.SkipWithError("the scene could not be set up");
        return;
    }
    std::vector<std::int16_t> block(2 * kBlockFrames);
    for (auto _ : state) {
        scene->render(block);
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations()) * kBlockFrames;
    state.counters["time_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void sylvaneMixer(benchmark::State& state) {
    const auto scene = sylvane::bench::makeSylvaneScene(static_cast<int>(state.range(0)));
    renderScene(state, scene.get());
}

void sylvaneMixerRecording(benchmark::State& state) {
    const auto scene = sylvane::bench::makeSylvaneScene(static_cast<int>(state.range(0)), true);
    renderScene(state, scene.get());
}

void sylvaneMixerBeds(benchmark::State& state) {
    const auto scene = sylvane::bench::makeSylvaneScene(static_cast<int>(state.range(0)), false,
                                                        sylvane::bench::Beds::Walked);
    renderScene(state, scene.get());
}

void openAlSoft(benchmark::State& state) {
    const auto scene = sylvane::bench::makeOpenAlScene(static_cast<int>(state.range(0)));
    renderScene(state, scene.get());
}

} // namespace

BENCHMARK(sylvaneMixer)->ArgName("voices")->Arg(8)->Arg(16)->Arg(57);
BENCHMARK(sylvaneMixerBeds)->ArgName("voices")->Arg(8)->Arg(16)->Arg(57);
BENCHMARK(sylvaneMixerRecording)->ArgName("voices")->Arg(8)->Arg(16)->Arg(57);
BENCHMARK(openAlSoft)->ArgName("voices")->Arg(8)->Arg(16)->Arg(57);
BENCHMARK_MAIN();
