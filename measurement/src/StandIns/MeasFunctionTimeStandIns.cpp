#include "StandIns/MeasFunctionTimeStandIns.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CSohStreamDataTickHandler StandIn::SohStreamDataTickHandler;

bool CSohStreamDataTickHandler::isStreamTick(uint32_t u32PackedTime)
{
    const auto minuteOf = [](uint32_t u32Time) { return (u32Time >> 8) & 0xFFu; };
    if (m_bFirst)
    {
        m_bFirst = false;
        m_u32LastTime = u32PackedTime;
        return false;
    }
    if (minuteOf(u32PackedTime) == minuteOf(m_u32LastTime))
        return false;
    m_u32LastTime = u32PackedTime;
    return true;
}

void CSohStreamDataTickHandler::onStreamTick()
{
    ZEL_LOG(DEBUG, "CSohStreamDataTickHandler::onStreamTick stand-in");
}
}  // namespace Qor_Engine
