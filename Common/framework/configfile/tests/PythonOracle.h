#pragma once
// Runs a Python script as the independent judge of what the configuration
// file code writes: Python's json module shares no code with RapidJSON.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zeltest
{
struct SPythonResult
{
    int iExitCode = -1;
    std::string strOutput;  // standard output and standard error
};

inline SPythonResult runPython(const std::filesystem::path& folder, const std::string& strScript,
                               const std::vector<std::string>& args = {})
{
    const std::filesystem::path script = folder / "oracle.py";
    std::ofstream(script, std::ios::binary) << strScript;
    std::string strCommand = "python3 '" + script.string() + "'";
    for (const std::string& strArg : args)
        strCommand += " '" + strArg + "'";
    strCommand += " 2>&1";

    SPythonResult result;
    FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return result;
    char acChunk[512];
    std::size_t n;
    while ((n = std::fread(acChunk, 1, sizeof(acChunk), pPipe)) > 0)
        result.strOutput.append(acChunk, n);
    const int iStatus = ::pclose(pPipe);
    result.iExitCode = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
    return result;
}
}  // namespace zeltest
