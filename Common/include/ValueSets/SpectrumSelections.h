#pragma once
// What the spectrum view and the level panels of the level meter show, and
// with which resolution, weighting, hold time, scale and zoom.

#include "BasicDataTypes.h"
#include "CParams.h"
#include "ValueSet.h"
#include "ValueSets/LevelTypes.h"

#include <cstdint>

namespace Qor_Engine
{
class CDataTypeMidBandFrequencies;

// The accessor pair of the level computation that reads and writes one
// spectrum result: get<name>(EMeasType) and set<name>(float*). The level
// computation owns the functions; the tables below name them only.
enum class ESpectrumAccessor : uint8_t
{
    Live,
    Eq,
    Min,
    Max,
    Inst,
    Hold3,
    Capture,
    Exposition,
    Percetiles1,
    Percetiles2,
    Percetiles3,
    Percetiles4,
    Percetiles5,
    Percetiles6,
    Percetiles7,
    OFF,  // the all-undefined record
    EqMSAvg,
    MaxMSAvg,
};

// The same for the wideband value that accompanies a spectrum.
enum class ESpectrumWbAccessor : uint8_t
{
    WbLive,
    WbEq,
    WbMin,
    WbMax,
    WbHold3,
    WbCapture,
    WbExposition,
    WbPercetiles1,
    WbPercetiles2,
    WbPercetiles3,
    WbPercetiles4,
    WbPercetiles5,
    WbPercetiles6,
    WbPercetiles7,
    WbOFF,
    WbEqMSAvg,
    WbMaxMSAvg,
};

// The spectrum result shown or requested.
class CSlmSpectrumSignalSelect : public TValueSet<CSlmSpectrumSignalSelect>
{
public:
    enum Enum : uint32_t
    {
        LIVE = 0,
        EQ = 1,
        MIN = 2,
        MAX = 3,
        INST = 4,
        HOLD = 5,
        CAPTURE = 6,
        EXPOSURE = 7,
        PERCENTILE_1 = 8,
        PERCENTILE_2 = 9,
        PERCENTILE_3 = 10,
        PERCENTILE_4 = 11,
        PERCENTILE_5 = 12,
        PERCENTILE_6 = 13,
        PERCENTILE_7 = 14,
        OFF = 15,
    };
    static constexpr unsigned ENUM_N = 16;
    static constexpr unsigned ID_N = 16;
    static constexpr Enum DEFAULT = LIVE;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumSignalSelect";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    // The percentiles carry the byte 0xA7 where the percentile's level goes.
    static const char* const m_pi8ReportTextTable[ENUM_N];

