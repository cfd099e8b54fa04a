/*
 * Defines the lookup tables of the value sets for screens, popups, keys and display settings, and
 * the constant object of each set. A table is indexed by the member's value, except m_eEnumTable,
 * which is indexed by id. Screen and popup tables hold members of other sets, so a screen leads to
 * its measurement function and stream parameter, and a popup to its buttons and text parameters,
 * without a switch. All entries are constants, so the tables are filled before any code runs. A
 * new member needs an entry at the same position in every table of its set, because nothing but
 * the position links them.
 */
#include "ValueSets/ScreenSelections.h"

namespace Qor_Engine
{
// CPopupButton
const CPopupButton PopupButton;
// Ids equal values in this set. The bound is ENUM_N: an entry too many does not compile, but a
// missing one does and leaves the last element 0, which is a valid id and so goes unnoticed.
const uint32_t CPopupButton::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
};
// Names in the initializer are looked up inside the class, which is why EMPTY or OK need no prefix
// here, while the popup tables further down have to write CPopupButton:: in front.
const CPopupButton::Enum CPopupButton::m_eEnumTable[ID_N] = {
    EMPTY, CANCEL, APPLY, OK, RESET, SAVE, SKIP, ADD, CLOSE, STOP, DELETE, DISCARD
};
// Only STOP, at position 9, has a text; the others are empty strings and not null pointers. A
// missing entry at the end would become a null pointer instead, so the empty strings have to stay.
const char* const CPopupButton::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "Stop", "", ""
};

// CScreens
const CScreens Screens;
// Values 0 to 47 map to themselves, so a screen's id is also its row in the tables below.
const uint32_t CScreens::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47
};
// Position is the id, and since ids equal values the list also gives the row order of the
// following tables: SLM_NUMERICAL is row 1, RT_MAIN_SCREEN row 10, NC_LIVE_CHART row 45.
// RESERVED_16 keeps its place so that the screens after it keep their numbers. The two LAST_
// members close the list and have rows as well.
const CScreens::Enum CScreens::m_eEnumTable[ID_N] = {
    UNDEFINED, SLM_NUMERICAL, SLM_RTA, SLM_SETTINGS, SLM_SETTINGS_REPORT_RECORDER, SLM_SETTINGS_GLIDING_EQ,
    SLM_SETTINGS_LEVEL_STAT, SLM_SETTINGS_K_SET, SLM_SETTING_LAYOUT, MIC_CAL, RT_MAIN_SCREEN, SYSTEM_SETTINGS,
    SYSTEM_SETTINGS_CONNECTIONS, SYSTEM_SETTINGS_CONNECTIONS_WIFI, SYSTEM_SETTINGS_BATTERY_MANAGEMENT,
    SYSTEM_SETTINGS_GENERAL, RESERVED_16, SYSTEM_SETTINGS_ABOUT, RT_TIME, RT_SETTINGS_SCREEN,
    FILE_EXPLORER_SCREEN, RT_TABLE_RESULTS, SOUND_INS_SLM_BAR, SOUND_INS_RT_BAR, SOUND_INS_RT_TIME,
    SOUND_INS_RT_TABLE, SOUND_INS_RESULT_TABLE, SOUND_INS_RESULT_CHART, SOUND_INS_SETTINGS, BOARDING_SETUP,
    SOUND_INS_SETTINGS_SLM, SOUND_INS_SETTINGS_RT, SLM_XT_CHART, STIPA_NUMERICAL, STIPA_MF_TABLE,
    STIPA_AMBIENT_NOISE, STIPA_SETTINGS, SLM_SETTINGS_EVENTS, SLM_SETTINGS_EVENTS_MANUAL,
    SLM_SETTINGS_EVENTS_THRESHOLD, SLM_SETTINGS_EVENTS_PERIODIC, SYSTEM_SETTINGS_ACCESSORY_LIST,
    SYSTEM_SETTINGS_ACCESSORY_DETAIL, SLM_SETTING_CIC, SYSTEM_SETTINGS_ACCESSORY_IO, NC_LIVE_CHART,
    LAST_MAIN_SCREEN, LAST_SCREEN
};
// Row 10, RT_MAIN_SCREEN, is the only one with a text.
const char* const CScreens::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "RT", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// A flag for each screen, 1 for those to be stacked. The level meter settings (rows 3 to 8 and 37
// to 40), MIC_CAL, most system settings and the file explorer carry it. The settings screens do
// not all agree: RT_SETTINGS_SCREEN (19), SOUND_INS_SETTINGS (28) and STIPA_SETTINGS (36) are 0,
// so the flag can't be derived from the kind of screen.
const uint8_t CScreens::m_eNeedsToBeStackedTable[ENUM_N] = {
    0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0
};

// The measurement functions as the two tables below write them; F_NONE: none.
namespace
{
// These short names live in an unnamed namespace and so stay local to this source file. They are
// compile-time constants, which keeps the two tables free of any run-time initialization.
constexpr CMeasFunction::Enum F_SLM = CMeasFunction::SLM;
constexpr CMeasFunction::Enum F_SI = CMeasFunction::SOUND_INSULATION;
constexpr CMeasFunction::Enum F_RT = CMeasFunction::REVERBERATION_TIME;
constexpr CMeasFunction::Enum F_STIPA = CMeasFunction::STIPA;
constexpr CMeasFunction::Enum F_NC = CMeasFunction::NOISE_CURVES;
// ENUM_N is one past the last measurement function, so it can't collide with a real one, and value
// 0 stays free for a real function. A reader has to compare with ENUM_N before using the result as
// an index, since F_NONE would read one element behind a table of CMeasFunction.
constexpr auto F_NONE = static_cast<CMeasFunction::Enum>(CMeasFunction::ENUM_N);
}  // namespace

