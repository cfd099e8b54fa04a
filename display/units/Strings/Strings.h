/*
 * Declares the texts that the user interface shares and defines none of them. The extern matters:
 * a const object at namespace scope would otherwise be private to each source file, whereas here
 * the program has one object per text. Each constant in use therefore needs exactly one definition
 * in a source file, or linking fails. The includes at the end add further groups of texts, so
 * including this header is enough to reach them; they stand after Kit.h, which supplies
 * KitStringConstant.
 */
#pragma once
// Text constants of the user interface. A constant holds one text for all
// languages or a text per language (0 English, the fallback; 1 German,
// 2 French, 3 Italian, 4 Spanish, 5 Chinese, 6 Korean); Get() reads the
// current language's text.

#include "kit/Kit.h"

// Unit texts: the same in every language; a leading space belongs to the text.
extern const KitStringConstant StringsEMPTY;
// The prefix is UINT_ here and for the two temperature units below, so a search for UNIT_ misses
// these three.
extern const KitStringConstant StringsUINT_VOLT;
// Where a text brings its own leading space, code that joins it to a number must not add another:
// "12" and " x" already give "12 x".
extern const KitStringConstant StringsUNIT_DBV;
extern const KitStringConstant StringsUNIT_DBU;
extern const KitStringConstant StringsUNIT_DB;
extern const KitStringConstant StringsUNIT_X1;
extern const KitStringConstant StringsUNIT_PRCNT;
extern const KitStringConstant StringsUNIT_STI;
extern const KitStringConstant StringsUNIT_CIS;
extern const KitStringConstant StringsUNIT_DELAY;
extern const KitStringConstant StringsUINT_CELSIUS;
extern const KitStringConstant StringsUINT_FAHRENHEIT;
extern const KitStringConstant StringsUNIT_HERTZ;
extern const KitStringConstant StringsUNIT_WATT;
extern const KitStringConstant StringsUNIT_OHM;
extern const KitStringConstant StringsUNIT_METER;
extern const KitStringConstant StringsUNIT_DBM;
extern const KitStringConstant StringsUNIT_DBR;
extern const KitStringConstant StringsUNIT_V_P_PA;
extern const KitStringConstant StringsUNIT_SECONDS;
extern const KitStringConstant StringsUNIT_SQUARE_METER;
extern const KitStringConstant StringsUNIT_CUBIC_METER;
extern const KitStringConstant StringsUNIT_METER_PER_SECOND;
extern const KitStringConstant StringsUNIT_MILES_PER_HOUR;
extern const KitStringConstant StringsUNIT_DEGREE;
extern const KitStringConstant StringsUNIT_HECTO_PA;
extern const KitStringConstant StringsUNIT_MM_PER_HOUR;
extern const KitStringConstant StringsUNIT_IN_PER_HOUR;
extern const KitStringConstant StringsUNIT_HITS_PER_SQR_CM_HOUR;
extern const KitStringConstant StringsUNIT_HITS_PER_SQR_IN_HOUR;
extern const KitStringConstant StringsUNITS_BYTE;
extern const KitStringConstant StringsUNIT_VOLT_DC;
extern const KitStringConstant StringsUNIT_AMPERE_DC;
extern const KitStringConstant StringsUNIT_MEGABYTES;
extern const KitStringConstant StringsUNIT_SCORE_PER_SECONDS;

// Member types of the enumerations.
extern const KitStringConstant StringsMEMBER;
// Initialisers of static objects in other source files may run before these constants are set up,
// unless their own initialisation is constant, so reading them that early is unreliable.
extern const KitStringConstant StringsMEMBER_DEFAULT;
extern const KitStringConstant StringsMEMBER_LEGACY;
extern const KitStringConstant StringsMEMBER_EXTD;

// Values and measurement functions (English; the other languages are not
// written yet).
extern const KitStringConstant StringsSWITCH_IS_OFF;
// As long as only English exists here, Get() returns it under every language setting, for example
// also with language 1. Adding a translation changes the definition and leaves the declaration as
// it is.
extern const KitStringConstant StringsSWITCH_IS_ON;
extern const KitStringConstant StringsTXT_SLM;
extern const KitStringConstant StringsTXT_SOUND_INSULATION;
extern const KitStringConstant StringsTXT_REVERB;
// A constant of its own, because Get() chooses by language and not by the room available; the
// caller has to pick the short form.
extern const KitStringConstant StringsTXT_REVERB_SHORT;
extern const KitStringConstant StringsTXT_STIPA;
extern const KitStringConstant StringsTXT_GLOBAL;
extern const KitStringConstant StringsTXT_NOISE_CURVES;

