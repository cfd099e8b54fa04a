/*
 * Moves a finished speech-transmission measurement from post-processing into the core database and
 * back out to the recording thread. The three handlers at the end feed the manager in the order
 * set-up, cycles, average, and m_u32StoreState drops cycles or averages that arrive without a
 * set-up. Saving and loading rebuild heap payloads from the kept set-up, the last cycle and the
 * stored rows, so the row count is refreshed first. The recording manager works beside this: it
 * configures the signal processing before a run and uses a progress popup to tell ambient-noise
 * runs from index runs.
 */
#include "Core/Recording/StipaResultDataManager.h"

#include "Core/CoreOutbox.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/Stipa/StipaAmbientNoise.h"
#include "Core/Stipa/StipaResults.h"
#include "Core/Time/TimeStampParam.h"
#include "DSP/STIPA/STIPAOctaveBands.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CStipaResultDataManager StipaResultDataManagerObj;
CStipaRecordingManager StipaRecordingManagerObj;
CStipaResultSetupHandler StipaResultSetupHandler;
CStipaResultCycleHandler StipaResultCycleHandler;
CStipaResultAverageHandler StipaResultAverageHandler;

namespace
{
// The ambient-noise handlers own the set-up time; the report only reads it.
const CTimeStampParamReadOnly AmbientNoiseTime(CParams::STIPA_AN_TIME_LOWER, CParams::STIPA_AN_TIME_UPPER);

// Indexed by the member number of STIPA_AN_MEASURE_TIME, so the order must follow that set. The
// assertion catches a change in the number of members, but not a change in their order.
constexpr uint32_t kau32AmbientNoiseMs[] = {5000, 10000, 15000, 30000, 60000, 90000, 120000, 300000, 600000};
static_assert(std::size(kau32AmbientNoiseMs) == CStipaAnMeasureTime::ENUM_N);

// Null when the message carries no payload, no memory or fewer bytes than TData, so a handler
// never reads past a short buffer. A larger buffer is accepted.
template <class TData>
TData* payloadOf(CStdMsg& msg)
{
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        if (h.dataptr() != nullptr && h.getAllocatedSize() >= sizeof(TData))
            return static_cast<TData*>(h.dataptr());
    }
    return nullptr;
}

// A fresh payload filled by fill; a failure gives the buffer back.
template <class TData, class TFill>
hheapobj_t filledRecord(const char* pszFull, TFill fill)
{
    hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
    if (h.dataptr() == nullptr)
        throw CStipaResultDataException(pszFull);
    try
    {
        // Zeroed first, so fields that fill leaves alone reach the receiver as zero and not as old
        // heap contents.
        std::memset(h.dataptr(), 0, sizeof(TData));
        fill(*static_cast<TData*>(h.dataptr()));
    }
    catch (...)
    {
        // The fill functions read the database and may throw; without this the buffer would leak,
        // since the caller never gets the handle.
        h.free();
        throw;
    }
    return h;
}

void sendPayload(CCoreOutbox::ETarget eTarget, CParams::Enum eId, hheapobj_t h)
{
    CStdMsg msg(eId, MFCORE, h);
    CoreOutbox.send(eTarget, msg);
}

void sendToPostProc(CParams::Enum eId, uint32_t u32Value)
{
    CoreOutbox.sendToPostProcBypassChecks(eId, u32Value);
}
}  // namespace

// ---------------------------------------------------------------------------
// Storing what the post-processing reports

void CStipaResultDataManager::fillInHeaderData(CStipaReportSetup::SData& setup)
{
    CRecordingFcnBase::fillHwSetupBuffer(&setup.HwSetup);
    // Kept aside because the general buffer is filled as a whole on the next line, while the start
    // time of the measurement has to survive.
    const int64_t i64Start = setup.GeneralSetup.StartTime;
    CRecordingFcnBase::fillGeneralSetupBuffer(&setup.GeneralSetup);
    // Integer division cuts the start time down to a whole multiple of 1000: 12345 / 1000 * 1000
    // gives 12000.
    setup.GeneralSetup.StartTime = i64Start / 1000 * 1000;
    setup.Edition = ParamData.getValue(CParams::STIPA_EDITION);
    setup.StiUnit = ParamData.getValue(CParams::UNITS_STI);
    setup.NoiseAdded = ParamData.getValue(CParams::STIPA_NOISE_ADDED);
    StipaNoiseSpectrumLZeqHandler.getAmbientNoiseSpectrum(&setup.AmbientNoise);
    setup.AmbientNoiseTime = AmbientNoiseTime.get();
    setup.AmbientNoiseSource = ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SOURCE);
}

