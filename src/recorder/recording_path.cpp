/*
 * Turns a music folder and a typed name into the path of a .wav file. The folder is normalised and
 * created, the path is built as text and normalised, and then it is checked to lie inside the
 * folder and to have an existing parent folder. Each failure returns no path and a sentence that
 * names the cause.
 */
#include "recorder/recording_path.h"

#include <algorithm>
#include <cstdlib>

namespace sylvane::recorder {
namespace fs = std::filesystem;

namespace {

fs::path normalFolder(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // "/home/me/Music/" ends in an empty name; the folder is the same without it.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

fs::path userMusicFolder() {
    // A non-empty XDG_MUSIC_DIR wins; otherwise the path is $HOME/Music, or ./Music when HOME is
    // unset or empty.
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music && *music) return music;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Music";
}

RecordingPath recordingPath(const fs::path& musicFolder, std::string_view name) {
    const fs::path folder = normalFolder(musicFolder);
    std::error_code error;
    // The error_code overload does not throw, and a folder that already exists is not an error.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return {std::nullopt, "The music folder " + folder.string() + " could not be made" +
                                  (error ? ": " + error.message() : "") + "."};

    std::string below(name);
    // With backslashes turned into slashes, "takes\one" becomes folder/takes/one.wav.
    std::ranges::replace(below, '\\', '/');
    // Joined as text, so a name that starts with a separator still lands below the folder.
    const fs::path path = fs::path(folder.string() + "/" + below + ".wav").lexically_normal();
    const fs::path inside = path.lexically_relative(folder);
    // For the name "../a", the path normalises to the folder's parent plus a.wav, so the relative
    // path starts with ".." and is refused.
    if (inside.empty() || *inside.begin() == "..")
        return {std::nullopt, "The name \"" + std::string(name) +
                                  "\" leads out of the music folder " + folder.string() + "."};
    // The parent is the folder itself, or a subfolder that the name points into; a missing
    // subfolder also gives false.
    if (!fs::is_directory(path.parent_path(), error))
        return {std::nullopt, "The folder " + path.parent_path().string() + " does not exist."};
    return {path, {}};
}

} // namespace sylvane::recorder
