// The capture device inside the whole program: the engine's poll on the program's timer is all
// that moves the recorded mix into the file, the cache folder comes from $XDG_CACHE_HOME, and the
// closing sequence closes the device.
#include "support/named_controls.h"
#include "support/program_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace sylvane {
namespace {

using testing::ProgramFixture;

// $XDG_CACHE_HOME set to a folder of the test's own while it lives.
class CacheHome {
  public:
    explicit CacheHome(const std::filesystem::path& path) {
        if (const char* old = std::getenv("XDG_CACHE_HOME")) old_ = old;
        setenv("XDG_CACHE_HOME", path.c_str(), 1);
    }
    ~CacheHome() {
        if (old_.empty()) {
            unsetenv("XDG_CACHE_HOME");
        } else {
            setenv("XDG_CACHE_HOME", old_.c_str(), 1);
        }
    }

  private:
    std::string old_;
};

std::vector<std::uint8_t> dataOf(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.frames) * info.channels);
    bytes.resize(static_cast<std::size_t>(
        sf_read_raw(file, bytes.data(), static_cast<sf_count_t>(bytes.size()))));
    sf_close(file);
    return bytes;
}

TEST(CaptureWiring, TheProgramsTimerAloneCarriesALongTakeIntoTheFile) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("capture-wiring-" + std::to_string(getpid()));
    CacheHome cacheHome(scratch / "cache");
    ProgramFixture fixture;
    fixture.startFully();
    testing::channel(fixture.console(), "Surf").box.setValue(1);
    audio::CaptureDevice& capture = fixture.engine().capture();

    capture.send("open new type waveaudio alias capture");
    capture.send("record capture");
    // Twenty seconds - more than the tap's ring holds - with no command in between.
    fixture.time.advanceBy(20'000);
    capture.send("stop capture");
    EXPECT_EQ(capture.send("status capture length"), "1764000");
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "cache" / "sylvane-lite"));

    // Nothing had to be filled in with silence: the last seconds are the surf's tone.
    const auto path = scratch / "surf.wav";
    capture.send("save capture " + path.string());
    const std::vector<std::uint8_t> bytes = dataOf(path);
    ASSERT_EQ(bytes.size(), 1'764'000u);
    const auto lastSeconds = bytes.end() - 2 * 88'200;
    EXPECT_LT(std::count(lastSeconds, bytes.end(), 128), 88'200 / 10);

    fixture.console().findMenu("ex")->userClick();
    EXPECT_FALSE(capture.isOpen()) << "closing the program closes the device";
    std::filesystem::remove_all(scratch);
}

} // namespace
} // namespace sylvane
