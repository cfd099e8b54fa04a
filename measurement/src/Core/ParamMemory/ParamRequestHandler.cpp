/*
 * Passes a request for a parameter's value to the core handler registered for that id, or answers
 * it on this object when there is none. handleParam filters out one id and dispatchBySource then
 * picks the operation for the sender. Each such operation reads the wanted id from the message and
 * looks up its target with getDispatcherObj. This class keeps no state between requests.
 */
#include "Core/ParamMemory/ParamRequestHandler.h"

#include "threads/ParamDispatchTable.h"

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

CCoreParamHandler* CParamRequestHandler::getDispatcherObj(uint32_t u32Id)
{
    // The id is a raw message word, so it is checked before it becomes a table slot; ENUM_N itself
    // is already out of range.
    if (u32Id >= CParams::ENUM_N)
        return nullptr;
    // The core table holds core handlers only; the empty slot is no handler.
    return dynamic_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(static_cast<CParams::Enum>(u32Id)));
}

void CParamRequestHandler::handleParam(CStdMsg& msg)
{
    // A request for the request itself has no value to answer with.
    if (msg.getUInt() == CParams::PARAM_REQUEST)
        return;
    dispatchBySource(msg);
}

void CParamRequestHandler::handleUiParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleUiRequest(eId, msg.getClient());
}

void CParamRequestHandler::handlePavoCoreParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handlePavoCoreRequest(eId, msg.getClient());
}

void CParamRequestHandler::handleDspParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleDspRequest(eId);
}

void CParamRequestHandler::handleAsciiRemoteParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleAsciiRemoteRequest(eId);
}

void CParamRequestHandler::handleAsciiRemoteCtrlParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    // An id without a handler is answered but nothing is marked as mirrored: this object merely
    // stands in for it, and the mark belongs to a handler that reports its own later changes.
    if (pTarget == nullptr)
    {
        handleAsciiRemoteCtrlRequest(eId);
        return;
    }
    pTarget->handleAsciiRemoteCtrlRequest(eId);
    pTarget->setMirrored();
}

void CParamRequestHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    const CParams::Enum eId = requestedId(msg);
    CCoreParamHandler* pTarget = getDispatcherObj(eId);
    (pTarget != nullptr ? pTarget : this)->handleAsciiRemoteConfigRequest(eId);
}

void CParamRequestHandler::handleSwTestParam(CStdMsg& msg)
{
    // No fallback to this object here, unlike the display operations: a null target ends the
    // request without an answer.
    if (CCoreParamHandler* pTarget = getDispatcherObj(requestedId(msg)))
        pTarget->handleSwTestRequest(requestedId(msg));
}

void CParamRequestHandler::handleRecordingParam(CStdMsg& msg)
{
    if (CCoreParamHandler* pTarget = getDispatcherObj(requestedId(msg)))
        pTarget->handleRecordingRequest(requestedId(msg));
}
}  // namespace Qor_Engine
