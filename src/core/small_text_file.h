// Reading a file that is expected to be small (the settings file, a soundscape file), with the
// reason when it cannot be read. A file larger than the limit is reported as such without reading
// it all, so choosing a large file of another kind by mistake costs nothing, and only a plain file
// is read: a pipe or a device in its place could block the program. A UTF-8 byte-order mark at the
// start, as some editors write one, is left out of the contents.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sylvane {

struct SmallFileRead {
    enum class Outcome { Read, Missing, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    std::string contents; // when read
    std::string reason; // when missing or unreadable: "No such file or directory", "Is a directory"
};

SmallFileRead readSmallTextFile(const std::filesystem::path& path, std::size_t limit);

} // namespace sylvane
