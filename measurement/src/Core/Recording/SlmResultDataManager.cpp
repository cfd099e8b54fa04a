/*
 * Holds the current level-meter result in m_pResult and moves it between the signal processing,
 * the temporary storage and the recording thread. A new result gets its header and save path, is
 * copied into m_pResult and written to storage; reports go out as heap copies, so changes made for
 * a report stay out of the held result. At a load the way is reversed: storage is read, the header
 * is refilled from the current settings and the result is sent to the signal processing. Series
 * and sound-insulation data share the storage object, whose selected table must be put back after
 * each switch.
 */
#include "Core/Recording/SlmResultDataManager.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/SiVisibleSeriesPosition.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "DataTypeBase.h"
#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CSlmResultDataManager SlmResultDataManagerObj;

namespace
{
// Negative zero marks a value as undefined. It compares equal to 0.0f, so only the sign bit tells
// the two apart, and zeroing memory does not produce it.
constexpr float UNDEF_FLOAT = -0.0f;
constexpr uint32_t OVERLOAD = 2;

bool isSoundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

// Null for a block smaller than a whole result, so callers need to test only the pointer.
CSlmResult::SData* resultOf(hheapobj_t h)
{
    return h.getAllocatedSize() >= sizeof(CSlmResult::SData) ? static_cast<CSlmResult::SData*>(h.dataptr())
                                                             : nullptr;
}

// Returns an empty handle when the heap has no block. The caller owns the copy until it goes out
// with a message.
hheapobj_t copyOnHeap(const CSlmResult::SData& result)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSlmResult::SData));
    if (h.dataptr() == nullptr)
        return hheapobj_t();
    std::memcpy(h.dataptr(), &result, sizeof(result));
    return h;
}

void sendResultMsg(hheapobj_t h)
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SLM_RESULT, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDspBypassChecks(msg);
}

// The used flag of a position also lives in its wideband and spectrum parts.
void copyPositionUsedFlag(CSlmResult::SData& result)
{
    // Written by byte offset into reserved fields of the two parts. It has to run before the
    // result is copied or stored, or the copies lack the flag.
    auto* pBytes = reinterpret_cast<uint8_t*>(&result);
    pBytes[offsetof(CSlmResult::SData, WbData) + offsetof(CRecordingSlmWbData::SData, Reserved1)] =
        result.PositionEnabled;
    pBytes[offsetof(CSlmResult::SData, SpectrumData) + offsetof(CSlmResultSpectrumData::SData, Reserved)] =
        result.PositionEnabled;
}
// These pin the layout the stored bytes depend on: a member that shifts one of the three fields
// stops the build.
static_assert(offsetof(CSlmResult::SData, WbData) + offsetof(CRecordingSlmWbData::SData, Reserved1) == 3164);
static_assert(offsetof(CSlmResult::SData, SpectrumData) + offsetof(CSlmResultSpectrumData::SData, Reserved) == 3328);
static_assert(offsetof(CSlmResult::SData, PositionEnabled) == 12092);
}  // namespace

CSlmResultDataManager::CSlmResultDataManager() : m_pResult(std::make_unique<CSlmResult::SData>())
{
    // The levels are plain 0 after this, not UNDEF_FLOAT; resetWorkingDataStructs sets the
    // undefined marks.
    std::memset(m_pResult.get(), 0, sizeof(CSlmResult::SData));
}

void CSlmResultDataManager::setSavedState()
{
    CSaveButtonStateHandler::setSavedState();
}

void CSlmResultDataManager::setUnsavedState()
{
    CSaveButtonStateHandler::setUnsavedState();
}

// The family's questions.

bool CSlmResultDataManager::isFinalReportAllowed()
{
    // Relies on the order of CTimerMode: the modes before REPEATED give one final result, REPEATED
    // and those after it do not.
    return ParamData.getValue(CParams::SLM_TIMER_MODE) < CTimerMode::REPEATED;
}

