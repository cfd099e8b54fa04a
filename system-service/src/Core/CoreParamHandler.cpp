#include "Core/CoreParamHandler.h"

#include "Core/Display/DisplayLinks.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "ParamDataTypes.h"
#include "ZelLog.h"
#include "threads/ThreadBase.h"
#include "threads/ThreadCommItf.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
constinit CParamDispatchTable CoreDispatchTable;

namespace
{
using C = CCoreParamHandler;

// Sender thread id -> operation. Constant-initialised: handler objects copy
// it while the program's globals are being built.
constexpr std::array<C::PfnSourceHandler, C::SOURCE_TABLE_SIZE> kaSourceHandlerTable = {
    &C::doNotHandleThis,          // 0 MAIN
    &C::doNotHandleThis,          // 1 OSCORE
    &C::handleHardwareParam,      // 2 BATTSTAT
    &C::handleMfCoreParam,        // 3 MFCORECTL
    &C::handleUiParam,            // 4 LOCALUI
    &C::handleUiParam,            // 5 REMOTEUI
    &C::handlePeriodicParam,      // 6 PEVENT
    &C::handleNwmParam,           // 7 NWMGR
    &C::handleRootServiceParam,   // 8 ROOTSVC
    &C::doNotHandleThis,          // 9 MTRACESOCK
    &C::doNotHandleThis,          // 10 MTRACE
    &C::handleFileExplorerParam,  // 11 FILEEXPL
    &C::handleKoltParam,          // 12 ARSOCK
    &C::handleKoltCfgparam,       // 13 ARCFGSOCK
    &C::doNotHandleThis,          // 14 ASYNCSCAN
    &C::handleHardwareParam,      // 15 UDEVMON
    &C::doNotHandleThis,          // 16 BATTSHIP
    &C::doNotHandleThis,          // 17 UNKNOWN
};

const char* nameOf(uint32_t u32Id)
{
    return u32Id < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[u32Id] : "---";
}

uint32_t valueSizeOf(uint32_t u32Id)
{
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[u32Id])->getSizeOfBasicType();
}
}  // namespace

CCoreParamHandler::CCoreParamHandler() : m_SourceHandlerTable(kaSourceHandlerTable) {}

void CCoreParamHandler::handleParam(CStdMsg& msg)
{
    const uint32_t u32Source = msg.source();
    const PfnSourceHandler pfn =
        u32Source < SOURCE_TABLE_SIZE ? m_SourceHandlerTable[u32Source] : &CCoreParamHandler::doNotHandleThis;
    (this->*pfn)(msg);
}

bool CCoreParamHandler::registerMyParam(CParams::Enum eId)
{
    return CoreDispatchTable.registerParam(eId, this);
}

bool CCoreParamHandler::registerMyParams(const CParams::Enum* peIds, uint32_t u32Count)
{
    bool bAll = true;
    for (uint32_t i = 0; i < u32Count; ++i)
        bAll = registerMyParam(peIds[i]) && bAll;
    return bAll;
}

void CCoreParamHandler::initDispatchTable()
{
    int iIndex = 0;
    for (CCoreParamHandler* p = firstObj(); p != nullptr; p = p->nextObj(), ++iIndex)
        if (!p->registerObjectToDispatcher())
            ZEL_LOG(ERROR, "could not register parameter object at index %d to core dispatcher", iIndex);
}

void CCoreParamHandler::dispatchMessage(CStdMsg& msg)
{
    CoreDispatchTable.handleParam(msg, "Core");
}

CCoreParamHandler* CCoreParamHandler::getDispatcherObj(uint32_t u32Id)
{
    if (u32Id >= CParams::ENUM_N)
        return nullptr;
    // The core table holds core handlers only; the empty slot is none.
    return dynamic_cast<CCoreParamHandler*>(CoreDispatchTable.getObj(static_cast<CParams::Enum>(u32Id)));
}

void CCoreParamHandler::writeNotImplementedError(CParams::Enum eId, const char* pszWho)
{
    ZEL_LOG(WARNING, "%s id not implemented for parameter %s", pszWho, nameOf(eId));
    std::printf("%s id not implemented for parameter %s\n", pszWho, nameOf(eId));
}

void CCoreParamHandler::doNotHandleThis(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "doNotHandleThis");
}
void CCoreParamHandler::handleUiParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleUiParam");
}
void CCoreParamHandler::handleMfCoreParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleMfCoreParam");
}
void CCoreParamHandler::handleHardwareParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleHardwareParam");
}
void CCoreParamHandler::handlePeriodicParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handlePeriodicParam");
}
void CCoreParamHandler::handleNwmParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleNwmParam");
}
void CCoreParamHandler::handleRootServiceParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleRootServiceParam");
}
void CCoreParamHandler::handleKoltParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleKoltParam");
}
void CCoreParamHandler::handleKoltCfgparam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleKoltCfgparam");
}
void CCoreParamHandler::handleFileExplorerParam(CStdMsg& msg)
{
    writeNotImplementedError(msg.getParam(), "handleFileExplorerParam");
}

uint32_t CCoreParamHandler::getValue(CParams::Enum eId)
{
    return ParamData.getUint32Value(eId);
}

