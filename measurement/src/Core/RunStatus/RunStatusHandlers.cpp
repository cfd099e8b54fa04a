/*
 * Unpacks run state messages and passes their values to RunStatusManager, which holds the state.
 * Event numbers from the displays, the remote service and the signal processing are checked before
 * the cast to their enum. The file record is checked for its length, while its content and the
 * reverberation-time state are checked in the manager.
 */
#include "Core/RunStatus/RunStatusHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
// In this order.
CUiRunstatEventHandler UiRunstatEventHandlerObj;
CDspRunstatEventHandler DspRunstatEventHandlerObj;
CFileRunstatEventHandler FileRunstatEventHandlerObj;
CRunstatHandler RunstatHandlerObj;
CRt60RunStatHandler Rt60RunStatHandler;
CDiskPerformancePopupHandler DiskPerformancePopupHandler;

namespace
{
// An event outside its set is logged and goes no further.
bool isUiEventValid(uint32_t u32Event)
{
    if (u32Event < COnUiRunstatEvent::ENUM_N)
        return true;
    ZEL_LOG(ERROR, "run status event %u out of range", u32Event);
    return false;
}
}  // namespace

void CUiRunstatEventHandler::handleUiParam(CStdMsg& msg)
{
    // A bad event from a display is dropped without an answer; the remote path below cannot do so,
    // because its sender waits for one.
    if (isUiEventValid(msg.getUInt()))
        RunStatusManager.handleUiEvent(static_cast<COnUiRunstatEvent::Enum>(msg.getUInt()),
                                       CRunStatusManager::SRC_LOCAL);
}

void CUiRunstatEventHandler::handlePavoCoreParam(CStdMsg& msg)
{
    handleUiParam(msg);
}

void CUiRunstatEventHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    const uint32_t u32Event = msg.getUInt();
    if (!isUiEventValid(u32Event))
    {
        // Still exactly one answer for the set.
        CoreOutbox.sendAsciiRemoteSetResponse(CParams::UI_RUNSTAT_EVENT, CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    RunStatusManager.handleUiEvent(static_cast<COnUiRunstatEvent::Enum>(u32Event), CRunStatusManager::SRC_REMOTE);
    ZEL_LOG(DEBUG, "received run status event %s from remote", COnUiRunstatEvent::m_pi8ReportTextTable[u32Event]);
}

void CDspRunstatEventHandler::handleDspParam(CStdMsg& msg)
{
    const uint32_t u32Event = msg.getUInt();
    if (u32Event >= COnDspRunstatEvent::ENUM_N)
    {
        ZEL_LOG(ERROR, "DSP run status event %u out of range", u32Event);
        return;
    }
    RunStatusManager.handleDspEvent(static_cast<COnDspRunstatEvent::Enum>(u32Event));
}

void CDspRunstatEventHandler::handlePostProcParam(CStdMsg& msg)
{
    handleDspParam(msg);
}

void CFileRunstatEventHandler::handleRecordingParam(CStdMsg& msg)
{
    // The copy below takes the record byte for byte, so a changed layout must stop the build:
    // Error has to begin at byte 4 of 8.
    static_assert(sizeof(CFileRunstatEvent::SData) == 8 && offsetof(CFileRunstatEvent::SData, Error) == 4);
    // The record travels in the two value words or in a payload.
    uint32_t u32Available = 0;
    const void* pValue = valueOf(msg, u32Available);
    CFileRunstatEvent::SData event{};
    // A value of 4 bytes, for example, is refused: it would hold Event but no Error.
    if (pValue == nullptr || u32Available < sizeof(event))
    {
        ZEL_LOG(ERROR, "FILE_RUNSTAT_EVENT without its record");
        return;
    }
    std::memcpy(&event, pValue, sizeof(event));
    RunStatusManager.handleFileEvent(event);
}

void CRt60RunStatHandler::handleDspParam(CStdMsg& msg)
{
    // Passed on unchecked: mapRt60Runstatus tests the range before it indexes its table.
    RunStatusManager.mapRt60Runstatus(msg.getUInt());
}

void CDiskPerformancePopupHandler::handlePeriodicParam(CStdMsg&)
{
    RunStatusManager.closeDriveErrorPopup();
}
}  // namespace Qor_Engine
