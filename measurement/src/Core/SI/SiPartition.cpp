#include "Core/SI/SiPartition.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SiAverageManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/SI/PartitionStartTime.h"
#include "Core/SI/SiSettings.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "MeasFcnOfParams.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <cstring>

namespace Qor_Engine
{
CSiDeleteMeasSeriesHandler SiDeleteMeasSeriesHandler;
CSiVisibleSeriesPosition SiVisibleSeriesPositionObj;

namespace
{
constexpr uint32_t kPartitionBits = CGlobalStateSetA::MEAS_SERIES_ACTIVE | CGlobalStateSetA::SI_PARTITION_ACTIVE;

bool isPartitionBitSet()
{
    return GlobalStateA.isSet(CGlobalStateSetA::SI_PARTITION_ACTIVE);
}

uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}

void store(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}
}  // namespace

namespace SiTopMenu
{
uint32_t current()
{
    return stored(CParams::SI_TOP_MENU_SELECT);
}

CMeasFunction::Enum baseFunctionOf(uint32_t u32Selection)
{
    return u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eBaseMeasFunctionTable[u32Selection]
                                                   : CMeasFunction::SOUND_INSULATION;
}

CSiBaseMeasurement::Enum baseMeasurementOf(uint32_t u32Selection)
{
    return u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eBaseMeasurementTable[u32Selection]
                                                   : CSiBaseMeasurement::OFF;
}

CParams::Enum positionsParamOf(uint32_t u32Selection)
{
    return u32Selection < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32Selection]
                                                   : CParams::UNDEF;
}

CRecordingPathSetup::SData pathRecordOf(CSiBaseMeasurement::Enum eBase)
{
    CRecordingPathSetup::SData record{};
    SavePathObj.get(&record);
    record.MeasFunction = eBase < CSiBaseMeasurement::ENUM_N ? CSiBaseMeasurement::m_eBaseMeasFunctionTable[eBase]
                                                             : CMeasFunction::SOUND_INSULATION;
    record.SiBaseMeasurement = eBase;
    record.MeasSeriesPos = CRecordingPathSetup::NONE;
    return record;
}

bool sendDeleteMeasurement(CSiBaseMeasurement::Enum eBase)
{
    CRecordingPathSetup::SData record{};
    try
    {
        record = pathRecordOf(eBase);
    }
    catch (const CSavePathException& ex)
    {
        ZEL_LOG(DEBUG, "SI series of base measurement %u not deleted: %s", static_cast<unsigned>(eBase), ex.what());
        return false;
    }
    const hheapobj_t h = hheapobj_t::alloc(sizeof(record));
    if (h.dataptr() == nullptr)
        return false;
    std::memcpy(h.dataptr(), &record, sizeof(record));
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::DELETE_MEASUREMENT, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
    return true;
}
}  // namespace SiTopMenu

// ---------------------------------------------------------------------------
// Partition button, start and end.

void CPartitionBtnPressedHandler::handleUiParam(CStdMsg& /*msg*/)
{
    if (RunStatusManager.isMeasurementRunning())
        return;
    if (m_bActive)
    {
        ZEL_LOG(DEBUG, "open partition end popup");
        PopupManager.storePopup(
            CPopupWindow::END_PARTITION,
            new CTypedEmit<CPartitionBtnPressedHandler>(*this, &CPartitionBtnPressedHandler::onEndPopupEmit),
            new CTypedConfirm<CPartitionBtnPressedHandler>(*this, &CPartitionBtnPressedHandler::onEndPopupConfirm));
        return;
    }
    if (!StorageSelectorObj.hasMedium())
    {
        SaveDialog().openDiskMissingPartitionPopup();
        return;
    }
    if (ResumeMeasurementHandler().getValue() == -1)
        openStartPartitionPopup();
}

void CPartitionBtnPressedHandler::initGlobalState()
{
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        updateGlobalState();
}

void CPartitionBtnPressedHandler::openStartPartitionPopup()
{
    SavePathObj.setCreateTimeToNow();
    ScreenFocusSelectManagerMf.handlePopup(CPopups::AUTO_SAVE_PARTITION, CScreenFocusSelectManager::POPUP_OPEN);
}

