#pragma once
// The popup class of each popup id, chosen where the program is wired: the
// two display programs open different popups for the same ids. The
// dispatcher adds what each id needs beyond its class (transitions,
// selector tree, limits).
//
// GUI thread only.

#include "kit/Kit.h"

#include <array>
#include <cstdint>
#include <span>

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
// The first id below iEnd that has neither a class, nor a silent row, nor a
// place in the ids the program opens nothing for; -1 when every id has one.
// A row forgotten where the program is wired would otherwise only show as a
// popup that never opens.
int32_t ApplicationFirstPopupWithoutClass(const ApplicationPopupClassTable& table,
                                          std::span<const uint16_t> noPopup, int32_t iEnd = kApplicationPopupCount);
// Whether every screen id the program shows has its class in
// UtilsScreenClasses and every popup id below iEnd its row; each gap is
// printed to stderr as "<program>: screen N has no class" or "<program>:
// popup N has no class", so that the start-up fails its step naming it.
bool ApplicationEveryClassIsWired(const char* pszProgram, std::span<const size_t> screens,
                                  std::span<const uint16_t> noPopup, int32_t iEnd = kApplicationPopupCount);
// Whether the manager must close the current popup before opening the id.
bool ApplicationPopupReplaces(uint16_t u16Id);
