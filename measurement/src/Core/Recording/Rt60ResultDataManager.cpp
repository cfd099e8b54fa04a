/*
 * Takes the reverberation-time messages of the post-processing through small handlers into one
 * manager object, which writes them to the database and later replays them to the recording thread
 * or back to the post-processing. The manager accepts records in the order set-up, data, average
 * and keeps that order with one state value, shared by single measurements and series; a record
 * that comes too early is logged and dropped. Several handlers pass the message on after storing,
 * so changes made in place to its payload travel with it. Save paths and measurement numbers live
 * in SavePathObj and MeasSeriesFolderIdxObj, which must be set before a set-up is stored or sent,
 * because the path is copied from there.
 */
#include "Core/Recording/Rt60ResultDataManager.h"

#include "Core/Recording/MeasSeries.h"
#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Neighbours/SiVisibleSeriesPosition.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/StartTime.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
// Built in this order, destroyed in the reverse one.
CRt60ResultSetupHandler Rt60ResultSetupHandler;
CRt60ResultCycleHandler Rt60ResultCycleHandler;
CRt60ResultAverageHandler Rt60ResultAverageHandler;
CRt60ResultAbortHandler Rt60ResultAbortHandler;
CRt60RecordingAudioModeHandler Rt60RecordingAudioModeHandler;
CRt60MeasSeriesEnableHandler Rt60MeasSeriesEnableHandler;
CRt60MeasSeriesFinishAvrgHandler Rt60MeasSeriesFinishAvrgHandler;
CRt60MeasSeriesFullHandler Rt60MeasSeriesFullHandler;
CRt60MeasSeriesSetupHandler Rt60MeasSeriesSetupHandler;
CRt60MeasSeriesResultHandler Rt60MeasSeriesResultHandler;
CRt60RecordingManager Rt60RecordingManager;
CRt60ResultDataManager Rt60ResultDataManagerObj;
namespace
{

// The record a message carries, or nullptr (logged) when it has none of
// the record's size.
template <class TData>
TData* payloadOf(CStdMsg& msg)
{
    // The size test accepts a larger buffer, since an allocation may be rounded up. The pointer
    // returned leads into the message's own buffer: what a caller changes there is seen by whoever
    // gets the message next.
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        if (h.dataptr() != nullptr && h.getAllocatedSize() >= sizeof(TData))
            return static_cast<TData*>(h.dataptr());
    }
    ZEL_LOG(WARNING, "%s without its %u-byte record dropped", CParams::m_pi8ParamNameTable[msg.getParam()],
            static_cast<unsigned>(sizeof(TData)));
    return nullptr;
}

// A payload buffer for one record, or the exception with the text.
template <class TData>
hheapobj_t allocRecord(const char* pszFull)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
    if (h.dataptr() == nullptr)
        throw CRt60ResultDataException(pszFull);
    return h;
}

// Fills a fresh payload; a failure gives the buffer back before it goes on.
template <class TData, class TFill>
hheapobj_t filledRecord(const char* pszFull, TFill fill)
{
    // The allocation stands outside the try block: when it throws there is no buffer to give back.
    // Inside, fill may throw, for instance on a failed database read.
    hheapobj_t h = allocRecord<TData>(pszFull);
    try
    {
        fill(*static_cast<TData*>(h.dataptr()));
    }
    catch (...)
    {
        // No message has taken the buffer yet, so nobody else would free it.
        h.free();
        throw;
    }
    return h;
}

// The buffer goes out with the message and is not touched here afterwards; callers build it in the
// argument, so a failed fill sends nothing.
void sendPayload(CCoreOutbox::ETarget eTarget, CParams::Enum eId, hheapobj_t h)
{
    CStdMsg msg(eId, MFCORE, h);
    CoreOutbox.send(eTarget, msg);
}

CMeasFunction::Enum currentFunction()
{
    return getCurrentMeasFunction();
}

bool isSoundInsulation()
{
    return currentFunction() == CMeasFunction::SOUND_INSULATION;
}
}  // namespace