// The function a screen belongs to. The numbers in the comments give the row of the first entry in
// each line: in the line for 40, the sixth entry is row 45, NC_LIVE_CHART, with F_NC. Screens that
// serve no single function, such as MIC_CAL, the system settings and the file explorer, have
// F_NONE.
const CMeasFunction::Enum CScreens::m_eMeasFunctionTable[ENUM_N] = {
    /*   0 */ F_NONE, F_SLM, F_SLM, F_SLM, F_SLM, F_SLM, F_SLM, F_SLM,
    /*   8 */ F_SLM, F_NONE, F_RT, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE,
    /*  16 */ F_NONE, F_NONE, F_RT, F_RT, F_NONE, F_RT, F_SI, F_SI,
    /*  24 */ F_SI, F_SI, F_SI, F_SI, F_SI, F_NONE, F_SI, F_SI,
    /*  32 */ F_SLM, F_STIPA, F_STIPA, F_STIPA, F_STIPA, F_SLM, F_SLM, F_SLM,
    /*  40 */ F_SLM, F_NONE, F_NONE, F_SLM, F_NONE, F_NC, F_NONE, F_NONE,
};
// Filled exactly for the rows whose main function is F_SI, because sound insulation uses level and
// reverberation screens as parts of its own measurement. SOUND_INS_SLM_BAR (22) is F_SI in the
// table above and F_SLM here; SOUND_INS_RT_TIME (24) is F_SI and F_RT. For its result and settings
// screens (26 to 28) both tables say F_SI. Code has to read both tables to tell a plain
// reverberation screen from one inside sound insulation.
const CMeasFunction::Enum CScreens::m_eSubMeasFunctionTable[ENUM_N] = {
    /*   0 */ F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE,
    /*   8 */ F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE,
    /*  16 */ F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_SLM, F_RT,
    /*  24 */ F_RT, F_RT, F_SI, F_SI, F_SI, F_NONE, F_SLM, F_RT,
    /*  32 */ F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE,
    /*  40 */ F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE, F_NONE,
};
// The visibility parameter that goes with a screen; UNDEF means that it has none, as for all
// settings screens, so a reader has to test for UNDEF first. Several screens share one parameter:
// SLM_RTA (2) and SOUND_INS_SLM_BAR (22) both use SLM_SPECTRUM_VISIBLE, and RT_TIME (18) and
// SOUND_INS_RT_TIME (24) both use RT60_TIME_VISIBLE. The way back from parameter to screen is
// therefore not unique.
const CParams::Enum CScreens::m_eStreamDataTable[ENUM_N] = {
    /*  0 */ CParams::UNDEF,
    /*  1 */ CParams::SLM_PANEL_1_VISIBLE,
    /*  2 */ CParams::SLM_SPECTRUM_VISIBLE,
    /*  3 */ CParams::UNDEF,
    /*  4 */ CParams::UNDEF,
    /*  5 */ CParams::UNDEF,
    /*  6 */ CParams::UNDEF,
    /*  7 */ CParams::UNDEF,
    /*  8 */ CParams::UNDEF,
    /*  9 */ CParams::UNDEF,
    /* 10 */ CParams::RT60_LIVE_VISIBLE,
    /* 11 */ CParams::UNDEF,
    /* 12 */ CParams::UNDEF,
    /* 13 */ CParams::UNDEF,
    /* 14 */ CParams::UNDEF,
    /* 15 */ CParams::UNDEF,
    /* 16 */ CParams::UNDEF,
    /* 17 */ CParams::UNDEF,
    /* 18 */ CParams::RT60_TIME_VISIBLE,
    /* 19 */ CParams::UNDEF,
    /* 20 */ CParams::UNDEF,
    /* 21 */ CParams::RT60_TABLE_VISIBLE,
    /* 22 */ CParams::SLM_SPECTRUM_VISIBLE,
    /* 23 */ CParams::RT60_LIVE_VISIBLE,
    /* 24 */ CParams::RT60_TIME_VISIBLE,
    /* 25 */ CParams::RT60_TABLE_VISIBLE,
    /* 26 */ CParams::SI_RATING_VISIBLE,
    /* 27 */ CParams::SI_SPECTRUM_VISIBLE,
    /* 28 */ CParams::UNDEF,
    /* 29 */ CParams::UNDEF,
    /* 30 */ CParams::UNDEF,
    /* 31 */ CParams::UNDEF,
    /* 32 */ CParams::SLM_XT_CHART_VISIBLE,
    /* 33 */ CParams::STIPA_NUMERIC_SCREEN_VISIBLE,
    /* 34 */ CParams::STIPA_MTF_SCREEN_VISIBLE,
    /* 35 */ CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE,
    /* 36 */ CParams::UNDEF,
    /* 37 */ CParams::UNDEF,
    /* 38 */ CParams::UNDEF,
    /* 39 */ CParams::UNDEF,
    /* 40 */ CParams::UNDEF,
    /* 41 */ CParams::UNDEF,
    /* 42 */ CParams::UNDEF,
    /* 43 */ CParams::UNDEF,
    /* 44 */ CParams::UNDEF,
    /* 45 */ CParams::UNDEF,
    /* 46 */ CParams::UNDEF,
    /* 47 */ CParams::UNDEF,
};

