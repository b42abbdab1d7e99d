#include "audio/shared_waves.h"

#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <tuple>

namespace sylvane::audio {
namespace {

// What tells one state of a file from another without reading it.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct Held {
    FileStamp stamp;
    std::weak_ptr<const SampleBuffer> buffer;
};

std::mutex lock;
std::map<std::pair<std::filesystem::path, LoadAs>, Held> held;

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
    std::error_code error;
    FileStamp stamp{std::filesystem::file_size(path, error), {}};
    if (error) return std::nullopt;
    stamp.changed = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return stamp;
}

} // namespace

LoadedWave loadSharedWave(const std::filesystem::path& path, LoadAs loadAs) {
    const auto stamp = stampOf(path);
    if (!stamp) return loadWave(path, loadAs); // it fails and says why
    const auto key = std::make_pair(std::filesystem::absolute(path), loadAs);
    {
        std::lock_guard guard(lock);
        const auto found = held.find(key);
        if (found != held.end() && found->second.stamp == *stamp)
            if (auto buffer = found->second.buffer.lock()) return {std::move(buffer), {}};
    }
    // Loaded outside the lock: two engines loading the same file at once each load it, and the
    // later one is kept for sharing.
    LoadedWave wave = loadWave(path, loadAs);
    if (wave.buffer) {
        std::lock_guard guard(lock);
        std::erase_if(held, [](const auto& entry) { return entry.second.buffer.expired(); });
        held[key] = {*stamp, wave.buffer};
    }
    return wave;
}

} // namespace sylvane::audio
