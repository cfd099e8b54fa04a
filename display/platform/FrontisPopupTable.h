#pragma once
// Which class shows each popup id in Frontis: the one table of the program.
// Apart from Frontis.cpp so that tests can open the program's popups
// without its board support.

#include "Application/ApplicationPopupClasses.h"

#include <array>
#include <cstddef>

ApplicationPopupClassTable FrontisPopupClasses();

// The ids this display opens nothing for: they trace "Unknown Popup".
inline constexpr std::array<uint16_t, 10> kFrontisNoPopup{7, 8, 36, 37, 39, 59, 68, 94, 147, 148};

// The screen ids this display shows: 1 to 44, without 16, which no
// function has.
inline constexpr std::array<size_t, 43> kFrontisScreens = [] {
    std::array<size_t, 43> ids{};
    size_t n = 0;
    for (size_t id = 1; id <= 44; ++id)
        if (id != 16)
            ids[n++] = id;
    return ids;
}();
