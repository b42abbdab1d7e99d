// The order in which the resume pass visits the background check boxes once the engine is ready,
// with the picture it shows for each ticked box. For Check12, Check14 and Check15 that picture
// differs from the one a click on the box shows.
#pragma once

#include <span>
#include <string_view>

namespace sylvane::soundscape {

struct ResumeRow {
    int checkBox;             // n of Checkn
    std::string_view picture; // picture literal shown when this box is ticked
};

// Fifteen rows, first visited first; the last ticked box's picture stays on show.
std::span<const ResumeRow> resumeOrder();

} // namespace sylvane::soundscape
