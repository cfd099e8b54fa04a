#pragma once
// Which class shows each popup id in Pavo: the system display's column of
// the popup table. The menus, the font popup and a few messages open only
// here; the popups of the measurement screens open nothing. Apart from
// Pavo.cpp so that tests can open the program's popups without its board
// support.

#include "Application/ApplicationPopupClasses.h"

#include <array>

ApplicationPopupClassTable PavoPopupClasses();

// The system display's last popup id; the dispatcher refuses those above.
inline constexpr int32_t kPavoLastPopup = 148;
// The screens the system display shows: the system screens, their pages
// and onboarding.
inline constexpr std::array<size_t, 12> kPavoScreens{9, 11, 12, 13, 14, 15, 17, 20, 29, 41, 42, 44};

// The ids up to the system display's last one (148) that open nothing here:
// the measurement screens' popups. They trace "Unknown Popup".
inline constexpr std::array<uint16_t, 99> kPavoNoPopup{
    4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 33, 37, 38, 39, 40, 42, 43, 44, 45, 47, 48, 49, 50,
    51, 52, 53, 54, 55, 56, 57, 58, 66, 67, 68, 69, 70, 71, 72, 73, 75, 76, 77, 78,
    90, 91, 94, 96, 97, 98, 100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114,
    116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 134, 136};
