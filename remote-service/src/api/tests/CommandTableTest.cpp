// The control API's command table: every row is reached by its short and its
// long form, and the rows' lists accept what the command language promises.

#include "api/KoltParser.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteCmdEnum.h"
#include "api/SlmWbSignalSelect.h"
#include "parser/RemoteParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace command_table_test
{

using namespace Qor_Engine;

namespace
{
using H = CRemCmdApiHandlers;
using Spec = CParserCmdTypes;

// One expected row of the command table, with what is needed to build a valid command line for it.
// The fields are compared with the real table and the lines made from them are parsed, so a change
// of the table needs the same change here.
struct SRowCase
{
    // The index in m_sKoltSpecRemoteCommand, which is also the number the parser reports for the
    // command. A row inserted into the table moves those behind it, and their numbers here must
    // follow.
    uint32_t u32Row;
    // The keyword exactly as the table spells it. Capitals, digits and signs make up the short
    // form, small letters are added in the long form, and "#" marks the place of a numeric suffix.
    const char* pszPattern;
    // 1 for a keyword that ends in "?", 0 for the others; compared with the row's own number and,
    // as a bool, with cmd_is_query.
    uint8_t u8Query;
    // The kind of parameter list as a bare number, checked in the row itself and through
    // getCommandParamListType. The rows with 1 are parsed without parameters.
    uint32_t u32ListType;
    const char* pszParams;  // a valid parameter text
    // Compared as an address, so a row wired to another handler of the same signature, which would
    // still compile, is caught.
    H::Handler* pfnHandler;
};

// The rows as the command language documents them.
const SRowCase kaRows[] = {
    {0, "MEASure:INITiate", 0, 1, "", &H::doMeasInitiateCmdHndl},
    {1, "MEASure:SLM:123?", 1, 2, "LAS", &H::doMeasWidebandCmdHndl},
    {2, "MEASure:SLM:123:DT?", 1, 2, "LAS", &H::doMeasWidebandCmdHndl},
    {3, "MEASure:SLM:SPECtrum?", 1, 2, "LIVE", &H::doMeasSpectrumCmdHndl},
    {4, "MEASure:SLM:RTA?", 1, 2, "LIVE", &H::doMeasSpectrumCmdHndl},
    {5, "MEASure:SLM:SPECtrum:DT?", 1, 2, "EQ", &H::doMeasSpectrumCmdHndl},
    {6, "MEASure:SLM:RTA:DT?", 1, 2, "EQ", &H::doMeasSpectrumCmdHndl},
    {7, "MEASure:TIMer?", 1, 1, "", &H::doStdSinglePidQuery},
    {8, "MEASure:TIMer:MODE", 0, 2, "CONT", &H::doMeasTimerModeCmdHndl},
    {9, "MEASure:TIMer:MODE?", 1, 1, "", &H::doStdSinglePidQuery},
    {10, "MEASure:TIMer:SET:SINGle", 0, 7, "10", &H::doStdUInt32CmdHndl},
    {11, "MEASure:TIMer:SET:SINGle?", 1, 1, "", &H::doStdSinglePidQuery},
    {12, "MEASure:TIMer:SET:REPEated", 0, 7, "10", &H::doStdUInt32CmdHndl},
    {13, "MEASure:TIMer:SET:REPEated?", 1, 1, "", &H::doStdSinglePidQuery},
    {14, "INITiate", 0, 2, "START", &H::doInitiateCmdHndl},
    {15, "INITiate:STATe?", 1, 1, "", &H::doStdSinglePidQuery},
    {16, "MEASure:SLM:SPECtrum:RESolution", 0, 2, "1/3", &H::doMeasSlmSpectrumResolutionCmdHndl},
    {17, "MEASure:SLM:RTA:RESOlution", 0, 2, "1/3", &H::doMeasSlmSpectrumResolutionCmdHndl},
    {18, "MEASure:SLM:SPECtrum:RESolution?", 1, 1, "", &H::doStdSinglePidQuery},
    {19, "MEASure:SLM:RTA:RESOlution?", 1, 1, "", &H::doStdSinglePidQuery},
    {20, "MEASure:SLM:SPECtrum:WEIGhting", 0, 2, "AF", &H::doMeasSlmSpectrumWeightingCmdHndl},
    {21, "MEASure:SLM:RTA:WEIGhting", 0, 2, "AF", &H::doMeasSlmSpectrumWeightingCmdHndl},
    {22, "MEASure:SLM:SPECtrum:WEIGhting?", 1, 1, "", &H::doStdSinglePidQuery},
    {23, "MEASure:SLM:RTA:WEIGhting?", 1, 1, "", &H::doStdSinglePidQuery},
    {24, "MEASure:RT60?", 1, 2, "T20", &H::doMeasRT60AverageResultQueryHndl},
    {25, "MEASure:RT60:ATTRibutes?", 1, 2, "T20", &H::doMeasRT60AverageResultAttribQueryHndl},
    {26, "MEASure:RT60:RESolution", 0, 2, "OCT", &H::doMeasRT60OctaveResolutionCmdHndl},
    {27, "MEASure:RT60:RESolution?", 1, 1, "", &H::doStdSinglePidQuery},
    {28, "MEASure:RT60:TRIGger:LEVel:MINimum", 0, 7, "10", &H::doStdSinglePiddBSPLFloatCmdHndl},
    {29, "MEASure:RT60:TRIGger:LEVel:MINimum?", 1, 1, "", &H::doStdSinglePidQuery},
    {30, "MEASure:STIPA:ANC:STATe", 0, 2, "ON", &H::doStdOffOnCmdHndl},
    {31, "MEASure:STIPA:ANC:STATe?", 1, 1, "", &H::doStdSinglePidQuery},
    {32, "MEASure:STIPA:ANC:SPECtrum", 0, 7, "1,2,3,4,5,6,7", &H::doStipaANoiseCorrSpectrumCmdHndl},
    {33, "MEASure:STIPA:ANC:SPECtrum?", 1, 1, "", &H::doStipaANoiseCorrSpectrumQueryHndl},
    {34, "MEASure:STIPA?", 1, 1, "", &H::doStdSinglePidQuery},
    {35, "MEASure:STIPA:ANC:SOURce?", 1, 1, "", &H::doStdSinglePidQuery},
    {36, "MEASure:STIPA:EDITion", 0, 2, "ED4", &H::doStdSingleChardatMTableEnumCmdHndl},
    {37, "MEASure:STIPA:EDITion?", 1, 1, "", &H::doStdSinglePidQuery},
    {38, "MEASure:STIPA:UNIT", 0, 2, "STI", &H::doStdSingleChardatMTableEnumCmdHndl},
    {39, "MEASure:STIPA:UNIT?", 1, 1, "", &H::doStdSinglePidQuery},
    {40, "MEASure:FUNCtion", 0, 2, "SLM", &H::doMeasFunctionCmdHndl},
    {41, "MEASure:FUNCtion?", 1, 1, "", &H::doStdSingleLocalQuery},
    {42, "MEASure:DECImals", 0, 2, "LCD", &H::doMeasDecimalsCmdHndl},
    {43, "MEASure:DECImals?", 1, 1, "", &H::doMeasDecimalsQueryCmdHndl},
    {44, "*IDN?", 1, 1, "", &H::doIdentificationQueryCmdHndl},
    {45, "*RST", 0, 1, "", &H::doRstCommonCommandCmdHndl},
    {46, "*CLS", 0, 1, "", &H::doClearStatusCmdHndl},
    {47, "SYSTem:ERRor?", 1, 1, "", &H::doSystemErrorQueryCmdHndl},
    {48, "SYSTem:ERRor:TEXT", 0, 2, "ON", &H::doSystemErrorTextCmdHndl},
    {49, "SYSTem:ERRor:TEXT?", 1, 1, "", &H::doSystemErrorTextQueryCmdHndl},
    {50, "INPut:PHANtom", 0, 2, "ON", &H::doStdOffOnCmdHndl},
    {51, "INPut:PHANtom?", 1, 1, "", &H::doStdSinglePidQuery},
    {52, "CALIbrate:MICrophone:TYPE?", 1, 1, "", &H::doStdSinglePidQuery},
    {53, "CALIbrate:MICrophone:SERIal?", 1, 1, "", &H::doStdSinglePidQuery},
    {54, "CALIbrate:MICrophone:SENSitivity:VALUe?", 1, 1, "", &H::doStdSinglePidQuery},
    {55, "CALIbrate:MICrophone:CIC", 0, 2, "F1", &H::doCalibrationMicCICSetup},
    {56, "CALIbrate:MICrophone:TEMPerature?", 1, 1, "", &H::doStdSinglePidCommand},
    {57, "MEASure:SLM:GLEQtime#", 0, 2, "10SEC", &H::doMeasSlmGlidingLEqTimesCmdHndl},
    {58, "MEASure:SLM:GLEQtime#?", 1, 1, "", &H::doMeasSlmGlidingLEqTimesQueryCmdHndl},
    {59, "MEASure:SLM:GLEQtime:RESet", 0, 1, "", &H::doStdSinglePidCommand},
    {60, "MEASure:SLM:SPLit:TIME", 0, 7, "10", &H::doMeasSlmSplitTimeSinceMidnightCmdHndl},
    {61, "MEASure:SLM:SPLit:TIME?", 1, 1, "", &H::doStdSinglePidQuery},
    {62, "MEASure:SLM:LOGging:FFORmat?", 1, 1, "", &H::doStdSinglePidQuery},
    {63, "MEASure:SLM:LOGging:FFORmat", 0, 2, "BINARY", &H::doLogFileFormatCmdHndl},
    {64, "MEASure:SLM:LOGging:FSTRuct?", 1, 1, "", &H::doStdSinglePidQuery},
    {65, "MEASure:SLM:LOGging:FSTRuct", 0, 2, "STANDARD", &H::doLogFolderStructCmdHndl},
    {66, "VMD:DS2431:PAGE#", 0, 4, "ABC", &H::doVmdDS2431PageWriteCmdHndl},
    {67, "VMD:DS2431:PAGE#?", 1, 1, "", &H::doVmdDS2431PageReadQueryCmdHndl},
    {68, "VMD:DS24B33:PAGE#", 0, 4, "ABC", &H::doVmdDS24B33PageWriteCmdHndl},
    {69, "VMD:DS24B33:PAGE#?", 1, 1, "", &H::doVmdDS24B33PageReadQueryCmdHndl},
    {70, "VMD:SYNChronize", 0, 1, "", &H::doVmdSyncCmdHndl},
    {71, "VMD:MICSVC:CAPSULEXCHG:INFO?", 1, 1, "", &H::doVmdMicSvcStandardQueryCmdHndl},
    {72, "VMD:MICSVC:CAPSULEXCHG", 0, 22, "SN1,1,2,3,2020-01-01", &H::doVmdMicSvcCapsuleXchgWriteCmdHndl},
    {73, "VMD:MICSVC:CUSTOM:SENSITIVITY", 0, 22, "10", &H::doVmdMicSvcCustomSensitivityWriteCmdHndl},
    {74, "VMD:MICSVC:TEDSLIGHT", 0, 23, "1,2,2020-01-01,\"AB\",SHOW_CAL_DATE", &H::doVmdMicSvcTedsEditorLightWriteCmdHndl},
    {75, "VMD:MICSVC:TEDSLIGHT?", 1, 1, "", &H::doVmdMicSvcStandardQueryCmdHndl},
    {76, "VMD:MICSVC:ADAPTER:SERIAL", 0, 24, "1,2,TRUE", &H::doVmdMicSvcAdapterSerialWriteCmdHndl},
    {77, "VMD:MICSVC:ADAPTER:SERIAL?", 1, 1, "", &H::doVmdMicSvcStandardQueryCmdHndl},
    {78, "RVMD", 0, 4, "ABC", &H::doVmdZekCompRvmdPageWriteCmdHndl},
    {79, "RVMD?", 1, 1, "", &H::doVmdZekCompRvmdPageReadQueryCmdHndl},
    {80, "SYSTem:CONFiguration:JStream?", 1, 1, "", &H::doSystemConfigurationQueryCmdHndl},
    {81, "SYSTem:CONFiguration:JEncoded?", 1, 1, "", &H::doSystemPrettyConfigurationQueryCmdHndl},
    {82, "SYSTem:CONFiguration:JStream", 0, 5, "\"x\"", &H::doSystemConfigurationSetupCmdHndl},
    {83, "SYSTem:CONFiguration:JStream:ERRor:TEXT?", 1, 1, "", &H::doSystemConfigSetupLastErrorTextQueryCmdHndl},
    {84, "SYSTem:CONFiguration:JEncoded", 0, 4, "ABC", &H::doSystemPrettyConfigurationSetupCmdHndl},
    {85, "SYSTem:CONFiguration:FILE:LOAD", 0, 5, "\"x\"", &H::doSystemLoadConfigurationFromFileCmdHndl},
    {86, "SYSTem:CONFiguration:DOCumentation", 0, 1, "", &H::doSystemSavePrettyConfigDocuToFileCmdHndl},
    {87, "SYSTem:POWer:SOURce?", 1, 1, "", &H::doStdSinglePidQuery},
    {88, "SYSTem:FILE:WRITe", 0, 8, "\"SdCard1/b.txt\",QUJD", &H::doSystemFileWriteCmdHndl},
    {89, "SYSTem:FILE:READ?", 1, 5, "\"x\"", &H::doSystemFileReadQueryCmdHndl},
    {90, "SYSTem:SOH?", 1, 2, "TIMESTAMP", &H::doSystemSohItemsQueryCmdHndl},
    {91, "SYSTem:DATEtime", 0, 9, "\"2024-01-02 03:04\"", &H::doSystemDateTimeCmdHndl},
    {92, "SYSTem:DATEtime?", 1, 1, "", &H::doSystemDateTimeQueryCmdHndl},
    {93, "SYSTEST:MIRROR:MASKS?", 1, 1, "", &H::doSystemTestMirrorUpdateQueryCmdHndl},
    {94, "SYSTEST:EXTRA?", 1, 1, "", &H::doSysTestExtraQueryCmdHndl},
};

// "3" stands in for a numeric suffix.
std::string shortForm(std::string_view pattern)
{
    // Leaves out the small letters and keeps the rest: "MEASure:SLM:GLEQtime#?" becomes
    // "MEAS:SLM:GLEQ3?". A keyword without small letters, such as "*IDN?", comes out unchanged, so
    // its short and long forms are the same line.
    std::string s;
    for (const char c : pattern) {
        if (c == '#') {
            s += '3';
        } else if (!std::islower(static_cast<unsigned char>(c))) {
            s += c;
        }
    }
    return s;
}

std::string longForm(std::string_view pattern)
{
    std::string s;
    for (const char c : pattern) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values. "MEASure:SLM:GLEQtime#?" becomes "MEASURE:SLM:GLEQTIME3?", with the same suffix
        // digit as in the short form.
        s += c == '#' ? std::string("3") : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return s;
}

struct SParse
{
    uint32_t u32Err = 0;
    Spec::SParsedData parsed;
};

// The first command of the line, as the server parses it.
SParse parseFirst(CRemoteParser& parser, const std::string& strLine)
{
    SParse r;
    // Parse takes the position and the remaining length by reference and moves them on, hence the
    // local copies. Where it stopped is dropped, so just the first command of a line is looked at.
    const char* p = strLine.c_str();
    std::size_t n = strLine.size();
    // The true marks the first command of a line, which is matched from the root of the command
    // tree. The tests can therefore send many lines through one parser without the subtree of the
    // line before changing the result.
    r.u32Err = parser.Parse(p, n, true, r.parsed.u32CmdIndex, r.parsed.aParams, r.parsed.u32NumSuffixes,
                            r.parsed.au32Suffixes);
    return r;
}
}  // namespace

// Ties the sizes of kaRows and the real table together: 95 commands at indexes 0 to 94 and the end
// record at 95 make a count of 96. A new command has to change these numbers and kaRows, or this
// test fails.
TEST(KoltCommandTable, HasNinetyFiveRowsAndTheEndRecord)
{
    ASSERT_EQ(std::size(kaRows), 95u);
    CKoltParser parser;
    EXPECT_EQ(parser.getCommandCount(), 96u);
    // The end record counts as a valid index although it is no command; 96, one past it, is
    // refused.
    EXPECT_TRUE(parser.isValidIndex(95));
    EXPECT_FALSE(parser.isValidIndex(96));
    const Spec::RemoteCommandsSpec& end = CKoltParser::m_sKoltSpecRemoteCommand[95];
    EXPECT_STREQ(end.pszKeyword, "");
    EXPECT_EQ(end.pfnHandler, &H::doNothingRemCmdHndl);
}

// Checks each row in two ways: its fields against kaRows, then the parser's answer to the short
// and the long form. The second finds what the first cannot, such as a row hidden behind another
// that matches the same text.
TEST(KoltCommandTable, EveryRowIsReachedByItsShortAndItsLongForm)
{
    CKoltParser parser;
    for (const SRowCase& c : kaRows) {
        const Spec::RemoteCommandsSpec& row = CKoltParser::m_sKoltSpecRemoteCommand[c.u32Row];
        SCOPED_TRACE(c.pszPattern);
        EXPECT_STREQ(row.pszKeyword, c.pszPattern);
        EXPECT_EQ(row.u8Query, c.u8Query);
        EXPECT_EQ(row.u32ParamListType, c.u32ListType);
        EXPECT_EQ(row.pfnHandler, c.pfnHandler);
        for (const std::string& strCommand : {shortForm(c.pszPattern), longForm(c.pszPattern)}) {
            // Row 1 gives "MEAS:SLM:123? LAS" and "MEASURE:SLM:123? LAS"; row 0 has no parameter
            // and gives plain "MEAS:INIT" and "MEASURE:INITIATE", without a blank behind them.
            const std::string strLine = strCommand + (*c.pszParams != '\0' ? " " : "") + c.pszParams;
            SCOPED_TRACE(strLine);
            const SParse r = parseFirst(parser, strLine);
            // Fatal, as the parsed data cannot be relied on after an error: it ends the whole
            // test, and the rows behind this one stay unchecked in that run. The EXPECT lines let
            // the loop go on.
            ASSERT_EQ(r.u32Err, 0u);
            // A command and its query differ by the "?" and the parameters: "MEAS:TIM:MODE CONT"
            // must land in row 8 and "MEAS:TIM:MODE?" in row 9.
            EXPECT_EQ(r.parsed.u32CmdIndex, c.u32Row);
            EXPECT_EQ(parser.getCommandParamListType(r.parsed.u32CmdIndex), c.u32ListType);
            EXPECT_EQ(parser.cmd_is_query(r.parsed.u32CmdIndex), c.u8Query != 0);
        }
    }
}

// Samples the parameter that a row carries. Rows 0, 44 and 94 name none and must say UNDEF; rows
// 57 and 58, the setting and the query of the gliding times, both carry SLM_GLIDLEQ_1, as one row
// serves the different suffixes.
TEST(KoltCommandTable, RowsThatNameAParameterHandItOn)
{
    const struct
    {
        uint32_t u32Row;
        CParams::Enum eParam;
    } aCases[] = {
        {0, CParams::UNDEF},
        {1, CParams::SLM_REM_WB_REQUEST_ABS},
        {2, CParams::SLM_REM_WB_REQUEST_DT},
        {15, CParams::RUN_STATUS},
        {41, CParams::MEAS_FUNCTION},
        {44, CParams::UNDEF},
        {45, CParams::REMOTE_STAR_RESET},
        {57, CParams::SLM_GLIDLEQ_1},
        {58, CParams::SLM_GLIDLEQ_1},
        {76, CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_WRITE},
        {77, CParams::SENSOR_VMD_MICSVC_VD_ADAPTER_SERIAL_QRY},
        {91, CParams::REMOTE_SYSTEM_SET_DATE_TIME},
        {94, CParams::UNDEF},
    };
    for (const auto& c : aCases) {
        // The row number is printed with a failure, since nothing else in the message tells the
        // cases apart.
        EXPECT_EQ(CKoltParser::m_sKoltSpecRemoteCommand[c.u32Row].eParam, c.eParam) << c.u32Row;
    }
}

// Sends whole lines through the parser and checks either the error or the row and item found. Some
// cases belong together: "E" and "exposition" must give the same item 9, and the timer mode takes
// REPE and repeated but not REP.
TEST(KoltCommandTable, ListsAcceptTheirItemsAndRefuseOthers)
{
    const struct
    {
        const char* pszLine;
        // 0 for a line that must be accepted. The cases expect 40 where the command is known but
        // its parameter is refused, and 70 where no row matches the command: "*IDN" lacks its "?",
        // and "MEASU" is neither the short nor the long form.
        uint32_t u32Err;
        uint32_t u32Row;
        // The position in the parameter's list, counted from 0: for the timer mode CONT is 0 and
        // REPE 2. It is compared when the first parameter has the type PT_CHARDATA; for other
        // types the number has no effect.
        uint32_t u32Item;  // of the first parameter
    } aCases[] = {
        {"MEAS:FUNC stipa", 0, 40, 3},
        {"MEAS:FUNC NC", 0, 40, 4},
        {"MEAS:FUNC STI", 40, 0, 0},
        {"MEAS:TIM:MODE REPE", 0, 8, 2},
        // "REPEated": REP is neither its short nor its long form.
        {"MEAS:TIM:MODE REP", 40, 0, 0},
        {"MEAS:TIM:MODE repeated", 0, 8, 2},
        {"MEAS:TIM:MODE CONT", 0, 8, 0},
        {"MEAS:TIM:MODE REPEATED_NOSYNC", 40, 0, 0},
        {"MEAS:SLM:GLEQ3 60min", 0, 57, 10},
        {"MEAS:SLM:LOG:FSTR NOISEMONITORING", 0, 65, 1},
        {"MEAS:SLM:LOG:FSTR NOIS", 40, 0, 0},  // upper-cased: no short form
        {"MEAS:SLM:LOG:FFOR TEXTTSV_AND_BINARY", 0, 63, 2},
        {"MEAS:RT60? T30", 0, 24, 3},
        {"MEAS:STIPA:EDIT ED2", 0, 36, 3},
        {"MEAS:STIPA:UNIT CIS", 0, 38, 1},
        {"SYST:SOH? CPUTEMPERATURE", 0, 90, 14},
        {"VMD:MICSVC:TEDSLIGHT 1,2,2020-01-01,\"AB\",HIDE_CAL_DATE", 0, 74, 0},
        {"MEAS:SLM:SPEC:RES TERZ", 0, 16, 5},
        {"MEAS:SLM:SPEC:WEIG X-1S", 0, 20, 7},
        {"MEAS:SLM:SPEC? 95.5%", 0, 3, 10},
        {"MEAS:SLM:SPEC? E", 0, 3, 9},
        {"MEAS:SLM:SPEC? exposition", 0, 3, 9},
        {"MEAS:SLM:123? L95%", 0, 1, 176},
        {"MEAS:SLM:123? LAEQ", 0, 1, 23},
        {"MEAS:SLM:123? LZEQ_DT", 0, 1, 173},
        {"MEAS:SLM:123? IMPLVLDIF", 0, 1, 197},
        {"MEAS:SLM:123? LAX", 40, 0, 0},
        {"SYST:CONF:FILE:LOAD name", 40, 0, 0},
        {"SYST:CONF:FILE:LOAD \"name\"", 0, 85, 0},
        {"*IDN", 70, 0, 0},
        {"MEASU:FUNC?", 70, 0, 0},
    };
    CKoltParser parser;
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszLine);
        const SParse r = parseFirst(parser, c.pszLine);
        ASSERT_EQ(r.u32Err, c.u32Err);
        if (c.u32Err == 0) {
            EXPECT_EQ(r.parsed.u32CmdIndex, c.u32Row);
            uint32_t u32Item = 0;
            if (r.parsed.aParams[0].u32Type == Spec::PT_CHARDATA) {
                // Parameter 0 is the first one. The call returns an error code and hands the item
                // back through its last argument, so the item is compared once the code is known
                // to be 0.
                ASSERT_EQ(CRemoteParser::doTranslateCmdEnum(0, r.parsed, u32Item), 0u);
                EXPECT_EQ(u32Item, c.u32Item);
            }
        }
    }
}

