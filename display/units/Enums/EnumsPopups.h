#pragma once
// Popups and the generic message window, numbered alike in the display
// programs and their service programs. A popup id gives the parameter
// objects the popup shows or edits, its caption (short text), message (text)
// and two buttons; a window id of the generic message window gives its
// title, two texts with the parameters that fill their "§" and its buttons.
// Each button names the hardware key that triggers it.
//
// The getters read the object's current id: callers set it on a temporary
// object and read. Ids that are no member have no parameters and empty
// buttons (popups), or answer as window 0 (windows). A parameter this build
// has no object for is null. Part of Enums/Enums.h, which includes it where
// the table shape is known.

extern const SEnumsTable kEnumsHwKey;
extern const SEnumsTable kEnumsPopupButton;
extern const SEnumsTable kEnumsPopups;
extern const SEnumsTable kEnumsPopupWindow;

ENUMS_CLASS(HW_KEY, kEnumsHwKey);

class EnumsE_POPUP_BUTTON : public EnumsTableClass
{
    KIT_CLASS(EnumsE_POPUP_BUTTON, EnumsTableClass, "Enums::E_POPUP_BUTTON")
public:
    EnumsE_POPUP_BUTTON() : EnumsTableClass(kEnumsPopupButton) {}
    // A new object on every read; ESC for an id that is no button.
    EnumsE_HW_KEY* OnGetHwKey();
};

class EnumsE_POPUPS : public EnumsTableClass
{
    KIT_CLASS(EnumsE_POPUPS, EnumsTableClass, "Enums::E_POPUPS")
public:
    static constexpr int32_t POPUP_COUNT = 172;  // ids 0..171

    EnumsE_POPUPS() : EnumsTableClass(kEnumsPopups) {}
    // The catalogue's single objects of the popup's parameter slots 0..7.
    ParameterParameter* OnGetPopupParameter();
    ParameterParameter* OnGetPopupParameter1();
    ParameterParameter* OnGetPopupParameter2();
    ParameterParameter* OnGetPopupParameter3() { return nullptr; }
    ParameterParameter* OnGetPopupParameter4();
    ParameterParameter* OnGetPopupParameter5();
    ParameterParameter* OnGetPopupParameter6() { return nullptr; }
    ParameterParameter* OnGetPopupParameter7() { return nullptr; }
    // New objects on every read.
    EnumsE_POPUP_BUTTON* OnGetButton1();
    EnumsE_POPUP_BUTTON* OnGetButton2();
};

class EnumsE_POPUP_WINDOW : public EnumsTableClass
{
    KIT_CLASS(EnumsE_POPUP_WINDOW, EnumsTableClass, "Enums::E_POPUP_WINDOW")
public:
    EnumsE_POPUP_WINDOW() : EnumsTableClass(kEnumsPopupWindow) {}
    KitString OnGetTitle();
    // Empty where the window has one text only.
    KitString OnGetText2();
    // The objects whose values take the place of the "§" in the first and the
    // second text; null where a text has none.
    ParameterParameter* OnGetText1Param();
    ParameterParameter* OnGetText2Param();
    // New objects on every read.
    EnumsE_POPUP_BUTTON* OnGetButton1();
    EnumsE_POPUP_BUTTON* OnGetButton2();
};
