#pragma once
// The level-log ("NMSD") and report ("NMRD") stream files of a noise-
// monitoring measurement, and the streaming of what they hold: a block per
// logging or report interval, assembled from its level and spectrum parts,
// cached and written in pieces of 16384 bytes or every 900 s, each write
// followed by fsync and a rewrite of the header region. Recording thread
// only.

#include "Payloads/SlmResults.h"
#include "recording/NMStreamSource.h"
#include "recording/RecordingFileBaseSlm.h"
#include "recording/StreamDataFilter.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CNMStreamingRecordingFile : public CRecordingFileBaseSlm, public CNMStreamSource
{
public:
    enum EFileBase : int
    {
        filebaseDataLogging = 1,
        filebaseReport = 2,
    };
    static uint8_t m_measurement_uuid[16];

    CNMStreamingRecordingFile(EFileBase eType, CStreamingChannelId::Enum eChannel);
    // The concrete writers close the file: closing reaches their run data.
    ~CNMStreamingRecordingFile() override = default;

    using CRecordingFileBaseSlm::openFile;
    bool openFile(const CRecordingSlmSetup::SData& setup, bool, unsigned flags);
    bool writeDatarow(unsigned numOfSignals, const CRecordingSlmWbData::SData& wb, const CRecordingSlmSetup::SData& setup);
    bool writeDatarow(const CRecordingSlmSpectrumData::SData& spectrum);
    bool writeDatarow(const CSlmResult::SData& result);
    void closeFile() override;
    void onFileOpenFailure();
    // The header region is written by openFile and after every disk write;
    // these only tell whether the file is open.
    int writeRecfileHeader(const CRecordingSlmSetup::SData&) { return isOpen() ? 1 : 0; }
    using CRecordingFileBaseSlm::finalizeRecfile;
    int finalizeRecfile(const CRecordingSlmSetup::SData&) override { return isOpen() ? 1 : 0; }
    void invalidateSlmFinalData() override {}

    virtual bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup);
    virtual uint32_t riffFileType() const = 0;
    // Starts a stream found by the history search.
    void streamHistoryData(const CNMStreamingHistory& history, const CDataStreamOpenData& open);

    // Header region and block sizes, from the level-recording setup.
    unsigned InitializeHeaders(const CRecordingSlmSetup::SData& setup);
    static unsigned evaluateNumberOfWbSignals(const CRecordingSlmSetup::SData& setup);
    unsigned evaluateNumberOfNoiselocSignals(const CRecordingSlmSetup::SData& setup) const;
    unsigned evaluateNumberOfSpectrumSignalCount(const CRecordingSlmSetup::SData& setup) const;
    int evaluateNumOfSpectrumLevels(const CRecordingSlmSetup::SData& setup) const;
    static unsigned evaluateNumberOfLevelsPerSpectrum(const CRecordingSlmSetup::SData& setup);
    unsigned evaluateTotalNumberOfSpectrumSignals(const CRecordingSlmSetup::SData& setup) const;
    unsigned evaluateNumOfSpectrumInAllSelection() const;
    bool spectrumBelongsToAll(unsigned kind) const;
    unsigned evaluateDataBlockSize(unsigned coding, const CRecordingSlmSetup::SData& setup) const;
    static uint32_t getSpectrumFwtw(unsigned kind, const CRecordingSlmSetup::SData& setup);
    static uint32_t getSpectrumFwtw(unsigned kind, const NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK& descr);
    void setupInfoChunk(NMRecFileTypes::RIFF_NMSD_HEADER& header, const CRecordingSlmSetup::SData& setup) const;
    void setupDescriptionChunk(NMRecFileTypes::RIFF_NMSD_HEADER& header, const CRecordingSlmSetup::SData& setup) const;
    void createSpectraList(NMRecFileTypes::NMSD_DATA_SPECTRUM_LIST& list, const CRecordingSlmSetup::SData& setup) const;
    void createNoiseLocDescrEntry(NMRecFileTypes::NMSD_LOISELOC_INFO& entry, const CRecordingSlmSetup::SData& setup) const;
    static void setupPadChunk(NMRecFileTypes::RIFF_NMSD_HEADER& header);
    static void setupMeidChunk(NMRecFileTypes::RIFF_NMSD_HEADER& header);
    static void copyString(char* pDst, unsigned length, const CString::SData& text);
    // Wire ids of a read description become members; 1 on success, 0 when
    // the description is rejected (logged with the file-type name).
    static int nationalizeDescriptionChunk(NMRecFileTypes::NMSD_DATA_DESCRIPTION_CHUNK& descr, const char* pszName);
    static void nationalizeNoiseLocInfo(NMRecFileTypes::NMSD_LOISELOC_INFO& info);

    unsigned actualSizeOfDataBlock() const { return m_actualSizeOfDataBlock; }
    const CStreamDataFilter& streamFilter() const { return m_Filter; }

