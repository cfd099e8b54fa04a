/*
 * Reacts to single parameter messages by storing the value, passing a copy to another thread or
 * display, or both. The dispatcher picks the method by the sender of the message, and
 * storeMsgValue keeps the value for later requests. The handlers are global objects that work once
 * registerObjectToDispatcher has run. Values that do not come from the parameter memory, such as
 * the queue maximum and the automatic cursor position, are answered by handlers that override
 * handleUiRequest.
 */
#include "DisplayHandlers/SimpleDisplayHandlers.h"

#include "Core/ClientIds.h"
#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "Identity/TaManager.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "files/SystemEnvironment.h"
#include "pevent/PeriodicEvent.h"

#include <filesystem>
#include <system_error>

namespace Qor_Engine
{
CLostMessageInfo LostMessageInfo;
COverloadHandler OverloadHandler;
CSimpleUiReflectHandler SimpleUiReflectHandler;
CWebServerHandler WebServerHandler;
CConnectionWatchdogTimeoutHandler ConnectionWatchdogTimeoutHandler;
CConnectionWatchdogActiveHandler ConnectionWatchdogActiveHandler;
CConnectionWatchdogPopupHandler ConnectionWatchdogPopupHandler;
CDiskMsgQMaxHandler DiskMsgQMaxHandler;
CGlobalVisibilityOffHandler GlobalVisibilityOffHandler;
CCursorIncrementHandler CursorIncrementHandler;
CCursorPositionHandler CursorPositionHandler;
CShutDownRequestHandler ShutDownRequestHandler;
CDisplayBrightnessHandler DisplayBrightnessHandler;
CDeviceNameHandler DeviceNameHandler;
CScreenLockToggleRedirect ScreenLockToggleRedirect;
CAudioRecDisabledHandler AudioRecDisabledHandler;
CDatabaseChangedHandler DatabaseChangedHandler;

namespace
{
// A copy goes on: the dispatcher frees the message's own payload.
void forward(const CStdMsg& msg, CCoreOutbox::ETarget eTarget, uint32_t u32Client)
{
    CStdMsg copy;
    // Without a payload buffer the message is logged and dropped; a value the caller stored
    // beforehand stays stored.
    if (!copy.copy(msg))
    {
        ZEL_LOG(ERROR, "no payload buffer to pass %s on", CParams::m_pi8ParamNameTable[msg.getParam()]);
        return;
    }
    // Only the copy is readdressed; the received message keeps its client.
    copy.setClient(u32Client);
    CoreOutbox.send(eTarget, copy);
}
}  // namespace

// The template members are defined here and not in the header, so a specialisation needs its
// object defined in this file, as above; elsewhere the linker would not find them.
template <CParams::Enum... eIds>
void TUiStoreAndReflect<eIds...>::handleUiParam(CStdMsg& msg)
{
    this->storeMsgValue(msg);
    forward(msg, CCoreOutbox::ALL_UIS, CLIENT_ID_ALL_UIS);
}

template <CParams::Enum... eIds>
void TSwTestToPavoCore<eIds...>::handleSwTestParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE, msg.getClient());
}

template <CParams::Enum... eIds>
void TUiToPavoCore<eIds...>::handleUiParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::PAVO_CORE, msg.getClient());
}

bool CLostMessageInfo::registerObjectToDispatcher()
{
    // Needs the core timers to be set already, since coreTimers() is used straight away.
    coreTimers()->registerTimer(CParams::MSG_Q_LOST_COUNTER, PERIOD_MS, ICommQSCore(), CPeriodicEvent::TIMER_PERIODIC);
    return TDisplayHandlerFor::registerObjectToDispatcher();
}

void CLostMessageInfo::handlePeriodicParam(CStdMsg& /*msg*/)
{
    // However many were lost since the last tick: one step.
    std::error_code ec;
    // Deleting the marker is both the test and the reset. remove returns false when no marker
    // exists and also when it fails, with ec keeping it from throwing, so neither case counts. A
    // marker written after this call waits for the next tick.
    if (!std::filesystem::remove(RuntimeEnv::path(CSystemEnvironment::m_pszLostFileIndicatorFilePathname), ec))
        return;
    const uint32_t u32Count = ParamData.getValue(CParams::MSG_Q_LOST_COUNTER) + 1;
    CStdMsg counter = CCoreOutbox::makeMsg(CParams::MSG_Q_LOST_COUNTER, u32Count, CLIENT_ID_ALL_UIS);
    // Stored before the check below, so the first loss is counted though not shown: the next one
    // then reads 1, stores 2 and is sent.
    storeMsgValue(counter);
    // A single loss (at start-up, say) is not worth showing.
    if (u32Count > 1)
        CoreOutbox.sendToAllUis(counter);
}

void COverloadHandler::handleDspParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    forward(msg, CCoreOutbox::ALL_UIS, CLIENT_ID_ALL_UIS);
}

void CWebServerHandler::handleSwTestParam(CStdMsg& msg)
{
    // The sender's client id is replaced by the one for all displays, unlike in TSwTestToPavoCore,
    // which keeps it.
    forward(msg, CCoreOutbox::PAVO_CORE, CLIENT_ID_ALL_UIS);
}

void CConnectionWatchdogActiveHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // The state comes from the system service and goes back to it; the store in between lets
    // displays ask for it.
    storeMsgValue(msg);
    forward(msg, CCoreOutbox::PAVO_CORE, msg.getClient());
}

void CConnectionWatchdogPopupHandler::handlePavoCoreParam(CStdMsg& /*msg*/)
{
    // The shutdown bit is set and published before the stop starts, so the state is already out by
    // then. The message value plays no part.
    GlobalStateB.setBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    GlobalStateB.publish();
    SilentStop.start(&CSilentStop::doNothing, CSilentStop::CIC_NORMAL);
}

