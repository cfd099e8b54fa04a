/*
 * Checks the calculation server's reports before the displays get them. Messages enter through
 * handleParam, by way of the base class when they come from the remote service, and meet in
 * handleUiParam, which asks the subclass's isShowable and then either stores and distributes the
 * message or drops it with an error.
 */
#include "Core/SI/DotNetSvrCoreHandlers.h"

#include "Payloads/TextTimeNetwork.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
// In this order.
CDotNetSvrNXRStatusStringCoreHandler DotNetSvrNXRStatusStringCoreHandler;
// Globals of one source file are constructed from top to bottom, so moving a definition changes
// the order.
CDotNetSvrNXRCalcStatusCoreHandler DotNetSvrNXRCalcStatusCoreHandler;
CDotNetSvrStatusCoreHandler DotNetSvrStatusCoreHandler;

void CDotNetSvrCoreParamHandler::handleParam(CStdMsg& msg)
{
    // A set from the remote service is answered as every such set is; it
    // reaches handleUiParam below.
    if (msg.source() == KOLT || msg.source() == KOLTCONFIG)
    {
        CCoreParamHandler::handleParam(msg);
        return;
    }
    // The base class is bypassed on this path, so an OUT_OF_RANGE left by an earlier dropped
    // message is cleared here.
    m_RemoteResponseError = CRemoteResponseError::OK;
    m_CurrentClient = CLIENT_ALL;
    handleUiParam(msg);
}

void CDotNetSvrCoreParamHandler::handleUiParam(CStdMsg& msg)
{
    if (!isShowable(msg))
    {
        // A dropped message is passed on to nobody, so its payload has to be released here.
        msg.freePayload();
        m_RemoteResponseError = CRemoteResponseError::OUT_OF_RANGE;
        return;
    }
    // Needed for sets from the remote service, which skip the assignment in handleParam.
    m_CurrentClient = CLIENT_ALL;
    storeAndSendToAllUis(msg);
}

void CDotNetSvrCoreParamHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPostProcBypassChecks(msg);
}

template <CParams::Enum eId, class TSet>
bool TDotNetSvrStatusCoreHandler<eId, TSet>::isShowable(const CStdMsg& msg) const
{
    const uint32_t u32Value = msg.getUInt();
    if (!msg.hasPayload() && u32Value < TSet::ENUM_N)
        return true;
    ZEL_LOG(WARNING, "%s from %s: %u is no %s, dropped", CParams::m_pi8ParamNameTable[eId],
            CThreadBaseData::getThreadName(static_cast<EThreadXID>(msg.source())), u32Value, TSet::CLASS_NAME);
    return false;
}

// The member is defined in this source file, so other files cannot instantiate it. A further
// status type needs its own line here or it will not link.
template class TDotNetSvrStatusCoreHandler<CParams::DOTNETSVR_STATUS, CDotNetSvrStatus>;
template class TDotNetSvrStatusCoreHandler<CParams::DOTNETSVR_NXR_CALC_STATUS, CDotNetSvrNXRCalcStatus>;

bool CDotNetSvrNXRStatusStringCoreHandler::isShowable(const CStdMsg& msg) const
{
    const hheapobj_t h = msg.hasPayload() ? msg.hheapobj() : hheapobj_t(0xFFFFFFFFu);
    // The size is asked for only if there is data. A block shorter than SData is refused, as
    // reading a whole SData from it would run past its end.
    if (h.dataptr() != nullptr && h.getAllocatedSize() >= sizeof(CLongString::SData))
        return true;
    ZEL_LOG(WARNING, "DOTNETSVR_NXR_STATUS_STRING from %s without its text, dropped", CThreadBaseData::getThreadName(static_cast<EThreadXID>(msg.source())));
    return false;
}
}  // namespace Qor_Engine