// Storing what the post-processing reports.

void CRt60ResultDataManager::fillInHeaderData(CRt60ReportSetup::SData& setup)
{
    // Used for storing and for loading. On a load these lines overwrite what the header row held,
    // so the resolution and the T30, T20, T15 and EDT selections are the current parameters, not
    // those of the time of measuring.
    CRecordingFcnBase::fillHwSetupBuffer(&setup.HwSetup);
    CRecordingFcnBase::fillGeneralSetupBuffer(&setup.GeneralSetup);
    CRt60ReportSetup::cutToWholeSeconds(setup);
    setup.OctaveResolution = ParamData.getValue(CParams::RT60_OCTAVE_RESOLUTION);
    setup.SelectT30 = ParamData.getValue(CParams::RT60_RESULT_SELECT_T30);
    setup.SelectT20 = ParamData.getValue(CParams::RT60_RESULT_SELECT_T20);
    setup.SelectT15 = ParamData.getValue(CParams::RT60_RESULT_SELECT_T15);
    setup.SelectEDT = ParamData.getValue(CParams::RT60_RESULT_SELECT_EDT);
}

// Completes the caller's record in place and keeps a copy, so the payload and m_Setup agree when
// this returns. Changes a caller makes later reach only the payload.
void CRt60ResultDataManager::setupSetup(CRt60ReportSetup::SData& setup)
{
    fillInHeaderData(setup);
    SavePathObj.get(&setup.PathSetup);
    // The push lock belongs to the files being written, not to a report
    // written later from the database.
    setup.PathSetup.PushLock = 0;
    m_Setup = setup;
}

// An unfinished earlier sequence only gives a warning; the new set-up takes its place. The state
// moves on after the header is written, so a throw from writeHeader leaves it as it was.
void CRt60ResultDataManager::storeSetup(CRt60ReportSetup::SData& setup)
{
    if (m_u32StoreState != NO_SETUP)
        ZEL_LOG(WARNING, "last RT result was not stored completely");
    setupSetup(setup);
    m_Storage.writeHeader(m_Setup);
    m_u32StoreState = SETUP_STORED;
}

// The result is marked invalid first, so that a throw from the storage cannot leave the old result
// marked valid over cleared tables.
void CRt60ResultDataManager::storeReportSetup(CRt60ReportSetup::SData& setup)
{
    setResultInvalid();
    const CMeasFunction::Enum eFunction = currentFunction();
    m_Storage.clear(eFunction);
    m_Storage.setReportTableName(eFunction);
    storeSetup(setup);
}

// Unlike storeReportSetup this neither clears tables nor marks the result invalid. Resumed is set
// after storeSetup and so goes only into the record sent on, not into m_Setup or the stored
// header.
void CRt60ResultDataManager::storeSeriesSetup(CRt60ReportSetup::SData& setup)
{
    m_Storage.setSeriesTableName(currentFunction());
    storeSetup(setup);
    // A sound-insulation entry continues in the files it already has.
    if (setup.PathSetup.SiBaseMeasurement != 0)
        setup.PathSetup.Resumed = 1;
}

// Keeps the cycle in memory as well as in the table, which spares getCycleOnMsgHeap a read. After
// cycles 1, 2 and 3 the copy is cycle 3, and a report reads only 1 and 2 from the storage.
void CRt60ResultDataManager::storeCycle(const CRt60ReportCycle::SData& cycle)
{
    if (m_u32StoreState == NO_SETUP)
    {
        ZEL_LOG(WARNING, "received RT cycle result without having setup data");
        return;
    }
    m_Storage.writeCycle(cycle);
    m_LastCycle = cycle;
    m_i32LastCycle = static_cast<int32_t>(cycle.Cycle);
    m_u32StoreState = DATA_STORED;
}

// One position is enough to reach DATA_STORED, which the series average needs. No copy is kept;
// positions are read back from the storage.
void CRt60ResultDataManager::storePosition(const CRt60MeasSeriesPosition::SData& position)
{
    if (m_u32StoreState == NO_SETUP)
    {
        ZEL_LOG(WARNING, "received RT position result without having setup data");
        return;
    }
    m_Storage.writeSeriesPosition(position);
    m_u32StoreState = DATA_STORED;
}

