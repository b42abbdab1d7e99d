// The seam through which the program asks the user: modal message boxes and confirmations. The Qt
// windows implement it; tests script it.
#pragma once

#include <string_view>

namespace sylvane {

class Dialogs {
  public:
    enum class Icon { None, Critical, Warning, Information };

    virtual ~Dialogs() = default;
    // A modal message with one OK button; returns when the user has dismissed it.
    virtual void message(std::string_view title, std::string_view text, Icon icon) = 0;
    // A modal question with OK and Cancel and no icon; true for OK.
    virtual bool confirm(std::string_view title, std::string_view text) = 0;
};

} // namespace sylvane
