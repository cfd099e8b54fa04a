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

// A calendar date (CDate); the month stands before the day.
#define STRUCTS_S_DATE_FIELDS(X) \
    X(UINT16, Year, 0)           \
    X(UINT8, Month, 0)           \
    X(UINT8, Day, 0)
class StructsS_DATE : public StructsRecord
{
    KIT_CLASS(StructsS_DATE, StructsRecord, "Structs::S_DATE")
    STRUCTS_RECORD_BODY(StructsS_DATE, 4, STRUCTS_S_DATE_FIELDS)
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

// The message window a service program asks for (CPopupWindowStruct);
// Instance comes back with the answer.
#define STRUCTS_S_POPUP_WINDOW_FIELDS(X)       \
    X(NESTED, Window, EnumsE_POPUP_WINDOW)     \
    X(UINT32, Instance, 0)
class StructsS_POPUP_WINDOW : public StructsRecord
{
    KIT_CLASS(StructsS_POPUP_WINDOW, StructsRecord, "Structs::S_POPUP_WINDOW")
    STRUCTS_RECORD_BODY(StructsS_POPUP_WINDOW, 8, STRUCTS_S_POPUP_WINDOW_FIELDS)
};

// The button that closed a message window, with the window's Instance
// (CPopupConfirm).
#define STRUCTS_S_POPUP_CONFIRM_FIELDS(X)      \
    X(NESTED, Button, EnumsE_POPUP_BUTTON)     \
    X(UINT32, Instance, 0)
class StructsS_POPUP_CONFIRM : public StructsRecord
{
    KIT_CLASS(StructsS_POPUP_CONFIRM, StructsRecord, "Structs::S_POPUP_CONFIRM")
    STRUCTS_RECORD_BODY(StructsS_POPUP_CONFIRM, 8, STRUCTS_S_POPUP_CONFIRM_FIELDS)
};

// One series of 144 band levels, NaN for a band without value, and two
// wideband values (CSpectrumData).
#define STRUCTS_S_SPECTRUM_DATA_FIELDS(X) \
    X(ARRAY, Band, 144, 4)                \
    X(FLOAT, Wb1, 0)                      \
    X(FLOAT, Wb2, 0)
class StructsS_SPECTRUM_DATA : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_DATA, StructsRecord, "Structs::S_SPECTRUM_DATA")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_DATA, 584, STRUCTS_S_SPECTRUM_DATA_FIELDS)
    STRUCTS_FLOAT_ROWS(Band)
};

// The status of every band (ids of EnumsE_TOPLINE_STATUS) and of the two
// wideband values (CSpectrumStatus).
#define STRUCTS_S_SPECTRUM_STATUS_FIELDS(X)   \
    X(ARRAY, Band, 144, 4)                    \
    X(NESTED, Wb1, EnumsE_TOPLINE_STATUS)     \
    X(NESTED, Wb2, EnumsE_TOPLINE_STATUS)
class StructsS_SPECTRUM_STATUS : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_STATUS, StructsRecord, "Structs::S_SPECTRUM_STATUS")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_STATUS, 584, STRUCTS_S_SPECTRUM_STATUS_FIELDS)
    STRUCTS_INT32_ROWS(Band)
};

// The three series of a spectrum view, bar, dash and line, with their
// status and the range violation of the whole (CSpectrumResults).
// NumValidBands is the bands in use, 0 to 144.
#define STRUCTS_S_SPECTRUM_RESULTS_FIELDS(X)            \
    X(UINT32, NumValidBands, 0)                         \
    X(NESTED, DataBar, StructsS_SPECTRUM_DATA)          \
    X(NESTED, DataDash, StructsS_SPECTRUM_DATA)         \
    X(NESTED, DataLine, StructsS_SPECTRUM_DATA)         \
    X(NESTED, TopStatus, StructsS_SPECTRUM_STATUS)      \
    X(NESTED, RangeViolation, EnumsE_RANGE_VIOLATION)
class StructsS_SPECTRUM_RESULTS : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_RESULTS, StructsRecord, "Structs::S_SPECTRUM_RESULTS")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_RESULTS, 2344, STRUCTS_S_SPECTRUM_RESULTS_FIELDS)
};

// A tolerance band of three limit series (CSpectrumTolerance).
#define STRUCTS_S_SPECTRUM_TOLERANCE_FIELDS(X)          \
    X(UINT32, NumValidBands, 0)                         \
    X(NESTED, LowerLimit, StructsS_SPECTRUM_DATA)       \
    X(NESTED, MiddleLimit, StructsS_SPECTRUM_DATA)      \
    X(NESTED, UpperLimit, StructsS_SPECTRUM_DATA)
class StructsS_SPECTRUM_TOLERANCE : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_TOLERANCE, StructsRecord, "Structs::S_SPECTRUM_TOLERANCE")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_TOLERANCE, 1756, STRUCTS_S_SPECTRUM_TOLERANCE_FIELDS)
};

// The band range of a zoomed spectrum, first and last band shown
// (CSpectrumZoomXResponse).
#define STRUCTS_S_SPECTRUM_ZOOM_X_RESPONSE_FIELDS(X) \
    X(UINT32, idxStart, 0)                           \
    X(UINT32, idxStop, 0)
