/*
 * Gives each kind of user-interface value its own class around a nested enum, with parallel static
 * tables that say what goes with each member. In every class the members run from 0 to ENUM_N - 1
 * without a gap, so a member's number is also its row in the tables sized by ENUM_N. Ids and
 * members are linked by a pair of tables: m_u32IdTable holds an id per member, and m_eEnumTable,
 * sized by ID_N, holds members. The screen, popup and window tables refer to the members of other
 * value sets, so those sets must be declared first. The class data is all constant and static, and
 * an extern const object per class gives the programs one shared instance to name.
 */
#pragma once
// Value sets of the user interface as the service programs see it: screens, popups, message
// windows and their buttons, keys, navigation, working messages and display settings.

#include "CParams.h"
#include "ValueSet.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>

namespace Qor_Engine
{
// Stands before CPopups and CPopupWindow because both use CPopupButton::Enum as the element type
// of their button tables, and a nested type can be named only after its class has been defined.
// The class passes itself to TValueSet as the template argument. It is still incomplete when that
// base is instantiated, so the base can use the tables and constants below inside its member
// function bodies but not to lay out its own data.
class CPopupButton : public TValueSet<CPopupButton>
{
public:
    // The fixed underlying type gives a member exactly 32 bits and lets a cast from any uint32_t
    // compile and keep its value, even one that no member has. A number from outside therefore has
    // to be compared with the table bounds before it is used as an index. The enum is unscoped, so
    // its names belong to the class scope and convert to integers without a cast.
    enum Enum : uint32_t
    {
        EMPTY = 0,
        CANCEL = 1,
        APPLY = 2,
        OK = 3,
        RESET = 4,
        SAVE = 5,
        SKIP = 6,
        ADD = 7,
        CLOSE = 8,
        STOP = 9,
        DELETE = 10,
        DISCARD = 11,
    };
    // One more than the highest member, here 11 + 1 = 12. A new member goes at the end, raises
    // this count and needs a row in each table. Too many initializers fail to compile, but too few
    // are accepted and the remaining rows are silently filled with zeros.
    static constexpr unsigned ENUM_N = 12;
    // Kept apart from ENUM_N because it bounds the table that yields members, not the tables that
    // have a row per member. Both counts are equal in all the classes here, so a new member
    // normally raises both.
    static constexpr unsigned ID_N = 12;
    // Not the zero member: a zero-initialized button is EMPTY, while DEFAULT is CANCEL with the
    // value 1. Clearing memory is therefore no substitute for assigning DEFAULT.
    static constexpr Enum DEFAULT = CANCEL;
    // A literal of its own that does not follow the class name. Renaming the class leaves this
    // text as it was until it is edited too.
    static constexpr const char* CLASS_NAME = "CPopupButton";
    // The id of each member, in enum order. Ids are looked up here rather than taken from the enum
    // number, so moving a member means moving its row in this table and in the others as well.
    static const uint32_t m_u32IdTable[ENUM_N];
    // The opposite direction to m_u32IdTable. An id has to be below ID_N before it can serve as an
    // index here, and the two tables must agree, or a value converted to an id and back comes out
    // as a different member.
    static const Enum m_eEnumTable[ID_N];
    // Both the pointers and the characters are constant. A row left out of the initializer becomes
    // a null pointer, not an empty text.
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// The extern is needed because a const object at namespace scope would otherwise have internal
// linkage, giving each source file a copy of its own. One source file has to hold the definition.
extern const CPopupButton PopupButton;

// The screens of the display programs as the service programs name them.
class CScreens : public TValueSet<CScreens>
{
public:
    enum Enum : uint32_t
    {
        UNDEFINED = 0,
        SLM_NUMERICAL = 1,
        SLM_RTA = 2,
        SLM_SETTINGS = 3,
        SLM_SETTINGS_REPORT_RECORDER = 4,
        SLM_SETTINGS_GLIDING_EQ = 5,
        SLM_SETTINGS_LEVEL_STAT = 6,
        SLM_SETTINGS_K_SET = 7,
        SLM_SETTING_LAYOUT = 8,
        MIC_CAL = 9,
        RT_MAIN_SCREEN = 10,
        SYSTEM_SETTINGS = 11,
        SYSTEM_SETTINGS_CONNECTIONS = 12,
        SYSTEM_SETTINGS_CONNECTIONS_WIFI = 13,
        SYSTEM_SETTINGS_BATTERY_MANAGEMENT = 14,
        SYSTEM_SETTINGS_GENERAL = 15,
        // Holds the place between its neighbours so that SYSTEM_SETTINGS_ABOUT stays 17 and the
        // later screens keep their numbers. It still takes up a row in each table.
        RESERVED_16 = 16,
        SYSTEM_SETTINGS_ABOUT = 17,
        RT_TIME = 18,
        RT_SETTINGS_SCREEN = 19,
        FILE_EXPLORER_SCREEN = 20,
        RT_TABLE_RESULTS = 21,
        SOUND_INS_SLM_BAR = 22,
        SOUND_INS_RT_BAR = 23,
        SOUND_INS_RT_TIME = 24,
        SOUND_INS_RT_TABLE = 25,
        SOUND_INS_RESULT_TABLE = 26,
        SOUND_INS_RESULT_CHART = 27,
        SOUND_INS_SETTINGS = 28,
        // Lies in the middle of the SOUND_INS screens, which occupy 22 to 28, 30 and 31. A range
        // test from 22 to 31 would take this screen in as well, so membership of a group is better
        // read from the tables below than from the number.
        BOARDING_SETUP = 29,
        SOUND_INS_SETTINGS_SLM = 30,
        SOUND_INS_SETTINGS_RT = 31,
        SLM_XT_CHART = 32,
        STIPA_NUMERICAL = 33,
        STIPA_MF_TABLE = 34,
        STIPA_AMBIENT_NOISE = 35,
        STIPA_SETTINGS = 36,
        // The SLM settings screens do not form one range either: the earlier ones have 3 to 8,
        // these have 37 to 40, and SLM_SETTING_CIC has 43.
        SLM_SETTINGS_EVENTS = 37,
        SLM_SETTINGS_EVENTS_MANUAL = 38,
        SLM_SETTINGS_EVENTS_THRESHOLD = 39,
        SLM_SETTINGS_EVENTS_PERIODIC = 40,
        SYSTEM_SETTINGS_ACCESSORY_LIST = 41,
        SYSTEM_SETTINGS_ACCESSORY_DETAIL = 42,
        SLM_SETTING_CIC = 43,
        SYSTEM_SETTINGS_ACCESSORY_IO = 44,
        NC_LIVE_CHART = 45,
        // This member and LAST_SCREEN are ordinary values with table rows of their own, not
        // counts. The number of members is ENUM_N, 48, while LAST_SCREEN is 47, so a loop that
        // stops before LAST_SCREEN leaves out the last row.
        LAST_MAIN_SCREEN = 46,
        LAST_SCREEN = 47,
    };
    static constexpr unsigned ENUM_N = 48;
    static constexpr unsigned ID_N = 48;
    static constexpr Enum DEFAULT = UNDEFINED;
    static constexpr const char* CLASS_NAME = "CScreens";
    // SLM_XT_CHART is 32, so its settings are found at index 32 in each of the tables sized by
    // ENUM_N. In the two measurement-function tables the value 5 for none is one past the last
    // valid index, 4, and must be tested for before it is used as an index into a table of
    // CMeasFunction. A row left out there would be zero, which does not mean none.
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // 1 for a settings screen stacked on the screen it was opened from, so that going back returns there.
    static const uint8_t m_eNeedsToBeStackedTable[ENUM_N];
    // The measurement function the screen belongs to; ENUM_N of CMeasFunction (5) for none.
    static const CMeasFunction::Enum m_eMeasFunctionTable[ENUM_N];
    // For the sound-insulation screens the part of the measurement they show
    // (SLM the level, SOUND_INSULATION the result, REVERBERATION_TIME the
    // reverberation); 5 for every other screen.
    static const CMeasFunction::Enum m_eSubMeasFunctionTable[ENUM_N];
    // Switched on while the screen is the current one and off otherwise, which
    // makes the measurement program send the screen's live data; UNDEF where
    // the screen needs none.
    static const CParams::Enum m_eStreamDataTable[ENUM_N];
};
extern const CScreens Screens;

// The kinds into which the display programs sort their screens; only converted here.
class CScreenTypes : public TValueSet<CScreenTypes>
{
public:
    enum Enum : uint32_t
    {
        // The digit in each name equals its value, from 0 to 9, so a number in that range converts
        // directly. TYPE_0 is both the zero value and DEFAULT, which means an unset type cannot be
        // told from a real TYPE_0.
        TYPE_0 = 0,
        TYPE_1 = 1,
        TYPE_2 = 2,
        TYPE_3 = 3,
        TYPE_4 = 4,
        TYPE_5 = 5,
        TYPE_6 = 6,
        TYPE_7 = 7,
        TYPE_8 = 8,
        TYPE_9 = 9,
    };
    static constexpr unsigned ENUM_N = 10;
    static constexpr unsigned ID_N = 10;
    static constexpr Enum DEFAULT = TYPE_0;
    static constexpr const char* CLASS_NAME = "CScreenTypes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CScreenTypes ScreenTypes;

// The popups that a service program asks a display to open or close.
class CPopups : public TValueSet<CPopups>
{
public:
    enum Enum : uint32_t
    {
        // The name needs its suffix, since DEFAULT is already the constant declared further down
        // in the same class scope and a second declaration of it would not compile.
        DEFAULT_POPUP = 0,
        GENERIC_CORE = 1,
        SCREEN_LOCK = 2,
        SCREEN_UNLOCK = 3,
        LOGOUT_WEB = 4,
        LUMEX = 5,
        WEBSITE_SETTINGS = 6,
        WEBSITE_LOGOUT = 7,
        NO_CONNECTION_TO_CORE = 8,
        SOC_LOWER_THAN_25 = 9,
        WINDSHIELD_MOUNTED = 10,
        PROGRESS_POPUP_AUDIENCE = 11,
        PROGRESS_POPUP_MEASURE = 12,
        // The panels count from 0, so panel n has the value 13 + n and panel 4 gives 17. The
        // numbered groups further down count from 1 and need a different offset.
        PANEL_SETTINGS_0 = 13,
        PANEL_SETTINGS_1 = 14,
        PANEL_SETTINGS_2 = 15,
        PANEL_SETTINGS_3 = 16,
        PANEL_SETTINGS_4 = 17,
        RTA_SETTINGS_LEFT = 18,
        RTA_SETTINGS_RIGHT = 19,
        WIFI_MORE = 20,
        PANEL_LIMIT_SETTER = 21,
        PANEL_OFFSET_SETTER = 22,
        K1_VALUE_SETTER = 23,
        K2_VALUE_SETTER = 24,
        // Seven consecutive values: setter n has the value 24 + n, so setter 7 gives 31. Such
        // arithmetic holds only as long as nothing is inserted into the run.
        PERCENTILE_SETTER_1 = 25,
        PERCENTILE_SETTER_2 = 26,
        PERCENTILE_SETTER_3 = 27,
        PERCENTILE_SETTER_4 = 28,
        PERCENTILE_SETTER_5 = 29,
        PERCENTILE_SETTER_6 = 30,
        PERCENTILE_SETTER_7 = 31,
        CALIBRATOR_LEVEL_SETTER = 32,
        SENSIVITY_SETTER = 33,
        WIFI_PASSWORD_SETTER = 34,
        WEB_PASSWORD_SETTER = 35,
        WIFI_CONNECTION_ERROR = 36,
        MIC_DETAILS_SENSIVITY = 37,
        MIC_VMD_DETAILS = 38,
        SET_TIME_ZONE = 39,
        PERCENTILE_SIGNAL_SELECTION = 40,
        QUICK_MENU = 41,
        SET_TIMER = 42,
        PERCENTILE_VALUES_TO_DEFAULT = 43,
        UNDO_MANUAL_ADJUSTMENT = 44,
        K_SET_CLEAR_ALL = 45,
        ASK_FOR_FORGET_ALL_NETWORKS = 46,
        SET_EQ_T_VALUES_TO_DEFAULT = 47,
        // Ten consecutive values, where signal n has the value 47 + n and signal 10 gives 57.
        // RECORDING_SIGNAL_ADD follows directly at 58, so an index of 11 would land on it instead
        // of failing.
        RECORDING_SIGNAL_1 = 48,
        RECORDING_SIGNAL_2 = 49,
        RECORDING_SIGNAL_3 = 50,
        RECORDING_SIGNAL_4 = 51,
        RECORDING_SIGNAL_5 = 52,
        RECORDING_SIGNAL_6 = 53,
        RECORDING_SIGNAL_7 = 54,
        RECORDING_SIGNAL_8 = 55,
        RECORDING_SIGNAL_9 = 56,
        RECORDING_SIGNAL_10 = 57,
        RECORDING_SIGNAL_ADD = 58,
        MAIN_MENU = 59,
        PROJECT_NAME_EDITOR = 60,
        ADD_HIDDEN_NETWORK = 61,
        SET_HIDDEN_NW_SSID = 62,
        SET_HIDDEN_NW_USERNAME = 63,
        SET_HIDDEN_NW_PW = 64,
        FW_DETAILS = 65,
        X_Zoom = 66,
        Y_Zoom = 67,
        FILE_SELECTOR = 68,
        AUTO_SAVE_ON = 69,
        AUTO_SAVE_ASSISTED_COMMENT = 70,
        REPORT_COMMENT_EDITOR = 71,
        AUTO_SAVE_ASSISTED_NO_COMMENT = 72,
        AUTO_SAVE_OFF = 73,
        PREFIX_EDITOR = 74,
        // Again consecutive, with 74 + n for n from 1 to 4. The next value, 79, is an unrelated
        // popup.
        GLIDING_EQ_T1 = 75,
        GLIDING_EQ_T2 = 76,
        GLIDING_EQ_T3 = 77,
        GLIDING_EQ_T4 = 78,
        Debug_Font = 79,
        STORAGE_FORMAT = 80,
        NO_PW_SET = 81,
        PROJECT_SELECTOR = 82,
        PROJECT_NEW = 83,
        FILE_EXPLORER_MORE = 84,
        FILE_EXPLORER_INFO = 85,
        FILE_EXPLORER_DELETE = 86,
        FILE_HISTORY = 87,
        SHUT_DOWN = 88,
        WORKING_MESSAGE = 89,
        AUTO_SAVE_SERIES = 90,
        MEAS_SERIES_ADD_MEASUREMENT = 91,
        SHUT_DOWN_IN_PROGRESS = 92,
        RESTART_IN_PROGRESS = 93,
        STARTING_MESSAGE = 94,
        CONNECTED_WIFI_MORE = 95,
        MIN_TRIGGER_LEVEL_SET_RT60 = 96,
        RT60_SETTINGS_LEFT = 97,
        Y_ZOOM_RT60 = 98,
        DEVICE_NAME_SETTER = 99,
        SLM_SERIES_POS_SETTER = 100,
        RT_SERIES_POS_SETTER = 101,
        RT_CYCLE_SETTER = 102,
        SI_TOP_MENU = 103,
        AUTO_SAVE_PARTITION = 104,
        SI_ROOM_SOURCE_VOLUME_INPUT = 105,
        SI_ROOM_RECEIVING_VOLUME_INPUT = 106,
        SI_PARTITION_AREA_INPUT = 107,
        NETWORK_DATA_USAGE = 108,
        MIN_TRIGGER_LEVEL_SET_SI = 109,
        Y_ZOOM_SI_RESULT = 110,
        CYCLE_DELETION_PROMPT = 111,
        Y_ZOOM_SLM_XT_CHART = 112,
        XT_CHART_SETTINGS_LEFT = 113,
        DOTNETSVR_NXR_STATUS = 114,
        FIRMWARE_LOCK_CONFIRMATION = 115,
        SI_ROOM_ANGLE_OF_INCIDENCE_INPUT = 116,
        SI_SOURCE_ROOMS_LIST = 117,
        SI_RECEIVE_ROOMS_LIST = 118,
        STIPA_AVERAGING = 119,
        // The seven numbered setters double from one to the next, from 125 to 8000, and take the
        // values 120 to 126. Step i from 0 to 6 is 125 times 2 to the power i, so 1000 is step 3
        // and has the value 123. The LAEQ setter at 127 lies outside that progression.
        STIPA_NOISE_SETTER_125 = 120,
        STIPA_NOISE_SETTER_250 = 121,
        STIPA_NOISE_SETTER_500 = 122,
        STIPA_NOISE_SETTER_1000 = 123,
        STIPA_NOISE_SETTER_2000 = 124,
        STIPA_NOISE_SETTER_4000 = 125,
        STIPA_NOISE_SETTER_8000 = 126,
        STIPA_NOISE_SETTER_LAEQ = 127,
        LOAD_MEASUREMENT_SUCCESS = 128,
        LOAD_MEASUREMENT_INFO = 129,
        STIPA_AMBIENT_NOISE_EXPORT = 130,
        STIPA_AMBIENT_NOISE_IMPORT = 131,
        STIPA_AMBIENT_NOISE_HISTORY = 132,
        STIPA_AMBIENT_NOISE_SETTER = 133,
        STIPA_AN_IMPORT_PROJECT_SELECTOR = 134,
        FILE_EXPLORER_DELETE_PROGRESS = 135,
        STIPA_AN_MEASURE_PROGRESS = 136,
        // From here to WLAN_DNS_SETTER the LAN and WLAN popups alternate, and the WLAN one is
        // always its LAN partner plus 1, as with 139 and 140. A new pair put between them would
        // shift the numbers of all that follow.
        LAN_NETWORK_ADVANCED_SETUP = 137,
        WLAN_NETWORK_ADVANCED_SETUP = 138,
        LAN_STATIC_IP_SETTER = 139,
        WLAN_STATIC_IP_SETTER = 140,
        LAN_SUBNET_SETTER = 141,
        WLAN_SUBNET_SETTER = 142,
        LAN_GATEWAY_SETTER = 143,
        WLAN_GATEWAY_SETTER = 144,
        LAN_DNS_SETTER = 145,
        WLAN_DNS_SETTER = 146,
        FW_CHECKSUM_VIEWER = 147,
        SENSOR_LOCK_CONFIRMATION = 148,
        SENSOR_ADJ_PASSWORD_SETTER = 149,
        SLM_MARKER_PRE_REC_SETTER = 150,
        SLM_MARKER_MAX_DURATION_SETTER = 151,
        SLM_MARKER_MIN_DURATION_SETTER = 152,
        SLM_MARKER_MAX_RECORDING_SETTER = 153,
        SLM_MARKER_PERIOD_INTERVAL_SETTER = 154,
        SLM_MARKER_PERIOD_DURATION_SETTER = 155,
        SLM_MARKER_SIG_START_THRESH = 156,
        SLM_MARKER_SIG_HYSTERESIS_VALUE = 157,
        SLM_MARKER_SIG_START_HOLD_TIME = 158,
        SLM_MARKER_SIG_HYST_HOLD_TIME = 159,
        SLM_MARKER_SIGNAL_SELECTION = 160,
        SLM_MARKER_SIGNAL_DIFF_SELECTION = 161,
        SLM_MARKER_SIG_DIFF_START_THRESH = 162,
        // Name n of 1 to 6 has the value 162 + n, so the last is 168. A seventh name could not
        // follow on, because 169 is already VOICE_NOTE_RECORDER.
        SLM_MARKER_MANUAL_NAME_SET_1 = 163,
        SLM_MARKER_MANUAL_NAME_SET_2 = 164,
        SLM_MARKER_MANUAL_NAME_SET_3 = 165,
        SLM_MARKER_MANUAL_NAME_SET_4 = 166,
        SLM_MARKER_MANUAL_NAME_SET_5 = 167,
        SLM_MARKER_MANUAL_NAME_SET_6 = 168,
        VOICE_NOTE_RECORDER = 169,
        MARKER_KEYPAD_POPUP = 170,
        SLM_MARKER_PERIODIC_OFFSET = 171,
    };
    // The highest member is 171. Each popup has a row in six of the tables below, including the
    // two button tables and the blinking table, so a new popup touches all of these at once.
    static constexpr unsigned ENUM_N = 172;
    static constexpr unsigned ID_N = 172;
    static constexpr Enum DEFAULT = DEFAULT_POPUP;
    static constexpr const char* CLASS_NAME = "CPopups";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Cells hold members of CPopupButton. A missing row reads as EMPTY, the zero member, and not
    // as CANCEL, although CANCEL is that class's DEFAULT.
    static const CPopupButton::Enum m_eButton1Table[ENUM_N];  // first button
    static const CPopupButton::Enum m_eButton2Table[ENUM_N];  // second button
    // The power LED blinks while one of these is open and the display is off.
    static const uint8_t m_eDisplayOffBlinkingTable[ENUM_N];
};
extern const CPopups Popups;

// The message windows that a service program shows through the popup-window record.
// Members 24 to 36 are reserved: they keep their wire ids but are never shown.
class CPopupWindow : public TValueSet<CPopupWindow>
{
public:
    enum Enum : uint32_t
    {
        // The zero value and DEFAULT are this window, and no member stands for having no window. A
        // cleared window number therefore names TEST, and whether a window is wanted has to be
        // known from something other than the number.
        TEST = 0,
        CALIBRATION_RUNNING = 1,
        CALIB_ERR_INPUT_SIGNAL = 2,
        CALIB_ERR_SENS_RANGE = 3,
        CALIB_ERR_DELTA_TO_BIG = 4,
        CALIB_ERR_INPUT_OVERLOAD = 5,
        CALIBRATION_FINISHED = 6,
        CALIBRATION_FINISHED_LAST = 7,
        CALIB_NOT_STARTED_WHILE_RUNNING = 8,
        CALIB_DELETE_VMD_USR_DATA = 9,
        CALIB_CLEAR_ALL_SENSOR_DATA = 10,
        OPEN_PERMISSION_ERROR_RUNNING = 11,
        OPEN_PERMISSION_ERROR_SAVING = 12,
        OPEN_PATH_ERROR_RUNNING = 13,
        OPEN_PATH_ERROR_SAVING = 14,
        WRITE_ERROR_RUNNING = 15,
        WRITE_ERROR_SAVING = 16,
        MEAS_START_ERR_STORAGE_MISSING = 17,
        MEAS_START_ERR_STORAGE_FULL = 18,
        STORAGE_FULL_MEAS_STOP = 19,
        STORAGE_MISSING_MEAS_STOP = 20,
        STORAGE_MISSING_SAVE = 21,
        STORAGE_MISSING_PROJECT_START = 22,
        STORAGE_MISSING_SERIES_START = 23,
        // These thirteen places keep FW_UPDATE_SUCCESFUL at 37 and the windows after it at their
        // numbers. Each still needs its row in the tables, since dropping one would move every
        // later row up by one and pair windows with the wrong buttons and texts.
        RESERVED_24 = 24,
        RESERVED_25 = 25,
        RESERVED_26 = 26,
        RESERVED_27 = 27,
        RESERVED_28 = 28,
        RESERVED_29 = 29,
        RESERVED_30 = 30,
        RESERVED_31 = 31,
        RESERVED_32 = 32,
        RESERVED_33 = 33,
        RESERVED_34 = 34,
        RESERVED_35 = 35,
        RESERVED_36 = 36,
        FW_UPDATE_SUCCESFUL = 37,
        FW_UPDATE_FAILED = 38,
        CONFIG_LOAD_ERROR_RESPONSE = 39,
        CONFIG_LOAD_WARNING_RESPONSE = 40,
        END_MEASUREMENT_SERIES = 41,
        MEASUREMENT_SERIES_FULL = 42,
        END_PARTITION = 43,
        END_EMPTY_PARTITION = 44,
        BATTERY_SHIPPING_MODE_FAILED = 45,
        RT60_CYCLE_MEMORY_FULL = 46,
        RT60_DECAY_OVERLOAD = 47,
        STORAGE_INCOMPATIBLE = 48,
        STORAGE_READ_ONLY = 49,
        CONNECTION_WATCHDOG_TRIGGERED = 50,
        RESTART_AFTER_DRIVE_ERROR = 51,
        PROGRAM_LOST = 52,
        OVERLAY_DELETED = 53,
        CAL_DATA_WRITE_FAILURE = 54,
        SDCARD_BAD_FORMAT_FOR_UPDATE = 55,
        USB_ETH_INVALID_ADAPTER = 56,
        SI_IMPORT_CONTAINS_DATA = 57,
        RESUME_FAILED = 58,
        STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE = 59,
        MEASEXPLORER_TOO_MANY_ENTRIES = 60,
        STIPA_AMBIENT_NOISE_IMPORT_ERROR = 61,
        MEAS_RESTART_ON_TIME_CORRECTION = 62,
        STORAGE_FORMAT_CONFIRM = 63,
        STORAGE_FORMAT_WORKING = 64,
        STORAGE_FORMAT_DONE = 65,
        STORAGE_FORMAT_FAILED = 66,
        WRONG_SENSOR_ADJ_PASSWORD = 67,
        BLOCK_MEAS_WHILE_SCHEDULING = 68,
        CIC_FAILED_TOO_NOISY = 69,
        CIC_FAILED_INTERNAL_ERROR = 70,
        // A reverberation measurement stopped before a decay was measured.
        RT60_NO_DECAY = 71,
    };
    // RT60_NO_DECAY has the highest number, 71, which makes 72 rows. The next window takes 72 and
    // raises both counts to 73.
    static constexpr unsigned ENUM_N = 72;
    static constexpr unsigned ID_N = 72;
    static constexpr Enum DEFAULT = TEST;
    static constexpr const char* CLASS_NAME = "CPopupWindow";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // One 32-bit word per window, in enum order like the other tables. A row left out is a mask
    // with no bit set.
    static const uint32_t m_u32DisableMaskBTable[ENUM_N];
    // Uses the same button set as the tables of CPopups, but its rows are numbered by window. A
    // popup number used here would pick the buttons of an unrelated window: 89 is a valid popup
    // and already lies past the end of this table.
    static const CPopupButton::Enum m_eButton1Table[ENUM_N];  // first button
    static const CPopupButton::Enum m_eButton2Table[ENUM_N];  // second button
    // The parameters whose current values fill the first and second placeholder
    // of the window's text; UNDEF for none.
    static const CParams::Enum m_eText1ParamTable[ENUM_N];
    // Independent of the first table, so each placeholder has its own parameter. Write UNDEF out
    // for a window without a second value instead of leaving its row to be filled with zero.
    static const CParams::Enum m_eText2ParamTable[ENUM_N];
};
extern const CPopupWindow PopupWindow;

// The command of a popup record.
class CUiPopupCommand : public TValueSet<CUiPopupCommand>
{
public:
    enum Enum : uint32_t
    {
        // Zero is the neutral command, so a cleared command neither opens nor closes a popup by
        // its value.
        NONE = 0,
        OPEN = 1,
        // Has the value 2 here, while the button of the same name in CPopupButton is 8. Once
        // converted to integers the two can be mixed up without a compile error.
        CLOSE = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CUiPopupCommand";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CUiPopupCommand UiPopupCommand;

// A set separate from the popup buttons, although both have an OK: that is 2 here and 3 in
// CPopupButton. A key has to be mapped to a button by name, never by number.
class CHwKey : public TValueSet<CHwKey>
{
public:
    enum Enum : uint32_t
    {
        NO_KEY = 0,
        ESC = 1,
        OK = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = NO_KEY;
    static constexpr const char* CLASS_NAME = "CHwKey";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CHwKey HwKey;

// There is no neutral member: zero already means SCREEN_BACK, which is also DEFAULT. A cleared
// value thus cannot express that no navigation is wanted.
class CScreenHandling : public TValueSet<CScreenHandling>
{
public:
    enum Enum : uint32_t
    {
        SCREEN_BACK = 0,
        SCREEN_ALL_BACK = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = SCREEN_BACK;
    static constexpr const char* CLASS_NAME = "CScreenHandling";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CScreenHandling ScreenHandling;

// Which program receives the keys and touches.
class CInputControlStatus : public TValueSet<CInputControlStatus>
{
public:
    enum Enum : uint32_t
    {
        // The zero value and DEFAULT, so input belongs to MF until something else is set.
        MF = 0,
        OS = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MF;
    static constexpr const char* CLASS_NAME = "CInputControlStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CInputControlStatus InputControlStatus;

// The text of the working popup.
class CWorkingMessage : public TValueSet<CWorkingMessage>
{
public:
    // These numbers choose a text and are unrelated to the popup numbers: CPopups has its own
    // WORKING_MESSAGE with the value 89.
    enum Enum : uint32_t
    {
        WORKING = 0,
        SAVING = 1,
        STARTING_MEASUREMENT = 2,
        PREPARING_INSTALLATION = 3,
        MEASURING_CIC = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = WORKING;
    static constexpr const char* CLASS_NAME = "CWorkingMessage";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CWorkingMessage WorkingMessage;

// The spelling of the name recurs in the class, the CLASS_NAME text and the shared object, so a
// search has to use it exactly as written here.
class CApperanceColorScheme : public TValueSet<CApperanceColorScheme>
{
public:
    enum Enum : uint32_t
    {
        BLACK_DARK = 0,
        BLUE_DARK = 1,
        BLUE_LIGHT = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = BLACK_DARK;
    static constexpr const char* CLASS_NAME = "CApperanceColorScheme";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CApperanceColorScheme ApperanceColorScheme;

// Kept apart from CDecimalSeparator: nothing in either set ties a language to a separator, so
// GERMAN does not by itself imply COMMA.
class CApperanceLanguage : public TValueSet<CApperanceLanguage>
{
public:
    enum Enum : uint32_t
    {
        ENGLISH = 0,
        GERMAN = 1,
        FRENCH = 2,
        ITALIAN = 3,
        SPANISH = 4,
        CHINESE = 5,
        KOREAN = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = ENGLISH;
    static constexpr const char* CLASS_NAME = "CApperanceLanguage";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CApperanceLanguage ApperanceLanguage;

// Only tells which character is meant. The members are the numbers 0 and 1, not character codes,
// so they cannot be written into a text directly.
class CDecimalSeparator : public TValueSet<CDecimalSeparator>
{
public:
    enum Enum : uint32_t
    {
        DOT = 0,
        COMMA = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DOT;
    static constexpr const char* CLASS_NAME = "CDecimalSeparator";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CDecimalSeparator DecimalSeparator;

// The name is one ahead of the value: LEVEL_n has the value n - 1, so LEVEL_1 is 0 and LEVEL_7 is
// 6. The tables are indexed with the value, and index 7 would be past their end.
class CDisplayBrightness : public TValueSet<CDisplayBrightness>
{
public:
    enum Enum : uint32_t
    {
        LEVEL_1 = 0,
        LEVEL_2 = 1,
        LEVEL_3 = 2,
        LEVEL_4 = 3,
        LEVEL_5 = 4,
        LEVEL_6 = 5,
        LEVEL_7 = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    // LEVEL_5 has the value 4. A cleared setting would be LEVEL_1 instead, so DEFAULT has to be
    // assigned explicitly.
    static constexpr Enum DEFAULT = LEVEL_5;
    static constexpr const char* CLASS_NAME = "CDisplayBrightness";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The member itself is only a row number. The backlight and the network LED each have their
    // own table, so one can be tuned without changing the other.
    static const uint32_t m_u32LevelTable[ENUM_N];  // backlight level
    static const uint32_t m_u32NetworkLedBrightnessTable[ENUM_N];  // network LED brightness
};
extern const CDisplayBrightness DisplayBrightness;

// Time without input after which the display switches off.
class CDisplayOffTimes : public TValueSet<CDisplayOffTimes>
{
public:
    enum Enum : uint32_t
    {
        // The number in the name is not the value: SECONDS30 is 1, not 30. For a duration, go
        // through m_u32SecondsTable.
        SECONDS5 = 0,
        SECONDS30 = 1,
        MINUTES1 = 2,
        MINUTES5 = 3,
        MINUTES10 = 4,
        HOURS1 = 5,
        NEVER = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    // Has the value 1, so a cleared setting means SECONDS5 and not this default.
    static constexpr Enum DEFAULT = SECONDS30;
    static constexpr const char* CLASS_NAME = "CDisplayOffTimes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Test for 0 before comparing it with the idle time, because any elapsed time is at least 0
    // and NEVER would otherwise switch the display off at once. NEVER is the highest member but
    // has the smallest entry, so the order of the members is not the order of the times.
    static const uint32_t m_u32SecondsTable[ENUM_N];  // seconds; 0 never switches off
};
extern const CDisplayOffTimes DisplayOffTimes;

}  // namespace Qor_Engine