void CPartitionBtnPressedHandler::onEndPopupConfirm(CPopupButton::Enum eButton)
{
    if (eButton != CPopupButton::OK)
    {
        ZEL_LOG(DEBUG, "partition stays active");
        return;
    }
    m_bEndRequested = true;
    ZEL_LOG(DEBUG, "trigger end partition");
    if (isMappedMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
    {
        triggerPartitionFinish();
        return;
    }
    // The series-finish handler ends the partition once the series has.
    m_bFinishPending = true;
    MeasSeriesButtonEventHandler().triggerMeasSeriesFinish();
}

void CPartitionBtnPressedHandler::triggerPartitionFinish()
{
    m_bFinishPending = false;
    if (CSiFinalReportHandler::areDataAvailable())
    {
        ZEL_LOG(DEBUG, "trigger partition report");
        SiAverageManagerObj.sendAveragesToPostProc();
        RunStatusManager.setBlockFileCloseEvent(false);
        RunStatusManager.handleSaveButtonPressed();
        CoreOutbox.sendToPostProcBypassChecks(CParams::SI_PARTITION_FINISH, 0u);
        return;
    }
    ZEL_LOG(DEBUG, "partition has no data -> no report generated");
    if (SavePathObj.isInUse())
        SiTopMenu::sendDeleteMeasurement(CSiBaseMeasurement::OFF);
    deactivatePartition();
    SavePathObj.decrMeasIdx();
}

void CPartitionBtnPressedHandler::activatePartition()
{
    ZEL_LOG(DEBUG, "set partition active");
    m_bActive = true;
    updateGlobalState();
    CoreOutbox.sendToPostProcBypassChecks(CParams::SI_PARTITION_ACTIVATE, 0u);
    SavePathObj.startMeasSeries();
    PartitionStartTime.setStartToNow();
    switch (SiTopMenu::baseFunctionOf(SiTopMenu::current()))
    {
    case CMeasFunction::SLM:
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_RESET, 0u);
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_ACTIVATE, 0u);
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, -1);
        break;
    case CMeasFunction::REVERBERATION_TIME:
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_RESET, 0u);
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_ACTIVATE, 0u);
        break;
    default:
        break;
    }
    clearAllMeasurements();
}

void CPartitionBtnPressedHandler::deactivatePartition()
{
    ZEL_LOG(DEBUG, "set partition inactive");
    m_bActive = false;
    m_bEndRequested = false;
    SavePathObj.setSeriesMode(false);
    SavePathObj.clearResumeMode();
    updateGlobalState();
    SiVisibleSeriesPositionObj.reset();
    SilentStop.exec();
}

void CPartitionBtnPressedHandler::clearAllMeasurements()
{
    for (uint32_t u32Entry = 0; u32Entry < CSiTopMenuSelect::ENUM_N; ++u32Entry)
    {
        const CParams::Enum eId = CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32Entry];
        if (eId != CParams::UNDEF)
            store(eId, 0);
    }
    SlmResultDataManager().resetResult();
    Rt60ResultDataManager().resetResult();
    SiAverageManagerObj.resetResult();
}

void CPartitionBtnPressedHandler::updateGlobalState()
{
    if (m_bActive)
        GlobalStateA.setBits(kPartitionBits);
    else
        GlobalStateA.clearBits(kPartitionBits);
    GlobalStateA.publish();
    SaveButtonStatus().setText(m_bActive ? CSaveButtonState::END_PARTITION : CSaveButtonState::START_PARTITION);
}

void CPartitionBtnPressedHandler::forget()
{
    m_bActive = false;
    m_bFinishPending = false;
    m_bEndRequested = false;
}

void CPartitionStartResponseHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getUInt() != CPopupButton::OK)
    {
        SavePathObj.decrMeasIdx();
        return;
    }
    PartitionBtnPressedHandlerObj.activatePartition();
    CoreOutbox.sendToPostProc(msg);
}

void CPartitionFinishHandler::handlePostProcParam(CStdMsg& /*msg*/)
{
    CoreOutbox.sendToRecording(CParams::SI_IMPORT_RESET_EXPLORER_LIST, 0u);
    PartitionBtnPressedHandlerObj.deactivatePartition();
}

bool CPartitionParamsHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SI_IMPACT_SOURCE, CParams::SI_FACADE_METHOD,
                                               CParams::SI_PARTITION_TYPE, CParams::SI_STANDARD};
    return registerMyParams(kaeIds);
}

