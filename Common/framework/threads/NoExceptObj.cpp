/*
 * Keeps two things for the whole process: a singly linked list of the live objects and one fixed
 * buffer of error texts, both guarded by the same mutex. Construction appends to the list and
 * destruction unlinks. setErrMsg packs texts end to end with a NUL between them, and
 * logErrorMessages steps through them by string length, up to the stored count.
 */
#include "threads/NoExceptObj.h"

#include "ZelLog.h"

#include <cstring>
#include <mutex>

namespace Qor_Engine
{
// Constant-initialised like the mutex, so no later start-up step resets links made by an early
// global's constructor.
CNoExceptObj* CNoExceptObj::m_pFirstObj = nullptr;
CNoExceptObj* CNoExceptObj::m_pLastObj = nullptr;
char CNoExceptObj::m_ErrMsgBuff[ERR_MSG_BUFF_SIZE] = {};
std::size_t CNoExceptObj::m_ErrMsgBuffIdx = 0;
unsigned CNoExceptObj::m_ErrMsgsCount = 0;

namespace
{
// Constant-initialised, so usable by objects built during static
// initialisation in any order.
std::mutex g_NoExceptLock;
}  // namespace

CNoExceptObj::CNoExceptObj()
{
    std::lock_guard lock(g_NoExceptLock);
    if (m_pLastObj != nullptr)
        m_pLastObj->m_pNextObj = this;
    else
        m_pFirstObj = this;
    m_pLastObj = this;
}

CNoExceptObj::~CNoExceptObj()
{
    // Globals live until exit, but objects of a shorter life (tests, helpers)
    // must not leave a dangling link behind.
    std::lock_guard lock(g_NoExceptLock);
    CNoExceptObj* pPrev = nullptr;
    for (CNoExceptObj* p = m_pFirstObj; p != nullptr; pPrev = p, p = p->m_pNextObj)
    {
        if (p != this)
            continue;
        (pPrev != nullptr ? pPrev->m_pNextObj : m_pFirstObj) = m_pNextObj;
        // Removing the sole object leaves both ends null, as pPrev is null then.
        if (m_pLastObj == this)
            m_pLastObj = pPrev;
        break;
    }
}

void CNoExceptObj::setErrMsg(const char* pszText)
{
    if (pszText == nullptr)
        pszText = "";
    std::lock_guard lock(g_NoExceptLock);
    // A separator and a final NUL must still fit: index 1022 is accepted, 1023 is not.
    if (m_ErrMsgBuffIdx > ERR_MSG_BUFF_SIZE - 2)
        return;
    // "ab" then "c": the NUL stays at index 2, c lands at 3 and the index ends at 4.
    if (m_ErrMsgsCount > 0)
        m_ErrMsgBuff[m_ErrMsgBuffIdx++] = '\0';
    const std::size_t u32Room = ERR_MSG_BUFF_SIZE - 1 - m_ErrMsgBuffIdx;
    const std::size_t u32Len = strnlen(pszText, u32Room);
    std::memcpy(m_ErrMsgBuff + m_ErrMsgBuffIdx, pszText, u32Len);
    m_ErrMsgBuffIdx += u32Len;
    m_ErrMsgBuff[m_ErrMsgBuffIdx] = '\0';
    m_ErrMsgBuff[ERR_MSG_BUFF_SIZE - 1] = '\0';
    ++m_ErrMsgsCount;
}

void CNoExceptObj::logErrorMessages()
{
    // Held while logging, so nothing that ZEL_LOG reaches may call back into this class.
    std::lock_guard lock(g_NoExceptLock);
    std::size_t u32Pos = 0;
    for (unsigned i = 0; i < m_ErrMsgsCount && u32Pos < ERR_MSG_BUFF_SIZE; ++i)
    {
        const char* psz = m_ErrMsgBuff + u32Pos;
        ZEL_LOG(DEBUG, "%s", psz);
        u32Pos += std::strlen(psz) + 1;
    }
}

unsigned CNoExceptObj::getErrMsgsCount()
{
    std::lock_guard lock(g_NoExceptLock);
    return m_ErrMsgsCount;
}

void CNoExceptObj::clearErrMsgs()
{
    std::lock_guard lock(g_NoExceptLock);
    std::memset(m_ErrMsgBuff, 0, sizeof(m_ErrMsgBuff));
    m_ErrMsgBuffIdx = 0;
    m_ErrMsgsCount = 0;
}
}  // namespace Qor_Engine
