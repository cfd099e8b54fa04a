/*
 * Defines the named auto-objects for parameters and a table that finds each of them by number.
 * PARAMETERS_OBJECT creates one KitAutoObject per line, tied to a class and a row number, and
 * kaParametersAccess repeats that row number as an id beside the object's address and a getter.
 * Control goes from a table entry to its getter, which calls EwGetAutoObject and returns the
 * result as a ParameterParameter pointer. The list and the table are written separately and hold
 * the same rows in the same ascending order, so adding, removing or renumbering a parameter means
 * editing both. Row numbers have gaps, so a row number is not an array index.
 */
#include "Parameters/Parameters.h"

// Name is used twice: pasted into the identifier and turned into text that the compiler joins to
// "Parameters", so renaming a parameter changes its run-time string too. Row is a template
// argument, so it must be a compile-time constant, and each Class and Row pair names its own
// ParametersInit function. The braces pass that function's address, not the result of a call.
// Class has to be free of top-level commas, since the preprocessor would split it into extra
// arguments. The closing semicolon comes from the line that uses the macro.
#define PARAMETERS_OBJECT(Class, Name, Row) \
    const KitAutoObject<Class> Parameters##Name{{"Parameters" #Name}, &ParametersInit<Class, Row>}

// This line expands to const KitAutoObject<UnitsE_UNITSET_NONE>
// ParametersUNITS_NONE{{"ParametersUNITS_NONE"}, &ParametersInit<UnitsE_UNITSET_NONE, 0>}. Row 0
// is a real parameter, so a zero id cannot double as a "no parameter" marker when searching the
// access table.
PARAMETERS_OBJECT(UnitsE_UNITSET_NONE, UNITS_NONE, 0);
// Position and row part company here. This is the second definition, so its access entry sits at
// index 1, yet its row is 2 because row 1 has no definition. Code that starts from a row number
// has to compare the id stored in the entry instead of using the number as an index.
PARAMETERS_OBJECT(EnumsE_MEAS_FUNCTION, MEAS_FUNCTION, 2);
// The object name and the class name are independent macro arguments. The object is
// UNITS_LEVEL_SLM_SPECTRUM while the class ends in LEVEL_SPECTRUM, so one cannot be worked out
// from the other and both must be spelled out when a line is copied.
PARAMETERS_OBJECT(UnitsE_UNITSET_LEVEL_SPECTRUM, UNITS_LEVEL_SLM_SPECTRUM, 4);
// The one parameter in this list built on the S_SCREEN_FOCUS_SELECT_POPUP structure. The object
// drops the _POPUP ending, so a text search for the class name does not lead to uses of the
// object.
PARAMETERS_OBJECT(StructsS_SCREEN_FOCUS_SELECT_POPUP, SCREEN_FOCUS_SELECT, 5);
// ParameterTypeParams serves just two rows, this one and UNDEF at row 9. They share a class but
// not an init function, because the row is part of the template arguments:
// ParametersInit<ParameterTypeParams, 6> and ParametersInit<ParameterTypeParams, 9> are different
// instantiations.
PARAMETERS_OBJECT(ParameterTypeParams, PARAM_REQUEST, 6);
// The A and B parameters are two objects with rows of their own, 7 and 8, and not two views of one
// value. Code that needs both has to fetch both.
PARAMETERS_OBJECT(ParameterTypeUint32, GLOBAL_STATE_SET_A, 7);
PARAMETERS_OBJECT(ParameterTypeUint32, GLOBAL_STATE_SET_B, 8);
// UNDEF is an ordinary object with row 9 and an entry in the access table, so a search for id 9
// finds it like any other. The # and ## operators use their operand unexpanded, so a preprocessor
// macro that happened to be called UNDEF would not alter the name produced here.
PARAMETERS_OBJECT(ParameterTypeParams, UNDEF, 9);
// UnitsE_UNITSET_SPL backs three parameters: this one, UNITS_LEVEL_RT60 at row 231 and
// UNITS_LEVEL_HYSTERESIS at row 430. A change to that class reaches all three, while a change to
// one row concerns one object. Comparing classes therefore does not tell these parameters apart;
// the id does.
PARAMETERS_OBJECT(UnitsE_UNITSET_SPL, UNITS_LEVEL_SLM, 10);
// Row 11 uses the E_UNITSET_DB class, which is separate from the E_UNITSET_DB_TRIGGER class behind
// UNITS_DB_TRIGGER at row 307. An edit to one unit set does not carry over to the other through
// this list.
PARAMETERS_OBJECT(UnitsE_UNITSET_DB, UNITS_DB, 11);
PARAMETERS_OBJECT(UnitsE_UNITSET_PROMINENCE, UNITS_PROMINENCE, 12);
// The seven numbered percentile parameters take consecutive rows, so number n sits at row 12 + n:
// number 1 is row 13, number 4 is row 16 and number 7 is row 19. Code that steps through them by
// id relies on this run staying unbroken and in order. The run cannot simply be extended at the
// front, as row 12 belongs to UNITS_PROMINENCE.
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_1, 13);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_2, 14);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_3, 15);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_4, 16);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_5, 17);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_6, 18);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_PERCENTILE_7, 19);
// The rows jump from 19 to 24, so 20 to 23 have no object and no access entry, and a search for
// one of them finds nothing. The table index still moves by one: this is the 19th definition, so
// row 24 is stored at index 18.
PARAMETERS_OBJECT(UnitsE_UNITSET_PERCENTILE, UNITS_PERCENTILE, 24);
// First of many parameters that share EnumsE_OFF_ON. The class says only what kind of value the
// parameter has; which flag it is comes from the name and the row. Its counterpart
// RT60_MEAS_SERIES_ENABLED is a separate object at row 258, so switching one does not switch the
// other through this list.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MEAS_SERIES_ENABLED, 26);
// Panel 1 stands apart from panels 2 to 5, whose limit flags are at rows 102 to 105. A loop over
// all five panels needs 28 as a special case: the rule for the others, 100 + n, would give 101 for
// panel 1, and that row has no definition.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_1_LIMIT_ON, 28);
// The red and amber levels are at rows 29 and 31, with no definition at 30. Adding one to the red
// row does not reach amber, so address each by its own object or id.
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_WB_LIMIT_RED_LVL, 29);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_WB_LIMIT_AMBER_LVL, 31);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_XT_CHART_VISIBLE, 36);
// Panel 1 is the only numbered panel with a _VISIBLE parameter in this list, although five have a
// _LIMIT_ON one. A helper that builds a visibility id from a panel number would have nothing to
// find for panels 2 to 5.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_1_VISIBLE, 37);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_CONNECTION_WATCHDOG_ACTIVE, 48);
// CURSOR_POSITION uses ParameterTypeInt32 and not the far more common ParameterTypeUint32. Its
// partner CURSOR_POSITION_INCREMENT, at row 188, uses the same class. Keep the two alike, so that
// code combining them does not mix signed and unsigned values.
PARAMETERS_OBJECT(ParameterTypeInt32, CURSOR_POSITION, 59);
// Unit-set parameters are scattered over the whole number range instead of forming one block: this
// pair is at 63 and 64, others are at 0, 4, 10 to 12 and as high as 430. A range check on the id
// cannot decide whether a parameter is a unit set.
PARAMETERS_OBJECT(UnitsE_UNITSET_FREQUENCY, UNITS_FREQUENCY, 63);
PARAMETERS_OBJECT(UnitsE_UNITSET_SENSITIVITY, UNITS_SENSITIVITY, 64);
// SENSOR_SERIAL_NUMBER_LOAD at row 359 has the same class but is a different object. The same
// split appears for SENSOR_MODEL_STRING, at 69 and 365. Choosing the wrong one of such a pair
// still compiles, because both have the same type, so check the suffix when editing.
PARAMETERS_OBJECT(ParameterTypeUint32, SENSOR_SERIAL_NUMBER, 66);
// The REPEAT and SINGLE variants of SLM_TIMER_SET are 80 rows apart, at 68 and 148, and are
// separate objects of ParameterTypeUint32. They are not instances of StructsS_TIMER, despite the
// word TIMER in their names.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_TIMER_SET_REPEAT, 68);
// StructsS_STRING is the usual class for text in this list. DOTNETSVR_NXR_STATUS_STRING at row 314
// is the exception and uses StructsS_LONG_STRING, so a _STRING ending in a name does not settle
// which of the two classes applies.
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_MODEL_STRING, 69);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_ICON_DATATRANSFER, 72);
// The Wi-Fi switch is at row 74 and its LAN counterpart NM_ENABLE_LAN at row 95. They are
// independent flags: nothing in these definitions makes turning one on turn the other off.
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_ENABLE_WIFI, 74);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_CIC_AUTO_MEAS_ON, 75);
// The configuration is spread over parameters of different classes: this text at row 77, and two
// ParameterTypeUint32 values at rows 79 and 80. They are separate objects, so updating one leaves
// the others as they were unless the calling code updates them as well.
PARAMETERS_OBJECT(StructsS_STRING, CURRENT_CONFIG, 77);
// Scrolling to an entry and selecting it are two parameters, rows 79 and 80. Neither definition
// refers to the other, so code that wants an entry both shown and selected has to deal with both.
PARAMETERS_OBJECT(ParameterTypeUint32, CONFIG_SCROLL_TO_LIST_IDX, 79);
PARAMETERS_OBJECT(ParameterTypeUint32, CONFIG_SELECT_IDX, 80);
// Three calibration time texts exist side by side: this one at row 82,
// SENSOR_FACTORY_CALIB_TIME_STR at row 130 and SENSOR_USER_CALIB_TIME_STR at row 197. All use
// StructsS_STRING, so the compiler accepts any of them in place of another; the row is what
// separates them.
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_CALIB_TIME_STR, 82);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_EXTENDED_PRECISION, 89);
PARAMETERS_OBJECT(ParameterTypeUint32, NM_WIFI_CURRENT_TOP_LIST_IDX, 90);
PARAMETERS_OBJECT(StructsS_STRING, NM_WIFI_PSK, 91);
// The Wi-Fi and LAN address texts follow different naming patterns, NM_WIFI_ACTIVE_IPV4 at row 93
// and NM_LAN_IPV4 at row 94. Swapping WIFI for LAN in the identifier does not produce the other
// object's name. The parameters ending in _IP_ADDRESS_SET, at rows 381 and 382, are further
// objects.
PARAMETERS_OBJECT(StructsS_STRING, NM_WIFI_ACTIVE_IPV4, 93);
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_IPV4, 94);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_ENABLE_LAN, 95);
PARAMETERS_OBJECT(StructsS_STRING, VERSION_UBOOT, 96);
// First of twelve parameters built on StructsS_TIMER, which here covers a SYSTEM_TIME as well as
// several values whose names speak of intervals and durations. The class alone therefore does not
// say whether a value is a point in time or a length of time; a reader of one has to know which
// parameter it holds.
PARAMETERS_OBJECT(StructsS_TIMER, SYSTEM_TIME, 97);
PARAMETERS_OBJECT(ParameterTypeUint32, NM_WIFI_STOP_AUTH_TRY, 98);
// Panels 2 to 5 follow row = 100 + n, so panel 2 is row 102 and panel 5 is row 105. The next
// defined row is 107, so the run has to stop at n = 5: for n = 6 the rule gives 106, which has no
// entry.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_2_LIMIT_ON, 102);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_3_LIMIT_ON, 103);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_4_LIMIT_ON, 104);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_PANEL_5_LIMIT_ON, 105);
// The AUDIENCE and MEASURE progress values are neighbours at rows 107 and 108, but their time
// texts are at 110 and 113. The distance from value to text is 3 for one and 5 for the other, so
// there is no fixed offset between them. The classes differ too: ParameterTypeUint32 for progress
// and StructsS_STRING for time.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_K_SET_AUDIENCE_PROGRESS_BAR, 107);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_K_SET_MEASURE_PROGRESS_BAR, 108);
PARAMETERS_OBJECT(StructsS_STRING, SLM_K_SET_AUDIENCE_TIME_STRING, 110);
PARAMETERS_OBJECT(StructsS_STRING, SLM_K_SET_MEASURE_TIME_STRING, 113);
// SLM_K1 and SLM_K2 are at rows 114 and 115, which is 113 + n. Row 113 itself is a text and row
// 116 is SLM_K_SET_CLEAR_ALL, so an index one off in either direction lands on a valid parameter
// of another class. The getter hands back the common base pointer either way, so the slip would
// not show as a null or missing entry.
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_K1, 114);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_K2, 115);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_K_SET_CLEAR_ALL, 116);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_K_SET_UNDO_MANUAL_ADJUSTMENT, 118);
// The START_BUTTON parameter is a ParameterTypeUint32 and the MENU_OPEN one after it is an
// EnumsE_OFF_ON. Adjacent rows with the same prefix do not imply the same class, so do not cast
// one getter's result to the type that fits the other.
PARAMETERS_OBJECT(ParameterTypeUint32, SENSOR_CALIB_START_BUTTON, 123);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SENSOR_CALIB_MENU_OPEN, 124);
// The level is a float parameter with no reference to a unit. UNITS_CALIBRATOR_LEVEL is a separate
// object at row 190, and this list records no link between the two, so showing a value with a unit
// means fetching both.
PARAMETERS_OBJECT(ParameterTypeFloat, SENSOR_CALIBRATOR_LEVEL, 128);
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_FACTORY_CALIB_TIME_STR, 130);
PARAMETERS_OBJECT(ParameterTypeUint32, SENSOR_RESTORE_INITIAL_SENSITIVITY, 131);
PARAMETERS_OBJECT(ParameterTypeUint32, STORE_SCREEN_SHOT, 135);
PARAMETERS_OBJECT(EnumsE_OFF_ON, DISPLAY_BACKLIGHT_ON, 137);
PARAMETERS_OBJECT(StructsS_STRING, WEB_ADMIN_PWD_HASH, 143);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_UI_TIMER_VAL, 144);
PARAMETERS_OBJECT(EnumsE_OFF_ON, PHANTOM_POWER, 145);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_TIMER_SET_SINGLE, 148);
// One parameter carries the gliding reset and one the percentile reset, at rows 155 and 156. The
// percentile values themselves occupy seven rows, 13 to 19, so whoever acts on row 156 has seven
// other parameters to consider.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_GLIDING_RESET_TO_DEFAULT, 155);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_PERCENTILE_RESET_TO_DEFAULT, 156);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_WIFI_FORGET_ALL_AP, 159);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NM_WIFI_FOCUS_SELECT, 163);
// The name reads like a yes or no question, but the class is EnumsE_CORE_STARTUP_ACTION and not
// EnumsE_OFF_ON. Test it against the members of its own enum. No other parameter in this list uses
// that class.
PARAMETERS_OBJECT(EnumsE_CORE_STARTUP_ACTION, CORE_IS_STARTED, 165);
PARAMETERS_OBJECT(StructsS_STRING, PROJECT_NAME_SAVE, 169);
PARAMETERS_OBJECT(EnumsE_SCREEN_HANDLING, SCREEN_HANDLING, 170);
// FW_VERSION and FW_VERSION_STR_LOAD, at rows 172 and 356, are distinct StructsS_STRING objects.
// The suffix here is _STR_LOAD, while the sensor model pair differs by _LOAD alone, so the name of
// the second object cannot be formed by one common rule.
PARAMETERS_OBJECT(StructsS_STRING, FW_VERSION, 172);
PARAMETERS_OBJECT(StructsS_STRING, CURRENT_MEASUREMENT_NAME, 175);
PARAMETERS_OBJECT(StructsS_STRING, SERIAL_NO_STRING, 176);
// The file explorer parameters are not contiguous: scrolling is row 177, the selected index is row
// 202, and two more with the same prefix are at 371 and 376. Fetch them by name, because a range
// of ids would take in unrelated parameters.
PARAMETERS_OBJECT(ParameterTypeUint32, FILE_EXPLORER_SCROLL_TO_LIST_IDX, 177);
PARAMETERS_OBJECT(StructsS_STRING, MEASUREMENT_NAME_PREFIX, 178);
PARAMETERS_OBJECT(StructsS_STRING, REPORT_COMMENT, 180);
PARAMETERS_OBJECT(ParameterTypeUint32, SAVE_BUTTON_PRESSED, 181);
PARAMETERS_OBJECT(ParameterTypeUint32, UI_IS_SYNCED, 182);
// An increment is kept as its own parameter beside the position at row 59. ParameterTypeInt32 is
// also used for the other parameters whose names end in _INCR, at rows 220, 251 and 261, while the
// positions or cycles they go with use ParameterTypeUint32. Code that applies one of those has to
// convert between the two classes' value types.
PARAMETERS_OBJECT(ParameterTypeInt32, CURSOR_POSITION_INCREMENT, 188);
PARAMETERS_OBJECT(StructsS_STRING, DEVICE_NAME, 189);
PARAMETERS_OBJECT(UnitsE_UNITSET_CALIBRATOR_LEVEL, UNITS_CALIBRATOR_LEVEL, 190);
PARAMETERS_OBJECT(ParameterTypeUint32, NOTIFY_ALSA_OVERRUN, 191);
// The three OPEN_ parameters are at rows 193 to 195 and use ParameterTypeUint32, unlike
// SENSOR_CALIB_MENU_OPEN at row 124, which is an EnumsE_OFF_ON. The word order in the name goes
// along with a change of class here, so copy the right line when adding a similar parameter.
PARAMETERS_OBJECT(ParameterTypeUint32, OPEN_MAIN_MENU, 193);
PARAMETERS_OBJECT(ParameterTypeUint32, OPEN_QUICK_MENU, 194);
PARAMETERS_OBJECT(ParameterTypeUint32, OPEN_CALIB_SCREEN, 195);
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_USER_CALIB_TIME_STR, 197);
PARAMETERS_OBJECT(StructsS_STRING, CONFIG_LOAD_PARSER_ERROR_TEXT, 199);
PARAMETERS_OBJECT(ParameterTypeUint32, PROJECT_SELECTED, 201);
PARAMETERS_OBJECT(ParameterTypeUint32, FILE_EXPLORER_SELECTED_IDX, 202);
PARAMETERS_OBJECT(ParameterTypeUint32, PROJECT_LIST_SCROLL_IDX, 206);
// Uses StructsS_TIMER, whereas the visibility flag on the next row is an EnumsE_OFF_ON. Although
// both belong to the SLM_ prefix, the prefix groups names only and has no effect on the class or
// on the init function chosen.
PARAMETERS_OBJECT(StructsS_TIMER, SLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI, 208);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_SPECTRUM_VISIBLE, 209);
PARAMETERS_OBJECT(ParameterTypeUint32, SYSTEM_SHUT_DOWN_REQUEST, 210);
// Showing and hiding are two ParameterTypeUint32 parameters, rows 212 and 213, and not one flag
// with two states. The definitions do not tie them together, so a change to SHOW_WORKING_MESSAGE
// does not alter HIDE_WORKING_MESSAGE by itself.
PARAMETERS_OBJECT(ParameterTypeUint32, SHOW_WORKING_MESSAGE, 212);
PARAMETERS_OBJECT(ParameterTypeUint32, HIDE_WORKING_MESSAGE, 213);
PARAMETERS_OBJECT(ParameterTypeUint32, MEAS_SERIES_BTN_PRESS_EVT, 217);
// The three SLM_MEAS_SERIES parameters at rows 218, 219 and 220 have RT60 counterparts exactly 41
// rows higher, at 259, 260 and 261, with matching classes. The offset stops there: the ENABLED
// flags are at 26 and 258, and 26 + 41 gives 67, which has no definition.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MEAS_SERIES_NUM_OF_POSITIONS, 218);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MEAS_SERIES_VISIBLE_POSITION, 219);
PARAMETERS_OBJECT(ParameterTypeInt32, SLM_MEAS_SERIES_POSITION_INCR, 220);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SENSOR_WASTE_VISIBLE, 221);
PARAMETERS_OBJECT(StructsS_STRING, CLOUD_ID, 224);
PARAMETERS_OBJECT(StructsS_STRING, GATEWAY_SERVER, 225);
PARAMETERS_OBJECT(ParameterTypeUint32, WEBSOCKET_CLIENT_COUNT, 226);
PARAMETERS_OBJECT(ParameterTypeUint32, MSG_Q_LOST_COUNTER, 228);
// This has the same class as UNITS_LEVEL_SLM at row 10 but is its own object. Because the row is
// baked into the init function, ParametersInit<UnitsE_UNITSET_SPL, 231> is not the function used
// for row 10, and the two can be handled separately.
PARAMETERS_OBJECT(UnitsE_UNITSET_SPL, UNITS_LEVEL_RT60, 231);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_SET_LEVEL_MARKERS, 232);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_LIVE_VISIBLE, 233);
// UnitsE_UNITSET_TIME is used twice, here and for UNITS_TIME_SEC at row 418. Both lines must keep
// their own name and row: repeating the name would be a redefinition error, while a repeated row
// would compile in this macro and leave two objects tied to one row.
PARAMETERS_OBJECT(UnitsE_UNITSET_TIME, UNITS_TIME_RT60, 235);
PARAMETERS_OBJECT(ParameterTypeUint32, FW_UPDATE_ANCHOR, 238);
// A separate trigger level from SI_MINIMUM_TRIGGER_LEVEL, which is a float at row 285. Changing
// one does not change the other through these definitions.
PARAMETERS_OBJECT(ParameterTypeFloat, RT60_MINIMUM_TRIGGER_LEVEL, 243);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_TIME_VISIBLE, 244);
// Four independent flags at rows 245 to 248 stand for the result selection, in the order T30, T20,
// T15, EDT. They are separate EnumsE_OFF_ON objects and not one enum with four members, so nothing
// in their type stops several from being on, or all from being off, at once. Any rule that exactly
// one is selected has to be kept by the code that writes them.
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_RESULT_SELECT_T30, 245);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_RESULT_SELECT_T20, 246);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_RESULT_SELECT_T15, 247);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_RESULT_SELECT_EDT, 248);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_RECORDING_AUDIO_MODE, 249);
// The visible cycle and the number of cycles, rows 250 and 253, are ParameterTypeUint32, but the
// increment between them is ParameterTypeInt32. Neighbouring access entries thus return the same
// base pointer type for objects of different classes, and a further downcast must be chosen by id.
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_VISIBLE_CYCLE, 250);
PARAMETERS_OBJECT(ParameterTypeInt32, RT60_CYCLE_INCR, 251);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_NUM_OF_CYCLES, 253);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_TIME_ZOOM_PAN_Y, 255);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_TABLE_VISIBLE, 257);
// The rows from 258 to 261 hold the flag, the number of positions, the visible position and the
// increment in that order, using three different classes. Walking this range by id works for
// finding the objects, but each one needs handling for its own class.
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_MEAS_SERIES_ENABLED, 258);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_MEAS_SERIES_NUM_OF_POSITIONS, 259);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_MEAS_SERIES_VISIBLE_POSITION, 260);
PARAMETERS_OBJECT(ParameterTypeInt32, RT60_MEAS_SERIES_POSITION_INCR, 261);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_INPUT_OVERLOAD_INDICATION, 262);
// The new version and the download progress sit next to each other at rows 263 and 264 as a text
// and a float. FW_UPDATE_ANCHOR shares the prefix but is at row 238, so the prefix does not mark a
// contiguous block.
PARAMETERS_OBJECT(StructsS_STRING, FW_UPDATE_NEW_FW_VERSION, 263);
PARAMETERS_OBJECT(ParameterTypeFloat, FW_UPDATE_DOWNLOAD_PROGRESS, 264);
// The eight L1 and L2 parameters are laid out as two groups of four. With group g and position n,
// the row is 264 + 4 * g + n: L1_1 is 264 + 4 + 1 = 269, and L2_3 is 264 + 8 + 3 = 275. Inserting
// a row in the middle would break any id calculated this way.
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L1_1, 269);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L1_2, 270);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L1_3, 271);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L1_4, 272);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L2_1, 273);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L2_2, 274);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L2_3, 275);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_L2_4, 276);
// B2 and T2 directly follow the L groups but do not belong to their numbering. Extending the group
// rule to g = 3 would give 277 for n = 1 and 278 for n = 2, which are these two parameters, so a
// loop with a wrong bound finds real objects instead of failing.
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_B2, 277);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_NUM_OF_POSITIONS_T2, 278);
// The area and volume unit sets each have a class that no other parameter in this list uses, so a
// change to either class touches a single row here.
PARAMETERS_OBJECT(UnitsE_UNITSET_AREA, UNITS_AREA, 281);
PARAMETERS_OBJECT(UnitsE_UNITSET_VOLUME, UNITS_VOLUME, 282);
PARAMETERS_OBJECT(ParameterTypeFloat, SI_MINIMUM_TRIGGER_LEVEL, 285);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_PARTITION_BUTTON_PRESSED, 286);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SI_RATING_VISIBLE, 298);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SI_SPECTRUM_VISIBLE, 299);
PARAMETERS_OBJECT(StructsS_STRING, REPORTING_ERROR_PATH, 303);
PARAMETERS_OBJECT(ParameterTypeFloat, NM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M, 306);
// This unit set sits between parameters with unrelated prefixes at rows 306 and 308. Neighbouring
// rows are no sign of a relation; the rule the list keeps is ascending order of the row number.
PARAMETERS_OBJECT(UnitsE_UNITSET_DB_TRIGGER, UNITS_DB_TRIGGER, 307);
PARAMETERS_OBJECT(ParameterTypeUint32, RT60_CYCLE_DELETION, 308);
PARAMETERS_OBJECT(StructsS_STRING, STORAGE_NAME_FOR_POPUP, 309);
// The only use of StructsS_LONG_STRING. Code written for the many StructsS_STRING parameters
// should not assume that class for row 314, since the getter's ParameterParameter pointer does not
// show the difference.
PARAMETERS_OBJECT(StructsS_LONG_STRING, DOTNETSVR_NXR_STATUS_STRING, 314);
PARAMETERS_OBJECT(StructsS_STRING, SDCARD_BAD_FORMAT_FOR_UPDATE, 318);
PARAMETERS_OBJECT(UnitsE_UNITSET_ANGLE_OF_INCIDENCE, UNITS_ANGLE, 320);
// The source and receiver lists have matching names with SRC and RCV swapped, but their rows are
// 322 and 325, not neighbours. The two rows between them have no definition.
PARAMETERS_OBJECT(ParameterTypeUint32, SI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX, 322);
PARAMETERS_OBJECT(ParameterTypeUint32, SI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX, 325);
PARAMETERS_OBJECT(StructsS_STRING, USB_ETH_INVALID_ADAPTER, 326);
PARAMETERS_OBJECT(UnitsE_UNITSET_STI, UNITS_STI, 329);
PARAMETERS_OBJECT(EnumsE_OFF_ON, STIPA_NOISE_ADDED, 337);
// The labels run downwards while the rows run upwards: 8K is row 338, 1K is row 341 and 125 is row
// 344. Something that lists the values from the lowest label to the highest has to walk the rows
// backwards, from 344 to 338.
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_8K, 338);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_4K, 339);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_2K, 340);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_1K, 341);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_500, 342);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_250, 343);
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_SPEC_125, 344);
// The wide-band value follows straight after the seven spectrum values and has the same float
// class. A loop over the spectrum must end at row 344, because row 345 would be accepted without
// complaint and add the wide-band value as an eighth band.
PARAMETERS_OBJECT(ParameterTypeFloat, STIPA_AN_WIDE_BAND_LAEQ, 345);
PARAMETERS_OBJECT(StructsS_STRING, STIPA_AN_TIME_STRING, 347);
// The three STIPA screens have a visibility flag each, at rows 352 to 354, instead of sharing one
// enum. As separate objects they can hold any combination of values, so showing one screen and
// hiding the rest takes a write to more than one parameter.
PARAMETERS_OBJECT(EnumsE_OFF_ON, STIPA_NUMERIC_SCREEN_VISIBLE, 352);
PARAMETERS_OBJECT(EnumsE_OFF_ON, STIPA_MTF_SCREEN_VISIBLE, 353);
PARAMETERS_OBJECT(EnumsE_OFF_ON, STIPA_AMBIENT_NOISE_SCREEN_VISIBLE, 354);
// Most parameters ending in _LOAD lie in this stretch, between rows 356 and 365, but the rows are
// not all consecutive: 358, 360, 361 and 363 have no definition. The objects are separate from
// those without the suffix, so filling these leaves the others unchanged as far as this list goes.
PARAMETERS_OBJECT(StructsS_STRING, FW_VERSION_STR_LOAD, 356);
PARAMETERS_OBJECT(StructsS_STRING, SERIAL_NUMBER_STR_LOAD, 357);
PARAMETERS_OBJECT(ParameterTypeUint32, SENSOR_SERIAL_NUMBER_LOAD, 359);
PARAMETERS_OBJECT(StructsS_STRING, MEAS_START_TIME_STR_LOAD, 362);
// The third class among the _LOAD parameters: this one is a StructsS_TIMER, row 359 is a
// ParameterTypeUint32 and the rest are StructsS_STRING. Code that copies the whole set cannot
// treat every member as text.
PARAMETERS_OBJECT(StructsS_TIMER, TIME_SINCE_START_LOAD, 364);
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_MODEL_STRING_LOAD, 365);
PARAMETERS_OBJECT(StructsS_STRING, MEASEXPLORER_POPUP_MAX_ENTRIES_TEXT, 366);
// The ambient noise parameters are mixed with others. Rows 368 to 370 and 373 carry the prefix,
// 371 is a FILE_EXPLORER parameter and 374 uses the shorter STIPA_AN_ form. Selecting by id range
// would pick up parameters of other features, and selecting by the full prefix would miss row 374.
PARAMETERS_OBJECT(ParameterTypeUint32, STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX, 368);
PARAMETERS_OBJECT(ParameterTypeUint32, STIPA_AMBIENT_NOISE_SELECTED, 369);
PARAMETERS_OBJECT(StructsS_STRING, STIPA_AMBIENT_NOISE_FILENAME, 370);
PARAMETERS_OBJECT(ParameterTypeUint32, FILE_EXPLORER_MEASUREMENT_INFO_CLOSED, 371);
PARAMETERS_OBJECT(StructsS_STRING, STIPA_AMBIENT_NOISE_IMPORT_FOLDER, 373);
PARAMETERS_OBJECT(ParameterTypeUint32, STIPA_AN_FOLDER_SELECT, 374);
PARAMETERS_OBJECT(ParameterTypeUint32, FILE_EXPLORER_DELETE_OPERATION_CANCELED, 376);
PARAMETERS_OBJECT(ParameterTypeUint32, STIPA_AMBIENT_NOISE_EXPORT_CONFIRM, 377);
PARAMETERS_OBJECT(ParameterTypeUint32, STIPA_AMBIENT_NOISE_PROGRESS, 378);
// From 381 to 390 the LAN and WLAN parameters alternate, with LAN on the odd rows and WLAN on the
// following even rows. LAN_GATEWAY_IP_SET is 385 and its WLAN twin is 386, so adding one to a LAN
// row gives the partner. The last pair, 389 and 390, holds the MAC addresses and lacks the _SET
// suffix of the four pairs before it. All ten are StructsS_STRING, so a swapped pair would still
// compile.
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_IP_ADDRESS_SET, 381);
PARAMETERS_OBJECT(StructsS_STRING, NM_WLAN_IP_ADDRESS_SET, 382);
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_SUBNET_MASK_SET, 383);
PARAMETERS_OBJECT(StructsS_STRING, NM_WLAN_SUBNET_MASK_SET, 384);
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_GATEWAY_IP_SET, 385);
PARAMETERS_OBJECT(StructsS_STRING, NM_WLAN_GATEWAY_IP_SET, 386);
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_DNS_IP_SET, 387);
PARAMETERS_OBJECT(StructsS_STRING, NM_WLAN_DNS_IP_SET, 388);
PARAMETERS_OBJECT(StructsS_STRING, NM_LAN_MAC_ADDRESS, 389);
PARAMETERS_OBJECT(StructsS_STRING, NM_WLAN_MAC_ADDRESS, 390);
// The last of the six parameters that use ParameterTypeInt32. It directly follows the alternating
// LAN and WLAN block, so adding one to row 390 leaves the texts and reaches this number.
PARAMETERS_OBJECT(ParameterTypeInt32, AUDIO_CLOCK_TIME_SHIFT, 391);
PARAMETERS_OBJECT(ParameterTypeUint32, STORAGE_FORMAT_TRIGGER, 392);
// The SLM and RT60 switches share a naming pattern at rows 396 and 397, while the SI one at row
// 398 is named SI_TOGGLE_LIVE_VALUES_VISIBILITY. All three have the same class, but the third
// identifier cannot be formed by replacing the prefix.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_ENABLE_DISABLE_POS_VALUES, 396);
PARAMETERS_OBJECT(EnumsE_OFF_ON, RT60_ENABLE_DISABLE_POS_VALUES, 397);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SI_TOGGLE_LIVE_VALUES_VISIBILITY, 398);
PARAMETERS_OBJECT(StructsS_STRING, FW_CHECKSUM, 400);
// The name is phrased in the negative and the class is ParameterTypeUint32, not EnumsE_OFF_ON.
// Keep the sense in mind when reading it in a condition, and do not compare it with members of the
// on/off enum.
PARAMETERS_OBJECT(ParameterTypeUint32, DISABLE_SENSOR_ADJUSTMENT, 401);
PARAMETERS_OBJECT(StructsS_STRING, SENSOR_ADJUSTMENT_PASSWORD, 402);
// Timer values with the _UI_VAL ending are placed at 404, 406, 410, 420, 422, 424 and 474. The
// steps between them vary, so no formula leads from one to the next.
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_AUDIO_PRE_REC_TIME_UI_VAL, 404);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_BUTTON_MAX_DURATION_UI_VAL, 406);
PARAMETERS_OBJECT(ParameterTypeUint32, STORAGE_SOFT_RESET_TRIGGER, 407);
PARAMETERS_OBJECT(ParameterTypeUint32, SCREEN_LOCK_TOGGLE, 408);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_BUTTON_MIN_DURATION_UI_VAL, 410);
// Threshold and hysteresis each have a value and a hold time, in the order value then hold: 414
// and 415 for the threshold, 416 and 417 for the hysteresis. All four are floats, including the
// hold times, whereas the maximum recording at row 420 is a StructsS_TIMER. Code that compares a
// hold time with a timer parameter has to convert between the two.
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, 414);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, 415);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, 416);
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, 417);
PARAMETERS_OBJECT(UnitsE_UNITSET_TIME, UNITS_TIME_SEC, 418);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_VAL, 420);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_PERIODIC_INTERVAL_UI_VAL, 422);
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_PERIODIC_DURATION_UI_VAL, 424);
PARAMETERS_OBJECT(EnumsE_OFF_ON, EVENTS_SETTINGS_SCREEN_OPEN, 426);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 427);
// Shares the LVL_TRIG part of its name with rows 414 to 417 but lies outside that run, at 428. The
// spelling changes as well, SIG_DIFF here against SIGNAL there, so a search for
// SLM_MARKER_LVL_TRIG_SIGNAL misses it.
PARAMETERS_OBJECT(ParameterTypeFloat, SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, 428);
PARAMETERS_OBJECT(UnitsE_UNITSET_SPL, UNITS_LEVEL_HYSTERESIS, 430);
// Each button has a name text followed at once by its active flag, so active is name + 1. From
// button 2 on, the name row is 427 + 3 * n: 433 for button 2, 439 for button 4 and 445 for button
// 6. Button 1 is the exception at row 431, since the rule gives 430, which is
// UNITS_LEVEL_HYSTERESIS. A loop over the six buttons must handle the first one separately.
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_1_NAME, 431);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_1_ACTIVE, 432);
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_2_NAME, 433);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_2_ACTIVE, 434);
// The VOICE_NOTE parameters fill the third row of each button group from button 2 on, at 435, 438,
// 441, 444 and 447. This is why the button rows advance by three there. Their classes vary:
// recording and playing are flags, the gain and delete parameters are ParameterTypeUint32, and the
// timer is a StructsS_TIMER.
PARAMETERS_OBJECT(EnumsE_OFF_ON, VOICE_NOTE_REC, 435);
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_3_NAME, 436);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_3_ACTIVE, 437);
PARAMETERS_OBJECT(EnumsE_OFF_ON, VOICE_NOTE_PLAY, 438);
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_4_NAME, 439);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_4_ACTIVE, 440);
PARAMETERS_OBJECT(ParameterTypeUint32, VOICE_NOTE_PLAYBACK_GAIN, 441);
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_5_NAME, 442);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_5_ACTIVE, 443);
PARAMETERS_OBJECT(StructsS_TIMER, VOICE_NOTE_TIMER, 444);
PARAMETERS_OBJECT(StructsS_STRING, SLM_MARKER_BUTTON_6_NAME, 445);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_BUTTON_6_ACTIVE, 446);
PARAMETERS_OBJECT(ParameterTypeUint32, VOICE_NOTE_DELETE, 447);
// Here LVL comes before PERIODIC, at rows 450 and 451. The status flags at 472 and 473 keep that
// order, but the counters at 459 and 460 reverse it, so a constant offset from active flag to
// counter gives the wrong marker.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_LVL_ACTIVE, 450);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_PERIODIC_ACTIVE, 451);
// The counter of button n is at row 452 + n, from 453 for button 1 to 458 for button 6. Unlike the
// name and active rows, this run has no exception for the first button. The next row, 459, is
// already the PERIODIC counter.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_1_COUNT, 453);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_2_COUNT, 454);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_3_COUNT, 455);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_4_COUNT, 456);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_5_COUNT, 457);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_BUTTON_6_COUNT, 458);
// PERIODIC precedes LVL in the counters. Adding 9 to the LVL active row, 450, gives 459, which is
// the PERIODIC counter and has the same class as the LVL one, so the mistake would only show in
// the values.
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_PERIODIC_COUNT, 459);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_MARKER_LVL_COUNT, 460);
PARAMETERS_OBJECT(ParameterTypeUint32, ACCESSORY_SCAN, 464);
PARAMETERS_OBJECT(ParameterTypeUint32, ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED, 465);
// The status flag of button n is at row 465 + n, so button 3 is row 468. These names contain
// UI_BUTTON where the name, active and counter parameters have BUTTON alone; leaving out UI_ gives
// an identifier that is not defined here. At n = 7 the rule would give 472, the LVL status.
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_1_STATUS, 466);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_2_STATUS, 467);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_3_STATUS, 468);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_4_STATUS, 469);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_5_STATUS, 470);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_UI_BUTTON_6_STATUS, 471);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_LVL_STATUS, 472);
PARAMETERS_OBJECT(EnumsE_OFF_ON, SLM_MARKER_PERIODIC_STATUS, 473);
// A StructsS_TIMER like the periodic interval and duration at rows 422 and 424, but 50 rows after
// the duration. Code that handles the three together has to name this one explicitly, as the run
// of even rows does not lead to it.
PARAMETERS_OBJECT(StructsS_TIMER, SLM_MARKER_PERIODIC_OFFSET_UI_VAL, 474);
PARAMETERS_OBJECT(EnumsE_OFF_ON, NOISELOC_CONNECTION_STATUS, 477);
// The REF and VERIFY sets each have a time text and a measure button, but the spacing differs: 478
// and 481 for REF, 482 and 486 for VERIFY. The texts are 4 rows apart and the buttons 5, so
// neither can be derived from the other set by one fixed step.
PARAMETERS_OBJECT(StructsS_STRING, SLM_CIC_REF_TIME_STR, 478);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_CIC_REF_MEASURE_BTN, 481);
PARAMETERS_OBJECT(StructsS_STRING, SLM_CIC_VERIFY_TIME_STR, 482);
PARAMETERS_OBJECT(ParameterTypeUint32, SLM_CIC_VERIFY_MEASURE_BTN, 486);
// Output n is at row 488 + n, from 489 for output 1 to 492 for output 4. These four flags close
// the list, so row 493 has no entry, and the upper bound matters when an output number is turned
// into an id.
PARAMETERS_OBJECT(EnumsE_OFF_ON, ACCESSORY_IO_ADAPTER_OUTPUT_1, 489);
PARAMETERS_OBJECT(EnumsE_OFF_ON, ACCESSORY_IO_ADAPTER_OUTPUT_2, 490);
PARAMETERS_OBJECT(EnumsE_OFF_ON, ACCESSORY_IO_ADAPTER_OUTPUT_3, 491);
// The last definition shows how sparse the numbering is: it is the 275th object, so its access
// entry is at index 274, while its row is 492. A new parameter with a higher row goes after this
// line, and its table entry goes last as well, if both lists are to stay in ascending order.
PARAMETERS_OBJECT(EnumsE_OFF_ON, ACCESSORY_IO_ADAPTER_OUTPUT_4, 492);