void CPartitionParamsHandler::handleUiParam(CStdMsg& msg)
{
    overwriteWithCurrentValueIfRunning(msg);
    if (hasValueChanged(msg))
        PartitionBtnPressedHandlerObj.clearAllMeasurements();
    const CParams::Enum eId = msg.getParam();
    const uint32_t u32Value = msg.getUInt();
    storeAndSendToAllUis(eId, u32Value);
    CoreOutbox.sendToPostProc(eId, u32Value);
    // Nothing for the signal processing when the value was replaced.
    CoreOutbox.sendToDsp(eId, u32Value);
}

// ---------------------------------------------------------------------------
// Top menu.

bool CTopMenuSelectHandler::registerObjectToDispatcher()
{
    m_u32Requested = SiTopMenu::current();
    return registerMyParam(CParams::SI_TOP_MENU_SELECT);
}

bool CTopMenuSelectHandler::isParamChangeForbidden(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    const uint32_t u32Function =
        eId < CParams::ENUM_N ? CMeasFcnOfParams::m_MeasFunctionTable[eId] : CMeasFcnOfParams::ALL_MEAS_FUNCTIONS;
    const bool bActive = u32Function == CMeasFcnOfParams::ALL_MEAS_FUNCTIONS || u32Function == getCurrentMeasFunction();
    return bActive && RunStatusManager.isMeasurementRunning();
}

void CTopMenuSelectHandler::handleUiParam(CStdMsg& msg)
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) || PartitionBtnPressedHandlerObj.isEndRequested())
    {
        CStdMsg back = CCoreOutbox::makeMsg(CParams::SI_TOP_MENU_SELECT, getValue(CParams::SI_TOP_MENU_SELECT),
                                            CCoreOutbox::CLIENT_ALL);
        CoreOutbox.sendToAllUis(back);
        return;
    }
    overwriteWithCurrentValueIfRunning(msg);
    const uint32_t u32Stored = SiTopMenu::current();
    m_u32Requested = msg.getUInt();
    m_bFunctionChanged = SiTopMenu::baseFunctionOf(m_u32Requested) != SiTopMenu::baseFunctionOf(u32Stored);
    CStdMsg toPostProc = CCoreOutbox::makeMsg(CParams::SI_TOP_MENU_SELECT, m_u32Requested, msg.getClient());
    CoreOutbox.sendToPostProc(toPostProc);
    // A selection that stays as it is has no series to wait for.
    if (m_u32Requested != u32Stored && isSeriesFinishNecessary())
    {
        m_bSelectionChangePending = true;
        MeasSeriesButtonEventHandler().triggerMeasSeriesFinish();
        return;
    }
    takeSelectionOver();
}

bool CTopMenuSelectHandler::isSeriesFinishNecessary() const
{
    return isPartitionBitSet() && SiTopMenu::baseMeasurementOf(SiTopMenu::current()) != CSiBaseMeasurement::OFF;
}

void CTopMenuSelectHandler::sendMeasurementSeriesEnable(bool bEnable)
{
    const uint32_t u32Value = bEnable ? 1u : 0u;
    switch (SiTopMenu::baseFunctionOf(SiTopMenu::current()))
    {
    case CMeasFunction::SLM:
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_ENABLED, u32Value);
        break;
    case CMeasFunction::REVERBERATION_TIME:
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_ENABLED, u32Value);
        break;
    default:
        break;
    }
}

void CTopMenuSelectHandler::takeSelectionOver()
{
    const uint32_t u32Selection = m_u32Requested;
    if (m_bFunctionChanged)
        sendMeasurementSeriesEnable(false);
    store(CParams::SI_TOP_MENU_SELECT, u32Selection);
    CoreOutbox.sendToAllUis(CParams::SI_TOP_MENU_SELECT, u32Selection);
    CoreOutbox.sendToDsp(CParams::SI_TOP_MENU_SELECT, u32Selection);
    const CMeasFunction::Enum eFunction = SiTopMenu::baseFunctionOf(u32Selection);
    if (eFunction == CMeasFunction::SLM)
    {
        CoreOutbox.sendToAllUis(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY, 0u);
        SiToggleLiveValuesVisibilityHandlerObj.setVisible(false);
    }
    if (m_bFunctionChanged)
    {
        RunStatusManager.resetPauseAtMeasFunctionChange();
        CoreOutbox.sendToPostProcBypassChecks(CParams::MEAS_FUNCTION, static_cast<uint32_t>(eFunction));
        CoreOutbox.sendToDspBypassChecks(CParams::MEAS_FUNCTION, static_cast<uint32_t>(eFunction));
        sendMeasurementSeriesEnable(true);
        m_bFunctionChanged = false;
    }
    else
    {
        updateDsp(u32Selection);
        if (eFunction == CMeasFunction::SLM)
            updateAdjBand8dBCheck(u32Selection);
    }
    setScreen(u32Selection);
}

