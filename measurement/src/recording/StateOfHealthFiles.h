/*
 * Declares two row-based log files, one for noise-locator results and one for instrument health,
 * and the controller that drives the health log and its stream. Both file classes plug into the
 * level-meter file base by overriding its section writers. CRecordingStateOfHealth owns its health
 * file by value, takes records through writeStateOfHealthData and has beginLogging and
 * terminateLogging to bracket a log. Its streaming side keeps a block manager and an output buffer
 * in the same object, so logging and streaming share one set of state without a lock and must stay
 * on one thread.
 */
#pragma once
// The noise-locator log beside the broadband log, and the state of health
// of the instrument: logged as a row per record while a level-meter log
// runs, and streamed on the state-of-health channel. Recording thread only.

#include "Payloads/HealthBattery.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/SlmResults.h"
#include "recording/DataStreamingCtrl.h"
#include "recording/RecordingFileBaseSlm.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CNoiselocRecordingFile final : public CRecordingFileBaseSlm
{
public:
    static constexpr const char* m_pszMainFileTitle =
        "Zel Noise Locator Logging:\r\n-------------------------\r\n\r\n";
    static constexpr unsigned COLUMNS_N = 154;
    // Eight bands of four signals give 8 * 4 = 32 columns, the same ranges getNoiselocValue takes:
    // band 0 to 7, signal 0 to 3.
    static constexpr unsigned RESULT_COLUMNS = 32;
    static const char* const signal_names[4];
    static const char* const signal_value_format_string[4];
    static const uint32_t signal_unit[4];
    static const char* const signal_band_frequencies_text[8];

    CNoiselocRecordingFile() : CRecordingFileBaseSlm(FILE_TYPE_LOG) {}

    // Both logs return the same sub-index and pass the same file type, so the individual file name
    // below is what tells them apart.
    ESubIndexSel getSubIndexSelector() override { return SUBIDX_SLM_LOG; }
    std::string getIndividualFileName() const override { return "NoiseLoc_Log"; }
    void recordingHeaderReset() override;
    // Overridden to do nothing, so the base's handling of final data does not run for this log.
    void invalidateSlmFinalData() override {}
    using CRecordingFileBaseSlm::writeRecfileMainTitle;
    // An override hides the base's other overloads of its name; the using-declaration above keeps
    // them callable on this class.
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) override;
    int writeRecfileHwCfgSection(const CRecordingSlmSetup::SData& setup) override;
    int writeRecfileHwCfgSectionNoiselocTypeAndStatus(const CRecordingHwsetup::SData& hw);
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
    bool writeDatarow(const CRecordingSlmWbData::SData& row, const CRecordingSlmSetup::SData& setup);
    using CRecordingFileBaseSlm::finalizeRecfile;

    // Signal 0..3 (Lp, Li, Az, El) of band 0 (broadband) to 7.
    static float getNoiselocValue(const CNoiseLocResults::SData& results, unsigned band, unsigned signal);

private:
    int32_t m_aColumnWidth[COLUMNS_N] = {};
};

class CStateOfHealthRecFile final : public CRecordingFileBaseSlm
{
public:
    static constexpr unsigned ITEMS_N = 19;
    static constexpr unsigned COLUMNS_N = 17;  // items 3 to 18, the GPS location in two

    CStateOfHealthRecFile() : CRecordingFileBaseSlm(FILE_TYPE_LOG) {}

    ESubIndexSel getSubIndexSelector() override { return SUBIDX_SLM_LOG; }
    std::string getIndividualFileName() const override { return "StateOfHealth_Log"; }
    void invalidateSlmFinalData() override {}
    using CRecordingFileBaseSlm::writeRecfileMainTitle;
    int writeRecfileMainTitle(const CRecordingSlmSetup::SData&) override;
    // Returning 1 without writing leaves this section out of the file, while the caller still gets
    // a non-zero result. The time section below works the same way.
    int writeRecfileMeSetupSection(const CRecordingSlmSetup::SData&) override { return 1; }
    int writeRecfileTimeSection(const CRecordingGeneralSetup::SData&, unsigned) override { return 1; }
    int writeRecfileResultSectionHeader(const CRecordingSlmSetup::SData& setup) override;
    bool writeDatarow(const CRecordingStateOfHealthData::SData& record, bool bUtc);

private:
    int32_t m_aColumnWidth[COLUMNS_N] = {};
};

class CRecordingStateOfHealth : public CDataStreamingCtrl
{
public:
    static constexpr unsigned BLOCK_SIZE = 132;
    // 48 + 19 * 4 = 124 bytes. The literal 19 equals CStateOfHealthRecFile::ITEMS_N and has to be
    // kept in step with it.
    static constexpr unsigned HEADER_SIZE = 48 + 19 * 4;
    static constexpr unsigned INTERVAL_MS = 60000;

    CRecordingStateOfHealth() : CDataStreamingCtrl(REC, CStreamingChannelId::SOH) {}

    void writeStateOfHealthData(const CRecordingStateOfHealthData::SData& record);
    bool beginLogging(const CRecordingSlmSetup::SData& setup, unsigned flags);
    void terminateLogging(const CRecordingSlmSetup::SData& setup);
    void doStreamingQueryData(const CDataStreamingQueryData::SData& query);
    void continueStreamData(uint32_t blockId) { m_BlockMgr.removeDataBlockId(blockId); }
    void doTerminateStream(bool bFlush);
    void closeChannel();
    void onStreamChannelClosed();

    bool isLogging() const { return m_bLogging; }
    // Hands out the owned file by reference, valid only as long as this object lives.
    CStateOfHealthRecFile& file() { return m_File; }

    // The text and binary forms of a record (the binary one BLOCK_SIZE bytes).
    static std::string textRecord(const CRecordingStateOfHealthData::SData& record);
    // The array reference fixes the length at compile time: a buffer of another size than 132
    // bytes does not compile.
    static void binaryRecord(const CRecordingStateOfHealthData::SData& record, uint8_t (&au8)[BLOCK_SIZE]);

private:
    void streamRecord(const CRecordingStateOfHealthData::SData& record);
    void streamBeginHeader(long long startMs);
    bool pushBlock(const void* pData, unsigned size);

    bool m_bLogging = false;
    bool m_bValid = false;
    bool m_bUtc = false;
    CRecordingStateOfHealthData::SData m_Latest{};
    CStreamDataBlockMgr m_BlockMgr{8, 4};
    char m_acOutput[2048] = {};
    unsigned m_u32Fill = 0;
    unsigned m_u32Blocks = 0;
    CStateOfHealthRecFile m_File;
};
}  // namespace Qor_Engine
