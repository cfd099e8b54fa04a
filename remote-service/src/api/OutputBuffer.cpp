#include "api/OutputBuffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
COutputBuffer remoteOutputBuffer;

void COutputBuffer::clear()
{
    std::lock_guard lock(m_Mutex);
    m_strText.clear();
}

std::size_t COutputBuffer::length() const
{
    std::lock_guard lock(m_Mutex);
    return m_strText.size();
}

std::string COutputBuffer::c_str() const
{
    std::lock_guard lock(m_Mutex);
    return m_strText;
}

bool COutputBuffer::isEmpty() const
{
    std::lock_guard lock(m_Mutex);
    return m_strText.empty();
}

void COutputBuffer::separate()
{
    if (!m_strText.empty() && m_strText.back() != ';') {
        m_strText.push_back(';');
    }
}

void COutputBuffer::append(const char* pszText)
{
    append(pszText, pszText != nullptr ? std::strlen(pszText) : 0);
}

void COutputBuffer::append(const char* pText, std::size_t length)
{
    std::lock_guard lock(m_Mutex);
    separate();
    if (pText != nullptr) {
        m_strText.append(pText, length);
    }
}

void COutputBuffer::appendf(const char* pszFormat, ...)
{
    char szText[FORMAT_BUFFER_SIZE + 1];
    va_list args;
    va_start(args, pszFormat);
    const int iLength = std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    if (iLength <= 0) {
        return;
    }
    // One character short of the buffer, as the replies always were.
    const std::size_t length = static_cast<std::size_t>(iLength) < FORMAT_BUFFER_SIZE
                                   ? static_cast<std::size_t>(iLength)
                                   : FORMAT_BUFFER_SIZE - 1;
    append(szText, length);
}

void COutputBuffer::appendToUpper(const char* pText, std::size_t length)
{
    std::lock_guard lock(m_Mutex);
    separate();
    for (std::size_t i = 0; pText != nullptr && i < length; ++i) {
        const char c = pText[i];
        // ASCII only: the reply must not depend on the process locale.
        m_strText.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
}

void COutputBuffer::pushSeparator()
{
    std::lock_guard lock(m_Mutex);
    m_strText.push_back(';');
}

void COutputBuffer::pushErrorResponse()
{
    pushSeparator();
}

void COutputBuffer::finalize()
{
    std::lock_guard lock(m_Mutex);
    m_strText.push_back('\n');
}
}  // namespace Qor_Engine
