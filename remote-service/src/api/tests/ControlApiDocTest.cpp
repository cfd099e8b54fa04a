// The command list for users (docs/control-api.md) against the tables it is
// written from: every command of the command table with its long and short
// form and its parameters, every error number with its text, nothing that
// the tables do not hold. A change of a table that the list does not follow
// fails here, with the lines the list should have.

#include "BuildPaths.h"
#include "api/CmdParserErrNo.h"
#include "api/KoltParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace control_api_doc_test
{

using namespace Qor_Engine;

namespace
{
using Spec = CParserCmdTypes;

// "MEASure:SLM:123?" -> "MEAS:SLM:123?": the capitals, digits and marks of
// each keyword.
std::string shortForm(const std::string& strLong)
{
    std::string strShort;
    for (const char c : strLong)
        if (!std::islower(static_cast<unsigned char>(c)))
            strShort += c;
    return strShort;
}

// A list's words as a user types them: the numeric insertion as "<n>",
// the separators escaped for the table.
std::string words(const char* pszItems)
{
    std::string str;
    for (const char* p = pszItems; *p != '\0'; ++p)
    {
        if (*p == Spec::NUM_INSERTION)
            str += "<n>";
        else if (*p == '|')
            str += " \\| ";
        else
            str += *p;
    }
    return str;
}

std::string paramText(const Spec::SParamSpec& param)
{
    switch (param.u32Type)
    {
    case Spec::PT_NUMERIC: return "number";
    case Spec::PT_BOOLEAN: return "0 \\| 1 \\| OFF \\| ON";
    case Spec::PT_CHARDATA:
    {
        const auto* pList = static_cast<const Spec::SCharDataAttr*>(param.pAttr);
        std::string str = words(pList->pszItems);
        if (pList->u32AltType == Spec::PT_NUMERIC)
            str += " \\| number";
        return str;
    }
    case Spec::PT_QUOTED_STRING: return "\"text\"";
    case Spec::PT_UNQUOTED_STRING: return "text";
    case Spec::PT_NUMERIC_LIST: return "(number list)";
    case Spec::PT_BLOCK: return "#block";
    default: return "?";
    }
}

// "A, [A] (up to 9 times)": the parameters in order, optional ones in
// brackets, a run of the same optional parameter counted.
std::string paramsText(const Spec::RemoteCommandsSpec& row)
{
    std::string str;
    for (uint32_t i = 0; i < Spec::MAX_PARAMS && row.aParams[i].u32Type != Spec::PT_NONE;)
    {
        const Spec::SParamSpec& param = row.aParams[i];
        uint32_t u32Run = 1;
        while (i + u32Run < Spec::MAX_PARAMS && row.aParams[i + u32Run].u32Type == param.u32Type &&
               row.aParams[i + u32Run].pAttr == param.pAttr && row.aParams[i + u32Run].u8Optional == param.u8Optional &&
               param.u8Optional != 0)
            ++u32Run;
        if (!str.empty())
            str += ", ";
        const std::string strOne = paramText(param);
        str += param.u8Optional != 0 ? "[" + strOne + "]" : strOne;
        if (u32Run > 1)
            str += " (up to " + std::to_string(u32Run) + " times)";
        i += u32Run;
    }
    return str.empty() ? "—" : str;
}

std::string commandLine(const Spec::RemoteCommandsSpec& row)
{
    return "| `" + std::string(row.pszKeyword) + "` | `" + shortForm(row.pszKeyword) + "` | " + paramsText(row) +
           " | " + (row.u8Query != 0 ? "its value" : "an empty line") + " |";
}

std::string errorLine(const CCmdParserErrNo::SErrorText& error)
{
    return "| " + std::to_string(error.u32Number) + " | " + error.pszText + " |";
}

// The lines of the list between the heading and the next heading that form
// table rows, the table's heading and rule left out.
std::vector<std::string> tableRows(const std::string& strDoc, const std::string& strHeading)
{
    std::vector<std::string> astrRows;
    std::istringstream in(strDoc);
    std::string strLine;
    bool bIn = false;
    int iRow = 0;
    while (std::getline(in, strLine))
    {
        if (strLine.starts_with("## "))
        {
            bIn = strLine == strHeading;
            iRow = 0;
            continue;
        }
        if (bIn && strLine.starts_with("|") && ++iRow > 2)
            astrRows.push_back(strLine);
    }
    return astrRows;
}

std::string readDoc()
{
    std::ifstream in(std::string(ZEL_TEST_SOURCE_DIR) + "/docs/control-api.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& astr)
{
    std::string str;
    for (const std::string& s : astr)
        str += s + "\n";
    return str;
}
}  // namespace

TEST(ControlApiDocTest, TheCommandListHoldsEveryCommandOfTheTableAsTheTableHasIt)
{
    std::vector<std::string> astrExpected;
    for (const Spec::RemoteCommandsSpec& row : CKoltParser::m_sKoltSpecRemoteCommand)
        if (row.pszKeyword != nullptr && row.pszKeyword[0] != '\0')
            astrExpected.push_back(commandLine(row));
    const std::vector<std::string> astrRows = tableRows(readDoc(), "## Commands");
    EXPECT_EQ(joined(astrRows), joined(astrExpected)) << "the rows docs/control-api.md should have:\n"
                                                       << joined(astrExpected);
}

TEST(ControlApiDocTest, TheErrorListHoldsEveryNumberOfTheErrorTableWithItsText)
{
    std::vector<std::string> astrExpected;
    for (const CCmdParserErrNo::SErrorText& error : CCmdParserErrNo::m_pszErrorTexts)
        astrExpected.push_back(errorLine(error));
    const std::vector<std::string> astrRows = tableRows(readDoc(), "## Error numbers");
    EXPECT_EQ(joined(astrRows), joined(astrExpected)) << "the rows docs/control-api.md should have:\n"
                                                       << joined(astrExpected);
}
}  // namespace control_api_doc_test