#undef PARAMETERS_OBJECT

// Each entry holds the row as id, the object's address and a getter. The lambdas name objects with
// static storage, so they need no capture, and EwGetAutoObject runs when a getter is called, not
// when the table is built. static_cast makes no run-time type check. The bound is fixed by
// kParametersAccessCount: too many entries fail to compile, but too few compile, and plain fields
// of the leftover elements become zero or null, which would repeat id 0 of UNITS_NONE. Change the
// count together with the entries, and keep id, address and lambda on the same object.
const SParametersAccess kaParametersAccess[kParametersAccessCount] = {
    {0, &ParametersUNITS_NONE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_NONE)); }},
    {2, &ParametersMEAS_FUNCTION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEAS_FUNCTION)); }},
    {4, &ParametersUNITS_LEVEL_SLM_SPECTRUM, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_LEVEL_SLM_SPECTRUM)); }},
    {5, &ParametersSCREEN_FOCUS_SELECT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT)); }},
    {6, &ParametersPARAM_REQUEST, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPARAM_REQUEST)); }},
    {7, &ParametersGLOBAL_STATE_SET_A, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersGLOBAL_STATE_SET_A)); }},
    {8, &ParametersGLOBAL_STATE_SET_B, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersGLOBAL_STATE_SET_B)); }},
    {9, &ParametersUNDEF, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNDEF)); }},
    {10, &ParametersUNITS_LEVEL_SLM, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_LEVEL_SLM)); }},
    {11, &ParametersUNITS_DB, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_DB)); }},
    {12, &ParametersUNITS_PROMINENCE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_PROMINENCE)); }},
    {13, &ParametersSLM_PERCENTILE_1, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_1)); }},
    {14, &ParametersSLM_PERCENTILE_2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_2)); }},
    {15, &ParametersSLM_PERCENTILE_3, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_3)); }},
    {16, &ParametersSLM_PERCENTILE_4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_4)); }},
    {17, &ParametersSLM_PERCENTILE_5, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_5)); }},
    {18, &ParametersSLM_PERCENTILE_6, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_6)); }},
    {19, &ParametersSLM_PERCENTILE_7, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_7)); }},
    {24, &ParametersUNITS_PERCENTILE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_PERCENTILE)); }},
    {26, &ParametersSLM_MEAS_SERIES_ENABLED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED)); }},
    {28, &ParametersSLM_PANEL_1_LIMIT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_1_LIMIT_ON)); }},
    {29, &ParametersSLM_WB_LIMIT_RED_LVL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_WB_LIMIT_RED_LVL)); }},
    {31, &ParametersSLM_WB_LIMIT_AMBER_LVL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_WB_LIMIT_AMBER_LVL)); }},
    {36, &ParametersSLM_XT_CHART_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_XT_CHART_VISIBLE)); }},
    {37, &ParametersSLM_PANEL_1_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_1_VISIBLE)); }},
    {48, &ParametersNM_CONNECTION_WATCHDOG_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_CONNECTION_WATCHDOG_ACTIVE)); }},
    {59, &ParametersCURSOR_POSITION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCURSOR_POSITION)); }},
    {63, &ParametersUNITS_FREQUENCY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_FREQUENCY)); }},
    {64, &ParametersUNITS_SENSITIVITY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_SENSITIVITY)); }},
    {66, &ParametersSENSOR_SERIAL_NUMBER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_SERIAL_NUMBER)); }},
    {68, &ParametersSLM_TIMER_SET_REPEAT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_TIMER_SET_REPEAT)); }},
    {69, &ParametersSENSOR_MODEL_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_MODEL_STRING)); }},
    {72, &ParametersNM_ICON_DATATRANSFER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_ICON_DATATRANSFER)); }},
    {74, &ParametersNM_ENABLE_WIFI, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_ENABLE_WIFI)); }},
    {75, &ParametersSLM_CIC_AUTO_MEAS_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_CIC_AUTO_MEAS_ON)); }},
    {77, &ParametersCURRENT_CONFIG, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCURRENT_CONFIG)); }},
    {79, &ParametersCONFIG_SCROLL_TO_LIST_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCONFIG_SCROLL_TO_LIST_IDX)); }},
    {80, &ParametersCONFIG_SELECT_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCONFIG_SELECT_IDX)); }},
    {82, &ParametersSENSOR_CALIB_TIME_STR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_CALIB_TIME_STR)); }},
    {89, &ParametersSLM_EXTENDED_PRECISION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_EXTENDED_PRECISION)); }},
    {90, &ParametersNM_WIFI_CURRENT_TOP_LIST_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_CURRENT_TOP_LIST_IDX)); }},
    {91, &ParametersNM_WIFI_PSK, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_PSK)); }},
    {93, &ParametersNM_WIFI_ACTIVE_IPV4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4)); }},
    {94, &ParametersNM_LAN_IPV4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_IPV4)); }},
    {95, &ParametersNM_ENABLE_LAN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_ENABLE_LAN)); }},
    {96, &ParametersVERSION_UBOOT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVERSION_UBOOT)); }},
    {97, &ParametersSYSTEM_TIME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSYSTEM_TIME)); }},
    {98, &ParametersNM_WIFI_STOP_AUTH_TRY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_STOP_AUTH_TRY)); }},
    {102, &ParametersSLM_PANEL_2_LIMIT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_2_LIMIT_ON)); }},
    {103, &ParametersSLM_PANEL_3_LIMIT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_3_LIMIT_ON)); }},
    {104, &ParametersSLM_PANEL_4_LIMIT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_4_LIMIT_ON)); }},
    {105, &ParametersSLM_PANEL_5_LIMIT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PANEL_5_LIMIT_ON)); }},
    {107, &ParametersSLM_K_SET_AUDIENCE_PROGRESS_BAR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_PROGRESS_BAR)); }},
    {108, &ParametersSLM_K_SET_MEASURE_PROGRESS_BAR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_MEASURE_PROGRESS_BAR)); }},
    {110, &ParametersSLM_K_SET_AUDIENCE_TIME_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_AUDIENCE_TIME_STRING)); }},
    {113, &ParametersSLM_K_SET_MEASURE_TIME_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_MEASURE_TIME_STRING)); }},
    {114, &ParametersSLM_K1, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K1)); }},
    {115, &ParametersSLM_K2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K2)); }},
    {116, &ParametersSLM_K_SET_CLEAR_ALL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_CLEAR_ALL)); }},
    {118, &ParametersSLM_K_SET_UNDO_MANUAL_ADJUSTMENT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_K_SET_UNDO_MANUAL_ADJUSTMENT)); }},
    {123, &ParametersSENSOR_CALIB_START_BUTTON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_CALIB_START_BUTTON)); }},
    {124, &ParametersSENSOR_CALIB_MENU_OPEN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_CALIB_MENU_OPEN)); }},
    {128, &ParametersSENSOR_CALIBRATOR_LEVEL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_CALIBRATOR_LEVEL)); }},
    {130, &ParametersSENSOR_FACTORY_CALIB_TIME_STR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_FACTORY_CALIB_TIME_STR)); }},
    {131, &ParametersSENSOR_RESTORE_INITIAL_SENSITIVITY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_RESTORE_INITIAL_SENSITIVITY)); }},
    {135, &ParametersSTORE_SCREEN_SHOT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT)); }},
    {137, &ParametersDISPLAY_BACKLIGHT_ON, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersDISPLAY_BACKLIGHT_ON)); }},
    {143, &ParametersWEB_ADMIN_PWD_HASH, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH)); }},
    {144, &ParametersSLM_UI_TIMER_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_UI_TIMER_VAL)); }},
    {145, &ParametersPHANTOM_POWER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPHANTOM_POWER)); }},
    {148, &ParametersSLM_TIMER_SET_SINGLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_TIMER_SET_SINGLE)); }},
    {155, &ParametersSLM_GLIDING_RESET_TO_DEFAULT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_GLIDING_RESET_TO_DEFAULT)); }},
    {156, &ParametersSLM_PERCENTILE_RESET_TO_DEFAULT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_PERCENTILE_RESET_TO_DEFAULT)); }},
    {159, &ParametersNM_WIFI_FORGET_ALL_AP, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_FORGET_ALL_AP)); }},
    {163, &ParametersNM_WIFI_FOCUS_SELECT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT)); }},
    {165, &ParametersCORE_IS_STARTED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCORE_IS_STARTED)); }},
    {169, &ParametersPROJECT_NAME_SAVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_NAME_SAVE)); }},
    {170, &ParametersSCREEN_HANDLING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSCREEN_HANDLING)); }},
    {172, &ParametersFW_VERSION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_VERSION)); }},
    {175, &ParametersCURRENT_MEASUREMENT_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCURRENT_MEASUREMENT_NAME)); }},
    {176, &ParametersSERIAL_NO_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSERIAL_NO_STRING)); }},
    {177, &ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX)); }},
    {178, &ParametersMEASUREMENT_NAME_PREFIX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEASUREMENT_NAME_PREFIX)); }},
    {180, &ParametersREPORT_COMMENT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersREPORT_COMMENT)); }},
    {181, &ParametersSAVE_BUTTON_PRESSED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSAVE_BUTTON_PRESSED)); }},
    {182, &ParametersUI_IS_SYNCED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUI_IS_SYNCED)); }},
    {188, &ParametersCURSOR_POSITION_INCREMENT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT)); }},
    {189, &ParametersDEVICE_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersDEVICE_NAME)); }},
    {190, &ParametersUNITS_CALIBRATOR_LEVEL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_CALIBRATOR_LEVEL)); }},
    {191, &ParametersNOTIFY_ALSA_OVERRUN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNOTIFY_ALSA_OVERRUN)); }},
    {193, &ParametersOPEN_MAIN_MENU, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersOPEN_MAIN_MENU)); }},
    {194, &ParametersOPEN_QUICK_MENU, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersOPEN_QUICK_MENU)); }},
    {195, &ParametersOPEN_CALIB_SCREEN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersOPEN_CALIB_SCREEN)); }},
    {197, &ParametersSENSOR_USER_CALIB_TIME_STR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_USER_CALIB_TIME_STR)); }},
    {199, &ParametersCONFIG_LOAD_PARSER_ERROR_TEXT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCONFIG_LOAD_PARSER_ERROR_TEXT)); }},
    {201, &ParametersPROJECT_SELECTED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_SELECTED)); }},
    {202, &ParametersFILE_EXPLORER_SELECTED_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_SELECTED_IDX)); }},
    {206, &ParametersPROJECT_LIST_SCROLL_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_LIST_SCROLL_IDX)); }},
    {208, &ParametersSLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI)); }},
    {209, &ParametersSLM_SPECTRUM_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_SPECTRUM_VISIBLE)); }},
    {210, &ParametersSYSTEM_SHUT_DOWN_REQUEST, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN_REQUEST)); }},
    {212, &ParametersSHOW_WORKING_MESSAGE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSHOW_WORKING_MESSAGE)); }},
    {213, &ParametersHIDE_WORKING_MESSAGE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersHIDE_WORKING_MESSAGE)); }},
    {217, &ParametersMEAS_SERIES_BTN_PRESS_EVT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEAS_SERIES_BTN_PRESS_EVT)); }},
    {218, &ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS)); }},
    {219, &ParametersSLM_MEAS_SERIES_VISIBLE_POSITION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION)); }},
    {220, &ParametersSLM_MEAS_SERIES_POSITION_INCR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MEAS_SERIES_POSITION_INCR)); }},
    {221, &ParametersSENSOR_WASTE_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_WASTE_VISIBLE)); }},
    {224, &ParametersCLOUD_ID, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCLOUD_ID)); }},
    {225, &ParametersGATEWAY_SERVER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersGATEWAY_SERVER)); }},
    {226, &ParametersWEBSOCKET_CLIENT_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT)); }},
    {228, &ParametersMSG_Q_LOST_COUNTER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMSG_Q_LOST_COUNTER)); }},
    {231, &ParametersUNITS_LEVEL_RT60, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_LEVEL_RT60)); }},
    {232, &ParametersRT60_SET_LEVEL_MARKERS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_SET_LEVEL_MARKERS)); }},
    {233, &ParametersRT60_LIVE_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_LIVE_VISIBLE)); }},
    {235, &ParametersUNITS_TIME_RT60, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_TIME_RT60)); }},
    {238, &ParametersFW_UPDATE_ANCHOR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_UPDATE_ANCHOR)); }},
    {243, &ParametersRT60_MINIMUM_TRIGGER_LEVEL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_MINIMUM_TRIGGER_LEVEL)); }},
    {244, &ParametersRT60_TIME_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_TIME_VISIBLE)); }},
    {245, &ParametersRT60_RESULT_SELECT_T30, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30)); }},
    {246, &ParametersRT60_RESULT_SELECT_T20, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20)); }},
    {247, &ParametersRT60_RESULT_SELECT_T15, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15)); }},
    {248, &ParametersRT60_RESULT_SELECT_EDT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT)); }},
    {249, &ParametersRT60_RECORDING_AUDIO_MODE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RECORDING_AUDIO_MODE)); }},
    {250, &ParametersRT60_VISIBLE_CYCLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_VISIBLE_CYCLE)); }},
    {251, &ParametersRT60_CYCLE_INCR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_CYCLE_INCR)); }},
    {253, &ParametersRT60_NUM_OF_CYCLES, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_NUM_OF_CYCLES)); }},
    {255, &ParametersRT60_TIME_ZOOM_PAN_Y, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_TIME_ZOOM_PAN_Y)); }},
    {257, &ParametersRT60_TABLE_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_TABLE_VISIBLE)); }},
    {258, &ParametersRT60_MEAS_SERIES_ENABLED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_MEAS_SERIES_ENABLED)); }},
    {259, &ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS)); }},
    {260, &ParametersRT60_MEAS_SERIES_VISIBLE_POSITION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_MEAS_SERIES_VISIBLE_POSITION)); }},
    {261, &ParametersRT60_MEAS_SERIES_POSITION_INCR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_MEAS_SERIES_POSITION_INCR)); }},
    {262, &ParametersRT60_INPUT_OVERLOAD_INDICATION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION)); }},
    {263, &ParametersFW_UPDATE_NEW_FW_VERSION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_UPDATE_NEW_FW_VERSION)); }},
    {264, &ParametersFW_UPDATE_DOWNLOAD_PROGRESS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_UPDATE_DOWNLOAD_PROGRESS)); }},
    {269, &ParametersSI_NUM_OF_POSITIONS_L1_1, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L1_1)); }},
    {270, &ParametersSI_NUM_OF_POSITIONS_L1_2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L1_2)); }},
    {271, &ParametersSI_NUM_OF_POSITIONS_L1_3, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L1_3)); }},
    {272, &ParametersSI_NUM_OF_POSITIONS_L1_4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L1_4)); }},
    {273, &ParametersSI_NUM_OF_POSITIONS_L2_1, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L2_1)); }},
    {274, &ParametersSI_NUM_OF_POSITIONS_L2_2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L2_2)); }},
    {275, &ParametersSI_NUM_OF_POSITIONS_L2_3, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L2_3)); }},
    {276, &ParametersSI_NUM_OF_POSITIONS_L2_4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_L2_4)); }},
    {277, &ParametersSI_NUM_OF_POSITIONS_B2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_B2)); }},
    {278, &ParametersSI_NUM_OF_POSITIONS_T2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_NUM_OF_POSITIONS_T2)); }},
    {281, &ParametersUNITS_AREA, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_AREA)); }},
    {282, &ParametersUNITS_VOLUME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_VOLUME)); }},
    {285, &ParametersSI_MINIMUM_TRIGGER_LEVEL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_MINIMUM_TRIGGER_LEVEL)); }},
    {286, &ParametersSI_PARTITION_BUTTON_PRESSED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_PARTITION_BUTTON_PRESSED)); }},
    {298, &ParametersSI_RATING_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_RATING_VISIBLE)); }},
    {299, &ParametersSI_SPECTRUM_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_SPECTRUM_VISIBLE)); }},
    {303, &ParametersREPORTING_ERROR_PATH, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersREPORTING_ERROR_PATH)); }},
    {306, &ParametersNM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M)); }},
    {307, &ParametersUNITS_DB_TRIGGER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_DB_TRIGGER)); }},
    {308, &ParametersRT60_CYCLE_DELETION, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_CYCLE_DELETION)); }},
    {309, &ParametersSTORAGE_NAME_FOR_POPUP, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_NAME_FOR_POPUP)); }},
    {314, &ParametersDOTNETSVR_NXR_STATUS_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersDOTNETSVR_NXR_STATUS_STRING)); }},
    {318, &ParametersSDCARD_BAD_FORMAT_FOR_UPDATE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSDCARD_BAD_FORMAT_FOR_UPDATE)); }},
    {320, &ParametersUNITS_ANGLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_ANGLE)); }},
    {322, &ParametersSI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_IMPORT_SRC_ROOM_SCROLL_TO_LIST_IDX)); }},
    {325, &ParametersSI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_IMPORT_RCV_ROOM_SCROLL_TO_LIST_IDX)); }},
    {326, &ParametersUSB_ETH_INVALID_ADAPTER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUSB_ETH_INVALID_ADAPTER)); }},
    {329, &ParametersUNITS_STI, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_STI)); }},
    {337, &ParametersSTIPA_NOISE_ADDED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_NOISE_ADDED)); }},
    {338, &ParametersSTIPA_AN_SPEC_8K, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_8K)); }},
    {339, &ParametersSTIPA_AN_SPEC_4K, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_4K)); }},
    {340, &ParametersSTIPA_AN_SPEC_2K, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_2K)); }},
    {341, &ParametersSTIPA_AN_SPEC_1K, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_1K)); }},
    {342, &ParametersSTIPA_AN_SPEC_500, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_500)); }},
    {343, &ParametersSTIPA_AN_SPEC_250, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_250)); }},
    {344, &ParametersSTIPA_AN_SPEC_125, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_SPEC_125)); }},
    {345, &ParametersSTIPA_AN_WIDE_BAND_LAEQ, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_WIDE_BAND_LAEQ)); }},
    {347, &ParametersSTIPA_AN_TIME_STRING, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_TIME_STRING)); }},
    {352, &ParametersSTIPA_NUMERIC_SCREEN_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_NUMERIC_SCREEN_VISIBLE)); }},
    {353, &ParametersSTIPA_MTF_SCREEN_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_MTF_SCREEN_VISIBLE)); }},
    {354, &ParametersSTIPA_AMBIENT_NOISE_SCREEN_VISIBLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_SCREEN_VISIBLE)); }},
    {356, &ParametersFW_VERSION_STR_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_VERSION_STR_LOAD)); }},
    {357, &ParametersSERIAL_NUMBER_STR_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSERIAL_NUMBER_STR_LOAD)); }},
    {359, &ParametersSENSOR_SERIAL_NUMBER_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_SERIAL_NUMBER_LOAD)); }},
    {362, &ParametersMEAS_START_TIME_STR_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEAS_START_TIME_STR_LOAD)); }},
    {364, &ParametersTIME_SINCE_START_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersTIME_SINCE_START_LOAD)); }},
    {365, &ParametersSENSOR_MODEL_STRING_LOAD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_MODEL_STRING_LOAD)); }},
    {366, &ParametersMEASEXPLORER_POPUP_MAX_ENTRIES_TEXT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEASEXPLORER_POPUP_MAX_ENTRIES_TEXT)); }},
    {368, &ParametersSTIPA_AMBIENT_NOISE_LIST_SCROLL_IDX, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_LIST_SCROLL_IDX)); }},
    {369, &ParametersSTIPA_AMBIENT_NOISE_SELECTED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_SELECTED)); }},
    {370, &ParametersSTIPA_AMBIENT_NOISE_FILENAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_FILENAME)); }},
    {371, &ParametersFILE_EXPLORER_MEASUREMENT_INFO_CLOSED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_INFO_CLOSED)); }},
    {373, &ParametersSTIPA_AMBIENT_NOISE_IMPORT_FOLDER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_IMPORT_FOLDER)); }},
    {374, &ParametersSTIPA_AN_FOLDER_SELECT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_FOLDER_SELECT)); }},
    {376, &ParametersFILE_EXPLORER_DELETE_OPERATION_CANCELED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_DELETE_OPERATION_CANCELED)); }},
    {377, &ParametersSTIPA_AMBIENT_NOISE_EXPORT_CONFIRM, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_EXPORT_CONFIRM)); }},
    {378, &ParametersSTIPA_AMBIENT_NOISE_PROGRESS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AMBIENT_NOISE_PROGRESS)); }},
    {381, &ParametersNM_LAN_IP_ADDRESS_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_IP_ADDRESS_SET)); }},
    {382, &ParametersNM_WLAN_IP_ADDRESS_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WLAN_IP_ADDRESS_SET)); }},
    {383, &ParametersNM_LAN_SUBNET_MASK_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_SUBNET_MASK_SET)); }},
    {384, &ParametersNM_WLAN_SUBNET_MASK_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WLAN_SUBNET_MASK_SET)); }},
    {385, &ParametersNM_LAN_GATEWAY_IP_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_GATEWAY_IP_SET)); }},
    {386, &ParametersNM_WLAN_GATEWAY_IP_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WLAN_GATEWAY_IP_SET)); }},
    {387, &ParametersNM_LAN_DNS_IP_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_DNS_IP_SET)); }},
    {388, &ParametersNM_WLAN_DNS_IP_SET, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WLAN_DNS_IP_SET)); }},
    {389, &ParametersNM_LAN_MAC_ADDRESS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_LAN_MAC_ADDRESS)); }},
    {390, &ParametersNM_WLAN_MAC_ADDRESS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_WLAN_MAC_ADDRESS)); }},
    {391, &ParametersAUDIO_CLOCK_TIME_SHIFT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersAUDIO_CLOCK_TIME_SHIFT)); }},
    {392, &ParametersSTORAGE_FORMAT_TRIGGER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_FORMAT_TRIGGER)); }},
    {396, &ParametersSLM_ENABLE_DISABLE_POS_VALUES, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_ENABLE_DISABLE_POS_VALUES)); }},
    {397, &ParametersRT60_ENABLE_DISABLE_POS_VALUES, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES)); }},
    {398, &ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY)); }},
    {400, &ParametersFW_CHECKSUM, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFW_CHECKSUM)); }},
    {401, &ParametersDISABLE_SENSOR_ADJUSTMENT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersDISABLE_SENSOR_ADJUSTMENT)); }},
    {402, &ParametersSENSOR_ADJUSTMENT_PASSWORD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSENSOR_ADJUSTMENT_PASSWORD)); }},
    {404, &ParametersSLM_MARKER_AUDIO_PRE_REC_TIME_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_AUDIO_PRE_REC_TIME_UI_VAL)); }},
    {406, &ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MAX_DURATION_UI_VAL)); }},
    {407, &ParametersSTORAGE_SOFT_RESET_TRIGGER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_SOFT_RESET_TRIGGER)); }},
    {408, &ParametersSCREEN_LOCK_TOGGLE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSCREEN_LOCK_TOGGLE)); }},
    {410, &ParametersSLM_MARKER_BUTTON_MIN_DURATION_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MIN_DURATION_UI_VAL)); }},
    {414, &ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE)); }},
    {415, &ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD)); }},
    {416, &ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE)); }},
    {417, &ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD)); }},
    {418, &ParametersUNITS_TIME_SEC, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_TIME_SEC)); }},
    {420, &ParametersSLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_MAX_RECORDING_UI_VAL)); }},
    {422, &ParametersSLM_MARKER_PERIODIC_INTERVAL_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_INTERVAL_UI_VAL)); }},
    {424, &ParametersSLM_MARKER_PERIODIC_DURATION_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_DURATION_UI_VAL)); }},
    {426, &ParametersEVENTS_SETTINGS_SCREEN_OPEN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersEVENTS_SETTINGS_SCREEN_OPEN)); }},
    {427, &ParametersSLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_TREAT_ALL_AS_ONE)); }},
    {428, &ParametersSLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE)); }},
    {430, &ParametersUNITS_LEVEL_HYSTERESIS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_LEVEL_HYSTERESIS)); }},
    {431, &ParametersSLM_MARKER_BUTTON_1_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_NAME)); }},
    {432, &ParametersSLM_MARKER_BUTTON_1_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_ACTIVE)); }},
    {433, &ParametersSLM_MARKER_BUTTON_2_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_2_NAME)); }},
    {434, &ParametersSLM_MARKER_BUTTON_2_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_2_ACTIVE)); }},
    {435, &ParametersVOICE_NOTE_REC, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_REC)); }},
    {436, &ParametersSLM_MARKER_BUTTON_3_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_3_NAME)); }},
    {437, &ParametersSLM_MARKER_BUTTON_3_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_3_ACTIVE)); }},
    {438, &ParametersVOICE_NOTE_PLAY, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_PLAY)); }},
    {439, &ParametersSLM_MARKER_BUTTON_4_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_4_NAME)); }},
    {440, &ParametersSLM_MARKER_BUTTON_4_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_4_ACTIVE)); }},
    {441, &ParametersVOICE_NOTE_PLAYBACK_GAIN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_PLAYBACK_GAIN)); }},
    {442, &ParametersSLM_MARKER_BUTTON_5_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_5_NAME)); }},
    {443, &ParametersSLM_MARKER_BUTTON_5_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_5_ACTIVE)); }},
    {444, &ParametersVOICE_NOTE_TIMER, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_TIMER)); }},
    {445, &ParametersSLM_MARKER_BUTTON_6_NAME, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_6_NAME)); }},
    {446, &ParametersSLM_MARKER_BUTTON_6_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_6_ACTIVE)); }},
    {447, &ParametersVOICE_NOTE_DELETE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_DELETE)); }},
    {450, &ParametersSLM_MARKER_LVL_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_ACTIVE)); }},
    {451, &ParametersSLM_MARKER_PERIODIC_ACTIVE, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_ACTIVE)); }},
    {453, &ParametersSLM_MARKER_BUTTON_1_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_COUNT)); }},
    {454, &ParametersSLM_MARKER_BUTTON_2_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_2_COUNT)); }},
    {455, &ParametersSLM_MARKER_BUTTON_3_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_3_COUNT)); }},
    {456, &ParametersSLM_MARKER_BUTTON_4_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_4_COUNT)); }},
    {457, &ParametersSLM_MARKER_BUTTON_5_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_5_COUNT)); }},
    {458, &ParametersSLM_MARKER_BUTTON_6_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_6_COUNT)); }},
    {459, &ParametersSLM_MARKER_PERIODIC_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_COUNT)); }},
    {460, &ParametersSLM_MARKER_LVL_COUNT, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_COUNT)); }},
    {464, &ParametersACCESSORY_SCAN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_SCAN)); }},
    {465, &ParametersACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED)); }},
    {466, &ParametersSLM_MARKER_UI_BUTTON_1_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_1_STATUS)); }},
    {467, &ParametersSLM_MARKER_UI_BUTTON_2_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_2_STATUS)); }},
    {468, &ParametersSLM_MARKER_UI_BUTTON_3_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_3_STATUS)); }},
    {469, &ParametersSLM_MARKER_UI_BUTTON_4_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_4_STATUS)); }},
    {470, &ParametersSLM_MARKER_UI_BUTTON_5_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_5_STATUS)); }},
    {471, &ParametersSLM_MARKER_UI_BUTTON_6_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_6_STATUS)); }},
    {472, &ParametersSLM_MARKER_LVL_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_LVL_STATUS)); }},
    {473, &ParametersSLM_MARKER_PERIODIC_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_STATUS)); }},
    {474, &ParametersSLM_MARKER_PERIODIC_OFFSET_UI_VAL, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_MARKER_PERIODIC_OFFSET_UI_VAL)); }},
    {477, &ParametersNOISELOC_CONNECTION_STATUS, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNOISELOC_CONNECTION_STATUS)); }},
    {478, &ParametersSLM_CIC_REF_TIME_STR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_CIC_REF_TIME_STR)); }},
    {481, &ParametersSLM_CIC_REF_MEASURE_BTN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_CIC_REF_MEASURE_BTN)); }},
    {482, &ParametersSLM_CIC_VERIFY_TIME_STR, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_CIC_VERIFY_TIME_STR)); }},
    {486, &ParametersSLM_CIC_VERIFY_MEASURE_BTN, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSLM_CIC_VERIFY_MEASURE_BTN)); }},
    {489, &ParametersACCESSORY_IO_ADAPTER_OUTPUT_1, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_1)); }},
    {490, &ParametersACCESSORY_IO_ADAPTER_OUTPUT_2, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_2)); }},
    {491, &ParametersACCESSORY_IO_ADAPTER_OUTPUT_3, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_3)); }},
    {492, &ParametersACCESSORY_IO_ADAPTER_OUTPUT_4, [] { return static_cast<ParameterParameter*>(EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_4)); }},
};
