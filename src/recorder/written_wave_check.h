// Whether a save really wrote a wave file. The capture device answers a save with nothing, so the
// file itself is looked at: it must have been written by this save (a file of that name that was
// there before and is unchanged does not count) and must open as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sylvane::recorder {

class WrittenWaveCheck {
  public:
    // Notes the file as it stands before the save.
    explicit WrittenWaveCheck(std::filesystem::path path);

    // After the save: empty when a readable WAV file was written, otherwise what went wrong.
    std::string problem() const;

  private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::filesystem::path& path);

    std::filesystem::path path_;
    Stamp before_;
};

} // namespace sylvane::recorder
