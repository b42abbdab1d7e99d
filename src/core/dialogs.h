// The seam through which the program asks the user: modal message boxes, confirmations, the colour
// chooser and the file chooser. The Qt windows implement it; tests script it.
#pragma once

#include "core/colour.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylvane {

// The kind of file a file chooser offers: what the user reads, e.g. "Quillon Files (*.txt)", and
// the pattern that picks those files, e.g. "*.txt".
struct FileFilter {
    std::string description;
    std::string pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

struct FileRequest {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    std::string title;
    FileFilter filter;
    std::string startName; // the file name the chooser starts with; may be empty
    // Saving: what the chooser adds to a name typed without an extension ("txt"), before it asks
    // whether to replace a file of that name.
    std::string defaultSuffix;
    friend bool operator==(const FileRequest&, const FileRequest&) = default;
};

class Dialogs {
  public:
    enum class Icon { None, Critical, Warning, Information };

    virtual ~Dialogs() = default;
    // A modal message with one OK button; returns when the user has dismissed it.
    virtual void message(std::string_view title, std::string_view text, Icon icon) = 0;
    // A modal question with OK and Cancel and no icon; true for OK.
    virtual bool confirm(std::string_view title, std::string_view text) = 0;
    // A modal colour chooser that starts on a colour: the colour chosen, or nothing on Cancel.
    virtual std::optional<Colour> chooseColour(Colour start) = 0;
    // A modal chooser of a file to open or to save: the path chosen, or nothing on Cancel.
    virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& request) = 0;
};

} // namespace sylvane