// CScreenTypes
const CScreenTypes ScreenTypes;
// Ids equal values, 0 to 9.
const uint32_t CScreenTypes::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9
};
// The names carry only the number, so position n has to stay TYPE_n for the round trip through the
// id to work.
const CScreenTypes::Enum CScreenTypes::m_eEnumTable[ID_N] = {
    TYPE_0, TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPE_7, TYPE_8, TYPE_9
};
const char* const CScreenTypes::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", ""
};

// CPopups
const CPopups Popups;
// Ids equal values for all 172 popups. Popup ids and the ids of CPopupWindow below are different
// number ranges that overlap: 12 is PROGRESS_POPUP_MEASURE here and a storage message there.
const uint32_t CPopups::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82,
    83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107,
    108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
    129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149,
    150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
    171
};
// Position is id and value at once, which makes this list the key to the unnumbered tables that
// follow. Some popups form runs for several instances of one thing, such as PANEL_SETTINGS_0 to _4
// at 13 to 17, the percentile setters 1 to 7 at 25 to 31 and the recording signals 1 to 10 at 48
// to 57. Within a run the instance can be found by subtraction: 50 - 48 = 2, the third recording
// signal. An insertion inside a run breaks that and shifts all later rows.
const CPopups::Enum CPopups::m_eEnumTable[ID_N] = {
    DEFAULT_POPUP, GENERIC_CORE, SCREEN_LOCK, SCREEN_UNLOCK, LOGOUT_WEB, LUMEX, WEBSITE_SETTINGS,
    WEBSITE_LOGOUT, NO_CONNECTION_TO_CORE, SOC_LOWER_THAN_25, WINDSHIELD_MOUNTED, PROGRESS_POPUP_AUDIENCE,
    PROGRESS_POPUP_MEASURE, PANEL_SETTINGS_0, PANEL_SETTINGS_1, PANEL_SETTINGS_2, PANEL_SETTINGS_3,
    PANEL_SETTINGS_4, RTA_SETTINGS_LEFT, RTA_SETTINGS_RIGHT, WIFI_MORE, PANEL_LIMIT_SETTER,
    PANEL_OFFSET_SETTER, K1_VALUE_SETTER, K2_VALUE_SETTER, PERCENTILE_SETTER_1, PERCENTILE_SETTER_2,
    PERCENTILE_SETTER_3, PERCENTILE_SETTER_4, PERCENTILE_SETTER_5, PERCENTILE_SETTER_6, PERCENTILE_SETTER_7,
    CALIBRATOR_LEVEL_SETTER, SENSIVITY_SETTER, WIFI_PASSWORD_SETTER, WEB_PASSWORD_SETTER,
    WIFI_CONNECTION_ERROR, MIC_DETAILS_SENSIVITY, MIC_VMD_DETAILS, SET_TIME_ZONE, PERCENTILE_SIGNAL_SELECTION,
    QUICK_MENU, SET_TIMER, PERCENTILE_VALUES_TO_DEFAULT, UNDO_MANUAL_ADJUSTMENT, K_SET_CLEAR_ALL,
    ASK_FOR_FORGET_ALL_NETWORKS, SET_EQ_T_VALUES_TO_DEFAULT, RECORDING_SIGNAL_1, RECORDING_SIGNAL_2,
    RECORDING_SIGNAL_3, RECORDING_SIGNAL_4, RECORDING_SIGNAL_5, RECORDING_SIGNAL_6, RECORDING_SIGNAL_7,
    RECORDING_SIGNAL_8, RECORDING_SIGNAL_9, RECORDING_SIGNAL_10, RECORDING_SIGNAL_ADD, MAIN_MENU,
    PROJECT_NAME_EDITOR, ADD_HIDDEN_NETWORK, SET_HIDDEN_NW_SSID, SET_HIDDEN_NW_USERNAME, SET_HIDDEN_NW_PW,
    FW_DETAILS, X_Zoom, Y_Zoom, FILE_SELECTOR, AUTO_SAVE_ON, AUTO_SAVE_ASSISTED_COMMENT, REPORT_COMMENT_EDITOR,
    AUTO_SAVE_ASSISTED_NO_COMMENT, AUTO_SAVE_OFF, PREFIX_EDITOR, GLIDING_EQ_T1, GLIDING_EQ_T2, GLIDING_EQ_T3,
    GLIDING_EQ_T4, Debug_Font, STORAGE_FORMAT, NO_PW_SET, PROJECT_SELECTOR, PROJECT_NEW, FILE_EXPLORER_MORE,
    FILE_EXPLORER_INFO, FILE_EXPLORER_DELETE, FILE_HISTORY, SHUT_DOWN, WORKING_MESSAGE, AUTO_SAVE_SERIES,
    MEAS_SERIES_ADD_MEASUREMENT, SHUT_DOWN_IN_PROGRESS, RESTART_IN_PROGRESS, STARTING_MESSAGE,
    CONNECTED_WIFI_MORE, MIN_TRIGGER_LEVEL_SET_RT60, RT60_SETTINGS_LEFT, Y_ZOOM_RT60, DEVICE_NAME_SETTER,
    SLM_SERIES_POS_SETTER, RT_SERIES_POS_SETTER, RT_CYCLE_SETTER, SI_TOP_MENU, AUTO_SAVE_PARTITION,
    SI_ROOM_SOURCE_VOLUME_INPUT, SI_ROOM_RECEIVING_VOLUME_INPUT, SI_PARTITION_AREA_INPUT, NETWORK_DATA_USAGE,
    MIN_TRIGGER_LEVEL_SET_SI, Y_ZOOM_SI_RESULT, CYCLE_DELETION_PROMPT, Y_ZOOM_SLM_XT_CHART,
    XT_CHART_SETTINGS_LEFT, DOTNETSVR_NXR_STATUS, FIRMWARE_LOCK_CONFIRMATION, SI_ROOM_ANGLE_OF_INCIDENCE_INPUT,
    SI_SOURCE_ROOMS_LIST, SI_RECEIVE_ROOMS_LIST, STIPA_AVERAGING, STIPA_NOISE_SETTER_125,
    STIPA_NOISE_SETTER_250, STIPA_NOISE_SETTER_500, STIPA_NOISE_SETTER_1000, STIPA_NOISE_SETTER_2000,
    STIPA_NOISE_SETTER_4000, STIPA_NOISE_SETTER_8000, STIPA_NOISE_SETTER_LAEQ, LOAD_MEASUREMENT_SUCCESS,
    LOAD_MEASUREMENT_INFO, STIPA_AMBIENT_NOISE_EXPORT, STIPA_AMBIENT_NOISE_IMPORT, STIPA_AMBIENT_NOISE_HISTORY,
    STIPA_AMBIENT_NOISE_SETTER, STIPA_AN_IMPORT_PROJECT_SELECTOR, FILE_EXPLORER_DELETE_PROGRESS,
    STIPA_AN_MEASURE_PROGRESS, LAN_NETWORK_ADVANCED_SETUP, WLAN_NETWORK_ADVANCED_SETUP, LAN_STATIC_IP_SETTER,
    WLAN_STATIC_IP_SETTER, LAN_SUBNET_SETTER, WLAN_SUBNET_SETTER, LAN_GATEWAY_SETTER, WLAN_GATEWAY_SETTER,
    LAN_DNS_SETTER, WLAN_DNS_SETTER, FW_CHECKSUM_VIEWER, SENSOR_LOCK_CONFIRMATION, SENSOR_ADJ_PASSWORD_SETTER,
    SLM_MARKER_PRE_REC_SETTER, SLM_MARKER_MAX_DURATION_SETTER, SLM_MARKER_MIN_DURATION_SETTER,
    SLM_MARKER_MAX_RECORDING_SETTER, SLM_MARKER_PERIOD_INTERVAL_SETTER, SLM_MARKER_PERIOD_DURATION_SETTER,
    SLM_MARKER_SIG_START_THRESH, SLM_MARKER_SIG_HYSTERESIS_VALUE, SLM_MARKER_SIG_START_HOLD_TIME,
    SLM_MARKER_SIG_HYST_HOLD_TIME, SLM_MARKER_SIGNAL_SELECTION, SLM_MARKER_SIGNAL_DIFF_SELECTION,
    SLM_MARKER_SIG_DIFF_START_THRESH, SLM_MARKER_MANUAL_NAME_SET_1, SLM_MARKER_MANUAL_NAME_SET_2,
    SLM_MARKER_MANUAL_NAME_SET_3, SLM_MARKER_MANUAL_NAME_SET_4, SLM_MARKER_MANUAL_NAME_SET_5,
    SLM_MARKER_MANUAL_NAME_SET_6, VOICE_NOTE_RECORDER, MARKER_KEYPAD_POPUP, SLM_MARKER_PERIODIC_OFFSET
};
// Two popups have a text: row 92, SHUT_DOWN_IN_PROGRESS, has "Shutdown" and row 93,
// RESTART_IN_PROGRESS, has "Reboot". With 27 entries in each full line, row 92 is the twelfth
// entry of the fourth line (81 + 11).
const char* const CPopups::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "Shutdown", "Reboot", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// First of two buttons. The entries carry no row numbers and the lines differ in length, so count
// from the start or compare with m_eEnumTable before changing one. EMPTY means no button in this
// place: menus such as QUICK_MENU (41) and MAIN_MENU (59) have neither button.
// AUTO_SAVE_ASSISTED_COMMENT (70) has SAVE here and CANCEL in the second table.
const CPopupButton::Enum CPopups::m_eButton1Table[ENUM_N] = {
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::SAVE, CPopupButton::OK, CPopupButton::SAVE, CPopupButton::SAVE,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::SAVE, CPopupButton::ADD, CPopupButton::ADD, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::APPLY, CPopupButton::APPLY, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::EMPTY, CPopupButton::OK
};
// Second button for the same popup row. It may be present while the first is EMPTY:
// PROGRESS_POPUP_AUDIENCE (11) offers only CANCEL, STIPA_AVERAGING (119) only CLOSE and
// STIPA_AN_MEASURE_PROGRESS (136) only STOP. Code must therefore not stop looking when the first
// button is EMPTY. The value setters have it the other way round, OK in the first table and
// nothing here.
const CPopupButton::Enum CPopups::m_eButton2Table[ENUM_N] = {
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::SKIP,
    CPopupButton::SKIP, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::CLOSE, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::STOP, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::CANCEL
};
// A flag of 0 or 1 for each popup, 36 to a line, so the first entry of the second line is row 36,
// WIFI_CONNECTION_ERROR, which is set. Among the others set are GENERIC_CORE (1),
// SOC_LOWER_THAN_25 (9) and WINDSHIELD_MOUNTED (10). A popup left out at the end would silently
// get 0.
const uint8_t CPopups::m_eDisplayOffBlinkingTable[ENUM_N] = {
    0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
    1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
};

