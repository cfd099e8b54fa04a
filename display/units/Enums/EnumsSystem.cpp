/*
 * Defines the constant member tables behind the system and user-interface enumerations. The
 * unnamed namespace holds one row array per enumeration, and the block after it wraps each array
 * into the kEnums table that other code links against. A row gives the id, the name, the addresses
 * of two text objects, the member type and two rule slots. Ids run from 0 without gaps in row
 * order, and exactly one row per array is marked Default. All of it is constexpr, so the tables
 * are ready before any constructor of a global object runs.
 */
#include "Enums/Enums.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
// Short name for kEnumsNoRule that keeps the rows narrow. It fills the last two slots of each row
// below, so no member in these tables carries a rule. The type is int8_t, which limits what a rule
// slot written this way can hold to -128 to 127.
constexpr int8_t N = kEnumsNoRule;

// clang-format off
constexpr SEnumsMember kaBoolean[] = {
    {0, "FALSE", &StringsTXT_FALSE, &StringsEMPTY, T::Default, N, N},
    {1, "TRUE", &StringsTXT_TRUE, &StringsEMPTY, T::Member, N, N},
};
// Name and text can differ: id 1 is named REBOOT but points at the TXT_RESTART text. Code that
// needs to recognise an action should go by id or name and leave the text to the display.
constexpr SEnumsMember kaShutDownAction[] = {
    {0, "SHUT_DOWN", &StringsTXT_SHUT_DOWN, &StringsEMPTY, T::Default, N, N},
    {1, "REBOOT", &StringsTXT_RESTART, &StringsEMPTY, T::Member, N, N},
    {2, "BATTERY_SHUT_DOWN", &StringsTXT_BATTERY_SHUTDOWN, &StringsEMPTY, T::Member, N, N},
    {3, "ALSA_ERROR", &StringsTXT_ALSA_ERROR_SHUTDOWN, &StringsEMPTY, T::Member, N, N},
};
// SAVING borrows the RUN_STAT_SAVING text instead of having a TXT_ text of its own, so rewording
// that text for this message also changes it wherever else it is shown.
constexpr SEnumsMember kaWorkingMessage[] = {
    {0, "WORKING", &StringsTXT_WORKING, &StringsEMPTY, T::Default, N, N},
    {1, "SAVING", &StringsRUN_STAT_SAVING, &StringsEMPTY, T::Member, N, N},
    {2, "STARTING_MEASUREMENT", &StringsTXT_STARTING_MEASUREMENT, &StringsEMPTY, T::Member, N, N},
    {3, "PREPARING_INSTALLATION", &StringsTXT_PREPARING_INSTALLATION, &StringsEMPTY, T::Member, N, N},
    {4, "MEASURING_CIC", &StringsTXT_MEASURING_CIC, &StringsEMPTY, T::Member, N, N},
};
// With two rows, 0 for DETACHED and 1 for ATTACHED, the id can be read as a plain flag. A third
// state would end that.
constexpr SEnumsMember kaHpjackStatus[] = {
    {0, "DETACHED", &StringsTXT_HPJACK_STATUS_DETACHED, &StringsEMPTY, T::Default, N, N},
    {1, "ATTACHED", &StringsTXT_HPJACK_STATUS_ATTACHED, &StringsEMPTY, T::Member, N, N},
};
// A nonzero id does not mean that a position is known: NOT_FIXED is 1 and FIXED is 2. Test for 2
// when a fix is needed, and for 0 to find that there is no GPS.
constexpr SEnumsMember kaGpsStatusUi[] = {
    {0, "NO_GPS", &StringsTXT_GPS_STATUS_UI_NO_GPS, &StringsEMPTY, T::Default, N, N},
    {1, "NOT_FIXED", &StringsTXT_GPS_STATUS_UI_NOT_FIXED, &StringsEMPTY, T::Member, N, N},
    {2, "FIXED", &StringsTXT_GPS_STATUS_UI_FIXED, &StringsEMPTY, T::Member, N, N},
};
// The first three texts are used a second time in kaKeyboardLayout, so a change to the English,
// German or French text shows up in both lists. A new language goes at the end as id 7, since
// inserting it earlier would renumber the ones behind it.
constexpr SEnumsMember kaApperanceLanguage[] = {
    {0, "ENGLISH", &StringsTXT_LANGUAGE_ENGLISH, &StringsEMPTY, T::Default, N, N},
    {1, "GERMAN", &StringsTXT_LANGUAGE_GERMAN, &StringsEMPTY, T::Member, N, N},
    {2, "FRENCH", &StringsTXT_LANGUAGE_FRENCH, &StringsEMPTY, T::Member, N, N},
    {3, "ITALIAN", &StringsTXT_LANGUAGE_ITALIAN, &StringsEMPTY, T::Member, N, N},
    {4, "SPANISH", &StringsTXT_LANGUAGE_SPANISH, &StringsEMPTY, T::Member, N, N},
    {5, "CHINESE", &StringsTXT_LANGUAGE_CHINESE, &StringsEMPTY, T::Member, N, N},
    {6, "KOREAN", &StringsTXT_LANGUAGE_KOREAN, &StringsEMPTY, T::Member, N, N},
};
// The texts name the schemes more briefly than the member names do: BLACK_DARK points at
// COLOR_DARK, BLUE_DARK at COLOR_BLUE and BLUE_LIGHT at COLOR_LIGHT. Two names contain DARK, so a
// search for that word in the names finds ids 0 and 1.
constexpr SEnumsMember kaApperanceColorScheme[] = {
    {0, "BLACK_DARK", &StringsTXT_COLOR_DARK, &StringsEMPTY, T::Default, N, N},
    {1, "BLUE_DARK", &StringsTXT_COLOR_BLUE, &StringsEMPTY, T::Member, N, N},
    {2, "BLUE_LIGHT", &StringsTXT_COLOR_LIGHT, &StringsEMPTY, T::Member, N, N},
};
// Both text slots are in use here, the first with the normal text and the second with its _SHORT
// form. Many other tables put StringsEMPTY in the second slot, so a caller cannot count on a short
// text in general.
constexpr SEnumsMember kaDecimalSeparator[] = {
    {0, "DOT", &StringsDECIMAL_SEPARATOR_DOT, &StringsDECIMAL_SEPARATOR_DOT_SHORT, T::Default, N, N},
    {1, "COMMA", &StringsDECIMAL_SEPARATOR_COMMA, &StringsDECIMAL_SEPARATOR_COMMA_SHORT, T::Member, N, N},
};
// The second slot holds the language that goes with the layout, not a short form. Ids 0 to 2 line
// up with ENGLISH, GERMAN and FRENCH in kaApperanceLanguage, but the match ends there: ITALIAN is
// language 3 and no layout has that id, so a language id must be checked before it is used as a
// layout id.
constexpr SEnumsMember kaKeyboardLayout[] = {
    {0, "QWERTY", &StringsTXT_KEYBOARD_LAYOUT_ENGLISH, &StringsTXT_LANGUAGE_ENGLISH, T::Default, N, N},
    {1, "QWERTZ", &StringsTXT_KEYBOARD_LAYOUT_GERMAN, &StringsTXT_LANGUAGE_GERMAN, T::Member, N, N},
    {2, "AZERTY", &StringsTXT_KEYBOARD_LAYOUT_FRENCH, &StringsTXT_LANGUAGE_FRENCH, T::Member, N, N},
};
// The number in the name is one more than the id: LEVEL_1 is id 0 and LEVEL_7 is id 6. The default
// is LEVEL_5, id 4, so a zeroed value selects the first level and not the default one. Both text
// slots point at StringsEMPTY, which leaves id and name to tell the levels apart.
constexpr SEnumsMember kaDisplayBrightness[] = {
    {0, "LEVEL_1", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {1, "LEVEL_2", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "LEVEL_3", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "LEVEL_4", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "LEVEL_5", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {5, "LEVEL_6", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "LEVEL_7", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// Ids are positions in the list, not durations: 0 to 5 stand for 5 s, 30 s, 1 min, 5 min, 10 min
// and 1 h. NEVER, id 6, has no duration, so code that turns an id into a time needs a separate
// branch for it. The default is id 1, 30 seconds. Both slots hold the same text, and HOURS1 is
// shown with the 60-minute one.
constexpr SEnumsMember kaDisplayOffTimes[] = {
    {0, "SECONDS5", &StringsGLIDING_SECONDS_5, &StringsGLIDING_SECONDS_5, T::Member, N, N},
    {1, "SECONDS30", &StringsGLIDING_SECONDS_30, &StringsGLIDING_SECONDS_30, T::Default, N, N},
    {2, "MINUTES1", &StringsGLIDING_MINUTES_1, &StringsGLIDING_MINUTES_1, T::Member, N, N},
    {3, "MINUTES5", &StringsGLIDING_MINUTES_5, &StringsGLIDING_MINUTES_5, T::Member, N, N},
    {4, "MINUTES10", &StringsGLIDING_MINUTES_10, &StringsGLIDING_MINUTES_10, T::Member, N, N},
    {5, "HOURS1", &StringsGLIDING_MINUTES_60, &StringsGLIDING_MINUTES_60, T::Member, N, N},
    {6, "NEVER", &StringsTIME_NEVER, &StringsTIME_NEVER, T::Member, N, N},
};
// NONE has real texts in both slots, so the absence of external power can be displayed like any
// other source.
constexpr SEnumsMember kaPowerSource[] = {
    {0, "NONE", &StringsEXT_PWR_SRC_NONE, &StringsEXT_PWR_SRC_NONE_SHORT, T::Default, N, N},
    {1, "USB", &StringsEXT_PWR_SRC_USB, &StringsEXT_PWR_SRC_USB_SHORT, T::Member, N, N},
    {2, "WALL_ADAPTER", &StringsEXT_PWR_SRC_WALL_ADAPTER, &StringsEXT_PWR_SRC_WALL_ADAPTER_SHORT, T::Member, N, N},
};
// Id order is not charging strength: PRECHARGE is 5 and INSUFFICIENT is 3, both above FAST at 2.
// Compare for equality, because a test such as id >= 1 for charging would also accept INSUFFICIENT
// and WARNING. WARNING uses the general warning text in both slots, while the other rows have a
// separate short form.
constexpr SEnumsMember kaChargingStatus[] = {
    {0, "NO", &StringsBATT_CHRG_NO, &StringsBATT_CHRG_NO_SHORT, T::Default, N, N},
    {1, "SLOW", &StringsBATT_CHRG_SLOW, &StringsBATT_CHRG_SLOW_SHORT, T::Member, N, N},
    {2, "FAST", &StringsBATT_CHRG_FAST, &StringsBATT_CHRG_FAST_SHORT, T::Member, N, N},
    {3, "INSUFFICIENT", &StringsBATT_CHRG_INSUFFICIENT, &StringsBATT_CHRG_INSUFFICIENT_SHORT, T::Member, N, N},
    {4, "WARNING", &StringsTXT_WARNING, &StringsTXT_WARNING, T::Member, N, N},
    {5, "PRECHARGE", &StringsBATT_CHRG_PRE, &StringsBATT_CHRG_PRE_SHORT, T::Member, N, N},
};
// Here the ids do rise with urgency, from NORMAL at 0 through LOW to CRITICAL at 2, so id >= 1
// covers both low states. Keep that order if a level is added.
constexpr SEnumsMember kaStateOfChargeInfo[] = {
    {0, "NORMAL", &StringsTXT_BATT_SOC_INFO_NORMAL, &StringsEMPTY, T::Default, N, N},
    {1, "LOW", &StringsTXT_BATT_SOC_INFO_LOW, &StringsEMPTY, T::Member, N, N},
    {2, "CRITICAL", &StringsTXT_BATT_SOC_INFO_CRITICAL, &StringsEMPTY, T::Member, N, N},
};
// The ids count upwards and are not bit flags: 3 is USB_CHARGING_EXCP, not 1 and 2 together, so
// one value reports one exception. NOEXCEPTION points at StringsEMPTY, while the seven real
// exceptions have a text each.
constexpr SEnumsMember kaBatteryExceptions[] = {
    {0, "NOEXCEPTION", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "TEMPERATURE_READING_EXCP", &StringsTXT_BATT_TEMPERATURE_READING_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {2, "BMS_EXCP", &StringsTXT_BATT_BMS_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {3, "USB_CHARGING_EXCP", &StringsTXT_BATT_USB_CHARGING_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {4, "CHARGER_EXCP", &StringsTXT_BATT_CHARGER_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {5, "PACKCODE_READING_FAILED_EXCP", &StringsTXT_BATT_PACKCODE_READING_FAILED_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {6, "PACKCODE_NOT_PROGRAMMED_EXCP", &StringsTXT_BATT_PACKCODE_NOT_PROGRAMMED_EXCEPTION, &StringsEMPTY, T::Member, N, N},
    {7, "PACKCODE_IS_NEWER_EXCP", &StringsTXT_BATT_PACKCODE_IS_NEWER_EXCEPTION, &StringsEMPTY, T::Member, N, N},
};
// Unlike NOEXCEPTION in kaBatteryExceptions, NONE has a text here, BATT_TEMP_NORMAL, so the normal
// case can be shown too. The other ids come in pairs, 1 and 2 for discharging and 3 and 4 for
// charging, with TMAX before TMIN in both.
constexpr SEnumsMember kaBatteryTemperatureException[] = {
    {0, "NONE", &StringsTXT_BATT_TEMP_NORMAL, &StringsEMPTY, T::Default, N, N},
    {1, "NO_DISCHARGE_TMAX", &StringsTXT_BATT_TEMP_EXCEPTION_NO_DISCHARGE_TMAX, &StringsEMPTY, T::Member, N, N},
    {2, "NO_DISCHARGE_TMIN", &StringsTXT_BATT_TEMP_EXCEPTION_NO_DISCHARGE_TMIN, &StringsEMPTY, T::Member, N, N},
    {3, "NO_CHARGE_TMAX", &StringsTXT_BATT_TEMP_EXCEPTION_NO_CHARGE_TMAX, &StringsEMPTY, T::Member, N, N},
    {4, "NO_CHARGE_TMIN", &StringsTXT_BATT_TEMP_EXCEPTION_NO_CHARGE_TMIN, &StringsEMPTY, T::Member, N, N},
};
// UNKNOWN is the default and points at StringsEMPTY, so a device whose type has not been set has
// no name to show.
constexpr SEnumsMember kaStorageDeviceType[] = {
    {0, "UNKNOWN", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "USB", &StringsTXT_STORAGE_USB_DRV, &StringsEMPTY, T::Member, N, N},
    {2, "SDCARD", &StringsTXT_STORAGE_SDCARD, &StringsEMPTY, T::Member, N, N},
};
// Zero is not success in this table: id 0 is UNKNOWN and NO_ERRORS is 6, with MOUNT_FAIL just
// before it at 5. None of the states has a display text, so a screen that shows them must bring
// its own wording or symbol.
constexpr SEnumsMember kaDiskDeviceState[] = {
    {0, "UNKNOWN", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "MOUNTED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "UNMOUNTED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "READ_ONLY", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "INCOMPATIBLE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {5, "MOUNT_FAIL", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "NO_ERRORS", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {7, "FORMATTING", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// Directories have two ids, 1 for DIRECTORY and 2 for PARENT_DIRECTORY, and a test for directories
// must accept both. Files are split as well: 0 is the general FILE, and 3 to 8 are particular
// kinds, so comparing with FILE alone misses a WAV entry, which is 4.
constexpr SEnumsMember kaExplorerEntryType[] = {
    {0, "FILE", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "DIRECTORY", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "PARENT_DIRECTORY", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "TXT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "WAV", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {5, "RT", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "SI", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {7, "SLM", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {8, "STIPA", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// The ids name the sort key and say nothing about direction, so ascending or descending order has
// to be kept elsewhere.
constexpr SEnumsMember kaExplorerEntrySortType[] = {
    {0, "BY_NAME", &StringsTXT_FIEL_SORT_BY_NAME, &StringsEMPTY, T::Default, N, N},
    {1, "BY_SIZE", &StringsTXT_FILE_SORT_BY_SIZE, &StringsEMPTY, T::Member, N, N},
    {2, "BY_DATE", &StringsTXT_FILE_SORT_BY_DATE, &StringsEMPTY, T::Member, N, N},
    {3, "BY_TYPE", &StringsTXT_FILE_SORT_BY_TYPE, &StringsEMPTY, T::Member, N, N},
};
// Deleting has two ids far apart, DELETE at 1 and RESTRICTED_DELETE at 7, so a check made before
// files are removed has to look for both. The default, id 0, is OPEN, which means a zeroed value
// is a real action and not an empty one.
constexpr SEnumsMember kaExplorerEntryAction[] = {
    {0, "OPEN", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "DELETE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "GET_INFO", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "VIEW", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "RESUME", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {5, "LOAD", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "GET_METADATA", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {7, "RESTRICTED_DELETE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// The default says that rclone is not configured, which is a different state from RCLONE_FAIL at
// 3. Code that reports errors should test for 3, since both 0 and 3 mean that files are not
// synced.
constexpr SEnumsMember kaCloudFileSyncStatus[] = {
    {0, "RCLONE_NOT_CONFIGURED", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "RCLONE_ALL_SYNCED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "RCLONE_SYNCING", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "RCLONE_FAIL", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// Related states are not next to each other, so ranges of ids do not work as groups.
// READY_TO_INSTALL is 5, its RUNNING form 6 and its BATTERY_LOW form 9, and the range 5 to 9 would
// also take in INSTALLING at 7 and DOWNLOAD_FAILED at 8. List the ids one by one in such tests.
// All fifteen states have a text of their own.
constexpr SEnumsMember kaFwUpdateStatusUi[] = {
    {0, "OFFLINE", &StringsTXT_FW_UPD_OFFLINE, &StringsEMPTY, T::Default, N, N},
    {1, "UP_TO_DATE", &StringsTXT_FW_UPD_UP_TO_DATE, &StringsEMPTY, T::Member, N, N},
    {2, "NEW_AVAILABLE", &StringsTXT_FW_UPD_NEW_AVAILABLE, &StringsEMPTY, T::Member, N, N},
    {3, "DOWNLOADING", &StringsTXT_FW_UPD_DOWNLOADING, &StringsEMPTY, T::Member, N, N},
    {4, "DOWNLOADING_OFFLINE", &StringsTXT_FW_UPD_DOWNLOADING_OFFLINE, &StringsEMPTY, T::Member, N, N},
    {5, "READY_TO_INSTALL", &StringsTXT_FW_UPD_READY_TO_INSTALL, &StringsEMPTY, T::Member, N, N},
    {6, "READY_TO_INSTALL_RUNNING", &StringsTXT_FW_UPD_READY_TO_INSTALL_RUNNING, &StringsEMPTY, T::Member, N, N},
    {7, "INSTALLING", &StringsTXT_FW_UPD_INSTALLING, &StringsEMPTY, T::Member, N, N},
    {8, "DOWNLOAD_FAILED", &StringsTXT_FW_UPD_DOWNLOAD_FAILED, &StringsEMPTY, T::Member, N, N},
    {9, "READY_TO_INSTALL_BATTERY_LOW", &StringsTXT_FW_UPD_READY_TO_INSTALL_BATTERY_LOW, &StringsEMPTY, T::Member, N, N},
    {10, "VALIDATION", &StringsTXT_FW_UPD_VALIDATION, &StringsEMPTY, T::Member, N, N},
    {11, "PACKAGE_CORRUPTED", &StringsTXT_FW_UPD_PACKAGE_CORRUPTED, &StringsEMPTY, T::Member, N, N},
    {12, "IS_STARTING", &StringsTXT_FW_UPD_IS_STARTING, &StringsEMPTY, T::Member, N, N},
    {13, "NO_SPACE", &StringsTXT_FW_UPD_NO_SPACE, &StringsEMPTY, T::Member, N, N},
    {14, "FW_UPDATE_IS_LOCKED", &StringsTXT_FIRMWARE_UPDATE_LOCKED, &StringsEMPTY, T::Member, N, N},
};
// INVISIBLE has a text object like the other rows, so whether to show the button has to be decided
// by id 0 and not by looking for a missing text.
constexpr SEnumsMember kaFwUpdateButtonStatus[] = {
    {0, "INVISIBLE", &StringsTXT_FW_UPD_BTN_INVISIBLE, &StringsEMPTY, T::Default, N, N},
    {1, "DOWNLOAD", &StringsTXT_FW_UPD_BTN_DOWNLOAD, &StringsEMPTY, T::Member, N, N},
    {2, "CANCEL_DOWNLOAD", &StringsTXT_FW_UPD_BTN_CANCEL_DOWNLOAD, &StringsEMPTY, T::Member, N, N},
    {3, "INSTALL_NOW", &StringsTXT_FW_UPD_BTN_INSTALL_NOW, &StringsEMPTY, T::Member, N, N},
    {4, "OK", &StringsTXT_FW_UPD_BTN_OK, &StringsEMPTY, T::Member, N, N},
};
// This is not a yes or no value: LOCKABLE is 2 and differs from LOCKED at 1. A test for nonzero
// would treat both as locked, so compare with 1.
constexpr SEnumsMember kaFwUpdateLockStatus[] = {
    {0, "UNLOCKED", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "LOCKED", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "LOCKABLE", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// DHCP is the default at id 0, so a configuration left at zero takes its address automatically,
// and fixed addresses apply when STATIC is chosen.
constexpr SEnumsMember kaNetworkConfigMode[] = {
    {0, "DHCP", &StringsTXT_NET_DHCP, &StringsEMPTY, T::Default, N, N},
    {1, "STATIC", &StringsTXT_NET_STATIC, &StringsEMPTY, T::Member, N, N},
};
// The names follow the device states of NetworkManager in the same order, but NetworkManager
// numbers them in tens: activated is 100 there and 10 here, so a raw state has to be divided by
// ten before it is used as an id. Connecting runs from PREPARE at 4 to SECONDARIES at 9.
// UNAVAILABLE is shown with the SWITCH_IS_OFF text and CONFIG with the general TXT_CONFIG.
constexpr SEnumsMember kaNmActiveConnectionState[] = {
    {0, "UNKNOWN", &StringsTXT_NWM_STATUS_UNKNOWN, &StringsEMPTY, T::Default, N, N},
    {1, "UNMANAGED", &StringsTXT_NWM_STATUS_UNMANAGED, &StringsEMPTY, T::Member, N, N},
    {2, "UNAVAILABLE", &StringsSWITCH_IS_OFF, &StringsEMPTY, T::Member, N, N},
    {3, "DISCONNECTED", &StringsTXT_NWM_STATUS_DISCONNECTED, &StringsEMPTY, T::Member, N, N},
    {4, "PREPARE", &StringsTXT_NWM_STATUS_PREPARE, &StringsEMPTY, T::Member, N, N},
    {5, "CONFIG", &StringsTXT_CONFIG, &StringsEMPTY, T::Member, N, N},
    {6, "NEED_AUTH", &StringsTXT_NWM_STATUS_NEED_AUTH, &StringsEMPTY, T::Member, N, N},
    {7, "IP_CONFIG", &StringsTXT_NWM_STATUS_IP_CONFIG, &StringsEMPTY, T::Member, N, N},
    {8, "IP_CHECK", &StringsTXT_NWM_STATUS_IP_CHECK, &StringsEMPTY, T::Member, N, N},
    {9, "SECONDARIES", &StringsTXT_NWM_STATUS_SECONDARIES, &StringsEMPTY, T::Member, N, N},
    {10, "ACTIVATED", &StringsTXT_NWM_STATUS_ACTIVATED, &StringsEMPTY, T::Member, N, N},
    {11, "DEACTIVATING", &StringsTXT_NWM_STATUS_DEACTIVATING, &StringsEMPTY, T::Member, N, N},
    {12, "FAILED", &StringsTXT_NWM_STATUS_FAILED, &StringsEMPTY, T::Member, N, N},
};
// Within each radio group the signal falls as the id rises: WIFI_FULL is 2 and WIFI_POOR is 4. The
// mobile group repeats the steps three ids higher, so WIFI_HALF at 3 corresponds to MOBILE_HALF at
// 6. Keep both groups in the same order if a step is added.
constexpr SEnumsMember kaNmIconState[] = {
    {0, "UNKNOWN", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "ETHERNET", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "WIFI_FULL", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "WIFI_HALF", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {4, "WIFI_POOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {5, "MOBILE_FULL", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {6, "MOBILE_HALF", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {7, "MOBILE_POOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// DISCONNECTED uses the _SHORT text here, while the state of the same name in
// kaNmActiveConnectionState uses the long one and has id 3 instead of 0.
constexpr SEnumsMember kaNmInternetStatus[] = {
    {0, "DISCONNECTED", &StringsTXT_NWM_STATUS_DISCONNECTED_SHORT, &StringsEMPTY, T::Default, N, N},
    {1, "CONNECTED", &StringsTXT_NWM_STATUS_CONNECTED, &StringsEMPTY, T::Member, N, N},
};
// Ids 0 and 1 have the same names and texts as in kaNmInternetStatus, and THROTTLED at 2 is extra.
// A throttled link is therefore missed by a test for CONNECTED alone.
constexpr SEnumsMember kaNmQorConnectStatus[] = {
    {0, "DISCONNECTED", &StringsTXT_NWM_STATUS_DISCONNECTED_SHORT, &StringsEMPTY, T::Default, N, N},
    {1, "CONNECTED", &StringsTXT_NWM_STATUS_CONNECTED, &StringsEMPTY, T::Member, N, N},
    {2, "THROTTLED", &StringsTXT_NWM_STATUS_THROTTLED, &StringsEMPTY, T::Member, N, N},
};
// WPA2WPA3 is one id for both generations, and there is no separate row for WPA2 outside the
// enterprise variants. Those variants are 5 to 7, so id >= 5 picks them out as long as new rows
// keep that split.
constexpr SEnumsMember kaWifiSecurity[] = {
    {0, "NONE", &StringsTXT_WIFI_SECURITY_NONE, &StringsEMPTY, T::Default, N, N},
    {1, "WEP", &StringsTXT_WIFI_SECURITY_WEP, &StringsEMPTY, T::Member, N, N},
    {2, "WPA", &StringsTXT_WIFI_SECURITY_WPA, &StringsEMPTY, T::Member, N, N},
    {3, "WPA2WPA3", &StringsTXT_WIFI_SECURITY_WPA2WPA3, &StringsEMPTY, T::Member, N, N},
    {4, "WPA3", &StringsTXT_WIFI_SECURITY_WPA3, &StringsEMPTY, T::Member, N, N},
    {5, "WPAENTERPRISE", &StringsTXT_WIFI_SECURITY_WPAENTERPRISE, &StringsEMPTY, T::Member, N, N},
    {6, "WPA2ENTERPRISE", &StringsTXT_WIFI_SECURITY_WPA2ENTERPRISE, &StringsEMPTY, T::Member, N, N},
    {7, "WPA3ENTERPRISE", &StringsTXT_WIFI_SECURITY_WPA3ENTERPRISE, &StringsEMPTY, T::Member, N, N},
};
// The names also occur in kaNmIconState, but with other ids: WIFI_FULL is 1 here and 2 there,
// because ETHERNET takes id 1 in that table. To get from strength to icon, add one to ids 1 to 3
// and leave UNKNOWN at 0.
constexpr SEnumsMember kaWifiSignalStrength[] = {
    {0, "UNKNOWN", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "WIFI_FULL", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {2, "WIFI_HALF", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
    {3, "WIFI_POOR", &StringsEMPTY, &StringsEMPTY, T::Member, N, N},
};
// UNKNOWN has a text of its own here, unlike in kaStorageDeviceType, so an accessory that is not
// recognised can still be listed by type.
constexpr SEnumsMember kaAccessoryDeviceType[] = {
    {0, "UNKNOWN", &StringsTXT_ACCESSORY_DEVICE_TYPE_UNKNOWN, &StringsEMPTY, T::Default, N, N},
    {1, "WEATHER_STATION", &StringsTXT_ACCESSORY_DEVICE_TYPE_WEATHER_STATION, &StringsEMPTY, T::Member, N, N},
    {2, "GPS", &StringsTXT_ACCESSORY_DEVICE_TYPE_GPS, &StringsEMPTY, T::Member, N, N},
    {3, "KEYPAD", &StringsTXT_ACCESSORY_DEVICE_TYPE_KEYPAD, &StringsEMPTY, T::Member, N, N},
    {4, "SOH_MONITORS", &StringsTXT_ACCESSORY_DEVICE_TYPE_SOH_MONITORS, &StringsEMPTY, T::Member, N, N},
    {5, "NOISE_LOCATOR", &StringsTXT_ACCESSORY_DEVICE_TYPE_NOISE_LOCATOR, &StringsEMPTY, T::Member, N, N},
};
// A table with one row is valid: its only member is also its default, and id 1 is already outside
// it. Code that steps through the actions must cope with a list that has no next entry.
constexpr SEnumsMember kaAccessoryExplorerEntryAction[] = {
    {0, "SHOW_DETAILS", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
};
// Ids do not group the items by accessory: VENDOR and SERIAL_NUMBER are 0 and 1, while MODEL and
// FIRMWARE_VERSION are 18 and 19. A view that wants a sensible order has to set it itself. Similar
// names are separate values: AIR_TEMPERATURE is 5, DEVICE_TEMPERATURE 15 and CPU_TEMPERATURE 24,
// and rain has RAIN_INTENSITY at 8 and RAIN_SCORE at 25.
constexpr SEnumsMember kaAccessoryDetailedViewItem[] = {
    {0, "VENDOR", &StringsTXT_ACCESSORY_DETAILED_VIEW_VENDOR, &StringsEMPTY, T::Default, N, N},
    {1, "SERIAL_NUMBER", &StringsTXT_ACCESSORY_DETAILED_VIEW_SERIAL_NUMBER, &StringsEMPTY, T::Member, N, N},
    {2, "CONNECTION", &StringsTXT_ACCESSORY_DETAILED_VIEW_CONNECTION, &StringsEMPTY, T::Member, N, N},
    {3, "WIND_SPEED_AVG", &StringsTXT_ACCESSORY_DETAILED_VIEW_WIND_SPEED_AVG, &StringsEMPTY, T::Member, N, N},
    {4, "WIND_DIRECTION_AVG", &StringsTXT_ACCESSORY_DETAILED_VIEW_WIND_DIRECTION_AVG, &StringsEMPTY, T::Member, N, N},
    {5, "AIR_TEMPERATURE", &StringsTXT_ACCESSORY_DETAILED_VIEW_AIR_TEMPERATURE, &StringsEMPTY, T::Member, N, N},
    {6, "AIR_REL_HUMIDITY", &StringsTXT_ACCESSORY_DETAILED_VIEW_AIR_REL_HUMIDITY, &StringsEMPTY, T::Member, N, N},
    {7, "AIR_PRESSURE", &StringsTXT_ACCESSORY_DETAILED_VIEW_AIR_PRESSURE, &StringsEMPTY, T::Member, N, N},
    {8, "RAIN_INTENSITY", &StringsTXT_ACCESSORY_DETAILED_VIEW_RAIN_INTENSITY, &StringsEMPTY, T::Member, N, N},
    {9, "HAIL_INTENSITY", &StringsTXT_ACCESSORY_DETAILED_VIEW_HAIL_INTENSITY, &StringsEMPTY, T::Member, N, N},
    {10, "GPS_FIX_STATUS", &StringsTXT_ACCESSORY_DETAILED_VIEW_GPS_FIXSTATUS, &StringsEMPTY, T::Member, N, N},
    {11, "GPS_LATITUDE", &StringsTXT_ACCESSORY_DETAILED_VIEW_GPS_LATITUDE, &StringsEMPTY, T::Member, N, N},
    {12, "GPS_LONGITUDE", &StringsTXT_ACCESSORY_DETAILED_VIEW_GPS_LONGITUDE, &StringsEMPTY, T::Member, N, N},
    {13, "VMON_DC_IN", &StringsTXT_ACCESSORY_DETAILED_VIEW_VMON_DC_IN, &StringsEMPTY, T::Member, N, N},
    {14, "IMON_PHANTOM", &StringsTXT_ACCESSORY_DETAILED_VIEW_IMON_PHANTOM, &StringsEMPTY, T::Member, N, N},
    {15, "DEVICE_TEMPERATURE", &StringsTXT_ACCESSORY_DETAILED_VIEW_DEVICE_TEMPERATURE, &StringsEMPTY, T::Member, N, N},
    {16, "DEVICE_PRESSURE", &StringsTXT_ACCESSORY_DETAILED_VIEW_DEVICE_PRESSURE, &StringsEMPTY, T::Member, N, N},
    {17, "DIGITAL_IO_IN_OUT", &StringsTXT_ACCESSORY_DETAILED_VIEW_DIGITAL_IO, &StringsEMPTY, T::Member, N, N},
    {18, "MODEL", &StringsTXT_ACCESSORY_DETAILED_VIEW_MODEL, &StringsEMPTY, T::Member, N, N},
    {19, "FIRMWARE_VERSION", &StringsTXT_ACCESSORY_DETAILED_VIEW_FIRMWARE_VERSION, &StringsEMPTY, T::Member, N, N},
    {20, "NOISELOC_AZIMUTH", &StringsTXT_ACCESSORY_DETAILED_VIEW_NOISELOC_AZIMUTH, &StringsEMPTY, T::Member, N, N},
    {21, "NOISELOC_ELEVATION", &StringsTXT_ACCESSORY_DETAILED_VIEW_NOISELOC_ELEVATION, &StringsEMPTY, T::Member, N, N},
    {22, "NOISELOC_LEVEL_LI", &StringsTXT_ACCESSORY_DETAILED_VIEW_NOISELOC_LEVEL_LI, &StringsEMPTY, T::Member, N, N},
    {23, "NOISELOC_LEVEL_LP", &StringsTXT_ACCESSORY_DETAILED_VIEW_NOISELOC_LEVEL_LP, &StringsEMPTY, T::Member, N, N},
    {24, "CPU_TEMPERATURE", &StringsTXT_ACCESSORY_DETAILED_VIEW_CPU_TEMPERATURE, &StringsEMPTY, T::Member, N, N},
    {25, "RAIN_SCORE", &StringsTXT_ACCESSORY_DETAILED_VIEW_RAIN_SCORE, &StringsEMPTY, T::Member, N, N},
};
// clang-format on
}  // namespace

// A constexpr object at this level is normally private to its source file. These become visible to
// the linker because Enums/Enums.h has already declared them extern, so that include must stay
// above them. The arrays remain private in the unnamed namespace and are reached from outside
// through these tables. They also have to be defined first, since the initialisers are evaluated
// at compile time.
constexpr SEnumsTable kEnumsBoolean = EnumsTable(kaBoolean);
constexpr SEnumsTable kEnumsShutDownAction = EnumsTable(kaShutDownAction);
constexpr SEnumsTable kEnumsWorkingMessage = EnumsTable(kaWorkingMessage);
constexpr SEnumsTable kEnumsHpjackStatus = EnumsTable(kaHpjackStatus);
constexpr SEnumsTable kEnumsGpsStatusUi = EnumsTable(kaGpsStatusUi);
constexpr SEnumsTable kEnumsApperanceLanguage = EnumsTable(kaApperanceLanguage);
constexpr SEnumsTable kEnumsApperanceColorScheme = EnumsTable(kaApperanceColorScheme);
constexpr SEnumsTable kEnumsDecimalSeparator = EnumsTable(kaDecimalSeparator);
constexpr SEnumsTable kEnumsKeyboardLayout = EnumsTable(kaKeyboardLayout);
constexpr SEnumsTable kEnumsDisplayBrightness = EnumsTable(kaDisplayBrightness);
constexpr SEnumsTable kEnumsDisplayOffTimes = EnumsTable(kaDisplayOffTimes);
constexpr SEnumsTable kEnumsPowerSource = EnumsTable(kaPowerSource);
constexpr SEnumsTable kEnumsChargingStatus = EnumsTable(kaChargingStatus);
constexpr SEnumsTable kEnumsStateOfChargeInfo = EnumsTable(kaStateOfChargeInfo);
constexpr SEnumsTable kEnumsBatteryExceptions = EnumsTable(kaBatteryExceptions);
constexpr SEnumsTable kEnumsBatteryTemperatureException = EnumsTable(kaBatteryTemperatureException);
constexpr SEnumsTable kEnumsStorageDeviceType = EnumsTable(kaStorageDeviceType);
constexpr SEnumsTable kEnumsDiskDeviceState = EnumsTable(kaDiskDeviceState);
constexpr SEnumsTable kEnumsExplorerEntryType = EnumsTable(kaExplorerEntryType);
constexpr SEnumsTable kEnumsExplorerEntrySortType = EnumsTable(kaExplorerEntrySortType);
constexpr SEnumsTable kEnumsExplorerEntryAction = EnumsTable(kaExplorerEntryAction);
constexpr SEnumsTable kEnumsCloudFileSyncStatus = EnumsTable(kaCloudFileSyncStatus);
constexpr SEnumsTable kEnumsFwUpdateStatusUi = EnumsTable(kaFwUpdateStatusUi);
constexpr SEnumsTable kEnumsFwUpdateButtonStatus = EnumsTable(kaFwUpdateButtonStatus);
constexpr SEnumsTable kEnumsFwUpdateLockStatus = EnumsTable(kaFwUpdateLockStatus);
constexpr SEnumsTable kEnumsNetworkConfigMode = EnumsTable(kaNetworkConfigMode);
constexpr SEnumsTable kEnumsNmActiveConnectionState = EnumsTable(kaNmActiveConnectionState);
constexpr SEnumsTable kEnumsNmIconState = EnumsTable(kaNmIconState);
constexpr SEnumsTable kEnumsNmInternetStatus = EnumsTable(kaNmInternetStatus);
constexpr SEnumsTable kEnumsNmQorConnectStatus = EnumsTable(kaNmQorConnectStatus);
constexpr SEnumsTable kEnumsWifiSecurity = EnumsTable(kaWifiSecurity);
constexpr SEnumsTable kEnumsWifiSignalStrength = EnumsTable(kaWifiSignalStrength);
constexpr SEnumsTable kEnumsAccessoryDeviceType = EnumsTable(kaAccessoryDeviceType);
constexpr SEnumsTable kEnumsAccessoryExplorerEntryAction = EnumsTable(kaAccessoryExplorerEntryAction);
// A further table needs a row array above, a line here, and an extern declaration and ENUMS_CLASS
// line in the header. The name must be spelled the same in both places: if it differs, this line
// makes a private constant and the declared table stays undefined, which shows up as a link error
// once something uses it.
constexpr SEnumsTable kEnumsAccessoryDetailedViewItem = EnumsTable(kaAccessoryDetailedViewItem);
