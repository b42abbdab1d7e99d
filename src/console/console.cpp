/*
 * Builds the console window from the design tables and turns handles into controls. The
 * constructor gives each control family a vector of slots sized from kPlaces. It builds every
 * design row through the shared builder and files each control into the slot its handle names,
 * then adds the menu bar and the timers. All lookups pass through slot(). slot() redirects
 * bank-slider handles to the HScroll slot of that row's slider, so a bank slider and its HScroll
 * handle reach the same control.
 */
#include "console/console.h"

#include "console/console_design.h"
#include "core/build_controls.h"

#include <array>
#include <cassert>
#include <stdexcept>

namespace sylvane {

namespace {

// How many places each family of the console's controls has; the form names count from 1, so
// Command, Slider and Channel keep an empty place 0. The window and the bank sliders (which are
// HScroll sliders) have none of their own.
constexpr std::array<int, kControlFamilies> kPlaces = {
    0,                      // Form
    Ctl::kSingles,          // Single
    25,                     // Command1 to Command24 (there is no Command17)
    Console::kSliders + 1,  // HScroll1 to HScroll42
    Console::kChannels + 1, // Check1 to Check15
    Console::kRows,         // Label1(row)
    Console::kRows,         // Label15(row)
    0,                      // bank-1 sliders
    0,                      // bank-2 sliders
};

} // namespace

// Slots must be sized before any row is filed, because slot() indexes with at() and would throw on
// an empty family.
Console::Console(TimerQueue& timers)
    : WindowModel(std::string(design::kWindowName), design::kClientArea), timers_(timers) {
    for (size_t family = 0; family < slots_.size(); ++family)
        slots_[family].resize(static_cast<size_t>(kPlaces[family]));
    applyWindowDesign(*this, design::kWindow);
    const auto rows = design::consoleRows();
    std::vector<ControlRow> controlRows;
    for (const auto& row : rows)
        controlRows.push_back(row.row);
    // made[i] is taken to be the control built from rows[i], so the two vectors are walked in
    // step.
    const std::vector<Control*> made = buildControls(*this, controlRows);
    for (size_t i = 0; i < rows.size(); ++i) {
        Control*& into = slot(rows[i].id);
        // A second row aimed at a filled slot throws. This includes two bank-slider rows whose
        // sounds name the same HScroll number.
        if (into) throw std::logic_error("two design rows for " + made[i]->name());
        into = made[i];
    }
    // Only the Single family must be complete. Gaps elsewhere, such as Command17 or place 0 of the
    // numbered families, stay null.
    for (Control* single : slots_[static_cast<size_t>(ControlFamily::Single)])
        if (!single) throw std::logic_error("a console handle without a design row");
    buildMenuBar();
    buildTimers();
}

// Returns a reference so the constructor can fill the slot and lookups can read it. An index
// outside its family's places throws std::out_of_range. The two bank-slider families have no
// places of their own. Their index is a random-bank row, mapped to that row's HScroll number.
Control*& Console::slot(ControlId id) {
    switch (id.family) {
    case ControlFamily::Form:
        throw std::logic_error("the window has no slot of its own");
    case ControlFamily::Bank1Slider:
    case ControlFamily::Bank2Slider: {
        const int bank = id.family == ControlFamily::Bank1Slider ? 1 : 2;
        return slot(Ctl::slider(console::randomSound(bank, id.index).slider));
    }
    default:
        return slots_.at(static_cast<size_t>(id.family)).at(static_cast<size_t>(id.index));
    }
}

// The window is answered before slot() is reached, since slot() throws for Form. An empty slot
// such as Command17 only trips the assert.
Control& Console::at(ControlId id) {
    if (id.family == ControlFamily::Form) return window();
    Control* control = slot(id);
    assert(control);
    return *control;
}

// Walks first.index to last inclusive through at(). If last is below first, the result is empty.
std::vector<Control*> Console::controlsOf(const ControlRun& run) {
    std::vector<Control*> controls;
    for (int i = run.first.index; i <= run.last; ++i)
        controls.push_back(&at({run.first.family, i}));
    return controls;
}

// Any shared bit qualifies, so kPaintedText alone also returns the rows marked with both colours.
// A mask of 0 returns nothing. The results keep design (stacking) order.
std::vector<Control*> Console::paintedBy(unsigned char colours) {
    std::vector<Control*> painted;
    for (const auto& row : design::consoleRows())
        if (row.row.userColours & colours) painted.push_back(&at(row.id));
    return painted;
}

MenuEntry& Console::menu(MenuId id) {
    return *menus_.at(static_cast<size_t>(id.index));
}

// Each non-top row attaches to the most recent top row, so the design must begin with a top row or
// top would still be null.
void Console::buildMenuBar() {
    MenuEntry* top = nullptr;
    for (const auto& row : design::menuRows()) {
        MenuEntry& made = row.top
                              ? addMenu(std::string(row.name), std::string(row.caption))
                              : addMenuEntry(*top, std::string(row.name), std::string(row.caption));
        if (row.top) top = &made;
        menus_.at(static_cast<size_t>(row.id.index)) = &made;
    }
}

// Each timer is filed twice: by number for timer(n) and by name for findTimer(). A design number
// above kTimers would index past timerArray_.
void Console::buildTimers() {
    for (const auto& row : design::timerRows()) {
        Timer& timer = timers_.add("Timer" + std::to_string(row.number), row.interval, row.enabled);
        timerArray_[static_cast<size_t>(row.number)] = &timer;
        timersByName_.emplace(timer.name(), &timer);
    }
}

// Numbers missing from the design, for example 23, leave a null entry and fail the assert.
Timer& Console::timer(int n) {
    assert(n >= 1 && n <= kTimers && timerArray_[static_cast<size_t>(n)]);
    return *timerArray_[static_cast<size_t>(n)];
}

// The transparent comparator std::less<> lets a string_view be looked up without building a
// std::string.
Timer* Console::findTimer(std::string_view name) const {
    const auto found = timersByName_.find(name);
    return found == timersByName_.end() ? nullptr : found->second;
}

} // namespace sylvane
