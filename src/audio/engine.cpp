// The audio engine: device list, output device, catalogue loading, entry operations, release.
#include "audio/engine.h"

#include "audio/catalogue_table.h"
#include "audio/decibels.h"
#include "audio/shared_waves.h"
#include "audio/wide_read.h"
#include "core/paths.h"

#include <chrono>
#include <map>
#include <optional>
#include <utility>

namespace sylvane::audio {

static_assert(VoiceMixer::kVoiceCount == kCatalogueSize, "one voice per catalogue entry");

Engine::Engine(AudioSystemFactory makeSystem, std::filesystem::path cacheFolder)
    : makeSystem_(std::move(makeSystem)), mixer_(std::make_unique<VoiceMixer>()),
      capture_(std::make_unique<CaptureDevice>(
          *mixer_, std::move(cacheFolder), [this] { return device_ != nullptr; },
          [this] { followQuiet(); })) {}

Engine::~Engine() {
    release();
    // No device renders them any more; a held output may, and they then go after it has returned
    // (the members after systemCalls_, which waits for it).
    if (!outputHeld()) buffers_ = {};
}

std::vector<std::string> Engine::readDeviceList() {
    // A sound system that does not answer in time lists nothing.
    deviceList_ = systemCalls_
                      .run<std::vector<DeviceDescription>>(
                          [makeSystem = makeSystem_] { return makeSystem()->devices(); })
                      .value_or(std::vector<DeviceDescription>{});
    std::vector<std::string> descriptions;
    for (const DeviceDescription& device : deviceList_)
        descriptions.push_back(device.description);
    return descriptions;
}

void Engine::closeDevice() {
    device_.reset(); // the mixer is not rendered any more
    suspended_ = false;
    mixer_->resetWhileSilent();
    retired_.clear();
    buffers_ = {};
    looping_ = {};
    volumes_ = {};
    pans_ = {};
}

namespace {
// A root and what it opened; the device goes first when it is thrown away.
struct Opening {
    std::unique_ptr<AudioSystem> root;
    OpenedDevice opened;
};
} // namespace

EngineStatus Engine::openDevice(int index) {
    const bool listed = index >= 1 && index <= deviceCount();
    const DeviceDescription device = listed ? deviceList_[index - 1] : DeviceDescription{};
    const std::string cannotOpen =
        listed ? "cannot open \"" + device.description + "\": "
               : "cannot open output device " + std::to_string(index) + ": ";
    // A late opening may still be rendering the mixer from a device it is about to close.
    if (!systemCalls_.idle())
        return {false, cannotOpen + "the sound system has not yet answered an earlier attempt"};
    closeDevice();
    root_.reset();
    std::optional<Opening> opening =
        systemCalls_.run<Opening>([makeSystem = makeSystem_, device, listed, mixer = mixer_.get()] {
            Opening made{makeSystem(), {}};
            if (listed) made.opened = made.root->open(device, *mixer);
            return made;
        });
    if (!opening) {
        return {false, cannotOpen + "the sound system did not answer within " +
                           std::to_string(systemCalls_.deadline().count()) + " ms"};
    }
    root_ = std::move(opening->root);
    if (!listed) {
        return {false, "no output device " + std::to_string(index) + " (the device list has " +
                           std::to_string(deviceCount()) + ")"};
    }
    if (!opening->opened.device) return {false, opening->opened.error};
    device_ = std::move(opening->opened.device);
    return {};
}

void Engine::retire(int entry) {
    if (buffers_[entry - 1])
        retired_.push_back({std::move(buffers_[entry - 1]), mixer_->renderedBlocks()});
    buffers_[entry - 1].reset();
}

// A block that began before the voice took its new buffer has ended once the count has moved on
// by one, and the block after it starts with the new buffer. A suspended device renders nothing,
// and its next block takes the new buffer before it mixes a frame.
void Engine::freeRetired() {
    const std::uint64_t rendered = mixer_->renderedBlocks();
    std::erase_if(retired_, [&](const Retired& retired) {
        return !device_ || suspended_ || rendered >= retired.takenAtBlock + 2;
    });
}

WideRead Engine::wideReadFor(int entry, const SampleBuffer& buffer) const {
    return isBed(catalogueEntry(entry)) ? wideReadOf(buffer) : WideRead{};
}

void Engine::attachEntry(int entry, std::shared_ptr<const SampleBuffer> buffer, WideRead wide) {
    mixer_->attach(entry - 1, buffer.get(), isBed(catalogueEntry(entry)) ? wide : WideRead{});
    buffers_[entry - 1] = std::move(buffer);
}

void Engine::replaceBuffer(int entry, std::shared_ptr<const SampleBuffer> sound) {
    if (!validEntry(entry) || !sound || sound->frames() == 0) return;
    const WideRead wide = wideReadFor(entry, *sound);
    replaceBuffer(entry, std::move(sound), wide);
}

void Engine::replaceBuffer(int entry, std::shared_ptr<const SampleBuffer> sound, WideRead wide) {
    if (!validEntry(entry) || !sound || sound->frames() == 0) return;
    retire(entry);
    attachEntry(entry, std::move(sound), wide);
    // Attaching stops the voice; a loop goes on as the user left it.
    if (looping_[entry - 1]) playLooping(entry);
    freeRetired();
}

std::shared_ptr<const SampleBuffer> Engine::buffer(int entry) const {
    return validEntry(entry) ? buffers_[entry - 1] : nullptr;
}

EngineStatus Engine::loadCatalogue(const std::filesystem::path& folder) {
    if (!device_) return {false, "no output device is open"};
    // An entry that names the same file, played the same way, as an earlier one shares its
    // immutable samples; each entry keeps a voice of its own.
    std::map<std::pair<std::filesystem::path, LoadAs>, std::shared_ptr<const SampleBuffer>> loaded;
    for (const CatalogueEntry& entry : catalogue()) {
        const std::filesystem::path path = programFile(folder, entry.file);
        const LoadAs loadAs = entry.mode == PlayMode::Loop ? LoadAs::Loop : LoadAs::Once;
        std::shared_ptr<const SampleBuffer>& buffer = loaded[{path, loadAs}];
        if (!buffer) {
            LoadedWave wave = loadSharedWave(path, loadAs);
            if (!wave.buffer) return {false, wave.error};
            buffer = std::move(wave.buffer);
        }
        retire(entry.number);
        attachEntry(entry.number, buffer, wideReadFor(entry.number, *buffer));
        looping_[entry.number - 1] = false;
        volumes_[entry.number - 1] = pans_[entry.number - 1] = 0;
        mixer_->setVolume(entry.number - 1, volumeGain(0));
        mixer_->setPan(entry.number - 1, panGains(0));
    }
    return {};
}

bool Engine::validEntry(int entry) const {
    return entry >= 1 && entry <= VoiceMixer::kVoiceCount && buffers_[entry - 1] != nullptr;
}

bool Engine::hasBuffer(int entry) const {
    return validEntry(entry);
}

void Engine::playLooping(int entry) {
    if (!validEntry(entry)) return;
    looping_[entry - 1] = true;
    mixer_->playLooping(entry - 1);
    followQuiet();
}

void Engine::playOnce(int entry) {
    if (!validEntry(entry)) return;
    looping_[entry - 1] = false;
    mixer_->playOnce(entry - 1);
    followQuiet();
}

void Engine::resumeOutput() {
    mixer_->resumeOutput();
    followQuiet();
}

void Engine::stop(int entry) {
    if (!validEntry(entry)) return;
    looping_[entry - 1] = false;
    mixer_->stop(entry - 1);
}

void Engine::setVolume(int entry, int hundredthsDb) {
    if (!validEntry(entry)) return;
    volumes_[entry - 1] = hundredthsDb;
    mixer_->setVolume(entry - 1, volumeGain(hundredthsDb));
}

void Engine::setPan(int entry, int hundredthsDb) {
    if (!validEntry(entry)) return;
    pans_[entry - 1] = hundredthsDb;
    mixer_->setPan(entry - 1, panGains(hundredthsDb));
}

void Engine::setGroupVolume(VolumeGroup group, int hundredthsDb) {
    for (int entry : groupEntries(group))
        setVolume(entry, hundredthsDb);
}

int Engine::volume(int entry) const {
    return validEntry(entry) ? volumes_[entry - 1] : 0;
}
int Engine::pan(int entry) const {
    return validEntry(entry) ? pans_[entry - 1] : 0;
}

bool Engine::isPlaying(int entry) const {
    return validEntry(entry) && mixer_->isPlaying(entry - 1);
}

std::int64_t Engine::position(int entry) const {
    return validEntry(entry) ? mixer_->position(entry - 1) : 0;
}

void Engine::pollEvents() {
    if (device_) device_->pollEvents();
    capture_->pump();
    followQuiet();
    freeRetired();
}

// The mixer's quiet is as of its last block, and any play or resume since makes it false, so the
// device never sleeps on a command it has not yet rendered. What the recorder does goes through
// the tap and its stream, which must keep their time, so while it is busy the device stays awake.
void Engine::followQuiet() {
    const bool sleep = mixer_->quiet() && capture_->mode() == CaptureDevice::Mode::Stopped;
    if (sleep) {
        if (device_ && !suspended_) device_->setSuspended(true);
        suspended_ = device_ != nullptr;
    } else {
        wake();
    }
}

void Engine::wake() {
    if (device_ && suspended_) device_->setSuspended(false);
    suspended_ = false;
}

void Engine::release() {
    capture_->close();
    if (buffers_[0]) {
        mixer_->attach(0, nullptr);
        retire(1);
    }
    deviceList_.clear();
    ready_ = false;
    if (!device_ && !root_) return;
    // Closing the output waits for the sound system, which may never answer (a stopped sound
    // server): it runs on a helper thread with the same deadline as opening. Past it the device
    // is left to its helper and may still render the mixer, so nothing it uses is let go.
    struct Output {
        std::unique_ptr<OutputDevice> device;
        std::unique_ptr<AudioSystem> root;
    };
    auto output = std::make_shared<Output>(Output{std::move(device_), std::move(root_)});
    const bool released = systemCalls_
                              .run<bool>([output] {
                                  output->device.reset(); // the device first, then its root
                                  output->root.reset();
                                  return true;
                              })
                              .has_value();
    if (!released) {
        heldOutput_ = std::move(output);
        return;
    }
    suspended_ = false;
    mixer_->resetWhileSilent();
    retired_.clear();
}

} // namespace sylvane::audio