bool CSlmResultDataManager::isResultEnd()
{
    // A single timer always reports an end result. In the other modes a result is the last one
    // only while the measurement is stopping or saving; until then getReportingParam chooses the
    // repeat parameter.
    return RunStatusManager.getStatus() == CRunStatusManager::STOPPING || RunStatusManager.isMeasurementSaving() ||
           ParamData.getValue(CParams::SLM_TIMER_MODE) == CTimerMode::SINGLE;
}

CParams::Enum CSlmResultDataManager::getReportingParam()
{
    return isResultEnd() ? CParams::SLM_REPORT_RESULT_END : CParams::SLM_REPORT_RESULT_REPEAT;
}

bool CSlmResultDataManager::isRecordingData()
{
    // The audio mode is asked through its handler, whose getValue is overridden, and not read from
    // the parameter memory. A repeated timer counts as recording even with log and audio off.
    if (ParamData.getValue(CParams::SLM_RECORDING_ON) == 1 ||
        SlmRecordingAudioModeHandler.getValue(CParams::SLM_RECORDING_AUDIO_MODE) != 0)
        return true;
    return !isFinalReportAllowed();
}

void CSlmResultDataManager::fillPathFromSavePath(CRecordingPathSetup::SData& path)
{
    // The series index is brought up to date before the path is read. SavePathObj.get can throw,
    // and the callers of this method in this class catch it.
    SlmRecordingManager.fillMeasSeriesIdx();
    SavePathObj.get(&path);
}

// Adapts a copy that is about to be sent; the path must be filled already, as the report index
// comes from it. A MeasSeriesPos of 4 gives ReportIndex 4, NONE gives 1.
void CSlmResultDataManager::prepareReportSetup(CSlmResult::SData& result, bool bAddSignals)
{
    CRecordingPathSetup::SData& path = result.Setup.PathSetup;
    result.Setup.GeneralSetup.ReportIndex = path.MeasSeriesPos != CRecordingPathSetup::NONE ? path.MeasSeriesPos : 1;
    path.PushLock = 0;
    path.MeasIdxFcn = 0;
    std::memset(result.Setup.GeneralSetup.ReportComment, 0, sizeof(result.Setup.GeneralSetup.ReportComment));
    const bool bFinal = isFinalReportAllowed();
    if (bFinal)
    {
        // One byte longer than the field, so a comment that fills the field completely still has
        // room for its terminator; the field itself then holds none.
        char szComment[sizeof(result.Setup.GeneralSetup.ReportComment) + 1] = {};
        ReportComment.getString(szComment, sizeof(szComment));
        std::memcpy(result.Setup.GeneralSetup.ReportComment, szComment, sizeof(result.Setup.GeneralSetup.ReportComment));
    }
    // In the remaining case the signal list already in the setup is kept. For a rebuild the count
    // is set to 0 first, because the fill methods append.
    if (bFinal || bAddSignals)
    {
        result.Setup.NumOfSignals = 0;
        fillWbSignals(result.Setup);
    }
}