void CDiskMsgQMaxHandler::handleUiParam(CStdMsg& /*msg*/)
{
    // Whatever value the display sends, the maximum is reset and 0 is reported to all displays.
    ICommQSRecording()->resetMaxNumOfMsgs();
    CoreOutbox.sendToAllUis(CParams::DISK_MSG_Q_MAX, 0u);
}

void CDiskMsgQMaxHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // Read from the queue at the time of the request, not from the parameter memory.
    CoreOutbox.sendToUi(eId, static_cast<uint32_t>(ICommQSRecording()->getMaxNumOfMsgs()), u32Client);
}

// The size must match the list and the header. With fewer names than 11 the rest would be
// zero-valued ids, which the loop below would send too.
const CParams::Enum CGlobalVisibilityOffHandler::m_aeVisibilities[11] = {
    CParams::SLM_SPECTRUM_VISIBLE,         CParams::SLM_XT_CHART_VISIBLE,    CParams::SLM_PANEL_1_VISIBLE,
    CParams::RT60_LIVE_VISIBLE,            CParams::RT60_TIME_VISIBLE,       CParams::RT60_TABLE_VISIBLE,
    CParams::SI_RATING_VISIBLE,            CParams::SI_SPECTRUM_VISIBLE,     CParams::STIPA_NUMERIC_SCREEN_VISIBLE,
    CParams::STIPA_MTF_SCREEN_VISIBLE,     CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE,
};

void CGlobalVisibilityOffHandler::handlePavoCoreParam(CStdMsg& /*msg*/)
{
    // Every function's view, whichever is active: the streams stop for all.
    for (const CParams::Enum eId : m_aeVisibilities)
    {
        // Each view goes to both threads, which makes 22 messages for the 11 entries.
        CoreOutbox.sendToDspBypassChecks(eId, 0u);
        CoreOutbox.sendToPostProcBypassChecks(eId, 0u);
    }
}

void CCursorIncrementHandler::handleUiParam(CStdMsg& msg)
{
    forward(msg, CCoreOutbox::DSP, msg.getClient());
}

bool CCursorPositionHandler::isManualMode()
{
    // Only the value 1 means manual. Functions without a mode setting fall to the default and
    // count as manual, so their position is stored.
    static constexpr uint32_t MANUAL = 1;
    switch (getCurrentMeasFunction())
    {
    case CMeasFunction::SLM:
        return ParamData.getValue(CParams::SLM_SPECTRUM_CURSOR_MODE) == MANUAL;
    case CMeasFunction::SOUND_INSULATION:
        return ParamData.getValue(CParams::SI_SPECTRUM_CURSOR_MODE) == MANUAL;
    default:
        return true;
    }
}

CParams::Enum CCursorPositionHandler::getDbMappingParam()
{
    switch (getCurrentMeasFunction())
    {
    case CMeasFunction::SOUND_INSULATION:
        return CParams::SI_CURSOR_POSITION;
    case CMeasFunction::REVERBERATION_TIME:
        return CParams::RT60_CURSOR_POSITION;
    // Functions without a cursor setting of their own, such as STIPA, share the SLM one.
    default:
        return CParams::SLM_SPECTRUM_CURSOR_POSITION;
    }
}

void CCursorPositionHandler::handleDspParam(CStdMsg& msg)
{
    // Kept in both modes, because in automatic mode getValue has no other source.
    m_u32Position = msg.getUInt();
    if (isManualMode())
    {
        // The message arrives as CURSOR_POSITION but is stored under the active function's
        // parameter, hence a new message with that id.
        CStdMsg stored = CCoreOutbox::makeMsg(getDbMappingParam(), m_u32Position, CLIENT_ID_ALL_UIS);
        storeMsgValue(stored);
    }
    forward(msg, CCoreOutbox::ALL_UIS, CLIENT_ID_ALL_UIS);
}

uint32_t CCursorPositionHandler::getValue(CParams::Enum /*eId*/)
{
    // In manual mode the stored setting wins over the last reported position, so a change made to
    // it by another route is answered as well.
    return isManualMode() ? ParamData.getValue(getDbMappingParam()) : m_u32Position;
}

void CCursorPositionHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

void CDisplayBrightnessHandler::handlePavoCoreParam(CStdMsg& msg)
{
    TaManagerObj.setDisplayBrightness(static_cast<CDisplayBrightness::Enum>(msg.getUInt()));
}

void CDeviceNameHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // Stored first: if the copy fails, only the recording thread misses the new name.
    storeMsgValue(msg);
    CStdMsg copy;
    if (!copy.copy(msg))
    {
        ZEL_LOG(ERROR, "Unable to pas device name to recording due to insufficient heap space");
        return;
    }
    CoreOutbox.send(CCoreOutbox::RECORDING_QUEUE, copy);
}

void CScreenLockToggleRedirect::handleUiParam(CStdMsg& msg)
{
    // The local display locks itself.
    if (msg.source() != REMOTEUI)
        return;
    forward(msg, CCoreOutbox::UI, CLIENT_ID_LOCAL_UI);
}

void CAudioRecDisabledHandler::handlePavoCoreParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    // Only 1 sets the bit; any other value clears it. The state is published in both cases.
    if (msg.getUInt() == 1)
        GlobalStateA.setBits(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    else
        GlobalStateA.clearBits(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    GlobalStateA.publish();
}

void CDatabaseChangedHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const uint32_t u32Changed = ParamData.isDataBaseChanged() ? 1u : 0u;
    // One mark serves all clients: whoever asks first gets 1, and the next gets 0 until another
    // change.
    ParamData.clearDataBaseChanged();
    CoreOutbox.sendToUi(eId, u32Changed, u32Client);
}
}  // namespace Qor_Engine
