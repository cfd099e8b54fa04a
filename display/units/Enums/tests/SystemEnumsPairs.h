/*
 * Builds one constant table, kaPairs, whose rows each tie a display enumeration to the service set
 * it mirrors. Every set gets a namespace of its own with an alias S for the service class and an
 * array ka of values and texts; M fills ka by looking each name up in S, and PAIR joins ka to the
 * display class, a factory function and the set object. Numbers therefore come from the service
 * side and texts are the names expected on the display side. Nothing here compares the two: the
 * rows only carry what a comparison needs. The compiler notices a service name that is gone, while
 * a changed number or a differing display text shows only once the rows are compared at run time.
 */
#pragma once
// The system, user-interface and popup enumerations of the display beside
// the service programs' value sets they mirror: the display class, how to
// make a free-standing one, the service set and its members by their C++
// names (a name that is not a member of the set does not compile).

#include "Enums/Enums.h"

#include "BasicDataTypes.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstdint>
#include <span>

namespace systemenumstest
{
using namespace Qor_Engine;

// One row of a ka array. The rows are filled by position inside braces, so the order value, then
// text is part of the contract with M and with the rows written by hand; swapping the two fields
// would stop them from compiling.
struct SName
{
    // Taken from S::Name in a constexpr array, so the member must be a compile-time constant that
    // converts to an unsigned 32-bit number. A negative member would be refused as a narrowing
    // conversion inside the braces.
    uint32_t u32Member;
    const char* pszName;
};

// The service members by their C++ names, so that a renamed or moved member
// on either side shows. Where a name cannot be the same, the display's name
// stands beside the service member.
#define M(Name) {S::Name, #Name}
namespace boolean
{
using S = CBoolean;
// Written out without M, because M uses one word for both halves: M(FALSE_) would give the text
// "FALSE_" with its trailing underscore, while the display's name is "FALSE".
constexpr SName ka[] = {
    {S::FALSE_, "FALSE"}, {S::TRUE_, "TRUE"},
};
}  // namespace boolean
namespace off_on
{
using S = COffOn;
// The plain pattern that the later lists follow. S is resolved where M is used, not where it is
// defined, so here M(OFF) becomes {COffOn::OFF, "OFF"}. Each list needs its own S declared above
// it in the same namespace. The number is whatever the set defines, so moving a row within a list
// changes its position but not its value.
constexpr SName ka[] = {
    M(OFF), M(ON),
};
}  // namespace off_on
namespace core_startup_action
{
using S = CCoreStartupAction;
// The names S and ka repeat in every namespace without clashing, since each pair is local to its
// own; from outside, this list has to be named as core_startup_action::ka.
constexpr SName ka[] = {
    M(DO_RESPOND), M(KEEP_QUIET),
};
}  // namespace core_startup_action
namespace shut_down_action
{
using S = CShutDownAction;
// SHUT_DOWN is also a name in the popups list. The two stay separate because M looks the word up
// in the S of the surrounding namespace, here CShutDownAction and there CPopups, so their numbers
// need not agree.
constexpr SName ka[] = {
    M(SHUT_DOWN), M(REBOOT), M(BATTERY_SHUT_DOWN), M(ALSA_ERROR),
};
}  // namespace shut_down_action
namespace working_message
{
using S = CWorkingMessage;
constexpr SName ka[] = {
    M(WORKING), M(SAVING), M(STARTING_MEASUREMENT), M(PREPARING_INSTALLATION), M(MEASURING_CIC),
};
}  // namespace working_message
namespace hpjack_status
{
using S = CHPJackStatus;
constexpr SName ka[] = {
    M(DETACHED), M(ATTACHED),
};
}  // namespace hpjack_status
namespace gps_status_ui
{
using S = CGpsStatusUI;
// NOT_FIXED contains FIXED, so a text from this list identifies a member only when it is compared
// as a whole.
constexpr SName ka[] = {
    M(NO_GPS), M(NOT_FIXED), M(FIXED),
};
}  // namespace gps_status_ui
namespace apperance_language
{
using S = CApperanceLanguage;
// The spelling APPERANCE has to stay the same in the display class, and the namespace name has to
// match the one given to PAIR, because PAIR glues its first argument onto EnumsE_ and uses its
// third as the namespace. Changing one place alone breaks the build.
constexpr SName ka[] = {
    M(ENGLISH), M(GERMAN), M(FRENCH), M(ITALIAN), M(SPANISH), M(CHINESE), M(KOREAN),
};
}  // namespace apperance_language
namespace apperance_color_scheme
{
using S = CApperanceColorScheme;
constexpr SName ka[] = {
    M(BLACK_DARK), M(BLUE_DARK), M(BLUE_LIGHT),
};
}  // namespace apperance_color_scheme
namespace decimal_separator
{
using S = CDecimalSeparator;
// The texts are the names of the members, not the characters they stand for: a comparison sees
// "DOT" and "COMMA", never a full stop or a comma sign.
constexpr SName ka[] = {
    M(DOT), M(COMMA),
};
}  // namespace decimal_separator
namespace keyboard_layout
{
using S = CKeyboardLayout;
constexpr SName ka[] = {
    M(QWERTY), M(QWERTZ), M(AZERTY),
};
}  // namespace keyboard_layout
namespace display_brightness
{
using S = CDisplayBrightness;
// The digit in a name is only part of the text. What is stored as the number is the value of
// S::LEVEL_1 and so on, so do not work out one from the other.
constexpr SName ka[] = {
    M(LEVEL_1), M(LEVEL_2), M(LEVEL_3), M(LEVEL_4), M(LEVEL_5), M(LEVEL_6), M(LEVEL_7),
};
}  // namespace display_brightness
namespace display_off_times
{
using S = CDisplayOffTimes;
// As with the brightness levels, the figures in the names are not evaluated: for SECONDS30 the row
// holds the member's value in the set and the text "SECONDS30". NEVER is an ordinary row and gets
// no special treatment here.
constexpr SName ka[] = {
    M(SECONDS5), M(SECONDS30), M(MINUTES1), M(MINUTES5), M(MINUTES10), M(HOURS1), M(NEVER),
};
}  // namespace display_off_times
namespace power_source
{
using S = CPowerSource;
// USB appears here and in storage_device_type. Each is read from its own class, so a number from
// one list means nothing in the other.
constexpr SName ka[] = {
    M(NONE), M(USB), M(WALL_ADAPTER),
};
}  // namespace power_source
namespace charging_status
{
using S = CChargingStatus;
constexpr SName ka[] = {
    M(NO), M(SLOW), M(FAST), M(INSUFFICIENT), M(WARNING), M(PRECHARGE),
};
}  // namespace charging_status
namespace state_of_charge_info
{
using S = CStateOfChargeInfo;
constexpr SName ka[] = {
    M(NORMAL), M(LOW), M(CRITICAL),
};
}  // namespace state_of_charge_info
namespace battery_exceptions
{
using S = CBatteryExceptions;
// The suffix _EXCP belongs to the names and stays in the texts, while NOEXCEPTION has none. The
// display side has to carry the same words, suffix included, for the texts to be equal.
constexpr SName ka[] = {
    M(NOEXCEPTION), M(TEMPERATURE_READING_EXCP), M(BMS_EXCP), M(USB_CHARGING_EXCP), M(CHARGER_EXCP),
    M(PACKCODE_READING_FAILED_EXCP), M(PACKCODE_NOT_PROGRAMMED_EXCP), M(PACKCODE_IS_NEWER_EXCP),
};
}  // namespace battery_exceptions
namespace battery_temperature_exception
{
using S = CBatteryTemperatureException;
constexpr SName ka[] = {
    M(NONE), M(NO_DISCHARGE_TMAX), M(NO_DISCHARGE_TMIN), M(NO_CHARGE_TMAX), M(NO_CHARGE_TMIN),
};
}  // namespace battery_temperature_exception
namespace storage_device_type
{
using S = CStorageDeviceType;
// UNKNOWN is used by several of the sets. A list that starts with it gives no hint of which set it
// belongs to; only the alias S above decides that.
constexpr SName ka[] = {
    M(UNKNOWN), M(USB), M(SDCARD),
};
}  // namespace storage_device_type
namespace disk_device_state
{
using S = CDiskDeviceState;
constexpr SName ka[] = {
    M(UNKNOWN), M(MOUNTED), M(UNMOUNTED), M(READ_ONLY), M(INCOMPATIBLE), M(MOUNT_FAIL), M(NO_ERRORS),
    M(FORMATTING),
};
}  // namespace disk_device_state
namespace explorer_entry_type
{
using S = CExplorerEntryType;
// FILE is looked up as S::FILE. The qualification makes the compiler search the service class
// only, so the C library type of the same name does not interfere.
constexpr SName ka[] = {
    M(FILE), M(DIRECTORY), M(PARENT_DIRECTORY), M(TXT), M(WAV), M(RT), M(SI), M(SLM), M(STIPA),
};
}  // namespace explorer_entry_type
namespace explorer_entry_sort_type
{
using S = CExplorerEntrySortType;
constexpr SName ka[] = {
    M(BY_NAME), M(BY_SIZE), M(BY_DATE), M(BY_TYPE),
};
}  // namespace explorer_entry_sort_type
namespace explorer_entry_action
{
using S = CExplorerEntryAction;
// The two halves of M treat the word differently: the text is made from it as written, but S::Name
// is subject to macro replacement first. DELETE is a macro in the Windows headers, so including
// those ahead of this list would change S::DELETE while the text stayed "DELETE".
constexpr SName ka[] = {
    M(OPEN), M(DELETE), M(GET_INFO), M(VIEW), M(RESUME), M(LOAD), M(GET_METADATA), M(RESTRICTED_DELETE),
};
}  // namespace explorer_entry_action
namespace cloud_file_sync_status
{
using S = CCloudFileSyncStatus;
// The RCLONE_ prefix is part of the service names and therefore part of the expected display
// texts; it is not stripped anywhere.
constexpr SName ka[] = {
    M(RCLONE_NOT_CONFIGURED), M(RCLONE_ALL_SYNCED), M(RCLONE_SYNCING), M(RCLONE_FAIL),
};
}  // namespace cloud_file_sync_status
namespace fw_update_status_ui
{
using S = CFirmwareUpdateStatusUI;
// Some names begin with another complete name: READY_TO_INSTALL also opens
// READY_TO_INSTALL_RUNNING and READY_TO_INSTALL_BATTERY_LOW, and DOWNLOADING opens
// DOWNLOADING_OFFLINE. Compare the whole text, since a match on the beginning would hit more than
// one row. The namespace follows the display's shorter name, the class the service's longer one.
constexpr SName ka[] = {
    M(OFFLINE), M(UP_TO_DATE), M(NEW_AVAILABLE), M(DOWNLOADING), M(DOWNLOADING_OFFLINE), M(READY_TO_INSTALL),
    M(READY_TO_INSTALL_RUNNING), M(INSTALLING), M(DOWNLOAD_FAILED), M(READY_TO_INSTALL_BATTERY_LOW),
    M(VALIDATION), M(PACKAGE_CORRUPTED), M(IS_STARTING), M(NO_SPACE), M(FW_UPDATE_IS_LOCKED),
};
}  // namespace fw_update_status_ui
namespace fw_update_button_status
{
using S = CFirmwareUpdateButtonStatus;
// OK also occurs in popup_button, hw_key and remote_response_error. These are four separate
// members of four classes, and an equal text does not imply an equal number.
constexpr SName ka[] = {
    M(INVISIBLE), M(DOWNLOAD), M(CANCEL_DOWNLOAD), M(INSTALL_NOW), M(OK),
};
}  // namespace fw_update_button_status
namespace fw_update_lock_status
{
using S = CFwUpdateLockStatus;
constexpr SName ka[] = {
    M(UNLOCKED), M(LOCKED), M(LOCKABLE),
};
}  // namespace fw_update_lock_status
namespace network_config_mode
{
using S = CNetworkConfigMode;
// STATIC in capitals is an ordinary identifier and does not collide with the C++ keyword, so the
// service name can be used unchanged.
constexpr SName ka[] = {
    M(DHCP), M(STATIC),
};
}  // namespace network_config_mode
namespace nm_active_connection_state
{
using S = CNMActiveConnectionState;
// The states are listed one by one rather than generated from a range, so the numbers may have
// gaps: each row reads its own value from the set, and a row's position says nothing about it.
constexpr SName ka[] = {
    M(UNKNOWN), M(UNMANAGED), M(UNAVAILABLE), M(DISCONNECTED), M(PREPARE), M(CONFIG), M(NEED_AUTH),
    M(IP_CONFIG), M(IP_CHECK), M(SECONDARIES), M(ACTIVATED), M(DEACTIVATING), M(FAILED),
};
}  // namespace nm_active_connection_state
namespace nm_icon_state
{
using S = CNMState;
// The display calls this enumeration NM_ICON_STATE while the service class is CNMState. The names
// of the types differ, so only the PAIR row further down links them; the member names are the same
// on both sides.
constexpr SName ka[] = {
    M(UNKNOWN), M(ETHERNET), M(WIFI_FULL), M(WIFI_HALF), M(WIFI_POOR), M(MOBILE_FULL), M(MOBILE_HALF),
    M(MOBILE_POOR),
};
}  // namespace nm_icon_state
namespace nm_internet_status
{
using S = CInternetStatusEnum;
// Both names also exist in CQorConnectStatusEnum, so this list would still compile with that class
// as S. Check the alias when copying such a block, because the compiler can only object to a name
// the class does not have.
constexpr SName ka[] = {
    M(DISCONNECTED), M(CONNECTED),
};
}  // namespace nm_internet_status
namespace nm_qor_connect_status
{
using S = CQorConnectStatusEnum;
// Holds the two names of nm_internet_status plus THROTTLED. With CInternetStatusEnum as S,
// THROTTLED is the one row that could reveal the mix-up at compile time.
constexpr SName ka[] = {
    M(DISCONNECTED), M(CONNECTED), M(THROTTLED),
};
}  // namespace nm_qor_connect_status
namespace wifi_security
{
using S = CWIFISecurity;
// WPA is the beginning of every other WPA name here, and WPA3 is the beginning of WPA3ENTERPRISE,
// so these texts too have to be compared over their full length.
constexpr SName ka[] = {
    M(NONE), M(WEP), M(WPA), M(WPA2WPA3), M(WPA3), M(WPAENTERPRISE), M(WPA2ENTERPRISE), M(WPA3ENTERPRISE),
};
}  // namespace wifi_security
namespace wifi_signal_strength
{
using S = CWIFISignalStrength;
// All four names occur in CNMState as well, next to its ETHERNET and MOBILE members. The sets are
// still distinct, and a number from one must not be read as a member of the other.
constexpr SName ka[] = {
    M(UNKNOWN), M(WIFI_FULL), M(WIFI_HALF), M(WIFI_POOR),
};
}  // namespace wifi_signal_strength
namespace accessory_device_type
{
using S = CAccessoryDeviceType;
constexpr SName ka[] = {
    M(UNKNOWN), M(WEATHER_STATION), M(GPS), M(KEYPAD), M(SOH_MONITORS), M(NOISE_LOCATOR),
};
}  // namespace accessory_device_type
namespace accessory_explorer_entry_action
{
using S = CAccessoryExplorerEntryAction;
// A list of one is still an array, so ka converts to a span of length 1 and the row in kaPairs
// needs no special form.
constexpr SName ka[] = {
    M(SHOW_DETAILS),
};
}  // namespace accessory_explorer_entry_action
namespace accessory_detailed_view_item
{
using S = CAccessoryDetailedViewItem;
// The length is never written down; it follows from the rows. This list has 26 of them, so its
// span in kaPairs has size 26, and adding a row makes it 27 without any other edit. The count is
// that of the rows given here, not one asked of the set.
constexpr SName ka[] = {
    M(VENDOR), M(SERIAL_NUMBER), M(CONNECTION), M(WIND_SPEED_AVG), M(WIND_DIRECTION_AVG), M(AIR_TEMPERATURE),
    M(AIR_REL_HUMIDITY), M(AIR_PRESSURE), M(RAIN_INTENSITY), M(HAIL_INTENSITY), M(GPS_FIX_STATUS),
    M(GPS_LATITUDE), M(GPS_LONGITUDE), M(VMON_DC_IN), M(IMON_PHANTOM), M(DEVICE_TEMPERATURE),
    M(DEVICE_PRESSURE), M(DIGITAL_IO_IN_OUT), M(MODEL), M(FIRMWARE_VERSION), M(NOISELOC_AZIMUTH),
    M(NOISELOC_ELEVATION), M(NOISELOC_LEVEL_LI), M(NOISELOC_LEVEL_LP), M(CPU_TEMPERATURE), M(RAIN_SCORE),
};
}  // namespace accessory_detailed_view_item
namespace popups
{
using S = CPopups;
// Two rows are written by hand because the display's name differs from the service member:
// DEFAULT_POPUP is paired with "DEFAULT" and LUMEX with "ZE_VIEW", where M would have produced
// "DEFAULT_POPUP" and "LUMEX". For the rest, the letter case is kept exactly as typed, so X_Zoom,
// Y_Zoom and Debug_Font give mixed-case texts beside all-capital ones such as Y_ZOOM_RT60. A
// renamed popup on either side needs either the new word in M or another row by hand.
constexpr SName ka[] = {
    {S::DEFAULT_POPUP, "DEFAULT"}, M(GENERIC_CORE), M(SCREEN_LOCK), M(SCREEN_UNLOCK), M(LOGOUT_WEB), {S::LUMEX,
    "ZE_VIEW"}, M(WEBSITE_SETTINGS), M(WEBSITE_LOGOUT), M(NO_CONNECTION_TO_CORE), M(SOC_LOWER_THAN_25),
    M(WINDSHIELD_MOUNTED), M(PROGRESS_POPUP_AUDIENCE), M(PROGRESS_POPUP_MEASURE), M(PANEL_SETTINGS_0),
    M(PANEL_SETTINGS_1), M(PANEL_SETTINGS_2), M(PANEL_SETTINGS_3), M(PANEL_SETTINGS_4), M(RTA_SETTINGS_LEFT),
    M(RTA_SETTINGS_RIGHT), M(WIFI_MORE), M(PANEL_LIMIT_SETTER), M(PANEL_OFFSET_SETTER), M(K1_VALUE_SETTER),
    M(K2_VALUE_SETTER), M(PERCENTILE_SETTER_1), M(PERCENTILE_SETTER_2), M(PERCENTILE_SETTER_3),
    M(PERCENTILE_SETTER_4), M(PERCENTILE_SETTER_5), M(PERCENTILE_SETTER_6), M(PERCENTILE_SETTER_7),
    M(CALIBRATOR_LEVEL_SETTER), M(SENSIVITY_SETTER), M(WIFI_PASSWORD_SETTER), M(WEB_PASSWORD_SETTER),
    M(WIFI_CONNECTION_ERROR), M(MIC_DETAILS_SENSIVITY), M(MIC_VMD_DETAILS), M(SET_TIME_ZONE),
    M(PERCENTILE_SIGNAL_SELECTION), M(QUICK_MENU), M(SET_TIMER), M(PERCENTILE_VALUES_TO_DEFAULT),
    M(UNDO_MANUAL_ADJUSTMENT), M(K_SET_CLEAR_ALL), M(ASK_FOR_FORGET_ALL_NETWORKS),
    M(SET_EQ_T_VALUES_TO_DEFAULT), M(RECORDING_SIGNAL_1), M(RECORDING_SIGNAL_2), M(RECORDING_SIGNAL_3),
    M(RECORDING_SIGNAL_4), M(RECORDING_SIGNAL_5), M(RECORDING_SIGNAL_6), M(RECORDING_SIGNAL_7),
    M(RECORDING_SIGNAL_8), M(RECORDING_SIGNAL_9), M(RECORDING_SIGNAL_10), M(RECORDING_SIGNAL_ADD), M(MAIN_MENU),
    M(PROJECT_NAME_EDITOR), M(ADD_HIDDEN_NETWORK), M(SET_HIDDEN_NW_SSID), M(SET_HIDDEN_NW_USERNAME),
    M(SET_HIDDEN_NW_PW), M(FW_DETAILS), M(X_Zoom), M(Y_Zoom), M(FILE_SELECTOR), M(AUTO_SAVE_ON),
    M(AUTO_SAVE_ASSISTED_COMMENT), M(REPORT_COMMENT_EDITOR), M(AUTO_SAVE_ASSISTED_NO_COMMENT), M(AUTO_SAVE_OFF),
    M(PREFIX_EDITOR), M(GLIDING_EQ_T1), M(GLIDING_EQ_T2), M(GLIDING_EQ_T3), M(GLIDING_EQ_T4), M(Debug_Font),
    M(STORAGE_FORMAT), M(NO_PW_SET), M(PROJECT_SELECTOR), M(PROJECT_NEW), M(FILE_EXPLORER_MORE),
    M(FILE_EXPLORER_INFO), M(FILE_EXPLORER_DELETE), M(FILE_HISTORY), M(SHUT_DOWN), M(WORKING_MESSAGE),
    M(AUTO_SAVE_SERIES), M(MEAS_SERIES_ADD_MEASUREMENT), M(SHUT_DOWN_IN_PROGRESS), M(RESTART_IN_PROGRESS),
    M(STARTING_MESSAGE), M(CONNECTED_WIFI_MORE), M(MIN_TRIGGER_LEVEL_SET_RT60), M(RT60_SETTINGS_LEFT),
    M(Y_ZOOM_RT60), M(DEVICE_NAME_SETTER), M(SLM_SERIES_POS_SETTER), M(RT_SERIES_POS_SETTER),
    M(RT_CYCLE_SETTER), M(SI_TOP_MENU), M(AUTO_SAVE_PARTITION), M(SI_ROOM_SOURCE_VOLUME_INPUT),
    M(SI_ROOM_RECEIVING_VOLUME_INPUT), M(SI_PARTITION_AREA_INPUT), M(NETWORK_DATA_USAGE),
    M(MIN_TRIGGER_LEVEL_SET_SI), M(Y_ZOOM_SI_RESULT), M(CYCLE_DELETION_PROMPT), M(Y_ZOOM_SLM_XT_CHART),
    M(XT_CHART_SETTINGS_LEFT), M(DOTNETSVR_NXR_STATUS), M(FIRMWARE_LOCK_CONFIRMATION),
    M(SI_ROOM_ANGLE_OF_INCIDENCE_INPUT), M(SI_SOURCE_ROOMS_LIST), M(SI_RECEIVE_ROOMS_LIST), M(STIPA_AVERAGING),
    M(STIPA_NOISE_SETTER_125), M(STIPA_NOISE_SETTER_250), M(STIPA_NOISE_SETTER_500), M(STIPA_NOISE_SETTER_1000),
    M(STIPA_NOISE_SETTER_2000), M(STIPA_NOISE_SETTER_4000), M(STIPA_NOISE_SETTER_8000),
    M(STIPA_NOISE_SETTER_LAEQ), M(LOAD_MEASUREMENT_SUCCESS), M(LOAD_MEASUREMENT_INFO),
    M(STIPA_AMBIENT_NOISE_EXPORT), M(STIPA_AMBIENT_NOISE_IMPORT), M(STIPA_AMBIENT_NOISE_HISTORY),
    M(STIPA_AMBIENT_NOISE_SETTER), M(STIPA_AN_IMPORT_PROJECT_SELECTOR), M(FILE_EXPLORER_DELETE_PROGRESS),
    M(STIPA_AN_MEASURE_PROGRESS), M(LAN_NETWORK_ADVANCED_SETUP), M(WLAN_NETWORK_ADVANCED_SETUP),
    M(LAN_STATIC_IP_SETTER), M(WLAN_STATIC_IP_SETTER), M(LAN_SUBNET_SETTER), M(WLAN_SUBNET_SETTER),
    M(LAN_GATEWAY_SETTER), M(WLAN_GATEWAY_SETTER), M(LAN_DNS_SETTER), M(WLAN_DNS_SETTER), M(FW_CHECKSUM_VIEWER),
    M(SENSOR_LOCK_CONFIRMATION), M(SENSOR_ADJ_PASSWORD_SETTER), M(SLM_MARKER_PRE_REC_SETTER),
    M(SLM_MARKER_MAX_DURATION_SETTER), M(SLM_MARKER_MIN_DURATION_SETTER), M(SLM_MARKER_MAX_RECORDING_SETTER),
    M(SLM_MARKER_PERIOD_INTERVAL_SETTER), M(SLM_MARKER_PERIOD_DURATION_SETTER), M(SLM_MARKER_SIG_START_THRESH),
    M(SLM_MARKER_SIG_HYSTERESIS_VALUE), M(SLM_MARKER_SIG_START_HOLD_TIME), M(SLM_MARKER_SIG_HYST_HOLD_TIME),
    M(SLM_MARKER_SIGNAL_SELECTION), M(SLM_MARKER_SIGNAL_DIFF_SELECTION), M(SLM_MARKER_SIG_DIFF_START_THRESH),
    M(SLM_MARKER_MANUAL_NAME_SET_1), M(SLM_MARKER_MANUAL_NAME_SET_2), M(SLM_MARKER_MANUAL_NAME_SET_3),
    M(SLM_MARKER_MANUAL_NAME_SET_4), M(SLM_MARKER_MANUAL_NAME_SET_5), M(SLM_MARKER_MANUAL_NAME_SET_6),
    M(VOICE_NOTE_RECORDER), M(MARKER_KEYPAD_POPUP), M(SLM_MARKER_PERIODIC_OFFSET),
};
}  // namespace popups
namespace popup_window
{
using S = CPopupWindow;
// The RESERVED names carry their place in the list counted from zero: TEST is 0,
// STORAGE_MISSING_SERIES_START is 23, RESERVED_24 is 24, and after RESERVED_36 comes
// FW_UPDATE_SUCCESFUL at 37. They are members of the service set like the others and are expected
// on the display side too. Every word, FW_UPDATE_SUCCESFUL included, must be spelled as the
// service class spells it, since it serves as the identifier as well as the text.
constexpr SName ka[] = {
    M(TEST), M(CALIBRATION_RUNNING), M(CALIB_ERR_INPUT_SIGNAL), M(CALIB_ERR_SENS_RANGE),
    M(CALIB_ERR_DELTA_TO_BIG), M(CALIB_ERR_INPUT_OVERLOAD), M(CALIBRATION_FINISHED),
    M(CALIBRATION_FINISHED_LAST), M(CALIB_NOT_STARTED_WHILE_RUNNING), M(CALIB_DELETE_VMD_USR_DATA),
    M(CALIB_CLEAR_ALL_SENSOR_DATA), M(OPEN_PERMISSION_ERROR_RUNNING), M(OPEN_PERMISSION_ERROR_SAVING),
    M(OPEN_PATH_ERROR_RUNNING), M(OPEN_PATH_ERROR_SAVING), M(WRITE_ERROR_RUNNING), M(WRITE_ERROR_SAVING),
    M(MEAS_START_ERR_STORAGE_MISSING), M(MEAS_START_ERR_STORAGE_FULL), M(STORAGE_FULL_MEAS_STOP),
    M(STORAGE_MISSING_MEAS_STOP), M(STORAGE_MISSING_SAVE), M(STORAGE_MISSING_PROJECT_START),
    M(STORAGE_MISSING_SERIES_START), M(RESERVED_24), M(RESERVED_25), M(RESERVED_26), M(RESERVED_27),
    M(RESERVED_28), M(RESERVED_29), M(RESERVED_30), M(RESERVED_31), M(RESERVED_32), M(RESERVED_33),
    M(RESERVED_34), M(RESERVED_35), M(RESERVED_36), M(FW_UPDATE_SUCCESFUL), M(FW_UPDATE_FAILED),
    M(CONFIG_LOAD_ERROR_RESPONSE), M(CONFIG_LOAD_WARNING_RESPONSE), M(END_MEASUREMENT_SERIES),
    M(MEASUREMENT_SERIES_FULL), M(END_PARTITION), M(END_EMPTY_PARTITION), M(BATTERY_SHIPPING_MODE_FAILED),
    M(RT60_CYCLE_MEMORY_FULL), M(RT60_DECAY_OVERLOAD), M(STORAGE_INCOMPATIBLE), M(STORAGE_READ_ONLY),
    M(CONNECTION_WATCHDOG_TRIGGERED), M(RESTART_AFTER_DRIVE_ERROR), M(PROGRAM_LOST), M(OVERLAY_DELETED),
    M(CAL_DATA_WRITE_FAILURE), M(SDCARD_BAD_FORMAT_FOR_UPDATE), M(USB_ETH_INVALID_ADAPTER),
    M(SI_IMPORT_CONTAINS_DATA), M(RESUME_FAILED), M(STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE),
    M(MEASEXPLORER_TOO_MANY_ENTRIES), M(STIPA_AMBIENT_NOISE_IMPORT_ERROR), M(MEAS_RESTART_ON_TIME_CORRECTION),
    M(STORAGE_FORMAT_CONFIRM), M(STORAGE_FORMAT_WORKING), M(STORAGE_FORMAT_DONE), M(STORAGE_FORMAT_FAILED),
    M(WRONG_SENSOR_ADJ_PASSWORD), M(BLOCK_MEAS_WHILE_SCHEDULING), M(CIC_FAILED_TOO_NOISY),
    M(CIC_FAILED_INTERNAL_ERROR), M(RT60_NO_DECAY),
};
}  // namespace popup_window
namespace popup_button
{
using S = CPopupButton;
// EMPTY gives the five-letter text "EMPTY", not an empty string, so a row with no text does not
// occur here.
constexpr SName ka[] = {
    M(EMPTY), M(CANCEL), M(APPLY), M(OK), M(RESET), M(SAVE), M(SKIP), M(ADD), M(CLOSE), M(STOP), M(DELETE),
    M(DISCARD),
};
}  // namespace popup_button
namespace hw_key
{
using S = CHwKey;
// NO_KEY is a member in its own right with its own number. Code that walks the rows meets it like
// ESC and OK and has no separate case for the absence of a key.
constexpr SName ka[] = {
    M(NO_KEY), M(ESC), M(OK),
};
}  // namespace hw_key
namespace time_zone
{
using S = CTimeZone;
// The texts are member names such as "EU_BERLIN", not time zone database names such as
// Europe/Berlin, so they cannot be handed to a zone lookup as they are. The ET_GMT rows run in
// text order rather than by number: M1 is followed by M10 to M14 and only then by M2 to M9. The
// two groups also differ in reach, M going from 1 to 14 and P from 1 to 12, so one cannot be
// derived by mirroring the other.
constexpr SName ka[] = {
    M(AF_ABIDJAN), M(AF_ACCRA), M(AF_ALGIERS), M(AF_BISSAU), M(AF_CAIRO), M(AF_CASABLANCA), M(AF_CEUTA),
    M(AF_EL_AAIUN), M(AF_JOHANNESBURG), M(AF_JUBA), M(AF_KHARTOUM), M(AF_LAGOS), M(AF_MAPUTO), M(AF_MONROVIA),
    M(AF_NAIROBI), M(AF_NDJAMENA), M(AF_TRIPOLI), M(AF_TUNIS), M(AF_WINDHOEK), M(AM_ADAK), M(AM_ANCHORAGE),
    M(AM_ARAGUAINA), M(AM_AR_BUENOS_AIRES), M(AM_AR_CATAMARCA), M(AM_AR_CORDOBA), M(AM_AR_JUJUY),
    M(AM_AR_LA_RIOJA), M(AM_AR_MENDOZA), M(AM_AR_RIO_GALLEGOS), M(AM_AR_SALTA), M(AM_AR_SAN_JUAN),
    M(AM_AR_SAN_LUIS), M(AM_AR_TUCUMAN), M(AM_AR_USHUAIA), M(AM_ASUNCION), M(AM_ATIKOKAN), M(AM_BAHIA),
    M(AM_BAHIA_BANDERAS), M(AM_BARBADOS), M(AM_BELEM), M(AM_BELIZE), M(AM_BLANC_SABLON), M(AM_BOA_VISTA),
    M(AM_BOGOTA), M(AM_BOISE), M(AM_CAMBRIDGE_BAY), M(AM_CAMPO_GRANDE), M(AM_CANCUN), M(AM_CARACAS),
    M(AM_CAYENNE), M(AM_CHICAGO), M(AM_CHIHUAHUA), M(AM_COSTA_RICA), M(AM_CRESTON), M(AM_CUIABA), M(AM_CURACAO),
    M(AM_DANMARKSHAVN), M(AM_DAWSON), M(AM_DAWSON_CREEK), M(AM_DENVER), M(AM_DETROIT), M(AM_EDMONTON),
    M(AM_EIRUNEPE), M(AM_EL_SALVADOR), M(AM_FORT_NELSON), M(AM_FORTALEZA), M(AM_GLACE_BAY), M(AM_GODTHAB),
    M(AM_GOOSE_BAY), M(AM_GRAND_TURK), M(AM_GUATEMALA), M(AM_GUAYAQUIL), M(AM_GUYANA), M(AM_HALIFAX),
    M(AM_HAVANA), M(AM_HERMOSILLO), M(AM_IN_INDIANAPOLIS), M(AM_IN_KNOX), M(AM_IN_MARENGO), M(AM_IN_PETERSBURG),
    M(AM_IN_TELL_CITY), M(AM_IN_VEVAY), M(AM_IN_VINCENNES), M(AM_IN_WINAMAC), M(AM_INUVIK), M(AM_IQALUIT),
    M(AM_JAMAICA), M(AM_JUNEAU), M(AM_KY_LOUISVILLE), M(AM_KY_MONTICELLO), M(AM_LA_PAZ), M(AM_LIMA),
    M(AM_LOS_ANGELES), M(AM_MACEIO), M(AM_MANAGUA), M(AM_MANAUS), M(AM_MARTINIQUE), M(AM_MATAMOROS),
    M(AM_MAZATLAN), M(AM_MENOMINEE), M(AM_MERIDA), M(AM_METLAKATLA), M(AM_MEXICO_CITY), M(AM_MIQUELON),
    M(AM_MONCTON), M(AM_MONTERREY), M(AM_MONTEVIDEO), M(AM_NASSAU), M(AM_NEW_YORK), M(AM_NIPIGON), M(AM_NOME),
    M(AM_NORONHA), M(AM_ND_BEULAH), M(AM_ND_CENTER), M(AM_ND_NEW_SALEM), M(AM_OJINAGA), M(AM_PANAMA),
    M(AM_PANGNIRTUNG), M(AM_PARAMARIBO), M(AM_PHOENIX), M(AM_PORT_OF_SPAIN), M(AM_PORT_AU_PRINCE),
    M(AM_PORTO_VELHO), M(AM_PUERTO_RICO), M(AM_PUNTA_ARENAS), M(AM_RAINY_RIVER), M(AM_RANKIN_INLET),
    M(AM_RECIFE), M(AM_REGINA), M(AM_RESOLUTE), M(AM_RIO_BRANCO), M(AM_SANTAREM), M(AM_SANTIAGO),
    M(AM_SANTO_DOMINGO), M(AM_SAO_PAULO), M(AM_SCORESBYSUND), M(AM_SITKA), M(AM_ST_JOHNS), M(AM_SWIFT_CURRENT),
    M(AM_TEGUCIGALPA), M(AM_THULE), M(AM_THUNDER_BAY), M(AM_TIJUANA), M(AM_TORONTO), M(AM_VANCOUVER),
    M(AM_WHITEHORSE), M(AM_WINNIPEG), M(AM_YAKUTAT), M(AM_YELLOWKNIFE), M(AN_CASEY), M(AN_DAVIS),
    M(AN_DUMONTDURVILLE), M(AN_MACQUARIE), M(AN_MAWSON), M(AN_PALMER), M(AN_ROTHERA), M(AN_SYOWA), M(AN_TROLL),
    M(AN_VOSTOK), M(AS_ALMATY), M(AS_AMMAN), M(AS_ANADYR), M(AS_AQTAU), M(AS_AQTOBE), M(AS_ASHGABAT),
    M(AS_ATYRAU), M(AS_BAGHDAD), M(AS_BAKU), M(AS_BANGKOK), M(AS_BARNAUL), M(AS_BEIRUT), M(AS_BISHKEK),
    M(AS_BRUNEI), M(AS_CHITA), M(AS_CHOIBALSAN), M(AS_COLOMBO), M(AS_DAMASCUS), M(AS_DHAKA), M(AS_DILI),
    M(AS_DUBAI), M(AS_DUSHANBE), M(AS_FAMAGUSTA), M(AS_GAZA), M(AS_HEBRON), M(AS_HO_CHI_MINH), M(AS_HONG_KONG),
    M(AS_HOVD), M(AS_IRKUTSK), M(AS_JAKARTA), M(AS_JAYAPURA), M(AS_JERUSALEM), M(AS_KABUL), M(AS_KAMCHATKA),
    M(AS_KARACHI), M(AS_KATHMANDU), M(AS_KHANDYGA), M(AS_KOLKATA), M(AS_KRASNOYARSK), M(AS_KUALA_LUMPUR),
    M(AS_KUCHING), M(AS_MACAU), M(AS_MAGADAN), M(AS_MAKASSAR), M(AS_MANILA), M(AS_NICOSIA), M(AS_NOVOKUZNETSK),
    M(AS_NOVOSIBIRSK), M(AS_OMSK), M(AS_ORAL), M(AS_PONTIANAK), M(AS_PYONGYANG), M(AS_QATAR), M(AS_QYZYLORDA),
    M(AS_RIYADH), M(AS_SAKHALIN), M(AS_SAMARKAND), M(AS_SEOUL), M(AS_SHANGHAI), M(AS_SINGAPORE),
    M(AS_SREDNEKOLYMSK), M(AS_TAIPEI), M(AS_TASHKENT), M(AS_TBILISI), M(AS_TEHRAN), M(AS_THIMPHU), M(AS_TOKYO),
    M(AS_TOMSK), M(AS_ULAANBAATAR), M(AS_URUMQI), M(AS_UST_NERA), M(AS_VLADIVOSTOK), M(AS_YAKUTSK),
    M(AS_YANGON), M(AS_YEKATERINBURG), M(AS_YEREVAN), M(AT_AZORES), M(AT_BERMUDA), M(AT_CANARY),
    M(AT_CAPE_VERDE), M(AT_FAROE), M(AT_MADEIRA), M(AT_REYKJAVIK), M(AT_SOUTH_GEORGIA), M(AT_STANLEY),
    M(AU_ADELAIDE), M(AU_BRISBANE), M(AU_BROKEN_HILL), M(AU_CURRIE), M(AU_DARWIN), M(AU_EUCLA), M(AU_HOBART),
    M(AU_LINDEMAN), M(AU_LORD_HOWE), M(AU_MELBOURNE), M(AU_PERTH), M(AU_SYDNEY), M(ET_GMT), M(ET_GMT_M1),
    M(ET_GMT_M10), M(ET_GMT_M11), M(ET_GMT_M12), M(ET_GMT_M13), M(ET_GMT_M14), M(ET_GMT_M2), M(ET_GMT_M3),
    M(ET_GMT_M4), M(ET_GMT_M5), M(ET_GMT_M6), M(ET_GMT_M7), M(ET_GMT_M8), M(ET_GMT_M9), M(ET_GMT_P1),
    M(ET_GMT_P10), M(ET_GMT_P11), M(ET_GMT_P12), M(ET_GMT_P2), M(ET_GMT_P3), M(ET_GMT_P4), M(ET_GMT_P5),
    M(ET_GMT_P6), M(ET_GMT_P7), M(ET_GMT_P8), M(ET_GMT_P9), M(ET_UTC), M(EU_AMSTERDAM), M(EU_ANDORRA),
    M(EU_ASTRAKHAN), M(EU_ATHENS), M(EU_BELGRADE), M(EU_BERLIN), M(EU_BRUSSELS), M(EU_BUCHAREST),
    M(EU_BUDAPEST), M(EU_CHISINAU), M(EU_COPENHAGEN), M(EU_DUBLIN), M(EU_GIBRALTAR), M(EU_HELSINKI),
    M(EU_ISTANBUL), M(EU_KALININGRAD), M(EU_KIEV), M(EU_KIROV), M(EU_LISBON), M(EU_LONDON), M(EU_LUXEMBOURG),
    M(EU_MADRID), M(EU_MALTA), M(EU_MINSK), M(EU_MONACO), M(EU_MOSCOW), M(EU_OSLO), M(EU_PARIS), M(EU_PRAGUE),
    M(EU_RIGA), M(EU_ROME), M(EU_SAMARA), M(EU_SARATOV), M(EU_SIMFEROPOL), M(EU_SOFIA), M(EU_STOCKHOLM),
    M(EU_TALLINN), M(EU_TIRANE), M(EU_ULYANOVSK), M(EU_UZHGOROD), M(EU_VIENNA), M(EU_VILNIUS), M(EU_VOLGOGRAD),
    M(EU_WARSAW), M(EU_ZAPOROZHYE), M(EU_ZURICH), M(IN_CHAGOS), M(IN_CHRISTMAS), M(IN_COCOS), M(IN_KERGUELEN),
    M(IN_MAHE), M(IN_MALDIVES), M(IN_MAURITIUS), M(IN_REUNION), M(PA_APIA), M(PA_AUCKLAND), M(PA_BOUGAINVILLE),
    M(PA_CHATHAM), M(PA_CHUUK), M(PA_EASTER), M(PA_EFATE), M(PA_ENDERBURY), M(PA_FAKAOFO), M(PA_FIJI),
    M(PA_FUNAFUTI), M(PA_GALAPAGOS), M(PA_GAMBIER), M(PA_GUADALCANAL), M(PA_GUAM), M(PA_HONOLULU),
    M(PA_KIRITIMATI), M(PA_KOSRAE), M(PA_KWAJALEIN), M(PA_MAJURO), M(PA_MARQUESAS), M(PA_NAURU), M(PA_NIUE),
    M(PA_NORFOLK), M(PA_NOUMEA), M(PA_PAGO_PAGO), M(PA_PALAU), M(PA_PITCAIRN), M(PA_POHNPEI),
    M(PA_PORT_MORESBY), M(PA_RAROTONGA), M(PA_TAHITI), M(PA_TARAWA), M(PA_TONGATAPU), M(PA_WAKE), M(PA_WALLIS),
};
}  // namespace time_zone
namespace remote_response_error
{
using S = CRemoteResponseError;
// RESERVED_10 stands at place 10 when OK is counted as 0, with VMD_OPERATION_FAILED at 9 and
// CFG_NOT_IN_LOADING_STATE at 11. It is a real member of the set and is listed so that the display
// has to know it as well. This is the last use of M, which is undefined right after so that its
// one-letter name does not reach the files that include this header.
constexpr SName ka[] = {
    M(OK), M(OUT_OF_RANGE), M(MEASUREMENT_IS_RUNNING), M(NOT_IMPLEMENTED), M(PARAMETER_NOT_AVAILABLE),
    M(REQUEST_FORBIDDEN), M(INTERNAL_MEMORY_ERROR), M(VMD_DEVICE_NOT_FOUND), M(VMD_DEVICE_PAGE_OUT_OF_RANGE),
    M(VMD_OPERATION_FAILED), M(RESERVED_10), M(CFG_NOT_IN_LOADING_STATE), M(CFG_SLM_LIMIT_SETUP_INCOMPLETE),
    M(CFG_FILE_IO_ERROR), M(CFG_FILE_MEMORY_ERROR), M(CFG_FILE_INVALID_FORMAT), M(CFG_FILE_INVALID_HEADER),
    M(CFG_FILE_PARSING_CFG_FAILED), M(CFG_FILE_LOAD_WAIT_FOR_RESPONSE_TIMEOUT), M(CFG_FILE_LOAD_MEMORY_ERROR),
    M(CFG_FILE_LOAD_UNKNOWN_ERROR), M(CFG_FILE_LOAD_NOT_SPECIFIED_ERROR),
    M(CFG_SLM_LOG_AUDIO_FS_NOT_IN_COMPR_FMT), M(CFG_LOAD_ERR_ENUM_NOT_FOUND),
    M(CFG_LOAD_ERR_TYPE_MISMATCH_ENUM), M(CFG_LOAD_ERR_TYPE_MISMATCH_FLOAT), M(CFG_LOAD_ERR_TYPE_MISMATCH_SINT),
    M(CFG_LOAD_ERR_TYPE_MISMATCH_UINT), M(CFG_LOAD_ERR_TYPE_MISMATCH_TEXT),
    M(CFG_LOAD_WARNING_NOT_ALL_ELEMENTS_HANDLED), M(CFG_LOAD_ERR_ACCESSORY_CORR_MISMATCH_TO_MIC),
    M(CFG_LOAD_ERR_DIFF_FIELD_CORR_MISMATCH_TO_MIC), M(SENSOR_DEVICE_OPERATION_NOT_SUPPORTED),
    M(SENSOR_NOT_CONNECTED), M(SENSOR_DEVICE_OPERATION_FAILED), M(MEASUREMENT_SERIES_IS_ACTIVE),
    M(VMD_MICSVC_NO_MIC), M(VMD_MICSVC_UNSUPPORTED_PREAMP), M(VMD_MICSVC_UNEXPECTED_PREAMP_XCHG),
    M(VMD_MICSVC_PREAMP_DOESNT_FIT_QOR_DATA), M(VMD_MICSVC_UPD_MODEL_FAILED), M(VMD_MICSVC_UPD_CAPTYPE_FAILED),
    M(VMD_MICSVC_UPD_SENSITIVITY_FAILED), M(VMD_MICSVC_UNEXPECTED_ADAPTER_CHG),
    M(VMD_MICSVC_VD_ADAPTER_UPD_NOT_ALLOWED), M(VMD_MICSVC_VD_ADAPTER_MODEL_NOT_SUPPORTED),
    M(VMD_MICSVC_VD_ADAPTER_FAILED_TO_UPD_SERIAL), M(NOT_REVERBERATION_TIME_MEAS_FUNC),
    M(MEASUREMENT_SERIES_IS_ENABLED), M(REM_LOAD_CFG_FILE_NOT_FOUND), M(LOCAL_OPERATION_ACTIVE),
    M(SYSTEM_SET_DATETIME_NOT_ALLOWED), M(SYSTEM_SET_DATETIME_FAILED), M(NOT_SUPPORTED),
    M(NAME_CONTAINS_FORBIDDEN_CHARACTERS), M(AUDIO_REC_PERMANENTLY_DISABLED), M(NOISELOCATOR_NOT_PRESENT),
    M(NOISELOCATOR_OPERATION_FAILED), M(NOISELOCATOR_OPERATION_ERROR),
};
}  // namespace remote_response_error
#undef M

// One row of kaPairs: everything needed to set a display enumeration against its service set. PAIR
// fills the fields by position, so their order here and in the macro must change together.
struct SPair
{
    // The text of PAIR's first argument without the EnumsE_ prefix, for example "TIME_ZONE" for
    // the class EnumsE_TIME_ZONE. It names the row, for instance in a message about a mismatch.
    const char* pszClass;
    // A plain function pointer, so nothing is created until a caller invokes it. The table does
    // not keep the returned pointer.
    ParameterTypeEnum* (*pfnNew)();
    // Points at the set object itself, not at a copy, and through the common base so that sets of
    // different classes fit in one table. The object has to exist for as long as the row is used.
    const CDataTypeBase* pSet;
    // A view of the ka array that takes its length from the array type. It copies nothing and
    // stays valid because the ka arrays live for the whole run of the program.
    std::span<const SName> aNames;
};

// PAIR(OFF_ON, OffOn, off_on) yields "OFF_ON", a lambda calling KitNew<EnumsE_OFF_ON>(), the
// address of OffOn and off_on::ka. The lambda must not capture anything, or it would no longer
// convert to the function pointer in SPair. The cast is needed as well: without it each lambda
// would return its own class pointer and would not fit the common signature.
#define PAIR(Name, Set, Names) {#Name, [] { return static_cast<ParameterTypeEnum*>(KitNew<EnumsE_##Name>()); }, &Set, Names::ka}

// The three arguments of a row are linked only by standing together. Any set address and any ka
// array fit the same fields, so a row naming the wrong set or the wrong list still compiles and
// shows up only as mismatching values or texts. A new enumeration needs both a namespace with S
// and ka above and a row here; without the row its list is never reached through this table. Being
// const at namespace scope, the table is private to each source file that includes the header, so
// several may include it without clashing at link time.
const SPair kaPairs[] = {
    PAIR(BOOLEAN, Boolean, boolean),
    PAIR(OFF_ON, OffOn, off_on),
    PAIR(CORE_STARTUP_ACTION, CoreStartupAction, core_startup_action),
    PAIR(SHUT_DOWN_ACTION, ShutDownAction, shut_down_action),
    PAIR(WORKING_MESSAGE, WorkingMessage, working_message),
    PAIR(HPJACK_STATUS, HPJackStatus, hpjack_status),
    PAIR(GPS_STATUS_UI, GpsStatusUI, gps_status_ui),
    PAIR(APPERANCE_LANGUAGE, ApperanceLanguage, apperance_language),
    PAIR(APPERANCE_COLOR_SCHEME, ApperanceColorScheme, apperance_color_scheme),
    PAIR(DECIMAL_SEPARATOR, DecimalSeparator, decimal_separator),
    PAIR(KEYBOARD_LAYOUT, KeyboardLayout, keyboard_layout),
    PAIR(DISPLAY_BRIGHTNESS, DisplayBrightness, display_brightness),
    PAIR(DISPLAY_OFF_TIMES, DisplayOffTimes, display_off_times),
    PAIR(POWER_SOURCE, PowerSource, power_source),
    PAIR(CHARGING_STATUS, ChargingStatus, charging_status),
    PAIR(STATE_OF_CHARGE_INFO, StateOfChargeInfo, state_of_charge_info),
    PAIR(BATTERY_EXCEPTIONS, BatteryExceptions, battery_exceptions),
    PAIR(BATTERY_TEMPERATURE_EXCEPTION, BatteryTemperatureException, battery_temperature_exception),
    PAIR(STORAGE_DEVICE_TYPE, StorageDeviceType, storage_device_type),
    PAIR(DISK_DEVICE_STATE, DiskDeviceState, disk_device_state),
    PAIR(EXPLORER_ENTRY_TYPE, ExplorerEntryType, explorer_entry_type),
    PAIR(EXPLORER_ENTRY_SORT_TYPE, ExplorerEntrySortType, explorer_entry_sort_type),
    PAIR(EXPLORER_ENTRY_ACTION, ExplorerEntryAction, explorer_entry_action),
    PAIR(CLOUD_FILE_SYNC_STATUS, CloudFileSyncStatus, cloud_file_sync_status),
    PAIR(FW_UPDATE_STATUS_UI, FirmwareUpdateStatusUI, fw_update_status_ui),
    PAIR(FW_UPDATE_BUTTON_STATUS, FirmwareUpdateButtonStatus, fw_update_button_status),
    PAIR(FW_UPDATE_LOCK_STATUS, FwUpdateLockStatus, fw_update_lock_status),
    PAIR(NETWORK_CONFIG_MODE, NetworkConfigMode, network_config_mode),
    PAIR(NM_ACTIVE_CONNECTION_STATE, NMActiveConnectionState, nm_active_connection_state),
    PAIR(NM_ICON_STATE, NMState, nm_icon_state),
    PAIR(NM_INTERNET_STATUS, InternetStatusEnum, nm_internet_status),
    PAIR(NM_QOR_CONNECT_STATUS, QorConnectStatusEnum, nm_qor_connect_status),
    PAIR(WIFI_SECURITY, WIFISecurity, wifi_security),
    PAIR(WIFI_SIGNAL_STRENGTH, WIFISignalStrength, wifi_signal_strength),
    PAIR(ACCESSORY_DEVICE_TYPE, AccessoryDeviceType, accessory_device_type),
    PAIR(ACCESSORY_EXPLORER_ENTRY_ACTION, AccessoryExplorerEntryAction, accessory_explorer_entry_action),
    PAIR(ACCESSORY_DETAILED_VIEW_ITEM, AccessoryDetailedViewItem, accessory_detailed_view_item),
    PAIR(POPUPS, Popups, popups),
    PAIR(POPUP_WINDOW, PopupWindow, popup_window),
    PAIR(POPUP_BUTTON, PopupButton, popup_button),
    PAIR(HW_KEY, HwKey, hw_key),
    PAIR(TIME_ZONE, TimeZone, time_zone),
    PAIR(REMOTE_RESPONSE_ERROR, RemoteResponseError, remote_response_error),
};
#undef PAIR
}  // namespace systemenumstest
