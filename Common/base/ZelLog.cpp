#include "ZelLog.h"

#include "RuntimeEnv.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <shared_mutex>
#include <sys/time.h>

#define SD_JOURNAL_SUPPRESS_LOCATION
#include <systemd/sd-journal.h>
#include <unistd.h>

namespace Qor_Engine
{
const char* const zellog_level_text[8] = {"EMERG", "ALERT", "CRIT", "ERROR", "WARNING", "NOTICE", "INFO", "DEBUG"};

std::mutex CZelLog::m_Lock;

namespace
{
// A thread that is cancelled while it writes (every write is a cancellation
// point) would leave a lock behind that only it could release: the stream
// lock of stdout, the print lock, the sink's lock. Every later line of the
// program would then wait for good. So a line is written whole, with
// cancellation held off until it is out.
class CCancellationHeldOff
{
public:
    CCancellationHeldOff() { pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &m_iOldState); }
    ~CCancellationHeldOff() { pthread_setcancelstate(m_iOldState, nullptr); }
    CCancellationHeldOff(const CCancellationHeldOff&) = delete;
    CCancellationHeldOff& operator=(const CCancellationHeldOff&) = delete;

private:
    int m_iOldState = PTHREAD_CANCEL_ENABLE;
};

std::shared_mutex g_SinkLock;
CZelLog::Sink g_Sink;

const char* afterLast(const char* psz, char c)
{
    const char* p = std::strrchr(psz, c);
    return p != nullptr ? p + 1 : psz;
}

const char* levelText(zellog_level level)
{
    return (level >= EMERG && level <= DEBUG) ? zellog_level_text[level] : "?";
}

void writeLocked(const char* pszText)
{
    const CCancellationHeldOff heldOff;
    std::lock_guard lock(CZelLog::m_Lock);
    flockfile(stdout);
    std::fputs(pszText, stdout);
    std::fflush(stdout);
    funlockfile(stdout);
}
}  // namespace

namespace
{
// sd_journal_print answers success when the journal's socket is not there
// (a container, a machine without systemd): every line would be lost. The
// journal is the machine's, not the instrument's, so the path is not under
// the root.
bool journalIsThere()
{
    static const bool bThere = ::access("/run/systemd/journal/socket", F_OK) == 0;
    return bThere;
}
}  // namespace

int CZelLog::zellog_vformat(char* pDst, std::size_t size, zellog_level level, const char* pszCodeFile,
                            const char* pszCodeLine, const char* pszFormat, va_list args)
{
    if (pDst == nullptr || size == 0)
        return 0;
    int iPrefix = std::snprintf(pDst, size, "[%5s][%18s:%4s] ", levelText(level), afterLast(pszCodeFile, '/'),
                                afterLast(pszCodeLine, '='));
    if (iPrefix < 0)
        iPrefix = 0;
    if (static_cast<std::size_t>(iPrefix) >= size - 1)
        return static_cast<int>(std::strlen(pDst));
    std::vsnprintf(pDst + iPrefix, size - static_cast<std::size_t>(iPrefix), pszFormat, args);
    return static_cast<int>(std::strlen(pDst));
}

int CZelLog::vlog(zellog_level level, const char* pszCodeFile, const char* pszCodeLine, const char* pszFunc,
                  const char* pszFormat, va_list args)
{
    char szRecord[RECORD_SIZE];
    zellog_vformat(szRecord, sizeof(szRecord), level, pszCodeFile, pszCodeLine, pszFormat, args);

    const CCancellationHeldOff heldOff;
    const int iResult = journalIsThere()
                            ? sd_journal_print_with_location(level, pszCodeFile, pszCodeLine, pszFunc, "%s", szRecord)
                            : -ENOENT;
    if (iResult < 0 || RuntimeEnv::logToStderr())
    {
        // One write per line keeps lines of different threads apart.
        char szLine[RECORD_SIZE + 1];
        const int n = std::snprintf(szLine, sizeof(szLine), "%s\n", szRecord);
        if (n > 0)
            std::fwrite(szLine, 1, std::strlen(szLine), stderr);
    }
    {
        std::shared_lock lock(g_SinkLock);
        if (g_Sink)
            g_Sink(level, szRecord);
    }
    return iResult;
}

int CZelLog::log(zellog_level level, const char* pszCodeFile, const char* pszCodeLine, const char* pszFunc,
                 const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int iResult = vlog(level, pszCodeFile, pszCodeLine, pszFunc, pszFormat, args);
    va_end(args);
    return iResult;
}

int CZelLog::safe_printf(const char* pszFormat, ...)
{
    char szText[PRINT_SIZE];
    va_list args;
    va_start(args, pszFormat);
    const int n = std::vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    writeLocked(szText);
    return n;
}

int CZelLog::safe_printf_withTimeStamp(const char* pszFormat, ...)
{
    char szText[RECORD_SIZE];
    timeval tv{};
    gettimeofday(&tv, nullptr);
    tm local{};
    localtime_r(&tv.tv_sec, &local);
    int iPrefix = std::snprintf(szText, sizeof(szText), "[%04u-%02u-%02u %02u:%02u:%02u.%03u] ",
                                static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                                static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                                static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                                static_cast<unsigned>(tv.tv_usec / 1000));
    va_list args;
    va_start(args, pszFormat);
    const int n = std::vsnprintf(szText + iPrefix, sizeof(szText) - static_cast<std::size_t>(iPrefix), pszFormat, args);
    va_end(args);
    writeLocked(szText);
    return iPrefix + n;
}

void CZelLog::setSink(Sink sink)
{
    std::unique_lock lock(g_SinkLock);
    g_Sink = std::move(sink);
}

void rel_ZelAssert(const char* pszExpression, const char* pszCodeFile, const char* pszCodeLine)
{
    CZelLog::log(CRIT, pszCodeFile, pszCodeLine, "", "Assertion Failed Expression : %s", pszExpression);
}

void dbg_ZelAssert(const char* pszExpression, const char* pszCodeFile, const char* pszCodeLine)
{
    CZelLog::safe_printf(" ------ Assertion \"%s\" failed: %s, %s ------\n", pszExpression, pszCodeFile, pszCodeLine);
    rel_ZelAssert(pszExpression, pszCodeFile, pszCodeLine);
}
}  // namespace Qor_Engine