// CPopupWindow
const CPopupWindow PopupWindow;
// In this set ids and values differ; only 0 to 11 and 71 map to themselves. The value 12,
// OPEN_PERMISSION_ERROR_SAVING, has id 35, value 17 has id 12 and value 44, END_EMPTY_PARTITION,
// has id 70. Passing a value where an id is expected would therefore show another message, so each
// crossing has to go through this table or the next one. Ids must stay unique, or the way back
// becomes ambiguous.
const uint32_t CPopupWindow::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 35, 36, 37, 38, 39, 12, 13, 14, 40, 41, 42, 43, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 70, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
    55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71
};
// Listed by id, so the order differs from the value order that all other tables of this set use.
// Position 12 holds MEAS_START_ERR_STORAGE_MISSING, whose value is 17, and position 70 holds
// END_EMPTY_PARTITION with value 44. To find the row of a message in the button and text tables,
// take its position here as the id and look up where that id stands in m_u32IdTable. The RESERVED_
// members keep values 24 to 36 and their ids occupied.
const CPopupWindow::Enum CPopupWindow::m_eEnumTable[ID_N] = {
    TEST, CALIBRATION_RUNNING, CALIB_ERR_INPUT_SIGNAL, CALIB_ERR_SENS_RANGE, CALIB_ERR_DELTA_TO_BIG,
    CALIB_ERR_INPUT_OVERLOAD, CALIBRATION_FINISHED, CALIBRATION_FINISHED_LAST, CALIB_NOT_STARTED_WHILE_RUNNING,
    CALIB_DELETE_VMD_USR_DATA, CALIB_CLEAR_ALL_SENSOR_DATA, OPEN_PERMISSION_ERROR_RUNNING,
    MEAS_START_ERR_STORAGE_MISSING, MEAS_START_ERR_STORAGE_FULL, STORAGE_FULL_MEAS_STOP, RESERVED_24,
    RESERVED_25, RESERVED_26, RESERVED_27, RESERVED_28, RESERVED_29, RESERVED_30, RESERVED_31, RESERVED_32,
    RESERVED_33, RESERVED_34, RESERVED_35, RESERVED_36, FW_UPDATE_SUCCESFUL, FW_UPDATE_FAILED,
    CONFIG_LOAD_ERROR_RESPONSE, CONFIG_LOAD_WARNING_RESPONSE, END_MEASUREMENT_SERIES, MEASUREMENT_SERIES_FULL,
    END_PARTITION, OPEN_PERMISSION_ERROR_SAVING, OPEN_PATH_ERROR_RUNNING, OPEN_PATH_ERROR_SAVING,
    WRITE_ERROR_RUNNING, WRITE_ERROR_SAVING, STORAGE_MISSING_MEAS_STOP, STORAGE_MISSING_SAVE,
    STORAGE_MISSING_PROJECT_START, STORAGE_MISSING_SERIES_START, BATTERY_SHIPPING_MODE_FAILED,
    RT60_CYCLE_MEMORY_FULL, RT60_DECAY_OVERLOAD, STORAGE_INCOMPATIBLE, STORAGE_READ_ONLY,
    CONNECTION_WATCHDOG_TRIGGERED, RESTART_AFTER_DRIVE_ERROR, PROGRAM_LOST, OVERLAY_DELETED,
    CAL_DATA_WRITE_FAILURE, SDCARD_BAD_FORMAT_FOR_UPDATE, USB_ETH_INVALID_ADAPTER, SI_IMPORT_CONTAINS_DATA,
    RESUME_FAILED, STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE, MEASEXPLORER_TOO_MANY_ENTRIES,
    STIPA_AMBIENT_NOISE_IMPORT_ERROR, MEAS_RESTART_ON_TIME_CORRECTION, STORAGE_FORMAT_CONFIRM,
    STORAGE_FORMAT_WORKING, STORAGE_FORMAT_DONE, STORAGE_FORMAT_FAILED, WRONG_SENSOR_ADJ_PASSWORD,
    BLOCK_MEAS_WHILE_SCHEDULING, CIC_FAILED_TOO_NOISY, CIC_FAILED_INTERNAL_ERROR, END_EMPTY_PARTITION,
    RT60_NO_DECAY
};
// All texts are empty, also for the reserved members; the entries still have to be there so that
// no row is a null pointer.
const char* const CPopupWindow::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};
// A bit mask for each message, indexed by value. Only CALIBRATION_FINISHED (6) and
// CALIBRATION_FINISHED_LAST (7) have one, the single bit 14 (0x4000); 0 for the others disables
// nothing.
const uint32_t CPopupWindow::m_u32DisableMaskBTable[ENUM_N] = {
    0, 0, 0, 0, 0, 0, 0x4000, 0x4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0
};
// First button by value. Most messages have OK. CALIBRATION_RUNNING (1) has CANCEL as its only
// button, and the two finished calibrations have APPLY. The reserved rows 24 to 36 and
// STORAGE_FORMAT_WORKING (64) are EMPTY in both tables, so this message can't be closed by a
// button and has to be closed by the program.
const CPopupButton::Enum CPopupWindow::m_eButton1Table[ENUM_N] = {
    CPopupButton::OK, CPopupButton::CANCEL, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::APPLY, CPopupButton::APPLY, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::SAVE, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::EMPTY,
    CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK, CPopupButton::OK,
    CPopupButton::OK
};
// Second button by value, set where the first one starts something that can still be declined.
// Deleting calibration data (9, 10), overwriting an ambient noise export (59) and formatting a
// storage (63) pair OK with CANCEL. END_EMPTY_PARTITION (44) has SAVE and DISCARD and thus no
// button that merely goes back. Where this entry is EMPTY, the first button is only an
// acknowledgement or the sole choice.
const CPopupButton::Enum CPopupWindow::m_eButton2Table[ENUM_N] = {
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::DISCARD, CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL, CPopupButton::EMPTY,
    CPopupButton::CANCEL, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::CANCEL,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY,
    CPopupButton::EMPTY, CPopupButton::EMPTY, CPopupButton::EMPTY
};
// Names the parameter whose value fills the first text place of the message, not the text itself;
// the parameter has to be set before the popup opens. UNDEF means no such place. The open errors
// (11 to 14) show the path here, whereas the write errors (15, 16) use the second place. The row
// numbers are values and not ids: row 63 is STORAGE_FORMAT_CONFIRM, whose id is 62.
const CParams::Enum CPopupWindow::m_eText1ParamTable[ENUM_N] = {
    /*  0 */ CParams::SLM_PANEL_1_VALUE,
    /*  1 */ CParams::UNDEF,
    /*  2 */ CParams::UNDEF,
    /*  3 */ CParams::UNDEF,
    /*  4 */ CParams::SENSOR_CALIB_DELTA_INITIAL_POPUP,
    /*  5 */ CParams::UNDEF,
    /*  6 */ CParams::SENSOR_CALIB_DELTA_LAST_POPUP,
    /*  7 */ CParams::SENSOR_CALIB_DELTA_LAST_POPUP,
    /*  8 */ CParams::UNDEF,
    /*  9 */ CParams::UNDEF,
    /* 10 */ CParams::UNDEF,
    /* 11 */ CParams::REPORTING_ERROR_PATH,
    /* 12 */ CParams::REPORTING_ERROR_PATH,
    /* 13 */ CParams::REPORTING_ERROR_PATH,
    /* 14 */ CParams::REPORTING_ERROR_PATH,
    /* 15 */ CParams::UNDEF,
    /* 16 */ CParams::UNDEF,
    /* 17 */ CParams::UNDEF,
    /* 18 */ CParams::UNDEF,
    /* 19 */ CParams::PROJECT_NAME_SAVE,
    /* 20 */ CParams::UNDEF,
    /* 21 */ CParams::UNDEF,
    /* 22 */ CParams::UNDEF,
    /* 23 */ CParams::UNDEF,
    /* 24 */ CParams::UNDEF,
    /* 25 */ CParams::UNDEF,
    /* 26 */ CParams::UNDEF,
    /* 27 */ CParams::UNDEF,
    /* 28 */ CParams::UNDEF,
    /* 29 */ CParams::UNDEF,
    /* 30 */ CParams::UNDEF,
    /* 31 */ CParams::UNDEF,
    /* 32 */ CParams::UNDEF,
    /* 33 */ CParams::UNDEF,
    /* 34 */ CParams::UNDEF,
    /* 35 */ CParams::UNDEF,
    /* 36 */ CParams::UNDEF,
    /* 37 */ CParams::UNDEF,
    /* 38 */ CParams::UNDEF,
    /* 39 */ CParams::CONFIG_LOAD_ERROR,
    /* 40 */ CParams::CONFIG_LOAD_ERROR,
    /* 41 */ CParams::UNDEF,
    /* 42 */ CParams::UNDEF,
    /* 43 */ CParams::UNDEF,
    /* 44 */ CParams::UNDEF,
    /* 45 */ CParams::UNDEF,
    /* 46 */ CParams::UNDEF,
    /* 47 */ CParams::UNDEF,
    /* 48 */ CParams::STORAGE_NAME_FOR_POPUP,
    /* 49 */ CParams::STORAGE_NAME_FOR_POPUP,
    /* 50 */ CParams::UNDEF,
    /* 51 */ CParams::UNDEF,
    /* 52 */ CParams::UNDEF,
    /* 53 */ CParams::UNDEF,
    /* 54 */ CParams::UNDEF,
    /* 55 */ CParams::SDCARD_BAD_FORMAT_FOR_UPDATE,
    /* 56 */ CParams::UNDEF,
    /* 57 */ CParams::SI_IMPORT_OVERWRITE_REQUEST,
    /* 58 */ CParams::UNDEF,
    /* 59 */ CParams::STIPA_AMBIENT_NOISE_FILENAME,
    /* 60 */ CParams::MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT,
    /* 61 */ CParams::UNDEF,
    /* 62 */ CParams::AUDIO_CLOCK_TIME_SHIFT,
    /* 63 */ CParams::STORAGE_NAME_FOR_POPUP,
    /* 64 */ CParams::STORAGE_NAME_FOR_POPUP,
    /* 65 */ CParams::UNDEF,
    /* 66 */ CParams::STORAGE_NAME_FOR_POPUP,
    /* 67 */ CParams::UNDEF,
    /* 68 */ CParams::UNDEF,
    /* 69 */ CParams::SLM_CIC_F1_BACKGROUND_NOISE,
    /* 70 */ CParams::UNDEF,
    /* 71 */ CParams::UNDEF,
};
// Parameter for the second text place. It does not depend on the first: rows 15, 16 and 56 have a
// parameter only here, so both tables have to be checked for UNDEF separately.
// CALIBRATION_FINISHED (6) shows the last delta first and the initial one second, while
// CALIBRATION_FINISHED_LAST (7) has only the last. CIC_FAILED_TOO_NOISY (69) uses both places for
// its two background noise values.
const CParams::Enum CPopupWindow::m_eText2ParamTable[ENUM_N] = {
    /*  0 */ CParams::SLM_K_SET_AUDIENCE_TIME_STRING,
    /*  1 */ CParams::UNDEF,
    /*  2 */ CParams::UNDEF,
    /*  3 */ CParams::UNDEF,
    /*  4 */ CParams::UNDEF,
    /*  5 */ CParams::UNDEF,
    /*  6 */ CParams::SENSOR_CALIB_DELTA_INITIAL_POPUP,
    /*  7 */ CParams::UNDEF,
    /*  8 */ CParams::UNDEF,
    /*  9 */ CParams::UNDEF,
    /* 10 */ CParams::UNDEF,
    /* 11 */ CParams::UNDEF,
    /* 12 */ CParams::UNDEF,
    /* 13 */ CParams::UNDEF,
    /* 14 */ CParams::UNDEF,
    /* 15 */ CParams::REPORTING_ERROR_PATH,
    /* 16 */ CParams::REPORTING_ERROR_PATH,
    /* 17 */ CParams::UNDEF,
    /* 18 */ CParams::UNDEF,
    /* 19 */ CParams::CURRENT_MEASUREMENT_NAME,
    /* 20 */ CParams::UNDEF,
    /* 21 */ CParams::UNDEF,
    /* 22 */ CParams::UNDEF,
    /* 23 */ CParams::UNDEF,
    /* 24 */ CParams::UNDEF,
    /* 25 */ CParams::UNDEF,
    /* 26 */ CParams::UNDEF,
    /* 27 */ CParams::UNDEF,
    /* 28 */ CParams::UNDEF,
    /* 29 */ CParams::UNDEF,
    /* 30 */ CParams::UNDEF,
    /* 31 */ CParams::UNDEF,
    /* 32 */ CParams::UNDEF,
    /* 33 */ CParams::UNDEF,
    /* 34 */ CParams::UNDEF,
    /* 35 */ CParams::UNDEF,
    /* 36 */ CParams::UNDEF,
    /* 37 */ CParams::UNDEF,
    /* 38 */ CParams::UNDEF,
    /* 39 */ CParams::CONFIG_LOAD_PARSER_ERROR_TEXT,
    /* 40 */ CParams::CONFIG_LOAD_PARSER_ERROR_TEXT,
    /* 41 */ CParams::UNDEF,
    /* 42 */ CParams::UNDEF,
    /* 43 */ CParams::UNDEF,
    /* 44 */ CParams::UNDEF,
    /* 45 */ CParams::UNDEF,
    /* 46 */ CParams::UNDEF,
    /* 47 */ CParams::UNDEF,
    /* 48 */ CParams::UNDEF,
    /* 49 */ CParams::UNDEF,
    /* 50 */ CParams::UNDEF,
    /* 51 */ CParams::UNDEF,
    /* 52 */ CParams::UNDEF,
    /* 53 */ CParams::UNDEF,
    /* 54 */ CParams::UNDEF,
    /* 55 */ CParams::UNDEF,
    /* 56 */ CParams::USB_ETH_INVALID_ADAPTER,
    /* 57 */ CParams::UNDEF,
    /* 58 */ CParams::UNDEF,
    /* 59 */ CParams::UNDEF,
    /* 60 */ CParams::UNDEF,
    /* 61 */ CParams::UNDEF,
    /* 62 */ CParams::UNDEF,
    /* 63 */ CParams::UNDEF,
    /* 64 */ CParams::UNDEF,
    /* 65 */ CParams::UNDEF,
    /* 66 */ CParams::UNDEF,
    /* 67 */ CParams::UNDEF,
    /* 68 */ CParams::UNDEF,
    /* 69 */ CParams::SLM_CIC_F2_BACKGROUND_NOISE,
    /* 70 */ CParams::UNDEF,
    /* 71 */ CParams::UNDEF,
};

