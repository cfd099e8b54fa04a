/*
 * Defines fixed-layout records and, for each one, a class without data members that tells a
 * visitor which fields need conversion. Each fields() sorts the members of its SData: member()
 * takes enumerated words, undefined() takes floats that may lack a value, and record() takes
 * nested records. Small records are built up into larger ones, such as CNoiseLocResults for the
 * locator and CLumexLiveData for the live data, so a visit that starts at the outermost record can
 * follow the nesting down. A word that fields() does not name is left as it is. The asserts at the
 * end pin the sizes and offsets.
 */
#pragma once
// Records of the noise-locator accessory, reached through its daemon, and of
// the live-data service that receives the level meter's live spectrum, panels
// and signal attributes. Directions are in degrees, levels in dB. The
// live-data channel converts undefined floats, so they leave as NaN.

#include "CParams.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/TextTimeNetwork.h"
#include "PayloadStruct.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// ---- Noise locator ----

class CNoiseLocDirection : public TFieldStruct<CNoiseLocDirection, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocDirection";
    struct SData
    {
        float Azimuth;    // may be undefined
        float Elevation;  // may be undefined
    };
    // Names the members and leaves the work to the visitor. The reference is not const, so a
    // visitor can rewrite the value in place. A float added to SData also needs a line here,
    // otherwise its undefined mark is not converted with the others.
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Azimuth);
        v.undefined(d.Elevation);
    }
};
// Has to be declared before CNoiseLocOctaveDirection: the name does not depend on the template
// parameter there, so the compiler looks it up where fields() is defined. The same holds for each
// descriptor that a later record passes to record().
extern const CNoiseLocDirection NoiseLocDirection;

class CNoiseLocOctaveDirection : public TFieldStruct<CNoiseLocOctaveDirection, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocOctaveDirection";
    // Sizes the direction and the level arrays alike. A change alters the sizes asserted below (7
    // * 8 = 56 bytes of directions, 7 * 4 = 28 bytes of levels) and calls for matching initialiser
    // lists in NoiseLocatorDefaultMsgPayload.
    static constexpr unsigned OCTAVES_N = 7;
    struct SData
    {
        CNoiseLocDirection::SData Directions[OCTAVES_N];  // lowest band first
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The whole array is passed in one call, so all seven directions, 14 floats in total, are
        // covered.
        v.record(NoiseLocDirection, d.Directions);
    }
};
extern const CNoiseLocOctaveDirection NoiseLocOctaveDirection;

// The first conversion argument is EMPTY because the record holds no enumerated word; the
// undefined floats are its only concern. An enumerated member added here would need that argument
// changed as well as a member() line.
class CNoiseLocOctaveLevel : public TFieldStruct<CNoiseLocOctaveLevel, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocOctaveLevel";
    struct SData
    {
        float Levels[CNoiseLocOctaveDirection::OCTAVES_N];  // lowest band first; each may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Levels);
    }
};
extern const CNoiseLocOctaveLevel NoiseLocOctaveLevel;

// Every direction and level is converted, whatever the result's error code.
class CNoiseLocOctaveResults : public TFieldStruct<CNoiseLocOctaveResults, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocOctaveResults";
    struct SData
    {
        // The three arrays share one band index: Directions.Directions[2], Li.Levels[2] and
        // Lp.Levels[2] all belong to the third-lowest band.
        CNoiseLocOctaveDirection::SData Directions;
        CNoiseLocOctaveLevel::SData Li;  // sound intensity level per band
        CNoiseLocOctaveLevel::SData Lp;  // sound pressure level per band
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(NoiseLocOctaveDirection, d.Directions);
        v.record(NoiseLocOctaveLevel, d.Li);
        v.record(NoiseLocOctaveLevel, d.Lp);
    }
};
extern const CNoiseLocOctaveResults NoiseLocOctaveResults;

// The same three quantities as in the octave results, but as single values without a band index.
class CNoiseLocBroadbandResults : public TFieldStruct<CNoiseLocBroadbandResults, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocBroadbandResults";
    struct SData
    {
        CNoiseLocDirection::SData Direction;
        float Li;  // may be undefined
        float Lp;  // may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(NoiseLocDirection, d.Direction);
        v.undefined(d.Li);
        v.undefined(d.Lp);
    }
};
extern const CNoiseLocBroadbandResults NoiseLocBroadbandResults;

