#include "links/ResponseHandlerBase.h"

#include "DataTypeBase.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
void CResponseHandlerBase::initialSetup()
{
    m_apfnHandlers.fill(&CResponseHandlerBase::doNothingButLogError);
}

void CResponseHandlerBase::registerEntry(uint32_t u32Param, Pfn pfn)
{
    if (u32Param < HANDLER_TABLE_SIZE && pfn != nullptr)
    {
        m_apfnHandlers[u32Param] = pfn;
    }
}

unsigned CResponseHandlerBase::dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = false;
    const uint32_t u32Param = msg.getParam();
    const Pfn pfn = u32Param < HANDLER_TABLE_SIZE ? m_apfnHandlers[u32Param] : &CResponseHandlerBase::doNothingButLogError;
    return (this->*pfn)(msg, eReceiver, bComplete);
}

unsigned CResponseHandlerBase::doNothingButLogError(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = false;
    ZEL_LOG(ERROR, "%s: Failed to dispatch message from CORE - no handler registered for %u",
            CThreadBaseData::getThreadName(eReceiver), msg.id());
    return 0;
}

unsigned CResponseHandlerBase::translateRemSetRespErrorToAsciiRemoteErrorCode(uint32_t u32Code)
{
    if (u32Code == CRemoteResponseError::OK)
    {
        return 0;
    }
    try
    {
        const unsigned u32WireId = RemoteResponseError.getIdFromEnum(u32Code);
        return u32WireId == 0 ? 0 : 1000 + u32WireId;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception in translateRemSetRespErrorToAsciiRemoteErrorCode: enum %u - %s", u32Code,
                ex.what());
        return REMOTE_ERR_RESPONSE_CODE;
    }
}
}  // namespace Qor_Engine