void CSlmResultDataManager::sendProvisionalToRecording(CSlmResult::SData& result)
{
    // A repeated timer's cycles, a series and sound insulation report while
    // they run; without a log the measurement has no folder yet.
    if (isSoundInsulation() || !isFinalReportAllowed() || ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == 1 ||
        ParamData.getValue(CParams::SLM_RECORDING_ON) != 1 || !RunStatusManager.isMeasurementRunning() ||
        RunStatusManager.getStatus() == CRunStatusManager::STOPPING)
        return;
    // Works on the caller's result only; m_pResult and its valid state are not touched.
    fillInHeaderData(result);
    try
    {
        SavePathObj.peek(&result.Setup.PathSetup);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Provisional SLM result without a save path: %s", e.what());
        return;
    }
    copyPositionUsedFlag(result);
    // The result file is made of the database's tables. Marked as reported:
    // after a power loss the next start finishes its files, and loads it as
    // the saved result. The stop's result is written over it as today.
    const bool bStoredToReport = m_Storage.isStoredToReport();
    // The mark is set just for this write and put back before the outcome is tested, so a failed
    // write does not leave it changed.
    m_Storage.setStoredToReport(true);
    const bool bWritten = m_Storage.write(result);
    m_Storage.setStoredToReport(bStoredToReport);
    if (!bWritten)
        return;
    const hheapobj_t h = copyOnHeap(result);
    CSlmResult::SData* pResult = resultOf(h);
    if (pResult == nullptr)
        return;
    // The storage was written before this, so the changes for the report and the status below
    // exist only in the heap copy.
    prepareReportSetup(*pResult, false);
    // Status 0, a single measurement's result, as a report period's: the
    // recording thread tells it from the rows of a report by that.
    pResult->Setup.ReportStatus = CSlmResultReportStatus::STATUS_0;
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SLM_REPORT_RESULT_REPEAT, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}

void CSlmResultDataManager::sendResultToRecording(bool bAddSignals)
{
    const hheapobj_t h = copyOnHeap(*m_pResult);
    CSlmResult::SData* pResult = resultOf(h);
    if (pResult == nullptr)
        return;
    try
    {
        fillPathFromSavePath(pResult->Setup.PathSetup);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "SLM_REPORT_RESULT_END not sent: %s", e.what());
        // No message has taken the block, so it is released here. The result also stays unsaved,
        // since the mark and the button state are set only after sending.
        h.free();
        return;
    }
    prepareReportSetup(*pResult, bAddSignals);
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SLM_REPORT_RESULT_END, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
    m_Storage.setStoredToReport(true);
    // Writes the held result, not the copy prepared for the report. The mark has to be set before,
    // so that the next loadResult shows the result as saved.
    m_Storage.write(*m_pResult);
    setSavedState();
}

// Clears the storage of the active measurement function only; the results of the other one
// survive. resetAllResults clears both.
void CSlmResultDataManager::resetResult()
{
    if (isSoundInsulation())
        m_Storage.clearSoundInsulation();
    else
        m_Storage.clearSlm();
    resetWorkingDataStructs();
}

void CSlmResultDataManager::resetAllResults()
{
    m_Storage.clearSoundInsulation();
    m_Storage.clearSlm();
    resetWorkingDataStructs();
}

void CSlmResultDataManager::resetWorkingDataStructs()
{
    CSlmResult::SData& r = *m_pResult;
    std::memset(&r, 0, sizeof(r));
    // Needed after the memset: zeroed levels would read as real values of 0 dB instead of
    // undefined ones.
    std::fill(std::begin(r.WbData.Levels), std::end(r.WbData.Levels), UNDEF_FLOAT);
    for (CSpectrumData::SData& spectrum : r.SpectrumData.Spectra)
    {
        std::fill(std::begin(spectrum.Band), std::end(spectrum.Band), UNDEF_FLOAT);
        spectrum.Wb1 = spectrum.Wb2 = UNDEF_FLOAT;
    }
    const uint32_t u32Resolution = ParamData.getValue(CParams::SLM_SPECTRUM_OCTRES);
    r.Setup.SpectrumOctRes = u32Resolution;
    // A resolution outside the table gives 0 valid bands instead of an index past its end.
    r.SpectrumData.NumValidBands =
        u32Resolution < CTwelfthSpectrumOctRes::ENUM_N ? CTwelfthSpectrumOctRes::m_u32NumBandsTable[u32Resolution] : 0;
    setResultInvalid();
    // An empty result leaves nothing to save. The signal processing is told to reset only while no
    // measurement runs, as it would otherwise lose the running one.
    setSavedState();
    if (!RunStatusManager.isMeasurementRunning())
        CoreOutbox.sendToDsp(CParams::SLM_RESET_DSP_RESULT, 0u);
}

