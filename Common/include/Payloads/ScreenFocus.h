#pragma once
// The record of screen, focus and popup that a service program and its
// displays exchange on SCREEN_FOCUS_SELECT. Eight bytes: it always travels as
// the message's 64-bit value, never in the payload heap.

#include "PayloadStruct.h"
#include "ValueSets/ScreenSelections.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// The popup command that travels with a screen.
class CPopup : public TFieldStruct<CPopup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CPopup";
    struct SData
    {
        uint16_t ID;         // CPopups; 0 is no popup
        uint8_t Command;     // CUiPopupCommand: 0 none, 1 open, 2 close
        uint8_t Reserved_0;  // 0
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Popups, d.ID);
        v.member(UiPopupCommand, d.Command);
    }
};
extern const CPopup Popup;

// Focus, Select and the reserved byte are never converted.
class CScreenFocusSelectPopup : public TFieldStruct<CScreenFocusSelectPopup, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CScreenFocusSelectPopup";
    struct SData
    {
        uint8_t Screen;    // CScreens; 0 keeps the current screen
        uint8_t Focus;     // focused element (for a popup with tabs, the tab)
        uint8_t Select;    // selected element
        uint8_t Reserved;  // 0
        CPopup::SData Popup;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Screens, d.Screen);
        v.record(::Qor_Engine::Popup, d.Popup);
    }
};
extern const CScreenFocusSelectPopup ScreenFocusSelectPopup;

static_assert(sizeof(CPopup::SData) == 4);
static_assert(offsetof(CPopup::SData, ID) == 0);
static_assert(offsetof(CPopup::SData, Command) == 2);
static_assert(offsetof(CPopup::SData, Reserved_0) == 3);

static_assert(sizeof(CScreenFocusSelectPopup::SData) == 8);
static_assert(offsetof(CScreenFocusSelectPopup::SData, Screen) == 0);
static_assert(offsetof(CScreenFocusSelectPopup::SData, Focus) == 1);
static_assert(offsetof(CScreenFocusSelectPopup::SData, Select) == 2);
static_assert(offsetof(CScreenFocusSelectPopup::SData, Reserved) == 3);
static_assert(offsetof(CScreenFocusSelectPopup::SData, Popup) == 4);
}  // namespace Qor_Engine
