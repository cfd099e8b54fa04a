#include "ftrace/FTraceLogger.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
CFTraceLogger::~CFTraceLogger()
{
    const int iFd = m_i32TraceMarkerFd.exchange(-1);
    if (iFd >= 0)
        ::close(iFd);
}

int CFTraceLogger::Init()
{
    int iFd = ::open(RuntimeEnv::path(TRACE_MARKER).c_str(), O_WRONLY | O_CLOEXEC);
    if (iFd < 0)
        return -errno;
    // Two threads may log their first marker at once: one descriptor stays.
    int iExpected = -1;
    if (!m_i32TraceMarkerFd.compare_exchange_strong(iExpected, iFd))
    {
        ::close(iFd);
        return iExpected;
    }
    EnableEvent("printk");
    EnableTracing();
    return iFd;
}

int CFTraceLogger::Log(const char* pszFormat, ...)
{
    if (m_i32TraceMarkerFd.load() < 0)
        Init();
    const int iFd = m_i32TraceMarkerFd.load();
    if (iFd < 0)
        return -2;
    if (pszFormat == nullptr)
        return 0;

    char szText[LOG_BUFFER_SIZE];
    va_list args;
    va_start(args, pszFormat);
    const int iFormatted = std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    if (iFormatted <= 0)
        return 0;
    const std::size_t length =
        static_cast<std::size_t>(iFormatted) < sizeof(szText) ? static_cast<std::size_t>(iFormatted) : sizeof(szText) - 1;
    // One write makes one marker line; a marker that does not get through
    // is lost, as the trace itself would lose it.
    [[maybe_unused]] const ssize_t written = ::write(iFd, szText, length);
    return 0;
}
}  // namespace Qor_Engine