// CUiPopupCommand
const CUiPopupCommand UiPopupCommand;
// NONE is 0, so a command field that was cleared to zero neither opens nor closes a popup.
const uint32_t CUiPopupCommand::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// CLOSE is this set's own member with value 2 and not CPopupButton::CLOSE, since names here are
// looked up in CUiPopupCommand. The two values must not be mixed up after a cast to a number.
const CUiPopupCommand::Enum CUiPopupCommand::m_eEnumTable[ID_N] = {
    NONE, OPEN, CLOSE
};
const char* const CUiPopupCommand::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CHwKey
const CHwKey HwKey;
const uint32_t CHwKey::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// NO_KEY holds position 0, so a zero reads as no key pressed. OK belongs to this set and differs
// in value from CPopupButton::OK (2 here, 3 there); a key press has to be translated to a button,
// not cast.
const CHwKey::Enum CHwKey::m_eEnumTable[ID_N] = {
    NO_KEY, ESC, OK
};
const char* const CHwKey::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CScreenHandling
const CScreenHandling ScreenHandling;
const uint32_t CScreenHandling::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Two ways back, one for a single step and one for all steps. Zero is the single step, so a
// cleared value leads to the smaller change.
const CScreenHandling::Enum CScreenHandling::m_eEnumTable[ID_N] = {
    SCREEN_BACK, SCREEN_ALL_BACK
};
const char* const CScreenHandling::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CInputControlStatus
const CInputControlStatus InputControlStatus;
const uint32_t CInputControlStatus::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The order decides the ids: swapping the two names without changing the enum would break the
// round trip through m_u32IdTable.
const CInputControlStatus::Enum CInputControlStatus::m_eEnumTable[ID_N] = {
    MF, OS
};
const char* const CInputControlStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CWorkingMessage
const CWorkingMessage WorkingMessage;
const uint32_t CWorkingMessage::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// WORKING comes first as the general message; the other four name a particular task. A zeroed
// message number thus shows the general one.
const CWorkingMessage::Enum CWorkingMessage::m_eEnumTable[ID_N] = {
    WORKING, SAVING, STARTING_MEASUREMENT, PREPARING_INSTALLATION, MEASURING_CIC
};
// Only SAVING, at position 1, has a text. The remaining strings are empty, so a reader has to
// expect a zero length and not a null pointer.
const char* const CWorkingMessage::m_pi8ReportTextTable[ENUM_N] = {
    "", "Saving", "", "", ""
};

