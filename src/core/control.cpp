// The common part of every control: its making and what a screen reader says of it. See control.h.
#include "core/control.h"

#include <utility>

namespace sylvane {

Control::Control(Kind kind, std::string name, Rect place)
    : kind_(kind), name_(std::move(name)), place_(place) {}

std::string Control::accessibleName() const {
    if (accessibleName_.empty()) return caption_.empty() ? toolTip_ : caption_;
    if (kind_ == Kind::Label && !caption_.empty()) return accessibleName_ + " " + caption_;
    return accessibleName_;
}

std::string Control::accessibleDescription() const {
    return accessibleDescription_.empty() ? toolTip_ : accessibleDescription_;
}

} // namespace sylvane
