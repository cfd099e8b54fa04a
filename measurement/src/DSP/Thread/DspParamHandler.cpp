#include "DSP/Thread/DspParamHandler.h"

#include "DSP/Thread/SignalProcThread.h"

namespace Qor_Engine
{
CDspParamHandler* CDspParamHandler::m_pFirstObj = nullptr;
CDspParamHandler* CDspParamHandler::m_pLastObj = nullptr;

CDspParamHandler::CDspParamHandler()
{
    if (m_pLastObj != nullptr)
        m_pLastObj->m_pNextObj = this;
    else
        m_pFirstObj = this;
    m_pLastObj = this;
}

CDspParamHandler::~CDspParamHandler()
{
    CDspParamHandler* pPrev = nullptr;
    for (CDspParamHandler* p = m_pFirstObj; p != nullptr; pPrev = p, p = p->m_pNextObj)
    {
        if (p != this)
            continue;
        (pPrev != nullptr ? pPrev->m_pNextObj : m_pFirstObj) = m_pNextObj;
        if (m_pLastObj == this)
            m_pLastObj = pPrev;
        break;
    }
}

void CDspParamHandler::handleParam(CStdMsg& msg)
{
    (void)msg;
}

void CDspParamHandler::requestParam(unsigned u32ClientId)
{
    (void)u32ClientId;
}

bool CDspParamHandler::registerMyParam(CParams::Enum eId)
{
    return CThrdSignalProc::DispatchTable().registerParam(eId, this);
}
}  // namespace Qor_Engine
