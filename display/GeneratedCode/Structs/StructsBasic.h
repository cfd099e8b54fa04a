#pragma once
// Basic and level-meter records: texts, time, measured values and their
// attributes, popups and the screen focus, spectra, zoom answers, the X(t)
// chart, the recording signals and the marker buttons. Part of
// Structs/Structs.h, which includes it where the record shape is known.

// A text of 116 bytes (CString).
#define STRUCTS_S_STRING_FIELDS(X) X(TEXT, String, 116)
class StructsS_STRING : public StructsRecord
{
    KIT_CLASS(StructsS_STRING, StructsRecord, "Structs::S_STRING")
    STRUCTS_RECORD_BODY(StructsS_STRING, 116, STRUCTS_S_STRING_FIELDS)
public:
    KitString GetValueAsString() override { return String; }
};

// A text of 500 bytes (CLongString).
#define STRUCTS_S_LONG_STRING_FIELDS(X) X(TEXT, String, 500)
class StructsS_LONG_STRING : public StructsRecord
{
    KIT_CLASS(StructsS_LONG_STRING, StructsRecord, "Structs::S_LONG_STRING")
    STRUCTS_RECORD_BODY(StructsS_LONG_STRING, 500, STRUCTS_S_LONG_STRING_FIELDS)
public:
    KitString GetValueAsString() override { return String; }
};

// A time of day or a duration (CTimer).
#define STRUCTS_S_TIMER_FIELDS(X) \
    X(UINT8, Hours, 0)            \
    X(UINT8, Minutes, 0)          \
    X(UINT8, Seconds, 0)          \
    X(UINT8, Defined, 0)
class StructsS_TIMER : public StructsRecord
{
    KIT_CLASS(StructsS_TIMER, StructsRecord, "Structs::S_TIMER")
    STRUCTS_RECORD_BODY(StructsS_TIMER, 4, STRUCTS_S_TIMER_FIELDS)
};

// The attributes of a measured value (CMeasAttr), each byte an id:
// RangeViolation of EnumsE_RANGE_VIOLATION, LimitViolation 0 to 2, State of
// EnumsE_RESULT_ERROR_STATE, UnitScale of EnumsE_UNIT_SCALE.
#define STRUCTS_S_MEAS_ATTR_FIELDS(X) \
    X(UINT8, RangeViolation, 0)       \
    X(UINT8, LimitViolation, 0)       \
    X(UINT8, State, 0)                \
    X(UINT8, UnitScale, 0)
class StructsS_MEAS_ATTR : public StructsRecord
{
    KIT_CLASS(StructsS_MEAS_ATTR, StructsRecord, "Structs::S_MEAS_ATTR")
    STRUCTS_RECORD_BODY(StructsS_MEAS_ATTR, 4, STRUCTS_S_MEAS_ATTR_FIELDS)
};

// A measured or entered value with its attributes (CMeasVal); Value NaN is
// not defined, in the scale that Attr names.
#define STRUCTS_S_MEAS_VAL_FIELDS(X) \
    X(FLOAT, Value, 0)               \
    X(NESTED, Attr, StructsS_MEAS_ATTR)
class StructsS_MEAS_VAL : public StructsRecord
{
    KIT_CLASS(StructsS_MEAS_VAL, StructsRecord, "Structs::S_MEAS_VAL")
    STRUCTS_RECORD_BODY(StructsS_MEAS_VAL, 8, STRUCTS_S_MEAS_VAL_FIELDS)
};

// A popup command (CPopup): ID a popup id, Command 1 open, 2 close.
#define STRUCTS_S_POPUP_FIELDS(X) \
    X(UINT16, ID, 0)              \
    X(UINT8, Command, 0)          \
    X(UINT8, Reserved_0, 0)
class StructsS_POPUP : public StructsRecord
{
    KIT_CLASS(StructsS_POPUP, StructsRecord, "Structs::S_POPUP")
    STRUCTS_RECORD_BODY(StructsS_POPUP, 4, STRUCTS_S_POPUP_FIELDS)
};

// The screen, focus, selection and popup a display shows or asks for
// (CScreenFocusSelectPopup).
#define STRUCTS_S_SCREEN_FOCUS_SELECT_POPUP_FIELDS(X) \
    X(UINT8, Screen, 0)                                \
    X(UINT8, Focus, 0)                                 \
    X(UINT8, Select, 0)                                \
    X(UINT8, Reserved, 0)                              \
    X(NESTED, Popup, StructsS_POPUP)
class StructsS_SCREEN_FOCUS_SELECT_POPUP : public StructsRecord
{
    KIT_CLASS(StructsS_SCREEN_FOCUS_SELECT_POPUP, StructsRecord, "Structs::S_SCREEN_FOCUS_SELECT_POPUP")
    STRUCTS_RECORD_BODY(StructsS_SCREEN_FOCUS_SELECT_POPUP, 8, STRUCTS_S_SCREEN_FOCUS_SELECT_POPUP_FIELDS)
};
