#pragma once
// The level meter's markers, its measurement timer, the splitting of long
// measurements and the determination of k1 and k2. Belongs to the Enums unit:
// included by Enums/Enums.h, whose family shape it uses.

extern const SEnumsTable kEnumsMarkerShortTimeDuration;
extern const SEnumsTable kEnumsMarkerLongTimeDuration;
extern const SEnumsTable kEnumsMarkerThrsLvlOperation;
extern const SEnumsTable kEnumsMarkerLevelEvaluation;
extern const SEnumsTable kEnumsSlmMarkerPreRecTimeUi;
extern const SEnumsTable kEnumsSlmMarkerButtonSource;
extern const SEnumsTable kEnumsSlmMarkerButtonMode;
extern const SEnumsTable kEnumsTimerMode;
extern const SEnumsTable kEnumsTimerSetRepeat;
extern const SEnumsTable kEnumsTimerSetSingle;
extern const SEnumsTable kEnumsDailySplitTime;
extern const SEnumsTable kEnumsMeasSplitInterval;
extern const SEnumsTable kEnumsKSetMeasTime;
extern const SEnumsTable kEnumsKSetValueStatus;
extern const SEnumsTable kEnumsKSetK2Select;
extern const SEnumsTable kEnumsKSetLocationRunButton;

ENUMS_CLASS(MARKER_SHORT_TIME_DURATION, kEnumsMarkerShortTimeDuration);
ENUMS_CLASS(MARKER_LONG_TIME_DURATION, kEnumsMarkerLongTimeDuration);
ENUMS_CLASS(MARKER_THRS_LVL_OPERATION, kEnumsMarkerThrsLvlOperation);
ENUMS_CLASS(MARKER_LEVEL_EVALUATION, kEnumsMarkerLevelEvaluation);
ENUMS_CLASS(SLM_MARKER_PRE_REC_TIME_UI, kEnumsSlmMarkerPreRecTimeUi);
ENUMS_CLASS(SLM_MARKER_BUTTON_SOURCE, kEnumsSlmMarkerButtonSource);
ENUMS_CLASS(SLM_MARKER_BUTTON_MODE, kEnumsSlmMarkerButtonMode);
ENUMS_CLASS(TIMER_SET_REPEAT, kEnumsTimerSetRepeat);
ENUMS_CLASS(TIMER_SET_SINGLE, kEnumsTimerSetSingle);
ENUMS_CLASS(DAILY_SPLIT_TIME, kEnumsDailySplitTime);
ENUMS_CLASS(MEAS_SPLIT_INTERVAL, kEnumsMeasSplitInterval);
ENUMS_CLASS(K_SET_MEAS_TIME, kEnumsKSetMeasTime);
ENUMS_CLASS(K_SET_VALUE_STATUS, kEnumsKSetValueStatus);
ENUMS_CLASS(K_SET_K2_SELECT, kEnumsKSetK2Select);
ENUMS_CLASS(K_SET_LOCATION_RUN_BUTTON, kEnumsKSetLocationRunButton);

// The modes of the measurement timer.
class EnumsE_TIMER_MODE : public EnumsTableClass
{
    KIT_CLASS(EnumsE_TIMER_MODE, EnumsTableClass, "Enums::E_TIMER_MODE")
public:
    EnumsE_TIMER_MODE() : EnumsTableClass(kEnumsTimerMode) {}
    // The duration of the mode as the display picks it and as the value the
    // measurement program keeps: the single timer's for SINGLE, the repeated
    // timer's for both repeated modes, null for CONTINUOUS and every id that
    // is no mode.
    ParameterTypeEnum* OnGetSlmUiTimerSetParam();
    ParameterTypeUint32* OnGetSlmTimerSetParam();
};