// Screen titles (English).
extern const KitStringConstant StringsTXT_SCREEN_NUMERICAL;
// Translations are added per constant, so one title may already appear in the current language
// while its neighbour still falls back to English.
extern const KitStringConstant StringsTXT_SCREEN_RTA;
extern const KitStringConstant StringsTXT_SLM_SETINGS;
extern const KitStringConstant StringsTXT_SLM_SET_REPORT_RECORDING;
extern const KitStringConstant StringsTXT_SLM_SET_GLIDING_EQ;
extern const KitStringConstant StringsTXT_SLM_SET_LEVEL_STAT;
extern const KitStringConstant StringsTXT_SLM_SET_K_SET;
extern const KitStringConstant StringsTXT_PANEL_MENU_LAYOUT_SETTING;
extern const KitStringConstant StringsTXT_MIC_CALIBRATION;
extern const KitStringConstant StringsTXT_SYS_SETTINGS;
extern const KitStringConstant StringsTXT_SYS_SETTINGS_CONNECTIONS;
extern const KitStringConstant StringsTXT_SYS_CONNECTIONS_WLAN;
extern const KitStringConstant StringsTXT_BATTERY_MANAGEMENT;
extern const KitStringConstant StringsTXT_SETTINGS;
extern const KitStringConstant StringsTXT_SYS_SETTINGS_ABOUTTHIS;
extern const KitStringConstant StringsTXT_RT60_TIME_RESULTS;
extern const KitStringConstant StringsTXT_RT_SETTINGS;
extern const KitStringConstant StringsTXT_MEASUREMENT_EXPLORER;
extern const KitStringConstant StringsTXT_RT60_TABLE_RESULTS;
extern const KitStringConstant StringsTXT_SOUND_INS_SLM;
extern const KitStringConstant StringsTXT_SOUND_INS_RT_LIVE;
extern const KitStringConstant StringsTXT_SOUND_INS_RT_TIME;
extern const KitStringConstant StringsTXT_SOUND_INS_RT_TABLE;
extern const KitStringConstant StringsTXT_SOUND_INS_RES_TABLE;
extern const KitStringConstant StringsTXT_SOUND_INS_RES_CHART;
extern const KitStringConstant StringsTXT_SOUND_INS_SETTINGS;
extern const KitStringConstant StringsTXT_BOARDING_SCREEN;
extern const KitStringConstant StringsTXT_SLM_XT_CHART;
extern const KitStringConstant StringsTXT_STIPA_NUMERICAL;
extern const KitStringConstant StringsTXT_STIPA_MF_TABLE;
extern const KitStringConstant StringsTXT_STIPA_AMBIENT_NOISE;
extern const KitStringConstant StringsTXT_STIPA_SETTINGS;
extern const KitStringConstant StringsTXT_SLM_MARKERS_CONFIG;
extern const KitStringConstant StringsTXT_SLM_MARKERS_MANUAL_TITLE;
extern const KitStringConstant StringsTXT_SLM_MARKERS_THRESH_TITLE;
extern const KitStringConstant StringsTXT_SLM_MARKERS_PERIODIC_TITLE;
extern const KitStringConstant StringsTXT_SCREEN_SETTINGS_ACCESSORY_LIST;
extern const KitStringConstant StringsTXT_SCREEN_SETTINGS_ACCESSORY_DETAIL;
extern const KitStringConstant StringsTXT_SCREEN_SLM_CIC_SETTINGS;
// The order of the declarations has no meaning, as each constant is found by its name. A new one
// can go into the group it fits, while renaming one means changing its definition and its users
// together.
extern const KitStringConstant StringsTXT_NC_SCREEN_LIVE_CHART_TITLE;

#include "Strings/StringsMeasurementEnums.h"
#include "Strings/StringsSystem.h"
#include "Strings/StringsPopups.h"
#include "Strings/StringsTimeZones.h"
#include "Strings/StringsMenus.h"
