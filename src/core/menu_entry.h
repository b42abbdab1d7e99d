// A menu of the menu bar or an entry in it: caption (a caption of "-" is a separator line),
// enabled, visible and check mark. Its click notification runs when the user chooses it.
#pragma once

#include "core/signal.h"

#include <memory>
#include <string>
#include <vector>

namespace sylvane {

class MenuEntry {
  public:
    MenuEntry(std::string name, std::string caption)
        : name_(std::move(name)), caption_(std::move(caption)) {}
    MenuEntry(const MenuEntry&) = delete;
    MenuEntry& operator=(const MenuEntry&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    bool isSeparator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    bool checked() const { return checked_; }
    void setCaption(std::string caption) { set(caption_, std::move(caption)); }
    void setEnabled(bool enabled) { set(enabled_, enabled); }
    void setVisible(bool visible) { set(visible_, visible); }
    void setChecked(bool checked) { set(checked_, checked); }

    MenuEntry& add(std::string name, std::string caption) {
        entries_.push_back(std::make_unique<MenuEntry>(std::move(name), std::move(caption)));
        return *entries_.back();
    }
    const std::vector<std::unique_ptr<MenuEntry>>& entries() const { return entries_; }

    void click() { clicked.notify(); }
    // A choice of the user reaches the entry only while it and its menu are enabled and visible;
    // the view offers nothing else.
    void userClick() {
        if (enabled_ && visible_) click();
    }

    Signal<> clicked;
    Signal<> viewChanged;

  private:
    template <typename T>
    void set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        viewChanged.notify();
    }

    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    std::vector<std::unique_ptr<MenuEntry>> entries_;
};

} // namespace sylvane
