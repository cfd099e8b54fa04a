/*
 * Answers, for the current id of a popup, a message window or a popup button, what belongs to it:
 * the parameter objects it works on, its texts, its buttons and the hardware key of a button. All
 * of it comes from constant tables: one set describes the enum members for the shared table base
 * class, a second set adds the rows that the getters read. A getter takes ID, finds the row
 * through popup() or window(), and then resolves a parameter name to an object or creates a button
 * object with the id from the row. Nothing is cached, so a changed ID shows in the next call. The
 * tables are joined by ids and, for popups and buttons, by row position, so a new member has to be
 * entered in each table of its group. Unknown ids fall back to an empty row for popups, to window
 * 0 for windows and to the ESC key for buttons.
 */
#include "Enums/Enums.h"
#include "Parameters/ParametersCatalogue.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
// Short form for the two last columns of the member rows. The last column takes a bit of the
// global state instead where a member depends on one, as kiCemRestrictionsBit does in windows 6
// and 7.
constexpr int8_t N = kEnumsNoRule;

// Ids of EnumsE_POPUP_BUTTON and EnumsE_HW_KEY.
enum class B : uint8_t
{
    // Has to stay 0: a popup row that is left out at the end of kaPopupRows is filled with zeros,
    // and the zero then reads as "no button". The enumerators have no explicit values, so
    // inserting one in the middle shifts all ids after it, and both kaPopupButton and kaButtonKeys
    // have to shift with them.
    EMPTY,
    // Id 1, the member that kaPopupButton marks as the default, so an empty button has to be asked
    // for by its id.
    CANCEL,
    APPLY,
    // Button id 3, whereas the key of the same name is K::OK with id 2. The two enums are scoped,
    // so one can't slip into the place of the other without a cast.
    OK,
    RESET,
    SAVE,
    SKIP,
    ADD,
    CLOSE,
    STOP,
    DELETE,
    // The last id, 11. A button appended after it gets 12, which is past the end of kaButtonKeys
    // until that array grows too; up to then OnGetHwKey gives ESC for it.
    DISCARD,
};
// The order matches the ids in kaHwKey: OnGetHwKey casts the enumerator to its number and sets it
// as the key's ID, so the two lists have to be changed together.
enum class K : uint8_t
{
    // The key of the EMPTY button. It differs from the answer for an id that is no button, which
    // is ESC.
    NO_KEY,
    ESC,
    OK,
};

// One constant for three uses: it sizes kaPopupRows, bounds the index in popup() and is checked
// against the number of members in kaPopups. Raising POPUP_COUNT in the header therefore moves all
// three at once.
constexpr int32_t kiPopupCount = EnumsE_POPUPS::POPUP_COUNT;

// What a popup has beyond its member entry. The row carries no id: its position in kaPopupRows is
// the popup's id, so a row that is inserted or removed in the middle moves the contents of all
// popups behind it. The numbers in the comments at the row ends help to check this by eye.
struct SPopupRow
{
    // Slot numbers and columns differ from slot 4 on, because there is no slot 3: slot 4 is column
    // 3 and slot 5 is column 4. The slots aren't filled from the front. Popup 88 has a name in
    // slot 4 alone and popup 82 starts at slot 2, so a null slot says nothing about the ones after
    // it.
    const char* apszSlot[5];  // parameter names of slots 0, 1, 2, 4, 5; null for none
    // The confirming side where a row has two buttons: OK, APPLY, SAVE or ADD, which kaButtonKeys
    // maps to the OK key. It can be EMPTY while Button2 is set, as in popup 136, whose one button
    // is STOP.
    B Button1;
    // Where both buttons are set, this one is CANCEL or SKIP, and both map to the ESC key. Keep
    // that split in new rows: two buttons with the same key could not be told apart by the key.
    B Button2;
};

// What a window has beyond its member entry. The first text isn't here: it is the first string of
// the window's row in kaPopupWindow, while the parameter that fills it is kept here as Text1Param.
struct SWindowRow
{
    // Needed because the window ids have a gap, from 15 to 27. Window 28 is the sixteenth row,
    // index 15, so the position can't serve as the id as it does for the popups.
    int32_t Id;
    // OnGetTitle dereferences this without a check, so a row has to name a string. The same holds
    // for Text2, where StringsEMPTY stands for "no second text".
    const KitStringConstant* Title;
    const KitStringConstant* Text2;
    // Independent of Text2Param: windows 38, 39 and 55 leave this one null and fill the second
    // text alone, while window 7 fills the first text alone.
    const char* Text1Param;  // null for none
    // A parameter name, not an object, which lets the whole table be a compile-time constant. The
    // object is looked up when OnGetText2Param is called.
    const char* Text2Param;
    // Holds the single button of a window that has one, whatever its kind: window 1 has CANCEL
    // here and nothing in Button2. Window 63 has EMPTY in both places and so offers no button.
    B Button1;
    // Set when the window asks for a decision. The pairs in use are OK or APPLY with CANCEL, and
    // SAVE with DISCARD in window 70; in each pair one button maps to the OK key and the other to
    // ESC.
    B Button2;
};

// CEM restrictions (bit 14 of global state word B) keep a calibration from
// being applied.
constexpr int8_t kiCemRestrictionsBit = kEnumsWordB + 14;