protected:
    int dataFd() const override { return fd(); }
    std::string recordingPathname() const override { return pathname(); }
    bool streamChannelData() override;
    void streamBeginHeader(long long startMs, unsigned intervalMs) override;
    bool prepareStream(const CNMStreamingHistory& history, bool bFromWriter) override;
    unsigned liveInterval() const override;
    uint32_t liveBlockAttributeFlag() const override { return m_filetype == filebaseDataLogging ? 1 : 0; }
    // Positions a log stream in the found file.
    bool streamLogHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open, bool bIsLive);
    bool streamReportHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                                     bool bIsLive);
    bool resumeStreamingOnNewFile(const char* pszChannelText);
    void onEmptySignalNameList();
    void onInternalBufferExceeded();
    bool writeBlock();

    EFileBase m_filetype;
    uint8_t m_au8Block[4 + 16 + 2 * NMRecFileTypes::maxValuesInDataBlock] = {};
    unsigned m_actualSizeOfDataBlock = 0;
    unsigned m_u32WbValues = 0;
    unsigned m_u32NoiseLocValues = 0;
    unsigned m_u32SpectrumValues = 0;
    unsigned m_u32SpectrumCount = 0;
    unsigned m_u32Bands = 0;
    uint32_t m_u32SpectrumMode = 0;
    unsigned m_u32AssemblyFlags = 0;
    CStreamDataFilter m_Filter;
};

class CNMStreamingSlmLogFile final : public CNMStreamingRecordingFile
{
public:
    CNMStreamingSlmLogFile() : CNMStreamingRecordingFile(filebaseDataLogging, CStreamingChannelId::SPLLOG) {}
    // The run data lives here: the file is closed before it goes.
    ~CNMStreamingSlmLogFile() override { closeFile(); }
    ESubIndexSel getSubIndexSelector() override { return SUBIDX_SLM_LOG; }
    std::string getIndividualFileName() const override { return "StreamLog"; }
    std::string getFileNameExtension() const override { return "sld"; }
    uint32_t riffFileType() const override { return NMRecFileTypes::formNMSD; }
    CNMStreamRunDataBase& streamingRunData() override { return m_RunData; }
    bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup) override;
    // Test aid: the next block flushes the cache at once and tells a history
    // stream that the live file was closed.
    void onDebugCommand();

protected:
    bool streamHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                               bool bIsLive) override
    {
        return streamLogHistoryFileData(history, open, bIsLive);
    }

private:
    CNMDataStreamRunData m_RunData;
};

class CNMStreamingSlmReportFile final : public CNMStreamingRecordingFile
{
public:
    CNMStreamingSlmReportFile() : CNMStreamingRecordingFile(filebaseReport, CStreamingChannelId::SPLREP) {}
    ~CNMStreamingSlmReportFile() override { closeFile(); }
    std::string getIndividualFileName() const override { return "StreamReport"; }
    std::string getFileNameExtension() const override { return "srd"; }
    uint32_t riffFileType() const override { return NMRecFileTypes::formNMRD; }
    CNMStreamRunDataBase& streamingRunData() override { return m_RunData; }
    bool onSplitResumeStreaming(const CRecordingSlmSetup::SData& setup) override;
    // Also hands a pending virtual live stream over to the new file.
    bool openReportFile(const CRecordingSlmSetup::SData& setup, unsigned flags);
    // A live request before the first report file of a running report
    // measurement exists (search result 5).
    void beginVirtualStreaming(CNMStreamingReportHistory& history, const CDataStreamOpenData& open,
                               const CRecordingSlmSetup::SData* pReportSetup);
    bool isVirtualStreamPending() const { return m_bVirtualPending; }
    void stopStreamChannel() override;
    void closeStreamChannel() override;
    void onStreamChannelClosed() override;

protected:
    bool streamHistoryFileData(const CNMStreamingHistory& history, const CDataStreamOpenData& open,
                               bool bIsLive) override
    {
        return streamReportHistoryFileData(history, open, bIsLive);
    }

private:
    void setupLiveFromVirtualStreaming();

    CNMReportStreamRunData m_RunData;
    CNMStreamingReportHistory* m_pVirtualHistory = nullptr;
    bool m_bVirtualPending = false;
};
}  // namespace Qor_Engine
