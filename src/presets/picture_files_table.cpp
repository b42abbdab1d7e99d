// Gathers the scene picture literals of the program's tables.
#include "presets/picture_files_table.h"

#include "console/channel_table.h"
#include "presets/preset_table.h"
#include "soundscape/resume_table.h"
#include "soundscape/scene_picture_table.h"

#include <algorithm>

namespace sylvane::presets {

// Duplicates are removed by a linear search of the list so far, which keeps first-appearance order
// without sorting. A picture named by both a channel and a preset keeps the channel's place.
std::vector<std::string_view> scenePictureFiles() {
    std::vector<std::string_view> files;
    const auto add = [&files](std::string_view picture) {
        if (std::find(files.begin(), files.end(), picture) == files.end()) files.push_back(picture);
    };
    // Added first, so the start picture always heads the list.
    add(soundscape::kStartPicture);
    for (const auto& row : console::channelTable())
        add(row.picture);
    for (const auto& row : soundscape::resumeOrder())
        add(row.picture);
    for (const auto& row : presetTable())
        add(row.picture);
    return files;
}

} // namespace sylvane::presets