    static const ESpectrumAccessor m_eResultGetterFcnTable[ENUM_N];
    static const ESpectrumAccessor m_eResultSetterFcnTable[ENUM_N];
    static const ESpectrumWbAccessor m_eWbResultGetterFcnTable[ENUM_N];
    static const ESpectrumWbAccessor m_eWbResultSetterFcnTable[ENUM_N];
    // Only eq and max have a series average; the others read OFF.
    static const ESpectrumAccessor m_eMSAvgResultGetterFcnTable[ENUM_N];
    static const ESpectrumAccessor m_eMSAvgResultSetterFcnTable[ENUM_N];
    static const ESpectrumWbAccessor m_eMSAvgWbResultGetterFcnTable[ENUM_N];
    static const ESpectrumWbAccessor m_eMSAvgWbResultSetterFcnTable[ENUM_N];
    // How the spectrum goes into reports.
    static const CLogTypes::Enum m_eReportLogTypeTable[ENUM_N];
    // Which remote requests may name it: an absolute one from RUNNING on, an
    // interval one only at RUNNING_AND_INTERVAL.
    static const CLogTypes::Enum m_eRemoteLogTypeTable[ENUM_N];
};

// The hold time of the hold spectrum, shared by both graphs.
class CSlmSpectrumHoldTime : public TValueSet<CSlmSpectrumHoldTime>
{
public:
    enum Enum : uint32_t
    {
        SECONDS_3 = 0,
        SECONDS_5 = 1,
        SECONDS_10 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = SECONDS_3;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumHoldTime";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The spectrum choice as the display offers it, one member per hold time.
class CSlmSpectrumSignalUi : public TValueSet<CSlmSpectrumSignalUi>
{
public:
    enum Enum : uint32_t
    {
        LIVE = 0,
        EQ_STD = 1,
        MIN = 2,
        MAX_STD = 3,
        HOLD_3_SEC = 4,
        HOLD_5_SEC = 5,
        HOLD_10_SEC = 6,
        CAPTURE = 7,
        EXPOSITION = 8,
        PERCENTILE_1 = 9,
        PERCENTILE_2 = 10,
        PERCENTILE_3 = 11,
        PERCENTILE_4 = 12,
        PERCENTILE_5 = 13,
        PERCENTILE_6 = 14,
        PERCENTILE_7 = 15,
        OFF_STD = 16,
    };
    static constexpr unsigned ENUM_N = 17;
    static constexpr unsigned ID_N = 17;
    static constexpr Enum DEFAULT = LIVE;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumSignalUi";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The signal that the graph is set to, and for the hold members the hold
    // time that is set first.
    static const CSlmSpectrumSignalSelect::Enum m_eLeveLMappingTable[ENUM_N];
    static const CSlmSpectrumHoldTime::Enum m_eHoldTimeMappingTable[ENUM_N];
};

// The spectra that can be recorded in measurement files.
class CSlmRecordingSpectrumSignals : public TValueSet<CSlmRecordingSpectrumSignals>
{
public:
    enum Enum : uint32_t
    {
        EQ = 0,
        MIN = 1,
        MAX = 2,
        EXPOSURE = 3,
        PERCENTILE_1 = 4,
        PERCENTILE_2 = 5,
        PERCENTILE_3 = 6,
        PERCENTILE_4 = 7,
        PERCENTILE_5 = 8,
        PERCENTILE_6 = 9,
        PERCENTILE_7 = 10,
        INST = 11,
    };
    static constexpr unsigned ENUM_N = 12;
    static constexpr unsigned ID_N = 12;
    static constexpr Enum DEFAULT = EQ;
    static constexpr const char* CLASS_NAME = "CSlmRecordingSpectrumSignals";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CSlmSpectrumSignalSelect::Enum m_eSlmSpectrumSignalSelectTable[ENUM_N];
    // The spectra that the noise-monitoring stream files hold when all spectra
    // are chosen, for logging and for reporting.
    static const CBoolean::Enum m_eBelongsToBinaryLoggingAllTable[ENUM_N];
    static const CBoolean::Enum m_eBelongsToBinaryReportingAllTable[ENUM_N];
};

// The weighting label shown with a spectrum or the cursor.
class CSlmSpectrumFwtwVisualize : public TValueSet<CSlmSpectrumFwtwVisualize>
{
public:
    enum Enum : uint32_t
    {
        A_FAST = 0,
        A_SLOW = 1,
        C_FAST = 2,
        C_SLOW = 3,
        Z_FAST = 4,
        Z_SLOW = 5,
        INV_FAST = 6,
        INV_SLOW = 7,
        A = 8,
        C = 9,
        Z = 10,
        INV = 11,
        EMPTY = 12,
    };
    static constexpr unsigned ENUM_N = 13;
    static constexpr unsigned ID_N = 13;
    static constexpr Enum DEFAULT = A_FAST;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumFwtwVisualize";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The frequency and time weighting of the spectrum.
class CSlmSpectrumFwtw : public TValueSet<CSlmSpectrumFwtw>
{
public:
    enum Enum : uint32_t
    {
        A_FAST = 0,
        A_SLOW = 1,
        C_FAST = 2,
        C_SLOW = 3,
        Z_FAST = 4,
        Z_SLOW = 5,
        INV_FAST = 6,
        INV_SLOW = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = A_FAST;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumFwtw";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The label of the weighting itself, of the frequency weighting alone (for
    // the eq and exposure spectra), and of the cursor's two wideband bars.
    static const CSlmSpectrumFwtwVisualize::Enum m_eSlmSpectrumFwtwVisualizeTable[ENUM_N];
    static const CSlmSpectrumFwtwVisualize::Enum m_eFreqWeightTable[ENUM_N];
    static const CSlmSpectrumFwtwVisualize::Enum m_eWB1SelTable[ENUM_N];
    static const CSlmSpectrumFwtwVisualize::Enum m_eWB2SelTable[ENUM_N];
};

// The wideband level from which the percentiles are computed; the percentile
// levels take their underload indicator from its weighting.
class CSlmWBPercentileSourceSelection : public TValueSet<CSlmWBPercentileSourceSelection>
{
public:
    enum Enum : uint32_t
    {
        A_FAST = 0,
        A_SLOW = 1,
        A_EQ = 2,
        C_FAST = 3,
        C_SLOW = 4,
        C_EQ = 5,
        Z_FAST = 6,
        Z_SLOW = 7,
        Z_EQ = 8,
    };
    static constexpr unsigned ENUM_N = 9;
    static constexpr unsigned ID_N = 9;
    static constexpr Enum DEFAULT = A_FAST;
    static constexpr const char* CLASS_NAME = "CSlmWBPercentileSourceSelection";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CSlmSpectrumFwtwVisualize::Enum m_eFreqWeightTable[ENUM_N];
};

// The fractional-octave resolution of the level meter spectrum. Wire id 1
// (half octaves, which no member offers) reads as third octaves.
class CTwelfthSpectrumOctRes : public TValueSet<CTwelfthSpectrumOctRes>
{
public:
    enum Enum : uint32_t
    {
        OCT_1_1 = 0,
        OCT_1_3 = 1,
        OCT_1_6 = 2,
        OCT_1_12 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = OCT_1_3;
    static constexpr const char* CLASS_NAME = "CTwelfthSpectrumOctRes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32NumBandsTable[ENUM_N];
    static const CDataTypeMidBandFrequencies* const m_peMidBandFreqObjTable[ENUM_N];
};

// The resolution of spectra that know only whole and third octaves.
class CSlmSpectrumOctRes : public TValueSet<CSlmSpectrumOctRes>
{
public:
    enum Enum : uint32_t
    {
        OCT_1_1 = 0,
        OCT_1_3 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = OCT_1_3;
    static constexpr const char* CLASS_NAME = "CSlmSpectrumOctRes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32NumBandsTable[ENUM_N];
};

// The resolution of the reverberation-time and sound-insulation spectra.
class CRt60SpectrumOctRes : public TValueSet<CRt60SpectrumOctRes>
{
public:
    enum Enum : uint32_t
    {
        OCT_1_1 = 0,
        OCT_1_3 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = OCT_1_1;
    static constexpr const char* CLASS_NAME = "CRt60SpectrumOctRes";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CTwelfthSpectrumOctRes::Enum m_eTwelfthOctMapTable[ENUM_N];
};

// The decimal prefix of a limit level.
class CUnitScale : public TValueSet<CUnitScale>
{
public:
    enum Enum : uint32_t
    {
        PICO = 0,
        NANO = 1,
        MICRO = 2,
        MILLI = 3,
        X1 = 4,
        KILO = 5,
        MEGA = 6,
        GIGA = 7,
        TERA = 8,
    };
    static constexpr unsigned ENUM_N = 9;
    static constexpr unsigned ID_N = 9;
    static constexpr Enum DEFAULT = X1;
    static constexpr const char* CLASS_NAME = "CUnitScale";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The factor of the prefix, and the factor of the next one up.
    static const float m_f32ScaleTable[ENUM_N];
    static const float m_f32ThreshTable[ENUM_N];
};

// Decibels per vertical division of a zoomed graph.
class CZoomResolution : public TValueSet<CZoomResolution>
{
public:
    enum Enum : uint32_t
    {
        ZOOM_20 = 0,
        ZOOM_10 = 1,
        ZOOM_5 = 2,
        ZOOM_2z5 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = ZOOM_20;
    static constexpr const char* CLASS_NAME = "CZoomResolution";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];
};

// The time resolution of the level-over-time chart.
class CXtChartResolution : public TValueSet<CXtChartResolution>
{
public:
    enum Enum : uint32_t
    {
        TRES_1_SECOND = 0,
        TRES_100_MILLISECONDS = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = TRES_1_SECOND;
    static constexpr const char* CLASS_NAME = "CXtChartResolution";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

class CCursorMode : public TValueSet<CCursorMode>
{
public:
    enum Enum : uint32_t
    {
        AUTOMATIC = 0,
        MANUAL = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = AUTOMATIC;
    static constexpr const char* CLASS_NAME = "CCursorMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

// The five level panels of the level meter screen.
class CSlmPanel : public TValueSet<CSlmPanel>
{
public:
    enum Enum : uint32_t
    {
        PANEL_1 = 0,
        PANEL_2 = 1,
        PANEL_3 = 2,
        PANEL_4 = 3,
        PANEL_5 = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = PANEL_1;
    static constexpr const char* CLASS_NAME = "CSlmPanel";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The parameters of each panel.
    static const CParams::Enum m_eSignalParamTable[ENUM_N];  // the level shown
    static const CParams::Enum m_eValueParamTable[ENUM_N];  // its value
    static const CParams::Enum m_eVisibleParamTable[ENUM_N];  // whether it is visible
    static const CParams::Enum m_eLimitOnParamTable[ENUM_N];  // whether its limits apply
    static const CParams::Enum m_eAmberLimitLevelParamTable[ENUM_N];  // its amber limit
    static const CParams::Enum m_eRedLimitLevelParamTable[ENUM_N];  // its red limit
    static const CParams::Enum m_eConfigLevelParamTable[ENUM_N];  // as stored in a configuration: the level
    static const CParams::Enum m_eConfigAmberLimitParamTable[ENUM_N];  // the amber limit
    static const CParams::Enum m_eConfigRedLimitParamTable[ENUM_N];  // the red limit
};

// The arrangement of the panels on the screen.
class CSlmPanelLayout : public TValueSet<CSlmPanelLayout>
{
public:
    enum Enum : uint32_t
    {
        LAYOUT_1 = 0,
        LAYOUT_2 = 1,
        LAYOUT_3 = 2,
        LAYOUT_4 = 3,
        LAYOUT_5 = 4,
        LAYOUT_6 = 5,
    };
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = LAYOUT_6;
    static constexpr const char* CLASS_NAME = "CSlmPanelLayout";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};

extern const CSlmSpectrumSignalSelect SlmSpectrumSignalSelect;
extern const CSlmSpectrumHoldTime SlmSpectrumHoldTime;
extern const CSlmSpectrumSignalUi SlmSpectrumSignalUi;
extern const CSlmRecordingSpectrumSignals SlmRecordingSpectrumSignals;
extern const CSlmSpectrumFwtwVisualize SlmSpectrumFwtwVisualize;
extern const CSlmSpectrumFwtw SlmSpectrumFwtw;
extern const CSlmWBPercentileSourceSelection SlmWBPercentileSourceSelection;
extern const CTwelfthSpectrumOctRes TwelfthSpectrumOctRes;
extern const CSlmSpectrumOctRes SlmSpectrumOctRes;
extern const CRt60SpectrumOctRes Rt60SpectrumOctRes;
extern const CUnitScale UnitScale;
extern const CZoomResolution ZoomResolution;
extern const CXtChartResolution XtChartResolution;
extern const CCursorMode CursorMode;
extern const CSlmPanel SlmPanel;
extern const CSlmPanelLayout SlmPanelLayout;
}  // namespace Qor_Engine
