#include "recording/RecordingWriters.h"

#include "Core/ThreadAccessors.h"
#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"
#include "recording/ThrdRecording.h"
#include "recording/UuidBytes.h"

#include <cstring>

namespace Qor_Engine
{

CWaveFileWriter::CWaveFileWriter() : m_Player(VoiceNotePlaySharedMem) {}

bool CWaveFileWriter::writeChannelData(const float* pf32Samples, unsigned count, uint64_t u64FirstSample)
{
    // The writers convert in place; the message's block stays as it came.
    const unsigned n = count < CRecordingAudioData::SAMPLES_N ? count : CRecordingAudioData::SAMPLES_N;
    if (pf32Samples != nullptr)
        std::memcpy(m_af32Block, pf32Samples, n * sizeof(float));
    return m_File.writeChannelData(pf32Samples != nullptr ? m_af32Block : nullptr, n, u64FirstSample);
}

void CWeatherFilesWriter::setupWeatherRecording(const CStdMsg& row)
{
    if (!row.hasPayload())
        return;
    const auto& data = *static_cast<const CRecordingWeatherData::SData*>(row.getpValue());
    CWeatherRecordingFile::setupWeatherRecording(data.LogIntervalMs, data.ListAndData.SensorsList);
}

void CWeatherFilesWriter::setMeasurementUuid(const UUID& uuid)
{
    uuidBytes(uuid, CNMStreamingWeatherRecFile::m_measurement_uuid);
}

bool CWeatherFilesWriter::openStreamFile()
{
    if (!CWeatherRecordingFileBase::m_bWeatherSetupValid)
        return false;
    return m_Stream.openFile(setup(), true, 0);
}

bool CWeatherFilesWriter::openTextFile()
{
    return m_Text.openFile(setup(), 0);
}

void CWeatherFilesWriter::closeStreamFile(bool bStopLive)
{
    if (bStopLive && isLiveChannelActive())
        m_Stream.stopStreamChannel();
    m_Stream.closeFile();
}

void CWeatherFilesWriter::doStreamingQueryData(const CDataStreamingQueryData::SData& q)
{
    const bool bActive = m_Stream.isOpen();
    const unsigned u32Result = m_History.findNextDataFile(
        q.Header.StartTime, bActive ? m_Stream.fileName() : std::string(),
        bActive ? m_Stream.folderPath() + "/." + m_Stream.fileName() : std::string(), q.Header.MaxDataBlocks);
    if (u32Result == NMStreamingHistoryBase::FOUND)
        m_Stream.streamHistoryData(m_History, openDataOf(q));
    else
        streamNoDataFound(m_Stream, openDataOf(q), u32Result);
}

void CWaveFileWriter::doStreamingQueryData(const CDataStreamingQueryData::SData& q)
{
    const bool bActive = m_File.isOpen();
    const unsigned u32Result = m_History.findNextDataFile(
        q.Header.StartTime, bActive ? m_File.fileName() : std::string(),
        bActive ? m_File.folderPath() + "/." + m_File.fileName() : std::string(), q.Header.AudioDurationMs);
    // Stored audio only: a live request is answered as having no recording,
    // never left waiting.
    if (u32Result == NMStreamingHistoryBase::FOUND && !m_History.goLiveAtOnce())
        m_File.streamHistoryData(m_History, openDataOf(q));
    else
        streamNoDataFound(m_File, openDataOf(q),
                          u32Result == NMStreamingHistoryBase::FOUND ? unsigned{NMStreamingHistoryBase::NO_LIVE_FILE}
                                                                     : u32Result);
}

CRecordingFileServices::CRecordingFileServices(CAcousticsRecordingServices& acoustics, CLogStreamFileWriter& log,
                                               CWaveFileWriter& wave, CWeatherFilesWriter& weather,
                                               CSohRecordingWriter& soh)
    : m_Acoustics(acoustics),
      m_Wave(wave),
      m_Soh(soh),
      m_Streams(log.file(), m_ReportStream),
      m_Reporting(m_ReportStream, wave.file())
{
    m_Streams.setChannel(CStreamingChannelId::WEATHER, &weather);
    m_Streams.setChannel(CStreamingChannelId::SOH, &soh);
    m_Streams.setChannel(CStreamingChannelId::AUDIO, &wave);
    m_Streams.setRecordingState(
        {[this] { return m_pThread != nullptr && m_pThread->dataLoggingState() == 1; },
         []() -> const CRecordingSlmSetup::SData* {
             return CRecordingFileBaseSlm::m_bSetupValid ? &CRecordingFileBaseSlm::m_SlmSetupData : nullptr;
         }});
}

void CRecordingFileServices::setRecordingThread(CThrdRecording* pThread)
{
    m_pThread = pThread;
    m_Reporting.setHost(pThread);
    // A long clean-up keeps the thread's queue moving.
    m_Cleanup.setProgressCallback([this](int) {
        if (m_pThread != nullptr)
            m_pThread->pumpMessages();
    });
}

void CRecordingFileServices::setupStorageRootPath(const std::string& strRootPath)
{
    m_Streams.setupRootPath(strRootPath);
    m_Cleanup.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
}

unsigned CRecordingFileServices::handle(const char* pszHandler, const CStdMsg& msg)
{
    unsigned result = 0;
    if (m_Streams.handle(pszHandler, msg, result))
        return result;
    if (std::strcmp(pszHandler, "onAudioVoiceNotePlayNextBlockReq") == 0)
    {
        CVoiceNotePlaynextReqData::SData request{};
        std::memcpy(&request, msg.getpValue(), sizeof(request));
        m_Wave.player().onNextSamplesBlockRequest(request);
        return 0;
    }
    if (std::strcmp(pszHandler, "onAudioVoiceNotePlayDebugBlockClear") == 0)
    {
        m_Wave.player().onDebugBlockClear(msg.getUInt());
        return 0;
    }
    if (std::strcmp(pszHandler, "onAudioVoiceNotePlayIsBlockFilledReq") == 0)
    {
        const CVoiceNotePlayDebugBlockStatus::SData status = m_Wave.player().onDebugGetBlockStatus(msg.getUInt());
        CStdMsg answer(CParams::VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_RESP, REC);
        answer.setValue64ByRef(&status);
        ICommQSCore()->send(answer);
        return 0;
    }
    if (std::strcmp(pszHandler, "onMsgSohStreamData") == 0)
    {
        if (msg.hasPayload())
            m_Soh.soh().writeStateOfHealthData(*static_cast<const CRecordingStateOfHealthData::SData*>(msg.getpValue()));
        return 0;
    }
    if (std::strcmp(pszHandler, "onReportingMsg") == 0)
        return static_cast<unsigned>(m_Reporting.onReportingMsg(msg));
    if (std::strcmp(pszHandler, "onAudioVoiceNoteDelete") == 0)
    {
        if (msg.hasPayload())
            m_Wave.file().removeTemporaryVoiceMicWaveFile(*static_cast<const CRecordingPathSetup::SData*>(msg.getpValue()));
        return 0;
    }
    return m_Acoustics.handle(pszHandler, msg);
}

void CLogStreamFileWriter::setMeasurementUuid(const UUID& uuid)
{
    uuidBytes(uuid, CNMStreamingRecordingFile::m_measurement_uuid);
}
}  // namespace Qor_Engine
