/*
 * Defines the UTF-16 texts for device information, firmware, microphone calibration, system
 * settings, file deletion and loaded measurements. Several wordings occur more than once under
 * different names, so each screen can be reworded alone, but a change meant for all of them must
 * be made at each constant. The texts hold no placeholders; counts and values have to be shown
 * beside them.
 */
#include "Strings/StringsSettingsScreens.h"

// clang-format off
const KitStringConstant StringsTXT_ABOUT_SERIAL_NUMBER{{u"Serial Number"}};
const KitStringConstant StringsTXT_ABOUT_DEVICE_NAME{{u"Device Name"}};
const KitStringConstant StringsTXT_ABOUT_FIRMWARE{{u"Firmware"}};
// Despite the name, the text is a progress message and not a statement that updates are
// unavailable.
const KitStringConstant StringsTXT_FW_UPD_NM_NOT_AVAILABLE{{u"Starting Update Service \u2026"}};
const KitStringConstant StringsTXT_FIRMWARE_LOCKING_BUTTON{{u"Disable FW update"}};
// Spanish in a table that is otherwise English; keep that in mind before treating it as a missed
// translation.
const KitStringConstant StringsTXT_LOCK_CEM_RESTRICTION{{u"Restricciones del Real Decreto"}};
const KitStringConstant StringsTXT_MIC_CALIB_SETUP{{u"Configuration"}};
const KitStringConstant StringsTXT_MIC_CALIB_SENSOR{{u"Sensor"}};
const KitStringConstant StringsTXT_DETECTED{{u"Detected"}};
const KitStringConstant StringsTXT_MIC_CALIB_SENSIVITY_TITLE{{u"Sensitivity"}};
const KitStringConstant StringsTXT_SCALE_UNIT_SENSITIVITY{{u"Scale/Unit"}};
const KitStringConstant StringsTXT_MIC_CALIB_PHANTOMPOWER_TITLE{{u"Phantom Power"}};
const KitStringConstant StringsTXT_MIC_CALIB_ACCESSORY_TITLE{{u"Accessory"}};
const KitStringConstant StringsTXT_MIC_CALIB_ACCESSORY_SOUND_FIELD{{u"Sound Field"}};
const KitStringConstant StringsTXT_MIC_CALIB_CLIBRATOR_LEVEL{{u"Calibrator"}};
// The backtick is a character of the literal, distinct from an apostrophe, so a search for the
// text must use it as well.
const KitStringConstant StringsTXT_MIC_CALIB_L_HP_100_F{{u"L`HP100F"}};
const KitStringConstant StringsTXT_SYS_SETTINGS_LANGUAGE{{u"Language"}};
const KitStringConstant StringsTXT_KEYBOARD{{u"Keyboard"}};
const KitStringConstant StringsTXT_SET_TIMEZONE{{u"Time Zone"}};
const KitStringConstant StringsTXT_DECIMAL_SEPERATOR{{u"Decimal Separator"}};
const KitStringConstant StringsTXT_SYSSET_SAVE_AUTOSAVE{{u"Save"}};
const KitStringConstant StringsTXT_DISPLAY{{u"Display"}};
const KitStringConstant StringsTXT_SYS_SETTINGS_COLOR{{u"Color Scheme"}};
const KitStringConstant StringsTXT_DISPLAY_OFF_TIME{{u"Display Timeout"}};
const KitStringConstant StringsTXT_RESUME{{u"Resume"}};
const KitStringConstant StringsTXT_CANCEL_ACTION{{u"Cancel"}};
// Names the same exception as the question in StringsTXT_DELETE_RESTRICTED_QUESTION; change both
// together, or the button and its confirmation would promise different things.
const KitStringConstant StringsTXT_DELETE_RESTRICTED{{u"Delete (Except SLM .zel)"}};
const KitStringConstant StringsTXT_DELETE_FILE_QUESTION{{u"Are you sure to delete the file?"}};
// One question serves both folders and measurements, so it needs no choice by the caller.
const KitStringConstant StringsTXT_DELETE_FOLDER_QUESTION{{u"Are you sure to delete the folder / measurement?"}};
const KitStringConstant StringsTXT_DELETE_RESTRICTED_QUESTION{{u"Are you sure to delete everything except SLM .zel files in this folder?"}};
const KitStringConstant StringsTXT_INFO_FILE{{u"File"}};
// Singular and plural are separate constants; code that shows a count has to pick the right one.
const KitStringConstant StringsTXT_INFO_FILES{{u"Files"}};
const KitStringConstant StringsTXT_INFO_CREATED{{u"Created"}};
const KitStringConstant StringsTXT_INFO_CONTENT{{u"Content"}};
const KitStringConstant StringsTXT_FILES_DELETED{{u"Files deleted"}};
const KitStringConstant StringsTXT_MEASUREMENT_LOADED{{u"Measurement loaded successfully"}};
const KitStringConstant StringsTXT_LOADED_DEVICE{{u"Zel Device"}};
const KitStringConstant StringsTXT_LOADED_SERIAL{{u"S/Nr."}};
// Same word as StringsTXT_MIC_CALIB_SENSOR; the accessory and sound field labels below likewise
// have twins among the calibration texts.
const KitStringConstant StringsTXT_LOADED_SENSOR{{u"Sensor"}};
const KitStringConstant StringsTXT_LOADED_MODEL{{u"Model"}};
const KitStringConstant StringsTXT_LOADED_ACCESSORY{{u"Accessory"}};
const KitStringConstant StringsTXT_LOADED_SOUND_FIELD{{u"Sound Field"}};
const KitStringConstant StringsTXT_LOADED_MEASUREMENT{{u"Measurement"}};
const KitStringConstant StringsTXT_LOADED_START{{u"Start"}};
const KitStringConstant StringsTXT_LOADED_DURATION{{u"Duration"}};
// clang-format on
