#include "ValueSets/RecordingSelections.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

namespace recording_selections_test
{

using namespace Qor_Engine;

TEST(RecordingSelectionsCatalogue, EverySetKeepsTheFamilyContract)
{
    const zeltest::SSetRow aRows[] = {
        {&RecordingInterval, "CRecordingInterval", 3, 3, 0},
        {&RecordingSpectrum, "CRecordingSpectrum", 5, 5, 0},
        {&RecordingAllSignals, "CRecordingAllSignals", 2, 2, 0},
        {&RecordingAudioMode, "CRecordingAudioMode", 4, 4, 0, {{2, 3}}},
        {&RecordingAudioSampleRate, "CRecordingAudioSampleRate", 4, 4, 2},
        {&RecordingAudioFormat, "CRecordingAudioFormat", 4, 4, 0, {{2, 3}}},
        {&RecordingAudioAdpcm0dBFS, "CRecordingAudioAdpcm0dBFS", 4, 4, 0},
        {&RecordingFolderStructure, "CRecordingFolderStructure", 2, 2, 0},
        {&RecordingLogFileFormat, "CRecordingLogFileFormat", 3, 3, 0},
        {&AutoSaveMode, "CAutoSaveMode", 3, 3, 1},
        {&SaveButtonSubtitleState, "CSaveButtonSubtitleState", 3, 3, 0},
        {&SaveButtonState, "CSaveButtonState", 6, 6, 0},
        {&PersistDb, "CPersistDb", 4, 4, 0},
        {&StorageDeviceType, "CStorageDeviceType", 3, 3, 0},
        {&DiskDeviceState, "CDiskDeviceState", 8, 8, 0},
        {&ExplorerEntryType, "CExplorerEntryType", 9, 9, 0},
        {&ExplorerEntrySortType, "CExplorerEntrySortType", 4, 4, 0},
        {&ExplorerEntryAction, "CExplorerEntryAction", 8, 8, 0},
        {&ConfigLoadSetupMode, "CConfigLoadSetupMode", 3, 3, 0},
        {&StreamingChannelId, "CStreamingChannelId", 5, 5, 0},
        {&StreamingSocketId, "CStreamingSocketId", 4, 4, 0},
    };
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

TEST(RecordingAudio, WireIdTwoComesBackAsTheLastMember)
{
    // Member 2 is never offered (bit 15); a display that still sends its wire
    // id gets the member that replaced it.
    EXPECT_EQ(RecordingAudioFormat.getIdFromEnum(CRecordingAudioFormat::COMPRESSED_4BIT), 2u);
    EXPECT_EQ(RecordingAudioFormat.getEnumFromId(2), CRecordingAudioFormat::COMPRESSED_ADPCM);
    EXPECT_EQ(RecordingAudioMode.getIdFromEnum(CRecordingAudioMode::EVENTS), 2u);
    EXPECT_EQ(RecordingAudioMode.getEnumFromId(2), CRecordingAudioMode::MARKERS);
    EXPECT_EQ(RecordingSpectrum.getIdFromEnum(CRecordingSpectrum::LEQ_INST), 4u);
    EXPECT_EQ(RecordingSpectrum.getIdFromEnum(CRecordingSpectrum::ALL), 3u);
}

// Word B bit 7 follows the audio format, and the fast sample rates follow bit 7.
TEST(RecordingAudio, CompressedFormatDisablesTheFastSampleRates)
{
    constexpr uint32_t u32Bit7 = 0x80;
    constexpr uint32_t u32Others = 0x00F0F00Fu & ~u32Bit7;   // bits owned by others stay as they are
    struct SStep
    {
        CRecordingAudioFormat::Enum eChosen;
        bool bCompressed;
    };
    const SStep aSteps[] = {
        {CRecordingAudioFormat::COMPRESSED_ADPCM, true},
        {CRecordingAudioFormat::COMPRESSED_4BIT, true},
        {CRecordingAudioFormat::INT_24BIT, false},
        {CRecordingAudioFormat::INT_24BIT, false},
        {CRecordingAudioFormat::COMPRESSED_ADPCM, true},
        {CRecordingAudioFormat::FLOAT_32BIT, false},
    };
    uint32_t u32WordB = u32Others;
    for (const SStep& s : aSteps)
    {
        SCOPED_TRACE(s.eChosen);
        u32WordB = CRecordingAudioFormat::applyGlobalStateB(s.eChosen, u32WordB);
        EXPECT_EQ(u32WordB & u32Bit7, s.bCompressed ? u32Bit7 : 0u);
        EXPECT_EQ(u32WordB & ~u32Bit7, u32Others);
        EXPECT_EQ(CRecordingAudioFormat::applyGlobalStateA(s.eChosen, 0x1234u), 0x1234u);
        EXPECT_EQ(RecordingAudioSampleRate.isDisabled(CRecordingAudioSampleRate::KHZ_96, 0, u32WordB), s.bCompressed);
        EXPECT_EQ(RecordingAudioSampleRate.isDisabled(CRecordingAudioSampleRate::KHZ_48, 0, u32WordB), s.bCompressed);
        EXPECT_FALSE(RecordingAudioSampleRate.isDisabled(CRecordingAudioSampleRate::KHZ_24, 0xFFFFFFFFu, u32WordB));
        EXPECT_FALSE(RecordingAudioSampleRate.isDisabled(CRecordingAudioSampleRate::KHZ_12, 0xFFFFFFFFu, u32WordB));
        // The fastest rate the format allows is never one it disables.
        const unsigned uMax = CRecordingAudioFormat::m_eMaxSampleRateTable[s.eChosen];
        EXPECT_FALSE(RecordingAudioSampleRate.isDisabled(uMax, 0, u32WordB));
    }
    EXPECT_EQ(CRecordingAudioSampleRate::m_u32SampleRateTable[CRecordingAudioSampleRate::KHZ_24], 24000u);
}

TEST(RecordingAudio, ModesOtherThanOffFollowTheRecordingDisabledBit)
{
    constexpr uint32_t u32AlwaysSet = 0x8000, u32AudioDisabled = 0x800000;
    for (uint32_t u32WordA : {u32AlwaysSet, u32AlwaysSet | u32AudioDisabled})
    {
        const bool bAudioDisabled = (u32WordA & u32AudioDisabled) != 0;
        EXPECT_FALSE(RecordingAudioMode.isDisabled(CRecordingAudioMode::OFF, u32WordA, 0));
        EXPECT_EQ(RecordingAudioMode.isDisabled(CRecordingAudioMode::ON, u32WordA, 0), bAudioDisabled);
        EXPECT_TRUE(RecordingAudioMode.isDisabled(CRecordingAudioMode::EVENTS, u32WordA, 0));
        EXPECT_EQ(RecordingAudioMode.isDisabled(CRecordingAudioMode::MARKERS, u32WordA, 0), bAudioDisabled);
    }
}

TEST(RecordingFolders, FolderStructureAndLogFormatDriveWordA)
{
    constexpr uint32_t u32Bit13 = 0x2000, u32Bit14 = 0x4000, u32Others = 0x8000 | 0x100000;
    EXPECT_EQ(CRecordingFolderStructure::applyGlobalStateA(CRecordingFolderStructure::NOISE_MONITORING, u32Others),
              u32Others | u32Bit13);
    EXPECT_EQ(CRecordingFolderStructure::applyGlobalStateA(CRecordingFolderStructure::STANDARD, u32Others | u32Bit13),
              u32Others);
    EXPECT_EQ(CRecordingLogFileFormat::applyGlobalStateA(CRecordingLogFileFormat::BINARY, u32Others), u32Others | u32Bit14);
    EXPECT_EQ(CRecordingLogFileFormat::applyGlobalStateA(CRecordingLogFileFormat::TEXT_TSV_BINARY, u32Others | u32Bit14),
              u32Others | u32Bit14);
    EXPECT_EQ(CRecordingLogFileFormat::applyGlobalStateA(CRecordingLogFileFormat::TEXT_TSV, u32Others | u32Bit14),
              u32Others);
    EXPECT_STREQ(RecordingLogFileFormat.getReportText(CRecordingLogFileFormat::TEXT_TSV_BINARY), "Text TSV + Binary");
}

TEST(RecordingInterval, OffKeepsTheOneSecondInterval)
{
    EXPECT_EQ(CRecordingInterval::m_eRecordingOnTable[CRecordingInterval::OFF], COffOn::OFF);
    EXPECT_EQ(CRecordingInterval::m_u32IntervalMillisecondsTable[CRecordingInterval::OFF], 1000u);
    EXPECT_EQ(CRecordingInterval::m_eRecordingOnTable[CRecordingInterval::SEC1], COffOn::ON);
    EXPECT_EQ(CRecordingInterval::m_u32IntervalMillisecondsTable[CRecordingInterval::MSEC100], 100u);
}

TEST(RecordingAudio, CompressedFullScaleLevels)
{
    const float af32Db[] = {200.0f, 140.0f, 120.0f, 100.0f};
    const char* const apszText[] = {"AGC", "140dBSPL", "120dBSPL", "100dBSPL"};
    for (unsigned u = 0; u < CRecordingAudioAdpcm0dBFS::ENUM_N; ++u)
    {
        EXPECT_EQ(CRecordingAudioAdpcm0dBFS::m_f32ValueTable[u], af32Db[u]);
        EXPECT_STREQ(RecordingAudioAdpcm0dBFS.getReportText(u), apszText[u]);
    }
}

TEST(SaveButton, SubtitleFollowsTheState)
{
    using S = CSaveButtonSubtitleState;
    const S::Enum aeExpected[] = {S::EMPTY, S::EMPTY, S::SERIES, S::SERIES, S::PARTITION, S::PARTITION};
    for (unsigned u = 0; u < CSaveButtonState::ENUM_N; ++u)
        EXPECT_EQ(CSaveButtonState::m_eSubTitleStateTable[u], aeExpected[u]) << u;
}
}  // namespace recording_selections_test