class CNoiseLocResults : public TFieldStruct<CNoiseLocResults, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocResults";
    struct SData
    {
        // fields() does not look at this code when it converts the rest, so a reader has to check
        // it before using the directions and levels.
        uint32_t ErrorCode;  // CNoiseLocErrorCode; OK marks a valid result
        CNoiseLocOctaveResults::SData Octaves;
        CNoiseLocBroadbandResults::SData Broadband;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(NoiseLocErrorCode, d.ErrorCode);
        v.record(NoiseLocOctaveResults, d.Octaves);
        v.record(NoiseLocBroadbandResults, d.Broadband);
    }
};

// Nested in the calibration and status responses below and also in CRecordingStateOfHealthData,
// where it lies between offsets 108 and 352. A change of its 244 bytes therefore moves the members
// behind it in those records too.
class CNoiseLocInformation : public TFieldStruct<CNoiseLocInformation, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocInformation";
    struct SData
    {
        uint32_t ErrorCode;  // CNoiseLocErrorCode: whether a noise locator answered
        uint32_t Type;       // CNoiseLocType
        CString::SData FwVersion;
        CString::SData SerialNumber;
        uint32_t RunStatus;  // CNoiseLocRunStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(NoiseLocErrorCode, d.ErrorCode);
        v.member(NoiseLocType, d.Type);
        // Each text is a nested record of 116 bytes, so it is handed on through the String
        // descriptor and not treated as one word.
        v.record(String, d.FwVersion);
        v.record(String, d.SerialNumber);
        v.member(NoiseLocRunStatus, d.RunStatus);
    }
};
extern const CNoiseLocInformation NoiseLocInformation;

// Travels as the message's 64-bit value.
class CNoiseLocStreamParams : public TFieldStruct<CNoiseLocStreamParams, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocStreamParams";
    struct SData
    {
        // The two words fill the 64-bit message value exactly (2 * 4 = 8 bytes), so a third member
        // would no longer fit.
        uint32_t ResponseInterval;  // CNoiseLocResponseInterval
        uint32_t ResponseContent;   // CNoiseLocResponseContent
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(NoiseLocResponseInterval, d.ResponseInterval);
        v.member(NoiseLocResponseContent, d.ResponseContent);
    }
};

// Passed between the remote service and the daemon without being read.
class CNoiseLocCalData : public TFieldStruct<CNoiseLocCalData, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocCalData";
    struct SData
    {
        // The count stands on its own and is not tied to the seven octave bands.
        float CalValues[8];  // each may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.CalValues);
    }
};
extern const CNoiseLocCalData NoiseLocCalData;

// Info comes along so that the receiver can tell from Info.ErrorCode whether a locator answered.
// The calibration values are converted in either case.
class CNoiseLocCalDataResp : public TFieldStruct<CNoiseLocCalDataResp, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CNoiseLocCalDataResp";
    struct SData
    {
        CNoiseLocInformation::SData Info;
        CNoiseLocCalData::SData CalData;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(NoiseLocInformation, d.Info);
        v.record(NoiseLocCalData, d.CalData);
    }
};

class CKoltNoiseLocStatusResp : public TFieldStruct<CKoltNoiseLocStatusResp, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CKoltNoiseLocStatusResp";
    struct SData
    {
        CNoiseLocInformation::SData Info;
        uint32_t Param;  // CParams::Enum inside, its wire id outside
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(NoiseLocInformation, d.Info);
        // Converted through the Params table of the parameters, not through one of the value sets
        // as the other enumerated words here are.
        v.member(Params, d.Param);
    }
};

// ---- Live data ----

class CLiveWbPanelData : public TFieldStruct<CLiveWbPanelData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLiveWbPanelData";
    struct SData
    {
        // Tells which level the panel shows; the number itself follows in Value together with its
        // own attributes, among them the unit scale.
        uint32_t LevelType;      // CSlmLevelType
        CMeasVal::SData Value;   // in the panel's unit
        uint32_t LimitsOn;       // COffOn
        // Unlike Value, the two limits carry no attributes and so no unit scale of their own. They
        // are converted whether LimitsOn is on or off, so a reader must look at LimitsOn first.
        float UpperLimit;        // may be undefined
        float LowerLimit;        // may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SlmLevelType, d.LevelType);
        v.record(MeasVal, d.Value);
        v.member(OffOn, d.LimitsOn);
        v.undefined(d.UpperLimit);
        v.undefined(d.LowerLimit);
    }
};
extern const CLiveWbPanelData LiveWbPanelData;

class CLiveWbPanels : public TFieldStruct<CLiveWbPanels, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLiveWbPanels";
    // Five panels of 24 bytes give the 120 bytes asserted below; another count moves Attributes
    // and DeviceName in CLumexLiveData.
    static constexpr unsigned PANELS_N = 5;
    struct SData
    {
        // There is no count of used panels: all five entries are present and converted in each
        // record.
        CLiveWbPanelData::SData Panels[PANELS_N];  // in the level meter's panel order
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(LiveWbPanelData, d.Panels);
    }
};
extern const CLiveWbPanels LiveWbPanels;

