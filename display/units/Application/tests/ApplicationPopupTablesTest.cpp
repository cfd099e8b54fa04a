// The rows the dispatcher and the message window copy, transcribed a second
// time from the display's own tables of popup ids and message windows,
// against the enumerations they are read from: a difference is a fault in
// one of the two transcriptions.
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/ParametersCatalogue.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace application_popup_tables_test
{
namespace
{
// Holds the expected contents of the popups and message windows as two static tables and checks
// them field by field against what EnumsE_POPUPS and EnumsE_POPUP_WINDOW answer for the same id.
// The tables hold parameters and buttons as names: expectSlot resolves a parameter name through
// the catalogue and compares objects, while buttonName turns a button object into its name. The
// popup test walks the ids and uses an empty row where none is listed; the window test walks the
// rows, then probes ids that must have no name. The getters without an argument answer for the id
// given to OnSetID, so that call comes first on each new object.
struct SPopupRow
{
    // Key of the row: the popup test looks rows up by this value and not by their position in the
    // array. It must be unique and lie from 0 up to, but not including,
    // EnumsE_POPUPS::POPUP_COUNT, because only those ids are visited and compared.
    int32_t Id;
    // Catalogue names, null where the popup must have no parameter in that place. The index is not
    // the parameter's number from the fourth entry on, since Parameter3 is left out: Slot[3] is
    // Parameter4 and Slot[4] is Parameter5. In row 11, for example, SLM_K_SET_AUDIENCE_RUN_BUTTON
    // stands at index 3 and is therefore expected from OnGetPopupParameter4, while the two nulls
    // before it say that Parameter1 and Parameter2 are unset.
    const char* Slot[5];   // Parameter, Parameter1, Parameter2, Parameter4, Parameter5
    // Name of the button's enumeration value, compared as text. A popup without a first button is
    // written EMPTY, not null: the enumeration must still return a button object whose name is
    // EMPTY. A null button pointer would read as (none) and fail the comparison.
    const char* Button1;
    const char* Button2;
    // Expected short text of the enumeration, from GetTextShortByEnum. It is handed to utf8
    // without a null check, so a popup without a title has an empty string here and not null.
    const char16_t* Title;
    // Expected long text, from GetTextByEnum, under the same rule: empty, never null. Title and
    // text are separate expectations even where they read alike, as in rows 75 to 78, where both
    // are the same words followed by the § sign.
    const char16_t* Text;
};

// clang-format off
// Ids not listed have no parameters, no texts and both buttons EMPTY.
const SPopupRow kaPopupRows[] = {
    {9, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Warning", u"Battery low! Please charge"},
    {10, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {11, {"SLM_K_SET_AUDIENCE_PROGRESS_BAR", nullptr, nullptr, "SLM_K_SET_AUDIENCE_RUN_BUTTON", nullptr}, "EMPTY", "CANCEL", u"", u""},
    {12, {"SLM_K_SET_MEASURE_PROGRESS_BAR", nullptr, nullptr, "SLM_K_SET_MEASURE_RUN_BUTTON", nullptr}, "EMPTY", "CANCEL", u"", u""},
    {13, {"SLM_PANEL_1_SIGNAL", "SLM_PANEL_1_LIMIT_ON", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {14, {"SLM_PANEL_2_SIGNAL", "SLM_PANEL_2_LIMIT_ON", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {15, {"SLM_PANEL_3_SIGNAL", "SLM_PANEL_3_LIMIT_ON", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {16, {"SLM_PANEL_4_SIGNAL", "SLM_PANEL_4_LIMIT_ON", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {17, {"SLM_PANEL_5_SIGNAL", "SLM_PANEL_5_LIMIT_ON", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {18, {"SLM_SPECTRUM_FWTW", "SLM_SPECTRUM_SIGNAL_UI_DASH", "SLM_SPECTRUM_SIGNAL_UI_BAR", nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {19, {"SLM_SPECTRUM_OCTRES", "SLM_SPECTRUM_CURSOR_MODE", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"General", u""},
    {20, {nullptr, nullptr, nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"Wi-Fi Advanced", u""},
    {21, {"SLM_WB_LIMIT_RED_LVL", "SLM_WB_LIMIT_LVL_SCALE", "SLM_WB_LIMIT_SIGNAL", nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {22, {"SLM_WB_LIMIT_AMBER_LVL", "SLM_WB_LIMIT_LVL_SCALE", "SLM_WB_LIMIT_SIGNAL", nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {23, {"SLM_K1", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {24, {"SLM_K2", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {25, {"SLM_PERCENTILE_1", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {26, {"SLM_PERCENTILE_2", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {27, {"SLM_PERCENTILE_3", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {28, {"SLM_PERCENTILE_4", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {29, {"SLM_PERCENTILE_5", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {30, {"SLM_PERCENTILE_6", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {31, {"SLM_PERCENTILE_7", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {32, {"SENSOR_CALIBRATOR_LEVEL", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {33, {"SENSOR_UI_SENSITIVITY", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {34, {"NM_WIFI_PSK", "NM_WIFI_ACCESS_POINT_SELECTED", nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {35, {"WEB_ADMIN_PWD_HASH", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {36, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u"Could not establish a connection"},
    {37, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {38, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Sensor Details", u""},
    {39, {"TIME_ZONE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {40, {"SLM_WB_PERCENTILE_SOURCE_SELECTION", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Based on:", u""},
    {42, {"SLM_TIMER_MODE", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Timer", u""},
    {43, {"SLM_PERCENTILE_RESET_TO_DEFAULT", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Reset Percentiles", u"Reset percentiles to factory settings?"},
    {44, {"SLM_K_SET_UNDO_MANUAL_ADJUSTMENT", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"UNDO", u"Undo manual adjustment? "},
    {45, {"SLM_K_SET_CLEAR_ALL", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Clear All", u"Clear all values?"},
    {46, {"NM_WIFI_FORGET_ALL_AP", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Warning", u"Forget all passwords and added networks?"},
    {47, {"SLM_GLIDING_RESET_TO_DEFAULT", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Set to Default", u"Set average times to default?"},
    {48, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {49, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {50, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {51, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {52, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {53, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {54, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {55, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {56, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {57, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {58, {"SLM_RECORDING_SELECTED_SIGNALS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {60, {"PROJECT_NAME_SAVE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {61, {"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Add Network", u""},
    {62, {"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {63, {"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {64, {"NM_HIDDEN_NETWORK_CONNECT", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {65, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {66, {"SLM_SPECTRUM_ZOOM_PAN_X", "SLM_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {67, {"SLM_SPECTRUM_ZOOM_PAN_Y", "SLM_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {68, {"FILE_EXPLORER_CONTENT", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {69, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"Save Result", u""},
    {70, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "REPORT_COMMENT", nullptr, nullptr}, "SAVE", "CANCEL", u"Save Result", u""},
    {71, {"REPORT_COMMENT", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {72, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, nullptr, nullptr}, "SAVE", "CANCEL", u"Save Result", u""},
    {73, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "REPORT_COMMENT", "MEASUREMENT_NAME_PREFIX", nullptr}, "SAVE", "CANCEL", u"Save Result", u""},
    {74, {"MEASUREMENT_NAME_PREFIX", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {75, {"SLM_GLIDLEQ_1", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Average Time §", u"Average Time §"},
    {76, {"SLM_GLIDLEQ_2", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Average Time §", u"Average Time §"},
    {77, {"SLM_GLIDLEQ_3", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Average Time §", u"Average Time §"},
    {78, {"SLM_GLIDLEQ_4", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Average Time §", u"Average Time §"},
    {79, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {80, {"STORAGE_DEVICE_CURRENT", nullptr, nullptr, nullptr, nullptr}, "EMPTY", "CANCEL", u"Format", u""},
    {81, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Warning", u"Set the password first"},
    {82, {nullptr, nullptr, "PROJECT_SELECTED", "PROJECT_LIST_SCROLL_IDX", "PROJECT_LIST"}, "EMPTY", "EMPTY", u"Select folder", u""},
    {83, {"PROJECT_NAME_SAVE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {84, {"FILE_EXPLORER_MEASUREMENT_METADATA", "FILE_EXPLORER_SELECTED_IDX", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"Select Action", u""},
    {85, {"FILE_EXPLORER_MEASUREMENT_INFO", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Info", u""},
    {86, {"FILE_EXPLORER_MEASUREMENT_METADATA", "FILE_EXPLORER_SELECTED_IDX", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Warning", u""},
    {87, {"FILE_HISTORY_CONTENT", nullptr, nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, "EMPTY", "EMPTY", u"History", u""},
    {88, {nullptr, nullptr, nullptr, "SYSTEM_SHUT_DOWN", nullptr}, "EMPTY", "CANCEL", u"Shutdown", u""},
    {89, {"WORKING_MESSAGE_TEXT", nullptr, nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {90, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, "OK", "CANCEL", u"Measurement Series", u""},
    {91, {nullptr, nullptr, nullptr, nullptr, nullptr}, "SAVE", "CANCEL", u"", u"Save"},
    {92, {nullptr, nullptr, nullptr, nullptr, nullptr}, "ADD", "SKIP", u"", u"Shutdown"},
    {93, {nullptr, nullptr, nullptr, nullptr, nullptr}, "ADD", "SKIP", u"", u"Restart"},
    {95, {"NM_ACTIVE_CONNECTION_STATUS", nullptr, nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"Current Network", u""},
    {96, {"RT60_MINIMUM_TRIGGER_LEVEL", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {97, {"RT60_T_MEAS_DASH", "RT60_T_MEAS_BAR", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {98, {"RT60_LEVEL_ZOOM_PAN_Y", "RT60_LEVEL_LIVE", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {99, {"DEVICE_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {100, {"SLM_MEAS_SERIES_NUM_OF_POSITIONS", "SLM_MEAS_SERIES_VISIBLE_POSITION", nullptr, "SLM_MEAS_SERIES_POSITION_INCR", "MEAS_FUNCTION"}, "EMPTY", "EMPTY", u"", u"Pos #"},
    {101, {"RT60_MEAS_SERIES_NUM_OF_POSITIONS", "RT60_MEAS_SERIES_VISIBLE_POSITION", nullptr, "RT60_MEAS_SERIES_POSITION_INCR", "MEAS_FUNCTION"}, "EMPTY", "EMPTY", u"", u"Pos #"},
    {102, {"RT60_NUM_OF_CYCLES", "RT60_VISIBLE_CYCLE", nullptr, "RT60_CYCLE_INCR", nullptr}, "EMPTY", "EMPTY", u"", u"Decay"},
    {103, {"SI_PARTITION_TYPE", "SI_NUM_OF_SPEAKER_POSITIONS", "MEASUREMENT_NAME_PREFIX", nullptr, nullptr}, "EMPTY", "EMPTY", u"", u"Select measurement"},
    {104, {"PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", nullptr, "MEASUREMENT_NAME_PREFIX", nullptr}, "OK", "CANCEL", u"Start Partition", u""},
    {105, {"SI_SENDING_ROOM_VOLUME_UI", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {106, {"SI_RECEIVING_ROOM_VOLUME_UI", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {107, {"SI_PARTITION_AREA_SIZE_UI", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {108, {"NM_QOR_CONNECT_STATUS", "NM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M", nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Data Usage", u""},
    {109, {"SI_MINIMUM_TRIGGER_LEVEL", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {110, {"SI_RESULT_ZOOM_PAN_Y", "SI_SPECTRUM_RESULT", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {111, {"RT60_NUM_OF_CYCLES", "RT60_VISIBLE_CYCLE", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Warning", u""},
    {112, {"SLM_XT_CHART_ZOOM_PAN_Y", "SLM_XT_CHART_DATA", nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {113, {"SLM_XT_CHART_GRAPH_1_SIGNAL", "SLM_XT_CHART_GRAPH_2_SIGNAL", nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {114, {"DOTNETSVR_NXR_STATUS_STRING", "DOTNETSVR_NXR_CALC_STATUS", nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Warning", u""},
    {115, {"FW_UPDATE_LOCK_STATUS", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Warning", u"FW updates will be disabled.\nThis action cannot be undone."},
    {116, {"SI_ANGLE_OF_INCIDENCE_UI", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u"Angle of Incidence"},
    {117, {"SI_IMPORT_SRC_ROOM_CONTENT", "SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX", "SI_IMPORT_SRC_ROOM_ACTION", nullptr, nullptr}, "EMPTY", "EMPTY", u"Import", u""},
    {118, {"SI_IMPORT_RCV_ROOM_CONTENT", "SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX", "SI_IMPORT_RCV_ROOM_ACTION", nullptr, nullptr}, "EMPTY", "EMPTY", u"Import", u""},
    {119, {"STIPA_AVERAGE_DATA", "STIPA_NOISE_ADDED", "UNITS_STI", nullptr, nullptr}, "EMPTY", "CLOSE", u"Averaging", u""},
    {120, {"STIPA_AN_SPEC_125", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {121, {"STIPA_AN_SPEC_250", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {122, {"STIPA_AN_SPEC_500", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {123, {"STIPA_AN_SPEC_1K", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {124, {"STIPA_AN_SPEC_2K", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {125, {"STIPA_AN_SPEC_4K", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {126, {"STIPA_AN_SPEC_8K", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {127, {"STIPA_AN_WIDE_BAND_LAEQ", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {128, {nullptr, nullptr, nullptr, "LOADED_MEASUREMENT_PATH", nullptr}, "OK", "EMPTY", u"Load", u""},
    {129, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Info", u""},
    {130, {nullptr, nullptr, nullptr, "STIPA_AMBIENT_NOISE_FILENAME", nullptr}, "OK", "CANCEL", u"Export", u""},
    {131, {nullptr, nullptr, "STIPA_AMBIENT_NOISE_SELECTED", "STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX", "STIPA_AMBIENT_NOISE_LIST"}, "EMPTY", "EMPTY", u"Import", u""},
    {132, {nullptr, nullptr, nullptr, "STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX", "STIPA_AMBIENT_NOISE_LIST"}, "EMPTY", "EMPTY", u"History", u""},
    {133, {"STIPA_AMBIENT_NOISE_FILENAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {134, {nullptr, nullptr, "STIPA_AN_FOLDER_SELECT", "PROJECT_LIST_SCROLL_IDX", "PROJECT_LIST"}, "EMPTY", "EMPTY", u"Select folder", u""},
    {135, {"FILE_EXPLORER_DELETE_OPERATION_INFO", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Info", u""},
    {136, {"STIPA_AMBIENT_NOISE_PROGRESS", nullptr, nullptr, nullptr, nullptr}, "EMPTY", "STOP", u"", u""},
    {137, {nullptr, nullptr, nullptr, nullptr, nullptr}, "APPLY", "CANCEL", u"LAN advanced settings", u""},
    {138, {nullptr, nullptr, nullptr, nullptr, nullptr}, "APPLY", "CANCEL", u"Wi-Fi advanced settings", u""},
    {139, {"NM_LAN_IP_ADDRESS_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {140, {"NM_WLAN_IP_ADDRESS_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {141, {"NM_LAN_SUBNET_MASK_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {142, {"NM_WLAN_SUBNET_MASK_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {143, {"NM_LAN_GATEWAY_IP_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {144, {"NM_WLAN_GATEWAY_IP_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {145, {"NM_LAN_DNS_IP_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {146, {"NM_WLAN_DNS_IP_SET", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {147, {"FW_CHECKSUM", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Firmware Checksum", u""},
    {148, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Warning", u"Sensor adjustments will be disabled.\nThis action cannot be undone."},
    {149, {"SENSOR_ADJUSTMENT_PASSWORD", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {150, {"SLM_MARKER_AUDIO_PRE_REC_TIME_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Pre-recording", u""},
    {151, {"SLM_MARKER_BUTTON_MAX_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Max Marker duration", u""},
    {152, {"SLM_MARKER_BUTTON_MIN_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Min Marker duration", u""},
    {153, {"SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Max Recording Time", u""},
    {154, {"SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Interval", u""},
    {155, {"SLM_MARKER_PERIODIC_DURATION_UI_ENUM", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Duration", u""},
    {156, {"SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {157, {"SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {158, {"SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {159, {"SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {160, {"SLM_MARKER_LVL_TRIG_SIGNAL", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {161, {"SLM_MARKER_LVL_TRIG_SIGNAL_DIFF", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"", u""},
    {162, {"SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {163, {"SLM_MARKER_BUTTON_1_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {164, {"SLM_MARKER_BUTTON_2_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {165, {"SLM_MARKER_BUTTON_3_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {166, {"SLM_MARKER_BUTTON_4_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {167, {"SLM_MARKER_BUTTON_5_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {168, {"SLM_MARKER_BUTTON_6_NAME", nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"", u""},
    {169, {nullptr, nullptr, nullptr, nullptr, nullptr}, "OK", "EMPTY", u"Voice Note", u""},
    {170, {"SLM_MARKER_UI_BUTTON_PANEL_INFO", nullptr, nullptr, nullptr, nullptr}, "EMPTY", "EMPTY", u"", u""},
    {171, {"SLM_MARKER_PERIODIC_OFFSET_UI_VAL", nullptr, nullptr, nullptr, nullptr}, "OK", "CANCEL", u"Offset", u""},
};

// One expected message window. It differs from a popup row in three ways: the window has a name of
// its own that is checked, it has two texts with at most one value parameter each, and a missing
// row is not filled in with defaults, because the window ids have gaps.
struct SWindowRow
{
    // Passed to OnSetID and to the lookups that take an id. The rows cover 0 to 14 and 28 to 71;
    // the ids 15 to 27 and 72 are probed separately as having no window, so adding a row for one
    // of them means changing those probes too.
    int32_t Id;
    // Name of the enumeration value itself, not of a parameter. Rows 54 and 55 use the same word
    // here and as a value name; the two are checked apart, this one against GetEnumName and the
    // other through the parameter catalogue.
    const char* Name;
    const char16_t* Title;
    // Text with its § signs still in place: the enumeration is expected to return the pattern, not
    // the text with the value filled in. Null is allowed here alone among the text fields and
    // relaxes the check to any text that is not empty; row 52 is the one that uses it.
    const char16_t* Text1;   // null: a text the table describes, not quotes
    const char16_t* Text2;
    // Parameter for the § in Text1, as Value2 is for the § in Text2; null where that text has no §
    // to fill. Row 38 shows why the two are kept apart: its first text has no §, so Value1 is
    // null, and REPORTING_ERROR_PATH stands in Value2 for the § that makes up the second text.
    const char* Value1;
    const char* Value2;
    // Button names under the same rule as in the popup rows: EMPTY is the name of a button object,
    // not the lack of one. Row 63, shown while formatting runs, has EMPTY for both.
    const char* Button1;
    const char* Button2;
};

// All strings are compared exactly, so line breaks, spaces and spelling are part of the
// expectation. The space before the line break in row 47 and the two spaces before the § in the
// second text of row 6 must stay, or the row no longer agrees with the enumeration. The same holds
// for the popup rows, such as the space at the end of the text of popup 44.
const SWindowRow kaWindowRows[] = {
    {0, "TEST", u"Test Popup Window", u"this is a very nice Test popup to see whether it works § times", u"Greets from the programmer §", "SLM_PANEL_1_VALUE", "SLM_K_SET_AUDIENCE_TIME_STRING", "OK", "EMPTY"},
    {1, "CALIBRATION_RUNNING", u"Calibration", u"Calibration running…", u"", nullptr, nullptr, "CANCEL", "EMPTY"},
    {2, "CALIB_ERR_INPUT_SIGNAL", u"Calibration", u"Calibration failed\nInput signal not stable", u"", nullptr, nullptr, "OK", "EMPTY"},
    {3, "CALIB_ERR_SENS_RANGE", u"Calibration", u"Calibration failed\nSensitivity out of range", u"", nullptr, nullptr, "OK", "EMPTY"},
    {4, "CALIB_ERR_DELTA_TO_BIG", u"Calibration", u"Calibration failed\nDelta from initial too big\n(§)", u"", "SENSOR_CALIB_DELTA_INITIAL_POPUP", nullptr, "OK", "EMPTY"},
    {5, "CALIB_ERR_INPUT_OVERLOAD", u"Calibration", u"Calibration failed\nSignal level too high", u"", nullptr, nullptr, "OK", "EMPTY"},
    {6, "CALIBRATION_FINISHED", u"Calibration", u"Calibration finished\nDelta from last calib.: §", u"Delta from initial:  §", "SENSOR_CALIB_DELTA_LAST_POPUP", "SENSOR_CALIB_DELTA_INITIAL_POPUP", "APPLY", "CANCEL"},
    {7, "CALIBRATION_FINISHED_LAST", u"Calibration", u"Calibration finished\nDelta from last calib.: §", u"", "SENSOR_CALIB_DELTA_LAST_POPUP", nullptr, "APPLY", "CANCEL"},
    {8, "CALIB_NOT_STARTED_WHILE_RUNNING", u"Calibration", u"Calibration not started!\nStop measurement first", u"", nullptr, nullptr, "OK", "EMPTY"},
    {9, "CALIB_DELETE_VMD_USR_DATA", u"Warning", u"Reset sensitivity to initial calibration?", u"", nullptr, nullptr, "OK", "CANCEL"},
    {10, "CALIB_CLEAR_ALL_SENSOR_DATA", u"Sensor Type", u"Delete Sensor Type?", u"", nullptr, nullptr, "OK", "CANCEL"},
    {11, "OPEN_PERMISSION_ERROR_RUNNING", u"Error", u"§", u"Permission denied.\nMeasurement is stopped.", "REPORTING_ERROR_PATH", nullptr, "OK", "EMPTY"},
    {12, "MEAS_START_ERR_STORAGE_MISSING", u"Error", u"No data can be saved.", u"No storage device found.", nullptr, nullptr, "OK", "EMPTY"},
    {13, "MEAS_START_ERR_STORAGE_FULL", u"Error", u"No data can be saved.", u"Storage device is full", nullptr, nullptr, "OK", "EMPTY"},
    {14, "STORAGE_FULL_MEAS_STOP", u"Error", u"Storage device is full.\nMeasurement is stopped.\nData stored in folder\n§", u"as measurement\n§", "PROJECT_NAME_SAVE", "CURRENT_MEASUREMENT_NAME", "OK", "EMPTY"},
    {28, "FW_UPDATE_SUCCESFUL", u"Firmware update", u"Firmware update successful", u"", nullptr, nullptr, "OK", "EMPTY"},
    {29, "FW_UPDATE_FAILED", u"Firmware update", u"Firmware update failed,\nkept previous version", u"", nullptr, nullptr, "OK", "EMPTY"},
    {30, "CONFIG_LOAD_ERROR_RESPONSE", u"Error", u"§", u"§", "CONFIG_LOAD_ERROR", "CONFIG_LOAD_PARSER_ERROR_TEXT", "OK", "EMPTY"},
    {31, "CONFIG_LOAD_WARNING_RESPONSE", u"Warning", u"§", u"§", "CONFIG_LOAD_ERROR", "CONFIG_LOAD_PARSER_ERROR_TEXT", "OK", "EMPTY"},
    {32, "END_MEASUREMENT_SERIES", u"End Series", u"End this\nMeasurement Series?", u"", nullptr, nullptr, "OK", "CANCEL"},
    {33, "MEASUREMENT_SERIES_FULL", u"Measurement Series", u"The maximum number \nof measurements is reached", u"", nullptr, nullptr, "OK", "EMPTY"},
    {34, "END_PARTITION", u"End Partition", u"Save and end this partition?", u"", nullptr, nullptr, "OK", "CANCEL"},
    {35, "OPEN_PERMISSION_ERROR_SAVING", u"Error", u"§", u"Permission denied.", "REPORTING_ERROR_PATH", nullptr, "OK", "EMPTY"},
    {36, "OPEN_PATH_ERROR_RUNNING", u"Error", u"§", u"Measurement is stopped.", "REPORTING_ERROR_PATH", nullptr, "OK", "EMPTY"},
    {37, "OPEN_PATH_ERROR_SAVING", u"Error", u"§", u"could not be created.", "REPORTING_ERROR_PATH", nullptr, "OK", "EMPTY"},
    {38, "WRITE_ERROR_RUNNING", u"Error", u"Measurement is stopped.\nCould not write to file", u"§", nullptr, "REPORTING_ERROR_PATH", "OK", "EMPTY"},
    {39, "WRITE_ERROR_SAVING", u"Error", u"Could not write to file", u"§", nullptr, "REPORTING_ERROR_PATH", "OK", "EMPTY"},
    {40, "STORAGE_MISSING_MEAS_STOP", u"Error", u"No storage medium available.\nMeasurement is stopped", u"", nullptr, nullptr, "OK", "EMPTY"},
    {41, "STORAGE_MISSING_SAVE", u"Error", u"Cannot save data.", u"No storage device found.", nullptr, nullptr, "OK", "EMPTY"},
    {42, "STORAGE_MISSING_PROJECT_START", u"Error", u"Cannot start the project.", u"No storage device found.", nullptr, nullptr, "OK", "EMPTY"},
    {43, "STORAGE_MISSING_SERIES_START", u"Error", u"Cannot start measurement series.", u"No storage device found.", nullptr, nullptr, "OK", "EMPTY"},
    {44, "BATTERY_SHIPPING_MODE_FAILED", u"Error", u"Could not set battery into shipping mode!", u"", nullptr, nullptr, "OK", "CANCEL"},
    {45, "RT60_CYCLE_MEMORY_FULL", u"Info", u"Decay memory is full.\nMeasurement is stopped.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {46, "RT60_DECAY_OVERLOAD", u"Info", u"Measurement is stopped.\nRan out of intermediate buffers. Trigger the sound source more slowly.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {47, "STORAGE_INCOMPATIBLE", u"Warning", u"No data can be saved on \ndrive §.", u"It's file system is not supported", "STORAGE_NAME_FOR_POPUP", nullptr, "OK", "EMPTY"},
    {48, "STORAGE_READ_ONLY", u"Warning", u"No data can be saved on \ndrive §.", u"The file system has errors and is read-only.", "STORAGE_NAME_FOR_POPUP", nullptr, "OK", "EMPTY"},
    {49, "CONNECTION_WATCHDOG_TRIGGERED", u"Warning", u"Connection Watchdog is restarting the Zel.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {50, "RESTART_AFTER_DRIVE_ERROR", u"Warning", u"Automatic restart after drive error.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {51, "PROGRAM_LOST", u"Fatal Error!", u"The firmware is damaged. Measurement is no longer possible. Please update firmware to recover! The device will now shut down.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {52, "OVERLAY_DELETED", u"Warning", nullptr, u"", nullptr, nullptr, "OK", "EMPTY"},
    {53, "CAL_DATA_WRITE_FAILURE", u"Warning", u"Failed to write calibration data to microphone", u"", nullptr, nullptr, "OK", "EMPTY"},
    {54, "SDCARD_BAD_FORMAT_FOR_UPDATE", u"Warning", u"§\nwas found on the SD-Card.", u"Format card as FAT-32 for \nmanual firmware update.", "SDCARD_BAD_FORMAT_FOR_UPDATE", nullptr, "OK", "EMPTY"},
    {55, "USB_ETH_INVALID_ADAPTER", u"Warning", u"The detected USB to Ethernet adapter is not compatible and causes the Zel to crash", u"§", nullptr, "USB_ETH_INVALID_ADAPTER", "OK", "EMPTY"},
    {56, "SI_IMPORT_CONTAINS_DATA", u"Warning", u"The active partition already contains § data.", u"Should the data be overwritten?", "SI_IMPORT_OVERWRITE_REQUEST", nullptr, "OK", "CANCEL"},
    {57, "RESUME_FAILED", u"Error", u"Loading the measurement has failed.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {58, "STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE", u"Warning", u"§\nalready exists.", u"Should the data be overwritten?", "STIPA_AMBIENT_NOISE_FILENAME", nullptr, "OK", "CANCEL"},
    {59, "MEASEXPLORER_TOO_MANY_ENTRIES", u"Warning", u"Cannot show \n>§ entries", u"", "MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT", nullptr, "OK", "EMPTY"},
    {60, "STIPA_AMBIENT_NOISE_IMPORT_ERROR", u"Error", u"Invalid file format", u"", nullptr, nullptr, "OK", "EMPTY"},
    {61, "MEAS_RESTART_ON_TIME_CORRECTION", u"Warning", u"The time was corrected to an external source, and the measurement was restarted.\nCorrection: § ms", u"", "AUDIO_CLOCK_TIME_SHIFT", nullptr, "OK", "EMPTY"},
    {62, "STORAGE_FORMAT_CONFIRM", u"Warning", u"Format §?\nAll data on the storage will be erased.", u"", "STORAGE_NAME_FOR_POPUP", nullptr, "OK", "CANCEL"},
    {63, "STORAGE_FORMAT_WORKING", u"Working", u"Formatting § …", u"", "STORAGE_NAME_FOR_POPUP", nullptr, "EMPTY", "EMPTY"},
    {64, "STORAGE_FORMAT_DONE", u"Format", u"Done!", u"", nullptr, nullptr, "OK", "EMPTY"},
    {65, "STORAGE_FORMAT_FAILED", u"Error", u"Formatting of § failed!", u"", "STORAGE_NAME_FOR_POPUP", nullptr, "OK", "EMPTY"},
    {66, "WRONG_SENSOR_ADJ_PASSWORD", u"Warning", u"Incorrect Password!", u"", nullptr, nullptr, "OK", "EMPTY"},
    {67, "BLOCK_MEAS_WHILE_SCHEDULING", u"Error", u"Measurement start not allowed! Daily Measurement is active.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {68, "CIC_FAILED_TOO_NOISY", u"Error", u"Could not measure CIC.\nThe background noise level is too high.\n\nF1: §", u"F2: §", "SLM_CIC_F1_BACKGROUND_NOISE", "SLM_CIC_F2_BACKGROUND_NOISE", "OK", "EMPTY"},
    {69, "CIC_FAILED_INTERNAL_ERROR", u"Error", u"Could not measure CIC.\nAn internal error occurred.", u"", nullptr, nullptr, "OK", "EMPTY"},
    {70, "END_EMPTY_PARTITION", u"End Partition", u"No measurements recorded. Save the partition for a later resume?", u"", nullptr, nullptr, "SAVE", "DISCARD"},
    {71, "RT60_NO_DECAY", u"Info", u"No decay was measured.\nNothing is saved.", u"", nullptr, nullptr, "OK", "EMPTY"},
};
// clang-format on

std::string utf8(const char16_t* psz)
{
    // Sends the table's UTF-16 literal through KitString, so that both sides of a comparison come
    // out of the same conversion. Characters beyond ASCII, such as § and …, then compare equal,
    // and a failure prints as readable text. The pointer is not checked here; a caller with a
    // field that may be null has to test it first, as the window test does for Text1.
    return KitString(psz).ToUtf8();
}

// Describes the object found in a slot for a failure message. It goes from the object's Pid back
// to the catalogue row and takes the name from there, so the message names the wrong parameter
// instead of printing an address. It plays no part in deciding whether a slot is right.
std::string nameOf(ParameterParameter* pParameter)
{
    // An empty slot is a normal finding when a row expects a parameter and the enumeration gives
    // none, so null gets a word of its own before Pid is read.
    if (!pParameter)
        return "(none)";
    // The lookup may find no row for the Pid; the result is tested before its name is used, and
    // the message then says (unnamed).
    const SParametersRow* pRow = ParametersRowByPid(pParameter->Pid);
    return pRow ? pRow->Name : "(unnamed)";
}

// The slot holds the catalogue's object of that name; with no name, none.
void expectSlot(ParameterParameter* pSlot, const char* pszName, const char* pszSlot)
{
    // Adds the slot's label to the trace the caller has already set. A failure then reports both,
    // for example popup 11 and Parameter4, although every slot goes through the same few lines
    // here.
    SCOPED_TRACE(pszSlot);
    // A null name is an expectation in its own right, not a check to skip: a parameter that turns
    // up where the row lists none is a failure, and its name is printed.
    if (!pszName)
    {
        EXPECT_EQ(pSlot, nullptr) << nameOf(pSlot);
        return;
    }
    // Tests the row before testing the enumeration. A misspelled name in the table is reported as
    // such here, not as a wrong slot further down. ASSERT_NE returns from this function only, so
    // the caller goes on with the remaining slots; it also requires that the function returns
    // void.
    ASSERT_NE(ParametersRowByName(pszName), nullptr) << pszName << " is no parameter of the catalogue";
    // Compares addresses, not names or values: the slot must refer to the very object the
    // catalogue gives for the name. Another object with equal content would fail. The text after
    // the comparison is built only on failure, and here nameOf may meet a null slot.
    EXPECT_EQ(pSlot, ParametersObjectByName(pszName)) << "holds " << nameOf(pSlot) << ", not " << pszName;
}

// Turns a button object into the form the tables use, by asking the button for the name of its own
// ID. It returns (none) for a null pointer, a word no row contains, so a missing button always
// shows up as a difference and cannot pass for EMPTY.
std::string buttonName(EnumsE_POPUP_BUTTON* pButton)
{
    return pButton ? pButton->GetEnumName(pButton->ID).ToUtf8() : "(none)";
}

// Shared by both tests. It adds nothing but the harness, since the tables are constants and the
// objects under test are created inside the test bodies.
class ApplicationPopupTablesTest : public ::testing::Test
{
protected:
    // Being a fixture member, it is constructed before a test body starts and destroyed after the
    // body has ended. The KitRef objects are locals of the bodies, so they are released while the
    // harness still exists. Each test gets a harness of its own.
    KitHarness m_Kit;
};

// Runs through every id the enumeration counts, not only the listed ones, so that a popup which
// gained a parameter, a text or a button without a row here is found as well. The checks do not
// abort the loop: one run reports the differences of all ids.
TEST_F(ApplicationPopupTablesTest, EveryPopupIdsRowAgreesWithThePopupEnumeration)
{
    // Index from id to row. It holds pointers into kaPopupRows, which has static storage, so they
    // stay valid for the whole test and no row is copied.
    std::map<int32_t, const SPopupRow*> listed;
    // With two rows of the same id the later one replaces the earlier, and the earlier is then
    // never compared.
    for (const SPopupRow& row : kaPopupRows)
        listed[row.Id] = &row;
    // Stands in for ids without a row, such as 0 to 8, 41, 59 and 94. The empty braces make all
    // five slots null, so such an id is checked for having no parameters, no texts and two EMPTY
    // buttons. Its own Id of 0 is not read; the loop uses iId throughout.
    const SPopupRow none{0, {}, "EMPTY", "EMPTY", u"", u""};
    // The bound comes from the enumeration, so popups added to it are visited without a change
    // here, and are held to the empty row until they get one of their own.
    for (int32_t iId = 0; iId < EnumsE_POPUPS::POPUP_COUNT; ++iId)
    {
        SCOPED_TRACE(testing::Message() << "popup " << iId);
        // count is asked first because operator[] on a map inserts a null pointer for a missing
        // key, which would then be dereferenced. Both choices are existing rows, so the reference
        // binds to one of them without a copy.
        const SPopupRow& row = listed.count(iId) ? *listed[iId] : none;
        KitRef<EnumsE_POPUPS> popup = KitNew<EnumsE_POPUPS>();
        // Selects the popup the getters below answer for, as they take no id themselves. The
        // object is new for each id, so nothing set for the previous popup can carry over into
        // this one.
        popup->OnSetID(iId);
        expectSlot(popup->OnGetPopupParameter(), row.Slot[0], "Parameter");
        expectSlot(popup->OnGetPopupParameter1(), row.Slot[1], "Parameter1");
        expectSlot(popup->OnGetPopupParameter2(), row.Slot[2], "Parameter2");
        // The rows have no column for Parameter3, Parameter6 and Parameter7, because no popup is
        // expected to use them. They are still checked to be null for every id; a popup that needs
        // one of them calls for a new entry in SPopupRow::Slot and a change to these lines.
        expectSlot(popup->OnGetPopupParameter3(), nullptr, "Parameter3");
        // From here the index and the parameter number part: Slot[3] belongs to Parameter4. For
        // popup 82 this is PROJECT_LIST_SCROLL_IDX, and the next line expects PROJECT_LIST from
        // Slot[4] as Parameter5.
        expectSlot(popup->OnGetPopupParameter4(), row.Slot[3], "Parameter4");
        expectSlot(popup->OnGetPopupParameter5(), row.Slot[4], "Parameter5");
        expectSlot(popup->OnGetPopupParameter6(), nullptr, "Parameter6");
        expectSlot(popup->OnGetPopupParameter7(), nullptr, "Parameter7");
        // The left side is a std::string, so this compares characters and not the address of the
        // literal in the row.
        EXPECT_EQ(buttonName(popup->OnGetButton1()), row.Button1);
        EXPECT_EQ(buttonName(popup->OnGetButton2()), row.Button2);
        // The title is the short text and the row's Text the long one; for popup 9 these are the
        // word Warning and the battery message. Both calls take the id as an argument and do not
        // rely on OnSetID.
        EXPECT_EQ(popup->GetTextShortByEnum(iId).ToUtf8(), utf8(row.Title));
        EXPECT_EQ(popup->GetTextByEnum(iId).ToUtf8(), utf8(row.Text));
    }
}

// Goes by the rows, unlike the popup test, because the window ids are not contiguous. An id that
// has neither a row nor a probe at the end is not looked at, so a new window is checked only once
// it has a row.
TEST_F(ApplicationPopupTablesTest, EveryWindowRowAgreesWithTheWindowEnumeration)
{
    for (const SWindowRow& row : kaWindowRows)
    {
        SCOPED_TRACE(testing::Message() << "window " << row.Id);
        KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
        // Needed before OnGetTitle, OnGetText2 and the parameter and button getters, which take no
        // id. GetEnumName and GetTextByEnum are given the row's id directly.
        window->OnSetID(row.Id);
        EXPECT_EQ(window->GetEnumName(row.Id).ToUtf8(), row.Name);
        EXPECT_EQ(window->OnGetTitle().ToUtf8(), utf8(row.Title));
        // Row 52 gives null because its first text is described in the table and not quoted. The
        // exact comparison is left out for it, but an empty text still fails, so the window cannot
        // lose its message unnoticed.
        if (row.Text1)
            EXPECT_EQ(window->GetTextByEnum(row.Id).ToUtf8(), utf8(row.Text1));
        else
            EXPECT_FALSE(window->GetTextByEnum(row.Id).IsEmpty());
        EXPECT_EQ(window->OnGetText2().ToUtf8(), utf8(row.Text2));
        // A null value name demands that the window offers no parameter for that text. Row 14
        // expects one for each text: PROJECT_NAME_SAVE for the folder in the first and
        // CURRENT_MEASUREMENT_NAME for the measurement in the second.
        expectSlot(window->OnGetText1Param(), row.Value1, "value 1");
        expectSlot(window->OnGetText2Param(), row.Value2, "value 2");
        EXPECT_EQ(buttonName(window->OnGetButton1()), row.Button1);
        EXPECT_EQ(buttonName(window->OnGetButton2()), row.Button2);
    }
    // Ids without a row are no windows.
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    // The gap between row 14 and row 28, both ends included. Each id must give the enumeration's
    // name for not found, which shows that the gap belongs to the enumeration and is not a set of
    // rows left out of the table. No OnSetID is needed, since GetEnumName takes the id.
    for (int32_t iId = 15; iId <= 27; ++iId)
        EXPECT_EQ(window->GetEnumName(iId), EnumsNameNotFound()) << iId;
    // The first id after the last row, 71. A window appended to the enumeration under this id
    // makes the check fail, a reminder that it needs a row above and that this number has to move
    // up.
    EXPECT_EQ(window->GetEnumName(72), EnumsNameNotFound());
}
}  // namespace
}  // namespace application_popup_tables_test
