/*
 * Brings a measurement to rest in stages, taking the first obstacle it finds on each pass. start()
 * stores the finishing step and makes the first exec() call; exec() then deals with one stage and
 * returns, so it has to be called again once that stage is done. It looks for a running
 * measurement first, then saving, STIPA averaging, a series and last a partition. Progress is read
 * afresh from the other managers on each pass, and the popups are closed and the finishing step
 * run only when no stage is left.
 */
#include "Core/RunStatus/SilentStop.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSilentStop SilentStop;

void CSilentStop::start(FinishFn pfnFinish, ECic eCic)
{
    // A request made while another is under way is dropped together with its finishing step and
    // CIC mode; the step of the first caller still runs.
    if (m_bActive)
        return;
    m_bStopIssued = false;
    m_eCic = eCic;
    m_bActive = true;
    // A null step becomes doNothing, so exec() can call the pointer without a check.
    m_pfnFinish = pfnFinish != nullptr ? pfnFinish : &CSilentStop::doNothing;
    logDebug("Silent Stop: start");
    exec();
}

void CSilentStop::exec()
{
    if (!m_bActive)
        return;
    if (RunStatusManager.isStopCommandNeededForStopping())
    {
        logDebug("Silent Stop: stop measurement");
        m_bStopIssued = true;
        RunStatusManager.handleRemoteReset();
        return;
    }
    if (RunStatusManager.isMeasurementSaving())
    {
        // handleRemoteReset() does its work inside the log argument. Its result only picks the
        // text, but removing the log line would remove the call as well.
        logDebug(SaveDialog().handleRemoteReset() ? "Silent Stop: close SaveDialog"
                                                  : "Silent Stop: wait for measurement series finish");
        return;
    }
    if (isStipaAveragingActive())
    {
        CoreOutbox.sendToPostProcBypassChecks(CParams::STIPA_MEAS_AVRG_ACTIVE, 0u);
        logDebug("Silent Stop: stop STIPA averaging");
        return;
    }
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
    {
        if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) && PartitionBtnPressedHandler().isPartitionRunning())
        {
            // The partition is marked before the series finish is triggered, both in the same
            // pass.
            PartitionBtnPressedHandler().markPartitionToEnd();
            logDebug("Silent Stop: end SI partition");
        }
        logDebug("Silent Stop: end measurement series");
        MeasSeriesButtonEventHandler().triggerMeasSeriesFinish();
        return;
    }
    if (PartitionBtnPressedHandler().isPartitionRunning())
    {
        logDebug("Silent Stop: wait for partition finish");
        return;
    }
    closePopups();
    // Cleared before the step runs: a finishing step may start the next
    // silent stop (a reset after a shutdown request, say).
    const FinishFn pfnFinish = m_pfnFinish;
    m_bActive = false;
    m_eCic = CIC_NORMAL;
    m_pfnFinish = &CSilentStop::doNothing;
    pfnFinish();
    logDebug("Silent Stop: setup and finish");
}

void CSilentStop::closePopups()
{
    // A manager that does not take the top popup away would keep this loop
    // going for ever; stop when the stack no longer shrinks.
    std::size_t u32Layers = ScreenFocusSelectManagerMf.getNumOfLayers();
    while (u32Layers > 0)
    {
        const CPopups::Enum ePopup = static_cast<CPopups::Enum>(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID);
        // A top layer without a popup ends the loop, and the layers below it stay as they are.
        if (ePopup == 0)
            break;
        ScreenFocusSelectManagerMf.handlePopup(ePopup, CScreenFocusSelectManager::POPUP_CLOSE);
        const std::size_t u32After = ScreenFocusSelectManagerMf.getNumOfLayers();
        if (u32After >= u32Layers)
        {
            ZEL_LOG(WARNING, "Silent Stop: popup %u did not close", static_cast<unsigned>(ePopup));
            break;
        }
        u32Layers = u32After;
    }
}

bool CSilentStop::isStipaAveragingActive() const
{
    return isMeasFunctionActive(CMeasFunction::STIPA) && ParamData.getValue(CParams::STIPA_MEAS_AVRG_ACTIVE) != 0 &&
           StipaAveragingHandler().isActive();
}

void CSilentStop::logDebug(const char* pszText) const
{
    ZEL_LOG(DEBUG, "%s", pszText);
}
}  // namespace Qor_Engine
