// Gathers the scene picture literals of the program's tables.
#include "soundscape/picture_files_table.h"

#include "mixer/channel_table.h"
#include "mixer/resume_table.h"
#include "mixer/scene_picture_table.h"
#include "soundscape/preset_table.h"

#include <algorithm>

namespace sylvane::soundscape {

// Lists each distinct picture file once, in the order first met: the start picture, then the
// pictures of the channel, resume and preset tables. A name already gathered is skipped by a
// linear search.
std::vector<std::string_view> scenePictureFiles() {
    std::vector<std::string_view> files;
    const auto add = [&files](std::string_view picture) {
        if (std::find(files.begin(), files.end(), picture) == files.end()) files.push_back(picture);
    };
    add(mixer::kStartPicture);
    for (const auto& row : mixer::channelTable())
        add(row.picture);
    for (const auto& row : mixer::resumeOrder())
        add(row.picture);
    for (const auto& row : presetTable())
        add(row.picture);
    return files;
}

} // namespace sylvane::soundscape
