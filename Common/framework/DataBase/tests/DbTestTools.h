#pragma once
// Independent views of a database file for the tests: the sqlite3 command
// line tool reads and changes the file from outside the program, and Python
// computes digests and byte forms.

#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace zeltest
{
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
    std::string strOut = runPython(strProgram);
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