// An average straight after the set-up is refused, as there is nothing it could be the average of.
// Accepting it closes the sequence: a further cycle is dropped until the next set-up. The result
// becomes valid only after the row is written.
void CRt60ResultDataManager::storeAverage(CRt60ReportCycle::SData& cycle)
{
    if (m_u32StoreState != DATA_STORED)
    {
        ZEL_LOG(WARNING, "received RT average result without having any cycle data");
        return;
    }
    cycle.Cycle = CDataBlobModel::AVERAGE_ID;
    m_Storage.writeAvrg(cycle);
    m_Average = cycle;
    setResultValid();
    m_u32StoreState = NO_SETUP;
}

// The average goes through the same write call as the positions and is told apart by its number
// alone. The number is changed in the caller's record, so the recording thread gets it too.
void CRt60ResultDataManager::storePositionAverage(CRt60MeasSeriesPosition::SData& position)
{
    if (m_u32StoreState != DATA_STORED)
    {
        ZEL_LOG(WARNING, "received RT series average result without having any position data");
        return;
    }
    position.Position = CDataBlobModel::AVERAGE_ID;
    m_Storage.writeSeriesPosition(position);
    setResultValid();
    m_u32StoreState = NO_SETUP;
}

// What an abort means depends on the state. After a set-up or data the current function's tables
// are cleared and the result becomes invalid; with no sequence open, stored results and their
// validity stay untouched.
void CRt60ResultDataManager::abortResultStore()
{
    if (m_u32StoreState == NO_SETUP)
    {
        // Nothing of a measurement stored: only the series' last position
        // is concerned (it is discarded).
        sendToPostProc(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION, 1);
        return;
    }
    m_Storage.clear(currentFunction());
    m_u32StoreState = NO_SETUP;
    setResultInvalid();
}

void CRt60ResultDataManager::resetResult()
{
    m_Storage.clear(currentFunction());
    setResultInvalid();
}

// The storage clears one function at a time, so both are named here and the current function plays
// no part.
void CRt60ResultDataManager::resetAllResults()
{
    m_Storage.clear(CMeasFunction::REVERBERATION_TIME);
    m_Storage.clear(CMeasFunction::SOUND_INSULATION);
    setResultInvalid();
}

// Asks the handler and not ParamData, because the handler's getValue turns the stored value into 0
// in a sound insulation or under the permanent ban.
bool CRt60ResultDataManager::isRecordingData()
{
    return Rt60RecordingAudioModeHandler.getValue(CParams::RT60_RECORDING_AUDIO_MODE) != 0;
}

// The report: the stored records to the recording thread.

hheapobj_t CRt60ResultDataManager::getSetupOnMsgHeap()
{
    return filledRecord<CRt60ReportSetup::SData>(
        "could not get heap buffer for RT result setup data", [this](CRt60ReportSetup::SData& d) {
            d = m_Setup;
            // One byte longer than the field, so a comment that fills the field still has room for
            // a terminator here. The copy takes the field's size and leaves the extra byte behind.
            char szComment[sizeof(d.GeneralSetup.ReportComment) + 1] = {};
            ReportComment.getString(szComment, sizeof(szComment));
            std::memcpy(d.GeneralSetup.ReportComment, szComment, sizeof(d.GeneralSetup.ReportComment));
            // The series index must be in SavePathObj before get copies the path below: the series
            // folder's index with series enabled, NONE otherwise.
            SavePathObj.setMeasSeriesIdx(ParamData.getValue(CParams::RT60_MEAS_SERIES_ENABLED) != 0
                                             ? MeasSeriesFolderIdxObj.get()
                                             : CRecordingPathSetup::NONE);
            // The path is fetched anew because it may have changed since the set-up was stored.
            // This overwrites the whole path part, so PushLock has to be cleared again.
            SavePathObj.get(&d.PathSetup);
            d.PathSetup.PushLock = 0;
            if (d.PathSetup.SeriesStarted != 0)
                d.GeneralSetup.Reserved3 = 1;
        });
}

