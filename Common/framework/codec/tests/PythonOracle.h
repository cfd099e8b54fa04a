#pragma once
// Runs a Python program as an independent oracle and hands back what it
// printed. Tests feed nothing in: the program makes its own deterministic
// inputs and prints them next to the values it computed.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace zeltest
{
// The program's standard output; fails the test when python3 cannot run it.
inline std::string runPython(const std::string& strProgram)
{
    std::string strCommand = "python3 -c '";
    for (char c : strProgram)
        strCommand += c == '\'' ? std::string("'\\''") : std::string(1, c);
    strCommand += "'";

    std::string strOut;
    FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
    {
        ADD_FAILURE() << "cannot start python3";
        return strOut;
    }
    char szChunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(szChunk, 1, sizeof(szChunk), pPipe)) > 0)
        strOut.append(szChunk, n);
    const int iStatus = ::pclose(pPipe);
    EXPECT_EQ(iStatus, 0) << "python3 failed:\n" << strProgram;
    return strOut;
}

inline std::vector<std::string> splitLines(const std::string& str)
{
    std::vector<std::string> lines;
    std::istringstream in(str);
    for (std::string strLine; std::getline(in, strLine);)
        lines.push_back(strLine);
    return lines;
}

inline std::vector<unsigned char> fromHex(const std::string& strHex)
{
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < strHex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoul(strHex.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string toHex(const unsigned char* p, std::size_t n)
{
    static const char* const pszDigits = "0123456789abcdef";
    std::string str;
    for (std::size_t i = 0; i < n; ++i)
    {
        str += pszDigits[p[i] >> 4];
        str += pszDigits[p[i] & 0x0F];
    }
    return str;
}
}  // namespace zeltest