// CApperanceColorScheme
const CApperanceColorScheme ApperanceColorScheme;
const uint32_t CApperanceColorScheme::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// Two of the three schemes are dark, 0 and 1, and the light one is 2. Only BLUE_LIGHT has to be
// tested to tell light from dark.
const CApperanceColorScheme::Enum CApperanceColorScheme::m_eEnumTable[ID_N] = {
    BLACK_DARK, BLUE_DARK, BLUE_LIGHT
};
const char* const CApperanceColorScheme::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CApperanceLanguage
const CApperanceLanguage ApperanceLanguage;
const uint32_t CApperanceLanguage::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
// The position is the stored form of the language, so a further language belongs behind KOREAN;
// putting it in alphabetical order would turn saved ids into other languages.
const CApperanceLanguage::Enum CApperanceLanguage::m_eEnumTable[ID_N] = {
    ENGLISH, GERMAN, FRENCH, ITALIAN, SPANISH, CHINESE, KOREAN
};
// Seven empty entries, one for each language. The report text tables have no entry per language,
// so their texts are the same whatever language is chosen.
const char* const CApperanceLanguage::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", ""
};

// CDecimalSeparator
const CDecimalSeparator DecimalSeparator;
const uint32_t CDecimalSeparator::m_u32IdTable[ENUM_N] = {
    0, 1
};
// DOT is 0. The table holds members and not characters, so code that formats a number has to map
// the member to '.' or ',' itself.
const CDecimalSeparator::Enum CDecimalSeparator::m_eEnumTable[ID_N] = {
    DOT, COMMA
};
const char* const CDecimalSeparator::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CDisplayBrightness
const CDisplayBrightness DisplayBrightness;
const uint32_t CDisplayBrightness::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
// The number in the name is one higher than the value: LEVEL_1 has position 0 and LEVEL_7 has
// position 6.
const CDisplayBrightness::Enum CDisplayBrightness::m_eEnumTable[ID_N] = {
    LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5, LEVEL_6, LEVEL_7
};
const char* const CDisplayBrightness::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", ""
};
// Turns the value into the level number, value + 1, so that LEVEL_4 with value 3 gives 4. Using
// the value directly would be one step too dark and would give 0 for LEVEL_1.
const uint32_t CDisplayBrightness::m_u32LevelTable[ENUM_N] = {
    1, 2, 3, 4, 5, 6, 7
};
// Brightness of the network LED for the same display level, 32 * (value + 1): LEVEL_1 gives 32,
// LEVEL_4 gives 128, LEVEL_7 gives 224. The lowest level keeps the LED lit, and the highest still
// fits in eight bits. An eighth step would give 256 and no longer would.
const uint32_t CDisplayBrightness::m_u32NetworkLedBrightnessTable[ENUM_N] = {
    32, 64, 96, 128, 160, 192, 224
};

