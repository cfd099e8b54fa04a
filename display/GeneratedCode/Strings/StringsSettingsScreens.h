#pragma once
// Texts of the system settings pages, the about page and the measurement
// explorer.

#include "kit/Kit.h"

extern const KitStringConstant StringsTXT_ABOUT_SERIAL_NUMBER;
extern const KitStringConstant StringsTXT_ABOUT_DEVICE_NAME;
extern const KitStringConstant StringsTXT_ABOUT_FIRMWARE;
extern const KitStringConstant StringsTXT_FW_UPD_NM_NOT_AVAILABLE;
extern const KitStringConstant StringsTXT_FIRMWARE_LOCKING_BUTTON;
// The restriction is a Spanish legal matter: the text has no other language.
extern const KitStringConstant StringsTXT_LOCK_CEM_RESTRICTION;
extern const KitStringConstant StringsTXT_MIC_CALIB_SETUP;
extern const KitStringConstant StringsTXT_SYS_SETTINGS_LANGUAGE;
extern const KitStringConstant StringsTXT_KEYBOARD;
extern const KitStringConstant StringsTXT_SET_TIMEZONE;
extern const KitStringConstant StringsTXT_DECIMAL_SEPERATOR;
extern const KitStringConstant StringsTXT_SYSSET_SAVE_AUTOSAVE;
extern const KitStringConstant StringsTXT_DISPLAY;
extern const KitStringConstant StringsTXT_SYS_SETTINGS_COLOR;
extern const KitStringConstant StringsTXT_DISPLAY_OFF_TIME;
extern const KitStringConstant StringsTXT_RESUME;
extern const KitStringConstant StringsTXT_CANCEL_ACTION;
extern const KitStringConstant StringsTXT_DELETE_RESTRICTED;
extern const KitStringConstant StringsTXT_DELETE_FILE_QUESTION;
extern const KitStringConstant StringsTXT_DELETE_FOLDER_QUESTION;
extern const KitStringConstant StringsTXT_DELETE_RESTRICTED_QUESTION;
extern const KitStringConstant StringsTXT_INFO_FILE;
extern const KitStringConstant StringsTXT_INFO_FILES;
extern const KitStringConstant StringsTXT_INFO_CREATED;
extern const KitStringConstant StringsTXT_INFO_CONTENT;
extern const KitStringConstant StringsTXT_FILES_DELETED;
extern const KitStringConstant StringsTXT_MEASUREMENT_LOADED;
