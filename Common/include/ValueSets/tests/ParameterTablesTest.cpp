// The per-member tables of the value sets that name parameters, reset lists
// or members of other sets. Expected values come from the sets' own texts and
// from tables of other sets that must agree with them, so a shifted row shows.

#include "DefaultValue.h"
#include "DspInit.h"
#include "ParamDataTypes.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace parameter_tables_test
{

using namespace Qor_Engine;

namespace
{
std::string nameOf(CParams::Enum e)
{
    return CParams::m_pi8ParamNameTable[e];
}

template <std::size_t N>
std::vector<std::string> namesOf(const CParams::Enum (&aTable)[N])
{
    std::vector<std::string> names;
    for (CParams::Enum e : aTable)
        names.push_back(nameOf(e));
    return names;
}

std::string upper(std::string str)
{
    for (char& c : str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return str;
}

CParamDataTypes::Enum dataTypeOf(CParams::Enum e)
{
    return CParams::m_eDataTypeTable[e];
}

constexpr auto NO_FUNCTION = static_cast<CMeasFunction::Enum>(CMeasFunction::ENUM_N);
}  // namespace

TEST(MeasFunctionParameterTables, NameEachFunctionsScreenSetupSeriesFinishAndResetList)
{
    EXPECT_EQ(namesOf(CMeasFunction::m_eScreenParamTable),
              (std::vector<std::string>{"SLM_SCREEN", "SI_SCREEN", "RT60_SCREEN", "STIPA_SCREEN", "NC_SCREEN"}));
    EXPECT_EQ(namesOf(CMeasFunction::m_eDspSetupParamTable),
              (std::vector<std::string>{"SLM_DSP_SETUP", "SI_DSP_SETUP", "RT60_DSP_SETUP", "STIPA_DSP_SETUP",
                                        "NC_DSP_SETUP"}));
    EXPECT_EQ(namesOf(CMeasFunction::m_eSeriesFinishParamTable),
              (std::vector<std::string>{"SLM_MEAS_SERIES_FINISH", "UNDEF", "RT60_MEAS_SERIES_FINISH",
                                        "STIPA_MEAS_SERIES_FINISH", "UNDEF"}));
    const CDspInitBase* const apResetLists[] = {&SlmResetOnConfig, &Sound_InsulationResetOnConfig,
                                                &Reverberation_TimeResetOnConfig, &StipaResetOnConfig,
                                                &Noise_CurvesResetOnConfig};
    for (unsigned int f = 0; f < CMeasFunction::ENUM_N; ++f)
    {
        SCOPED_TRACE(MeasFunction.getReportText(f));
        EXPECT_EQ(CMeasFunction::m_peConfigResetParamsTable[f], apResetLists[f]);
        // A function's screen parameter holds a screen of that function (or none).
        EXPECT_EQ(dataTypeOf(CMeasFunction::m_eScreenParamTable[f]), CParamDataTypes::DT_Screens);
        const unsigned int u32Screen = CDefaultValue::get(CMeasFunction::m_eScreenParamTable[f]);
        const CMeasFunction::Enum eScreenFunction = CScreens::m_eMeasFunctionTable[u32Screen];
        EXPECT_TRUE(eScreenFunction == f || eScreenFunction == NO_FUNCTION) << "default screen " << u32Screen;
    }
}

TEST(SlmLevelTypeUnitTable, GivesTheUnitOfEachLevelKind)
{
    std::map<std::string, std::set<unsigned int>> members;
    for (unsigned int m = 0; m < CSlmLevelType::ENUM_N; ++m)
        members[nameOf(CSlmLevelType::m_eUnitSetTable[m])].insert(m);
    EXPECT_EQ(members["UNITS_DB"], (std::set<unsigned int>{127, 128, 131, 132, 133, 134, 135, 136, 137, 140, 141}));
    EXPECT_EQ(members["UNITS_PROMINENCE"], (std::set<unsigned int>{138, 139}));
    EXPECT_EQ(members["UNITS_NONE"], (std::set<unsigned int>{129}));
    EXPECT_EQ(members["UNITS_LEVEL_SLM"].size(), 128u);
    EXPECT_EQ(members.size(), 4u);
    // The k-value variants of the absolute levels stay levels.
    EXPECT_EQ(CSlmLevelType::m_eUnitSetTable[CSlmLevelType::LAEQ], CParams::UNITS_LEVEL_SLM);
    EXPECT_EQ(CSlmLevelType::m_eUnitSetTable[CSlmLevelType::LCEQmLAEQ], CParams::UNITS_DB);
}

TEST(AmbientNoiseBandTables, OctaveBandsAndStipaBandsNameTheSameParameters)
{
    // The seven speech-intelligibility bands are the octave bands 125 Hz to 8 kHz.
    for (unsigned int k = 0; k < CStipaANoiseFSpec::ENUM_N; ++k)
    {
        const CParams::Enum eParam = CStipaANoiseFSpec::m_eAssociatedPidTable[k];
        SCOPED_TRACE(StipaANoiseFSpec.getReportText(k));
        EXPECT_EQ(CMidBandFrequencies1_1::m_eStipaAmbientNoiseParamTable[CMidBandFrequencies1_1::HZ_125 + k], eParam);
        // "125Hz" -> STIPA_AN_SPEC_125, "1kHz" -> STIPA_AN_SPEC_1K
        std::string strBand = StipaANoiseFSpec.getReportText(k);
        strBand = upper(strBand.substr(0, strBand.size() - 2));
        if (strBand.back() == 'K')
            strBand.pop_back(), strBand += "K";
        EXPECT_EQ(nameOf(eParam), "STIPA_AN_SPEC_" + strBand);
    }
    for (auto eBand : {CMidBandFrequencies1_1::HZ_8, CMidBandFrequencies1_1::HZ_63, CMidBandFrequencies1_1::HZ_16000})
        EXPECT_EQ(CMidBandFrequencies1_1::m_eStipaAmbientNoiseParamTable[eBand], CParams::UNDEF);
    // The default ambient-noise spectrum at 250 Hz.
    EXPECT_EQ(CDefaultValue::getFloat(CMidBandFrequencies1_1::m_eStipaAmbientNoiseParamTable[5]), 80.5f);
}

TEST(SlmPanelParameterTables, NameThePanelsOwnParameters)
{
    struct STable
    {
        const CParams::Enum* peTable;
        const char* pszPattern;  // '#' stands for the panel number
    };
    const STable aTables[] = {
        {CSlmPanel::m_eSignalParamTable, "SLM_PANEL_#_SIGNAL"},
        {CSlmPanel::m_eValueParamTable, "SLM_PANEL_#_VALUE"},
        {CSlmPanel::m_eVisibleParamTable, "SLM_PANEL_#_VISIBLE"},
        {CSlmPanel::m_eLimitOnParamTable, "SLM_PANEL_#_LIMIT_ON"},
        {CSlmPanel::m_eAmberLimitLevelParamTable, "SLM_PANEL_#_LIMIT_AMBER_LEVEL"},
        {CSlmPanel::m_eRedLimitLevelParamTable, "SLM_PANEL_#_LIMIT_RED_LEVEL"},
        {CSlmPanel::m_eConfigLevelParamTable, "SLM_LIMIT_DB_SIGNAL_#"},
        {CSlmPanel::m_eConfigAmberLimitParamTable, "SLM_LIMIT_DB_AMBER_VAL_#"},
        {CSlmPanel::m_eConfigRedLimitParamTable, "SLM_LIMIT_DB_RED_VAL_#"},
    };
    for (const STable& t : aTables)
        for (unsigned int p = 0; p < CSlmPanel::ENUM_N; ++p)
        {
            std::string strExpected = t.pszPattern;
            strExpected[strExpected.find('#')] = static_cast<char>('1' + p);
            EXPECT_EQ(nameOf(t.peTable[p]), strExpected);
        }
    // A panel's signal and its stored limit signal start on the same level.
    for (unsigned int p = 0; p < CSlmPanel::ENUM_N; ++p)
        EXPECT_EQ(CDefaultValue::get(CSlmPanel::m_eSignalParamTable[p]),
                  CDefaultValue::get(CSlmPanel::m_eConfigLevelParamTable[p]));
}

TEST(ControlParameterTables, TimerModesKSetLocationsAndRemoteFunctions)
{
    // Only a mode with a timer value names the parameters of that value.
    for (unsigned int m = 0; m < CTimerMode::ENUM_N; ++m)
    {
        const bool bHasValue = CTimerMode::m_u8TimerValDefinedTable[m] != 0;
        EXPECT_EQ(CTimerMode::m_eSlmTimerSetParamTable[m] != CParams::UNDEF, bHasValue) << m;
        EXPECT_EQ(CTimerMode::m_eSlmUiTimerSetParamTable[m] != CParams::UNDEF, bHasValue) << m;
        if (bHasValue)
        {
            EXPECT_EQ(nameOf(CTimerMode::m_eSlmUiTimerSetParamTable[m]),
                      nameOf(CTimerMode::m_eSlmTimerSetParamTable[m]) + "_UI");
        }
    }
    EXPECT_EQ(CTimerMode::m_eSlmTimerSetParamTable[CTimerMode::SINGLE], CParams::SLM_TIMER_SET_SINGLE);
    EXPECT_EQ(CTimerMode::m_eSlmTimerSetParamTable[CTimerMode::REPEATED], CParams::SLM_TIMER_SET_REPEAT);
    EXPECT_EQ(CTimerMode::m_eSlmTimerSetParamTable[CTimerMode::REPEATED_SYNC], CParams::SLM_TIMER_SET_REPEAT);

    EXPECT_EQ(namesOf(CKSetLocation::m_eProgressBarParamTable),
              (std::vector<std::string>{"SLM_K_SET_AUDIENCE_PROGRESS_BAR", "SLM_K_SET_MEASURE_PROGRESS_BAR"}));
    EXPECT_EQ(namesOf(CKSetLocation::m_eResultParamTable),
              (std::vector<std::string>{"SLM_K_SET_AUDIENCE_RESULT", "SLM_K_SET_MEASURE_RESULT"}));

    // A remote function selects the measurement function of the same name.
    for (unsigned int m = 0; m < CRemoteMeasFunction::ENUM_N; ++m)
        EXPECT_STREQ(MeasFunction.getReportText(CRemoteMeasFunction::m_eMeasurementFunctionTable[m]),
                     RemoteMeasFunction.getReportText(m));
}

TEST(RecordingIntervalChartTable, FinerChartOnlyForTheFinerInterval)
{
    for (unsigned int m = 0; m < CRecordingInterval::ENUM_N; ++m)
        EXPECT_EQ(CRecordingInterval::m_eXtChartResolutionTable[m] == CXtChartResolution::TRES_100_MILLISECONDS,
                  CRecordingInterval::m_u32IntervalMillisecondsTable[m] == 100)
            << m;
}

TEST(ScreenParameterTables, FunctionsPartsAndLiveDataSwitches)
{
    // Every live-data switch is an on/off parameter.
    unsigned int u32Switched = 0;
    for (unsigned int s = 0; s < CScreens::ENUM_N; ++s)
    {
        const CParams::Enum eSwitch = CScreens::m_eStreamDataTable[s];
        if (eSwitch == CParams::UNDEF)
            continue;
        ++u32Switched;
        EXPECT_EQ(dataTypeOf(eSwitch), CParamDataTypes::DT_OffOn) << "screen " << s << ": " << nameOf(eSwitch);
        EXPECT_NE(CScreens::m_eMeasFunctionTable[s], NO_FUNCTION) << "screen " << s;
    }
    EXPECT_EQ(u32Switched, 15u);
    EXPECT_EQ(CScreens::m_eStreamDataTable[CScreens::SLM_NUMERICAL], CParams::SLM_PANEL_1_VISIBLE);
    EXPECT_EQ(CScreens::m_eStreamDataTable[CScreens::SOUND_INS_SLM_BAR], CParams::SLM_SPECTRUM_VISIBLE);
    EXPECT_EQ(CScreens::m_eStreamDataTable[CScreens::STIPA_AMBIENT_NOISE], CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE);
    EXPECT_EQ(CScreens::m_eStreamDataTable[CScreens::LAST_SCREEN], CParams::UNDEF);

    // Only sound-insulation screens have a part; the screen a top-menu entry
    // opens shows the part that its base measurement records.
    for (unsigned int s = 0; s < CScreens::ENUM_N; ++s)
        if (CScreens::m_eSubMeasFunctionTable[s] != NO_FUNCTION)
        {
            EXPECT_EQ(CScreens::m_eMeasFunctionTable[s], CMeasFunction::SOUND_INSULATION) << "screen " << s;
        }
    for (unsigned int t = 0; t < CSiTopMenuSelect::ENUM_N; ++t)
    {
        const CScreens::Enum eScreen = CSiTopMenuSelect::m_eEnterScreenTable[t];
        EXPECT_EQ(CScreens::m_eMeasFunctionTable[eScreen], CMeasFunction::SOUND_INSULATION) << t;
        EXPECT_EQ(CScreens::m_eSubMeasFunctionTable[eScreen], CSiTopMenuSelect::m_eBaseMeasFunctionTable[t]) << t;
    }
    EXPECT_EQ(CScreens::m_eMeasFunctionTable[CScreens::NC_LIVE_CHART], CMeasFunction::NOISE_CURVES);
    EXPECT_EQ(CScreens::m_eMeasFunctionTable[CScreens::MIC_CAL], NO_FUNCTION);
    EXPECT_EQ(CScreens::m_eSubMeasFunctionTable[CScreens::SOUND_INS_SETTINGS_RT], CMeasFunction::REVERBERATION_TIME);
}

TEST(PopupWindowTextTables, NameTheParametersOfTheTextPlaceholders)
{
    struct SCase
    {
        CPopupWindow::Enum eWindow;
        CParams::Enum eText1;
        CParams::Enum eText2;
    };
    const SCase aCases[] = {
        {CPopupWindow::TEST, CParams::SLM_PANEL_1_VALUE, CParams::SLM_K_SET_AUDIENCE_TIME_STRING},
        {CPopupWindow::CALIBRATION_FINISHED, CParams::SENSOR_CALIB_DELTA_LAST_POPUP,
         CParams::SENSOR_CALIB_DELTA_INITIAL_POPUP},
        {CPopupWindow::WRITE_ERROR_SAVING, CParams::UNDEF, CParams::REPORTING_ERROR_PATH},
        {CPopupWindow::STORAGE_FULL_MEAS_STOP, CParams::PROJECT_NAME_SAVE, CParams::CURRENT_MEASUREMENT_NAME},
        {CPopupWindow::CONFIG_LOAD_WARNING_RESPONSE, CParams::CONFIG_LOAD_ERROR,
         CParams::CONFIG_LOAD_PARSER_ERROR_TEXT},
        {CPopupWindow::STORAGE_FORMAT_FAILED, CParams::STORAGE_NAME_FOR_POPUP, CParams::UNDEF},
        {CPopupWindow::CIC_FAILED_TOO_NOISY, CParams::SLM_CIC_F1_BACKGROUND_NOISE,
         CParams::SLM_CIC_F2_BACKGROUND_NOISE},
        {CPopupWindow::CIC_FAILED_INTERNAL_ERROR, CParams::UNDEF, CParams::UNDEF},
    };
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(CPopupWindow::m_eText1ParamTable[c.eWindow], c.eText1) << c.eWindow;
        EXPECT_EQ(CPopupWindow::m_eText2ParamTable[c.eWindow], c.eText2) << c.eWindow;
    }
    unsigned int u32Text1 = 0, u32Text2 = 0;
    for (unsigned int w = 0; w < CPopupWindow::ENUM_N; ++w)
    {
        u32Text1 += CPopupWindow::m_eText1ParamTable[w] != CParams::UNDEF;
        u32Text2 += CPopupWindow::m_eText2ParamTable[w] != CParams::UNDEF;
        if (w >= 24 && w <= 36)  // reserved windows
        {
            EXPECT_EQ(CPopupWindow::m_eText1ParamTable[w], CParams::UNDEF) << w;
            EXPECT_EQ(CPopupWindow::m_eText2ParamTable[w], CParams::UNDEF) << w;
        }
    }
    EXPECT_EQ(u32Text1, 22u);
    EXPECT_EQ(u32Text2, 9u);
}

TEST(AcousticsParameterTables, ResultSelectionsPositionsAndGraphs)
{
    // Each decay range selects the result switch of its own name.
    EXPECT_EQ(CRT60TMeas::m_eResultInterestParamTable[CRT60TMeas::OFF], CParams::UNDEF);
    for (unsigned int m = CRT60TMeas::EDT; m < CRT60TMeas::ENUM_N; ++m)
        EXPECT_EQ(nameOf(CRT60TMeas::m_eResultInterestParamTable[m]),
                  std::string("RT60_RESULT_SELECT_") + RT60TMeas.getReportText(m));
    for (unsigned int m = 0; m < CSiRtMode::ENUM_N; ++m)
        EXPECT_EQ(CSiRtMode::m_eRt60ResultSelectParamTable[m],
                  CRT60TMeas::m_eResultInterestParamTable[CSiRtMode::m_eRt60MeasModeTable[m]]);

    // "L1-1" counts its positions in SI_NUM_OF_POSITIONS_L1_1; "off" counts none.
    EXPECT_EQ(CSiBaseMeasurement::m_eNumOfPositionsParamTable[0], CParams::UNDEF);
    for (unsigned int m = 1; m < CSiBaseMeasurement::ENUM_N; ++m)
    {
        std::string strBase = SiBaseMeasurement.getReportText(m);
        std::replace(strBase.begin(), strBase.end(), '-', '_');
        EXPECT_EQ(nameOf(CSiBaseMeasurement::m_eNumOfPositionsParamTable[m]), "SI_NUM_OF_POSITIONS_" + strBase);
    }
    EXPECT_EQ(CSiBaseMeasurement::m_eBaseMeasFunctionTable[0], CMeasFunction::SOUND_INSULATION);
    EXPECT_EQ(CSiBaseMeasurement::m_eBaseMeasFunctionTable[5], CMeasFunction::SLM);
    EXPECT_EQ(CSiBaseMeasurement::m_eBaseMeasFunctionTable[10], CMeasFunction::REVERBERATION_TIME);

    // A top-menu entry counts and records like its base measurement.
    for (unsigned int t = 0; t < CSiTopMenuSelect::ENUM_N; ++t)
    {
        const CSiBaseMeasurement::Enum eBase = CSiTopMenuSelect::m_eBaseMeasurementTable[t];
        EXPECT_EQ(CSiTopMenuSelect::m_eNumOfPositionsParamTable[t],
                  CSiBaseMeasurement::m_eNumOfPositionsParamTable[eBase])
            << t;
        EXPECT_EQ(CSiTopMenuSelect::m_eBaseMeasFunctionTable[t], CSiBaseMeasurement::m_eBaseMeasFunctionTable[eBase])
            << t;
    }

    for (unsigned int m = 0; m < CSiPartitionType::ENUM_N; ++m)
        EXPECT_EQ(nameOf(CSiPartitionType::m_eResultGraphYStartParamTable[m]),
                  "SI_RESULT_" + upper(SiPartitionType.getReportText(m)) + "_ZOOM_Y_START");
}

// The spectrum columns of the stream signals, read back from their report
// texts: "3OCT" 1/3 octave, else 1/1; EQ, MIN, MAX, INST, E or N1..N7 the
// result; A, C, Z with F or S the weighting. The section sign of the single
// bands is dropped first.
TEST(DataStreamSignalColumns, SpectraAgreeWithTheirTexts)
{
    const std::map<std::string, unsigned int> weightings = {
        {"AF", CSlmSpectrumFwtwVisualize::A_FAST}, {"AS", CSlmSpectrumFwtwVisualize::A_SLOW},
        {"CF", CSlmSpectrumFwtwVisualize::C_FAST}, {"CS", CSlmSpectrumFwtwVisualize::C_SLOW},
        {"ZF", CSlmSpectrumFwtwVisualize::Z_FAST}, {"ZS", CSlmSpectrumFwtwVisualize::Z_SLOW},
        {"A", CSlmSpectrumFwtwVisualize::A},       {"C", CSlmSpectrumFwtwVisualize::C},
        {"Z", CSlmSpectrumFwtwVisualize::Z},
    };
    unsigned int u32Spectra = 0;
    for (unsigned int m = 0; m < CDataStreamSignal::ENUM_N; ++m)
    {
        std::string strText = DataStreamSignal.getReportText(m);
        std::erase(strText, '\xA7');
        const bool bOctave = strText.rfind("OCT_", 0) == 0 || strText.rfind("3OCT_", 0) == 0;
        if (!bOctave || strText.find("NL") != std::string::npos)
            continue;  // no spectrum of levels
        ++u32Spectra;
        SCOPED_TRACE(strText);
        std::string strRest = strText.substr(strText.find('_') + 1);
        EXPECT_EQ(CDataStreamSignal::m_eSpectrumOctResTable[m],
                  strText[0] == '3' ? CSlmSpectrumOctRes::OCT_1_3 : CSlmSpectrumOctRes::OCT_1_1);
        EXPECT_EQ(CDataStreamSignal::m_eSlmLevelTypeTable[m], CSlmLevelType::OFF_STD);

        unsigned int u32Select = CSlmSpectrumSignalSelect::OFF;
        for (const auto& [strSuffix, u32Member] :
             {std::pair<std::string, unsigned int>{"INST", CSlmSpectrumSignalSelect::INST},
              {"MIN", CSlmSpectrumSignalSelect::MIN},
              {"MAX", CSlmSpectrumSignalSelect::MAX},
              {"EQ", CSlmSpectrumSignalSelect::EQ},
              {"E", CSlmSpectrumSignalSelect::EXPOSURE}})
            if (strRest.size() > strSuffix.size() &&
                strRest.compare(strRest.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0)
            {
                u32Select = u32Member;
                strRest.resize(strRest.size() - strSuffix.size());
                break;
            }
        if (u32Select == CSlmSpectrumSignalSelect::OFF && strRest.size() >= 2 && strRest[strRest.size() - 2] == 'N')
        {
            u32Select = CSlmSpectrumSignalSelect::PERCENTILE_1 + static_cast<unsigned int>(strRest.back() - '1');
            strRest.resize(strRest.size() - 2);
        }
        EXPECT_EQ(CDataStreamSignal::m_eSpectrumSelectTable[m], u32Select);
        ASSERT_EQ(weightings.count(strRest), 1u) << strRest;
        EXPECT_EQ(CDataStreamSignal::m_eSpectrumWeightingTable[m], weightings.at(strRest));
    }
    EXPECT_EQ(u32Spectra, 60u + 12u + 168u + 24u);
}

TEST(DataStreamSignalColumns, WidebandLevelsAndTheRest)
{
    // A signal carries a wideband level exactly when its type is a wideband one.
    for (unsigned int m = 0; m < CDataStreamSignal::ENUM_N; ++m)
    {
        const CDataStreamSignalType::Enum eType = CDataStreamSignal::m_eSignalTypeTable[m];
        const bool bWideband = eType == CDataStreamSignalType::WIDEBAND ||
                               eType == CDataStreamSignalType::WIDEBAND_GEQ ||
                               eType == CDataStreamSignalType::WIDEBAND_PERZ;
        EXPECT_EQ(CDataStreamSignal::m_eSlmLevelTypeTable[m] != CSlmLevelType::OFF_STD, bWideband) << m;
        const bool bSpectrum = eType == CDataStreamSignalType::SPECTRUM || eType == CDataStreamSignalType::SPECTRUM_BIN;
        EXPECT_EQ(CDataStreamSignal::m_eSpectrumSelectTable[m] != CSlmSpectrumSignalSelect::OFF, bSpectrum) << m;
        if (!bSpectrum)
        {
            EXPECT_EQ(CDataStreamSignal::m_eSpectrumOctResTable[m], CSlmSpectrumOctRes::OCT_1_1) << m;
        }
    }

    // The plain wideband levels carry the level of the same name ("LAPKMAX"
    // is the peak level "LAPeakmax").
    for (unsigned int m = 1; m <= 30; ++m)
    {
        std::string strLevel = upper(SlmLevelType.getReportText(CDataStreamSignal::m_eSlmLevelTypeTable[m]));
        if (const auto pos = strLevel.find("PEAK"); pos != std::string::npos)
            strLevel.replace(pos, 4, "PK");
        EXPECT_EQ(strLevel, DataStreamSignal.getReportText(m)) << m;
    }

    struct SCase
    {
        unsigned int u32Member;
        CSlmLevelType::Enum eLevel;
        CSlmSpectrumFwtwVisualize::Enum eWeighting;
    };
    const SCase aCases[] = {
        {0, CSlmLevelType::OFF_STD, CSlmSpectrumFwtwVisualize::A},
        {17, CSlmLevelType::LCEQ, CSlmSpectrumFwtwVisualize::A},
        {94, CSlmLevelType::LAEQG4, CSlmSpectrumFwtwVisualize::A},
        {95, CSlmLevelType::LCEQG1, CSlmSpectrumFwtwVisualize::C},
        {100, CSlmLevelType::LAFT5, CSlmSpectrumFwtwVisualize::A},
        {281, CSlmLevelType::PERZ1, CSlmSpectrumFwtwVisualize::EMPTY},
        {287, CSlmLevelType::PERZ7, CSlmSpectrumFwtwVisualize::EMPTY},
        {289, CSlmLevelType::LAFT5EQ, CSlmSpectrumFwtwVisualize::EMPTY},
        {290, CSlmLevelType::LCEQmLAEQ, CSlmSpectrumFwtwVisualize::EMPTY},
        {292, CSlmLevelType::LCFINST, CSlmSpectrumFwtwVisualize::C},
        {293, CSlmLevelType::LZFINST, CSlmSpectrumFwtwVisualize::Z},
        {297, CSlmLevelType::LCEQG4mLAEQG4, CSlmSpectrumFwtwVisualize::EMPTY},
        {298, CSlmLevelType::OFF_STD, CSlmSpectrumFwtwVisualize::EMPTY},
        {308, CSlmLevelType::OFF_STD, CSlmSpectrumFwtwVisualize::EMPTY},
    };
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(CDataStreamSignal::m_eSlmLevelTypeTable[c.u32Member], c.eLevel) << c.u32Member;
        EXPECT_EQ(CDataStreamSignal::m_eSpectrumWeightingTable[c.u32Member], c.eWeighting) << c.u32Member;
    }
}
}  // namespace parameter_tables_test