TEST(KoltCommandTable, WidebandQueriesTakeUpToTenItems)
{
    CKoltParser parser;
    const SParse three = parseFirst(parser, "MEAS:SLM:123? LAS,LAF,LAEQ");
    ASSERT_EQ(three.u32Err, 0u);
    EXPECT_EQ(three.parsed.u32CmdIndex, 1u);
    EXPECT_EQ(three.parsed.aParams[2].u32Type, Spec::PT_CHARDATA);
    // Three items fill places 0 to 2; the type PT_NONE in place 3 is what marks the end of a list
    // shorter than ten.
    EXPECT_EQ(three.parsed.aParams[3].u32Type, Spec::PT_NONE);

    // One LAS and nine times LAF make ten items, which also shows that the same item may stand
    // more than once.
    std::string strTen = "MEAS:SLM:123? LAS";
    for (int i = 0; i < 9; ++i) {
        strTen += ",LAF";
    }
    EXPECT_EQ(parseFirst(parser, strTen).u32Err, 0u);
    // The eleventh item is refused with 50, another code than the 40 for an item that is not in
    // the list.
    EXPECT_EQ(parseFirst(parser, strTen + ",LAF").u32Err, 50u);
}

// Both spellings must reach row 57. A missing suffix is no error for the parser, which reports
// SUFFIX_NOT_GIVEN in its place, so that the code behind it can tell the two apart.
TEST(KoltCommandTable, GlidingTimeSuffixIsOptional)
{
    CKoltParser parser;
    const SParse withSuffix = parseFirst(parser, "MEAS:SLM:GLEQ3 10SEC");
    ASSERT_EQ(withSuffix.u32Err, 0u);
    EXPECT_EQ(withSuffix.parsed.u32CmdIndex, 57u);
    EXPECT_EQ(withSuffix.parsed.au32Suffixes[0], 3u);
    const SParse without = parseFirst(parser, "MEAS:SLM:GLEQ 10SEC");
    ASSERT_EQ(without.u32Err, 0u);
    EXPECT_EQ(without.parsed.u32CmdIndex, 57u);
    EXPECT_EQ(without.parsed.au32Suffixes[0], Spec::SUFFIX_NOT_GIVEN);
}
}  // namespace command_table_test
