#pragma once
// The popup class of each popup id, chosen where the program is wired: the
// two display programs open different popups for the same ids, and ids
// whose popup is not built yet show a stand-in. The dispatcher adds what
// each id needs beyond its class (transitions, selector tree, limits).
//
// GUI thread only.

#include "kit/Kit.h"

#include <array>
#include <cstdint>

class UtilsPopupData;

inline constexpr int32_t kApplicationPopupCount = 172;   // ids 0..171

struct SApplicationPopupRow
{
    // Null: the id opens nothing.
    const KitClass* Class = nullptr;
    // An id that opens nothing on purpose traces nothing either.
    bool Silent = false;
};
using ApplicationPopupClassTable = std::array<SApplicationPopupRow, kApplicationPopupCount>;

// The measurement display's table; empty until the program sets it.
extern ApplicationPopupClassTable ApplicationPopupClasses;

// A new popup data record for the id from its row of the popup
// enumeration, with the class of the table and the extras of the id; null,
// with the trace "Unknown Popup", for an id without class.
UtilsPopupData* ApplicationNewPopupData(uint16_t u16Id, uint8_t u8Tab, const ApplicationPopupClassTable& table);
// The record of popup 1 for a message window and the instance of its
// request; null, with the trace "Unknown Popup Window", for a window id
// without a row, and null for a table without a class for popup 1.
UtilsPopupData* ApplicationNewWindowData(int32_t iWindow, uint32_t u32Instance, const ApplicationPopupClassTable& table);
// Whether the manager must close the current popup before opening the id.
bool ApplicationPopupReplaces(uint16_t u16Id);