void CSlmResultDataManager::updateMeasurementOverlaod()
{
    // Only the value 2 counts as an overload; any other range violation is reported as 0. Reads
    // m_pResult, so the result must be in place before the call.
    const uint32_t u32Overload = m_pResult->SpectrumData.RangeViolation == OVERLOAD ? 1 : 0;
    ParamData.setValue(CParams::MEASUREMENT_OVERLOAD, &u32Overload, sizeof(u32Overload));
    CoreOutbox.sendToAllUis(CParams::MEASUREMENT_OVERLOAD, u32Overload);
}

hheapobj_t CSlmResultDataManager::getResultOnMsgHeap()
{
    return copyOnHeap(*m_pResult);
}

void CSlmResultDataManager::sendResultToDsp()
{
    const hheapobj_t h = getResultOnMsgHeap();
    if (h.dataptr() != nullptr)
        sendResultMsg(h);
}

// Results of the signal processing.

void CSlmResultDataManager::fillInHeaderData(CSlmResult::SData& result)
{
    CRecordingSlmSetup::SData& setup = result.Setup;
    // These two belong to the single result and not to the settings, so they are carried across
    // the refill of the general setup.
    const int32_t i32Position = setup.GeneralSetup.ReportIndex;
    const uint8_t u8UsedColumn = setup.GeneralSetup.Reserved3;
    CRecordingFcnBase::fillHwSetupBuffer(&setup.HwSetup);
    CRecordingFcnBase::fillGeneralSetupBuffer(&setup.GeneralSetup);
    setup.GeneralSetup.ReportIndex = i32Position;
    setup.GeneralSetup.Reserved3 = u8UsedColumn;
    CSlmRecordingManager::setUseUtcInTextFiles(setup);
    CSlmRecordingManager::fillIntervalsAndTimer(setup);
    CSlmRecordingManager::fillKSet(setup);
    CSlmRecordingManager::fillLevelSettings(setup);
    CSlmRecordingManager::fillSpectrumSetup(setup);
    setup.AudioClockShift = 0;
    setup.HasClockShift = 0;
    // The fill methods append, so a list that came with the result has to be emptied first.
    setup.NumOfSignals = 0;
    fillWbSignals(setup);
}

// The common first step of the store methods. It changes the caller's result too, which is how the
// header and path get back to the caller.
void CSlmResultDataManager::setupResult(CSlmResult::SData& result)
{
    fillInHeaderData(result);
    try
    {
        fillPathFromSavePath(result.Setup.PathSetup);
    }
    catch (const std::exception& e)
    {
        // The result is kept; only its report has no folder.
        ZEL_LOG(WARNING, "SLM result without a save path: %s", e.what());
    }
    // Before the copy, so that the held result and the one the caller stores carry the same flag.
    copyPositionUsedFlag(result);
    std::memcpy(m_pResult.get(), &result, sizeof(result));
    setResultValid();
}

// For a result that is reported at once: it is marked as reported in storage, and the save button
// is left alone. storeResult is the counterpart for a result the user still has to save.
void CSlmResultDataManager::storeResultAndGetSetupData(CSlmResult::SData& result)
{
    setupResult(result);
    m_Storage.setStoredToReport(true);
    m_Storage.write(result);
}

void CSlmResultDataManager::storeResult(CSlmResult::SData& result)
{
    setupResult(result);
    m_Storage.write(*m_pResult);
    setUnsavedState();
}

void CSlmResultDataManager::storeSeriesDataAndGetSetup(CSlmResult::SData& result)
{
    setupResult(result);
    m_Storage.writeSeries(result);
    // The path is changed after the series is written, so neither the storage nor m_pResult sees
    // these values; they serve only the caller's report.
    CRecordingPathSetup::SData& path = result.Setup.PathSetup;
    path.MeasSeriesPos = CRecordingPathSetup::NONE;
    path.PushLock = 0;
    // Position 1 starts the series and resets the index; later positions keep the one they have.
    if (result.Setup.GeneralSetup.ReportIndex == 1)
        path.MeasIdxFcn = 0;
    if (path.SiBaseMeasurement != CSiBaseMeasurement::OFF)
        path.Resumed = 1;
}

