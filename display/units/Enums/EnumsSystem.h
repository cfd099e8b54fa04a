#pragma once
// System, device-state and user-interface enumerations: Boolean values,
// shutdown actions, working messages, headphone jack and GPS, language,
// colour scheme, decimal separator, keyboard layout, display brightness and
// switch-off time, power and battery, storage devices and the explorer, cloud
// file sync, firmware update, network and Wi-Fi states, accessories. Ids are
// the wire ids of the service programs' value sets of the same names; every
// class lists its ids 0..n-1 in id order and hides and disables nothing.
// Part of Enums/Enums.h, which includes it where the table shape is known.

extern const SEnumsTable kEnumsBoolean;
extern const SEnumsTable kEnumsShutDownAction;
extern const SEnumsTable kEnumsWorkingMessage;
extern const SEnumsTable kEnumsHpjackStatus;
extern const SEnumsTable kEnumsGpsStatusUi;
extern const SEnumsTable kEnumsApperanceLanguage;
extern const SEnumsTable kEnumsApperanceColorScheme;
extern const SEnumsTable kEnumsDecimalSeparator;
extern const SEnumsTable kEnumsKeyboardLayout;
extern const SEnumsTable kEnumsDisplayBrightness;
extern const SEnumsTable kEnumsDisplayOffTimes;
extern const SEnumsTable kEnumsPowerSource;
extern const SEnumsTable kEnumsChargingStatus;
extern const SEnumsTable kEnumsStateOfChargeInfo;
extern const SEnumsTable kEnumsBatteryExceptions;
extern const SEnumsTable kEnumsBatteryTemperatureException;
extern const SEnumsTable kEnumsStorageDeviceType;
extern const SEnumsTable kEnumsDiskDeviceState;
extern const SEnumsTable kEnumsExplorerEntryType;
extern const SEnumsTable kEnumsExplorerEntrySortType;
extern const SEnumsTable kEnumsExplorerEntryAction;
extern const SEnumsTable kEnumsCloudFileSyncStatus;
extern const SEnumsTable kEnumsFwUpdateStatusUi;
extern const SEnumsTable kEnumsFwUpdateButtonStatus;
extern const SEnumsTable kEnumsFwUpdateLockStatus;
extern const SEnumsTable kEnumsNetworkConfigMode;
extern const SEnumsTable kEnumsNmActiveConnectionState;
extern const SEnumsTable kEnumsNmIconState;
extern const SEnumsTable kEnumsNmInternetStatus;
extern const SEnumsTable kEnumsNmQorConnectStatus;
extern const SEnumsTable kEnumsWifiSecurity;
extern const SEnumsTable kEnumsWifiSignalStrength;
extern const SEnumsTable kEnumsAccessoryDeviceType;
extern const SEnumsTable kEnumsAccessoryExplorerEntryAction;
extern const SEnumsTable kEnumsAccessoryDetailedViewItem;

ENUMS_CLASS(BOOLEAN, kEnumsBoolean);
ENUMS_CLASS(SHUT_DOWN_ACTION, kEnumsShutDownAction);
ENUMS_CLASS(WORKING_MESSAGE, kEnumsWorkingMessage);
ENUMS_CLASS(HPJACK_STATUS, kEnumsHpjackStatus);
ENUMS_CLASS(GPS_STATUS_UI, kEnumsGpsStatusUi);
ENUMS_CLASS(APPERANCE_LANGUAGE, kEnumsApperanceLanguage);
ENUMS_CLASS(APPERANCE_COLOR_SCHEME, kEnumsApperanceColorScheme);
ENUMS_CLASS(DECIMAL_SEPARATOR, kEnumsDecimalSeparator);
ENUMS_CLASS(KEYBOARD_LAYOUT, kEnumsKeyboardLayout);
ENUMS_CLASS(DISPLAY_BRIGHTNESS, kEnumsDisplayBrightness);
ENUMS_CLASS(DISPLAY_OFF_TIMES, kEnumsDisplayOffTimes);
ENUMS_CLASS(POWER_SOURCE, kEnumsPowerSource);
ENUMS_CLASS(CHARGING_STATUS, kEnumsChargingStatus);
ENUMS_CLASS(STATE_OF_CHARGE_INFO, kEnumsStateOfChargeInfo);
ENUMS_CLASS(BATTERY_EXCEPTIONS, kEnumsBatteryExceptions);
ENUMS_CLASS(BATTERY_TEMPERATURE_EXCEPTION, kEnumsBatteryTemperatureException);
ENUMS_CLASS(STORAGE_DEVICE_TYPE, kEnumsStorageDeviceType);
ENUMS_CLASS(DISK_DEVICE_STATE, kEnumsDiskDeviceState);
ENUMS_CLASS(EXPLORER_ENTRY_TYPE, kEnumsExplorerEntryType);
ENUMS_CLASS(EXPLORER_ENTRY_SORT_TYPE, kEnumsExplorerEntrySortType);
ENUMS_CLASS(EXPLORER_ENTRY_ACTION, kEnumsExplorerEntryAction);
ENUMS_CLASS(CLOUD_FILE_SYNC_STATUS, kEnumsCloudFileSyncStatus);
ENUMS_CLASS(FW_UPDATE_STATUS_UI, kEnumsFwUpdateStatusUi);
ENUMS_CLASS(FW_UPDATE_BUTTON_STATUS, kEnumsFwUpdateButtonStatus);
ENUMS_CLASS(FW_UPDATE_LOCK_STATUS, kEnumsFwUpdateLockStatus);
ENUMS_CLASS(NETWORK_CONFIG_MODE, kEnumsNetworkConfigMode);
ENUMS_CLASS(NM_ACTIVE_CONNECTION_STATE, kEnumsNmActiveConnectionState);
ENUMS_CLASS(NM_ICON_STATE, kEnumsNmIconState);
ENUMS_CLASS(NM_INTERNET_STATUS, kEnumsNmInternetStatus);
ENUMS_CLASS(NM_QOR_CONNECT_STATUS, kEnumsNmQorConnectStatus);
ENUMS_CLASS(WIFI_SECURITY, kEnumsWifiSecurity);
ENUMS_CLASS(WIFI_SIGNAL_STRENGTH, kEnumsWifiSignalStrength);
ENUMS_CLASS(ACCESSORY_DEVICE_TYPE, kEnumsAccessoryDeviceType);
ENUMS_CLASS(ACCESSORY_EXPLORER_ENTRY_ACTION, kEnumsAccessoryExplorerEntryAction);
ENUMS_CLASS(ACCESSORY_DETAILED_VIEW_ITEM, kEnumsAccessoryDetailedViewItem);
