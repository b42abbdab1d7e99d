// Reading a file that is expected to be small, with the reason when it cannot be read. A file
// larger than the limit is reported as such without reading it all, so choosing a large file of
// another kind by mistake costs nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sylvane::soundscape_files {

struct SmallFileRead {
    enum class Outcome { Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    std::string contents; // when read
    std::string reason;   // when unreadable: "No such file or directory", "Is a directory"
};

SmallFileRead readSmallTextFile(const std::filesystem::path& path, std::size_t limit);

} // namespace sylvane::soundscape_files
