#include "ValueSets/SpectrumSelections.h"

#include "ValueSets/MidBandFrequencies.h"

namespace Qor_Engine
{
const CSlmSpectrumSignalSelect SlmSpectrumSignalSelect;
const CSlmSpectrumHoldTime SlmSpectrumHoldTime;
const CSlmSpectrumSignalUi SlmSpectrumSignalUi;
const CSlmRecordingSpectrumSignals SlmRecordingSpectrumSignals;
const CSlmSpectrumFwtwVisualize SlmSpectrumFwtwVisualize;
const CSlmSpectrumFwtw SlmSpectrumFwtw;
const CSlmWBPercentileSourceSelection SlmWBPercentileSourceSelection;
const CTwelfthSpectrumOctRes TwelfthSpectrumOctRes;
const CSlmSpectrumOctRes SlmSpectrumOctRes;
const CRt60SpectrumOctRes Rt60SpectrumOctRes;
const CUnitScale UnitScale;
const CZoomResolution ZoomResolution;
const CXtChartResolution XtChartResolution;
const CCursorMode CursorMode;
const CSlmPanel SlmPanel;
const CSlmPanelLayout SlmPanelLayout;

namespace
{
// Short names for the column tables below.
using L = CLogTypes;
using S = ESpectrumAccessor;
using W = ESpectrumWbAccessor;
using V = CSlmSpectrumFwtwVisualize;
}  // namespace

// CSlmSpectrumSignalSelect
const uint32_t CSlmSpectrumSignalSelect::m_u32IdTable[ENUM_N] = {0, 3, 1, 2, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const CSlmSpectrumSignalSelect::Enum CSlmSpectrumSignalSelect::m_eEnumTable[ID_N] = {
    LIVE,         MIN,          MAX,          EQ,           HOLD,         CAPTURE,      EXPOSURE, PERCENTILE_1,
    PERCENTILE_2, PERCENTILE_3, PERCENTILE_4, PERCENTILE_5, PERCENTILE_6, PERCENTILE_7, OFF,      INST,
};
const char* const CSlmSpectrumSignalSelect::m_pi8ReportTextTable[ENUM_N] = {
    "live",  "eq",    "min",   "max",   "inst",  "hold",  "Capt",  "E",
    "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "---",
};
const ESpectrumAccessor CSlmSpectrumSignalSelect::m_eResultGetterFcnTable[ENUM_N] = {
    S::Live,        S::Eq,          S::Min,         S::Max,         S::Inst,        S::Hold3,
    S::Capture,     S::Exposition,  S::Percetiles1, S::Percetiles2, S::Percetiles3, S::Percetiles4,
    S::Percetiles5, S::Percetiles6, S::Percetiles7, S::OFF,
};
const ESpectrumAccessor CSlmSpectrumSignalSelect::m_eResultSetterFcnTable[ENUM_N] = {
    S::Live,        S::Eq,          S::Min,         S::Max,         S::Inst,        S::Hold3,
    S::Capture,     S::Exposition,  S::Percetiles1, S::Percetiles2, S::Percetiles3, S::Percetiles4,
    S::Percetiles5, S::Percetiles6, S::Percetiles7, S::OFF,
};
// inst has no wideband value.
const ESpectrumWbAccessor CSlmSpectrumSignalSelect::m_eWbResultGetterFcnTable[ENUM_N] = {
    W::WbLive,        W::WbEq,          W::WbMin,         W::WbMax,         W::WbOFF,         W::WbHold3,
    W::WbCapture,     W::WbExposition,  W::WbPercetiles1, W::WbPercetiles2, W::WbPercetiles3, W::WbPercetiles4,
    W::WbPercetiles5, W::WbPercetiles6, W::WbPercetiles7, W::WbOFF,
};
const ESpectrumWbAccessor CSlmSpectrumSignalSelect::m_eWbResultSetterFcnTable[ENUM_N] = {
    W::WbLive,        W::WbEq,          W::WbMin,         W::WbMax,         W::WbOFF,         W::WbHold3,
    W::WbCapture,     W::WbExposition,  W::WbPercetiles1, W::WbPercetiles2, W::WbPercetiles3, W::WbPercetiles4,
    W::WbPercetiles5, W::WbPercetiles6, W::WbPercetiles7, W::WbOFF,
};
const ESpectrumAccessor CSlmSpectrumSignalSelect::m_eMSAvgResultGetterFcnTable[ENUM_N] = {
    S::OFF, S::EqMSAvg, S::OFF, S::MaxMSAvg, S::OFF, S::OFF, S::OFF, S::OFF,
    S::OFF, S::OFF,     S::OFF, S::OFF,      S::OFF, S::OFF, S::OFF, S::OFF,
};
const ESpectrumAccessor CSlmSpectrumSignalSelect::m_eMSAvgResultSetterFcnTable[ENUM_N] = {
    S::OFF, S::EqMSAvg, S::OFF, S::MaxMSAvg, S::OFF, S::OFF, S::OFF, S::OFF,
    S::OFF, S::OFF,     S::OFF, S::OFF,      S::OFF, S::OFF, S::OFF, S::OFF,
};
const ESpectrumWbAccessor CSlmSpectrumSignalSelect::m_eMSAvgWbResultGetterFcnTable[ENUM_N] = {
    W::WbOFF, W::WbEqMSAvg, W::WbOFF, W::WbMaxMSAvg, W::WbOFF, W::WbOFF, W::WbOFF, W::WbOFF,
    W::WbOFF, W::WbOFF,     W::WbOFF, W::WbOFF,      W::WbOFF, W::WbOFF, W::WbOFF, W::WbOFF,
};
const ESpectrumWbAccessor CSlmSpectrumSignalSelect::m_eMSAvgWbResultSetterFcnTable[ENUM_N] = {
    W::WbOFF, W::WbEqMSAvg, W::WbOFF, W::WbMaxMSAvg, W::WbOFF, W::WbOFF, W::WbOFF, W::WbOFF,
    W::WbOFF, W::WbOFF,     W::WbOFF, W::WbOFF,      W::WbOFF, W::WbOFF, W::WbOFF, W::WbOFF,
};
const CLogTypes::Enum CSlmSpectrumSignalSelect::m_eReportLogTypeTable[ENUM_N] = {
    L::NOT_LOGGED,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::NOT_LOGGED,
    L::RUNNING,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::NOT_LOGGED,
};
const CLogTypes::Enum CSlmSpectrumSignalSelect::m_eRemoteLogTypeTable[ENUM_N] = {
    L::RUNNING,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING_AND_INTERVAL,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::RUNNING,
    L::NOT_LOGGED,
};

// CSlmSpectrumHoldTime
const uint32_t CSlmSpectrumHoldTime::m_u32IdTable[ENUM_N] = {0, 1, 2};
const CSlmSpectrumHoldTime::Enum CSlmSpectrumHoldTime::m_eEnumTable[ID_N] = {SECONDS_3, SECONDS_5, SECONDS_10};
const char* const CSlmSpectrumHoldTime::m_pi8ReportTextTable[ENUM_N] = {"", "", ""};

// CSlmSpectrumSignalUi
const uint32_t CSlmSpectrumSignalUi::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const CSlmSpectrumSignalUi::Enum CSlmSpectrumSignalUi::m_eEnumTable[ID_N] = {
    LIVE,         EQ_STD,       MIN,          MAX_STD,      HOLD_3_SEC,   HOLD_5_SEC,
    HOLD_10_SEC,  CAPTURE,      EXPOSITION,   PERCENTILE_1, PERCENTILE_2, PERCENTILE_3,
    PERCENTILE_4, PERCENTILE_5, PERCENTILE_6, PERCENTILE_7, OFF_STD,
};
const char* const CSlmSpectrumSignalUi::m_pi8ReportTextTable[ENUM_N] = {
    "live",  "eq",    "min",   "max",   "hold",  "hold",  "hold",  "Capt", "E",
    "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "---",
};
const CSlmSpectrumSignalSelect::Enum CSlmSpectrumSignalUi::m_eLeveLMappingTable[ENUM_N] = {
    CSlmSpectrumSignalSelect::LIVE,         CSlmSpectrumSignalSelect::EQ,
    CSlmSpectrumSignalSelect::MIN,          CSlmSpectrumSignalSelect::MAX,
    CSlmSpectrumSignalSelect::HOLD,         CSlmSpectrumSignalSelect::HOLD,
    CSlmSpectrumSignalSelect::HOLD,         CSlmSpectrumSignalSelect::CAPTURE,
    CSlmSpectrumSignalSelect::EXPOSURE,     CSlmSpectrumSignalSelect::PERCENTILE_1,
    CSlmSpectrumSignalSelect::PERCENTILE_2, CSlmSpectrumSignalSelect::PERCENTILE_3,
    CSlmSpectrumSignalSelect::PERCENTILE_4, CSlmSpectrumSignalSelect::PERCENTILE_5,
    CSlmSpectrumSignalSelect::PERCENTILE_6, CSlmSpectrumSignalSelect::PERCENTILE_7,
    CSlmSpectrumSignalSelect::OFF,
};
const CSlmSpectrumHoldTime::Enum CSlmSpectrumSignalUi::m_eHoldTimeMappingTable[ENUM_N] = {
    CSlmSpectrumHoldTime::SECONDS_3,  CSlmSpectrumHoldTime::SECONDS_3, CSlmSpectrumHoldTime::SECONDS_3,
    CSlmSpectrumHoldTime::SECONDS_3,  CSlmSpectrumHoldTime::SECONDS_3, CSlmSpectrumHoldTime::SECONDS_5,
    CSlmSpectrumHoldTime::SECONDS_10, CSlmSpectrumHoldTime::SECONDS_3, CSlmSpectrumHoldTime::SECONDS_3,
    CSlmSpectrumHoldTime::SECONDS_3,  CSlmSpectrumHoldTime::SECONDS_3, CSlmSpectrumHoldTime::SECONDS_3,
    CSlmSpectrumHoldTime::SECONDS_3,  CSlmSpectrumHoldTime::SECONDS_3, CSlmSpectrumHoldTime::SECONDS_3,
    CSlmSpectrumHoldTime::SECONDS_3,  CSlmSpectrumHoldTime::SECONDS_3,
};

// CSlmRecordingSpectrumSignals
const uint32_t CSlmRecordingSpectrumSignals::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const CSlmRecordingSpectrumSignals::Enum CSlmRecordingSpectrumSignals::m_eEnumTable[ID_N] = {
    EQ,           MIN,          MAX,          EXPOSURE,     PERCENTILE_1, PERCENTILE_2,
    PERCENTILE_3, PERCENTILE_4, PERCENTILE_5, PERCENTILE_6, PERCENTILE_7, INST,
};
const char* const CSlmRecordingSpectrumSignals::m_pi8ReportTextTable[ENUM_N] = {"", "", "", "", "", "",
                                                                                "", "", "", "", "", ""};
const CSlmSpectrumSignalSelect::Enum CSlmRecordingSpectrumSignals::m_eSlmSpectrumSignalSelectTable[ENUM_N] = {
    CSlmSpectrumSignalSelect::EQ,           CSlmSpectrumSignalSelect::MIN,
    CSlmSpectrumSignalSelect::MAX,          CSlmSpectrumSignalSelect::EXPOSURE,
    CSlmSpectrumSignalSelect::PERCENTILE_1, CSlmSpectrumSignalSelect::PERCENTILE_2,
    CSlmSpectrumSignalSelect::PERCENTILE_3, CSlmSpectrumSignalSelect::PERCENTILE_4,
    CSlmSpectrumSignalSelect::PERCENTILE_5, CSlmSpectrumSignalSelect::PERCENTILE_6,
    CSlmSpectrumSignalSelect::PERCENTILE_7, CSlmSpectrumSignalSelect::INST,
};
const CBoolean::Enum CSlmRecordingSpectrumSignals::m_eBelongsToBinaryLoggingAllTable[ENUM_N] = {
    CBoolean::TRUE_,  CBoolean::TRUE_,  CBoolean::TRUE_,  CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_,
    CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::FALSE_, CBoolean::TRUE_,
};
const CBoolean::Enum CSlmRecordingSpectrumSignals::m_eBelongsToBinaryReportingAllTable[ENUM_N] = {
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_,
    CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::TRUE_, CBoolean::FALSE_,
};

// CSlmSpectrumFwtwVisualize
const uint32_t CSlmSpectrumFwtwVisualize::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const CSlmSpectrumFwtwVisualize::Enum CSlmSpectrumFwtwVisualize::m_eEnumTable[ID_N] = {
    A_FAST, A_SLOW, C_FAST, C_SLOW, Z_FAST, Z_SLOW, INV_FAST, INV_SLOW, A, C, Z, INV, EMPTY,
};
const char* const CSlmSpectrumFwtwVisualize::m_pi8ReportTextTable[ENUM_N] = {
    "LAF", "LAS", "LCF", "LCS", "LZF", "LZS", "LX-1F", "LX-1S", "LA", "LC", "LZ", "LX-1", "L",
};

// CSlmSpectrumFwtw
const uint32_t CSlmSpectrumFwtw::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7};
const CSlmSpectrumFwtw::Enum CSlmSpectrumFwtw::m_eEnumTable[ID_N] = {A_FAST, A_SLOW, C_FAST,   C_SLOW,
                                                                     Z_FAST, Z_SLOW, INV_FAST, INV_SLOW};
const char* const CSlmSpectrumFwtw::m_pi8ReportTextTable[ENUM_N] = {"LAF", "LAS", "LCF",   "LCS",
                                                                    "LZF", "LZS", "LX-1F", "LX-1S"};
const CSlmSpectrumFwtwVisualize::Enum CSlmSpectrumFwtw::m_eSlmSpectrumFwtwVisualizeTable[ENUM_N] = {
    V::A_FAST, V::A_SLOW, V::C_FAST, V::C_SLOW, V::Z_FAST, V::Z_SLOW, V::INV_FAST, V::INV_SLOW,
};
const CSlmSpectrumFwtwVisualize::Enum CSlmSpectrumFwtw::m_eFreqWeightTable[ENUM_N] = {
    V::A, V::A, V::C, V::C, V::Z, V::Z, V::INV, V::INV,
};
const CSlmSpectrumFwtwVisualize::Enum CSlmSpectrumFwtw::m_eWB1SelTable[ENUM_N] = {
    V::A_FAST, V::A_SLOW, V::A_FAST, V::A_SLOW, V::A_FAST, V::A_SLOW, V::A_FAST, V::A_SLOW,
};
const CSlmSpectrumFwtwVisualize::Enum CSlmSpectrumFwtw::m_eWB2SelTable[ENUM_N] = {
    V::Z_FAST, V::Z_SLOW, V::Z_FAST, V::Z_SLOW, V::Z_FAST, V::Z_SLOW, V::Z_FAST, V::Z_SLOW,
};

// CSlmWBPercentileSourceSelection
const uint32_t CSlmWBPercentileSourceSelection::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const CSlmWBPercentileSourceSelection::Enum CSlmWBPercentileSourceSelection::m_eEnumTable[ID_N] = {
    A_FAST, A_SLOW, A_EQ, C_FAST, C_SLOW, C_EQ, Z_FAST, Z_SLOW, Z_EQ,
};
// The equivalent levels are one-second ones.
const char* const CSlmWBPercentileSourceSelection::m_pi8ReportTextTable[ENUM_N] = {
    "LAF", "LAS", "LAeq1\"", "LCF", "LCS", "LCeq1\"", "LZF", "LZS", "LZeq1\"",
};
const CSlmSpectrumFwtwVisualize::Enum CSlmWBPercentileSourceSelection::m_eFreqWeightTable[ENUM_N] = {
    V::A, V::A, V::A, V::C, V::C, V::C, V::Z, V::Z, V::Z,
};

// CTwelfthSpectrumOctRes
const uint32_t CTwelfthSpectrumOctRes::m_u32IdTable[ENUM_N] = {0, 2, 3, 4};
const CTwelfthSpectrumOctRes::Enum CTwelfthSpectrumOctRes::m_eEnumTable[ID_N] = {OCT_1_1, OCT_1_3, OCT_1_3, OCT_1_6,
                                                                                 OCT_1_12};
const char* const CTwelfthSpectrumOctRes::m_pi8ReportTextTable[ENUM_N] = {"1/1 Octave", "1/3 Octave", "1/6 Octave",
                                                                          "1/12 Octave"};
const uint32_t CTwelfthSpectrumOctRes::m_u32NumBandsTable[ENUM_N] = {12, 36, 66, 132};
const CDataTypeMidBandFrequencies* const CTwelfthSpectrumOctRes::m_peMidBandFreqObjTable[ENUM_N] = {
    &MidBandFrequencies1_1,
    &MidBandFrequencies1_3,
    &MidBandFrequencies1_6,
    &MidBandFrequencies1_12,
};

// CSlmSpectrumOctRes
const uint32_t CSlmSpectrumOctRes::m_u32IdTable[ENUM_N] = {0, 2};
const CSlmSpectrumOctRes::Enum CSlmSpectrumOctRes::m_eEnumTable[ID_N] = {OCT_1_1, OCT_1_3, OCT_1_3};
const char* const CSlmSpectrumOctRes::m_pi8ReportTextTable[ENUM_N] = {"1/1 Octave", "1/3 Octave"};
const uint32_t CSlmSpectrumOctRes::m_u32NumBandsTable[ENUM_N] = {12, 36};

// CRt60SpectrumOctRes
const uint32_t CRt60SpectrumOctRes::m_u32IdTable[ENUM_N] = {0, 1};
const CRt60SpectrumOctRes::Enum CRt60SpectrumOctRes::m_eEnumTable[ID_N] = {OCT_1_1, OCT_1_3};
const char* const CRt60SpectrumOctRes::m_pi8ReportTextTable[ENUM_N] = {"1/1 Octave", "1/3 Octave"};
const CTwelfthSpectrumOctRes::Enum CRt60SpectrumOctRes::m_eTwelfthOctMapTable[ENUM_N] = {
    CTwelfthSpectrumOctRes::OCT_1_1, CTwelfthSpectrumOctRes::OCT_1_3};

// CUnitScale
const uint32_t CUnitScale::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const CUnitScale::Enum CUnitScale::m_eEnumTable[ID_N] = {PICO, NANO, MICRO, MILLI, X1, KILO, MEGA, GIGA, TERA};
const char* const CUnitScale::m_pi8ReportTextTable[ENUM_N] = {"p", "n", "u", "m", "", "k", "M", "G", "T"};
const float CUnitScale::m_f32ScaleTable[ENUM_N] = {1e-12f, 1e-9f, 1e-6f, 1e-3f, 1.0f, 1e3f, 1e6f, 1e9f, 1e12f};
const float CUnitScale::m_f32ThreshTable[ENUM_N] = {1e-9f, 1e-6f, 1e-3f, 1.0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f};

// CZoomResolution
const uint32_t CZoomResolution::m_u32IdTable[ENUM_N] = {0, 1, 2, 3};
const CZoomResolution::Enum CZoomResolution::m_eEnumTable[ID_N] = {ZOOM_20, ZOOM_10, ZOOM_5, ZOOM_2z5};
const char* const CZoomResolution::m_pi8ReportTextTable[ENUM_N] = {"", "", "", ""};
const float CZoomResolution::m_f32ValueTable[ENUM_N] = {20.0f, 10.0f, 5.0f, 2.5f};

// CXtChartResolution
const uint32_t CXtChartResolution::m_u32IdTable[ENUM_N] = {0, 1};
const CXtChartResolution::Enum CXtChartResolution::m_eEnumTable[ID_N] = {TRES_1_SECOND, TRES_100_MILLISECONDS};
const char* const CXtChartResolution::m_pi8ReportTextTable[ENUM_N] = {"", ""};

// CCursorMode
const uint32_t CCursorMode::m_u32IdTable[ENUM_N] = {0, 1};
const CCursorMode::Enum CCursorMode::m_eEnumTable[ID_N] = {AUTOMATIC, MANUAL};
const char* const CCursorMode::m_pi8ReportTextTable[ENUM_N] = {"", ""};

// CSlmPanel
const uint32_t CSlmPanel::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4};
const CSlmPanel::Enum CSlmPanel::m_eEnumTable[ID_N] = {PANEL_1, PANEL_2, PANEL_3, PANEL_4, PANEL_5};
const char* const CSlmPanel::m_pi8ReportTextTable[ENUM_N] = {"", "", "", "", ""};