// The same position and index change for a result already on the message heap; PushLock and
// Resumed keep their values.
void CSlmResultDataManager::changePathForSeriesReport(hheapobj_t hResult)
{
    CSlmResult::SData* pResult = resultOf(hResult);
    if (pResult == nullptr)
        return;
    pResult->Setup.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
    if (pResult->Setup.GeneralSetup.ReportIndex == 1)
        pResult->Setup.PathSetup.MeasIdxFcn = 0;
}

// Loading stored results.

void CSlmResultDataManager::loadResult()
{
    CSlmResult::SData& r = *m_pResult;
    try
    {
        if (!m_Storage.read(r))
        {
            // Nothing stored is a normal case: the result is invalid and there is nothing to save.
            // After a failed read below, the save state is left as it was.
            setResultInvalid();
            setSavedState();
            return;
        }
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Loading SLM temp result failed: %s", e.what());
        setResultInvalid();
        return;
    }
    ParamData.setValue(CParams::SLM_TIMER_VAL, &r.WbData.Interval, sizeof(r.WbData.Interval));
    // The stored header gives way to one made from the current settings; ReportIndex and Reserved3
    // keep their stored values.
    fillInHeaderData(r);
    setResultValid();
    if (m_Storage.isStoredToReport())
        setSavedState();
    else
        setUnsavedState();
    updateMeasurementOverlaod();
    sendResultToDsp();
    ZEL_LOG(INFO, "Stored SLM result loaded and sent to the signal processing");
}

int CSlmResultDataManager::getNumOfSeriesPositions(CSiTopMenuSelect::Enum eView)
{
    // The table name is state shared by the storage calls. Without the restore, the next read or
    // write would go to the table of this view.
    m_Storage.setSeriesTableName(eView);
    const int i32Count = m_Storage.getNumOfPositions();
    m_Storage.restoreCurrentTableName();
    return i32Count;
}

int CSlmResultDataManager::getNumOfSiSeriesPositions(CSiBaseMeasurement::Enum eBase)
{
    m_Storage.setSiSeriesTableName(eBase);
    const int i32Count = m_Storage.getNumOfPositions();
    m_Storage.restoreCurrentTableName();
    return i32Count;
}

bool CSlmResultDataManager::getSeriesPositionData(CSlmResult::SData& result, int i32Position)
{
    std::memset(&result, 0, sizeof(result));
    return m_Storage.readSeriesPosition(result, i32Position);
}

// Gives the parameter of the first view with this base measurement, or UNDEF when no view has it;
// callers must test for that before they write it.
CParams::Enum CSlmResultDataManager::getNumOfPositionsParam(CSiBaseMeasurement::Enum eBase)
{
    for (uint32_t u32View = 0; u32View < CSiTopMenuSelect::ENUM_N; ++u32View)
        if (CSiTopMenuSelect::m_eBaseMeasurementTable[u32View] == eBase)
            return CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32View];
    return CParams::UNDEF;
}

