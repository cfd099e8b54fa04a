/*
 * Answers requests for a parameter's value by passing them to the handler registered for that
 * parameter, using the operation that fits the asker. The base class sorts the message by sender
 * into one of the methods below.
 */
#include "Core/ParamMemory/ParamRequestHandler.h"

namespace Qor_Engine
{
CParamRequestHandler ParamRequestHandler;

namespace
{
CParams::Enum requestedId(const CStdMsg& msg)
{
    return static_cast<CParams::Enum>(msg.getUInt());
}
}  // namespace

void CParamRequestHandler::handleParam(CStdMsg& msg)
{
    // A request for the request itself has no value to answer with.
    if (msg.getUInt() == CParams::PARAM_REQUEST)
        return;
    // Reached only for other parameters; looking up PARAM_REQUEST itself would find this very
    // handler.
    CCoreParamHandler::handleParam(msg);
}

void CParamRequestHandler::handleUiParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    // Without a registered handler this object steps in, and its inherited request operation
    // answers from the parameter memory.
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleUiRequest(eId, msg.getClient());
}

void CParamRequestHandler::handleMfCoreParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleMfCoreRequest(eId, msg.getClient());
}

void CParamRequestHandler::handleRootServiceParam(CStdMsg& msg)
{
    if (CCoreParamHandler* pTarget = getDispatcherObj(requestedId(msg)))
        pTarget->handleRootServiceRequest(requestedId(msg));
}

void CParamRequestHandler::handleNwmParam(CStdMsg& msg)
{
    if (CCoreParamHandler* pTarget = getDispatcherObj(requestedId(msg)))
        pTarget->handleNwmRequest(requestedId(msg));
}

void CParamRequestHandler::handleFileExplorerParam(CStdMsg& msg)
{
    if (CCoreParamHandler* pTarget = getDispatcherObj(requestedId(msg)))
        pTarget->handleFileExplorerRequest(requestedId(msg));
}
}  // namespace Qor_Engine
