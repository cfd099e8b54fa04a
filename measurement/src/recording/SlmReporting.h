#pragma once
// The level-meter report flow of the recording thread: the first report
// message opens the report files and writes their headers, every message
// adds its row, the end message closes the files, writes the result file,
// moves the voice note and answers. Recording thread only.

#include "Payloads/SlmResults.h"
#include "recording/NMStreamingRecordingFile.h"
#include "recording/RecordingNeighbours.h"
#include "recording/RecordingWaveFile.h"
#include "recording/ReportSession.h"
#include "recording/SpectrumFiles.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
class CSlmReporting
{
public:
    CSlmReporting(CNMStreamingSlmReportFile& stream, CRecordingWaveFile& wave) : m_Stream(stream), m_Wave(wave) {}

    // SLM_REPORT_RESULT_REPEAT and SLM_REPORT_RESULT_END; -1 when the files
    // could not be opened.
    int onReportingMsg(const CStdMsg& msg);
    void resetReporting(const CRecordingHwsetup::SData& hw);
    void doOnSplitResumeReportStreaming(const CRecordingSlmSetup::SData& setup);

    // The level meter's result files at the end of its report: the single
    // measurement's and the series' (recording/ResultFileTriggers.h).
    static bool writeSlmZelFile(const CRecordingPathSetup::SData& path);
    static bool writeSlmZelMsFile(const CRecordingPathSetup::SData& path);

    // The recording thread, once it runs; without it the report answers its
    // first sender and reports no free space.
    void setHost(CReportHostItf* pHost) { m_pHost = pHost; }

    const CReportSession& session() const { return m_Session; }
    CWidebandReportFile& widebandReport() { return m_Wideband; }
    CSpectrumReportFile& spectrumReport() { return m_Spectrum; }

private:
    bool openReportFiles(const CRecordingSlmSetup::SData& setup, unsigned flags, EThreadXID eSender);
    bool writeReportfileHeaders(const CRecordingSlmSetup::SData& setup);
    void writeRows(const CSlmResult::SData& result, EThreadXID eSender);
    void closeReportFiles(const CRecordingHwsetup::SData& hw);
    void closeReportRecordingFiles(bool bKeepStream, const CRecordingSlmSetup::SData& setup);
    void doSlmReportEnd(EThreadXID eSender, const CRecordingSlmSetup::SData& setup);
    void setLastError(const CFileCtrlBase& file);
    void takeResources(const CRecordingSlmSetup::SData& setup, EThreadXID eSender);
    void releaseResources();

    CNMStreamingSlmReportFile& m_Stream;
    CRecordingWaveFile& m_Wave;
    CWidebandReportFile m_Wideband;
    CSpectrumReportFile m_Spectrum;
    CReportSession m_Session;
    CReportHostItf* m_pHost = nullptr;
    EThreadXID m_eTarget = UNKNOWN;
    bool m_bBinaryOpen = false;
};
}  // namespace Qor_Engine