// Positions must be fetched starting with 1: that call loads the series setup into m_pResult, and
// the later ones take their header from there. Returns an empty handle when the heap has no block,
// and throws when the position cannot be read.
hheapobj_t CSlmResultDataManager::getSeriesResultOnMsgHeap(int i32Position)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSlmResult::SData));
    CSlmResult::SData* pResult = resultOf(h);
    if (pResult == nullptr)
        return hheapobj_t();
    try
    {
        if (i32Position == 1)
        {
            // Overwrites the held result; from here on it serves as the template for the series.
            CSlmResult::SData& r = *m_pResult;
            std::memset(&r, 0, sizeof(r));
            if (SavePathObj.isResumeMode())
                SavePathObj.get(&r.Setup.PathSetup);
            m_Storage.readSeriesSetup(r);
            fillInHeaderData(r);
        }
        // Header first, then the position's own data over it; the other way round the template
        // would erase the position.
        std::memcpy(pResult, m_pResult.get(), sizeof(*pResult));
        if (!m_Storage.readSeriesPosition(*pResult, i32Position))
            throw CSlmTempLoadException("could not get SLM series position from data base");
    }
    catch (const std::exception& e)
    {
        // The block has no other owner yet, so it is released before the error goes on to the
        // caller.
        h.free();
        throw std::runtime_error(e.what());
    }
    pResult->Setup.PathSetup.MeasSeriesPos = i32Position;
    pResult->Setup.GeneralSetup.ReportIndex = i32Position;
    // Positions from 1 on are single measurements of the series and get STATUS_3; position 0, the
    // one loadSiAverage reads too, gets STATUS_4.
    pResult->Setup.ReportStatus = i32Position > 0 ? CSlmResultReportStatus::STATUS_3 : CSlmResultReportStatus::STATUS_4;
    return h;
}

void CSlmResultDataManager::sendVisiblePositionToDsp(int i32Positions)
{
    const uint32_t u32Shown = SiVisibleSeriesPosition().get();
    // With no position chosen, the one after the last is shown: 3 stored positions give 4.
    CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION,
                         u32Shown != 0 ? u32Shown : static_cast<uint32_t>(i32Positions + 1));
}

void CSlmResultDataManager::sendB2InL2WithValidOrDefaultValues(const CSiSpectrumData::SData* pRecord, bool bValid)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiSpectrumData::SData));
    auto* pB2 = static_cast<CSiSpectrumData::SData*>(h.dataptr());
    if (pB2 == nullptr)
        return;
    // A missing or invalid record is sent as undefined levels with Valid 0, so that the signal
    // processing does not go on showing an earlier B2.
    if (bValid && pRecord != nullptr)
        std::memcpy(pB2, pRecord, sizeof(*pB2));
    else
    {
        std::fill(std::begin(pB2->Spectrum.Band), std::end(pB2->Spectrum.Band), UNDEF_FLOAT);
        pB2->Spectrum.Wb1 = pB2->Spectrum.Wb2 = UNDEF_FLOAT;
        pB2->NumOfAverages = 0;
        pB2->Valid = 0;
    }
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::SI_SEND_B2_MEAS_IN_L2, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDsp(msg);
}

void CSlmResultDataManager::loadSeries()
{
    try
    {
        m_Storage.restoreCurrentTableName();
        // A negative count is treated as an empty series.
        const int i32Positions = std::max(m_Storage.getNumOfPositions(), 0);
        // Set to 0 first and to the real count only after the whole series went out, so a load
        // that fails on the way leaves 0.
        MeasSeriesFolderIdxObj.set(0);
        if (i32Positions == 0)
            CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_RESET, 0u);
        else
        {
            CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_LOAD_START, 0u);
            // Ascending from 1, as getSeriesResultOnMsgHeap requires. The results must lie between
            // LOAD_START and LOAD_END: two positions give start, 1, 2, end.
            for (int i = 1; i <= i32Positions; ++i)
                sendResultMsg(getSeriesResultOnMsgHeap(i));
            CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_LOAD_END, 0u);
            sendVisiblePositionToDsp(i32Positions);
            setResultValid();
            MeasSeriesFolderIdxObj.set(i32Positions);
        }
        // Done for an empty L2 series as well, since B2 has its own table.
        if (isSoundInsulation() && isTopMenuSelectionL2(ParamData.getValue(CParams::SI_TOP_MENU_SELECT)))
        {
            if (getNumOfSiSeriesPositions(CSiBaseMeasurement::B2) <= 0)
                sendB2InL2WithValidOrDefaultValues(nullptr, false);
            else
            {
                CSiSpectrumData::SData b2{};
                const bool bValid = SiAverageManager().loadB2Average(b2) && b2.Valid == 1;
                sendB2InL2WithValidOrDefaultValues(&b2, bValid);
            }
        }
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(WARNING, "Loading SLM temp series failed: %s", e.what());
    }
}

