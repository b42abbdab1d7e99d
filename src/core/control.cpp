#include "core/control.h"

#include <utility>

namespace sylvane {

Control::Control(Kind kind, std::string name, Rect place)
    : kind_(kind), name_(std::move(name)), place_(place) {}

void Control::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    changedForView();
}

void Control::setForeColour(std::optional<Colour> colour) {
    if (colour == fore_) return;
    fore_ = colour;
    changedForView();
}

void Control::setBackColour(std::optional<Colour> colour) {
    if (colour == back_) return;
    back_ = colour;
    changedForView();
}

void Control::setFont(Font font) {
    if (font == font_) return;
    font_ = std::move(font);
    changedForView();
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changedForView();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changedForView();
}

void Control::setToolTip(std::string toolTip) {
    if (toolTip == toolTip_) return;
    toolTip_ = std::move(toolTip);
    changedForView();
}

std::string Control::accessibleName() const {
    if (accessibleName_.empty()) return caption_.empty() ? toolTip_ : caption_;
    if (kind_ == Kind::Label && !caption_.empty()) return accessibleName_ + " " + caption_;
    return accessibleName_;
}

void Control::setAccessibleName(std::string name) {
    if (name == accessibleName_) return;
    accessibleName_ = std::move(name);
    changedForView();
}

std::string Control::accessibleDescription() const {
    return accessibleDescription_.empty() ? toolTip_ : accessibleDescription_;
}

void Control::setAccessibleDescription(std::string description) {
    if (description == accessibleDescription_) return;
    accessibleDescription_ = std::move(description);
    changedForView();
}

} // namespace sylvane