class CLiveSpectrumData : public TFieldStruct<CLiveSpectrumData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLiveSpectrumData";
    struct SData
    {
        uint32_t SignalSelect;  // CSlmSpectrumSignalSelect
        uint32_t Resolution;    // CTwelfthSpectrumOctRes
        // Applies to Spectrum.Band only; Wb1 and Wb2 lie behind the full array. With 36 bands,
        // Band[0] to Band[35] are valid and Band[36] to Band[143] are to be ignored, although the
        // conversion still runs over all 144.
        uint32_t NumOfBands;    // valid bands
        CSpectrumData::SData Spectrum;
        uint32_t RangeViolation;  // CRangeViolation
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SlmSpectrumSignalSelect, d.SignalSelect);
        v.member(TwelfthSpectrumOctRes, d.Resolution);
        // The spectrum is the same record that the measuring side uses, so its undefined bands are
        // handled by CSpectrumData and need no line here.
        v.record(SpectrumData, d.Spectrum);
        v.member(RangeViolation, d.RangeViolation);
    }
};
extern const CLiveSpectrumData LiveSpectrumData;

// A setting that cannot be read is sent as UNDEF_WORD (0x7FFFFFFF, which as
// a float is already NaN); such a word passes the conversions unchanged
// instead of failing the whole live-data record.
class CLiveCommonSignalAttributes : public TFieldStruct<CLiveCommonSignalAttributes, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLiveCommonSignalAttributes";
    struct SData
    {
        uint32_t Spectrum1Visualize;  // CSlmSpectrumFwtwVisualize
        uint32_t Spectrum2Visualize;  // CSlmSpectrumFwtwVisualize
        uint32_t Spectrum3Visualize;  // CSlmSpectrumFwtwVisualize
        uint32_t SpectrumFwtw;        // CSlmSpectrumFwtw
        uint32_t GlidingTimes[4];     // CGlidingTime: SLM_GLIDLEQ_1..4
        float Percentiles[7];         // SLM_PERCENTILE_1..7; each may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // memberOrUndefined() is needed for all the enumerated words here. With plain member(), a
        // single unreadable setting would make the conversion of the complete live-data record
        // fail.
        v.memberOrUndefined(SlmSpectrumFwtwVisualize, d.Spectrum1Visualize);
        v.memberOrUndefined(SlmSpectrumFwtwVisualize, d.Spectrum2Visualize);
        v.memberOrUndefined(SlmSpectrumFwtwVisualize, d.Spectrum3Visualize);
        v.memberOrUndefined(SlmSpectrumFwtw, d.SpectrumFwtw);
        // The array goes in whole, so a gliding time that cannot be read does not stop the other
        // three from being converted.
        v.memberOrUndefined(GlidingTime, d.GlidingTimes);
        // The percentiles are floats, so the ordinary undefined() is enough for them.
        v.undefined(d.Percentiles);
    }
};
extern const CLiveCommonSignalAttributes LiveCommonSignalAttributes;

class CLumexLiveData : public TFieldStruct<CLumexLiveData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLumexLiveData";
    struct SData
    {
        // Must be read first. Zeroed floats are +0.0f, which is a real value and not the undefined
        // mark, so after NOTINSOUNDLEVELMETER the levels would look like genuine 0 dB readings.
        uint32_t Error;               // CLumexLiveDataError; with NOTINSOUNDLEVELMETER the rest is zero
        // A full 32-bit word and not a bool, whose size the language leaves to the compiler; this
        // keeps the following offsets fixed.
        uint32_t MeasurementRunning;  // CBoolean
        CTimer::SData TimerValue;
        uint32_t TimerMode;  // CTimerMode
        // The meaning depends on TimerMode, so no single value set fits it. For that reason it has
        // no line in fields(), and a receiver has to interpret it together with the mode.
        uint32_t TimerSet;   // the mode's timer-set parameter, unconverted; 0 when continuous
        uint32_t TimeValue;  // ms elapsed in the timer's interval, in steps of 100 ms
        CLiveSpectrumData::SData Spectrum;
        CLiveWbPanels::SData WbPanels;
        CLiveCommonSignalAttributes::SData Attributes;
        CString::SData DeviceName;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The conversion does not depend on Error: the members below are visited even when the
        // rest of the record is zero. TimerSet and TimeValue are left out on purpose, being plain
        // numbers.
        v.member(LumexLiveDataError, d.Error);
        v.member(Boolean, d.MeasurementRunning);
        v.record(Timer, d.TimerValue);
        v.member(TimerMode, d.TimerMode);
        v.record(LiveSpectrumData, d.Spectrum);
        v.record(LiveWbPanels, d.WbPanels);
        v.record(LiveCommonSignalAttributes, d.Attributes);
        v.record(String, d.DeviceName);
    }
};