void CStipaResultDataManager::storeReportSetup(CStipaReportSetup::SData& setup)
{
    // The old result loses its validity before its rows are deleted, and the new one becomes valid
    // only in storeAverage. A measurement that stops half way therefore never shows as a result.
    setResultInvalid();
    m_Storage.clear();
    // Needed after clear(), which leaves the series tables selected; the header and the following
    // cycles would otherwise go there.
    m_Storage.setReportTableName();
    fillInHeaderData(setup);
    SavePathObj.get(&setup.PathSetup);
    setup.PathSetup.PushLock = 0;
    m_Storage.writeHeader(setup);
    // Copied after the header data and path are filled in, because getSetupOnMsgHeap and the later
    // writeHeader start from this copy.
    m_Setup = setup;
    m_u32StoreState = SETUP_STORED;
}

void CStipaResultDataManager::storeCycle(const CStipaReportCycle::SData& cycle)
{
    if (m_u32StoreState == NO_SETUP)
    {
        ZEL_LOG(WARNING, "received STIPA cycle result without having setup data");
        return;
    }
    m_Storage.writeCycle(cycle);
    // Keeps the cycle in its unconverted unit, which spares getCycleOnMsgHeap a database read when
    // this cycle is requested.
    m_LastCycle = cycle;
    m_u32StoreState = CYCLE_STORED;
}

void CStipaResultDataManager::storeAverage(CStipaReportCycle::SData& average)
{
    if (m_u32StoreState == NO_SETUP)
    {
        ZEL_LOG(WARNING, "received STIPA cycle result without having setup data");
        return;
    }
    // The cycle number doubles as the row number, so this places the average in its own row, where
    // readAvrg looks for it.
    average.Cycle = CDataBlobModel::AVERAGE_ID;
    m_Storage.writeAvrg(average);
    m_LastAverage = average;
    setResultValid();
    SaveButtonStatus().setText(CSaveButtonState::SAVE_DATA_AVAILABLE);
    // Closes the measurement: another cycle or average is dropped with a warning until the next
    // set-up arrives.
    m_u32StoreState = NO_SETUP;
}

void CStipaResultDataManager::resetResult()
{
    m_Storage.clear();
    setResultInvalid();
    SaveButtonStatus().setText(CSaveButtonState::SAVE);
}

void CStipaResultDataManager::updateNumOfDbEntries()
{
    m_Storage.setReportTableName();
    const int i32Count = m_Storage.getNumOfDbEntries();
    // A failed count is -1; cast directly it would become 4294967295 and send the cycle loops far
    // beyond the stored rows.
    m_u32NumOfDbEntries = i32Count > 0 ? static_cast<uint32_t>(i32Count) : 0u;
}

// ---------------------------------------------------------------------------
// Payloads

void CStipaResultDataManager::convertStiUnit(CStipaReportCycle::SData& cycle)
{
    cycle.Sti.Value = CStipaUnit::convert(cycle.Sti.Value);
    cycle.StiCorrected.Value = CStipaUnit::convert(cycle.StiCorrected.Value);
}

// Starts from the kept set-up but takes the noise option, unit, comment and save path anew, so
// changes made between measuring and saving reach the report.
hheapobj_t CStipaResultDataManager::getSetupOnMsgHeap()
{
    return filledRecord<CStipaReportSetup::SData>(
        "could not get heap buffer for STIPA result setup data", [this](CStipaReportSetup::SData& d) {
            d = m_Setup;
            d.NoiseAdded = ParamData.getValue(CParams::STIPA_NOISE_ADDED);
            d.StiUnit = ParamData.getValue(CParams::UNITS_STI);
            // One byte longer than the field, so a comment that fills the field still has room for
            // a terminating zero here. The copy takes just the field's size, so the field itself
            // may end without one.
            char szComment[sizeof(d.GeneralSetup.ReportComment) + 1] = {};
            ReportComment.getString(szComment, sizeof(szComment));
            std::memcpy(d.GeneralSetup.ReportComment, szComment, sizeof(d.GeneralSetup.ReportComment));
            // The series index has to be set before the path is fetched, as it is part of what
            // SavePathObj holds; NONE applies when the series is switched off.
            SavePathObj.setMeasSeriesIdx(StipaMeasSeriesEnableHandler.getValue(CParams::STIPA_MEAS_SERIES_ENABLED) == 1
                                             ? MeasSeriesFolderIdxObj.get()
                                             : CRecordingPathSetup::NONE);
            SavePathObj.get(&d.PathSetup);
            d.PathSetup.SiBaseMeasurement = 0;
            d.PathSetup.PushLock = 0;
        });
}

