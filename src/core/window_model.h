// A window as a model, the part every window of the program shares: the window's own control
// (caption, client area in twips, colours, font), the controls of its client area in stacking
// order, an optional menu bar, whether its border is fixed, where it opens, and whether it agrees
// to close. A window is this plus its design table and the behaviour behind its controls. The
// model owns whatever it makes and finds it by name; a view draws it (ui/window_view.h) and the
// windows seam (core/windows.h) shows and closes it.
#pragma once

#include "core/control.h"
#include "core/menu_entry.h"
#include "core/signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sylvane {

// The window's own control: its caption, client area, colours and font. Controls made on the
// window take its font.
class Window : public ControlOf<Control::Kind::Window> {
  public:
    using ControlOf::ControlOf;
};

// Where a window appears when it opens.
struct WindowOpening {
    enum class Where {
        ChosenByWindowSystem,
        CentredOnScreen,
        AtPlace, // its top-left corner at left/top, in twips from the screen's top-left corner
    };
    Where where = Where::ChosenByWindowSystem;
    int left = 0;
    int top = 0;

    static constexpr WindowOpening centred() { return {Where::CentredOnScreen}; }
    static constexpr WindowOpening at(int left, int top) { return {Where::AtPlace, left, top}; }
    friend bool operator==(const WindowOpening&, const WindowOpening&) = default;
};

class WindowModel {
  public:
    WindowModel(std::string name, Rect clientArea);
    // Raises `destroying` first, while every control and menu entry still exists.
    virtual ~WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    const std::string& name() const { return window_.name(); }
    Window& window() { return window_; }
    const Window& window() const { return window_; }

    // Makes a control on top of the stacking order, in the window's font; T's constructor takes
    // the name and then args. Names are unique among the window's controls.
    template <typename T, typename... Args>
    T& make(std::string name, Args&&... args) {
        auto control = std::make_unique<T>(name, std::forward<Args>(args)...);
        T& made = *control;
        made.setFont(window_.font());
        adopt(std::move(name), std::move(control));
        return made;
    }

    // The window itself or any control of it by name, e.g. "Label1(4)"; null if there is none.
    Control* findControl(std::string_view name) const;
    // Every control of the client area, from the bottom of the stacking order to the top.
    const std::vector<Control*>& controls() const { return stacking_; }

    // A menu at the right end of the menu bar, and an entry at the bottom of a menu of it. Names
    // are unique among the window's menus and entries.
    MenuEntry& addMenu(std::string name, std::string caption);
    MenuEntry& addMenuEntry(MenuEntry& menu, std::string name, std::string caption);
    // Any menu or entry by its name; null if there is none.
    MenuEntry* findMenu(std::string_view name) const;
    // The menus of the menu bar, left to right, each with its entries; empty: no menu bar.
    const std::vector<std::unique_ptr<MenuEntry>>& menuBar() const { return menuBar_; }

    // A fixed border: the user cannot resize the window.
    bool fixedBorder() const { return fixedBorder_; }
    void setFixedBorder(bool fixed) { fixedBorder_ = fixed; }
    const WindowOpening& opening() const { return opening_; }
    void setOpening(WindowOpening opening) { opening_ = opening; }
    // The control that has the keyboard focus when the window opens; null: the toolkit's choice.
    Control* initialFocus() const { return initialFocus_; }
    void setInitialFocus(Control* control) { initialFocus_ = control; }

    // Asked whenever the window is to close, by its close box or by the program through the
    // windows seam; returning false keeps it open. Unset, the window always closes.
    std::function<bool()> onCloseRequested;
    bool agreesToClose() const { return !onCloseRequested || onCloseRequested(); }

    // Raised when the model is about to go, so whatever draws it can let go of it first.
    Signal<> destroying;

  private:
    void adopt(std::string name, std::unique_ptr<Control> control);

    Window window_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> stacking_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<std::unique_ptr<MenuEntry>> menuBar_;
    std::map<std::string, MenuEntry*, std::less<>> menusByName_;
    bool fixedBorder_ = false;
    WindowOpening opening_;
    Control* initialFocus_ = nullptr;
};

} // namespace sylvane
