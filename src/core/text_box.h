// A one-line text box. Its text is the control's caption; the change notification runs whenever the
// text changes, typed by the user or written by the program. A box may refuse some characters as
// they are typed (the program itself may still write any text).
#pragma once

#include "core/control.h"

#include <string_view>

namespace sylvane {

class TextBox : public ControlOf<Control::Kind::TextBox> {
  public:
    using ControlOf::ControlOf;

    const std::string& text() const { return caption(); }
    void setText(std::string text) {
        if (text == caption()) return;
        setCaption(std::move(text));
        changed.notify();
    }

    // Characters the user cannot type into the box (single bytes, e.g. "\"").
    void refuseTyping(std::string characters) { refused_ = std::move(characters); }
    const std::string& refusedCharacters() const { return refused_; }
    // What the user typed: the whole new text, less the refused characters. The view shows what
    // the box then holds.
    void userEdit(std::string_view typed) {
        std::string kept;
        kept.reserve(typed.size());
        for (char c : typed)
            if (refused_.find(c) == std::string::npos) kept.push_back(c);
        const bool dropped = kept.size() != typed.size();
        setText(std::move(kept));
        // The text may not have changed at all, but the view must drop what it shows.
        if (dropped) changedForView();
    }

    Signal<> changed;
    // The user pressed Enter in the box.
    Signal<> entered;

  private:
    std::string refused_;
};

} // namespace sylvane
