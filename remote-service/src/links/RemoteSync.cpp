#include "links/RemoteSync.h"

#include "ZelLog.h"

#include <algorithm>

namespace Qor_Engine
{
CRemoteSync::CRemoteSync(const char* pszName, int64_t i64DefaultTimeoutMs, std::chrono::milliseconds overdueWindow)
    : m_pszName(pszName), m_i64DefaultTimeoutMs(i64DefaultTimeoutMs), m_OverdueWindow(overdueWindow)
{
}

bool CRemoteSync::wait(int64_t i64TimeoutMs)
{
    const int64_t i64Ms = i64TimeoutMs > 0 ? i64TimeoutMs : m_i64DefaultTimeoutMs;
    std::unique_lock lock(m_Mutex);
    const Clock::time_point tpDeadline = Clock::now() + std::chrono::milliseconds(i64Ms);
    const bool bSet = m_Cond.wait_until(lock, tpDeadline, [this] { return m_bSignalled; });
    if (bSet)
        m_bSignalled = false;
    else if (m_bRoundOpen && m_bRoundOwed)
        m_Overdue.push_back({m_Round, Clock::now() + m_OverdueWindow});
    m_bRoundOpen = false;
    return bSet;
}

void CRemoteSync::set(uint32_t u32Error)
{
    {
        std::lock_guard lock(m_Mutex);
        m_u32Error = u32Error;
        m_bSignalled = true;
    }
    m_Cond.notify_one();
}

void CRemoteSync::openRound(bool bOwed)
{
    m_bSignalled = false;
    m_u32Error = NO_ERROR_RETURNED;
    ++m_Round;
    m_bRoundOpen = true;
    m_bRoundOwed = bOwed;
}

void CRemoteSync::reset()
{
    std::lock_guard lock(m_Mutex);
    openRound(false);
}

uint32_t CRemoteSync::returnedError() const
{
    std::lock_guard lock(m_Mutex);
    return m_u32Error;
}

CRemoteSync::Tag CRemoteSync::expectAnswer()
{
    std::lock_guard lock(m_Mutex);
    openRound(true);
    return m_Round;
}

void CRemoteSync::requestNotSent(Tag tag)
{
    std::lock_guard lock(m_Mutex);
    if (tag == m_Round)
        m_bRoundOwed = false;
}

void CRemoteSync::dropExpiredOverdue(Clock::time_point tpNow)
{
    while (!m_Overdue.empty() && m_Overdue.front().tpGiveUp <= tpNow)
    {
        ZEL_LOG(NOTICE, "%s: the answer of round %llu did not come within %lld ms after its time-out; taken as lost",
                m_pszName, static_cast<unsigned long long>(m_Overdue.front().tag),
                static_cast<long long>(m_OverdueWindow.count()));
        m_Overdue.pop_front();
    }
}

CRemoteSync::Tag CRemoteSync::claimAnswer(const char* pszAnswer)
{
    std::lock_guard lock(m_Mutex);
    dropExpiredOverdue(Clock::now());
    if (!m_Overdue.empty())
    {
        const Tag late = m_Overdue.front().tag;
        m_Overdue.pop_front();
        ZEL_LOG(WARNING, "%s: answer %s arrived after the wait of round %llu had ended; dropped", m_pszName, pszAnswer,
                static_cast<unsigned long long>(late));
        return NO_TAG;
    }
    if (!m_bRoundOpen)
    {
        ZEL_LOG(WARNING, "%s: answer %s arrived while no command waits for one; dropped", m_pszName, pszAnswer);
        return NO_TAG;
    }
    return m_Round;
}

bool CRemoteSync::complete(Tag tag, uint32_t u32Error)
{
    {
        std::lock_guard lock(m_Mutex);
        if (tag == NO_TAG || tag != m_Round || !m_bRoundOpen)
        {
            // The round timed out while its answer was being handled: the
            // answer has come after all, so it is owed no longer.
            const auto it = std::find_if(m_Overdue.begin(), m_Overdue.end(),
                                         [tag](const SOverdue& o) { return o.tag == tag; });
            if (it != m_Overdue.end())
                m_Overdue.erase(it);
            ZEL_LOG(WARNING, "%s: the answer of round %llu came after its wait had ended; dropped", m_pszName,
                    static_cast<unsigned long long>(tag));
            return false;
        }
        m_u32Error = u32Error;
        m_bSignalled = true;
    }
    m_Cond.notify_one();
    return true;
}

void CRemoteSync::forgetOverdueAnswers()
{
    std::lock_guard lock(m_Mutex);
    m_Overdue.clear();
}

std::size_t CRemoteSync::overdueAnswerCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Overdue.size();
}
}  // namespace Qor_Engine