void CTopMenuSelectHandler::updateDsp(uint32_t u32Selection)
{
    if (SavePathObj.isSeriesResumeMarked())
    {
        PartitionBtnPressedHandlerObj.setPartitionActive(true);
        PartitionBtnPressedHandlerObj.updateGlobalState();
    }
    GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    const bool bPartition = isPartitionBitSet();
    if (bPartition)
    {
        SavePathObj.startMeasSeries();
        GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    }
    GlobalStateA.publish();
    switch (SiTopMenu::baseFunctionOf(u32Selection))
    {
    case CMeasFunction::SOUND_INSULATION:
        SiAverageManagerObj.sendAveragesToPostProc();
        break;
    case CMeasFunction::SLM:
        SlmResultDataManager().loadSeries();
        if (bPartition)
            CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_ACTIVATE, 0u);
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, -1);
        updateBarSignalSelect(u32Selection);
        break;
    case CMeasFunction::REVERBERATION_TIME:
        Rt60ResultDataManager().loadSeries();
        if (bPartition)
            CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_ACTIVATE, 0u);
        break;
    default:
        break;
    }
    m_bSelectionChangePending = false;
}

void CTopMenuSelectHandler::updateBarSignalSelect(uint32_t u32Selection)
{
    const CSiBaseMeasurement::Enum eBase = SiTopMenu::baseMeasurementOf(u32Selection);
    const bool bMax = stored(CParams::SI_PARTITION_TYPE) == CSiPartitionType::IMPACT &&
                      stored(CParams::SI_IMPACT_SOURCE) == CSiImpactSource::RUBBER_BALL &&
                      CSiBaseMeasurement::m_eBGNoiseCorrectionTable[eBase] == CBoolean::TRUE_;
    CoreOutbox.sendToDspBypassChecks(CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR,
                                     static_cast<uint32_t>(bMax ? CSlmSpectrumSignalSelect::MAX
                                                                : CSlmSpectrumSignalSelect::EQ));
}

void CTopMenuSelectHandler::updateAdjBand8dBCheck(uint32_t u32Selection)
{
    CoreOutbox.sendToDspBypassChecks(CParams::SI_ADJ_BAND_L1_X_CHECK_ACTIVE,
                                     CAdjBand8dBCheckHandler::checkValue(u32Selection));
}

void CTopMenuSelectHandler::setScreen(uint32_t u32Selection)
{
    const CScreens::Enum eScreen = u32Selection < CSiTopMenuSelect::ENUM_N
                                       ? CSiTopMenuSelect::m_eEnterScreenTable[u32Selection]
                                       : CSiTopMenuSelect::m_eEnterScreenTable[CSiTopMenuSelect::D];
    store(CParams::SI_SCREEN, eScreen);
    ScreenFocusSelectManagerMf.initScreen();
}

void CTopMenuSelectHandler::forget()
{
    m_u32Requested = SiTopMenu::current();
    m_bFunctionChanged = false;
    m_bSelectionChangePending = false;
}

uint32_t CAdjBand8dBCheckHandler::checkValue(uint32_t u32Selection)
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) ||
        stored(CParams::SI_PARTITION_TYPE) != CSiPartitionType::AIRBORNE || u32Selection >= CSiTopMenuSelect::ENUM_N)
        return 0;
    return CSiTopMenuSelect::m_eAdjBand8dBCheckTable[u32Selection];
}

uint32_t CAdjBand8dBCheckHandler::getValue(CParams::Enum /*eId*/)
{
    return checkValue(SiTopMenu::current());
}

// ---------------------------------------------------------------------------
// Series deletion.

void CSiDeleteMeasSeriesHandler::handleUiParam(CStdMsg& msg)
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) || !isPartitionBitSet())
        return;
    switch (msg.getUInt())
    {
    case 0:
        for (CSiTopMenuSelect::Enum e :
             {CSiTopMenuSelect::L1_1, CSiTopMenuSelect::L1_2, CSiTopMenuSelect::L1_3, CSiTopMenuSelect::L1_4})
            deleteSlmSeriesIfNeeded(e);
        break;
    case 1:
        deleteSlmSeriesIfNeeded(CSiTopMenuSelect::B2);
        break;
    case 2:
        handleT2SeriesDeletion();
        break;
    case 3:
        handleL2SeriesDeletion();
        break;
    case 4:
        handleL2SeriesDeletion();
        deleteSlmSeriesIfNeeded(CSiTopMenuSelect::B2);
        handleT2SeriesDeletion();
        break;
    default:
        break;
    }
}

