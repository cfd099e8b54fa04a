#include "threads/ThreadBaseData.h"

#include "CParams.h"

namespace Qor_Engine
{
std::span<const SThreadInfo> CThreadBaseData::threadInfoTable()
{
    const SProgramProfile& profile = programProfile();
    return {profile.pThreadInfo, profile.u32ThreadCount};
}

const char* CThreadBaseData::getThreadName(EThreadXID eId)
{
    const std::span<const SThreadInfo> table = threadInfoTable();
    if (eId >= table.size())
        return m_szUnknownThreadName;
    return table[eId].pszName;
}

const char* CThreadBaseData::getQueueName(EThreadXID eId)
{
    const std::span<const SThreadInfo> table = threadInfoTable();
    if (eId >= table.size())
        return nullptr;
    return table[eId].pszQueueName;
}

CThreadBaseData::SQueueSetup CThreadBaseData::queueSetup(EThreadXID eId)
{
    const std::span<const SThreadInfo> table = threadInfoTable();
    if (eId >= table.size())
        return {0, 0, CThreadBase::CPU_ASSIGN_NONE};
    const SThreadInfo& row = table[eId];
    return {row.i32QueueDepth, row.i32QueuePriority, static_cast<CThreadBase::EThreadCpuAssignment>(row.u32QueueCpu)};
}

const char* CThreadBaseData::getParamName(unsigned u32Id)
{
    if (u32Id >= CParams::ENUM_N || CParams::m_pi8ParamNameTable[u32Id] == nullptr)
        return m_szNoneParamName;
    return CParams::m_pi8ParamNameTable[u32Id];
}
}  // namespace Qor_Engine