hheapobj_t CRt60ResultDataManager::getCycleOnMsgHeap(int i32Cycle)
{
    return filledRecord<CRt60ReportCycle::SData>("could not get heap buffer for RT cycle result",
                                                 [this, i32Cycle](CRt60ReportCycle::SData& d) {
                                                     // The kept number is -1 when there is no copy, which
                                                     // matches no cycle, as callers count from 1.
                                                     if (i32Cycle == m_i32LastCycle)
                                                         d = m_LastCycle;
                                                     else
                                                         m_Storage.readCycle(d, i32Cycle);
                                                 });
}

hheapobj_t CRt60ResultDataManager::getAverageOnMsgHeap()
{
    return filledRecord<CRt60ReportCycle::SData>("could not get heap buffer for RT series average result",
                                                 [this](CRt60ReportCycle::SData& d) { m_Storage.readAvrg(d); });
}

// Position 0 is the series average; it differs from the others only in the text of the exception.
hheapobj_t CRt60ResultDataManager::getPositionOnMsgHeap(int i32Position)
{
    return filledRecord<CRt60MeasSeriesPosition::SData>(
        i32Position == 0 ? "could not get heap buffer for RT series average result"
                         : "could not get heap buffer for RT position result",
        [this, i32Position](CRt60MeasSeriesPosition::SData& d) { getSeriesPositionData(d, i32Position); });
}

// The final flag makes no difference here. Three stored cycles give five messages: set-up, cycles
// 1 to 3, average. With no cycles, or a negative count for a failed read, nothing is sent.
void CRt60ResultDataManager::sendResultToRecording(bool)
{
    const int i32Cycles = m_Storage.getNumOfCycles();
    if (i32Cycles <= 0)
        return;
    try
    {
        sendPayload(CCoreOutbox::RECORDING, CParams::RT60_REPORT_SETUP, getSetupOnMsgHeap());
        for (int i = 1; i <= i32Cycles; ++i)
            sendPayload(CCoreOutbox::RECORDING, CParams::RT60_REPORT_CYCLE, getCycleOnMsgHeap(i));
        sendPayload(CCoreOutbox::RECORDING, CParams::RT60_REPORT_AVERAGE, getAverageOnMsgHeap());
        // Reached only when every record has gone out; a throw before this leaves the stored mark
        // as it was.
        m_Storage.setStoredToReport(true);
        m_Storage.writeHeader(m_Setup);
    }
    catch (const std::exception& ex)
    {
        // The set-up and some cycles may already be with the recording thread, so it is told to
        // abort the report it has begun.
        ZEL_LOG(WARNING, "%s", ex.what());
        CoreOutbox.sendToRecording(CParams::RT60_REPORT_ABORT, 0u);
    }
}

// Loading a stored result into the post-processing.

void CRt60ResultDataManager::sendToPostProc(CParams::Enum eId, uint32_t u32Value)
{
    CoreOutbox.sendToPostProcBypassChecks(eId, u32Value);
}

void CRt60ResultDataManager::setLoadedTimes(const CRt60ReportSetup::SData& setup, uint32_t u32ElapsedMs)
{
    LoadedMeasurementTime().setLoadedStartTime(setup.GeneralSetup.StartTime);
    LoadedMeasurementTime().setLoadedElapsedTime(u32ElapsedMs);
}

