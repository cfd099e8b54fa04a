#pragma once
// Logging of the service programs: one journal record per call, its message
// prefixed with level, file and line so that a plain reader of the journal
// (or of standard error) still sees where a line came from.

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <mutex>

namespace Qor_Engine
{
// The journal priorities.
enum zellog_level : int
{
    EMERG = 0,
    ALERT = 1,
    CRIT = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7,
};

extern const char* const zellog_level_text[8];

class CZelLog
{
public:
    static constexpr std::size_t RECORD_SIZE = 1024;  // so a record holds at most 1023 characters
    static constexpr std::size_t PRINT_SIZE = 4096;

    // One journal record; returns the journal call's result. The record also
    // goes to standard error with ZEL_LOG_STDERR=1 or when no journal answers.
    static int log(zellog_level level, const char* pszCodeFile, const char* pszCodeLine, const char* pszFunc,
                   const char* pszFormat, ...) __attribute__((format(printf, 5, 6)));
    static int vlog(zellog_level level, const char* pszCodeFile, const char* pszCodeLine, const char* pszFunc,
                    const char* pszFormat, va_list args) __attribute__((format(printf, 5, 0)));

    // Builds "[%5s][%18s:%4s] " + message into pDst; returns the length written.
    static int zellog_vformat(char* pDst, std::size_t size, zellog_level level, const char* pszCodeFile,
                              const char* pszCodeLine, const char* pszFormat, va_list args)
        __attribute__((format(printf, 6, 0)));

    // Standard output under one program-wide lock, so lines of different
    // threads never mix. Return the formatted length.
    static int safe_printf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
    static int safe_printf_withTimeStamp(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

    // Tests observe what the program logs through a sink; nullptr removes it.
    using Sink = std::function<void(zellog_level level, const char* pszRecord)>;
    static void setSink(Sink sink);

    static std::mutex m_Lock;
};

// A failed assertion: dbg_ZelAssert prints a line to standard output and
// logs at CRIT, rel_ZelAssert only logs; both return. Called through
// ZEL_ASSERT.
void dbg_ZelAssert(const char* pszExpression, const char* pszCodeFile, const char* pszCodeLine);
void rel_ZelAssert(const char* pszExpression, const char* pszCodeFile, const char* pszCodeLine);

// The three forms of ZEL_ASSERT, told apart by their number of texts.
inline void zelAssertFailed(const char* pszCodeFile, const char* pszCodeLine, const char* pszCondition)
{
    dbg_ZelAssert(pszCondition, pszCodeFile, pszCodeLine);
}
inline void zelAssertFailed(const char* pszCodeFile, const char* pszCodeLine, const char* /*pszCondition*/,
                            const char* pszText)
{
    dbg_ZelAssert(pszText, pszCodeFile, pszCodeLine);
}
inline void zelAssertFailed(const char* /*pszCodeFile*/, const char* pszCodeLine, const char* /*pszCondition*/,
                            const char* pszText, const char* pszOwnCodeFile)
{
    dbg_ZelAssert(pszText, pszOwnCodeFile, pszCodeLine);
}
}  // namespace Qor_Engine

#define ZEL_STRINGIFY_(x) #x
#define ZEL_STRINGIFY(x) ZEL_STRINGIFY_(x)
#define ZEL_CODE_FILE "CODE_FILE=" __FILE__
#define ZEL_CODE_LINE "CODE_LINE=" ZEL_STRINGIFY(__LINE__)

#define ZEL_LOG(level, ...) ::Qor_Engine::CZelLog::log((level), ZEL_CODE_FILE, ZEL_CODE_LINE, __func__, __VA_ARGS__)

// The one assertion of the system. It never aborts: the caller goes on (and
// returns a neutral value).
//   ZEL_ASSERT(cond)                 reports the condition as it is written
//   ZEL_ASSERT(cond, "text")         reports a fixed text, so that the journal
//                                    keeps its line when the code's names change
//   ZEL_ASSERT(cond, "text", "CODE_FILE=name")   and a file string of its own
// In a branch that has already found the fault: ZEL_ASSERT(false, "text").
#define ZEL_ASSERT(cond, ...)                                                                                          \
    ((cond) ? (void)0 : ::Qor_Engine::zelAssertFailed(ZEL_CODE_FILE, ZEL_CODE_LINE, #cond __VA_OPT__(, ) __VA_ARGS__))