const CParams::Enum CSlmPanel::m_eSignalParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_SIGNAL, CParams::SLM_PANEL_2_SIGNAL, CParams::SLM_PANEL_3_SIGNAL,
    CParams::SLM_PANEL_4_SIGNAL, CParams::SLM_PANEL_5_SIGNAL,
};
const CParams::Enum CSlmPanel::m_eValueParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_VALUE, CParams::SLM_PANEL_2_VALUE, CParams::SLM_PANEL_3_VALUE, CParams::SLM_PANEL_4_VALUE,
    CParams::SLM_PANEL_5_VALUE,
};
const CParams::Enum CSlmPanel::m_eVisibleParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_VISIBLE, CParams::SLM_PANEL_2_VISIBLE, CParams::SLM_PANEL_3_VISIBLE,
    CParams::SLM_PANEL_4_VISIBLE, CParams::SLM_PANEL_5_VISIBLE,
};
const CParams::Enum CSlmPanel::m_eLimitOnParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_LIMIT_ON, CParams::SLM_PANEL_2_LIMIT_ON, CParams::SLM_PANEL_3_LIMIT_ON,
    CParams::SLM_PANEL_4_LIMIT_ON, CParams::SLM_PANEL_5_LIMIT_ON,
};
const CParams::Enum CSlmPanel::m_eAmberLimitLevelParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_2_LIMIT_AMBER_LEVEL,
    CParams::SLM_PANEL_3_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_4_LIMIT_AMBER_LEVEL,
    CParams::SLM_PANEL_5_LIMIT_AMBER_LEVEL,
};
const CParams::Enum CSlmPanel::m_eRedLimitLevelParamTable[ENUM_N] = {
    CParams::SLM_PANEL_1_LIMIT_RED_LEVEL, CParams::SLM_PANEL_2_LIMIT_RED_LEVEL, CParams::SLM_PANEL_3_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_4_LIMIT_RED_LEVEL, CParams::SLM_PANEL_5_LIMIT_RED_LEVEL,
};
const CParams::Enum CSlmPanel::m_eConfigLevelParamTable[ENUM_N] = {
    CParams::SLM_LIMIT_DB_SIGNAL_1, CParams::SLM_LIMIT_DB_SIGNAL_2, CParams::SLM_LIMIT_DB_SIGNAL_3,
    CParams::SLM_LIMIT_DB_SIGNAL_4, CParams::SLM_LIMIT_DB_SIGNAL_5,
};
const CParams::Enum CSlmPanel::m_eConfigAmberLimitParamTable[ENUM_N] = {
    CParams::SLM_LIMIT_DB_AMBER_VAL_1, CParams::SLM_LIMIT_DB_AMBER_VAL_2, CParams::SLM_LIMIT_DB_AMBER_VAL_3,
    CParams::SLM_LIMIT_DB_AMBER_VAL_4, CParams::SLM_LIMIT_DB_AMBER_VAL_5,
};
const CParams::Enum CSlmPanel::m_eConfigRedLimitParamTable[ENUM_N] = {
    CParams::SLM_LIMIT_DB_RED_VAL_1, CParams::SLM_LIMIT_DB_RED_VAL_2, CParams::SLM_LIMIT_DB_RED_VAL_3,
    CParams::SLM_LIMIT_DB_RED_VAL_4, CParams::SLM_LIMIT_DB_RED_VAL_5,
};

// CSlmPanelLayout
const uint32_t CSlmPanelLayout::m_u32IdTable[ENUM_N] = {0, 1, 2, 3, 4, 5};
const CSlmPanelLayout::Enum CSlmPanelLayout::m_eEnumTable[ID_N] = {LAYOUT_1, LAYOUT_2, LAYOUT_3,
                                                                   LAYOUT_4, LAYOUT_5, LAYOUT_6};
const char* const CSlmPanelLayout::m_pi8ReportTextTable[ENUM_N] = {"", "", "", "", "", ""};
}  // namespace Qor_Engine