// CDisplayOffTimes
const CDisplayOffTimes DisplayOffTimes;
const uint32_t CDisplayOffTimes::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6
};
// Sorted from short to long with NEVER at the end. The order holds for the members only; the
// seconds table below ends with 0, so its numbers must not be compared to find the longer time.
const CDisplayOffTimes::Enum CDisplayOffTimes::m_eEnumTable[ID_N] = {
    SECONDS5, SECONDS30, MINUTES1, MINUTES5, MINUTES10, HOURS1, NEVER
};
// A double quote marks seconds and a single quote marks minutes. HOURS1 is written in minutes as
// 60', and NEVER has no text, so a display has to supply its own wording for it.
const char* const CDisplayOffTimes::m_pi8ReportTextTable[ENUM_N] = {
    "5\"", "30\"", "1'", "5'", "10'", "60'", ""
};
// Seconds for each member, in step with the texts: 10' is 10 * 60 = 600 and 60' is 3600. The 0 for
// NEVER is a marker and not a time. Code has to test for it before comparing with the idle time,
// since any idle time is already at least 0 and the display would go off at once.
const uint32_t CDisplayOffTimes::m_u32SecondsTable[ENUM_N] = {
    5, 30, 60, 300, 600, 3600, 0
};

}  // namespace Qor_Engine
