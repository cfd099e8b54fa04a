/*
 * Completes each audio file setup inside its message and passes the message on to the recording
 * thread. completeAndForward checks the payload, completeSetup fills in hardware, general, path
 * and format data, and CAudioEventPath adds event number and folder for event-driven recordings.
 * The data handler reads the same event path, so once the event limit is passed, setups, data and
 * stops are all held back until resetFileIndex.
 */
#include "Core/Recording/AudioFileSetupHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/StartTime.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CAudioFileSetupHandler AudioFileSetupHandlerObj;
CAudioFileDataHandler AudioFileDataHandlerObj;

// The last folder is cut to MAX_EVENTS, since 100 folders of 100 would otherwise end at 10000.
const std::array<CAudioEventPath::SRange, 100> CAudioEventPath::m_FolderIdx = [] {
    std::array<SRange, 100> a{};
    for (uint32_t i = 0; i < a.size(); ++i)
        a[i] = {i * EVENTS_PER_FOLDER + 1, i + 1 < a.size() ? (i + 1) * EVENTS_PER_FOLDER : MAX_EVENTS};
    return a;
}();

// The counters start at 0 because setup increments before use, so the first event is number 1.
void CAudioEventPath::reset()
{
    m_u32EventsInFolder = 0;
    m_u32Event = 0;
    m_u32Folder = 0;
    m_bContinuation = false;
}

bool CAudioEventPath::setup(CRecordingAudioSetup::SData* pSetup)
{
    if (m_u32Event > MAX_EVENTS)
        return true;
    // A continuation file belongs to the event already running, so it gets the same number and
    // folder again.
    if (!m_bContinuation)
    {
        // The increment stays even when the setup is refused: the counter then stands at 10000,
        // which is what isLimitPassed reports from there on.
        if (++m_u32Event > MAX_EVENTS)
            return false;
        // Event 101 raises the count to 101, so it restarts at 1 and the folder index goes from 0
        // to 1, the range 101 to 200.
        if (++m_u32EventsInFolder > EVENTS_PER_FOLDER)
        {
            m_u32EventsInFolder = 1;
            ++m_u32Folder;
        }
    }
    CRecordingPathSetup::SData& path = pSetup->PathSetup;
    path.EventRecording = 1;
    // Sample position to milliseconds at 96000 positions per second, independent of the file's
    // SampleRate: 48000 gives 500. Multiplying first keeps the fractions of a second.
    // GeneralSetup.StartTime must already be filled in.
    path.EventTime = pSetup->GeneralSetup.StartTime + static_cast<int64_t>(pSetup->SamplePos * 1000 / 96000);
    path.EventCount = m_u32Event;
    const SRange& range = m_FolderIdx[m_u32Folder < m_FolderIdx.size() ? m_u32Folder : m_FolderIdx.size() - 1];
    // The two index fields carry the first and last event number of the folder, so event 150 gives
    // 101 and 200.
    path.EventFolderIdx = range.u32First;
    path.EventFolderSubIdx = range.u32Last;
    return true;
}

bool CAudioFileSetupHandler::registerObjectToDispatcher()
{
    return registerMyParams({CParams::RECORDING_AUDIO_START, CParams::RECORDING_AUDIO_SPLITTING});
}

void CAudioFileSetupHandler::resetFileIndex()
{
    m_u32FileIndex = 0;
    m_EventPath.reset();
}

bool CAudioFileSetupHandler::isAnyMarkerActive()
{
    for (CParams::Enum e : {CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE,
                            CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
                            CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
                            CParams::SLM_MARKER_LVL_ACTIVE, CParams::SLM_MARKER_PERIODIC_ACTIVE})
        if (ParamData.getValue(e) == 1)
            return true;
    return false;
}

bool CAudioFileSetupHandler::isEventSetupActive()
{
    const uint32_t u32Mode = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_MODE);
    return u32Mode == CRecordingAudioMode::EVENTS || u32Mode == CRecordingAudioMode::MARKERS;
}

bool CAudioFileSetupHandler::completeSetup(CParams::Enum eId, CRecordingAudioSetup::SData* pSetup)
{
    // Checked first, so a refused setup changes neither the file index nor the payload.
    if (m_EventPath.isLimitPassed())
        return false;
    CRecordingFcnBase::fillHwSetupBuffer(&pSetup->HwSetup);
    CRecordingFcnBase::fillGeneralSetupBuffer(&pSetup->GeneralSetup);
    SavePathObj.fillMeasSeriesPosition();
    SavePathObj.get(&pSetup->PathSetup);
    // A start followed by two splits gives the files 1, 2 and 3; the next start begins at 1 again.
    if (eId == CParams::RECORDING_AUDIO_SPLITTING)
    {
        m_EventPath.setContinuation(true);
        ++m_u32FileIndex;
    }
    else
    {
        m_EventPath.setContinuation(false);
        m_u32FileIndex = 1;
    }
    // Written after fillGeneralSetupBuffer has had the same struct, so these two values are the
    // ones that stay.
    pSetup->GeneralSetup.FileNumber = m_u32FileIndex;
    pSetup->GeneralSetup.StartTime = StartTime.get();
    bool bForward = true;
    if (isMeasFunctionActive(CMeasFunction::SLM))
    {
        // Needs both an active marker and a mode that records by event; otherwise the path setup
        // stays without event data and the counters do not move.
        if (isAnyMarkerActive() && isEventSetupActive())
            bForward = m_EventPath.setup(pSetup);
        pSetup->AudioFormat = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_FORMAT);
        pSetup->SampleRate = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE);
        pSetup->Adpcm0dBFS = ParamData.getValue(CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS);
    }
    else if (isMeasFunctionActive(CMeasFunction::REVERBERATION_TIME))
    {
        pSetup->AudioFormat = CRecordingAudioFormat::INT_24BIT;
        pSetup->SampleRate = CRecordingAudioSampleRate::KHZ_48;
    }
    else
    {
        pSetup->AudioFormat = CRecordingAudioFormat::COMPRESSED_ADPCM;
        pSetup->SampleRate = CRecordingAudioSampleRate::KHZ_12;
        pSetup->Adpcm0dBFS = 0;
    }
    return bForward;
}

void CAudioFileSetupHandler::completeAndForward(CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    if (!msg.hasPayload() || pValue == nullptr || u32Available < sizeof(CRecordingAudioSetup::SData))
    {
        ZEL_LOG(ERROR, "CAudioFileSetupHandler: audio setup without its payload");
        return;
    }
    // The cast allows writing into the message's own payload, so the message forwarded below
    // carries the completed setup.
    auto* pSetup = static_cast<CRecordingAudioSetup::SData*>(const_cast<void*>(pValue));
    try
    {
        if (!completeSetup(msg.getParam(), pSetup))
            return;
    }
    catch (const CSavePathException& e)
    {
        // Only this file is given up; the exception ends here and the message is not forwarded.
        ZEL_LOG(ERROR, "Audio file not opened: %s", e.what());
        return;
    }
    CoreOutbox.sendToRecording(msg);
}

bool CAudioFileDataHandler::registerObjectToDispatcher()
{
    return registerMyParams({CParams::RECORDING_AUDIO_DATA, CParams::RECORDING_AUDIO_STOP});
}

void CAudioFileDataHandler::forward(CStdMsg& msg)
{
    // Without this check, data and stops would follow a setup that was never forwarded.
    if (!AudioFileSetupHandlerObj.eventPath().isLimitPassed())
        CoreOutbox.sendToRecording(msg);
}
}  // namespace Qor_Engine