hheapobj_t CStipaResultDataManager::getCycleOnMsgHeap(int i32Cycle)
{
    return filledRecord<CStipaReportCycle::SData>("could not get heap buffer for STIPA cycle result",
                                                  [this, i32Cycle](CStipaReportCycle::SData& d) {
                                                      // The kept cycle is used only if its number matches;
                                                      // any other is read from its row, and a missing row
                                                      // throws through filledRecord.
                                                      if (m_LastCycle.Cycle == static_cast<uint32_t>(i32Cycle))
                                                          d = m_LastCycle;
                                                      else
                                                          m_Storage.readCycle(d, i32Cycle);
                                                      // Converts the payload copy only. The kept cycle and
                                                      // the stored row stay unconverted, so repeated
                                                      // requests do not convert twice.
                                                      convertStiUnit(d);
                                                  });
}

hheapobj_t CStipaResultDataManager::getAverageOnMsgHeap()
{
    return filledRecord<CStipaReportCycle::SData>("could not get heap buffer for STIPA series average result",
                                                  [this](CStipaReportCycle::SData& d) {
                                                      m_Storage.readAvrg(d);
                                                      // A single row means there are no cycles beside the
                                                      // average, so the payload is marked as a single
                                                      // measurement instead of an average.
                                                      if (m_Storage.getNumOfDbEntries() == 1)
                                                          d.Cycle = SINGLE_MEASUREMENT;
                                                      convertStiUnit(d);
                                                  });
}

// ---------------------------------------------------------------------------
// Loading and the report

void CStipaResultDataManager::loadResult()
{
    try
    {
        m_Storage.setReportTableName();
        m_Storage.readHeader(m_Setup);
        // The stored header holds only the start time and sensor data; the remaining set-up fields
        // come from the current parameters.
        fillInHeaderData(m_Setup);
        updateNumOfDbEntries();
        if (m_u32NumOfDbEntries == 1)
        {
            sendPayload(CCoreOutbox::POST_PROC_BYPASS_CHECKS, CParams::STIPA_REPORT_AVERAGE, getAverageOnMsgHeap());
        }
        else
        {
            sendToPostProc(CParams::STIPA_REPORT_LOAD_START, 0);
            // Forces every cycle to be read from the database. Otherwise a cycle kept from an
            // earlier measurement could match a requested number and be sent in place of the
            // stored one.
            m_LastCycle.Cycle = NO_CYCLE;
            // The count includes the average, so 4 rows mean cycles 1, 2 and 3. The cycles must be
            // numbered without gaps, or the read throws and the load ends as failed.
            for (uint32_t i = 1; i < m_u32NumOfDbEntries; ++i)
                sendPayload(CCoreOutbox::POST_PROC_BYPASS_CHECKS, CParams::STIPA_REPORT_CYCLE,
                            getCycleOnMsgHeap(static_cast<int>(i)));
            sendToPostProc(CParams::STIPA_REPORT_LOAD_FINISH, 0);
        }
        setResultValid();
        // The flag was restored by readHeader above, so a result already reported before a restart
        // is not offered as unsaved again.
        SaveButtonStatus().setText(m_Storage.isStoredToReport() ? CSaveButtonState::SAVE
                                                                : CSaveButtonState::SAVE_DATA_AVAILABLE);
    }
    catch (const std::exception& ex)
    {
        setResultInvalid();
        // 1 reports a failed load, 0 a completed one. It is also sent when the failure came before
        // the load start.
        sendToPostProc(CParams::STIPA_REPORT_LOAD_FINISH, 1);
        ZEL_LOG(INFO, "%s", ex.what());
    }
}

void CStipaResultDataManager::sendResultToRecording(bool)
{
    try
    {
        updateNumOfDbEntries();
        if (m_u32NumOfDbEntries > 0)
        {
            // The report receives set-up, cycles, average in this order. If a payload fails after
            // the first ones were sent, the abort message below follows them.
            sendPayload(CCoreOutbox::RECORDING, CParams::STIPA_REPORT_SETUP, getSetupOnMsgHeap());
            for (uint32_t i = 1; i < m_u32NumOfDbEntries; ++i)
                sendPayload(CCoreOutbox::RECORDING, CParams::STIPA_REPORT_CYCLE, getCycleOnMsgHeap(static_cast<int>(i)));
            sendPayload(CCoreOutbox::RECORDING, CParams::STIPA_REPORT_AVERAGE, getAverageOnMsgHeap());
        }
        SaveButtonStatus().setText(CSaveButtonState::SAVE);
        // Set before the header is written again, because the record takes its flags at that
        // moment; this is how the saved state outlasts a restart.
        m_Storage.setStoredToReport(true);
        m_Storage.writeHeader(m_Setup);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(WARNING, "%s", ex.what());
        CoreOutbox.sendToRecording(CParams::STIPA_REPORT_ABORT, 0u);
    }
}

// ---------------------------------------------------------------------------
// The recording manager

