#include "threads/msgtrace/ThreadTraceData.h"

#include "ProgramProfile.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace Qor_Engine
{
namespace
{
struct STraceTables
{
    std::vector<SThreadTraceInfo> aInfo;
    std::string strSources, strDestinations, strQueues;
    std::vector<uint32_t> aSources, aDestinations, aQueues;
    uint32_t u32Any = 0;
    uint32_t u32Tracer = 0;
    uint32_t u32Console = 0;
};

std::string upper(const char* psz)
{
    std::string str = psz;
    for (char& c : str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return str;
}

void addName(std::string& strList, std::vector<uint32_t>& aIds, const std::string& strName, uint32_t u32Id)
{
    if (!strList.empty())
        strList += "|";
    strList += strName;
    aIds.push_back(u32Id);
}

const STraceTables& tables()
{
    static const STraceTables t = [] {
        STraceTables r;
        const SProgramProfile& profile = programProfile();
        r.u32Any = profile.u32ThreadCount - 1;
        r.u32Tracer = profile.threadByName("MTRACE");
        r.u32Console = profile.threadByName("MTRACESOCK");
        for (uint32_t i = 0; i < profile.u32ThreadCount; ++i)
        {
            const SThreadInfo& row = profile.pThreadInfo[i];
            const uint32_t u32Mode = row.u32TraceMode;
            r.aInfo.push_back({row.u32Id, row.pszName, u32Mode, row.pszQueueName});
            const std::string strName = upper(row.pszName);
            if (u32Mode >= 1)
                addName(r.strSources, r.aSources, strName, i);
            if (u32Mode == 2)
                addName(r.strDestinations, r.aDestinations, strName, i);
            if (row.pszQueueName != nullptr)
                addName(r.strQueues, r.aQueues, strName, i);
        }
        addName(r.strSources, r.aSources, "*", r.u32Any);
        addName(r.strDestinations, r.aDestinations, "*", r.u32Any);
        return r;
    }();
    return t;
}

// The id of the name in a "|"-joined list, compared case-insensitively over
// its whole length; u32None when absent.
uint32_t lookUp(const std::string& strList, std::span<const uint32_t> aIds, const char* pszText, std::size_t length,
                uint32_t u32None)
{
    std::size_t pos = 0;
    for (const uint32_t u32Id : aIds)
    {
        const std::size_t end = std::min(strList.find('|', pos), strList.size());
        if (end - pos == length && ::strncasecmp(strList.c_str() + pos, pszText, length) == 0)
            return u32Id;
        pos = end + 1;
    }
    return u32None;
}

// The name of the id when the list holds it, else nullptr. The profile's
// names are upper case already, and constant.
const char* nameIn(std::span<const uint32_t> aIds, uint32_t u32Id)
{
    for (const uint32_t u32Candidate : aIds)
    {
        if (u32Candidate != u32Id)
            continue;
        if (u32Id == tables().u32Any)
            return "*";
        return tables().aInfo[u32Id].pszTraceName;
    }
    return nullptr;
}
}  // namespace

std::span<const SThreadTraceInfo> CThreadTraceData::m_ThreadInfoTable()
{
    return tables().aInfo;
}

const char* CThreadTraceData::getThreadTraceName(uint32_t u32Id)
{
    const auto& a = tables().aInfo;
    return u32Id < a.size() ? a[u32Id].pszTraceName : m_szUnknownThreadTraceName;
}

uint32_t CThreadTraceData::getThreadTraceMode(uint32_t u32Id)
{
    const auto& a = tables().aInfo;
    return u32Id < a.size() ? a[u32Id].u32TraceMode : 0;
}

uint32_t CThreadTraceData::anyThread()
{
    return tables().u32Any;
}

uint32_t CThreadTraceData::tracerThread()
{
    return tables().u32Tracer;
}

uint32_t CThreadTraceData::consoleThread()
{
    return tables().u32Console;
}

void MsgTraceDirections::setupTracingDirections()
{
    (void)tables();
}

const std::string& MsgTraceDirections::m_strValidSources()
{
    return tables().strSources;
}

const std::string& MsgTraceDirections::m_strValidDestinations()
{
    return tables().strDestinations;
}

std::span<const uint32_t> MsgTraceDirections::m_eValidSources()
{
    return tables().aSources;
}

std::span<const uint32_t> MsgTraceDirections::m_eValidDestinations()
{
    return tables().aDestinations;
}

uint32_t MsgTraceDirections::translateDirection(uint32_t u32Direction, const char* pszText, std::size_t length)
{
    if (u32Direction == DIRECTION_SOURCE)
        return lookUp(m_strValidSources(), m_eValidSources(), pszText, length, CThreadTraceData::invalidThread());
    if (u32Direction == DIRECTION_DESTINATION)
        return lookUp(m_strValidDestinations(), m_eValidDestinations(), pszText, length,
                      CThreadTraceData::invalidThread());
    return CThreadTraceData::invalidThread();
}

const char* MsgTraceDirections::getTraceName(uint32_t u32Direction, uint32_t u32Id)
{
    const char* psz = nullptr;
    if (u32Direction == DIRECTION_SOURCE)
        psz = nameIn(m_eValidSources(), u32Id);
    else if (u32Direction == DIRECTION_DESTINATION)
        psz = nameIn(m_eValidDestinations(), u32Id);
    return psz != nullptr ? psz : CThreadTraceData::m_szUnknownThreadTraceName;
}

void MsgTraceQStatus::setupTracableQueueNames()
{
    (void)tables();
}

const std::string& MsgTraceQStatus::m_strValidQueues()
{
    return tables().strQueues;
}

std::span<const uint32_t> MsgTraceQStatus::m_eValidQueues()
{
    return tables().aQueues;
}

uint32_t MsgTraceQStatus::translateQueueName(const char* pszText, std::size_t length)
{
    return lookUp(m_strValidQueues(), m_eValidQueues(), pszText, length, CThreadTraceData::anyThread());
}

const char* MsgTraceQStatus::getQueueName(uint32_t u32Id)
{
    const char* psz = nameIn(m_eValidQueues(), u32Id);
    return psz != nullptr ? psz : "";
}

int MsgTraceQStatus::findItemIndex(uint32_t u32Id)
{
    const auto a = m_eValidQueues();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == u32Id)
            return static_cast<int>(i);
    return -1;
}
}  // namespace Qor_Engine
