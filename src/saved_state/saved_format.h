// What a saved file is made of, as a table: its fields in line order, each a control's value of a
// kind; the order in which a checked line is put onto the console; its grammar; and the phrases
// it words a fault in. The settings file and the soundscape file are each one of these, and one
// codec (console_codec.h) reads, checks and applies both.
#pragma once

#include "console/console_controls.h"
#include "saved_state/saved_fault.h"
#include "saved_state/saved_line.h"

#include <optional>
#include <span>
#include <string_view>

namespace sylvane::saved_state {

enum class FieldKind {
    Slider,     // a slider's value, within the slider's own range
    CheckBox,   // a box's state: 0 clear, 1 ticked, 2 greyed
    OnOffBox,   // a box's state written as exactly 0 or 1
    BackColour, // the control's back colour; put, it paints every control the back colour paints
    TextColour, // the control's text colour; put, it paints every control the text colour paints
    Text,       // a text box's text, in double quotes
    Word, // a text in double quotes that no control holds: its file's owner gives and takes it
};

struct FieldRow {
    FieldKind kind;
    // The control it is read from and, for a value of the control's own, put back into; none for
    // a word.
    std::optional<ControlId> control;
    // How a message names the field, where the file's phrases want more than the control's name.
    std::string_view what = {};
};

// Fields first to last, by number from 1, both included.
struct FieldRun {
    int first;
    int last;
};

struct SavedFormat {
    std::span<const FieldRow> fields; // in line order
    std::span<const FieldRun> order;  // the order a checked line is put onto the console
    LineGrammar grammar;
    // A colour may also be written as a system colour's word (saved_state/system_colour_table.h),
    // and a control that keeps its default colour is written as the word of its role; without,
    // a colour is a packed colour and a default colour is black.
    bool systemColours = false;
    std::span<const Phrase> phrases; // one for every fault the fields and the grammar can give
};

} // namespace sylvane::saved_state
