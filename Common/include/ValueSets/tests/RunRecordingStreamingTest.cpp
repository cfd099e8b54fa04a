#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace run_recording_streaming_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(RunRecordingStreamingCatalogue, EverySetKeepsTheFamilyContract)
{
    const zeltest::SSetRow aRows[] = {
        {&OnCoreRunstatEvent, "COnCoreRunstatEvent", 6, 6, 0},
        {&OnDspRunstatEvent, "COnDspRunstatEvent", 17, 17, 0},
        {&OnFileRunstatEvent, "COnFileRunstatEvent", 2, 2, 0},
        {&FileError, "CFileError", 5, 5, 0},
        {&SlmResultReportStatus, "CSlmResultReportStatus", 5, 5, 0},
        {&MeasIdxFcn, "CMeasIdxFcn", 2, 2, 0},
        {&MeasSeriesLastPositionAction, "CMeasSeriesLastPositionAction", 2, 2, 0},
        {&MeasSplitInterval, "CMeasSplitInterval", 7, 7, 0},
        {&MeasSplitType, "CMeasSplitType", 2, 2, 0},
        {&SlmSchedulerMode, "CSlmSchedulerMode", 2, 2, 0},
        {&ResultErrorState, "CResultErrorState", 3, 3, 0},
        {&XtChartScale, "CXtChartScale", 3, 3, 0},
        {&AsyncScanResult, "CAsyncScanResult", 3, 3, 0},
        {&RecordingWaveType, "CRecordingWaveType", 2, 2, 0},
        {&VoicenotePlaynextReqCmd, "CVoicenotePlaynextReqCmd", 3, 3, 0},
        {&StreamingContentId, "CStreamingContentId", 5, 5, 0},
        {&StreamPackagingMode, "CStreamPackagingMode", 2, 2, 0},
        {&StreamMode, "CStreamMode", 2, 2, 0},
        {&NetworkConfigMode, "CNetworkConfigMode", 2, 2, 0},
        {&QorConnectStatusEnum, "CQorConnectStatusEnum", 3, 3, 0},
        {&LumexLiveDataError, "CLumexLiveDataError", 2, 2, 0},
        {&DataStreamSignalType, "CDataStreamSignalType", 11, 11, 0},
        {&DataStreamSignal, "CDataStreamSignal", 333, 333, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(MeasSplitInterval, WireIdsSecondsAndWordA)
{
    EXPECT_EQ(MeasSplitInterval.getIdFromEnum(2), 5u);
    EXPECT_EQ(MeasSplitInterval.getEnumFromId(2), CMeasSplitInterval::EVERY_15_MIN);
    EXPECT_EQ(MeasSplitInterval.getDefaultValue(), CMeasSplitInterval::DAILY);
    const uint32_t au32Seconds[] = {86400, 3600, 1800, 1200, 900, 600, 300};
    constexpr uint32_t u32Bit12 = 0x1000, u32Others = 0x8000 | 0x4000 | 0x200000;
    for (unsigned u = 0; u < CMeasSplitInterval::ENUM_N; ++u)
    {
        SCOPED_TRACE(u);
        EXPECT_EQ(CMeasSplitInterval::m_u32SecondsTable[u], au32Seconds[u]);
        const uint32_t u32Expected = u == CMeasSplitInterval::DAILY ? u32Others : u32Others | u32Bit12;
        EXPECT_EQ(CMeasSplitInterval::applyGlobalStateA(u, u32Others), u32Expected);
        EXPECT_EQ(CMeasSplitInterval::applyGlobalStateA(u, u32Others | u32Bit12), u32Expected);
    }
}

// Choosing a log file format with the binary file sets bit 14 of word A, which
// leaves only the daily split available.
TEST(MeasSplitInterval, BinaryLogFilesAllowOnlyTheDailySplit)
{
    const uint32_t u32WordA = CRecordingLogFileFormat::applyGlobalStateA(CRecordingLogFileFormat::BINARY, 0x8000);
    for (unsigned u = 0; u < CMeasSplitInterval::ENUM_N; ++u)
        EXPECT_EQ(MeasSplitInterval.isDisabled(u, u32WordA, 0), u != CMeasSplitInterval::DAILY) << u;
    const uint32_t u32Text = CRecordingLogFileFormat::applyGlobalStateA(CRecordingLogFileFormat::TEXT_TSV, u32WordA);
    for (unsigned u = 0; u < CMeasSplitInterval::ENUM_N; ++u)
        EXPECT_FALSE(MeasSplitInterval.isDisabled(u, u32Text, 0)) << u;
}

TEST(FileError, JournalTextsAndPopups)
{
    struct SCase
    {
        CFileError::Enum eError;
        const char* pszJournal;
        CPopupWindow::Enum eRunning;
        CPopupWindow::Enum eSaving;
    };
    using W = CPopupWindow;
    const SCase aCases[] = {
        {CFileError::NONE, "success", W::TEST, W::TEST},
        {CFileError::OPEN_PERMISSION_ERROR, "file open permission error", W::OPEN_PERMISSION_ERROR_RUNNING,
         W::OPEN_PERMISSION_ERROR_SAVING},
        {CFileError::OPEN_PATH_ERROR, "file open path error", W::OPEN_PATH_ERROR_RUNNING, W::OPEN_PATH_ERROR_SAVING},
        {CFileError::WRITE_ERROR, "file write error", W::WRITE_ERROR_RUNNING, W::WRITE_ERROR_SAVING},
        {CFileError::CLOSE_ERROR, "file close error", W::WRITE_ERROR_RUNNING, W::WRITE_ERROR_SAVING},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszJournal);
        EXPECT_STREQ(CFileError::m_pi8JournalTextTable[c.eError], c.pszJournal);
        EXPECT_EQ(CFileError::m_eErrMsgRunningTable[c.eError], c.eRunning);
        EXPECT_EQ(CFileError::m_eErrMsgSavingTable[c.eError], c.eSaving);
        EXPECT_STREQ(FileError.getReportText(c.eError), "");
    }
}

TEST(DspRunstatEvent, SettlingShowsTheSecondsLeft)
{
    for (unsigned u = COnDspRunstatEvent::SETTLING_9; u <= COnDspRunstatEvent::SETTLING_1; ++u)
        EXPECT_EQ(RunStatus.getReportText(u + 1), "Settling " + std::to_string(9 - u));
    EXPECT_STREQ(RunStatus.getReportText(COnDspRunstatEvent::SETTLING_5 + 1), "Settling 5");
}

namespace
{
// The single-band form of a text: the section sign right after OCT.
std::string bandText(const std::string& strText)
{
    const size_t uAt = strText.find("OCT");
    return uAt == std::string::npos ? std::string() : strText.substr(0, uAt + 3) + "\xA7" + strText.substr(uAt + 3);
}
}  // namespace

TEST(DataStreamSignal, BoundsAndTexts)
{
    EXPECT_EQ(DataStreamSignal.getIdFromEnum(332), 332u);
    EXPECT_EQ(errorOf([] { DataStreamSignal.getIdFromEnum(333); }), "CDataStreamSignal: EnumMember >= 333");
    EXPECT_STREQ(DataStreamSignal.getReportText(0), "");
    EXPECT_STREQ(DataStreamSignal.getReportText(1), "LASMAX");
    EXPECT_STREQ(DataStreamSignal.getReportText(30), "LZPKMAX");
    EXPECT_STREQ(DataStreamSignal.getReportText(113), "OCT_AFN1");
    EXPECT_STREQ(DataStreamSignal.getReportText(196), "3OCT_ZSN7");
    EXPECT_STREQ(DataStreamSignal.getReportText(290), "LCEQ-LAEQ");
    EXPECT_STREQ(DataStreamSignal.getReportText(291), "LAFINST");
    EXPECT_STREQ(DataStreamSignal.getReportText(297), "LCEQ_G4-LAEQ_G4");
    EXPECT_STREQ(DataStreamSignal.getReportText(298), "NL");
    EXPECT_STREQ(DataStreamSignal.getReportText(305), "OCT\xA7_NL_LP");
    EXPECT_STREQ(DataStreamSignal.getReportText(332), "3OCT\xA7_ZSINST");
}

// Each block of single-band signals repeats a block of whole spectra with the
// section sign inserted, and only single-band signals carry it.
TEST(DataStreamSignal, SingleBandBlocksMirrorTheirSpectra)
{
    struct SBlock
    {
        unsigned uFirst, uBandFirst, uCount;
    };
    const SBlock aBlocks[] = {{31, 61, 30}, {101, 107, 6}, {113, 197, 84}, {299, 300, 1}, {309, 321, 12}};
    for (const SBlock& b : aBlocks)
        for (unsigned k = 0; k < b.uCount; ++k)
            EXPECT_EQ(DataStreamSignal.getReportText(b.uBandFirst + k), bandText(DataStreamSignal.getReportText(b.uFirst + k)))
                << b.uBandFirst + k;
    for (unsigned u = 301; u <= 304; ++u)
        EXPECT_EQ(DataStreamSignal.getReportText(u + 4), "OCT\xA7_" + std::string(DataStreamSignal.getReportText(u)));

    using T = CDataStreamSignalType;
    for (unsigned u = 0; u < CDataStreamSignal::ENUM_N; ++u)
    {
        const std::string strText = DataStreamSignal.getReportText(u);
        const T::Enum eType = CDataStreamSignal::m_eSignalTypeTable[u];
        const bool bBand = eType == T::SPECTRUM_BIN || eType == T::NOISE_LOCATOR_OCT_BIN ||
                           eType == T::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL;
        EXPECT_EQ(strText.find('\xA7') != std::string::npos, bBand) << u;
        EXPECT_EQ(eType == T::NONE, u == 0) << u;
    }
    EXPECT_EQ(CDataStreamSignal::m_eSignalTypeTable[91], T::WIDEBAND_GEQ);
    EXPECT_EQ(CDataStreamSignal::m_eSignalTypeTable[281], T::WIDEBAND_PERZ);
    EXPECT_EQ(CDataStreamSignal::m_eSignalTypeTable[100], T::WIDEBAND);
}
}  // namespace run_recording_streaming_test