// clang-format off
constexpr SEnumsMember kaPopups[] = {
    {0, "DEFAULT", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "GENERIC_CORE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "SCREEN_LOCK", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "SCREEN_UNLOCK", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "LOGOUT_WEB", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {5, "ZE_VIEW", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "WEBSITE_SETTINGS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {7, "WEBSITE_LOGOUT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {8, "NO_CONNECTION_TO_CORE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {9, "SOC_LOWER_THAN_25", &StringsTXT_BATTERY_LOW, &StringsTXT_WARNING, T::Member, N, N},
    {10, "WINDSHIELD_MOUNTED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {11, "PROGRESS_POPUP_AUDIENCE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {12, "PROGRESS_POPUP_MEASURE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {13, "PANEL_SETTINGS_0", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {14, "PANEL_SETTINGS_1", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {15, "PANEL_SETTINGS_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {16, "PANEL_SETTINGS_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {17, "PANEL_SETTINGS_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {18, "RTA_SETTINGS_LEFT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {19, "RTA_SETTINGS_RIGHT", &StringsEMPTY, &StringsTXT_SETTINGS, T::Member, N, N},
    {20, "WIFI_MORE", &StringsEMPTY, &StringsTXT_WIFI_ADVANCED, T::Member, N, N},
    {21, "PANEL_LIMIT_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {22, "PANEL_OFFSET_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {23, "K1_VALUE_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {24, "K2_VALUE_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {25, "PERCENTILE_SETTER_1", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {26, "PERCENTILE_SETTER_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {27, "PERCENTILE_SETTER_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {28, "PERCENTILE_SETTER_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {29, "PERCENTILE_SETTER_5", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {30, "PERCENTILE_SETTER_6", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {31, "PERCENTILE_SETTER_7", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {32, "CALIBRATOR_LEVEL_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {33, "SENSIVITY_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {34, "WIFI_PASSWORD_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {35, "WEB_PASSWORD_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {36, "WIFI_CONNECTION_ERROR", &StringsTXT_COULD_NOT_ESTABLISH_CONNECTION, &StringsEMPTY, T::Member, N, N},
    {37, "MIC_DETAILS_SENSIVITY", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {38, "MIC_VMD_DETAILS", &StringsEMPTY, &StringsTXT_VMD_DETAILS, T::Member, N, N},
    {39, "SET_TIME_ZONE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {40, "PERCENTILE_SIGNAL_SELECTION", &StringsEMPTY, &StringsTXT_WIDEBAND_SOURCE, T::Member, N, N},
    {41, "QUICK_MENU", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {42, "SET_TIMER", &StringsEMPTY, &StringsTIME_MODE, T::Member, N, N},
    {43, "PERCENTILE_VALUES_TO_DEFAULT", &StringsTXT_SET_PERCENTILE_MESSAGE, &StringsTXT_SET_PERCENTILE_CAPTION, T::Member, N, N},
    {44, "UNDO_MANUAL_ADJUSTMENT", &StringsTXT_UPOPUP_UNDO_ADJUSTMENT, &StringsTXT_UNDO, T::Member, N, N},
    {45, "K_SET_CLEAR_ALL", &StringsTXT_UPOPUP_CLEAR_ALL_VALUES, &StringsTXT_SLM_K_SET_CLEAR_ALL, T::Member, N, N},
    {46, "ASK_FOR_FORGET_ALL_NETWORKS", &StringsTXT_FORGET_ALL_NETWORKS_POPUP_MESSAGE, &StringsTXT_WARNING, T::Member, N, N},
    {47, "SET_EQ_T_VALUES_TO_DEFAULT", &StringsTXT_RESET_EQT_MESSAGE, &StringsTXT_RESET_EQT_CAPTION, T::Member, N, N},
    {48, "RECORDING_SIGNAL_1", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {49, "RECORDING_SIGNAL_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {50, "RECORDING_SIGNAL_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {51, "RECORDING_SIGNAL_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {52, "RECORDING_SIGNAL_5", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {53, "RECORDING_SIGNAL_6", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {54, "RECORDING_SIGNAL_7", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {55, "RECORDING_SIGNAL_8", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {56, "RECORDING_SIGNAL_9", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {57, "RECORDING_SIGNAL_10", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {58, "RECORDING_SIGNAL_ADD", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {59, "MAIN_MENU", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {60, "PROJECT_NAME_EDITOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {61, "ADD_HIDDEN_NETWORK", &StringsEMPTY, &StringsTXT_ADD_NETWORK, T::Member, N, N},
    {62, "SET_HIDDEN_NW_SSID", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {63, "SET_HIDDEN_NW_USERNAME", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {64, "SET_HIDDEN_NW_PW", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {65, "FW_DETAILS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {66, "X_Zoom", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {67, "Y_Zoom", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {68, "FILE_SELECTOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {69, "AUTO_SAVE_ON", &StringsEMPTY, &StringsTXT_AUTOSAVE_SAVE_RESULT, T::Member, N, N},
    {70, "AUTO_SAVE_ASSISTED_COMMENT", &StringsEMPTY, &StringsTXT_AUTOSAVE_SAVE_RESULT, T::Member, N, N},
    {71, "REPORT_COMMENT_EDITOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {72, "AUTO_SAVE_ASSISTED_NO_COMMENT", &StringsEMPTY, &StringsTXT_AUTOSAVE_SAVE_RESULT, T::Member, N, N},
    {73, "AUTO_SAVE_OFF", &StringsEMPTY, &StringsTXT_AUTOSAVE_SAVE_RESULT, T::Member, N, N},
    {74, "PREFIX_EDITOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {75, "GLIDING_EQ_T1", &StringsTXT_AVERAGE_TIME, &StringsTXT_AVERAGE_TIME, T::Member, N, N},
    {76, "GLIDING_EQ_T2", &StringsTXT_AVERAGE_TIME, &StringsTXT_AVERAGE_TIME, T::Member, N, N},
    {77, "GLIDING_EQ_T3", &StringsTXT_AVERAGE_TIME, &StringsTXT_AVERAGE_TIME, T::Member, N, N},
    {78, "GLIDING_EQ_T4", &StringsTXT_AVERAGE_TIME, &StringsTXT_AVERAGE_TIME, T::Member, N, N},
    {79, "Debug_Font", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {80, "STORAGE_FORMAT", &StringsEMPTY, &StringsTXT_STORAGE_FORMAT_TITLE, T::Member, N, N},
    {81, "NO_PW_SET", &StringsTXT_SET_PASSWORD_FIRST, &StringsTXT_WARNING, T::Member, N, N},
    {82, "PROJECT_SELECTOR", &StringsEMPTY, &StringsTXT_SELECT_PROJECT, T::Member, N, N},
    {83, "PROJECT_NEW", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {84, "FILE_EXPLORER_MORE", &StringsEMPTY, &StringsTXT_FILE_EXPLORER_SELECT_ACTION, T::Member, N, N},
    {85, "FILE_EXPLORER_INFO", &StringsEMPTY, &StringsTXT_INFO, T::Member, N, N},
    {86, "FILE_EXPLORER_DELETE", &StringsEMPTY, &StringsTXT_WARNING, T::Member, N, N},
    {87, "FILE_HISTORY", &StringsEMPTY, &StringsTXT_HISTORY, T::Member, N, N},
    {88, "SHUT_DOWN", &StringsEMPTY, &StringsTXT_SHUT_DOWN, T::Member, N, N},
    {89, "WORKING_MESSAGE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {90, "AUTO_SAVE_SERIES", &StringsEMPTY, &StringsTXT_AUTO_SAVE_SERIES, T::Member, N, N},
    {91, "MEAS_SERIES_ADD_MEASUREMENT", &StringsTXT_ADD_RESULT_SERIES, &StringsEMPTY, T::Member, N, N},
    {92, "SHUT_DOWN_IN_PROGRESS", &StringsTXT_SHUT_DOWN, &StringsEMPTY, T::Member, N, N},
    {93, "RESTART_IN_PROGRESS", &StringsTXT_RESTART, &StringsEMPTY, T::Member, N, N},
    {94, "STARTING_MESSAGE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {95, "CONNECTED_WIFI_MORE", &StringsEMPTY, &StringsTXT_CURRENT_NETWORK, T::Member, N, N},
    {96, "MIN_TRIGGER_LEVEL_SET_RT60", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {97, "RT60_SETTINGS_LEFT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {98, "Y_ZOOM_RT60", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {99, "DEVICE_NAME_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {100, "SLM_SERIES_POS_SETTER", &StringsTXT_POSITION, &StringsEMPTY, T::Member, N, N},
    {101, "RT_SERIES_POS_SETTER", &StringsTXT_POSITION, &StringsEMPTY, T::Member, N, N},
    {102, "RT_CYCLE_SETTER", &StringsTXT_CYCLE, &StringsEMPTY, T::Member, N, N},
    {103, "SI_TOP_MENU", &StringsTXT_SI_TOP_MENU_TITLE, &StringsEMPTY, T::Member, N, N},
    {104, "AUTO_SAVE_PARTITION", &StringsEMPTY, &StringsTXT_START_PARTITION, T::Member, N, N},
    {105, "SI_ROOM_SOURCE_VOLUME_INPUT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {106, "SI_ROOM_RECEIVING_VOLUME_INPUT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {107, "SI_PARTITION_AREA_INPUT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {108, "NETWORK_DATA_USAGE", &StringsEMPTY, &StringsTXT_NWM_DATA_USAGE, T::Member, N, N},
    {109, "MIN_TRIGGER_LEVEL_SET_SI", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {110, "Y_ZOOM_SI_RESULT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {111, "CYCLE_DELETION_PROMPT", &StringsEMPTY, &StringsTXT_WARNING, T::Member, N, N},
    {112, "Y_ZOOM_SLM_XT_CHART", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {113, "XT_CHART_SETTINGS_LEFT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {114, "DOTNETSVR_NXR_STATUS", &StringsEMPTY, &StringsTXT_WARNING, T::Member, N, N},
    {115, "FIRMWARE_LOCK_CONFIRMATION", &StringsTXT_FIRMWARE_LOCKING_CONFIRMATION, &StringsTXT_WARNING, T::Member, N, N},
    {116, "SI_ROOM_ANGLE_OF_INCIDENCE_INPUT", &StringsTXT_SI_ANGLE_OF_INCIDENCE, &StringsEMPTY, T::Member, N, N},
    {117, "SI_SOURCE_ROOMS_LIST", &StringsEMPTY, &StringsTXT_SI_IMPORT, T::Member, N, N},
    {118, "SI_RECEIVE_ROOMS_LIST", &StringsEMPTY, &StringsTXT_SI_IMPORT, T::Member, N, N},
    {119, "STIPA_AVERAGING", &StringsEMPTY, &StringsTXT_STIPA_AVERAGING_TITLE, T::Member, N, N},
    {120, "STIPA_NOISE_SETTER_125", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {121, "STIPA_NOISE_SETTER_250", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {122, "STIPA_NOISE_SETTER_500", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {123, "STIPA_NOISE_SETTER_1000", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {124, "STIPA_NOISE_SETTER_2000", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {125, "STIPA_NOISE_SETTER_4000", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {126, "STIPA_NOISE_SETTER_8000", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {127, "STIPA_NOISE_SETTER_LAEQ", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {128, "LOAD_MEASUREMENT_SUCCESS", &StringsEMPTY, &StringsTXT_LOAD, T::Member, N, N},
    {129, "LOAD_MEASUREMENT_INFO", &StringsEMPTY, &StringsTXT_INFO, T::Member, N, N},
    {130, "STIPA_AMBIENT_NOISE_EXPORT", &StringsEMPTY, &StringsTXT_EXPORT, T::Member, N, N},
    {131, "STIPA_AMBIENT_NOISE_IMPORT", &StringsEMPTY, &StringsTXT_IMPORT, T::Member, N, N},
    {132, "STIPA_AMBIENT_NOISE_HISTORY", &StringsEMPTY, &StringsTXT_HISTORY, T::Member, N, N},
    {133, "STIPA_AMBIENT_NOISE_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {134, "STIPA_AN_IMPORT_PROJECT_SELECTOR", &StringsEMPTY, &StringsTXT_SELECT_PROJECT, T::Member, N, N},
    {135, "FILE_EXPLORER_DELETE_PROGRESS", &StringsEMPTY, &StringsTXT_INFO, T::Member, N, N},
    {136, "STIPA_AN_MEASURE_PROGRESS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {137, "LAN_NETWORK_ADVANCED_SETUP", &StringsEMPTY, &StringsTXT_LAN_ADVANCED_SETTINGS, T::Member, N, N},
    {138, "WLAN_NETWORK_ADVANCED_SETUP", &StringsEMPTY, &StringsTXT_WLAN_ADVANCED_SETTINGS, T::Member, N, N},
    {139, "LAN_STATIC_IP_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {140, "WLAN_STATIC_IP_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {141, "LAN_SUBNET_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {142, "WLAN_SUBNET_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {143, "LAN_GATEWAY_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {144, "WLAN_GATEWAY_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {145, "LAN_DNS_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {146, "WLAN_DNS_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {147, "FW_CHECKSUM_VIEWER", &StringsEMPTY, &StringsTXT_FW_CHECKSUM, T::Member, N, N},
    {148, "SENSOR_LOCK_CONFIRMATION", &StringsTXT_SENSOR_ADJ_LOCKING_CONFIRMATION, &StringsTXT_WARNING, T::Member, N, N},
    {149, "SENSOR_ADJ_PASSWORD_SETTER", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {150, "SLM_MARKER_PRE_REC_SETTER", &StringsEMPTY, &StringsTXT_MARKER_PRE_REC_DURATION, T::Member, N, N},
    {151, "SLM_MARKER_MAX_DURATION_SETTER", &StringsEMPTY, &StringsTXT_MARKER_MAX_DURATION, T::Member, N, N},
    {152, "SLM_MARKER_MIN_DURATION_SETTER", &StringsEMPTY, &StringsTXT_MARKER_MIN_DURATION, T::Member, N, N},
    {153, "SLM_MARKER_MAX_RECORDING_SETTER", &StringsEMPTY, &StringsTXT_MARKER_LVL_MAX_REC_TIME, T::Member, N, N},
    {154, "SLM_MARKER_PERIOD_INTERVAL_SETTER", &StringsEMPTY, &StringsTXT_MARKER_PERIOD_INTERVAL, T::Member, N, N},
    {155, "SLM_MARKER_PERIOD_DURATION_SETTER", &StringsEMPTY, &StringsTXT_MARKER_PERIOD_DURATION, T::Member, N, N},
    {156, "SLM_MARKER_SIG_START_THRESH", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {157, "SLM_MARKER_SIG_HYSTERESIS_VALUE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {158, "SLM_MARKER_SIG_START_HOLD_TIME", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {159, "SLM_MARKER_SIG_HYST_HOLD_TIME", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {160, "SLM_MARKER_SIGNAL_SELECTION", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {161, "SLM_MARKER_SIGNAL_DIFF_SELECTION", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {162, "SLM_MARKER_SIG_DIFF_START_THRESH", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {163, "SLM_MARKER_MANUAL_NAME_SET_1", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {164, "SLM_MARKER_MANUAL_NAME_SET_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {165, "SLM_MARKER_MANUAL_NAME_SET_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {166, "SLM_MARKER_MANUAL_NAME_SET_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {167, "SLM_MARKER_MANUAL_NAME_SET_5", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {168, "SLM_MARKER_MANUAL_NAME_SET_6", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {169, "VOICE_NOTE_RECORDER", &StringsEMPTY, &StringsTXT_VOICE_NOTE_POPUP_TITLE, T::Member, N, N},
    {170, "MARKER_KEYPAD_POPUP", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {171, "SLM_MARKER_PERIODIC_OFFSET", &StringsEMPTY, &StringsTXT_MARKER_PERIOD_OFFSET, T::Member, N, N},
};

// By popup id: the parameters of slots 0, 1, 2, 4 and 5, then the two buttons.
constexpr SPopupRow kaPopupRows[kiPopupCount] = {
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 0
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 1
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 2
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 3
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 4
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 5
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 6
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 7
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 8
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 9
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 10
    {{"SLM_K_SET_AUDIENCE_PROGRESS_BAR", nullptr, nullptr, "SLM_K_SET_AUDIENCE_RUN_BUTTON", nullptr}, B::EMPTY, B::CANCEL},  // 11
    {{"SLM_K_SET_MEASURE_PROGRESS_BAR", nullptr, nullptr, "SLM_K_SET_MEASURE_RUN_BUTTON", nullptr}, B::EMPTY, B::CANCEL},  // 12
    {{"SLM_PANEL_1_SIGNAL", "SLM_PANEL_1_LIMIT_ON", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 13
    {{"SLM_PANEL_2_SIGNAL", "SLM_PANEL_2_LIMIT_ON", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 14
    {{"SLM_PANEL_3_SIGNAL", "SLM_PANEL_3_LIMIT_ON", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 15
    {{"SLM_PANEL_4_SIGNAL", "SLM_PANEL_4_LIMIT_ON", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 16
    {{"SLM_PANEL_5_SIGNAL", "SLM_PANEL_5_LIMIT_ON", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 17
    {{"SLM_SPECTRUM_FWTW", "SLM_SPECTRUM_SIGNAL_UI_DASH", "SLM_SPECTRUM_SIGNAL_UI_BAR", nullptr, nullptr}, B::OK, B::CANCEL},  // 18
    {{"SLM_SPECTRUM_OCTRES", "SLM_SPECTRUM_CURSOR_MODE", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 19
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 20
    {{"SLM_WB_LIMIT_RED_LVL", "SLM_WB_LIMIT_LVL_SCALE", "SLM_WB_LIMIT_SIGNAL", nullptr, nullptr}, B::OK, B::EMPTY},  // 21
    {{"SLM_WB_LIMIT_AMBER_LVL", "SLM_WB_LIMIT_LVL_SCALE", "SLM_WB_LIMIT_SIGNAL", nullptr, nullptr}, B::OK, B::EMPTY},  // 22
    {{"SLM_K1", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 23
    {{"SLM_K2", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 24
    {{"SLM_PERCENTILE_1", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 25
    {{"SLM_PERCENTILE_2", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 26
    {{"SLM_PERCENTILE_3", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 27
    {{"SLM_PERCENTILE_4", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 28
    {{"SLM_PERCENTILE_5", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 29
    {{"SLM_PERCENTILE_6", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 30
    {{"SLM_PERCENTILE_7", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 31
    {{"SENSOR_CALIBRATOR_LEVEL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 32
    {{"SENSOR_UI_SENSITIVITY", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 33
    {{"NM_WIFI_PSK", "NM_WIFI_ACCESS_POINT_SELECTED", nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 34
    {{"WEB_ADMIN_PWD_HASH", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 35
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 36
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 37
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 38
    {{"TIME_ZONE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 39
    {{"SLM_WB_PERCENTILE_SOURCE_SELECTION", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 40
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 41
    {{"SLM_TIMER_MODE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 42
    {{"SLM_PERCENTILE_RESET_TO_DEFAULT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 43
    {{"SLM_K_SET_UNDO_MANUAL_ADJUSTMENT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 44
    {{"SLM_K_SET_CLEAR_ALL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 45
    {{"NM_WIFI_FORGET_ALL_AP", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 46
    {{"SLM_GLIDING_RESET_TO_DEFAULT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 47
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 48
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 49
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 50
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 51
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 52
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 53
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 54
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 55
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 56
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 57
    {{"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 58
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 59
    {{"PROJECT_NAME_SAVE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 60
    {{"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 61
    {{"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 62
    {{"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 63
    {{"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 64
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 65
    {{"SLM_SPECTRUM_ZOOM_PAN_X", "SLM_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 66
    {{"SLM_SPECTRUM_ZOOM_PAN_Y", "SLM_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 67
    {{"FILE_EXPLORER_CONTENT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 68
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 69
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "REPORT_COMMENT", nullptr, nullptr}, B::SAVE, B::CANCEL},  // 70
    {{"REPORT_COMMENT", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 71
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, nullptr, nullptr}, B::SAVE, B::CANCEL},  // 72
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "REPORT_COMMENT", "MEASUREMENT_NAME_PREFIX", nullptr}, B::SAVE, B::CANCEL},  // 73
    {{"MEASUREMENT_NAME_PREFIX", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 74
    {{"SLM_GLIDLEQ_1", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 75
    {{"SLM_GLIDLEQ_2", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 76
    {{"SLM_GLIDLEQ_3", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 77
    {{"SLM_GLIDLEQ_4", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 78
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 79
    {{"STORAGE_DEVICE_CURRENT", nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::CANCEL},  // 80
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 81
    {{nullptr, nullptr, "PROJECT_SELECTED", "PROJECT_LIST_SCROLL_IDX", "PROJECT_LIST"}, B::EMPTY, B::EMPTY},  // 82
    {{"PROJECT_NAME_SAVE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 83
    {{"FILE_EXPLORER_MEASUREMENT_METADATA", "FILE_EXPLORER_SELECTED_IDX", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 84
    {{"FILE_EXPLORER_MEASUREMENT_INFO", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 85
    {{"FILE_EXPLORER_MEASUREMENT_METADATA", "FILE_EXPLORER_SELECTED_IDX", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 86
    {{"FILE_HISTORY_CONTENT", nullptr, nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, B::EMPTY, B::EMPTY},  // 87
    {{nullptr, nullptr, nullptr, "SYSTEM_SHUT_DOWN", nullptr}, B::EMPTY, B::CANCEL},  // 88
    {{"WORKING_MESSAGE_TEXT", nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 89
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, B::OK, B::CANCEL},  // 90
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::SAVE, B::CANCEL},  // 91
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::ADD, B::SKIP},  // 92
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::ADD, B::SKIP},  // 93
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 94
    {{"NM_ACTIVE_CONNECTION_STATUS", nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 95
    {{"RT60_MINIMUM_TRIGGER_LEVEL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 96
    {{"RT60_T_MEAS_DASH", "RT60_T_MEAS_BAR", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 97
    {{"RT60_LEVEL_ZOOM_PAN_Y", "RT60_LEVEL_LIVE", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 98
    {{"DEVICE_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 99
    {{"SLM_MEAS_SERIES_NUM_OF_POSITIONS", "SLM_MEAS_SERIES_VISIBLE_POSITION", nullptr, "SLM_MEAS_SERIES_POSITION_INCR", "MEAS_FUNCTION"}, B::EMPTY, B::EMPTY},  // 100
    {{"RT60_MEAS_SERIES_NUM_OF_POSITIONS", "RT60_MEAS_SERIES_VISIBLE_POSITION", nullptr, "RT60_MEAS_SERIES_POSITION_INCR", "MEAS_FUNCTION"}, B::EMPTY, B::EMPTY},  // 101
    {{"RT60_NUM_OF_CYCLES", "RT60_VISIBLE_CYCLE", nullptr, "RT60_CYCLE_INCR", nullptr}, B::EMPTY, B::EMPTY},  // 102
    {{"SI_PARTITION_TYPE", "SI_NUM_OF_SPEAKER_POSITIONS", "MEASUREMENT_NAME_PREFIX", nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 103
    {{"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, B::OK, B::CANCEL},  // 104
    {{"SI_SENDING_ROOM_VOLUME_UI", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 105
    {{"SI_RECEIVING_ROOM_VOLUME_UI", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 106
    {{"SI_PARTITION_AREA_SIZE_UI", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 107
    {{"NM_QOR_CONNECT_STATUS", "NM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M", nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 108
    {{"SI_MINIMUM_TRIGGER_LEVEL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 109
    {{"SI_RESULT_ZOOM_PAN_Y", "SI_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 110
    {{"RT60_NUM_OF_CYCLES", "RT60_VISIBLE_CYCLE", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 111
    {{"SLM_XT_CHART_ZOOM_PAN_Y", "SLM_XT_CHART_DATA", nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 112
    {{"SLM_XT_CHART_GRAPH_1_SIGNAL", "SLM_XT_CHART_GRAPH_2_SIGNAL", nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 113
    {{"DOTNETSVR_NXR_STATUS_STRING", "DOTNETSVR_NXR_CALC_STATUS", nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 114
    {{"FW_UPDATE_LOCK_STATUS", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 115
    {{"SI_ANGLE_OF_INCIDENCE_UI", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 116
    {{"SI_IMPORT_SRC_ROOM_CONTENT", "SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX", "SI_IMPORT_SRC_ROOM_ACTION", nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 117
    {{"SI_IMPORT_RCV_ROOM_CONTENT", "SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX", "SI_IMPORT_RCV_ROOM_ACTION", nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 118
    {{"STIPA_AVERAGE_DATA", "STIPA_NOISE_ADDED", "UNITS_STI", nullptr, nullptr}, B::EMPTY, B::CLOSE},  // 119
    {{"STIPA_AN_SPEC_125", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 120
    {{"STIPA_AN_SPEC_250", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 121
    {{"STIPA_AN_SPEC_500", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 122
    {{"STIPA_AN_SPEC_1K", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 123
    {{"STIPA_AN_SPEC_2K", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 124
    {{"STIPA_AN_SPEC_4K", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 125
    {{"STIPA_AN_SPEC_8K", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 126
    {{"STIPA_AN_WIDE_BAND_LAEQ", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 127
    {{nullptr, nullptr, nullptr, "LOADED_MEASUREMENT_PATH", nullptr}, B::OK, B::EMPTY},  // 128
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 129
    {{nullptr, nullptr, nullptr, "STIPA_AMBIENT_NOISE_FILENAME", nullptr}, B::OK, B::CANCEL},  // 130
    {{nullptr, nullptr, "STIPA_AMBIENT_NOISE_SELECTED", "STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX", "STIPA_AMBIENT_NOISE_LIST"}, B::EMPTY, B::EMPTY},  // 131
    {{nullptr, nullptr, nullptr, "STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX", "STIPA_AMBIENT_NOISE_LIST"}, B::EMPTY, B::EMPTY},  // 132
    {{"STIPA_AMBIENT_NOISE_FILENAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 133
    {{nullptr, nullptr, "STIPA_AN_FOLDER_SELECT", "PROJECT_LIST_SCROLL_IDX", "PROJECT_LIST"}, B::EMPTY, B::EMPTY},  // 134
    {{"FILE_EXPLORER_DELETE_OPERATION_INFO", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 135
    {{"STIPA_AMBIENT_NOISE_PROGRESS", nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::STOP},  // 136
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::APPLY, B::CANCEL},  // 137
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::APPLY, B::CANCEL},  // 138
    {{"NM_LAN_IP_ADDRESS_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 139
    {{"NM_WLAN_IP_ADDRESS_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 140
    {{"NM_LAN_SUBNET_MASK_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 141
    {{"NM_WLAN_SUBNET_MASK_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 142
    {{"NM_LAN_GATEWAY_IP_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 143
    {{"NM_WLAN_GATEWAY_IP_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 144
    {{"NM_LAN_DNS_IP_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 145
    {{"NM_WLAN_DNS_IP_SET", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 146
    {{"FW_CHECKSUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 147
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 148
    {{"SENSOR_ADJUSTMENT_PASSWORD", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 149
    {{"SLM_MARKER_AUDIO_PRE_REC_TIME_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 150
    {{"SLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 151
    {{"SLM_MARKER_BUTTON_MIN_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 152
    {{"SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 153
    {{"SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 154
    {{"SLM_MARKER_PERIODIC_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 155
    {{"SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 156
    {{"SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 157
    {{"SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 158
    {{"SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 159
    {{"SLM_MARKER_LVL_TRIG_SIGNAL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 160
    {{"SLM_MARKER_LVL_TRIG_SIGNAL_DIFF", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 161
    {{"SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 162
    {{"SLM_MARKER_BUTTON_1_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 163
    {{"SLM_MARKER_BUTTON_2_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 164
    {{"SLM_MARKER_BUTTON_3_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 165
    {{"SLM_MARKER_BUTTON_4_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 166
    {{"SLM_MARKER_BUTTON_5_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 167
    {{"SLM_MARKER_BUTTON_6_NAME", nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 168
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, B::OK, B::EMPTY},  // 169
    {{"SLM_MARKER_UI_BUTTON_PANEL_INFO", nullptr, nullptr, nullptr, nullptr}, B::EMPTY, B::EMPTY},  // 170
    {{"SLM_MARKER_PERIODIC_OFFSET_UI_VAL", nullptr, nullptr, nullptr, nullptr}, B::OK, B::CANCEL},  // 171
};

// The members of the message windows, in ascending id order with ids 15 to 27 left free. Windows 6
// and 7, the two that offer APPLY for a finished calibration, carry the CEM restriction bit in the
// last column. Some first texts are shared, for example by windows 11, 35, 36 and 37; there the
// second text in kaWindowRows tells the cases apart. Windows 30 and 31 use one string for both
// texts, and their two parameters make the difference.
constexpr SEnumsMember kaPopupWindow[] = {
    {0, "TEST", &StringsPOPUP_TEST_TEXT_1, &StringsEMPTY, T::Default, N, N},
    {1, "CALIBRATION_RUNNING", &StringsPOPUP_CALIB_RUNNING_TEXT, &StringsEMPTY, T::Member, N, N},
    {2, "CALIB_ERR_INPUT_SIGNAL", &StringsPOPUP_CALIB_INPUT_NOT_STABLE_TEXT, &StringsEMPTY, T::Member, N, N},
    {3, "CALIB_ERR_SENS_RANGE", &StringsPOPUP_CALIB_SENS_OUT_OF_RANGE_TEXT, &StringsEMPTY, T::Member, N, N},
    {4, "CALIB_ERR_DELTA_TO_BIG", &StringsPOPUP_CALIB_DELTA_TO_BIG_TEXT, &StringsEMPTY, T::Member, N, N},
    {5, "CALIB_ERR_INPUT_OVERLOAD", &StringsPOPUP_CALIB_SIGNAL_OVERLOAD, &StringsEMPTY, T::Member, N, N},
    {6, "CALIBRATION_FINISHED", &StringsPOPUP_CALIB_FINISHED_TEXT_1, &StringsEMPTY, T::Member, N, kiCemRestrictionsBit},
    {7, "CALIBRATION_FINISHED_LAST", &StringsPOPUP_CALIB_FINISHED_TEXT_1, &StringsEMPTY, T::Member, N, kiCemRestrictionsBit},
    {8, "CALIB_NOT_STARTED_WHILE_RUNNING", &StringsPOPUP_CALIB_NOT_STARTED_WHILE_RUNNING, &StringsEMPTY, T::Member, N, N},
    {9, "CALIB_DELETE_VMD_USR_DATA", &StringsPOPUP_CALIB_DELETE_VMD_USR_DATA, &StringsEMPTY, T::Member, N, N},
    {10, "CALIB_CLEAR_ALL_SENSOR_DATA", &StringsPOPUP_CALIB_CLEAR_ALL_SENSOR_DATA, &StringsEMPTY, T::Member, N, N},
    {11, "OPEN_PERMISSION_ERROR_RUNNING", &StringsPOPUP_ERROR_TEXT_OPEN, &StringsEMPTY, T::Member, N, N},
    {12, "MEAS_START_ERR_STORAGE_MISSING", &StringsPOPUP_STORING_DATA_IMPOSSIBLE, &StringsEMPTY, T::Member, N, N},
    {13, "MEAS_START_ERR_STORAGE_FULL", &StringsPOPUP_STORING_DATA_IMPOSSIBLE, &StringsEMPTY, T::Member, N, N},
    {14, "STORAGE_FULL_MEAS_STOP", &StringsPOPUP_MEAS_STOP_FULL_TEXT, &StringsEMPTY, T::Member, N, N},
    {28, "FW_UPDATE_SUCCESFUL", &StringsPOPUP_FW_UPDATE_SUCCESSFUL, &StringsEMPTY, T::Member, N, N},
    {29, "FW_UPDATE_FAILED", &StringsPOPUP_FW_UPDATE_FAILED, &StringsEMPTY, T::Member, N, N},
    {30, "CONFIG_LOAD_ERROR_RESPONSE", &StringsPOPUP_CONFIG_ERROR_TEXT, &StringsEMPTY, T::Member, N, N},
    {31, "CONFIG_LOAD_WARNING_RESPONSE", &StringsPOPUP_CONFIG_ERROR_TEXT, &StringsEMPTY, T::Member, N, N},
    {32, "END_MEASUREMENT_SERIES", &StringsPOPUP_END_SERIES_TEXT, &StringsEMPTY, T::Member, N, N},
    {33, "MEASUREMENT_SERIES_FULL", &StringsPOPUP_MEAS_SERIES_FULL_TEXT, &StringsEMPTY, T::Member, N, N},
    {34, "END_PARTITION", &StringsPOPUP_END_PARTITION_TEXT, &StringsEMPTY, T::Member, N, N},
    {35, "OPEN_PERMISSION_ERROR_SAVING", &StringsPOPUP_ERROR_TEXT_OPEN, &StringsEMPTY, T::Member, N, N},
    {36, "OPEN_PATH_ERROR_RUNNING", &StringsPOPUP_ERROR_TEXT_OPEN, &StringsEMPTY, T::Member, N, N},
    {37, "OPEN_PATH_ERROR_SAVING", &StringsPOPUP_ERROR_TEXT_OPEN, &StringsEMPTY, T::Member, N, N},
    {38, "WRITE_ERROR_RUNNING", &StringsPOPUP_WRITE_ERROR_RUNNING, &StringsEMPTY, T::Member, N, N},
    {39, "WRITE_ERROR_SAVING", &StringsPOPUP_WRITE_ERROR_SAVING, &StringsEMPTY, T::Member, N, N},
    {40, "STORAGE_MISSING_MEAS_STOP", &StringsPOPUP_MEAS_STOP_MISSING_TEXT, &StringsEMPTY, T::Member, N, N},
    {41, "STORAGE_MISSING_SAVE", &StringsPOPUP_STORE_REPORT_FAILED_TEXT, &StringsEMPTY, T::Member, N, N},
    {42, "STORAGE_MISSING_PROJECT_START", &StringsPOPUP_START_PARTION_FAILED_TEXT, &StringsEMPTY, T::Member, N, N},
    {43, "STORAGE_MISSING_SERIES_START", &StringsPOPUP_START_MEAS_SERIES_FAILED_TEXT, &StringsEMPTY, T::Member, N, N},
    {44, "BATTERY_SHIPPING_MODE_FAILED", &StringsPOPUP_SHIPPING_MODE_FAILED_TEXT, &StringsEMPTY, T::Member, N, N},
    {45, "RT60_CYCLE_MEMORY_FULL", &StringsPOPUP_DECAY_FULL_TEXT, &StringsEMPTY, T::Member, N, N},
    {46, "RT60_DECAY_OVERLOAD", &StringsPOPUP_DECAY_OVERLOAD, &StringsEMPTY, T::Member, N, N},
    {47, "STORAGE_INCOMPATIBLE", &StringsPOPUP_STORAGE_NOT_USABLE, &StringsEMPTY, T::Member, N, N},
    {48, "STORAGE_READ_ONLY", &StringsPOPUP_STORAGE_NOT_USABLE, &StringsEMPTY, T::Member, N, N},
    {49, "CONNECTION_WATCHDOG_TRIGGERED", &StringsPOPUP_CONN_WD_TRIGGER, &StringsEMPTY, T::Member, N, N},
    {50, "RESTART_AFTER_DRIVE_ERROR", &StringsPOPUP_RESTART_DRIVE_ERROR, &StringsEMPTY, T::Member, N, N},
    {51, "PROGRAM_LOST", &StringsPOPUP_PROGRAM_LOST_TEXT, &StringsEMPTY, T::Member, N, N},
    {52, "OVERLAY_DELETED", &StringsPOPUP_OVERLAY_DELETED_TEXT, &StringsEMPTY, T::Member, N, N},
    {53, "CAL_DATA_WRITE_FAILURE", &StringsPOPUP_VMD_CAL_DATA_WRITE_FAILURE_TEXT, &StringsEMPTY, T::Member, N, N},
    {54, "SDCARD_BAD_FORMAT_FOR_UPDATE", &StringsPOPUP_SDCARD_BAD_FORMAT_FOR_UPDATE_TEXT, &StringsEMPTY, T::Member, N, N},
    {55, "USB_ETH_INVALID_ADAPTER", &StringsTXT_USB_ETH_INVALID_ADAPTER, &StringsEMPTY, T::Member, N, N},
    {56, "SI_IMPORT_CONTAINS_DATA", &StringsTXT_SI_IMPORT_CONTAINS_DATA, &StringsEMPTY, T::Member, N, N},
    {57, "RESUME_FAILED", &StringsTXT_RESUME_MEAUREMENT_FAILED, &StringsEMPTY, T::Member, N, N},
    {58, "STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE", &StringsTXT_STIPA_EXPORT_CONTAINS_AMBIENT_NOISE, &StringsEMPTY, T::Member, N, N},
    {59, "MEASEXPLORER_TOO_MANY_ENTRIES", &StringsTXT_MEASEXPLORER_POPUP_TOO_MANY_ENTRIES, &StringsEMPTY, T::Member, N, N},
    {60, "STIPA_AMBIENT_NOISE_IMPORT_ERROR", &StringsTXT_IMPORT_ERROR_MESSAGE, &StringsEMPTY, T::Member, N, N},
    {61, "MEAS_RESTART_ON_TIME_CORRECTION", &StringsTXT_MEAS_RESTART_ON_TIME_CORRECT, &StringsEMPTY, T::Member, N, N},
    {62, "STORAGE_FORMAT_CONFIRM", &StringsTXT_FORMAT_CONFIRM, &StringsEMPTY, T::Member, N, N},
    {63, "STORAGE_FORMAT_WORKING", &StringsTXT_FORMAT_WORKING, &StringsEMPTY, T::Member, N, N},
    {64, "STORAGE_FORMAT_DONE", &StringsTXT_FORMAT_DONE, &StringsEMPTY, T::Member, N, N},
    {65, "STORAGE_FORMAT_FAILED", &StringsTXT_FORMAT_FAILED, &StringsEMPTY, T::Member, N, N},
    {66, "WRONG_SENSOR_ADJ_PASSWORD", &StringsTXT_WRONG_PASSWORD, &StringsEMPTY, T::Member, N, N},
    {67, "BLOCK_MEAS_WHILE_SCHEDULING", &StringsTXT_BLOCK_MEAS_WHILE_SCHEDULING, &StringsEMPTY, T::Member, N, N},
    {68, "CIC_FAILED_TOO_NOISY", &StringsTXT_CIC_TOO_NOISY, &StringsEMPTY, T::Member, N, N},
    {69, "CIC_FAILED_INTERNAL_ERROR", &StringsTXT_CIC_INTERNAL_ERROR, &StringsEMPTY, T::Member, N, N},
    {70, "END_EMPTY_PARTITION", &StringsPOPUP_END_EMPTY_PARTITION_TEXT, &StringsEMPTY, T::Member, N, N},
    {71, "RT60_NO_DECAY", &StringsPOPUP_RT60_NO_DECAY_TEXT, &StringsEMPTY, T::Member, N, N},
};
// The sequence of the members by id, not by row: it goes up to 71, while the table has 59 rows
// with indexes 0 to 58. It holds the 59 ids once each. Related windows stand together even when
// their ids are far apart: position 12 holds id 35, so that 35 to 39, the open and write errors,
// follow 11, and id 70 follows 34, the other end-of-partition window. A new window needs an entry
// here, a member row above and a row in kaWindowRows.
constexpr int32_t kaiPopupWindowOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 35, 36, 37, 38, 39, 12, 13, 14, 40, 41, 42, 43, 28, 29, 30, 31, 32, 33, 34, 70, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71};

// By window id: title, second text, the parameters that fill the two texts' "§", buttons.
constexpr SWindowRow kaWindowRows[] = {
    {0, &StringsPOPUP_TEST_TITLE, &StringsPOPUP_TEST_TEXT_2, "SLM_PANEL_1_VALUE", "SLM_K_SET_AUDIENCE_TIME_STRING", B::OK, B::EMPTY},
    {1, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, nullptr, nullptr, B::CANCEL, B::EMPTY},
    {2, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {3, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {4, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, "SENSOR_CALIB_DELTA_INITIAL_POPUP", nullptr, B::OK, B::EMPTY},
    {5, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {6, &StringsPOPUP_CALIBRATION_TITLE, &StringsPOPUP_CALIB_FINISHED_TEXT_2, "SENSOR_CALIB_DELTA_LAST_POPUP", "SENSOR_CALIB_DELTA_INITIAL_POPUP", B::APPLY, B::CANCEL},
    {7, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, "SENSOR_CALIB_DELTA_LAST_POPUP", nullptr, B::APPLY, B::CANCEL},
    {8, &StringsPOPUP_CALIBRATION_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {9, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::CANCEL},
    {10, &StringsPOPUP_SENSOR_TYPE_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::CANCEL},
    {11, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_PERMISSION_ERROR_RUNNING, "REPORTING_ERROR_PATH", nullptr, B::OK, B::EMPTY},
    {12, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORAGE_MISSING_TEXT, nullptr, nullptr, B::OK, B::EMPTY},
    {13, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORAGE_FULL_TEXT, nullptr, nullptr, B::OK, B::EMPTY},
    {14, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORED_AS_MEASUREMENT, "PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", B::OK, B::EMPTY},
    {28, &StringsFW_UPDATE_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {29, &StringsFW_UPDATE_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {30, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_CONFIG_ERROR_TEXT, "CONFIG_LOAD_ERROR", "CONFIG_LOAD_PARSER_ERROR_TEXT", B::OK, B::EMPTY},
    {31, &StringsPOPUP_WARNING_TITLE, &StringsPOPUP_CONFIG_ERROR_TEXT, "CONFIG_LOAD_ERROR", "CONFIG_LOAD_PARSER_ERROR_TEXT", B::OK, B::EMPTY},
    {32, &StringsPOPUP_END_SERIES_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::CANCEL},
    {33, &StringsPOPUP_MEAS_SERIES_FULL_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {34, &StringsPOPUP_END_PARTITION_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::CANCEL},
    {35, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_PERMISSION_ERROR_SAVING, "REPORTING_ERROR_PATH", nullptr, B::OK, B::EMPTY},
    {36, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_OPEN_ERROR_RUNNING, "REPORTING_ERROR_PATH", nullptr, B::OK, B::EMPTY},
    {37, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_OPEN_ERROR_SAVING, "REPORTING_ERROR_PATH", nullptr, B::OK, B::EMPTY},
    {38, &StringsPOPUP_ERROR_TITLE, &StringsPLAIN_PARAMETER_TEXT, nullptr, "REPORTING_ERROR_PATH", B::OK, B::EMPTY},
    {39, &StringsPOPUP_ERROR_TITLE, &StringsPLAIN_PARAMETER_TEXT, nullptr, "REPORTING_ERROR_PATH", B::OK, B::EMPTY},
    {40, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {41, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORAGE_MISSING_TEXT, nullptr, nullptr, B::OK, B::EMPTY},
    {42, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORAGE_MISSING_TEXT, nullptr, nullptr, B::OK, B::EMPTY},
    {43, &StringsPOPUP_ERROR_TITLE, &StringsPOPUP_STORAGE_MISSING_TEXT, nullptr, nullptr, B::OK, B::EMPTY},
    {44, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::CANCEL},
    {45, &StringsPOPUP_DECAY_FULL_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {46, &StringsPOPUP_DECAY_FULL_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {47, &StringsPOPUP_WARNING_TITLE, &StringsPOPUP_STORAGE_FILE_SYSTEM_WRONG, "STORAGE_NAME_FOR_POPUP", nullptr, B::OK, B::EMPTY},
    {48, &StringsPOPUP_WARNING_TITLE, &StringsPOPUP_STORAGE_FILE_SYSTEM_ERROR, "STORAGE_NAME_FOR_POPUP", nullptr, B::OK, B::EMPTY},
    {49, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {50, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {51, &StringsPOPUP_PROGRAM_LOST_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {52, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {53, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {54, &StringsPOPUP_SDCARD_BAD_FORMAT_FOR_UPDATE_TITLE, &StringsPOPUP_SDCARD_BAD_FORMAT_FOR_UPDATE_TEXT2, "SDCARD_BAD_FORMAT_FOR_UPDATE", nullptr, B::OK, B::EMPTY},
    {55, &StringsPOPUP_WARNING_TITLE, &StringsTXT_USB_ETH_INVALID_ADAPTER2, nullptr, "USB_ETH_INVALID_ADAPTER", B::OK, B::EMPTY},
    {56, &StringsPOPUP_WARNING_TITLE, &StringsTXT_OVERWRITE_DATA_REQUEST, "SI_IMPORT_OVERWRITE_REQUEST", nullptr, B::OK, B::CANCEL},
    {57, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {58, &StringsPOPUP_WARNING_TITLE, &StringsTXT_OVERWRITE_DATA_REQUEST, "STIPA_AMBIENT_NOISE_FILENAME", nullptr, B::OK, B::CANCEL},
    {59, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, "MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT", nullptr, B::OK, B::EMPTY},
    {60, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {61, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, "AUDIO_CLOCK_TIME_SHIFT", nullptr, B::OK, B::EMPTY},
    {62, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, "STORAGE_NAME_FOR_POPUP", nullptr, B::OK, B::CANCEL},
    {63, &StringsTXT_WORKING, &StringsEMPTY, "STORAGE_NAME_FOR_POPUP", nullptr, B::EMPTY, B::EMPTY},
    {64, &StringsTXT_STORAGE_FORMAT_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {65, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, "STORAGE_NAME_FOR_POPUP", nullptr, B::OK, B::EMPTY},
    {66, &StringsPOPUP_WARNING_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {67, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {68, &StringsPOPUP_ERROR_TITLE, &StringsTXT_CIC_BG_NOISE_F2, "SLM_CIC_F1_BACKGROUND_NOISE", "SLM_CIC_F2_BACKGROUND_NOISE", B::OK, B::EMPTY},
    {69, &StringsPOPUP_ERROR_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
    {70, &StringsPOPUP_END_PARTITION_TITLE, &StringsEMPTY, nullptr, nullptr, B::SAVE, B::DISCARD},
    {71, &StringsPOPUP_DECAY_FULL_TITLE, &StringsEMPTY, nullptr, nullptr, B::OK, B::EMPTY},
};

// Here the default is CANCEL with id 1 and not the first row, unlike the other member tables of
// this unit. Both text columns of a row name the same string. The row order has to follow the
// enumerators of B, because the ids that the popup and window rows hold are cast from there.
constexpr SEnumsMember kaPopupButton[] = {
    {0, "EMPTY", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {1, "CANCEL", &StringsPOPUP_BUTTON_CANCEL, &StringsPOPUP_BUTTON_CANCEL, T::Default, N, N},
    {2, "APPLY", &StringsPOPUP_BUTTON_APPLY, &StringsPOPUP_BUTTON_APPLY, T::Member, N, N},
    {3, "OK", &StringsPOPUP_BUTTON_OK, &StringsPOPUP_BUTTON_OK, T::Member, N, N},
    {4, "RESET", &StringsPOPUP_BUTTON_RESET, &StringsPOPUP_BUTTON_RESET, T::Member, N, N},
    {5, "SAVE", &StringsPOPUP_BUTTON_SAVE, &StringsPOPUP_BUTTON_SAVE, T::Member, N, N},
    {6, "SKIP", &StringsTXT_BTN_SKIP, &StringsTXT_BTN_SKIP, T::Member, N, N},
    {7, "ADD", &StringsTXT_BTN_ADD, &StringsTXT_BTN_ADD, T::Member, N, N},
    {8, "CLOSE", &StringsTXT_BTN_CLOSE, &StringsTXT_BTN_CLOSE, T::Member, N, N},
    {9, "STOP", &StringsUI_EVENT_STOP, &StringsUI_EVENT_STOP, T::Member, N, N},
    {10, "DELETE", &StringsTXT_DELETE, &StringsTXT_DELETE, T::Member, N, N},
    {11, "DISCARD", &StringsTXT_DISCARD, &StringsTXT_DISCARD, T::Member, N, N},
};
// Indexed by button id, so the twelve entries run in the order of B: EMPTY gives no key; APPLY,
// OK, RESET, SAVE, ADD and CLOSE give OK; CANCEL, SKIP, STOP, DELETE and DISCARD give ESC. Note
// CLOSE, id 8, which is on the OK side. The array takes its size from the list, and nothing checks
// at compile time that it is as long as the enum.
constexpr K kaButtonKeys[] = {K::NO_KEY, K::ESC, K::OK, K::OK, K::OK, K::OK, K::ESC, K::OK, K::OK, K::ESC, K::ESC, K::ESC};
// clang-format on

constexpr SEnumsMember kaHwKey[] = {
    {0, "NO_KEY", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "ESC", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "OK", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};

// The answer for an id that is no popup. The inner braces set all five names to null, so each slot
// gives no object, and both buttons are EMPTY. That equals row 0, but it doesn't change if the
// default popup is ever given contents of its own.
constexpr SPopupRow kNoPopup{{}, B::EMPTY, B::EMPTY};

// Finds the row by position and doesn't fail: an id outside the table gets the empty row. The
// reference points to a constant with static lifetime, so it may be kept, and callers need no
// check before they read the names or buttons.
const SPopupRow& popup(int32_t iId)
{
    // The cast to unsigned lets one comparison cover both ends. An id of -1 becomes 4294967295,
    // which is not below 172, and gives kNoPopup; 171 gives the last row and 172 gives kNoPopup
    // again.
    return static_cast<uint32_t>(iId) < static_cast<uint32_t>(kiPopupCount) ? kaPopupRows[iId] : kNoPopup;
}

// Turns a name from the tables into its parameter object. It is shared by the popup slots and the
// window text parameters, so "no name" means the same in both: a null pointer that the caller has
// to expect.
ParameterParameter* objectNamed(const char* pszName)
{
    // The test keeps the lookup from being called with a null name, which is the usual case in the
    // tables. The names are plain strings, so a misspelt one still compiles and only shows when
    // the lookup runs.
    return pszName ? ParametersObjectByName(pszName) : nullptr;
}

// iSlot 0, 1, 2, 4 or 5.
ParameterParameter* slot(int32_t iId, int iSlot)
{
    // Translates a slot number to its column in apszSlot: 0, 1 and 2 stay, 4 becomes 3 and 5
    // becomes 4. The -1 marks slot 3, which doesn't exist and must not be passed, since the value
    // is used as an index without a check. The getters below pass fixed numbers, so the range is
    // kept by them.
    constexpr int kaiColumn[] = {0, 1, 2, -1, 3, 4};
    // For popup 90 and slot 4, kaiColumn gives 3, the name there is "MEASUREMENT_NAME_PREFIX", and
    // its object is returned. Slot 2 of the same popup is null and gives null. An id that is no
    // popup ends in the empty row, so the result is null for each slot.
    return objectNamed(popup(iId).apszSlot[kaiColumn[iSlot]]);
}

// Ids that are no window answer as window 0.
const SWindowRow& window(int32_t iId)
{
    // A search by id, because the gap in the ids rules out direct indexing. The rows may stand in
    // any order apart from the first, and with two rows of the same id the earlier one wins.
    for (const SWindowRow& row : kaWindowRows)
        if (row.Id == iId)
            return row;
    // Reached for the free ids 15 to 27, for negative ids and for ids above 71, and also for a
    // member of kaPopupWindow whose row here was forgotten. Such a window then shows the title,
    // second text and OK button of window 0, which is why the row with id 0 has to stay first.
    return kaWindowRows[0];
}

// Wraps a button id from a row in an enum object, which gives the caller the button's texts and,
// through OnGetHwKey, its key. An object is returned for "no button" as well, with the id EMPTY,
// so callers have to look at the id and not for a null pointer.
EnumsE_POPUP_BUTTON* newButton(B eButton)
{
    // Each call asks for an object of its own. Two reads of the same getter are therefore to be
    // compared by ID and not by pointer.
    auto* pButton = KitNew<EnumsE_POPUP_BUTTON>();
    // Set for EMPTY too, because the table's default member is CANCEL and not the member with id
    // 0. The cast is needed since a scoped enum doesn't convert to a number by itself.
    pButton->OnSetID(static_cast<int32_t>(eButton));
    return pButton;
}
}  // namespace

// A constexpr object at namespace scope is visible in this unit alone unless an earlier
// declaration makes it extern. The declaration in an included header therefore has to come first
// for this table and the three below, or other units that use them fail to link.
constexpr SEnumsTable kEnumsHwKey = EnumsTable(kaHwKey);
// Describes the buttons to the base class, such as their names and texts. The keys are not part of
// it: they are kept apart in kaButtonKeys, and OnGetHwKey joins the two by id.
constexpr SEnumsTable kEnumsPopupButton = EnumsTable(kaPopupButton);
// Built from the members alone; the slots and buttons stay in kaPopupRows. No sequence is passed,
// as the member rows already stand in id order without gaps.
constexpr SEnumsTable kEnumsPopups = EnumsTable(kaPopups);
// The one table here that is given a sequence of its own, which differs from the order of its
// rows.
constexpr SEnumsTable kEnumsPopupWindow = EnumsTable(kaPopupWindow, kaiPopupWindowOrder);

// Stops the build when a popup is added to kaPopups without raising POPUP_COUNT, or the other way
// round. It doesn't cover kaPopupRows: with too many rows that array fails to compile by itself,
// but with too few the last ones are filled with null names and EMPTY buttons without a message.
// After adding a popup, check that its row is there.
static_assert(std::size(kaPopups) == kiPopupCount);

// Gives the hardware key that acts for this button, as an object of its own enum. For the second
// button of window 70, DISCARD with id 11, the array entry is K::ESC, so the returned key has ID
// 1. For SAVE, its first button with id 5, the key is K::OK with ID 2.
EnumsE_HW_KEY* EnumsE_POPUP_BUTTON::OnGetHwKey()
{
    auto* pKey = KitNew<EnumsE_HW_KEY>();
    // Guards the array access, with the cast to unsigned turning negative ids into large numbers
    // that fail the test. The bound is the length of kaButtonKeys and not the number of button
    // members, so the access stays inside the array even if the two lists differ in length.
    const bool bButton = static_cast<uint32_t>(ID) < std::size(kaButtonKeys);
    // The range test has to come before the index, and the conditional operator reads the array
    // only if it passed. An id that is no button gives ESC, the key of the cancelling buttons,
    // while EMPTY is in range and gives NO_KEY.
    pKey->OnSetID(static_cast<int32_t>(bButton ? kaButtonKeys[ID] : K::ESC));
    return pKey;
}

// Slot 0 holds the main object of most popups that have one, such as the value that a setter
// edits. It isn't unique to a popup: popups 48 to 58 all name "SLM_RECORDING_SELECTED_SIGNALS", so
// code that handles them has to tell them apart by the popup's ID. The result is null where the
// popup works without a parameter.
ParameterParameter* EnumsE_POPUPS::OnGetPopupParameter()
{
    return slot(ID, 0);
}

// Holds a companion of slot 0. In popup 13, slot 0 is the signal of the first panel and this one
// is "SLM_PANEL_1_LIMIT_ON"; in popup 66, slot 0 is the zoom parameter and this one is the
// spectrum result.
ParameterParameter* EnumsE_POPUPS::OnGetPopupParameter1()
{
    return slot(ID, 1);
}

// A third object, which few popups have. Popup 18 has the signal of the bars here, next to the
// signal of the dashes in slot 1. The pickers 82, 131 and 134 use it for the selected entry while
// their slots 0 and 1 are null, so a null from the getters above doesn't mean that this one is
// null.
ParameterParameter* EnumsE_POPUPS::OnGetPopupParameter2()
{
    return slot(ID, 2);
}

// Passes the slot number 4 and not the column, which slot() works out as 3. There is no getter for
// slot 3. In popup 88 this is the one object there is, "SYSTEM_SHUT_DOWN"; in the list popups 82,
// 131, 132 and 134 it is the scroll index of the list.
ParameterParameter* EnumsE_POPUPS::OnGetPopupParameter4()
{
    return slot(ID, 4);
}

// The last slot, set in popups 82, 100, 101, 131, 132 and 134. In those popups slot 4 is set as
// well. For 82 and 134 it gives the same object, "PROJECT_LIST", though the selection in slot 2
// differs: "PROJECT_SELECTED" for the first and "STIPA_AN_FOLDER_SELECT" for the second.
ParameterParameter* EnumsE_POPUPS::OnGetPopupParameter5()
{
    return slot(ID, 5);
}

// For popup 70 the row holds SAVE, so the result is a button object with ID 5. An id that is no
// popup goes through the empty row and gives a button with ID 0, not null.
EnumsE_POPUP_BUTTON* EnumsE_POPUPS::OnGetButton1()
{
    return newButton(popup(ID).Button1);
}

// Popup 119 shows why both buttons have to be read: the first is EMPTY, and the one button it has,
// CLOSE, is here. Its key is OK and not ESC, unlike the other buttons that stand in second place.
EnumsE_POPUP_BUTTON* EnumsE_POPUPS::OnGetButton2()
{
    return newButton(popup(ID).Button2);
}

// The row holds the address of a string constant, and the text is fetched from it at the call.
// Many windows share a title, so the title doesn't identify a window. An id that is no window
// gives the title of window 0, not an empty string.
KitString EnumsE_POPUP_WINDOW::OnGetTitle()
{
    return window(ID).Title->Get();
}

// Returns the text as the string constant holds it, with the "§" still in it: the parameter comes
// separately from OnGetText2Param, and the caller has to put the two together. Windows without a
// second text give the text of StringsEMPTY.
KitString EnumsE_POPUP_WINDOW::OnGetText2()
{
    return window(ID).Text2->Get();
}

// The object whose value goes into the first text, which itself comes from the member table. For
// window 6 that is "SENSOR_CALIB_DELTA_LAST_POPUP". A null result means that the first text takes
// no parameter.
ParameterParameter* EnumsE_POPUP_WINDOW::OnGetText1Param()
{
    return objectNamed(window(ID).Text1Param);
}

// For window 6 this is "SENSOR_CALIB_DELTA_INITIAL_POPUP", the same parameter that window 4 uses
// in its first text. Windows 38 and 39 pair it with StringsPLAIN_PARAMETER_TEXT as the second text
// and "REPORTING_ERROR_PATH" as the parameter. An id that is no window gives the parameter of
// window 0 and not null.
ParameterParameter* EnumsE_POPUP_WINDOW::OnGetText2Param()
{
    return objectNamed(window(ID).Text2Param);
}

// Unlike a popup, a window with an unknown id still gets a real button: window 0 has OK here, so
// the result has ID 3. Of the known windows, 63, shown while storage is being formatted, is the
// one with EMPTY in this place.
EnumsE_POPUP_BUTTON* EnumsE_POPUP_WINDOW::OnGetButton1()
{
    return newButton(window(ID).Button1);
}

// EMPTY for windows that only inform, such as 64, and for an id that is no window. Where it is
// set, the button is CANCEL or, in window 70, DISCARD, and the ESC key acts for it.
EnumsE_POPUP_BUTTON* EnumsE_POPUP_WINDOW::OnGetButton2()
{
    return newButton(window(ID).Button2);
}