void CRt60ResultDataManager::loadResult()
{
    try
    {
        // The table name comes first, as the reads that follow work on the tables chosen here.
        m_Storage.setReportTableName(currentFunction());
        m_Storage.readHeader(m_Setup);
        fillInHeaderData(m_Setup);
        const int i32Cycles = m_Storage.getNumOfCycles();
        if (i32Cycles < 0)
            throw CTempLoadException("could not get RT cycle from data base");
        sendToPostProc(CParams::RT60_MEAS_SERIES_LOAD_START);
        if (i32Cycles > 0)
        {
            // The kept cycle may belong to another measurement than the tables now selected. With
            // -1 each cycle is read from the storage.
            m_i32LastCycle = -1;
            for (int i = 1; i <= i32Cycles; ++i)
                sendPayload(CCoreOutbox::POST_PROC_BYPASS_CHECKS, CParams::RT60_REPORT_CYCLE, getCycleOnMsgHeap(i));
        }
        // Also after an empty load: the series machine of the post-processing
        // leaves its loading state only with the end.
        sendToPostProc(CParams::RT60_MEAS_SERIES_LOAD_END);
        setLoadedTimes(m_Setup, m_Setup.Duration);
    }
    catch (const std::exception& ex)
    {
        sendToPostProc(CParams::RT60_REPORT_ABORT);
        ZEL_LOG(INFO, "%s", ex.what());
    }
}

// A remembered position wins. Without one (0) the position after the last is shown: 4 stored
// positions give 5.
void CRt60ResultDataManager::sendVisiblePositionToPostProc(int i32Positions)
{
    const uint32_t u32Visible = SiVisibleSeriesPosition().get();
    sendToPostProc(CParams::RT60_MEAS_SERIES_VISIBLE_POSITION,
                   u32Visible != 0 ? u32Visible : static_cast<uint32_t>(i32Positions) + 1);
}

// Two separate try blocks, as the failures end differently. Before anything is sent, a failure
// resets the series and returns; while positions are going out, it sends an abort and the loaded
// times are still set.
void CRt60ResultDataManager::loadSeries()
{
    int i32Positions = 0;
    try
    {
        m_Storage.setSeriesTableName(currentFunction());
        m_Storage.readHeader(m_Setup);
        fillInHeaderData(m_Setup);
        i32Positions = m_Storage.getNumOfPositions();
        if (i32Positions < 0)
            throw CTempLoadException("RT position read from database failed");
        // Stays 0 until all positions and the load end are sent; only then does it take their
        // number, for example 4.
        MeasSeriesFolderIdxObj.set(0);
    }
    catch (const std::exception& ex)
    {
        sendToPostProc(CParams::RT60_MEAS_SERIES_RESET);
        ZEL_LOG(INFO, "%s", ex.what());
        return;
    }
    if (i32Positions > 0)
    {
        try
        {
            sendToPostProc(CParams::RT60_MEAS_SERIES_LOAD_START);
            for (int i = 1; i <= i32Positions; ++i)
                sendPayload(CCoreOutbox::POST_PROC_BYPASS_CHECKS, CParams::RT60_MEAS_SERIES_REP_POSITION,
                            getPositionOnMsgHeap(i));
            sendToPostProc(CParams::RT60_MEAS_SERIES_LOAD_END);
            sendVisiblePositionToPostProc(i32Positions);
            MeasSeriesFolderIdxObj.set(i32Positions);
        }
        catch (const std::exception& ex)
        {
            sendToPostProc(CParams::RT60_REPORT_ABORT);
            ZEL_LOG(INFO, "%s", ex.what());
        }
    }
    setLoadedTimes(m_Setup, CRecordingPathSetup::NONE);
}

// Selects the series tables as a side effect, and they stay selected for later calls on the
// storage.
int CRt60ResultDataManager::getNumOfSeriesPositions()
{
    m_Storage.setSeriesTableName(currentFunction());
    return m_Storage.getNumOfPositions();
}

// Bytes the storage does not fill are 0 rather than leftovers of the caller's buffer.
void CRt60ResultDataManager::getSeriesPositionData(CRt60MeasSeriesPosition::SData& position, int i32Position)
{
    std::memset(&position, 0, sizeof(position));
    m_Storage.readSeriesPosition(position, i32Position);
}

