// Colours that name a role rather than a colour. A settings file from an older system may hold
// such a colour as the word 0x80000000 + n, n being one of the standard system-colour roles of
// that system (0 the scroll bar, 5 a window's background, 8 a window's text, 15 a button's face,
// and so on). This program gives each role the colour of the classic standard scheme.
#pragma once

#include "core/colour.h"

#include <cstdint>
#include <optional>

namespace sylvane::saved_state {

// The word that marks a system colour; the role's index is added to it.
inline constexpr std::uint32_t kSystemColourMark = 0x80000000u;
inline constexpr int kSystemColourRoles = 31; // roles 0 to 30

// The colour of a role; nothing for an index outside 0 to 30.
std::optional<Colour> systemColour(int role);

// The word of a role, as it stands in a file: a negative 32-bit value.
std::int32_t systemColourWord(int role);

// Standard roles the program itself writes for a control that keeps the system's default colour.
inline constexpr int kWindowTextRole = 8;
inline constexpr int kButtonFaceRole = 15;

} // namespace sylvane::saved_state
