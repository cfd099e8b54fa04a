/*
 * Links a value-set class to its keyword texts at compile time, through a template that is empty
 * in general and specialized for the sets that have texts. Which of the two array members a
 * specialization declares says which kinds of text the set has, and the member number of the set
 * is the index into the array. The structs hold static data only, so no object of them is needed.
 * The texts themselves stay in the source files and can change without this header changing. A
 * specialization must be visible before the template is first used with its set.
 */
#pragma once
// Which value sets have keyword columns kept outside their classes. Included by
// ValueSet.h ahead of every set, so that each TValueSet<CSet> sees its column
// wherever the set's operations are compiled. A set not listed here has no
// keywords of that kind and answers the empty text for every member.
//
// The tables hold one entry per member in member order; their definitions, in
// ConfigKeywords*.cpp and RemoteKeywords*.cpp, check the count against the set.

namespace Qor_Engine
{
// Primary: no columns.
template <class TSet>
struct TValueSetKeywords
{
};

// Naming a class as a template argument takes no more than a declaration, so this header can do
// without the headers of the sets. That is what allows it to come before them: including the sets
// here could close a circle through ValueSet.h. The declarations have to stand in Qor_Engine. In
// another namespace they would name different classes, and the specializations below would not
// apply to the real sets.
class CAmbientNoiseSource;
class CAnlgOutInterfaceType;
class CAnlgOutXlrinFilter;
class CAnlgOutXlrinScaleSlct;
class CApperanceColorScheme;
class CApperanceLanguage;
class CAutoSaveMode;
class CChargingStatus;
class CConfigLoadSource;
class CCursorMode;
// Still an incomplete class at this point. The check behind its table reads ENUM_N, so the source
// file that defines the table has to include the full class first.
class CDataStreamSignal;
class CDecimalSeparator;
class CDisplayOffTimes;
class CGlidingTime;
class CKSetK2Select;
class CKSetLocationRunButton;
class CKSetMeasTime;
class CLegacyEvtStartTrigger;
class CLumexLiveDataError;
class CM8DigiIoPin2;
class CM8DigiIoPin4;
class CMarkerLevelEvaluation;
class CMarkerStopTrigger;
class CMarkerThrsLvlOperation;
class CMeasFunction;
class CMeasSplitInterval;
class CNMActiveConnectionState;
class CNoiseCurvesMeasure;
class CNoiseLocErrorCode;
class CNoiseLocResponseContent;
class CNoiseLocResponseInterval;
class CNoiseLocRunStatus;
class CNoiseLocType;
class CNumOfSpeakerPositions;
class COffOn;
class COnUiRunstatEvent;
class CPhantomPwrAtStartup;
class CPopupButton;
class CPowerSource;
// The list is sorted by character code, where capitals come before small letters.
// CRT60RemoteTSelect and CRT60TMeas therefore precede CRainScoreValue, while CRt60SpectrumOctRes
// follows only after CResultErrorState. The specializations keep the same order, which makes the
// two lists easy to compare.
class CRT60RemoteTSelect;
class CRT60TMeas;
class CRainScoreValue;
class CRecordingAllSignals;
class CRecordingAudioAdpcm0dBFS;
class CRecordingAudioFormat;
class CRecordingAudioMode;
class CRecordingAudioSampleRate;
class CRecordingFolderStructure;
class CRecordingInterval;
class CRecordingLogFileFormat;
class CRecordingSpectrum;
class CRemoteMeasFunction;
class CRemoteResponseError;
class CResultErrorState;
class CRt60SpectrumOctRes;
class CRunStatus;
class CRunStatusSoh;
class CScreens;
class CSensitivitySource;
class CSensitivityStatus;
class CSensorAccessoryCorrections;
class CSensorCalibStat;
class CSensorCapsuleXchgStatus;
class CSensorSoundFieldCorrections;
class CSensorTedsLightCaldateVisibility;
class CSiBaseMeasurement;
class CSiFacadeMethod;
class CSiImpactSource;
class CSiMeasDuration;
class CSiPartitionType;
class CSiRtMode;
class CSiTopMenuSelect;
class CSlmLevelType;
class CSlmMarkerButtonMode;
class CSlmMarkerButtonSource;
class CSlmMarkerPreRecTimeUI;
class CSlmPanelLayout;
class CSlmSchedulerMode;
class CSlmSpectrumFwtw;
class CSlmSpectrumFwtwVisualize;
class CSlmSpectrumHoldTime;
class CSlmSpectrumOctRes;
class CSlmSpectrumSignalSelect;
class CSlmSpectrumSignalUi;
class CSlmWBPercentileSourceSelection;
class CSlmWeatherLogInterval;
class CSohClockSource;
class CSohStreamItem;
class CStiBarRating;
class CStiValueRating;
class CStipaANoiseFSpec;
class CStipaEdition;
class CStreamPackagingMode;
class CStreamingChannelId;
class CStreamingContentId;
class CStreamingSocketId;
class CTimeZone;
class CTimerMode;
class CToplineStatus;
class CTwelfthSpectrumOctRes;
class CUnitScale;
class CWeatherSensorConnectionStatus;
class CWeatherSensorInterface;
class CWeatherSensorManufacturer;
class CWeatherSensorSignal;
class CWeatherSensorType;
class CWorkingMessage;
class CXtChartScale;
// The 109 names declared here match the 109 specializations below one for one. A new set with
// keywords needs an entry in both lists, because a specialization for an undeclared class does not
// compile.
class CZoomResolution;

// Remote texts only. The array is declared without a bound, which leaves its type incomplete here:
// sizeof, std::size and a range-based for do not compile in a file that sees just this
// declaration. The bound has to come from the set, and an index must stay below its ENUM_N, as a
// raw array checks nothing. An array that is declared and used but defined nowhere shows up at
// link time, not when compiling.
template <> struct TValueSetKeywords<CAmbientNoiseSource>
{ static const char* const m_pi8RemoteTextTable[]; };
// Both kinds of text. The two arrays run in parallel, with one member number picking the entry in
// each. A member inserted at index 2 therefore needs a new text at index 2 of both tables, or the
// texts of one table shift against the set.
template <> struct TValueSetKeywords<CAnlgOutInterfaceType>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CAnlgOutXlrinFilter>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CAnlgOutXlrinScaleSlct>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// Config texts only. Naming m_pi8RemoteTextTable for this set is a compile error, not a null
// pointer, so generic code has to find out at compile time whether the member exists before it
// touches it. The same holds for the config table of a set that has remote texts only.
template <> struct TValueSetKeywords<CApperanceColorScheme>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CApperanceLanguage>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CAutoSaveMode>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CChargingStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CConfigLoadSource>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CCursorMode>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// If a source file used the template with this set before seeing this line, it would get the empty
// primary template. The language calls such a program ill-formed but does not require the compiler
// to report it, so the order of inclusion has to guard against it. The table is defined in
// RemoteKeywordsLevels.cpp and runs from 0 to 332.
template <> struct TValueSetKeywords<CDataStreamSignal>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CDecimalSeparator>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CDisplayOffTimes>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CGlidingTime>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// The prefix of a set does not tell its columns. The three CKSet sets differ in all of them: this
// one has both, CKSetLocationRunButton remote only and CKSetMeasTime config only.
template <> struct TValueSetKeywords<CKSetK2Select>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CKSetLocationRunButton>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CKSetMeasTime>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CLegacyEvtStartTrigger>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CLumexLiveDataError>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CM8DigiIoPin2>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CM8DigiIoPin4>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CMarkerLevelEvaluation>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CMarkerStopTrigger>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CMarkerThrsLvlOperation>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CMeasFunction>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CMeasSplitInterval>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CNMActiveConnectionState>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseCurvesMeasure>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseLocErrorCode>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseLocResponseContent>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseLocResponseInterval>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseLocRunStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNoiseLocType>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CNumOfSpeakerPositions>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<COffOn>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<COnUiRunstatEvent>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CPhantomPwrAtStartup>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CPopupButton>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CPowerSource>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRT60RemoteTSelect>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRT60TMeas>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRainScoreValue>
{ static const char* const m_pi8RemoteTextTable[]; };
// The exception among the CRecording sets: it has config texts only, while the eight that follow
// have both columns.
template <> struct TValueSetKeywords<CRecordingAllSignals>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CRecordingAudioAdpcm0dBFS>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingAudioFormat>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingAudioMode>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingAudioSampleRate>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingFolderStructure>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingInterval>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingLogFileFormat>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRecordingSpectrum>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// Has a config column in spite of its name, unlike CRemoteResponseError below. It is a set of its
// own next to CMeasFunction, with its own tables, so a text changed for one does not change for
// the other.
template <> struct TValueSetKeywords<CRemoteMeasFunction>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRemoteResponseError>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CResultErrorState>
{ static const char* const m_pi8RemoteTextTable[]; };
// Specializations are chosen by the exact class. Even a set derived from another one would not
// take over its columns but would fall back to the empty primary template. That is why
// CRt60SpectrumOctRes, CSlmSpectrumOctRes and CTwelfthSpectrumOctRes each have an entry, although
// all three declare the same two members.
template <> struct TValueSetKeywords<CRt60SpectrumOctRes>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRunStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CRunStatusSoh>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CScreens>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensitivitySource>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensitivityStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensorAccessoryCorrections>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensorCalibStat>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensorCapsuleXchgStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensorSoundFieldCorrections>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSensorTedsLightCaldateVisibility>
{ static const char* const m_pi8RemoteTextTable[]; };
// Of the seven CSi sets, CSiPartitionType and CSiTopMenuSelect have remote texts only; the other
// five have both columns.
template <> struct TValueSetKeywords<CSiBaseMeasurement>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiFacadeMethod>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiImpactSource>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiMeasDuration>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiPartitionType>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiRtMode>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSiTopMenuSelect>
{ static const char* const m_pi8RemoteTextTable[]; };
// The remote table, defined in RemoteKeywordsLevels.cpp, has 142 entries, so valid indices are 0
// to 141. A member added to the set raises ENUM_N to 143 and stops that file from compiling until
// the table has a text for it. The config table needs its own new entry at the same index, because
// the check on one table says nothing about the other.
template <> struct TValueSetKeywords<CSlmLevelType>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmMarkerButtonMode>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmMarkerButtonSource>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmMarkerPreRecTimeUI>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// CSlmPanelLayout and CSlmSchedulerMode are the only CSlm sets here without remote texts.
template <> struct TValueSetKeywords<CSlmPanelLayout>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CSlmSchedulerMode>
{ static const char* const m_pi8ConfigTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumFwtw>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumFwtwVisualize>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumHoldTime>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumOctRes>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumSignalSelect>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmSpectrumSignalUi>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmWBPercentileSourceSelection>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSlmWeatherLogInterval>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// From here down to CTimeZone the sets have remote texts only. CTimerMode, next in the list, has
// both columns again, so copy the shape from the set you mean and not from its neighbor.
template <> struct TValueSetKeywords<CSohClockSource>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CSohStreamItem>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStiBarRating>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStiValueRating>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStipaANoiseFSpec>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStipaEdition>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStreamPackagingMode>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStreamingChannelId>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStreamingContentId>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CStreamingSocketId>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CTimeZone>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CTimerMode>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CToplineStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CTwelfthSpectrumOctRes>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CUnitScale>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWeatherSensorConnectionStatus>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWeatherSensorInterface>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWeatherSensorManufacturer>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWeatherSensorSignal>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWeatherSensorType>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CWorkingMessage>
{ static const char* const m_pi8RemoteTextTable[]; };
template <> struct TValueSetKeywords<CXtChartScale>
{ static const char* const m_pi8ConfigTextTable[]; static const char* const m_pi8RemoteTextTable[]; };
// Adding or removing a column takes two steps, here and in the source file with the table. A table
// defined without its declaration here does not compile, and a declaration without a table fails
// to link once the array is used. Removing both builds without complaint if no code names the
// column directly, and the set then answers the empty text for that kind of keyword.
template <> struct TValueSetKeywords<CZoomResolution>
{ static const char* const m_pi8ConfigTextTable[]; };
}  // namespace Qor_Engine
