/*
 * Three handlers mirror system-service settings in the parameter memory and differ in who answers
 * for them. The store handler answers requests from the stored value and sends each change both to
 * the displays and back to the service. The forward handler passes a display's request on, and the
 * answer returns later through its handlePavoCoreParam. The configuration handler stores, logs and
 * forwards a name.
 */
#include "Core/SystemService/PavoStoreForwardHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"

#include <cstring>
#include <string>

namespace Qor_Engine
{
// Built in this order: forward, current configuration, store.
CPavoForwardHandler PavoForwardHandler;
CCurrentConfigHandler CurrentConfigHandler;
CPavoStoreHandler PavoStoreHandler;

bool CPavoStoreHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::DECIMAL_SEPARATOR, CParams::SLM_EXTENDED_PRECISION};
    return registerMyParams(kaeIds);
}

void CPavoStoreHandler::handlePavoCoreParam(CStdMsg& msg)
{
    CStdMsg toPavoCore;
    // Taken before the display send, so the echo does not depend on what that send leaves in msg.
    // If the copy fails, the displays are still served and only the echo is dropped.
    const bool bCopied = toPavoCore.copy(msg);
    storeAndSendToAllUis(msg);
    if (bCopied)
    {
        toPavoCore.setClient(CLIENT_ALL);
        CoreOutbox.sendToPavoCore(toPavoCore);
    }
}

void CPavoStoreHandler::handleUiParam(CStdMsg& msg)
{
    handlePavoCoreParam(msg);
}

void CPavoStoreHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, ParamData.getValue(eId), u32Client);
}

void CPavoStoreHandler::handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, ParamData.getValue(eId), u32Client);
    CoreOutbox.sendToPavoCore(msg);
}

bool CPavoForwardHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::APPERANCE_LANGUAGE, CParams::APPERANCE_COLOR_SCHEME,
                                               CParams::KEYBOARD_LAYOUT};
    return registerMyParams(kaeIds);
}

void CPavoForwardHandler::handlePavoCoreParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    if (msg.id() == CParams::APPERANCE_LANGUAGE)
    {
        CStdMsg toPostProc;
        if (toPostProc.copy(msg))
            CoreOutbox.sendToPostProcBypassChecks(toPostProc);
    }
    CoreOutbox.sendToUi(msg);
}

void CPavoForwardHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The wanted id travels as the value of a PARAM_REQUEST, and the client number goes along so
    // that the answer can be addressed to the asking display.
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPavoCore(msg);
}

void CCurrentConfigHandler::handlePavoCoreParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    // Logged before the send, while the message still holds its text.
    logConfigName(msg);
    CoreOutbox.sendToUi(msg);
}

void CCurrentConfigHandler::logConfigName(const CStdMsg& msg)
{
    if (msg.getClient() != CLIENT_ALL)
        return;
    // The text is read only within its record, terminated or not.
    const auto* pszName = static_cast<const char*>(msg.getpValue());
    // Without a payload the text can only lie in the message's own 8-byte value, so the search for
    // a terminator stops there.
    const uint32_t u32Room = msg.hasPayload() ? sizeof(CString::SData::String) : sizeof(uint64_t);
    // A null pointer gives an empty name, which takes the second branch below and is logged as ''.
    const std::string strName = pszName != nullptr ? std::string(pszName, strnlen(pszName, u32Room)) : std::string();
    if (!strName.empty() && strName[0] == ' ')
        ZEL_LOG(INFO, "No Configuration loaded, measurement function is %s",
                CMeasFunction::m_pi8ReportTextTable[getCurrentMeasFunction()]);
    else
        ZEL_LOG(INFO, "Load configuration '%s'", strName.c_str());
}
}  // namespace Qor_Engine