class StructsS_SPECTRUM_ZOOM_X_RESPONSE : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_ZOOM_X_RESPONSE, StructsRecord, "Structs::S_SPECTRUM_ZOOM_X_RESPONSE")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_ZOOM_X_RESPONSE, 8, STRUCTS_S_SPECTRUM_ZOOM_X_RESPONSE_FIELDS)
};

// The level axis of a zoomed view: its lowest level and its resolution
// (CSpectrumZoomYResponse).
#define STRUCTS_S_SPECTRUM_ZOOM_Y_RESPONSE_FIELDS(X) \
    X(FLOAT, Start, 0)                               \
    X(NESTED, Resolution, EnumsE_ZOOM_RESOLUTION)
class StructsS_SPECTRUM_ZOOM_Y_RESPONSE : public StructsRecord
{
    KIT_CLASS(StructsS_SPECTRUM_ZOOM_Y_RESPONSE, StructsRecord, "Structs::S_SPECTRUM_ZOOM_Y_RESPONSE")
    STRUCTS_RECORD_BODY(StructsS_SPECTRUM_ZOOM_Y_RESPONSE, 8, STRUCTS_S_SPECTRUM_ZOOM_Y_RESPONSE_FIELDS)
};

// One line of the level-over-time chart: 390 levels, NaN for a point
// without value (CXtChartLine).
#define STRUCTS_S_XT_CHART_LINE_FIELDS(X) X(ARRAY, Value, 390, 4)
class StructsS_XT_CHART_LINE : public StructsRecord
{
    KIT_CLASS(StructsS_XT_CHART_LINE, StructsRecord, "Structs::S_XT_CHART_LINE")
    STRUCTS_RECORD_BODY(StructsS_XT_CHART_LINE, 1560, STRUCTS_S_XT_CHART_LINE_FIELDS)
    STRUCTS_FLOAT_ROWS(Value)
};

// The two lines of the X(t) chart (CXtChart).
#define STRUCTS_S_XT_CHART_FIELDS(X)           \
    X(NESTED, Line1, StructsS_XT_CHART_LINE)   \
    X(NESTED, Line2, StructsS_XT_CHART_LINE)   \
    X(NESTED, DataAreValid, EnumsE_BOOLEAN)
class StructsS_XT_CHART : public StructsRecord
{
    KIT_CLASS(StructsS_XT_CHART, StructsRecord, "Structs::S_XT_CHART")
    STRUCTS_RECORD_BODY(StructsS_XT_CHART, 3124, STRUCTS_S_XT_CHART_FIELDS)
};

// The level signals chosen for logging, ids of EnumsE_SLM_LEVEL_TYPE; the
// rows are all ten, whatever NumOfActiveSignals says
// (CRecordingSelectedSignals).
#define STRUCTS_S_RECORDING_SELECTED_SIGNALS_FIELDS(X) \
    X(UINT32, NumOfActiveSignals, 0)                   \
    X(ARRAY, Signals, 10, 4)
class StructsS_RECORDING_SELECTED_SIGNALS : public StructsRecord
{
    KIT_CLASS(StructsS_RECORDING_SELECTED_SIGNALS, StructsRecord, "Structs::S_RECORDING_SELECTED_SIGNALS")
    STRUCTS_RECORD_BODY(StructsS_RECORDING_SELECTED_SIGNALS, 44, STRUCTS_S_RECORDING_SELECTED_SIGNALS_FIELDS)
    STRUCTS_INT32_ROWS(Signals)
};

// A marker button's index and whether it is pressed
// (CMarkerUiButtonTriggerData).
#define STRUCTS_S_MARKER_UI_BUTTON_TRIGGER_DATA_FIELDS(X) \
    X(UINT32, Idx, 0)                                     \
    X(NESTED, TriggerState, EnumsE_BOOLEAN)
class StructsS_MARKER_UI_BUTTON_TRIGGER_DATA : public StructsRecord
{
    KIT_CLASS(StructsS_MARKER_UI_BUTTON_TRIGGER_DATA, StructsRecord, "Structs::S_MARKER_UI_BUTTON_TRIGGER_DATA")
    STRUCTS_RECORD_BODY(StructsS_MARKER_UI_BUTTON_TRIGGER_DATA, 8, STRUCTS_S_MARKER_UI_BUTTON_TRIGGER_DATA_FIELDS)
};

// Names (texts of 116 bytes) and visibility (ids of EnumsE_BOOLEAN) of the
// eight buttons of the marker keypad (CMarkerUiButtonSummaryInfo). The rows
// are those of Name; single rows are not set.
#define STRUCTS_S_MARKER_UI_BUTTON_PANEL_INFO_FIELDS(X) \
    X(ARRAY, Name, 8, 116)                              \
    X(ARRAY, Visible, 8, 4)
class StructsS_MARKER_UI_BUTTON_PANEL_INFO : public StructsRecord
{
    KIT_CLASS(StructsS_MARKER_UI_BUTTON_PANEL_INFO, StructsRecord, "Structs::S_MARKER_UI_BUTTON_PANEL_INFO")
    STRUCTS_RECORD_BODY(StructsS_MARKER_UI_BUTTON_PANEL_INFO, 960, STRUCTS_S_MARKER_UI_BUTTON_PANEL_INFO_FIELDS)
    STRUCTS_OBJECT_ROWS(Name, StructsS_STRING)
public:
    int32_t GetInt32Data_Visible(int32_t iRow) { return int32At(Visible, iRow); }
};
