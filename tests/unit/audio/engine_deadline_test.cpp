// The engine against a sound system that does not answer, as SDL's start-up, its opening and its
// closing of a device wait on a stopped sound server: reading the list, opening and releasing give
// up once the deadline has passed, nothing else talks to the sound system until the late call has
// returned, whatever that call opened is closed, and the next attempt after it works.
#include "audio/engine.h"
#include "audio/offline_output.h"
#include "audio_fixtures.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace sylvane::audio {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;
using testing::writeCatalogue;

// Where the test's calls into the sound system wait until it lets them go.
class Gate {
  public:
    void pass() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

enum class Stalls { StartingUp, Opening, Closing };

// A device that waits at the gate when it is closed, as SDL's closing waits on a stopped server.
class StallingDevice final : public OutputDevice {
  public:
    StallingDevice(std::unique_ptr<OutputDevice> inner, Gate& gate)
        : inner_(std::move(inner)), gate_(gate) {}
    ~StallingDevice() override { gate_.pass(); }
    void pollEvents() override { inner_->pollEvents(); }
    void setSuspended(bool suspended) override { inner_->setSuspended(suspended); }

  private:
    std::unique_ptr<OutputDevice> inner_;
    Gate& gate_;
};

// The offline output's system, made to wait at the gate while starting up, opening or closing.
class StallingSystem final : public AudioSystem {
  public:
    StallingSystem(std::unique_ptr<AudioSystem> inner, Gate& gate, Stalls where)
        : inner_(std::move(inner)), gate_(gate), where_(where) {
        if (where_ == Stalls::StartingUp) gate_.pass();
    }
    std::vector<DeviceDescription> devices() override { return inner_->devices(); }
    OpenedDevice open(const DeviceDescription& device, VoiceMixer& mixer) override {
        if (where_ == Stalls::Opening) gate_.pass();
        OpenedDevice opened = inner_->open(device, mixer);
        if (where_ == Stalls::Closing && opened.device)
            opened.device = std::make_unique<StallingDevice>(std::move(opened.device), gate_);
        return opened;
    }

  private:
    std::unique_ptr<AudioSystem> inner_;
    Gate& gate_;
    Stalls where_;
};

struct StallingRig {
    explicit StallingRig(Stalls where)
        : engine([this, where] { return std::make_unique<StallingSystem>(inner(), gate, where); }) {
        engine.setSystemDeadline(50ms);
    }
    bool lateCallReturns() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (engine.waitingForSystem() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return !engine.waitingForSystem();
    }

    OfflineOutput offline;
    AudioSystemFactory inner = offline.factory();
    Gate gate;
    Engine engine;
};

TEST(EngineDeadline, ASoundSystemThatDoesNotAnswerFailsInTimeAndTheNextAttemptWorks) {
    TempFolder folder;
    writeCatalogue(folder.path());
    for (Stalls where : {Stalls::StartingUp, Stalls::Opening}) {
        SCOPED_TRACE(where == Stalls::StartingUp ? "starting up" : "opening");
        StallingRig rig(where);
        if (where == Stalls::StartingUp) {
            EXPECT_TRUE(rig.engine.readDeviceList().empty()) << "a list that never came";
            EXPECT_TRUE(rig.engine.waitingForSystem());
            EXPECT_EQ(rig.engine.openDevice(1).failure,
                      "cannot open output device 1: the sound system has not yet answered an "
                      "earlier attempt");
        } else {
            ASSERT_EQ(rig.engine.readDeviceList(), std::vector<std::string>{"Offline output"});
            EXPECT_EQ(rig.engine.openDevice(1).failure,
                      "cannot open \"Offline output\": the sound system did not answer within "
                      "50 ms");
            EXPECT_TRUE(rig.engine.waitingForSystem());
            EXPECT_EQ(rig.engine.openDevice(1).failure,
                      "cannot open \"Offline output\": the sound system has not yet answered an "
                      "earlier attempt");
            EXPECT_TRUE(rig.engine.readDeviceList().empty()) << "asked while the call is late";
        }
        EXPECT_FALSE(rig.engine.loadCatalogue(folder.path()).ok);

        rig.gate.open(); // the sound server comes back
        ASSERT_TRUE(rig.lateCallReturns());
        EXPECT_EQ(rig.offline.openCount(), where == Stalls::Opening ? 1 : 0);
        EXPECT_FALSE(rig.offline.isOpen()) << "the late opening's device was closed";

        ASSERT_EQ(rig.engine.readDeviceList(), std::vector<std::string>{"Offline output"});
        const EngineStatus opened = rig.engine.openDevice(1);
        ASSERT_TRUE(opened.ok) << opened.failure;
        EXPECT_TRUE(rig.engine.loadCatalogue(folder.path()).ok);
        EXPECT_TRUE(rig.offline.isOpen());
    }
}

TEST(EngineDeadline, AnEngineGoingAwayWaitsForALateOpeningAndClosesItsDevice) {
    OfflineOutput offline;
    Gate gate;
    std::thread serverComesBack;
    {
        Engine engine([&] {
            return std::make_unique<StallingSystem>(offline.factory()(), gate, Stalls::Opening);
        });
        engine.setSystemDeadline(50ms);
        engine.readDeviceList();
        EXPECT_FALSE(engine.openDevice(1).ok);
        serverComesBack = std::thread([&gate] {
            std::this_thread::sleep_for(100ms);
            gate.open();
        });
    } // the engine goes while its opening is late
    serverComesBack.join();
    EXPECT_EQ(offline.openCount(), 1);
    EXPECT_FALSE(offline.isOpen());
}

TEST(EngineDeadline, ReleasingAnOutputTheSoundSystemHoldsEndsAtTheDeadline) {
    TempFolder folder;
    writeCatalogue(folder.path());
    StallingRig rig(Stalls::Closing);
    rig.engine.readDeviceList();
    ASSERT_TRUE(rig.engine.openDevice(1).ok);
    ASSERT_TRUE(rig.engine.loadCatalogue(folder.path()).ok);
    rig.engine.playLooping(2);

    rig.engine.release(); // returns at the deadline, with the device still closing
    EXPECT_TRUE(rig.engine.outputHeld());
    EXPECT_TRUE(rig.offline.isOpen()) << "the device is still the sound system's";

    rig.gate.open(); // the server answers at last: the helper closes the device
    ASSERT_TRUE(rig.lateCallReturns());
    EXPECT_FALSE(rig.offline.isOpen());
}

TEST(EngineDeadline, ReleasingAnOutputThatClosesInTimeHoldsNothing) {
    StallingRig rig(Stalls::Closing);
    rig.engine.setSystemDeadline(10s); // ample: nothing here waits
    rig.gate.open();
    rig.engine.readDeviceList();
    ASSERT_TRUE(rig.engine.openDevice(1).ok);
    rig.engine.release();
    EXPECT_FALSE(rig.engine.outputHeld());
    EXPECT_FALSE(rig.offline.isOpen());
}

} // namespace
} // namespace sylvane::audio