void CRt60ResultDataManager::loadSiAverage()
{
    try
    {
        const int i32Positions = getNumOfSeriesPositions();
        // A failed count of -1 becomes 0, as the parameter is unsigned and would otherwise show a
        // huge number.
        const uint32_t u32Positions = i32Positions > 0 ? static_cast<uint32_t>(i32Positions) : 0u;
        ParamData.setValue(CParams::SI_NUM_OF_POSITIONS_T2, &u32Positions, sizeof(u32Positions));
        CoreOutbox.sendToAllUis(CParams::SI_NUM_OF_POSITIONS_T2, u32Positions);
        CRt60MeasSeriesPosition::SData average{};
        getSeriesPositionData(average, 0);
        // The average manager files the result under the current entry.
        const uint32_t u32Menu = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
        const uint32_t u32T2 = CSiTopMenuSelect::T2;
        // T2 is selected just for the call below, then the user's entry is put back; otherwise the
        // average would be filed under whatever entry happens to be open.
        ParamData.setValue(CParams::SI_TOP_MENU_SELECT, &u32T2, sizeof(u32T2));
        SiAverageManager().setRt60Result(average);
        ParamData.setValue(CParams::SI_TOP_MENU_SELECT, &u32Menu, sizeof(u32Menu));
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(WARNING, "reporting SI SLM series position failed: %s", ex.what());
    }
}

// The recording manager of the function.

hheapobj_t CRt60RecordingManager::getNewSetup()
{
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_CURSOR_MODE, 1u);
    return hheapobj_t();
}

// The function test comes first: in a sound insulation this is false whatever the stored mode
// says.
bool CRt60RecordingManager::isRecordingOn()
{
    return isMeasFunctionActive(CMeasFunction::REVERBERATION_TIME) &&
           ParamData.getValue(CParams::RT60_RECORDING_AUDIO_MODE) != 0;
}

// With no audio recording the base class does the whole abort. Otherwise the files are deleted and
// the number is given back; a failed delete is logged and does not stop the second step.
void CRt60RecordingManager::abortRecording()
{
    if (!isRecordingOn())
    {
        CRecordingFcnBase::abortRecording();
        return;
    }
    try
    {
        RecordingManagerObj.deleteRecordedFiles();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(WARNING, "%s", ex.what());
    }
    // The measurement took its number from one of two counters; in a series the folder index goes
    // back, else the measurement index.
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        MeasSeriesFolderIdxObj.decrement();
    else
        SavePathObj.decrMeasIdx();
}

// RT60_RECORDING_AUDIO_MODE.

bool CRt60RecordingAudioModeHandler::isAudioRecordingForbidden()
{
    return GlobalStateA.isSet(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
}

uint32_t CRt60RecordingAudioModeHandler::getValue(CParams::Enum eId)
{
    // Only the answer is 0; the stored value is left alone and counts again once the function or
    // the ban has changed.
    if (isSoundInsulation() || isAudioRecordingForbidden())
        return 0;
    return CCoreParamHandler::getValue(eId);
}

void CRt60RecordingAudioModeHandler::handleUiParam(CStdMsg& msg)
{
    // Under the ban a request for 1 is stored and sent out as 0, so the user interface that asked
    // sees its switch go back.
    if (isAudioRecordingForbidden())
        msg.setUInt(0);
    storeAndSendToAllUis(msg);
    // A new message with the core as sender, made after the value may have been forced to 0, so
    // the signal processing gets what was stored.
    CStdMsg toDsp(msg.getParam(), MFCORE, msg.getUInt());
    CoreOutbox.sendToDsp(toDsp);
}

void CRt60RecordingAudioModeHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Answers with the effective value, which can be 0 while 1 is stored.
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

void CRt60RecordingAudioModeHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    // A remote client gets an error instead of a silent 0. Switching off is still accepted under
    // the ban.
    if (msg.getUInt() == 1 && isAudioRecordingForbidden())
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::AUDIO_REC_PERMANENTLY_DISABLED);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

// The result messages of the post-processing.

