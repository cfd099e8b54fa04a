#pragma once
// Independent judges for the tests: a Python program (or any other command)
// run through /bin/sh. Python's json, datetime, hashlib and os modules share
// no code with what the tests check.

#include "CompilerQuirks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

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

struct SCommandResult
{
    int iExitCode = -1;  // -1 when the command did not start or did not end by itself
    std::string strOutput;
};

// Whatever the command ends with; the caller judges the exit code.
inline SCommandResult runShell(const std::string& strCommand)
{
    SCommandResult result;
    FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return result;
    char szChunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(szChunk, 1, sizeof(szChunk), pPipe)) > 0)
        result.strOutput.append(szChunk, n);
    const int iStatus = ::pclose(pPipe);
    result.iExitCode = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
    return result;
}

// Standard output of a command that must end well; anything else fails the test.
inline std::string runCommand(const std::string& strCommand)
{
    SCommandResult result = runShell(strCommand);
    EXPECT_EQ(result.iExitCode, 0) << strCommand;
    return std::move(result.strOutput);
}

// Standard output of a Python program that must end well. The program makes
// its own inputs and prints them next to the values it computed.
inline std::string runPython(const std::string& strProgram)
{
    return runCommand("python3 -c " + shellQuoted(strProgram));
}

using SPythonResult = SCommandResult;

// A Python program given arguments (sys.argv[1:]), for oracles whose exit
// code is part of the verdict. The output holds standard error too, so that
// a failing check shows Python's own message.
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
inline SPythonResult runPythonScript(const std::string& strProgram, const std::vector<std::string>& args = {})
{
    std::string strCommand = "python3 -c " + shellQuoted(strProgram);
    for (const std::string& strArg : args)
        strCommand += " " + shellQuoted(strArg);
    return runShell(strCommand + " 2>&1");
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

inline std::vector<std::string> splitLines(const std::string& str)
{
    std::vector<std::string> lines;
    std::istringstream in(str);
    for (std::string strLine; std::getline(in, strLine);)
        lines.push_back(strLine);
    return lines;
}
}  // namespace zeltest