// These five are not nested in another record of this header, so unlike the descriptors above they
// can be declared together after the classes.
extern const CNoiseLocResults NoiseLocResults;
extern const CNoiseLocStreamParams NoiseLocStreamParams;
extern const CNoiseLocCalDataResp NoiseLocCalDataResp;
extern const CKoltNoiseLocStatusResp KoltNoiseLocStatusResp;
extern const CLumexLiveData LumexLiveData;

// The records sent or stored while no valid noise-locator data exist: every
// float undefined, the results' error code 0, the identification's 1.
class NoiseLocatorDefaultMsgPayload
{
public:
    // Negative zero is the program's mark for an undefined float. It compares equal to 0.0f, so a
    // test with == cannot tell the two apart; the sign bit has to be examined. Writing 0.0f here
    // would turn "no direction" into a valid direction of 0 degrees.
    static constexpr CNoiseLocDirection::SData m_defaultDirection{-0.0f, -0.0f};
    static constexpr CNoiseLocBroadbandResults::SData m_defaultBroadband{m_defaultDirection, -0.0f, -0.0f};
    // All seven entries are written out because elements missing from an initialiser list become
    // +0.0f, a defined level of 0 dB. If OCTAVES_N grows, this list and the one for the directions
    // must grow with it; the compiler accepts a list that is too short.
    static constexpr CNoiseLocOctaveLevel::SData m_defaultOctLevels{{-0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f}};
    static constexpr CNoiseLocOctaveDirection::SData m_defaultOctDirection{
        {m_defaultDirection, m_defaultDirection, m_defaultDirection, m_defaultDirection, m_defaultDirection,
         m_defaultDirection, m_defaultDirection}};
    // The same level record serves for Li and Lp, in the member order Directions, Li, Lp. These
    // constants build on one another, so each must stay below the ones it uses.
    static constexpr CNoiseLocOctaveResults::SData m_defaultOctResults{m_defaultOctDirection, m_defaultOctLevels,
                                                                       m_defaultOctLevels};
    // Absence is marked twice: the error code is not OK, and every float is undefined. A reader
    // that skips the code still finds no usable level or direction.
    static constexpr CNoiseLocResults::SData m_defaultResults{CNoiseLocErrorCode::NOT_FOUND, m_defaultOctResults,
                                                              m_defaultBroadband};
    // Type and RunStatus are enumerated words and not floats, so they are 0 here and have no use
    // for the negative-zero mark. The two empty braces value-initialise the texts.
    static constexpr CNoiseLocInformation::SData m_defaultIdentification{CNoiseLocErrorCode::OK, 0, {}, {}, 0};
    static constexpr CString::SData m_defaultCString{};
};

// The asserts stop the build when a changed member, type or packing shifts a record that is
// exchanged as raw memory with other parts of the system. When a layout is changed on purpose, the
// nested and the enclosing records have to be adapted together.
static_assert(sizeof(CNoiseLocDirection::SData) == 8);
static_assert(offsetof(CNoiseLocDirection::SData, Azimuth) == 0);
static_assert(offsetof(CNoiseLocDirection::SData, Elevation) == 4);

static_assert(sizeof(CNoiseLocOctaveDirection::SData) == 56);

static_assert(sizeof(CNoiseLocOctaveLevel::SData) == 28);

static_assert(sizeof(CNoiseLocOctaveResults::SData) == 112);
static_assert(offsetof(CNoiseLocOctaveResults::SData, Directions) == 0);
static_assert(offsetof(CNoiseLocOctaveResults::SData, Li) == 56);
static_assert(offsetof(CNoiseLocOctaveResults::SData, Lp) == 84);

static_assert(sizeof(CNoiseLocBroadbandResults::SData) == 16);
static_assert(offsetof(CNoiseLocBroadbandResults::SData, Direction) == 0);
static_assert(offsetof(CNoiseLocBroadbandResults::SData, Li) == 8);
static_assert(offsetof(CNoiseLocBroadbandResults::SData, Lp) == 12);

// 4 bytes of error code, 112 of octave results and 16 of broadband results; Broadband therefore
// starts at 4 + 112 = 116.
static_assert(sizeof(CNoiseLocResults::SData) == 132);
static_assert(offsetof(CNoiseLocResults::SData, ErrorCode) == 0);
static_assert(offsetof(CNoiseLocResults::SData, Octaves) == 4);
static_assert(offsetof(CNoiseLocResults::SData, Broadband) == 116);

