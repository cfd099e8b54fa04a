/*
 * Defines one constant object for each parameter that has a default value, then builds the table
 * that maps a member number to its object. CDefaultValue checks a member against CParams::DFLT_N,
 * picks the pointer from the table and reads the value through getpData() and getSize(). The
 * objects and the table are constant-initialized, so lookups already work while other source files
 * run their dynamic initializers. The order of the table is the contract: a row in the wrong place
 * still compiles, because the element type is a base pointer, and gives a parameter its
 * neighbour's default.
 */
#include "DefaultValueObjects.h"

namespace Qor_Engine
{
// constinit stops the build if the constructor cannot run at compile time; without it such an
// object would silently turn into start-up code whose order against other source files is not
// fixed. There is no initializer here, so the class has to supply the value itself through its
// default constructor or member initializers.
constinit const CDvoUnitsNone DvoUnitsNone;
// The position of an object in this list has no effect on lookups, since the table row alone
// decides. Keeping both lists in the same order makes a misplaced row easy to see: this object is
// second here and is entry 1 there.
constinit const CDvoUnitsLevel DvoUnitsLevel;
constinit const CDvoUnitsLevelSlmSpectrum DvoUnitsLevelSlmSpectrum;
// A const object at namespace scope is local to its source file unless an earlier declaration
// makes it extern. The include has to stay above these definitions so that such declarations are
// seen first.
constinit const CDvoUnitsLevelSlm DvoUnitsLevelSlm;
constinit const CDvoUnitsLevelRt60 DvoUnitsLevelRt60;
constinit const CDvoUnitsTimeRt60 DvoUnitsTimeRt60;
constinit const CDvoUnitsTimeSec DvoUnitsTimeSec;
// getFloat() reinterprets the first word of a default and does not convert it. A stored word of
// 0x3F800000 comes back as 1.0, while a stored integer 1 would come back as about 1.4e-45, so the
// caller has to know the parameter's data type.
constinit const CDvoUnitsDb DvoUnitsDb;
constinit const CDvoUnitsProminence DvoUnitsProminence;
constinit const CDvoUnitsPercentile DvoUnitsPercentile;
constinit const CDvoUnitsFrequency DvoUnitsFrequency;
constinit const CDvoUnitsSensitivity DvoUnitsSensitivity;
constinit const CDvoUnitsCalibratorLevel DvoUnitsCalibratorLevel;
constinit const CDvoUnitsArea DvoUnitsArea;
constinit const CDvoUnitsVolume DvoUnitsVolume;
constinit const CDvoUnitsAngle DvoUnitsAngle;
constinit const CDvoUnitsDbTrigger DvoUnitsDbTrigger;
constinit const CDvoUnitsSti DvoUnitsSti;
constinit const CDvoUnitsLevelHysteresis DvoUnitsLevelHysteresis;
// Entry 19 is an ordinary row. A lookup returns the word stored in this object, not the 0x7FFFFFFF
// that get() answers for a member without a default; the two agree only if the stored word is that
// same pattern.
constinit const CDvoUndef DvoUndef;
constinit const CDvoFwVersion DvoFwVersion;
// The get() without a size returns just the first four bytes, which is not enough for a longer
// value. getPtr() reaches the whole value but returns no length, so the caller has to take the
// length from the parameter's data type.
constinit const CDvoFwVersionStr DvoFwVersionStr;
constinit const CDvoMeasFunction DvoMeasFunction;
constinit const CDvoParamRequest DvoParamRequest;
// Objects may differ in size without any offset bookkeeping: the table holds pointers, so finding
// a default stays a single index step however long the values before it are.
constinit const CDvoNmQorConnectTrafficTotalCurM DvoNmQorConnectTrafficTotalCurM;
constinit const CDvoNmWebHideInLocalNetwork DvoNmWebHideInLocalNetwork;
constinit const CDvoNmConnectionWatchdogActive DvoNmConnectionWatchdogActive;
// When the sized get() is asked for 64 bytes of a 4-byte default, it fills the first 4 and leaves
// the other 60 as they were. A caller with an uninitialized buffer has to clear it first.
constinit const CDvoProjectNameSave DvoProjectNameSave;
constinit const CDvoSensorSensitivity DvoSensorSensitivity;
constinit const CDvoSensorManufacturerId DvoSensorManufacturerId;
constinit const CDvoSensorModelNumber DvoSensorModelNumber;
constinit const CDvoSensorSerialNumber DvoSensorSerialNumber;
// Nothing in the table ties entries 32 and 33 together. They are two members with two lookups, so
// a change that concerns both has to be made in both classes.
constinit const CDvoSensorCalibTimeLower DvoSensorCalibTimeLower;
constinit const CDvoSensorCalibTimeUpper DvoSensorCalibTimeUpper;
constinit const CDvoSensorCalibStat DvoSensorCalibStat;
constinit const CDvoSensorSensitivitySource DvoSensorSensitivitySource;
// The factory entries do not mirror the sensor entries above one for one. The sensitivity is 8
// entries apart (28 and 36) but the lower calibration time only 5 (32 and 37), and the source
// comes before the status here (39, 40) while the status comes first above (34, 35). A fixed
// offset between the two sets would fetch wrong defaults.
constinit const CDvoSensorFactorySensitivity DvoSensorFactorySensitivity;
constinit const CDvoSensorFactoryCalibTimeLower DvoSensorFactoryCalibTimeLower;
constinit const CDvoSensorFactoryCalibTimeUpper DvoSensorFactoryCalibTimeUpper;
constinit const CDvoSensorFactorySensitivitySource DvoSensorFactorySensitivitySource;
constinit const CDvoSensorFactoryCalibStatus DvoSensorFactoryCalibStatus;
// The remaining SensorUser entries sit at 340 to 342, far from this one at 41, so the group cannot
// be walked as one range.
constinit const CDvoSensorUserSensitivitySource DvoSensorUserSensitivitySource;
constinit const CDvoSensorAccessoryCorrection DvoSensorAccessoryCorrection;
constinit const CDvoSensorSoundFieldCorrections DvoSensorSoundFieldCorrections;
constinit const CDvoSensorCalibDeltaLastMem DvoSensorCalibDeltaLastMem;
constinit const CDvoSensorModelSelect DvoSensorModelSelect;
constinit const CDvoSensorCalibratorLevel DvoSensorCalibratorLevel;
// The table can mix value types because a value is reached through the virtual getpData() and
// getSize(). The two have to agree within a class: the sized get() uses getSize() as the upper
// limit of its copy, and a figure that is too large would make it read past the value.
constinit const CDvoDisplayBrightness DvoDisplayBrightness;
constinit const CDvoDisplayBrightnessAuto DvoDisplayBrightnessAuto;
constinit const CDvoDisplayOffTimeValue DvoDisplayOffTimeValue;
constinit const CDvoRemoteUiOffTimeValue DvoRemoteUiOffTimeValue;
// getPtr() passes on the address from getpData() without making a copy. The object exists for the
// whole run of the program and is constant, so a caller neither frees the result nor writes
// through it.
constinit const CDvoWebAdminPwdHash DvoWebAdminPwdHash;
constinit const CDvoGatewayServer DvoGatewayServer;
constinit const CDvoCloudId DvoCloudId;
constinit const CDvoWebOffOn DvoWebOffOn;
constinit const CDvoPhantomPower DvoPhantomPower;
constinit const CDvoPhantomPowerAtStartup DvoPhantomPowerAtStartup;
// Where a default is an enumerated member, it has to go through getIdFromEnum() of its data type
// before it is sent to a peer. The bytes taken from the table are in internal form.
constinit const CDvoDecimalSeparator DvoDecimalSeparator;
constinit const CDvoTimeZone DvoTimeZone;
constinit const CDvoApperanceLanguage DvoApperanceLanguage;
constinit const CDvoApperanceColorScheme DvoApperanceColorScheme;
constinit const CDvoRemoteSetResponse DvoRemoteSetResponse;
constinit const CDvoSaveButtonState DvoSaveButtonState;
constinit const CDvoSaveButtonSubtitleState DvoSaveButtonSubtitleState;
constinit const CDvoAutoSaveMode DvoAutoSaveMode;
constinit const CDvoMeasurementNamePrefix DvoMeasurementNamePrefix;
constinit const CDvoTriggerPowerLossMeasResume DvoTriggerPowerLossMeasResume;
constinit const CDvoSerialNumberStr DvoSerialNumberStr;
// Easily confused with the entry before it. DvoSerialNumberStr is entry 67 and this one is entry
// 68; they are separate parameters, and the Load counterpart at 350 carries the name of the one at
// 67.
constinit const CDvoSerialNoString DvoSerialNoString;
constinit const CDvoVoiceNotePlaybackGain DvoVoiceNotePlaybackGain;
// The number in the name equals the position: this is entry 70 and the next one is entry 71. The
// pair is a handy check after an edit, since a row added or lost above would move both off their
// numbers.
constinit const CDvoReserved70 DvoReserved70;
constinit const CDvoReserved71 DvoReserved71;
// Entry 72 depends on the two reserved rows before it. If they were dropped from the table alone,
// a lookup of member 72 would return what is now entry 74, DvoCurrentConfig, and the later members
// would be off by two as well.
constinit const CDvoUserName DvoUserName;
constinit const CDvoDeviceName DvoDeviceName;
constinit const CDvoCurrentConfig DvoCurrentConfig;
constinit const CDvoConfigDescription DvoConfigDescription;
constinit const CDvoGeneratedCodeVersion DvoGeneratedCodeVersion;
constinit const CDvoFwUpdateStatus DvoFwUpdateStatus;
constinit const CDvoFwUpdateNewFwVersion DvoFwUpdateNewFwVersion;
constinit const CDvoUnitSystem DvoUnitSystem;
constinit const CDvoLockPassword DvoLockPassword;
constinit const CDvoOnboardingCompleted DvoOnboardingCompleted;
constinit const CDvoGpsState DvoGpsState;
// A stored +0.0 is a real value and differs from the -0.0 that getFloat() returns for a member
// without a default. The two compare equal with ==, so telling them apart takes a look at the
// bits, as isFloatUndefBits() does.
constinit const CDvoGpsLatitude DvoGpsLatitude;
constinit const CDvoGpsLongitude DvoGpsLongitude;
constinit const CDvoKeyboardLayout DvoKeyboardLayout;
constinit const CDvoSohClockSourceStatus DvoSohClockSourceStatus;
// The pin numbers are not table steps. Pin2 and Pin4 are neighbours at 87 and 88, so adding two to
// the first would land on DvoAnlgOutInterfaceType at 89.
constinit const CDvoM8DigiIoPin2 DvoM8DigiIoPin2;
constinit const CDvoM8DigiIoPin4 DvoM8DigiIoPin4;
constinit const CDvoAnlgOutInterfaceType DvoAnlgOutInterfaceType;
constinit const CDvoAnlgOutPeakMaxLevelDbu DvoAnlgOutPeakMaxLevelDbu;
constinit const CDvoAnlgOutXlrinScaleSlct DvoAnlgOutXlrinScaleSlct;
constinit const CDvoAnlgOutXlrinScaleGain DvoAnlgOutXlrinScaleGain;
constinit const CDvoAnlgOutXlrinScaleFixSplRef DvoAnlgOutXlrinScaleFixSplRef;
constinit const CDvoAnlgOutXlrinScaleFilter DvoAnlgOutXlrinScaleFilter;
// The Slm entries start at 95 and run to 257, interrupted by the three DvoReuse rows at 247 to
// 249. More follow at 348 and from 377 to 399, so a single range test on the member number does
// not select them.
constinit const CDvoSlmAutoRun DvoSlmAutoRun;
constinit const CDvoSlmScreen DvoSlmScreen;
// The seven percentiles are consecutive, so number n is entry 96 + n: 1 gives 97 and 7 gives 103.
// Entry 104 is already a different kind of setting.
constinit const CDvoSlmPercentile1 DvoSlmPercentile1;
constinit const CDvoSlmPercentile2 DvoSlmPercentile2;
constinit const CDvoSlmPercentile3 DvoSlmPercentile3;
constinit const CDvoSlmPercentile4 DvoSlmPercentile4;
constinit const CDvoSlmPercentile5 DvoSlmPercentile5;
constinit const CDvoSlmPercentile6 DvoSlmPercentile6;
constinit const CDvoSlmPercentile7 DvoSlmPercentile7;
constinit const CDvoSlmWbPercentileSourceSelection DvoSlmWbPercentileSourceSelection;
// Number n is entry 104 + n, for n from 1 to 4. The neighbours belong to other settings: n = 0
// would read DvoSlmWbPercentileSourceSelection at 104, and n = 5 would read DvoSlmSpectrumOctres
// at 109.
constinit const CDvoSlmGlidleq1 DvoSlmGlidleq1;
constinit const CDvoSlmGlidleq2 DvoSlmGlidleq2;
constinit const CDvoSlmGlidleq3 DvoSlmGlidleq3;
constinit const CDvoSlmGlidleq4 DvoSlmGlidleq4;
constinit const CDvoSlmSpectrumOctres DvoSlmSpectrumOctres;
constinit const CDvoSlmSpectrumHoldTime DvoSlmSpectrumHoldTime;
constinit const CDvoSlmSpectrumSignalSelectDash DvoSlmSpectrumSignalSelectDash;
constinit const CDvoSlmSpectrumSignalSelectBar DvoSlmSpectrumSignalSelectBar;
constinit const CDvoSlmSpectrumFwtw DvoSlmSpectrumFwtw;
// The two zoom axes are described differently. X has a start and a stop index at 114 and 115,
// while Y has a start and a resolution at 118 and 119, so code written for one axis does not carry
// over to the other.
constinit const CDvoSlmSpectrumZoomXStartIdx DvoSlmSpectrumZoomXStartIdx;
constinit const CDvoSlmSpectrumZoomXStopIdx DvoSlmSpectrumZoomXStopIdx;
constinit const CDvoSlmSpectrumCursorMode DvoSlmSpectrumCursorMode;
constinit const CDvoSlmSpectrumCursorPosition DvoSlmSpectrumCursorPosition;
constinit const CDvoSlmSpectrumZoomYStart DvoSlmSpectrumZoomYStart;
constinit const CDvoSlmSpectrumZoomYResolution DvoSlmSpectrumZoomYResolution;
// Signal and limit switch alternate, so the entries of panel n start at 120 + 2 * (n - 1). Panel 5
// gives 128 for the signal and 129 for the switch. The matching Visible entries are kept elsewhere
// and advance by one per panel.
constinit const CDvoSlmPanel1Signal DvoSlmPanel1Signal;
constinit const CDvoSlmPanel1LimitOn DvoSlmPanel1LimitOn;
constinit const CDvoSlmPanel2Signal DvoSlmPanel2Signal;
constinit const CDvoSlmPanel2LimitOn DvoSlmPanel2LimitOn;
constinit const CDvoSlmPanel3Signal DvoSlmPanel3Signal;
constinit const CDvoSlmPanel3LimitOn DvoSlmPanel3LimitOn;
constinit const CDvoSlmPanel4Signal DvoSlmPanel4Signal;
constinit const CDvoSlmPanel4LimitOn DvoSlmPanel4LimitOn;
constinit const CDvoSlmPanel5Signal DvoSlmPanel5Signal;
constinit const CDvoSlmPanel5LimitOn DvoSlmPanel5LimitOn;
// Each limit set takes three rows in the order signal, red, amber, and set n starts at 130 + 3 *
// (n - 1). Set 4 gives 139, 140 and 141. Swapping red and amber in one set would compile and go
// unnoticed until the values are read.
constinit const CDvoSlmLimitDbSignal1 DvoSlmLimitDbSignal1;
constinit const CDvoSlmLimitDbRedVal1 DvoSlmLimitDbRedVal1;
constinit const CDvoSlmLimitDbAmberVal1 DvoSlmLimitDbAmberVal1;
constinit const CDvoSlmLimitDbSignal2 DvoSlmLimitDbSignal2;
constinit const CDvoSlmLimitDbRedVal2 DvoSlmLimitDbRedVal2;
constinit const CDvoSlmLimitDbAmberVal2 DvoSlmLimitDbAmberVal2;
constinit const CDvoSlmLimitDbSignal3 DvoSlmLimitDbSignal3;
constinit const CDvoSlmLimitDbRedVal3 DvoSlmLimitDbRedVal3;
constinit const CDvoSlmLimitDbAmberVal3 DvoSlmLimitDbAmberVal3;
constinit const CDvoSlmLimitDbSignal4 DvoSlmLimitDbSignal4;
constinit const CDvoSlmLimitDbRedVal4 DvoSlmLimitDbRedVal4;
constinit const CDvoSlmLimitDbAmberVal4 DvoSlmLimitDbAmberVal4;
constinit const CDvoSlmLimitDbSignal5 DvoSlmLimitDbSignal5;
constinit const CDvoSlmLimitDbRedVal5 DvoSlmLimitDbRedVal5;
constinit const CDvoSlmLimitDbAmberVal5 DvoSlmLimitDbAmberVal5;
// The limit sets end just before this row. A set number of 6 would compute to 145, which is this
// entry, so the number has to be checked against 5 before it is turned into a member.
constinit const CDvoSlmTrafficLightOn DvoSlmTrafficLightOn;
constinit const CDvoSlmPanelLayout DvoSlmPanelLayout;
constinit const CDvoSlmXtChartGraph1Signal DvoSlmXtChartGraph1Signal;
constinit const CDvoSlmXtChartGraph2Signal DvoSlmXtChartGraph2Signal;
constinit const CDvoSlmXtChartZoomYStart DvoSlmXtChartZoomYStart;
constinit const CDvoSlmXtChartZoomYResolution DvoSlmXtChartZoomYResolution;
constinit const CDvoSlmXtChartZoomXScale DvoSlmXtChartZoomXScale;
constinit const CDvoSlmKSetMeasTime DvoSlmKSetMeasTime;
// The Audience entries at 153 to 157 and the Measure entries at 158 to 162 have the same inner
// order, so adding 5 leads from one to its counterpart: lower time 156 becomes 161. The rule stops
// there, since 163 is DvoSlmKSetDateTimeLower.
constinit const CDvoSlmKSetAudienceLaeq DvoSlmKSetAudienceLaeq;
constinit const CDvoSlmKSetAudienceLceq DvoSlmKSetAudienceLceq;
constinit const CDvoSlmKSetAudienceLcpeak DvoSlmKSetAudienceLcpeak;
constinit const CDvoSlmKSetAudienceTimeLower DvoSlmKSetAudienceTimeLower;
constinit const CDvoSlmKSetAudienceTimeUpper DvoSlmKSetAudienceTimeUpper;
constinit const CDvoSlmKSetMeasureLaeq DvoSlmKSetMeasureLaeq;
constinit const CDvoSlmKSetMeasureLceq DvoSlmKSetMeasureLceq;
constinit const CDvoSlmKSetMeasureLcpeak DvoSlmKSetMeasureLcpeak;
constinit const CDvoSlmKSetMeasureTimeLower DvoSlmKSetMeasureTimeLower;
constinit const CDvoSlmKSetMeasureTimeUpper DvoSlmKSetMeasureTimeUpper;
constinit const CDvoSlmKSetDateTimeLower DvoSlmKSetDateTimeLower;
constinit const CDvoSlmKSetDateTimeUpper DvoSlmKSetDateTimeUpper;
constinit const CDvoSlmK1 DvoSlmK1;
constinit const CDvoSlmK2 DvoSlmK2;
constinit const CDvoSlmKSetValueStatus DvoSlmKSetValueStatus;
constinit const CDvoSlmKSetK2Select DvoSlmKSetK2Select;
constinit const CDvoSlmRecordingOn DvoSlmRecordingOn;
constinit const CDvoSlmSplitInterval DvoSlmSplitInterval;
constinit const CDvoSlmRecordingUtcInTextFiles DvoSlmRecordingUtcInTextFiles;
constinit const CDvoSlmSplitTimeSinceMidnight DvoSlmSplitTimeSinceMidnight;
// The plain entry comes first here and its Ui partner second, at 173 and 174. The timer entries
// further down are the other way round, so the partner cannot be found by adding one everywhere.
constinit const CDvoSlmRecordingInterval DvoSlmRecordingInterval;
constinit const CDvoSlmRecordingIntervalUi DvoSlmRecordingIntervalUi;
constinit const CDvoSlmRecordingLogfileFormat DvoSlmRecordingLogfileFormat;
constinit const CDvoSlmRecordingFolderStructure DvoSlmRecordingFolderStructure;
constinit const CDvoSlmRecordingFolderStructureComm DvoSlmRecordingFolderStructureComm;
// Selection n is entry 177 + n, from 178 for the first to 187 for the tenth. Sorting the rows by
// name would put the tenth between the first and the second and shift numbers 2 to 9 by one.
constinit const CDvoSlmRecordingSignalSel1 DvoSlmRecordingSignalSel1;
constinit const CDvoSlmRecordingSignalSel2 DvoSlmRecordingSignalSel2;
constinit const CDvoSlmRecordingSignalSel3 DvoSlmRecordingSignalSel3;
constinit const CDvoSlmRecordingSignalSel4 DvoSlmRecordingSignalSel4;
constinit const CDvoSlmRecordingSignalSel5 DvoSlmRecordingSignalSel5;
constinit const CDvoSlmRecordingSignalSel6 DvoSlmRecordingSignalSel6;
constinit const CDvoSlmRecordingSignalSel7 DvoSlmRecordingSignalSel7;
constinit const CDvoSlmRecordingSignalSel8 DvoSlmRecordingSignalSel8;
constinit const CDvoSlmRecordingSignalSel9 DvoSlmRecordingSignalSel9;
constinit const CDvoSlmRecordingSignalSel10 DvoSlmRecordingSignalSel10;
constinit const CDvoSlmRecordingAllSignals DvoSlmRecordingAllSignals;
constinit const CDvoSlmRecordingSpectra DvoSlmRecordingSpectra;
constinit const CDvoSlmRecordingAudioMode DvoSlmRecordingAudioMode;
constinit const CDvoSlmRecordingAudioFormat DvoSlmRecordingAudioFormat;
constinit const CDvoSlmRecordingAudioSampleRate DvoSlmRecordingAudioSampleRate;
constinit const CDvoSlmRecordingAudioAdpcm0dbfs DvoSlmRecordingAudioAdpcm0dbfs;
constinit const CDvoSlmTimerMode DvoSlmTimerMode;
// In this group the Ui entry precedes the plain one: 195 and 196 for single, 197 and 198 for
// repeat. Adding one to 196 leads to the Ui entry of the repeat timer, not to that of the single
// timer.
constinit const CDvoSlmTimerSetSingleUi DvoSlmTimerSetSingleUi;
constinit const CDvoSlmTimerSetSingle DvoSlmTimerSetSingle;
constinit const CDvoSlmTimerSetRepeatUi DvoSlmTimerSetRepeatUi;
constinit const CDvoSlmTimerSetRepeat DvoSlmTimerSetRepeat;
constinit const CDvoSlmMeasSeriesEnabled DvoSlmMeasSeriesEnabled;
constinit const CDvoSlmWeatherRecordingInterval DvoSlmWeatherRecordingInterval;
// An entry that is no longer wanted cannot just lose its row. With DFLT_N unchanged the table
// still compiles: the rows behind the gap move up by one and the last element becomes null, so
// that member reads as having no default. One row too many, by contrast, stops the build.
constinit const CDvoSlmLegacyEvtPreRecTime DvoSlmLegacyEvtPreRecTime;
constinit const CDvoSlmLegacyEvtKeyMaxDuration DvoSlmLegacyEvtKeyMaxDuration;
constinit const CDvoSlmLegacyEvtStartTrigger DvoSlmLegacyEvtStartTrigger;
constinit const CDvoSlmLegacyEvtKeyStopTrigger DvoSlmLegacyEvtKeyStopTrigger;
constinit const CDvoSlmLegacyEvtKeyMinDuration DvoSlmLegacyEvtKeyMinDuration;
constinit const CDvoSlmMarkerAudioPreRecTime DvoSlmMarkerAudioPreRecTime;
constinit const CDvoSlmMarkerAudioMinDuration DvoSlmMarkerAudioMinDuration;
constinit const CDvoSlmMarkerButtonMaxDuration DvoSlmMarkerButtonMaxDuration;
constinit const CDvoSlmMarkerButtonTreatAllAsOne DvoSlmMarkerButtonTreatAllAsOne;
constinit const CDvoSlmMarkerButtonMode DvoSlmMarkerButtonMode;
constinit const CDvoSlmMarkerButtonSource DvoSlmMarkerButtonSource;
// Every marker button takes three rows in the order name, active, count, and button n starts at
// 212 + 3 * (n - 1). Button 4 gives 221, 222 and 223.
constinit const CDvoSlmMarkerButton1Name DvoSlmMarkerButton1Name;
constinit const CDvoSlmMarkerButton1Active DvoSlmMarkerButton1Active;
constinit const CDvoSlmMarkerButton1Count DvoSlmMarkerButton1Count;
constinit const CDvoSlmMarkerButton2Name DvoSlmMarkerButton2Name;
constinit const CDvoSlmMarkerButton2Active DvoSlmMarkerButton2Active;
constinit const CDvoSlmMarkerButton2Count DvoSlmMarkerButton2Count;
constinit const CDvoSlmMarkerButton3Name DvoSlmMarkerButton3Name;
constinit const CDvoSlmMarkerButton3Active DvoSlmMarkerButton3Active;
constinit const CDvoSlmMarkerButton3Count DvoSlmMarkerButton3Count;
constinit const CDvoSlmMarkerButton4Name DvoSlmMarkerButton4Name;
constinit const CDvoSlmMarkerButton4Active DvoSlmMarkerButton4Active;
constinit const CDvoSlmMarkerButton4Count DvoSlmMarkerButton4Count;
constinit const CDvoSlmMarkerButton5Name DvoSlmMarkerButton5Name;
constinit const CDvoSlmMarkerButton5Active DvoSlmMarkerButton5Active;
constinit const CDvoSlmMarkerButton5Count DvoSlmMarkerButton5Count;
// The last button uses 227 to 229, and a seventh would compute to 230,
// DvoSlmMarkerLvlTrigMaxRecording. Making room for one means three new rows here and moves the
// later members by three, for example DvoRt60Screen from 258 to 261, which matters wherever a
// member is kept as a plain number.
constinit const CDvoSlmMarkerButton6Name DvoSlmMarkerButton6Name;
constinit const CDvoSlmMarkerButton6Active DvoSlmMarkerButton6Active;
constinit const CDvoSlmMarkerButton6Count DvoSlmMarkerButton6Count;
constinit const CDvoSlmMarkerLvlTrigMaxRecording DvoSlmMarkerLvlTrigMaxRecording;
constinit const CDvoSlmMarkerLvlActive DvoSlmMarkerLvlActive;
constinit const CDvoSlmMarkerLvlTrigEvaluation DvoSlmMarkerLvlTrigEvaluation;
constinit const CDvoSlmMarkerLvlTrigSignal DvoSlmMarkerLvlTrigSignal;
constinit const CDvoSlmMarkerLvlTrigSignalDiff DvoSlmMarkerLvlTrigSignalDiff;
constinit const CDvoSlmMarkerLvlTrigOperation DvoSlmMarkerLvlTrigOperation;
// Value and time hold are neighbours at 236 and 237, and again at 239 and 240 for the hysteresis.
// The difference threshold at 238 lies between the pairs and has no time hold of its own, so the
// step from threshold to hysteresis is three, not two.
constinit const CDvoSlmMarkerLvlTrigSignalThreshValue DvoSlmMarkerLvlTrigSignalThreshValue;
constinit const CDvoSlmMarkerLvlTrigSignalThreshTimeHold DvoSlmMarkerLvlTrigSignalThreshTimeHold;
constinit const CDvoSlmMarkerLvlTrigSigDiffThreshValue DvoSlmMarkerLvlTrigSigDiffThreshValue;
constinit const CDvoSlmMarkerLvlTrigSignalHystValue DvoSlmMarkerLvlTrigSignalHystValue;
constinit const CDvoSlmMarkerLvlTrigSignalHystTimeHold DvoSlmMarkerLvlTrigSignalHystTimeHold;
constinit const CDvoSlmMarkerLvlCount DvoSlmMarkerLvlCount;
constinit const CDvoSlmMarkerPeriodicInterval DvoSlmMarkerPeriodicInterval;
constinit const CDvoSlmMarkerPeriodicActive DvoSlmMarkerPeriodicActive;
constinit const CDvoSlmMarkerPeriodicDuration DvoSlmMarkerPeriodicDuration;
// The count is not the last row of its group here, as it is for the buttons: the offset follows it
// at 246. Code that takes the row after a count as the start of the next group would go wrong.
constinit const CDvoSlmMarkerPeriodicCount DvoSlmMarkerPeriodicCount;
constinit const CDvoSlmMarkerPeriodicOffset DvoSlmMarkerPeriodicOffset;
// The numbers in these three names do not match their positions, unlike those of the DvoReserved
// entries: the rows are 247 to 249. They are full entries with objects behind them, so a lookup
// returns their stored word, and they also hold the later rows in place.
constinit const CDvoReuse4 DvoReuse4;
constinit const CDvoReuse5 DvoReuse5;
constinit const CDvoReuse6 DvoReuse6;
constinit const CDvoSlmDailyMeasOn DvoSlmDailyMeasOn;
// A time of day is split into an hour and a minute member, so reading the start takes two lookups,
// 251 and 252. Adding two to either leads to the matching part of the end time, 253 and 254.
constinit const CDvoSlmDailyMeasStartHour DvoSlmDailyMeasStartHour;
constinit const CDvoSlmDailyMeasStartMinute DvoSlmDailyMeasStartMinute;
constinit const CDvoSlmDailyMeasEndHour DvoSlmDailyMeasEndHour;
constinit const CDvoSlmDailyMeasEndMinute DvoSlmDailyMeasEndMinute;
constinit const CDvoSlmDailyMeasPowerSave DvoSlmDailyMeasPowerSave;
constinit const CDvoSlmDailyMeasPowerSaveDelayMinutes DvoSlmDailyMeasPowerSaveDelayMinutes;
constinit const CDvoSlmCicAutoMeasOn DvoSlmCicAutoMeasOn;
// The Rt60 entries form two runs, 258 to 273 and 400 to 405, with the entries of other functions
// in between.
constinit const CDvoRt60Screen DvoRt60Screen;
constinit const CDvoRt60TMeasDash DvoRt60TMeasDash;
constinit const CDvoRt60TMeasBar DvoRt60TMeasBar;
constinit const CDvoRt60OctaveResolution DvoRt60OctaveResolution;
constinit const CDvoRt60ZoomXStartIdx DvoRt60ZoomXStartIdx;
constinit const CDvoRt60ZoomXStopIdx DvoRt60ZoomXStopIdx;
constinit const CDvoRt60CursorPosition DvoRt60CursorPosition;
constinit const CDvoRt60MinimumTriggerLevel DvoRt60MinimumTriggerLevel;
// Four separate members, 266 to 269, hold the result selections. The table does nothing to make
// them exclusive, so any rule about their combination has to be kept by the code that uses them.
constinit const CDvoRt60ResultSelectT30 DvoRt60ResultSelectT30;
constinit const CDvoRt60ResultSelectT20 DvoRt60ResultSelectT20;
constinit const CDvoRt60ResultSelectT15 DvoRt60ResultSelectT15;
constinit const CDvoRt60ResultSelectEdt DvoRt60ResultSelectEdt;
constinit const CDvoRt60RecordingAudioMode DvoRt60RecordingAudioMode;
constinit const CDvoRt60LevelZoomYStart DvoRt60LevelZoomYStart;
constinit const CDvoRt60LevelZoomYResolution DvoRt60LevelZoomYResolution;
constinit const CDvoRt60MeasSeriesEnabled DvoRt60MeasSeriesEnabled;
// The Si entries run from 274 to 309, and one more, DvoSiImportOverwriteRequest, stands alone at
// 409.
constinit const CDvoSiScreen DvoSiScreen;
constinit const CDvoSiTopMenuSelect DvoSiTopMenuSelect;
// The eight L entries form a grid of two rows by four columns: Lij is entry 276 + 4 * (i - 1) + (j
// - 1). L23 gives 276 + 4 + 2 = 282.
constinit const CDvoSiNumOfPositionsL11 DvoSiNumOfPositionsL11;
constinit const CDvoSiNumOfPositionsL12 DvoSiNumOfPositionsL12;
constinit const CDvoSiNumOfPositionsL13 DvoSiNumOfPositionsL13;
constinit const CDvoSiNumOfPositionsL14 DvoSiNumOfPositionsL14;
constinit const CDvoSiNumOfPositionsL21 DvoSiNumOfPositionsL21;
constinit const CDvoSiNumOfPositionsL22 DvoSiNumOfPositionsL22;
constinit const CDvoSiNumOfPositionsL23 DvoSiNumOfPositionsL23;
constinit const CDvoSiNumOfPositionsL24 DvoSiNumOfPositionsL24;
// The grid formula ends before this row. B2 and T2 are single entries at 284 and 285 with no B1 or
// T1 beside them, so they are looked up by name and not computed.
constinit const CDvoSiNumOfPositionsB2 DvoSiNumOfPositionsB2;
constinit const CDvoSiNumOfPositionsT2 DvoSiNumOfPositionsT2;
constinit const CDvoSiStandard DvoSiStandard;
constinit const CDvoSiNumOfSpeakerPositions DvoSiNumOfSpeakerPositions;
constinit const CDvoSiMeasDuration DvoSiMeasDuration;
constinit const CDvoSiRtMode DvoSiRtMode;
// If a default is a float, the get() without a size returns its raw bits as an integer: 50.0 would
// come back as 0x42480000, which is 1112014848. getFloat() is the accessor to use for such a
// member.
constinit const CDvoSiReceivingRoomVolume DvoSiReceivingRoomVolume;
constinit const CDvoSiSendingRoomVolume DvoSiSendingRoomVolume;
constinit const CDvoSiPartitionAreaSize DvoSiPartitionAreaSize;
constinit const CDvoSiAngleOfIncidence DvoSiAngleOfIncidence;
// A parameter of its own, entry 294, unconnected in the table with DvoRt60MinimumTriggerLevel at
// 265. A new default for one does not reach the other through any lookup.
constinit const CDvoSiMinimumTriggerLevel DvoSiMinimumTriggerLevel;
constinit const CDvoSiImpactSource DvoSiImpactSource;
constinit const CDvoSiFacadeMethod DvoSiFacadeMethod;
constinit const CDvoSiSpectrumZoomYStart DvoSiSpectrumZoomYStart;
constinit const CDvoSiSpectrumZoomYResolution DvoSiSpectrumZoomYResolution;
constinit const CDvoSiRtLevelZoomYStart DvoSiRtLevelZoomYStart;
constinit const CDvoSiRtLevelZoomYResolution DvoSiRtLevelZoomYResolution;
constinit const CDvoSiPartitionType DvoSiPartitionType;
constinit const CDvoSiOctaveResolution DvoSiOctaveResolution;
// The X zoom comes after the Y zoom in this group, at 303 and 304 against 297 and 298. In the Slm
// spectrum group X comes first, so offsets from that group do not apply here.
constinit const CDvoSiSpectrumZoomXStartIdx DvoSiSpectrumZoomXStartIdx;
constinit const CDvoSiSpectrumZoomXStopIdx DvoSiSpectrumZoomXStopIdx;
constinit const CDvoSiSpectrumCursorMode DvoSiSpectrumCursorMode;
constinit const CDvoSiCursorPosition DvoSiCursorPosition;
// The three result views at 307 to 309 have a Y start each but no resolution entry, so the row
// after a start is the start of the next view and not its scale.
constinit const CDvoSiResultAirborneZoomYStart DvoSiResultAirborneZoomYStart;
constinit const CDvoSiResultFacadeZoomYStart DvoSiResultFacadeZoomYStart;
constinit const CDvoSiResultImpactZoomYStart DvoSiResultImpactZoomYStart;
// The Stipa entries run from 310 to 326 and continue at 410 to 414, at the very end of the table.
constinit const CDvoStipaScreen DvoStipaScreen;
constinit const CDvoStipaMeasSeriesEnabled DvoStipaMeasSeriesEnabled;
constinit const CDvoStipaEdition DvoStipaEdition;
constinit const CDvoStipaNoiseAdded DvoStipaNoiseAdded;
// The bands are stored from high to low, 8k at 314 down to 125 at 320, with 1k at 317. A loop that
// fills its bands from the lowest up has to walk the entries backwards, from 320 to 314.
constinit const CDvoStipaAnSpec8k DvoStipaAnSpec8k;
constinit const CDvoStipaAnSpec4k DvoStipaAnSpec4k;
constinit const CDvoStipaAnSpec2k DvoStipaAnSpec2k;
constinit const CDvoStipaAnSpec1k DvoStipaAnSpec1k;
constinit const CDvoStipaAnSpec500 DvoStipaAnSpec500;
constinit const CDvoStipaAnSpec250 DvoStipaAnSpec250;
constinit const CDvoStipaAnSpec125 DvoStipaAnSpec125;
constinit const CDvoStipaAmbientNoiseSource DvoStipaAmbientNoiseSource;
// Upper comes before Lower here, at 322 and 323. The other such pairs in the table have Lower
// first, so taking the first of two rows as the lower part would swap the halves for this pair.
constinit const CDvoStipaAnTimeUpper DvoStipaAnTimeUpper;
constinit const CDvoStipaAnTimeLower DvoStipaAnTimeLower;
constinit const CDvoStipaAnMeasureTime DvoStipaAnMeasureTime;
constinit const CDvoStipaAmbientNoiseImportFolder DvoStipaAmbientNoiseImportFolder;
constinit const CDvoStipaAmbientNoiseFilename DvoStipaAmbientNoiseFilename;
// The Nc group consists of just two rows, 327 and 328.
constinit const CDvoNcScreen DvoNcScreen;
constinit const CDvoNcMeasureMethod DvoNcMeasureMethod;
// There is no fixed distance between an entry and its Load counterpart. It is 308 for the firmware
// version string (21 and 329) but 283 for the serial number string (67 and 350), so the
// counterpart has to be named and not computed.
constinit const CDvoFwVersionStrLoad DvoFwVersionStrLoad;
constinit const CDvoProgramLost DvoProgramLost;
constinit const CDvoGlobalStateSetA DvoGlobalStateSetA;
constinit const CDvoGlobalStateSetB DvoGlobalStateSetB;
// Even a plain on/off default has to occupy at least four bytes. get() and getFloat() copy a whole
// word without asking getSize(), and a one-byte value would make them read three bytes beyond it.
constinit const CDvoWifiPermanentlyDisabled DvoWifiPermanentlyDisabled;
constinit const CDvoStorageNameForPopup DvoStorageNameForPopup;
constinit const CDvoSensorDetected DvoSensorDetected;
// The four Load rows from 336 to 339 follow the order of entries 28 to 31. They are objects of
// separate classes, so the table does not keep the two sets equal.
constinit const CDvoSensorSensitivityLoad DvoSensorSensitivityLoad;
constinit const CDvoSensorManufacturerIdLoad DvoSensorManufacturerIdLoad;
constinit const CDvoSensorModelNumberLoad DvoSensorModelNumberLoad;
constinit const CDvoSensorSerialNumberLoad DvoSensorSerialNumberLoad;
constinit const CDvoSensorUserSensitivity DvoSensorUserSensitivity;
constinit const CDvoSensorUserCalibTimeLower DvoSensorUserCalibTimeLower;
constinit const CDvoSensorUserCalibTimeUpper DvoSensorUserCalibTimeUpper;
constinit const CDvoSensorAccessoryCorrectionLoad DvoSensorAccessoryCorrectionLoad;
constinit const CDvoSensorSoundFieldCorrectionsLoad DvoSensorSoundFieldCorrectionsLoad;
constinit const CDvoSensorWasteVisible DvoSensorWasteVisible;
constinit const CDvoRunStatus DvoRunStatus;
constinit const CDvoMeasurementOverload DvoMeasurementOverload;
constinit const CDvoSlmExtendedPrecision DvoSlmExtendedPrecision;
constinit const CDvoInputControlStatus DvoInputControlStatus;
constinit const CDvoSerialNumberStrLoad DvoSerialNumberStrLoad;
constinit const CDvoFileExplorerSelectedIdx DvoFileExplorerSelectedIdx;
constinit const CDvoFileSwitch DvoFileSwitch;
constinit const CDvoAudioRecPermanentlyDisabled DvoAudioRecPermanentlyDisabled;
constinit const CDvoVoiceNoteRec DvoVoiceNoteRec;
constinit const CDvoVoiceNotePlay DvoVoiceNotePlay;
// The number in the name is again the position, 356, which gives a second checkpoint. If entry 70
// is in place and this one is not, the stray row lies somewhere between the two.
constinit const CDvoReserved356 DvoReserved356;
constinit const CDvoHeadphoneJackStatus DvoHeadphoneJackStatus;
constinit const CDvoConfigLoadError DvoConfigLoadError;
// A destination smaller than the default gets a shortened copy and no sign of it: 16 bytes asked
// from a 64-byte value drop the other 48. A text cut this way may lack its terminating zero, so
// the caller has to size the buffer by the data type.
constinit const CDvoConfigLoadParserErrorText DvoConfigLoadParserErrorText;
constinit const CDvoWebsocketClientCount DvoWebsocketClientCount;
constinit const CDvoMeasStartTimeLowerLoad DvoMeasStartTimeLowerLoad;
constinit const CDvoMeasStartTimeUpperLoad DvoMeasStartTimeUpperLoad;
constinit const CDvoMsgQLostCounter DvoMsgQLostCounter;
// The four FwUpdate rows from 364 to 367 are apart from DvoFwUpdateStatus and
// DvoFwUpdateNewFwVersion at 77 and 78. The two status entries are different members, and reading
// one says nothing about the default of the other.
constinit const CDvoFwUpdateStatusUi DvoFwUpdateStatusUi;
constinit const CDvoFwUpdateDownloadProgress DvoFwUpdateDownloadProgress;
constinit const CDvoFwUpdateButtonStatus DvoFwUpdateButtonStatus;
constinit const CDvoFwUpdateButtonDisable DvoFwUpdateButtonDisable;
constinit const CDvoReportingErrorPath DvoReportingErrorPath;
constinit const CDvoWeatherSensorConnectionStatus DvoWeatherSensorConnectionStatus;
constinit const CDvoDotnetsvrStatus DvoDotnetsvrStatus;
// The string directly follows its status here, 370 and 371. In the Nxr group the version string
// comes between them, 406 to 408, so the step from status to status string is two there.
constinit const CDvoDotnetsvrStatusString DvoDotnetsvrStatusString;
constinit const CDvoMfPopupPending DvoMfPopupPending;
constinit const CDvoBackupExport DvoBackupExport;
constinit const CDvoUsbEthInvalidAdapter DvoUsbEthInvalidAdapter;
constinit const CDvoPushLockTime DvoPushLockTime;
constinit const CDvoNoiselocConnectionStatus DvoNoiselocConnectionStatus;
// Signal, red and amber come in the same order as in the numbered limit sets, but a scale entry
// follows at 380, which makes this group four rows long instead of three.
constinit const CDvoSlmWbLimitSignal DvoSlmWbLimitSignal;
constinit const CDvoSlmWbLimitRedLvl DvoSlmWbLimitRedLvl;
constinit const CDvoSlmWbLimitAmberLvl DvoSlmWbLimitAmberLvl;
constinit const CDvoSlmWbLimitLvlScale DvoSlmWbLimitLvlScale;
// Panel n is entry 380 + n here, a step of one, while its signal and limit switch advance by two.
// Panel 3 is therefore 383 in this group and 124 and 125 in the other.
constinit const CDvoSlmPanel1Visible DvoSlmPanel1Visible;
constinit const CDvoSlmPanel2Visible DvoSlmPanel2Visible;
constinit const CDvoSlmPanel3Visible DvoSlmPanel3Visible;
constinit const CDvoSlmPanel4Visible DvoSlmPanel4Visible;
constinit const CDvoSlmPanel5Visible DvoSlmPanel5Visible;
constinit const CDvoSlmFileSplitIntervalSeconds DvoSlmFileSplitIntervalSeconds;
constinit const CDvoSlmMeasSplitIntervalSeconds DvoSlmMeasSplitIntervalSeconds;
constinit const CDvoSlmTimerVal DvoSlmTimerVal;
// The number of positions precedes the visible position, 389 and 390. The Rt60 pair at 404 and 405
// has the same order, so the two can be handled alike with a different base.
constinit const CDvoSlmMeasSeriesNumOfPositions DvoSlmMeasSeriesNumOfPositions;
constinit const CDvoSlmMeasSeriesVisiblePosition DvoSlmMeasSeriesVisiblePosition;
constinit const CDvoSlmLumexLiveDataActive DvoSlmLumexLiveDataActive;
// The status of button n is entry 391 + n, while its name, active and count rows start at 212 + 3
// * (n - 1). For button 6 that is 397 here and 227 there.
constinit const CDvoSlmMarkerUiButton1Status DvoSlmMarkerUiButton1Status;
constinit const CDvoSlmMarkerUiButton2Status DvoSlmMarkerUiButton2Status;
constinit const CDvoSlmMarkerUiButton3Status DvoSlmMarkerUiButton3Status;
constinit const CDvoSlmMarkerUiButton4Status DvoSlmMarkerUiButton4Status;
constinit const CDvoSlmMarkerUiButton5Status DvoSlmMarkerUiButton5Status;
constinit const CDvoSlmMarkerUiButton6Status DvoSlmMarkerUiButton6Status;
// This row and the next, 398 and 399, directly follow the button statuses but belong to the level
// and periodic markers. A button number of 7 or 8 would silently read them.
constinit const CDvoSlmMarkerLvlStatus DvoSlmMarkerLvlStatus;
constinit const CDvoSlmMarkerPeriodicStatus DvoSlmMarkerPeriodicStatus;
constinit const CDvoRt60DecayBuffer DvoRt60DecayBuffer;
constinit const CDvoRt60NumOfCycles DvoRt60NumOfCycles;
constinit const CDvoRt60VisibleCycle DvoRt60VisibleCycle;
constinit const CDvoRt60TGuide DvoRt60TGuide;
constinit const CDvoRt60MeasSeriesNumOfPositions DvoRt60MeasSeriesNumOfPositions;
constinit const CDvoRt60MeasSeriesVisiblePosition DvoRt60MeasSeriesVisiblePosition;
constinit const CDvoDotnetsvrNxrCalcStatus DvoDotnetsvrNxrCalcStatus;
constinit const CDvoDotnetsvrNxrVersionString DvoDotnetsvrNxrVersionString;
constinit const CDvoDotnetsvrNxrStatusString DvoDotnetsvrNxrStatusString;
constinit const CDvoSiImportOverwriteRequest DvoSiImportOverwriteRequest;
constinit const CDvoStipaNumericScreenVisible DvoStipaNumericScreenVisible;
constinit const CDvoStipaMtfScreenVisible DvoStipaMtfScreenVisible;
constinit const CDvoStipaAmbientNoiseScreenVisible DvoStipaAmbientNoiseScreenVisible;
constinit const CDvoStipaMeasAvrgActive DvoStipaMeasAvrgActive;
// The last row is entry 414, so the table holds 415 defaults. A further one needs its class, its
// object, its row and a DFLT_N one higher; added at the end, it leaves the earlier positions
// alone. If DFLT_N is raised without a row, the extra element is null and the accessors answer as
// for a member without a default.
constinit const CDvoStipaResultIsAverage DvoStipaResultIsAverage;

// In member order: entry m is the default of member m.
constinit const std::array<const CDefaultValBase*, CParams::DFLT_N> CParams::m_peDefaultValueObjTable = {
    &DvoUnitsNone,
    &DvoUnitsLevel,
    &DvoUnitsLevelSlmSpectrum,
    &DvoUnitsLevelSlm,
    &DvoUnitsLevelRt60,
    &DvoUnitsTimeRt60,
    &DvoUnitsTimeSec,
    &DvoUnitsDb,
    &DvoUnitsProminence,
    &DvoUnitsPercentile,
    &DvoUnitsFrequency,
    &DvoUnitsSensitivity,
    &DvoUnitsCalibratorLevel,
    &DvoUnitsArea,
    &DvoUnitsVolume,
    &DvoUnitsAngle,
    &DvoUnitsDbTrigger,
    &DvoUnitsSti,
    &DvoUnitsLevelHysteresis,
    &DvoUndef,
    &DvoFwVersion,
    &DvoFwVersionStr,
    &DvoMeasFunction,
    &DvoParamRequest,
    &DvoNmQorConnectTrafficTotalCurM,
    &DvoNmWebHideInLocalNetwork,
    &DvoNmConnectionWatchdogActive,
    &DvoProjectNameSave,
    &DvoSensorSensitivity,
    &DvoSensorManufacturerId,
    &DvoSensorModelNumber,
    &DvoSensorSerialNumber,
    &DvoSensorCalibTimeLower,
    &DvoSensorCalibTimeUpper,
    &DvoSensorCalibStat,
    &DvoSensorSensitivitySource,
    &DvoSensorFactorySensitivity,
    &DvoSensorFactoryCalibTimeLower,
    &DvoSensorFactoryCalibTimeUpper,
    &DvoSensorFactorySensitivitySource,
    &DvoSensorFactoryCalibStatus,
    &DvoSensorUserSensitivitySource,
    &DvoSensorAccessoryCorrection,
    &DvoSensorSoundFieldCorrections,
    &DvoSensorCalibDeltaLastMem,
    &DvoSensorModelSelect,
    &DvoSensorCalibratorLevel,
    &DvoDisplayBrightness,
    &DvoDisplayBrightnessAuto,
    &DvoDisplayOffTimeValue,
    &DvoRemoteUiOffTimeValue,
    &DvoWebAdminPwdHash,
    &DvoGatewayServer,
    &DvoCloudId,
    &DvoWebOffOn,
    &DvoPhantomPower,
    &DvoPhantomPowerAtStartup,
    &DvoDecimalSeparator,
    &DvoTimeZone,
    &DvoApperanceLanguage,
    &DvoApperanceColorScheme,
    &DvoRemoteSetResponse,
    &DvoSaveButtonState,
    &DvoSaveButtonSubtitleState,
    &DvoAutoSaveMode,
    &DvoMeasurementNamePrefix,
    &DvoTriggerPowerLossMeasResume,
    &DvoSerialNumberStr,
    &DvoSerialNoString,
    &DvoVoiceNotePlaybackGain,
    &DvoReserved70,
    &DvoReserved71,
    &DvoUserName,
    &DvoDeviceName,
    &DvoCurrentConfig,
    &DvoConfigDescription,
    &DvoGeneratedCodeVersion,
    &DvoFwUpdateStatus,
    &DvoFwUpdateNewFwVersion,
    &DvoUnitSystem,
    &DvoLockPassword,
    &DvoOnboardingCompleted,
    &DvoGpsState,
    &DvoGpsLatitude,
    &DvoGpsLongitude,
    &DvoKeyboardLayout,
    &DvoSohClockSourceStatus,
    &DvoM8DigiIoPin2,
    &DvoM8DigiIoPin4,
    &DvoAnlgOutInterfaceType,
    &DvoAnlgOutPeakMaxLevelDbu,
    &DvoAnlgOutXlrinScaleSlct,
    &DvoAnlgOutXlrinScaleGain,
    &DvoAnlgOutXlrinScaleFixSplRef,
    &DvoAnlgOutXlrinScaleFilter,
    &DvoSlmAutoRun,
    &DvoSlmScreen,
    &DvoSlmPercentile1,
    &DvoSlmPercentile2,
    &DvoSlmPercentile3,
    &DvoSlmPercentile4,
    &DvoSlmPercentile5,
    &DvoSlmPercentile6,
    &DvoSlmPercentile7,
    &DvoSlmWbPercentileSourceSelection,
    &DvoSlmGlidleq1,
    &DvoSlmGlidleq2,
    &DvoSlmGlidleq3,
    &DvoSlmGlidleq4,
    &DvoSlmSpectrumOctres,
    &DvoSlmSpectrumHoldTime,
    &DvoSlmSpectrumSignalSelectDash,
    &DvoSlmSpectrumSignalSelectBar,
    &DvoSlmSpectrumFwtw,
    &DvoSlmSpectrumZoomXStartIdx,
    &DvoSlmSpectrumZoomXStopIdx,
    &DvoSlmSpectrumCursorMode,
    &DvoSlmSpectrumCursorPosition,
    &DvoSlmSpectrumZoomYStart,
    &DvoSlmSpectrumZoomYResolution,
    &DvoSlmPanel1Signal,
    &DvoSlmPanel1LimitOn,
    &DvoSlmPanel2Signal,
    &DvoSlmPanel2LimitOn,
    &DvoSlmPanel3Signal,
    &DvoSlmPanel3LimitOn,
    &DvoSlmPanel4Signal,
    &DvoSlmPanel4LimitOn,
    &DvoSlmPanel5Signal,
    &DvoSlmPanel5LimitOn,
    &DvoSlmLimitDbSignal1,
    &DvoSlmLimitDbRedVal1,
    &DvoSlmLimitDbAmberVal1,
    &DvoSlmLimitDbSignal2,
    &DvoSlmLimitDbRedVal2,
    &DvoSlmLimitDbAmberVal2,
    &DvoSlmLimitDbSignal3,
    &DvoSlmLimitDbRedVal3,
    &DvoSlmLimitDbAmberVal3,
    &DvoSlmLimitDbSignal4,
    &DvoSlmLimitDbRedVal4,
    &DvoSlmLimitDbAmberVal4,
    &DvoSlmLimitDbSignal5,
    &DvoSlmLimitDbRedVal5,
    &DvoSlmLimitDbAmberVal5,
    &DvoSlmTrafficLightOn,
    &DvoSlmPanelLayout,
    &DvoSlmXtChartGraph1Signal,
    &DvoSlmXtChartGraph2Signal,
    &DvoSlmXtChartZoomYStart,
    &DvoSlmXtChartZoomYResolution,
    &DvoSlmXtChartZoomXScale,
    &DvoSlmKSetMeasTime,
    &DvoSlmKSetAudienceLaeq,
    &DvoSlmKSetAudienceLceq,
    &DvoSlmKSetAudienceLcpeak,
    &DvoSlmKSetAudienceTimeLower,
    &DvoSlmKSetAudienceTimeUpper,
    &DvoSlmKSetMeasureLaeq,
    &DvoSlmKSetMeasureLceq,
    &DvoSlmKSetMeasureLcpeak,
    &DvoSlmKSetMeasureTimeLower,
    &DvoSlmKSetMeasureTimeUpper,
    &DvoSlmKSetDateTimeLower,
    &DvoSlmKSetDateTimeUpper,
    &DvoSlmK1,
    &DvoSlmK2,
    &DvoSlmKSetValueStatus,
    &DvoSlmKSetK2Select,
    &DvoSlmRecordingOn,
    &DvoSlmSplitInterval,
    &DvoSlmRecordingUtcInTextFiles,
    &DvoSlmSplitTimeSinceMidnight,
    &DvoSlmRecordingInterval,
    &DvoSlmRecordingIntervalUi,
    &DvoSlmRecordingLogfileFormat,
    &DvoSlmRecordingFolderStructure,
    &DvoSlmRecordingFolderStructureComm,
    &DvoSlmRecordingSignalSel1,
    &DvoSlmRecordingSignalSel2,
    &DvoSlmRecordingSignalSel3,
    &DvoSlmRecordingSignalSel4,
    &DvoSlmRecordingSignalSel5,
    &DvoSlmRecordingSignalSel6,
    &DvoSlmRecordingSignalSel7,
    &DvoSlmRecordingSignalSel8,
    &DvoSlmRecordingSignalSel9,
    &DvoSlmRecordingSignalSel10,
    &DvoSlmRecordingAllSignals,
    &DvoSlmRecordingSpectra,
    &DvoSlmRecordingAudioMode,
    &DvoSlmRecordingAudioFormat,
    &DvoSlmRecordingAudioSampleRate,
    &DvoSlmRecordingAudioAdpcm0dbfs,
    &DvoSlmTimerMode,
    &DvoSlmTimerSetSingleUi,
    &DvoSlmTimerSetSingle,
    &DvoSlmTimerSetRepeatUi,
    &DvoSlmTimerSetRepeat,
    &DvoSlmMeasSeriesEnabled,
    &DvoSlmWeatherRecordingInterval,
    &DvoSlmLegacyEvtPreRecTime,
    &DvoSlmLegacyEvtKeyMaxDuration,
    &DvoSlmLegacyEvtStartTrigger,
    &DvoSlmLegacyEvtKeyStopTrigger,
    &DvoSlmLegacyEvtKeyMinDuration,
    &DvoSlmMarkerAudioPreRecTime,
    &DvoSlmMarkerAudioMinDuration,
    &DvoSlmMarkerButtonMaxDuration,
    &DvoSlmMarkerButtonTreatAllAsOne,
    &DvoSlmMarkerButtonMode,
    &DvoSlmMarkerButtonSource,
    &DvoSlmMarkerButton1Name,
    &DvoSlmMarkerButton1Active,
    &DvoSlmMarkerButton1Count,
    &DvoSlmMarkerButton2Name,
    &DvoSlmMarkerButton2Active,
    &DvoSlmMarkerButton2Count,
    &DvoSlmMarkerButton3Name,
    &DvoSlmMarkerButton3Active,
    &DvoSlmMarkerButton3Count,
    &DvoSlmMarkerButton4Name,
    &DvoSlmMarkerButton4Active,
    &DvoSlmMarkerButton4Count,
    &DvoSlmMarkerButton5Name,
    &DvoSlmMarkerButton5Active,
    &DvoSlmMarkerButton5Count,
    &DvoSlmMarkerButton6Name,
    &DvoSlmMarkerButton6Active,
    &DvoSlmMarkerButton6Count,
    &DvoSlmMarkerLvlTrigMaxRecording,
    &DvoSlmMarkerLvlActive,
    &DvoSlmMarkerLvlTrigEvaluation,
    &DvoSlmMarkerLvlTrigSignal,
    &DvoSlmMarkerLvlTrigSignalDiff,
    &DvoSlmMarkerLvlTrigOperation,
    &DvoSlmMarkerLvlTrigSignalThreshValue,
    &DvoSlmMarkerLvlTrigSignalThreshTimeHold,
    &DvoSlmMarkerLvlTrigSigDiffThreshValue,
    &DvoSlmMarkerLvlTrigSignalHystValue,
    &DvoSlmMarkerLvlTrigSignalHystTimeHold,
    &DvoSlmMarkerLvlCount,
    &DvoSlmMarkerPeriodicInterval,
    &DvoSlmMarkerPeriodicActive,
    &DvoSlmMarkerPeriodicDuration,
    &DvoSlmMarkerPeriodicCount,
    &DvoSlmMarkerPeriodicOffset,
    &DvoReuse4,
    &DvoReuse5,
    &DvoReuse6,
    &DvoSlmDailyMeasOn,
    &DvoSlmDailyMeasStartHour,
    &DvoSlmDailyMeasStartMinute,
    &DvoSlmDailyMeasEndHour,
    &DvoSlmDailyMeasEndMinute,
    &DvoSlmDailyMeasPowerSave,
    &DvoSlmDailyMeasPowerSaveDelayMinutes,
    &DvoSlmCicAutoMeasOn,
    &DvoRt60Screen,
    &DvoRt60TMeasDash,
    &DvoRt60TMeasBar,
    &DvoRt60OctaveResolution,
    &DvoRt60ZoomXStartIdx,
    &DvoRt60ZoomXStopIdx,
    &DvoRt60CursorPosition,
    &DvoRt60MinimumTriggerLevel,
    &DvoRt60ResultSelectT30,
    &DvoRt60ResultSelectT20,
    &DvoRt60ResultSelectT15,
    &DvoRt60ResultSelectEdt,
    &DvoRt60RecordingAudioMode,
    &DvoRt60LevelZoomYStart,
    &DvoRt60LevelZoomYResolution,
    &DvoRt60MeasSeriesEnabled,
    &DvoSiScreen,
    &DvoSiTopMenuSelect,
    &DvoSiNumOfPositionsL11,
    &DvoSiNumOfPositionsL12,
    &DvoSiNumOfPositionsL13,
    &DvoSiNumOfPositionsL14,
    &DvoSiNumOfPositionsL21,
    &DvoSiNumOfPositionsL22,
    &DvoSiNumOfPositionsL23,
    &DvoSiNumOfPositionsL24,
    &DvoSiNumOfPositionsB2,
    &DvoSiNumOfPositionsT2,
    &DvoSiStandard,
    &DvoSiNumOfSpeakerPositions,
    &DvoSiMeasDuration,
    &DvoSiRtMode,
    &DvoSiReceivingRoomVolume,
    &DvoSiSendingRoomVolume,
    &DvoSiPartitionAreaSize,
    &DvoSiAngleOfIncidence,
    &DvoSiMinimumTriggerLevel,
    &DvoSiImpactSource,
    &DvoSiFacadeMethod,
    &DvoSiSpectrumZoomYStart,
    &DvoSiSpectrumZoomYResolution,
    &DvoSiRtLevelZoomYStart,
    &DvoSiRtLevelZoomYResolution,
    &DvoSiPartitionType,
    &DvoSiOctaveResolution,
    &DvoSiSpectrumZoomXStartIdx,
    &DvoSiSpectrumZoomXStopIdx,
    &DvoSiSpectrumCursorMode,
    &DvoSiCursorPosition,
    &DvoSiResultAirborneZoomYStart,
    &DvoSiResultFacadeZoomYStart,
    &DvoSiResultImpactZoomYStart,
    &DvoStipaScreen,
    &DvoStipaMeasSeriesEnabled,
    &DvoStipaEdition,
    &DvoStipaNoiseAdded,
    &DvoStipaAnSpec8k,
    &DvoStipaAnSpec4k,
    &DvoStipaAnSpec2k,
    &DvoStipaAnSpec1k,
    &DvoStipaAnSpec500,
    &DvoStipaAnSpec250,
    &DvoStipaAnSpec125,
    &DvoStipaAmbientNoiseSource,
    &DvoStipaAnTimeUpper,
    &DvoStipaAnTimeLower,
    &DvoStipaAnMeasureTime,
    &DvoStipaAmbientNoiseImportFolder,
    &DvoStipaAmbientNoiseFilename,
    &DvoNcScreen,
    &DvoNcMeasureMethod,
    &DvoFwVersionStrLoad,
    &DvoProgramLost,
    &DvoGlobalStateSetA,
    &DvoGlobalStateSetB,
    &DvoWifiPermanentlyDisabled,
    &DvoStorageNameForPopup,
    &DvoSensorDetected,
    &DvoSensorSensitivityLoad,
    &DvoSensorManufacturerIdLoad,
    &DvoSensorModelNumberLoad,
    &DvoSensorSerialNumberLoad,
    &DvoSensorUserSensitivity,
    &DvoSensorUserCalibTimeLower,
    &DvoSensorUserCalibTimeUpper,
    &DvoSensorAccessoryCorrectionLoad,
    &DvoSensorSoundFieldCorrectionsLoad,
    &DvoSensorWasteVisible,
    &DvoRunStatus,
    &DvoMeasurementOverload,
    &DvoSlmExtendedPrecision,
    &DvoInputControlStatus,
    &DvoSerialNumberStrLoad,
    &DvoFileExplorerSelectedIdx,
    &DvoFileSwitch,
    &DvoAudioRecPermanentlyDisabled,
    &DvoVoiceNoteRec,
    &DvoVoiceNotePlay,
    &DvoReserved356,
    &DvoHeadphoneJackStatus,
    &DvoConfigLoadError,
    &DvoConfigLoadParserErrorText,
    &DvoWebsocketClientCount,
    &DvoMeasStartTimeLowerLoad,
    &DvoMeasStartTimeUpperLoad,
    &DvoMsgQLostCounter,
    &DvoFwUpdateStatusUi,
    &DvoFwUpdateDownloadProgress,
    &DvoFwUpdateButtonStatus,
    &DvoFwUpdateButtonDisable,
    &DvoReportingErrorPath,
    &DvoWeatherSensorConnectionStatus,
    &DvoDotnetsvrStatus,
    &DvoDotnetsvrStatusString,
    &DvoMfPopupPending,
    &DvoBackupExport,
    &DvoUsbEthInvalidAdapter,
    &DvoPushLockTime,
    &DvoNoiselocConnectionStatus,
    &DvoSlmWbLimitSignal,
    &DvoSlmWbLimitRedLvl,
    &DvoSlmWbLimitAmberLvl,
    &DvoSlmWbLimitLvlScale,
    &DvoSlmPanel1Visible,
    &DvoSlmPanel2Visible,
    &DvoSlmPanel3Visible,
    &DvoSlmPanel4Visible,
    &DvoSlmPanel5Visible,
    &DvoSlmFileSplitIntervalSeconds,
    &DvoSlmMeasSplitIntervalSeconds,
    &DvoSlmTimerVal,
    &DvoSlmMeasSeriesNumOfPositions,
    &DvoSlmMeasSeriesVisiblePosition,
    &DvoSlmLumexLiveDataActive,
    &DvoSlmMarkerUiButton1Status,
    &DvoSlmMarkerUiButton2Status,
    &DvoSlmMarkerUiButton3Status,
    &DvoSlmMarkerUiButton4Status,
    &DvoSlmMarkerUiButton5Status,
    &DvoSlmMarkerUiButton6Status,
    &DvoSlmMarkerLvlStatus,
    &DvoSlmMarkerPeriodicStatus,
    &DvoRt60DecayBuffer,
    &DvoRt60NumOfCycles,
    &DvoRt60VisibleCycle,
    &DvoRt60TGuide,
    &DvoRt60MeasSeriesNumOfPositions,
    &DvoRt60MeasSeriesVisiblePosition,
    &DvoDotnetsvrNxrCalcStatus,
    &DvoDotnetsvrNxrVersionString,
    &DvoDotnetsvrNxrStatusString,
    &DvoSiImportOverwriteRequest,
    &DvoStipaNumericScreenVisible,
    &DvoStipaMtfScreenVisible,
    &DvoStipaAmbientNoiseScreenVisible,
    &DvoStipaMeasAvrgActive,
    &DvoStipaResultIsAverage,
};
}  // namespace Qor_Engine
