#include "Core/StartupSync/DisplayTimeout.h"

#include "Core/ClientIds.h"

namespace Qor_Engine
{
CUiDisplayUnblockHandler UiDisplayUnblockHandler;
CDisplayTimeOutHandler DisplayTimeOutHandler;

void CUiDisplayUnblockHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ID_LOCAL_UI)
        CoreOutbox.sendToPavoCore(msg);
}

void CUiDisplayUnblockHandler::handlePavoCoreParam(CStdMsg& msg)
{
    msg.setClient(CLIENT_ID_LOCAL_UI);
    CoreOutbox.sendToUi(msg);
}

void CDisplayTimeOutHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg request(CParams::PARAM_REQUEST, MFCORE, static_cast<uint32_t>(eId));
    request.setClient(u32Client);
    CoreOutbox.sendToPavoCore(request);
}
}  // namespace Qor_Engine