void CSlmResultDataManager::loadSiAverage(CSiBaseMeasurement::Enum eBase)
{
    try
    {
        const CParams::Enum ePositions = getNumOfPositionsParam(eBase);
        const int i32Positions = std::max(getNumOfSiSeriesPositions(eBase), 0);
        if (ePositions != CParams::UNDEF)
        {
            const uint32_t u32Positions = static_cast<uint32_t>(i32Positions);
            // Published before the data is read, so the displays get the count even when it is 0
            // or no average can be loaded.
            ParamData.setValue(ePositions, &u32Positions, sizeof(u32Positions));
            CoreOutbox.sendToAllUis(ePositions, u32Positions);
        }
        // A buffer of its own keeps the result in m_pResult out of this.
        auto pResult = std::make_unique<CSlmResult::SData>();
        std::memset(pResult.get(), 0, sizeof(CSlmResult::SData));
        // The setup has to be read before position 0. Each way out of this method puts the current
        // table name back.
        if (!m_Storage.readSiSeriesSetup(*pResult, eBase) || !m_Storage.readSeriesPosition(*pResult, 0))
        {
            m_Storage.restoreCurrentTableName();
            return;
        }
        CTopMenuBuffer topMenu;
        // The top menu is switched to eBase just while the average manager takes the result, and
        // restored right after.
        topMenu.setNew(eBase);
        SiAverageManager().setSlmResult(*pResult);
        topMenu.restore();
        m_Storage.restoreCurrentTableName();
    }
    catch (const std::exception& e)
    {
        m_Storage.restoreCurrentTableName();
        ZEL_LOG(WARNING, "reporting SI SLM series position failed: %s", e.what());
    }
}

// The levels of a report.

void CSlmResultDataManager::fillWbSignals(CRecordingSlmSetup::SData& setup)
{
    if (isSoundInsulation())
        fillSoundInsulationWbSignals(setup);
    else if (CSlmRecordingManager::isSelectAllSignals())
        fillAllWbSignals(setup);
    else
        fillSellectedWbSignals(setup);
}

void CSlmResultDataManager::fillAllWbSignals(CRecordingSlmSetup::SData& setup)
{
    // The running values of a level are reported with the level itself.
    for (uint32_t m = 0; m < CSlmLevelType::ENUM_N; ++m)
        if (CSlmSignalList::isLoggableWithAll(m) && CSlmSignalList::requiredClass(m) != CSlmLevelType::DX_PREVIOUS)
            CSlmSignalList::addSignal(setup, m);
}

void CSlmResultDataManager::fillSellectedWbSignals(CRecordingSlmSetup::SData& setup)
{
    // A level chosen twice appears once, and unused entries are skipped, so the list can be
    // shorter than the selection.
    for (unsigned i = 0; i < CRecordingSelectedSignals::SIGNALS_N; ++i)
        if (const uint32_t u32Type = CSlmSignalList::selection(i); CSlmSignalList::isLoggable(u32Type))
            CSlmSignalList::addSignal(setup, u32Type);
}

void CSlmResultDataManager::fillSoundInsulationWbSignals(CRecordingSlmSetup::SData& setup)
{
    // Empties the list itself, unlike the other two fill methods. The result is two levels: LZFMAX
    // or LZEQ, then LAEQ.
    setup.NumOfSignals = 0;
    CSlmSignalList::addSignal(setup, SiAverageManager().isRubberBall() ? CSlmLevelType::LZFMAX : CSlmLevelType::LZEQ);
    CSlmSignalList::addSignal(setup, CSlmLevelType::LAEQ);
}
}  // namespace Qor_Engine
