/*
 * Builds a window's model: the window control is indexed by name from the start, later controls
 * are indexed and stacked as they are adopted, and menus and entries share a name index of their
 * own. A duplicate name throws before anything is stored.
 */
#include "core/window_model.h"

#include <stdexcept>

namespace sylvane {

WindowModel::WindowModel(std::string name, Rect clientArea) : window_(std::move(name), clientArea) {
    // The window itself is found by name, so no control may take the window's name.
    byName_.emplace(window_.name(), &window_);
}

WindowModel::~WindowModel() {
    destroying.notify();
}

void WindowModel::adopt(std::string name, std::unique_ptr<Control> control) {
    // Two controls of one name would leave one of them unreachable: a mistake in a design table.
    if (!byName_.emplace(std::move(name), control.get()).second)
        throw std::logic_error("two controls named " + control->name() + " on " + this->name());
    // Reached only when the name was free, so a rejected control is never stacked or owned.
    stacking_.push_back(control.get());
    owned_.push_back(std::move(control));
}

Control* WindowModel::findControl(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

MenuEntry& WindowModel::addMenu(std::string name, std::string caption) {
    auto menu = std::make_unique<MenuEntry>(std::move(name), std::move(caption));
    if (!menusByName_.emplace(menu->name(), menu.get()).second)
        throw std::logic_error("two menu entries named " + menu->name() + " on " + this->name());
    menuBar_.push_back(std::move(menu));
    return *menuBar_.back();
}

MenuEntry& WindowModel::addMenuEntry(MenuEntry& menu, std::string name, std::string caption) {
    // Checked before the entry is added to the menu, so a clash leaves the menu unchanged.
    if (menusByName_.contains(name))
        throw std::logic_error("two menu entries named " + name + " on " + this->name());
    MenuEntry& entry = menu.add(std::move(name), std::move(caption));
    menusByName_.emplace(entry.name(), &entry);
    return entry;
}

MenuEntry* WindowModel::findMenu(std::string_view name) const {
    const auto found = menusByName_.find(name);
    return found == menusByName_.end() ? nullptr : found->second;
}

} // namespace sylvane