bool CSiDeleteMeasSeriesHandler::processSeriesDeletion(CSiBaseMeasurement::Enum eBase)
{
    return SiTopMenu::sendDeleteMeasurement(eBase);
}

void CSiDeleteMeasSeriesHandler::deleteSlmSeriesIfNeeded(CSiTopMenuSelect::Enum eEntry)
{
    const CParams::Enum ePositions = SiTopMenu::positionsParamOf(eEntry);
    if (ePositions == CParams::UNDEF || stored(ePositions) == 0)
        return;
    if (!processSeriesDeletion(SiTopMenu::baseMeasurementOf(eEntry)))
        return;
    try
    {
        SiSeriesStores().deleteSlmSiSeries(eEntry);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(DEBUG, "SI series %u: stored rows not deleted: %s", static_cast<unsigned>(eEntry), ex.what());
        return;
    }
    if (SiTopMenu::current() == eEntry)
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_RESET, 0u);
    storeAndSendToAllUis(ePositions, 0u);
    SiAverageManagerObj.invalidateAverage(eEntry);
    if (eEntry == CSiTopMenuSelect::B2)
        SiSeriesStores().sendB2InL2WithValidOrDefaultValues(nullptr, false);
}

void CSiDeleteMeasSeriesHandler::handleT2SeriesDeletion()
{
    if (stored(CParams::SI_NUM_OF_POSITIONS_T2) == 0)
        return;
    if (!processSeriesDeletion(CSiBaseMeasurement::T2))
        return;
    try
    {
        m_Rt60Storage.clear(CMeasFunction::SOUND_INSULATION);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(DEBUG, "SI T2 series: stored tables not cleared: %s", ex.what());
        return;
    }
    if (SiTopMenu::current() == CSiTopMenuSelect::T2)
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_RESET, 0u);
    storeAndSendToAllUis(CParams::SI_NUM_OF_POSITIONS_T2, 0u);
    SiAverageManagerObj.invalidateAverage(CSiTopMenuSelect::T2);
}

void CSiDeleteMeasSeriesHandler::handleL2SeriesDeletion()
{
    for (CSiTopMenuSelect::Enum e :
         {CSiTopMenuSelect::L2_1, CSiTopMenuSelect::L2_2, CSiTopMenuSelect::L2_3, CSiTopMenuSelect::L2_4})
    {
        deleteSlmSeriesIfNeeded(e);
        if (stored(SiTopMenu::positionsParamOf(e)) == 0)
            restoreB2AfterL2Deletion();
    }
}

void CSiDeleteMeasSeriesHandler::restoreB2AfterL2Deletion()
{
    if (stored(CParams::SI_NUM_OF_POSITIONS_B2) == 0)
    {
        SiSeriesStores().sendB2InL2WithValidOrDefaultValues(nullptr, false);
        return;
    }
    (void)SiAverageManagerObj.loadFromStorage();
    const CSiSpectrumData::SData* pB2 = SiAverageManagerObj.getpB2SpectrumAverage();
    const bool bValid = pB2 != nullptr && pB2->Valid != 0;
    SiSeriesStores().sendB2InL2WithValidOrDefaultValues(bValid ? pB2 : nullptr, bValid);
}

// ---------------------------------------------------------------------------

CSiBaseMeasurement::Enum CSiVisibleSeriesPosition::getCurrentIdx() const
{
    return SiTopMenu::baseMeasurementOf(SiTopMenu::current());
}

void CSiVisibleSeriesPosition::set(uint32_t u32Position)
{
    if (!isPartitionBitSet())
        return;
    const CSiBaseMeasurement::Enum eBase = getCurrentIdx();
    if (eBase == CSiBaseMeasurement::OFF)
        return;
    m_au32Positions[eBase] = u32Position == 0x7FFFFFFF ? 0 : u32Position;
}

uint32_t CSiVisibleSeriesPosition::get() const
{
    if (!isPartitionBitSet())
        return 0;
    return m_au32Positions[getCurrentIdx()];
}
}  // namespace Qor_Engine
