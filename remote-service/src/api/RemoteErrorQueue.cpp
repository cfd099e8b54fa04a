#include "api/RemoteErrorQueue.h"

#include "api/CmdParserErrNo.h"
#include "time/SystemTime.h"

#include <cstdio>

namespace Qor_Engine
{
CRemoteErrorQueue kolt_errorqueue;

void CRemoteErrorQueue::push(uint32_t u32ErrNo)
{
    const uint64_t u64Now = CSystemTime::nowSinceEpoch();
    std::lock_guard lock(m_Mutex);
    const bool bFull = !m_bEmpty && m_uWrite == m_uRead;
    m_aEntries[m_uWrite] = {u64Now, u32ErrNo};
    m_uWrite = (m_uWrite + 1) % QUEUE_SIZE;
    m_bEmpty = false;
    if (bFull) {
        // The oldest entry is gone; the one now oldest tells the client so.
        m_uRead = m_uWrite;
        m_aEntries[m_uRead] = {u64Now, REMOTE_ERR_QUEUE_OVERFLOW};
    }
}

bool CRemoteErrorQueue::popLocked(SEntry& entry)
{
    if (m_bEmpty) {
        return false;
    }
    entry = m_aEntries[m_uRead];
    m_uRead = (m_uRead + 1) % QUEUE_SIZE;
    m_bEmpty = m_uRead == m_uWrite;
    return true;
}

bool CRemoteErrorQueue::pop(SEntry& entry)
{
    std::lock_guard lock(m_Mutex);
    return popLocked(entry);
}

void CRemoteErrorQueue::clear()
{
    std::lock_guard lock(m_Mutex);
    m_uRead = 0;
    m_uWrite = 0;
    m_bEmpty = true;
}

std::size_t CRemoteErrorQueue::size() const
{
    std::lock_guard lock(m_Mutex);
    if (m_bEmpty) {
        return 0;
    }
    return m_uWrite > m_uRead ? m_uWrite - m_uRead : QUEUE_SIZE - m_uRead + m_uWrite;
}

std::string CRemoteErrorQueue::getErrorList()
{
    std::lock_guard lock(m_Mutex);
    const auto entryText = [this](uint32_t u32ErrNo) {
        char szEntry[MAX_ENTRY_LENGTH + 1];
        if (m_bAddTexts) {
            std::snprintf(szEntry, sizeof(szEntry), "%u|\"%s\"", u32ErrNo, CCmdParserErrNo::getErrorText(u32ErrNo));
        } else {
            std::snprintf(szEntry, sizeof(szEntry), "%u", u32ErrNo);
        }
        return std::string(szEntry);
    };
    if (m_bEmpty) {
        return entryText(REMOTE_ERR_NONE);
    }
    std::string strList;
    SEntry entry{};
    while (popLocked(entry)) {
        if (!strList.empty()) {
            strList += ", ";
        }
        strList += entryText(entry.u32ErrNo);
    }
    return strList;
}

void CRemoteErrorQueue::enableAddErrorTextsToList(bool bOn)
{
    std::lock_guard lock(m_Mutex);
    m_bAddTexts = bOn;
}

bool CRemoteErrorQueue::isAddErrorTextsToListEnabled() const
{
    std::lock_guard lock(m_Mutex);
    return m_bAddTexts;
}
}  // namespace Qor_Engine
