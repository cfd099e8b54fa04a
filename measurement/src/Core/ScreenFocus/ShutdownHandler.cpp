#include "Core/ScreenFocus/ShutdownHandler.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "UIController/UIController.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CShutdownHandler ShutdownHandler;

void CShutdownHandler::handlePavoCoreParam(CStdMsg& /*msg*/)
{
    GlobalStateB.setBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    GlobalStateB.publish();
    // No automatic CIC measurement after the stop: the instrument goes off.
    SilentStop.start(&CShutdownHandler::forwardShutDownMsg, CSilentStop::CIC_NO_AUTO_MEAS);
}

void CShutdownHandler::forwardShutDownMsg()
{
    ShutdownHandler.finish();
}

void CShutdownHandler::finish()
{
    // This runs as the last step of a silent stop, possibly while another
    // message is handled: the refusal state of that message must not keep
    // the pin from being reset, so only the function gate applies.
    if (isParamValidForDsp(CParams::M8_DIGI_IO_PIN2))
        CoreOutbox.sendToDspBypassChecks(CParams::M8_DIGI_IO_PIN2, 0u);
    CoreOutbox.sendToPavoCore(CParams::CORE_SYSTEM_SHUTDOWN_FINISHED, 0u);
    UICtrl()->disableSending();
    ZEL_LOG(INFO, "ShutdownHandler sent CORE_SYSTEM_SHUTDOWN_FINISHED parameter to PAVO");
}
}  // namespace Qor_Engine
