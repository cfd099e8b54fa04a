// libFuzzer target: every input is one received line, for the parser over the
// tests' command table (every kind of parameter) and over the control API's
// own table (its keywords and lists). A sanitizer report, a crash or a broken invariant
// (see ParserInvariants.h) stops the run with the input that caused it.

#include "api/KoltParser.h"
#include "parser/RemoteParser.h"
#include "parser/testing/ParserInvariants.h"
#include "parser/testing/ParserTestTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    // One parser for all inputs, as the server keeps one for all lines.
    static Qor_Engine::CRemoteParser parser(zeltest::kaParserTestTable);
    static Qor_Engine::CKoltParser koltParser;
    // An exact-size copy without terminator: reading past the line is a report.
    const std::vector<char> line(pData, pData + uSize);
    for (const std::string& strFault :
         {zeltest::checkLine(parser, zeltest::kaParserTestTable, line.data(), line.size()),
          zeltest::checkLine(koltParser, Qor_Engine::CKoltParser::m_sKoltSpecRemoteCommand, line.data(), line.size())}) {
        if (!strFault.empty()) {
            std::fprintf(stderr, "parser invariant broken: %s\n", strFault.c_str());
            std::abort();
        }
    }
    return 0;
}
