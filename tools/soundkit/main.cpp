// The kit generator: writes every wave file of the sound catalogue, every scene picture and every
// design image into the given folder (the program's folder), then a stamp file. The list of files
// comes from the program's own tables; each is made by the recipe of that name, and a one-shot is
// then set in its place (its bed and tail). Work is spread over
// the machine's cores; every file is deterministic whatever the order. The program's icon, drawn
// for the desktop, goes into the folder's icons/.
//
//   soundkit FOLDER [FILE...]   FILE limits the run to those literals' names (for quick looks)
#include "audio/catalogue_table.h"
#include "finish.h"
#include "icon.h"
#include "pictures.h"
#include "place.h"
#include "recipe.h"

#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

using namespace soundkit;
namespace fs = std::filesystem;

struct Job {
    std::string name;                 // the literal without its backslash
    double weight;                    // rough cost, so the longest jobs start first
    std::function<std::string()> run; // returns a line for the log
};

std::string fileName(std::string_view literal) {
    return std::string(literal.substr(1));
}

Job soundJob(const SoundRecipe& recipe, const fs::path& folder) {
    return {fileName(recipe.file), recipe.loop ? recipe.seconds : 5.0, [recipe, folder] {
                const auto started = std::chrono::steady_clock::now();
                Random random = Random::forName(recipe.file);
                Random dither = Random::forName(recipe.file, 1);
                const std::size_t n = recipe.loop ? frames(recipe.seconds) : 0;
                Samples sound = recipe.render(random, n);
                if (!recipe.loop) {
                    Random bed = Random::forName(recipe.file, 2);
                    sound = setInPlace(std::move(sound), placeOf(recipe.file), bed);
                }
                auto samples = finish(std::move(sound), recipe.loop, dither);
                writeWave(folder / fileName(recipe.file), samples);
                const double ms = std::chrono::duration<double, std::milli>(
                                      std::chrono::steady_clock::now() - started)
                                      .count();
                char line[160];
                std::snprintf(line, sizeof line, "%-22s %6.1f s  %6.0f ms", recipe.file.data() + 1,
                              double(samples.size()) / kRate, ms);
                return std::string(line);
            }};
}

std::vector<Job> soundJobs(const fs::path& folder, bool complete) {
    const auto recipes = allRecipes();
    std::set<std::string_view> files;
    for (const auto& entry : sylvane::audio::catalogue())
        files.insert(entry.file);
    std::vector<Job> jobs;
    std::vector<std::string> missing;
    for (auto file : files) {
        const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                         [file](const SoundRecipe& r) { return r.file == file; });
        if (recipe == recipes.end())
            missing.emplace_back(file);
        else
            jobs.push_back(soundJob(*recipe, folder));
    }
    for (const auto& recipe : recipes)
        if (!files.contains(recipe.file))
            missing.push_back(std::string(recipe.file) + " (a recipe the catalogue does not name)");
    for (const auto& name : missing)
        std::fprintf(stderr, "soundkit: no recipe for %s\n", name.c_str());
    if (!missing.empty() && complete) std::exit(1);
    return jobs;
}

void runAll(std::vector<Job>& jobs) {
    std::sort(jobs.begin(), jobs.end(),
              [](const Job& a, const Job& b) { return a.weight > b.weight; });
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logMutex;
    const auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const std::string line = jobs[i].run();
                std::lock_guard lock(logMutex);
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            } catch (const std::exception& error) {
                std::lock_guard lock(logMutex);
                std::fprintf(stderr, "soundkit: %s: %s\n", jobs[i].name.c_str(), error.what());
                failed = true;
            }
        }
    };
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& thread : pool)
        thread.join();
    if (failed) std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundkit FOLDER [FILE...]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv); // fonts for the pictures' lettering

    const fs::path folder = argv[1];
    fs::create_directories(folder);
    std::vector<Job> jobs = soundJobs(folder, argc == 2);
    for (auto& job : pictureJobs(folder))
        jobs.push_back({job.name, 4.0, job.run});
    for (auto& job : iconJobs(folder))
        jobs.push_back({job.name, 1.0, job.run});
    if (argc > 2) {
        const std::set<std::string> only(argv + 2, argv + argc);
        std::erase_if(jobs, [&only](const Job& job) { return !only.contains(job.name); });
    }
    const auto started = std::chrono::steady_clock::now();
    runAll(jobs);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soundkit: %zu files in %.1f s\n", jobs.size(), seconds);
    if (argc == 2) std::ofstream(folder / "soundkit.stamp") << "made by soundkit\n";
    return 0;
}
