#pragma once
// Runs the parser over whole lines the way the control API server does.

#include "parser/RemoteParser.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltest
{
struct SCommand
{
    uint32_t u32Err = 0;
    Qor_Engine::CParserCmdTypes::SParsedData parsed;
};

// Every command of the line until the parser reports 10; the line must
// outlive the result, whose parameters point into it.
inline std::vector<SCommand> parseLine(Qor_Engine::CRemoteParser& parser, std::string_view line)
{
    std::vector<SCommand> commands;
    const char* pCursor = line.data();
    std::size_t uRemaining = line.size();
    // A command takes at least one character, so a line cannot hold more.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        SCommand c;
        c.u32Err = parser.Parse(pCursor, uRemaining, i == 0, c.parsed.u32CmdIndex, c.parsed.aParams,
                                c.parsed.u32NumSuffixes, c.parsed.au32Suffixes);
        if (c.u32Err == Qor_Engine::CParserCmdTypes::ERR_NO_INPUT) {
            break;
        }
        commands.push_back(c);
    }
    return commands;
}

// The one command of a line; an empty line gives error 10.
inline SCommand parseOne(Qor_Engine::CRemoteParser& parser, std::string_view line)
{
    std::vector<SCommand> commands = parseLine(parser, line);
    SCommand none;
    none.u32Err = Qor_Engine::CParserCmdTypes::ERR_NO_INPUT;
    return commands.empty() ? none : commands.front();
}

inline std::string text(const char* p, uint32_t u32Length)
{
    return p ? std::string(p, u32Length) : std::string();
}
}  // namespace zeltest
