#pragma once
// Which class shows each popup id in Frontis: the one table of the program.
// Apart from Frontis.cpp so that tests can open the program's popups
// without its board support.

#include "Application/ApplicationPopupClasses.h"

#include <array>

ApplicationPopupClassTable FrontisPopupClasses();

// The ids this display opens nothing for: they trace "Unknown Popup".
inline constexpr std::array<uint16_t, 10> kFrontisNoPopup{7, 8, 36, 37, 39, 59, 68, 94, 147, 148};
