#pragma once
// Independent views of a database file for the tests: the sqlite3 command
// line tool reads and changes the file from outside the program, and Python
// computes digests and byte forms.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace zeltest
{
// One argument for /bin/sh, whatever it holds.
inline std::string shellQuoted(const std::string& str)
{
    std::string strQuoted = "'";
    for (const char c : str)
        strQuoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return strQuoted + "'";
}

// Standard output of a command; fails the test when it does not end well.
inline std::string runCommand(const std::string& strCommand)
{
    std::string strOut;
    FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr) {
        ADD_FAILURE() << "cannot start: " << strCommand;
        return strOut;
    }
    char szChunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(szChunk, 1, sizeof szChunk, pPipe)) > 0)
        strOut.append(szChunk, n);
    EXPECT_EQ(::pclose(pPipe), 0) << strCommand;
    return strOut;
}

// The sqlite3 tool's output for one command or statement, without the last
// line break.
inline std::string sqliteCli(const std::string& strFile, const std::string& strSql)
{
    std::string strOut = runCommand("sqlite3 " + shellQuoted(strFile) + " " + shellQuoted(strSql));
    if (!strOut.empty() && strOut.back() == '\n')
        strOut.pop_back();
    return strOut;
}

inline std::string python(const std::string& strProgram)
{
    std::string strOut = runCommand("python3 -c " + shellQuoted(strProgram));
    if (!strOut.empty() && strOut.back() == '\n')
        strOut.pop_back();
    return strOut;
}

// The current UTC time in a strftime format, from the test's own clock read.
inline std::string utcNow(const char* pszFormat)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char szText[64] = "";
    std::strftime(szText, sizeof szText, pszFormat, &utc);
    return szText;
}
}  // namespace zeltest