// Two words, two texts of 116 bytes and a last word: 8 + 2 * 116 + 4 = 244. RunStatus starts at
// 124 + 116 = 240.
static_assert(sizeof(CNoiseLocInformation::SData) == 244);
static_assert(offsetof(CNoiseLocInformation::SData, ErrorCode) == 0);
static_assert(offsetof(CNoiseLocInformation::SData, Type) == 4);
static_assert(offsetof(CNoiseLocInformation::SData, FwVersion) == 8);
static_assert(offsetof(CNoiseLocInformation::SData, SerialNumber) == 124);
static_assert(offsetof(CNoiseLocInformation::SData, RunStatus) == 240);

static_assert(sizeof(CNoiseLocStreamParams::SData) == 8);
static_assert(offsetof(CNoiseLocStreamParams::SData, ResponseInterval) == 0);
static_assert(offsetof(CNoiseLocStreamParams::SData, ResponseContent) == 4);

static_assert(sizeof(CNoiseLocCalData::SData) == 32);

static_assert(sizeof(CNoiseLocCalDataResp::SData) == 276);
static_assert(offsetof(CNoiseLocCalDataResp::SData, Info) == 0);
static_assert(offsetof(CNoiseLocCalDataResp::SData, CalData) == 244);

static_assert(sizeof(CKoltNoiseLocStatusResp::SData) == 248);
static_assert(offsetof(CKoltNoiseLocStatusResp::SData, Info) == 0);
static_assert(offsetof(CKoltNoiseLocStatusResp::SData, Param) == 244);

static_assert(sizeof(CLiveWbPanelData::SData) == 24);
static_assert(offsetof(CLiveWbPanelData::SData, LevelType) == 0);
// Value starts at 4 although it is 8 bytes long: it consists of a float and four single bytes and
// so needs only 4-byte alignment.
static_assert(offsetof(CLiveWbPanelData::SData, Value) == 4);
static_assert(offsetof(CLiveWbPanelData::SData, LimitsOn) == 12);
static_assert(offsetof(CLiveWbPanelData::SData, UpperLimit) == 16);
static_assert(offsetof(CLiveWbPanelData::SData, LowerLimit) == 20);

static_assert(sizeof(CLiveWbPanels::SData) == 120);

// Three leading words, the 584-byte spectrum and the violation word: 12 + 584 + 4 = 600, which
// puts RangeViolation at 596.
static_assert(sizeof(CLiveSpectrumData::SData) == 600);
static_assert(offsetof(CLiveSpectrumData::SData, SignalSelect) == 0);
static_assert(offsetof(CLiveSpectrumData::SData, Resolution) == 4);
static_assert(offsetof(CLiveSpectrumData::SData, NumOfBands) == 8);
static_assert(offsetof(CLiveSpectrumData::SData, Spectrum) == 12);
static_assert(offsetof(CLiveSpectrumData::SData, RangeViolation) == 596);

static_assert(sizeof(CLiveCommonSignalAttributes::SData) == 60);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, Spectrum1Visualize) == 0);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, Spectrum2Visualize) == 4);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, Spectrum3Visualize) == 8);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, SpectrumFwtw) == 12);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, GlidingTimes) == 16);
static_assert(offsetof(CLiveCommonSignalAttributes::SData, Percentiles) == 32);

// The blocks follow each other without gaps: 24 + 600 = 624 for the panels, 624 + 120 = 744 for
// the attributes, 744 + 60 = 804 for the name, and 804 + 116 = 920 in total.
static_assert(sizeof(CLumexLiveData::SData) == 920);
static_assert(offsetof(CLumexLiveData::SData, Error) == 0);
static_assert(offsetof(CLumexLiveData::SData, MeasurementRunning) == 4);
static_assert(offsetof(CLumexLiveData::SData, TimerValue) == 8);
static_assert(offsetof(CLumexLiveData::SData, TimerMode) == 12);
static_assert(offsetof(CLumexLiveData::SData, TimerSet) == 16);
static_assert(offsetof(CLumexLiveData::SData, TimeValue) == 20);
static_assert(offsetof(CLumexLiveData::SData, Spectrum) == 24);
static_assert(offsetof(CLumexLiveData::SData, WbPanels) == 624);
static_assert(offsetof(CLumexLiveData::SData, Attributes) == 744);
static_assert(offsetof(CLumexLiveData::SData, DeviceName) == 804);
}  // namespace Qor_Engine