bool CCoreParamHandler::fillValueToMsg(CStdMsg& msg)
{
    const uint32_t u32Id = msg.id();
    if (!CParamData::hasValue(u32Id))
        return false;
    const uint32_t u32Size = valueSizeOf(u32Id);
    if (u32Size <= sizeof(uint64_t))
    {
        uint64_t u64Value = 0;
        ParamData.getValue(u32Id, &u64Value, u32Size);
        msg.setUInt64(u64Value);
        return true;
    }
    const hheapobj_t h = hheapobj_t::alloc(u32Size);
    if (h.dataptr() == nullptr)
    {
        msg.setUInt(0);
        return true;
    }
    ParamData.getValue(u32Id, h.dataptr(), u32Size);
    msg.setHHeapobj(h);
    return true;
}

void CCoreParamHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg;
    msg.setup(eId, OSCORE, u32Client);
    if (fillValueToMsg(msg))
        sendToUi(msg);
}

void CCoreParamHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The whole value, as a display gets it: a text or a record sent as its
    // first 32-bit word would not survive the trip to the peer.
    CStdMsg msg;
    msg.setup(eId, OSCORE, u32Client);
    if (fillValueToMsg(msg))
        sendToMfCore(msg);
}

void CCoreParamHandler::handleRootServiceRequest(CParams::Enum) {}
void CCoreParamHandler::handleNwmRequest(CParams::Enum) {}
void CCoreParamHandler::handleFileExplorerRequest(CParams::Enum) {}
void CCoreParamHandler::initRootService() {}

int CCoreParamHandler::sendTo(CThreadCommBase* pTarget, CStdMsg& msg)
{
    msg.setSource(OSCORE);
    if (pTarget == nullptr)
    {
        msg.freePayload();
        return -1;
    }
    return pTarget->send(msg);
}

void CCoreParamHandler::sendToUi(CStdMsg& msg)
{
    msg.setSource(OSCORE);
    UICtrl()->sendToClient(msg);
}

void CCoreParamHandler::sendToAllUis(CStdMsg& msg)
{
    msg.setSource(OSCORE);
    UICtrl()->sendToAllClients(msg);
}

void CCoreParamHandler::sendToAllUisExcept(CStdMsg& msg)
{
    msg.setSource(OSCORE);
    UICtrl()->sendToAllExcept(msg);
}

void CCoreParamHandler::storeAndSendToAllUis(CStdMsg& msg)
{
    ParamData.storeParam(msg);
    sendToAllUis(msg);
}

void CCoreParamHandler::storeAndSendToAllUis(CParams::Enum eId, uint32_t u32Value)
{
    CStdMsg msg = makeMsg(eId, u32Value, CLIENT_ALL);
    storeAndSendToAllUis(msg);
}

void CCoreParamHandler::storeAndSendToAllUis(CParams::Enum eId, float f32Value)
{
    CStdMsg msg = makeMsg(eId, f32Value, CLIENT_ALL);
    storeAndSendToAllUis(msg);
}

void CCoreParamHandler::sendToUi(CParams::Enum eId, const CMeasVal::SData* pValue, uint32_t u32Client)
{
    CStdMsg msg;
    msg.setup(eId, OSCORE, u32Client);
    msg.setValue64ByRef(pValue);
    sendToUi(msg);
}

void CCoreParamHandler::sendToAllUis(CParams::Enum eId, const CMeasVal::SData* pValue)
{
    sendToUi(eId, pValue, CLIENT_ALL);
}

void CCoreParamHandler::sendToMfCore(CStdMsg& msg)
{
    sendTo(ICommQSMfCoreCtl(), msg);
}

void CCoreParamHandler::sendToNwm(CStdMsg& msg)
{
    sendTo(ICommQSNWMCtrl(), msg);
}

bool CCoreParamHandler::sendToNwmReached(CStdMsg& msg)
{
    return sendTo(ICommQSNWMCtrl(), msg) != -1;
}

void CCoreParamHandler::sendToRootService(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    if (sendTo(ICommQSRSvcCtrl(), msg) == -1)
        ZEL_LOG(INFO, "could not send parameter %s to root service", nameOf(eId));
}

void CCoreParamHandler::sendToFileExplorer(CStdMsg& msg)
{
    sendTo(ICommQSFileExplorer(), msg);
}

void CCoreParamHandler::sendToKoltSetup(CStdMsg& msg)
{
    sendTo(ICommQSARCtrl(), msg);
}

void CCoreParamHandler::sendToThread(CStdMsg& msg, EThreadXID eXid)
{
    CThreadCommBase* pTarget = ThreadCommItf::getThreadCommBaseByXId(eXid);
    if (pTarget == nullptr)
    {
        msg.freePayload();
        return;
    }
    sendTo(pTarget, msg);
}

bool CCoreParamHandler::sendRequestToThread(CParams::Enum eId, CThreadCommBase* pTarget)
{
    if (!CParamData::hasValue(eId))
        return false;
    CStdMsg msg = makeMsg(eId, ParamData.getUint32Value(eId), CLIENT_ALL);
    sendTo(pTarget, msg);
    return true;
}
}  // namespace Qor_Engine
