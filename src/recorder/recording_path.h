// Where a recording is saved: the user's music folder followed by the typed name and ".wav". A
// backslash in the name separates folders below the music folder, as a slash does; a name that
// would lead out of the music folder, or into a folder that does not exist, gives no path but the
// reason in words.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylvane::recorder {

// $XDG_MUSIC_DIR when it is set, otherwise the folder "Music" in the home folder.
std::filesystem::path userMusicFolder();

struct RecordingPath {
    std::optional<std::filesystem::path> path;
    std::string problem; // what is wrong when there is no path
};

// Makes the music folder when it is missing; the name is taken exactly as typed.
RecordingPath recordingPath(const std::filesystem::path& musicFolder, std::string_view name);

} // namespace sylvane::recorder