void CRt60ResultSetupHandler::handlePostProcParam(CStdMsg& msg)
{
    CRt60ReportSetup::SData* pSetup = payloadOf<CRt60ReportSetup::SData>(msg);
    if (pSetup == nullptr)
        return;
    try
    {
        // Must run before the store, which copies the path out of SavePathObj into the set-up.
        SavePathObj.handleSoundInsulation();
        Rt60ResultDataManagerObj.storeReportSetup(*pSetup);
        // Skipped when storing throws. The message is not passed on: a single measurement reaches
        // the recording thread through sendResultToRecording.
        StartTime.addTimeSinceStart(pSetup->Duration);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "%s", ex.what());
    }
}

void CRt60ResultCycleHandler::handlePostProcParam(CStdMsg& msg)
{
    if (const auto* pCycle = payloadOf<CRt60ReportCycle::SData>(msg))
        Rt60ResultDataManagerObj.storeCycle(*pCycle);
}

void CRt60ResultAverageHandler::handlePostProcParam(CStdMsg& msg)
{
    if (auto* pCycle = payloadOf<CRt60ReportCycle::SData>(msg))
        Rt60ResultDataManagerObj.storeAverage(*pCycle);
}

void CRt60ResultAbortHandler::handlePostProcParam(CStdMsg& msg)
{
    // The manager is cleaned up first, and the abort is passed on below whatever state it was in.
    Rt60ResultDataManagerObj.abortResultStore();
    // A stop before the first decay leaves nothing to save and no save
    // dialog; without a word the user would not know why.
    if (RunStatusManager.getStatus() == CRunStatusManager::STOPPING &&
        ParamData.getValue(CParams::RT60_NUM_OF_CYCLES) == 0)
        PopupManager.storePopup(CPopupWindow::RT60_NO_DECAY, nullptr, nullptr);
    CoreOutbox.sendToRecording(msg);
}

void CRt60MeasSeriesSetupHandler::handlePostProcParam(CStdMsg& msg)
{
    CRt60ReportSetup::SData* pSetup = payloadOf<CRt60ReportSetup::SData>(msg);
    if (pSetup == nullptr)
        return;
    try
    {
        SavePathObj.handleSoundInsulation();
        // The path is copied during the store, so the index of an earlier series must be gone by
        // then.
        SavePathObj.setMeasSeriesIdx(CRecordingPathSetup::NONE);
        Rt60ResultDataManagerObj.storeSeriesSetup(*pSetup);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "%s", ex.what());
        // After a failed store the recording thread hears nothing of this set-up.
        return;
    }
    // Changes only the payload about to be sent; the copy kept by the manager and the stored
    // header were made before.
    if (!isSoundInsulation())
        pSetup->PathSetup.SeriesStarted = 0;
    CoreOutbox.sendToRecording(msg);
}

void CRt60MeasSeriesResultHandler::handlePostProcParam(CStdMsg& msg)
{
    // Both messages carry the same record type, so the parameter id alone tells a position from
    // the average.
    CRt60MeasSeriesPosition::SData* pPosition = payloadOf<CRt60MeasSeriesPosition::SData>(msg);
    if (pPosition == nullptr)
        return;
    if (msg.getParam() == CParams::RT60_MEAS_SERIES_REP_POSITION)
    {
        Rt60ResultDataManagerObj.storePosition(*pPosition);
    }
    else
    {
        // Sets the position number to that of the average before the record goes to the average
        // manager and the recording thread.
        Rt60ResultDataManagerObj.storePositionAverage(*pPosition);
        if (isSoundInsulation())
            SiAverageManager().setRt60Result(*pPosition);
    }
    CoreOutbox.sendToRecording(msg);
}

void CRt60MeasSeriesFullHandler::handlePostProcParam(CStdMsg&)
{
    // The message's content is not read; its arrival is the event.
    PopupManager.storePopup(CPopupWindow::MEASUREMENT_SERIES_FULL, nullptr, nullptr);
}

void CRt60MeasSeriesFinishAvrgHandler::handlePostProcParam(CStdMsg&)
{
    MeasSeriesButtonEventHandlerObj.onSeriesFinished();
}
}  // namespace Qor_Engine
