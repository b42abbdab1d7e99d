// The PulseAudio output without a real server: the buffer its stream asks for and what the server
// makes of it, and its behaviour towards a server that is not there (nobody listens on its socket)
// and one that accepts the connection and never answers, as a stopped server does: each call comes
// back within its limit, and nothing is opened.
#include "audio/pulse_buffer.h"
#include "audio/pulse_output.h"
#include "audio/voice_mixer.h"
#include "audio_fixtures.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sylvane::audio {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

TEST(PulseBuffer, TheSinkWakesRarelyAndAChangeIsRenderedWithinAQuarterOfASecond) {
    for (const std::size_t bytesPerFrame : {std::size_t{8}, std::size_t{4}}) {
        SCOPED_TRACE(bytesPerFrame);
        const pa_buffer_attr buffer = pulseBufferAttributes(bytesPerFrame);
        EXPECT_EQ(buffer.tlength % bytesPerFrame, 0u);
        EXPECT_EQ(buffer.minreq % bytesPerFrame, 0u);
        EXPECT_EQ(buffer.prebuf, buffer.tlength) << "plays once the target is queued";
        const PulseTiming timing = pulseTiming(buffer, bytesPerFrame);
        // SDL's driver left the sink a latency of about 26 ms.
        EXPECT_GE(timing.sinkLatency, 75ms);
        EXPECT_LE(timing.longestChangeDelay, 250ms);
    }
}

// PULSE_SERVER names the server's socket for the test's time.
struct ServerAt {
    explicit ServerAt(const std::filesystem::path& socket) {
        setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
    }
    ~ServerAt() { unsetenv("PULSE_SERVER"); }
};

template <class Call>
std::chrono::milliseconds timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

TEST(PulseOutput, WithoutAServerThereIsNoRootAndTheAnswerComesAtOnce) {
    TempFolder folder;
    ServerAt server(folder.path() / "native");
    std::unique_ptr<AudioSystem> root;
    const auto took = timed([&] { root = makePulseAudioSystem(); });
    EXPECT_EQ(root, nullptr);
    EXPECT_LT(took, 500ms);
}

// A socket that is listened on and never accepted: the connection is made by the kernel, and the
// server's greeting never comes.
struct SilentServer {
    explicit SilentServer(const std::filesystem::path& path) {
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        listening = fd >= 0 &&
                    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                    listen(fd, 8) == 0;
    }
    ~SilentServer() { close(fd); }
    int fd = -1;
    bool listening = false;
};

TEST(PulseOutput, AServerThatNeverAnswersListsNothingAndOpensNothingWithinTheLimits) {
    TempFolder folder;
    SilentServer silent(folder.path() / "native");
    ASSERT_TRUE(silent.listening);
    ServerAt server(folder.path() / "native");

    std::unique_ptr<AudioSystem> root;
    EXPECT_LT(timed([&] { root = makePulseAudioSystem(); }), 2500ms);
    ASSERT_NE(root, nullptr) << "a server is there, if silent";
    std::vector<DeviceDescription> devices;
    EXPECT_LT(timed([&] { devices = root->devices(); }), 2500ms);
    EXPECT_TRUE(devices.empty());

    VoiceMixer mixer;
    OpenedDevice opened;
    EXPECT_LT(timed([&] {
                  opened = root->open({"Default output (PulseAudio)", {}}, mixer);
              }),
              2500ms);
    EXPECT_EQ(opened.device, nullptr);
    EXPECT_EQ(opened.error, "cannot open \"Default output (PulseAudio)\": the PulseAudio server "
                            "did not answer");
    EXPECT_EQ(mixer.renderedBlocks(), 0u);
    EXPECT_LT(timed([&] { root.reset(); }), 1000ms) << "letting go waits for the server";
}

} // namespace
} // namespace sylvane::audio