uint32_t CStipaRecordingManager::getAmbientNoiseTimerSet(uint32_t u32Mode)
{
    if (u32Mode != 1)
        return CSTIPAOctaveBands::m_STIPAMeasurementTime_ms;
    const uint32_t u32Member = ParamData.getValue(CParams::STIPA_AN_MEASURE_TIME);
    // A member number outside the table falls back to the first entry, 5000 ms; member 3 gives
    // 30000 ms.
    return kau32AmbientNoiseMs[u32Member < CStipaAnMeasureTime::ENUM_N ? u32Member : 0];
}

uint32_t CStipaRecordingManager::setupDspMode()
{
    StipaNoiseSpectrumLZeqHandler.sendSpectrumToPostProc();
    CoreOutbox.sendToPostProcBypassChecks(CParams::STIPA_NOISE_ADDED, ParamData.getValue(CParams::STIPA_NOISE_ADDED));
    CStdMsg sensitivity(CParams::SENSOR_SENSITIVITY, MFCORE, ParamData.getValue(CParams::SENSOR_SENSITIVITY));
    CoreOutbox.sendToPostProcBypassChecks(sensitivity);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_TIMER_MODE, 1u);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_FWTW, 4u);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_OCTRES, 0u);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_RECORDING_ON, 0u);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_RECORDING_AUDIO_MODE, 0u);
    StipaVisibleHandler.lockPostProcForwarding();
    // Read once, so that the mode, the timer length and the returned value that decides on the
    // popup all agree.
    const uint32_t u32Mode = StipaVisibleHandler.getMeasureMode();
    CoreOutbox.sendToDspBypassChecks(CParams::STIPA_MEASURE_MODE, u32Mode);
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_TIMER_SET, getAmbientNoiseTimerSet(u32Mode));
    return u32Mode;
}

hheapobj_t CStipaRecordingManager::getNewSetup()
{
    if (setupDspMode() == 1)
        openAmbientNoiseMeasureProgress();
    return hheapobj_t();
}

void CStipaRecordingManager::abortRecording()
{
    closeAmbientNoiseMeasureProgress();
    // No files were opened: the start counts as closed at once.
    CRecordingFcnBase::abortRecording();
}

void CStipaRecordingManager::openAmbientNoiseMeasureProgress()
{
    // Opens only when no other popup is on top, so it never covers one.
    if (ScreenFocusSelectManagerMf.getTopLayer().Popup.ID == 0)
        ScreenFocusSelectManagerMf.handlePopup(static_cast<CPopups::Enum>(PROGRESS_POPUP),
                                               CScreenFocusSelectManager::POPUP_OPEN);
}

void CStipaRecordingManager::closeAmbientNoiseMeasureProgress()
{
    // Called at every stop and abort. The popup on top is the sign of an ambient-noise run;
    // without it, nothing closes and the measurement index stays as it is.
    if (ScreenFocusSelectManagerMf.getTopLayer().Popup.ID != PROGRESS_POPUP)
        return;
    ScreenFocusSelectManagerMf.handlePopup(static_cast<CPopups::Enum>(PROGRESS_POPUP),
                                           CScreenFocusSelectManager::POPUP_CLOSE);
    // An ambient-noise run saves no measurement.
    SavePathObj.decrMeasIdx();
}

// ---------------------------------------------------------------------------
// Handlers

void CStipaResultSetupHandler::handlePostProcParam(CStdMsg& msg)
{
    auto* pSetup = payloadOf<CStipaReportSetup::SData>(msg);
    if (pSetup == nullptr)
        return;
    try
    {
        StartTime.set(pSetup->GeneralSetup.StartTime);
        // storeReportSetup copies the save path into the set-up, so a path must exist before it
        // runs.
        if (!SavePathObj.isValid())
            SavePathObj.setCreateTimeAtStartup();
        StipaResultDataManagerObj.storeReportSetup(*pSetup);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(WARNING, "STIPA report setup not stored: %s", ex.what());
    }
}

void CStipaResultCycleHandler::handlePostProcParam(CStdMsg& msg)
{
    if (const auto* pCycle = payloadOf<CStipaReportCycle::SData>(msg))
        StipaResultDataManagerObj.storeCycle(*pCycle);
}

void CStipaResultAverageHandler::handlePostProcParam(CStdMsg& msg)
{
    auto* pAverage = payloadOf<CStipaReportCycle::SData>(msg);
    if (pAverage == nullptr)
        return;
    // Stored first: the save steps that follow rely on the result being valid and in the database.
    StipaResultDataManagerObj.storeAverage(*pAverage);
    RunStatusManager.handleSaveButtonPressed();
    SaveDialog().openAtResultReceived();
}
}  // namespace Qor_Engine
