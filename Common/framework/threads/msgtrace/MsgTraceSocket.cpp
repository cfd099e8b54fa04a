#include "threads/msgtrace/MsgTraceSocket.h"

#include "CParams.h"
#include "ZelLog.h"
#include "threads/msgtrace/ThreadTraceData.h"
#include "threads/msgtrace/TraceQueue.h"
#include "threads/sockets/InetSocketSetup.h"

#include <cctype>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cxxabi.h>
#include <strings.h>

namespace Qor_Engine
{
const char* const MsgTraceSocket::m_parseResultErrorTexts[PARSE_RESULT_N] = {
    nullptr,                                  // PARSE_OK
    nullptr,                                  // PARSE_HELP: the help text
    "\n",                                     // PARSE_WHITE_SPACE
    "Unknown command\n",                      // PARSE_UNKNOWN_COMMAND
    "Invalid parameters\n",                   // PARSE_INVALID_PARAMETERS
    "invalid input\n",                        // PARSE_INVALID_INPUT
    "Command not valid in Running state\n",  // PARSE_NOT_IN_RUNNING_STATE
};

const MsgTraceSocket::SFilterCmd MsgTraceSocket::m_FilterCmdList[12] = {
    {"N", 1, ARG_NUMBER},     {"I", 2, ARG_NUMBER},  {"S", 3, ARG_NAME},     {"D", 4, ARG_NAME},
    {"E", 5, ARG_SIGN},       {"V", 6, ARG_SIGN},    {"VX", 7, ARG_SIGN},    {"SAVE", 8, ARG_NONE},
    {"CLR", 9, ARG_NONE},     {"A", 10, ARG_SIGN},   {"DATA", 11, ARG_VALUE}, {"DATA64", 12, ARG_VALUE},
};

namespace
{
enum EOption : uint32_t
{
    OPT_N = 1,
    OPT_I,
    OPT_S,
    OPT_D,
    OPT_E,
    OPT_V,
    OPT_VX,
    OPT_SAVE,
    OPT_CLR,
    OPT_A,
    OPT_DATA,
    OPT_DATA64,
};

// Options that may appear once; those sharing a group exclude each other.
uint32_t onceGroupOf(uint32_t u32Option)
{
    switch (u32Option)
    {
    case OPT_N:
    case OPT_I:
        return 1u << 0;
    case OPT_S:
        return 1u << 1;
    case OPT_D:
        return 1u << 2;
    case OPT_E:
        return 1u << 3;
    case OPT_V:
    case OPT_VX:
        return 1u << 4;
    case OPT_A:
        return 1u << 5;
    case OPT_DATA:
    case OPT_DATA64:
        return 1u << 6;
    default:
        return 0;  // -save and -clr
    }
}

const char* const kHelpTemplate =
    "\n"
    "Message Tracing Help:\n"
    "\n"
    "   Important: Filter can only be updated or viewed when tracing is stopped\n"
    "\n"
    "Commands:\n"
    "   h   this help\n"
    "   r   start tracing\n"
    "   s   stop tracing\n"
    "   f   filter, using first empty/disabled entry found else rejected\n"
    "   fx  filter indexed, x is a single digit integer, replaces/updates current setting\n"
    "   l   list filter settings\n"
    "   lx  list specific filter setting, x is a single digit integer\n"
    "   q   message queue status\n"
    "\n"
    "       filter can hold up to 8 specific filter settings (x = [0...7]),\n"
    "       if x is out of range command will be rejected\n"
    "\n"
    "Command parameters:\n"
    "\n"
    "   h, r, s and l don't require parameters.\n"
    "\n"
    "   f and fx parameters:\n"
    "      -s name  set source to filter, source name or * for any source\n"
    "      -d name  set destination to filter, destination name or * for any destination\n"
    "      -n xx    set national pid num to filter, xx must be integer or * for all pids\n"
    "      -i xx    set international pid num to filter, xx must be integer or * for all pids\n"
    "      -p name  set pid by name, use * for all pids (this is actually not implemented!)\n"
    "      -clr     clear entire or specific filter settings in the pid list, none will be traced\n"
    "      -v[x] [+|-] enables or disables the output of the first few data words of the"
    " buffer of an attached heap handle\n"
    "               Note: this is a global setting, same effect when used with or without filter selection\n"
    "                     when enabled x extends the amount of shown data, x is not needed on disable,\n"
    "                     cannot be used together with -clr\n"
    "      -data n  set the payload 32 bits data value n to be compared with the first payload data value\n"
    "      -data64 n set the payload 64 bits data value n to be compared with the first payload data value\n"
    "               Note: The first payload data is evaluated as follows:\n"
    "                     If a payload buffer (by attached heap handle) is used the least"
    " significant words are compared with n,\n"
    "                     If the data is given by value the message payload value is compared with n accordingly\n"
    "               Note: if n is given as * (asterisk) specifying all values the data filtering is disabled.\n"
    "      -a [+|-] enables or disables the autorun feature\n"
    "               If autorun is enabled and saved in the configuration file, the tracing is"
    " automatically started\n"
    "               with the saved configuration (note: the tracing output is saved to a log"
    " file until it's stopped)\n"
    "      -save    save the filter configuration to file, this configuration is automatically loaded on startup.\n"
    "               Together with the autorun feature, logging of traced messages is immediately started after\n"
    "               loading the configuration. Messages are logged into a log file.\n"
    "               Important: This is a stand alone command and cannot be combined with other filter commands!\n"
    "               Note: Actually the configuration file name and the logging file name are both hardcoded!\n"
    "\n"
    "   fx only parameters:\n"
    "      -e [+|-] enables or disabled the filter selected by the index x\n"
    "               Note: ignored if used with other parameters\n"
    "               (this parameter requires a filter selection else the command is rejected)\n"
    "\n"
    "   Valid source names:  \xA7s \n"
    "   Valid destination names:  \xA7t  \n"
    "\n"
    "   Note: Parameter clr supersedes i, n, p, s and d parameters\n"
    "         -n, -i and -p: using more than one invalidates parameters\n"
    "\n"
    "   Note: If pid, source or destination is not specified in a command its setting is unchanged.\n"
    "\n"
    "   q command format:   q queuename -[c|r]\n"
    "      -c   show actual number of messages, the actual maximum number of messages in the queue,\n"
    "              the maximum of messages (size) of the queue and the number of message lost due to a full queue\n"
    "      -r   reset the actual maximum number of messages detector and the lost messages counter to zero\n"
    "      valid queue names: \xA7q\n"
    "\n"
    "Examples\n"
    ":   Use first filter setting (index 0) and allow national PID 4 to be reported\n"
    "   only when sent to local GUI from any sources:\n"
    "      f0 -n 4 -d LOCALUI -s *\n"
    "\n"
    "   simply show buffer contents of a message with an attached heap handle:\n"
    "      f -v +\n"
    "\n"
    "   Show number of messages in core thread message queue:\n"
    "      q core -c\n"
    "\n";

bool isWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

const char* skipWhite(const char* p)
{
    while (isWhite(*p))
        ++p;
    return p;
}

const char* skipBlanks(const char* p)
{
    while (isBlank(*p))
        ++p;
    return p;
}

bool isEndOfWord(char c)
{
    return c == '\0' || isWhite(c);
}

// The word at p, up to white space or the end.
std::size_t wordLength(const char* p)
{
    std::size_t n = 0;
    while (!isEndOfWord(p[n]))
        ++n;
    return n;
}

using EParseResult = MsgTraceSocket::EParseResult;
using SParamData = MsgTraceSocket::SParamData;

// Decimal digits (at least one, up to white space) that fit in u64Max.
bool parseDecimal(const char* p, std::size_t n, uint64_t u64Max, uint64_t& u64Out)
{
    if (n == 0)
        return false;
    uint64_t u64 = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(p[i])))
            return false;
        const uint64_t u64Digit = static_cast<uint64_t>(p[i] - '0');
        if (u64 > (u64Max - u64Digit) / 10)
            return false;
        u64 = u64 * 10 + u64Digit;
    }
    u64Out = u64;
    return true;
}

// "*", decimal digits, or "0x" and hexadecimal digits; at most 31
// characters are kept. A hexadecimal value of a 32-bit comparison is cut to
// its low 32 bits; a decimal one above 32 bits is refused.
bool parseDataValue(const char* p, std::size_t n, bool b64, SParamData& data)
{
    n = std::min(n, MsgTraceSocket::MAX_NAME_LENGTH);
    if (n == 1 && p[0] == '*')
    {
        data.bDataDisable = true;
        return true;
    }
    if (n > 2 && p[0] == '0' && p[1] == 'x')
    {
        uint64_t u64 = 0;
        for (std::size_t i = 2; i < n; ++i)
        {
            const char c = p[i];
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return false;
            // Beyond 64 bits only a 32-bit comparison may go on: it keeps
            // the low bits, which the shifting keeps too.
            if (b64 && (u64 >> 60) != 0)
                return false;
            const uint64_t u64Digit =
                std::isdigit(static_cast<unsigned char>(c)) ? static_cast<uint64_t>(c - '0')
                                                            : static_cast<uint64_t>(std::tolower(c) - 'a' + 10);
            u64 = (u64 << 4) | u64Digit;
        }
        data.u64Data = b64 ? u64 : (u64 & 0xFFFFFFFFu);
        data.bDataHex = true;
        return true;
    }
    return parseDecimal(p, n, b64 ? UINT64_MAX : UINT32_MAX, data.u64Data);
}

EParseResult parseFilterParam(const char* p, SParamData& data)
{
    uint32_t u32Seen = 0;
    unsigned uOptions = 0;
    unsigned uOthers = 0;  // options other than -save, -clr and -e
    for (;;)
    {
        p = skipWhite(p);
        if (*p == '\0')
            break;
        if (*p != '-')
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        ++p;
        const std::size_t kwLen = wordLength(p);
        const MsgTraceSocket::SFilterCmd* pCmd = nullptr;
        for (const MsgTraceSocket::SFilterCmd& cmd : MsgTraceSocket::m_FilterCmdList)
            if (std::strlen(cmd.pszKeyword) == kwLen && ::strncasecmp(cmd.pszKeyword, p, kwLen) == 0)
                pCmd = &cmd;
        // The help writes the extended payload option "-v[x]", and its x
        // elsewhere stands for a digit ("fx", "lx"): "-v" with one digit is
        // that option too.
        if (pCmd == nullptr && kwLen == 2 && (p[0] == 'v' || p[0] == 'V') &&
            std::isdigit(static_cast<unsigned char>(p[1])))
            for (const MsgTraceSocket::SFilterCmd& cmd : MsgTraceSocket::m_FilterCmdList)
                if (cmd.u32Type == OPT_VX)
                    pCmd = &cmd;
        if (pCmd == nullptr)
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        p += kwLen;
        const uint32_t u32Group = onceGroupOf(pCmd->u32Type);
        if ((u32Seen & u32Group) != 0)
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        u32Seen |= u32Group;

        const char* pArg = p;
        std::size_t argLen = 0;
        if (pCmd->eArg != MsgTraceSocket::ARG_NONE)
        {
            pArg = skipBlanks(p);
            argLen = wordLength(pArg);
            if (argLen == 0)
                return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
            p = pArg + argLen;
        }
        const bool bStar = argLen == 1 && pArg[0] == '*';
        const bool bPlus = argLen == 1 && pArg[0] == '+';
        const bool bMinus = argLen == 1 && pArg[0] == '-';
        if (pCmd->eArg == MsgTraceSocket::ARG_SIGN && !bPlus && !bMinus)
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;

        switch (pCmd->u32Type)
        {
        case OPT_N:
        case OPT_I: {
            data.bPidGiven = true;
            data.bPidIsWireId = pCmd->u32Type == OPT_I;
            uint64_t u64 = 0;
            if (bStar)
                data.bAllPids = true;
            else if (parseDecimal(pArg, argLen, UINT32_MAX, u64))
                data.u32Pid = static_cast<uint32_t>(u64);
            else
                return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
            break;
        }
        case OPT_S:
        case OPT_D: {
            if (argLen > MsgTraceSocket::MAX_NAME_LENGTH)
                return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
            const bool bSource = pCmd->u32Type == OPT_S;
            const uint32_t u32Id = MsgTraceDirections::translateDirection(
                bSource ? DIRECTION_SOURCE : DIRECTION_DESTINATION, pArg, argLen);
            if (u32Id == CThreadTraceData::invalidThread())
                return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
            (bSource ? data.bSourceGiven : data.bDestinationGiven) = true;
            (bSource ? data.u32Source : data.u32Destination) = u32Id;
            break;
        }
        case OPT_E:
            data.bEnableGiven = true;
            data.bEnable = bPlus;
            break;
        case OPT_V:
        case OPT_VX:
            data.bPayloadGiven = true;
            data.bPayloadOn = bPlus;
            data.bPayloadExtended = bPlus && pCmd->u32Type == OPT_VX;
            break;
        case OPT_A:
            data.bAutorunGiven = true;
            data.bAutorun = bPlus;
            break;
        case OPT_DATA:
        case OPT_DATA64:
            data.bDataGiven = true;
            data.bData64 = pCmd->u32Type == OPT_DATA64;
            if (!parseDataValue(pArg, argLen, data.bData64, data))
                return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
            break;
        case OPT_SAVE:
            data.bSave = true;
            break;
        case OPT_CLR:
            data.bClear = true;
            break;
        default:
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        }
        ++uOptions;
        if (pCmd->u32Type != OPT_SAVE && pCmd->u32Type != OPT_CLR && pCmd->u32Type != OPT_E)
            ++uOthers;
    }
    if (uOptions == 0)
        return MsgTraceSocket::PARSE_INVALID_PARAMETERS;

    if (data.bSave && uOptions > 1)
        return MsgTraceSocket::PARSE_INVALID_INPUT;
    if (data.bClear)
    {
        // -clr supersedes everything else.
        const int iIndex = data.iIndex;
        data = SParamData{};
        data.eCmd = MsgTraceSocket::CMD_FILTER;
        data.eRequest = MsgTraceSocket::REQ_FILTER;
        data.iIndex = iIndex;
        data.bClear = true;
        data.u32Source = data.u32Destination = CThreadTraceData::invalidThread();
        return MsgTraceSocket::PARSE_OK;
    }
    if (data.bEnableGiven)
    {
        if (uOthers > 0)
            data.bEnableGiven = data.bEnable = false;  // -e counts only alone
        else if (data.iIndex < 0)
            return MsgTraceSocket::PARSE_INVALID_INPUT;
    }
    return MsgTraceSocket::PARSE_OK;
}

EParseResult parseQueueParam(const char* p, SParamData& data)
{
    p = skipBlanks(p);
    const std::size_t nameLen = wordLength(p);
    if (nameLen == 0 || nameLen > MsgTraceSocket::MAX_NAME_LENGTH)
        return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
    const uint32_t u32Id = MsgTraceQStatus::translateQueueName(p, nameLen);
    if (u32Id == CThreadTraceData::anyThread())
        return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
    data.iIndex = static_cast<int>(u32Id);
    p += nameLen;
    for (;;)
    {
        p = skipWhite(p);
        if (*p == '\0')
            break;
        const std::size_t n = wordLength(p);
        if (n != 2 || p[0] != '-')
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
        bool& bFlag = c == 'c' ? data.bQueueCount : data.bQueueReset;
        if ((c != 'c' && c != 'r') || bFlag)
            return MsgTraceSocket::PARSE_INVALID_PARAMETERS;
        bFlag = true;
        p += n;
    }
    if (!data.bQueueCount && !data.bQueueReset)
        return MsgTraceSocket::PARSE_INVALID_INPUT;
    return MsgTraceSocket::PARSE_OK;
}

void replaceFirst(std::string& str, const char* pszMarker, const std::string& strBy)
{
    const std::size_t pos = str.find(pszMarker);
    if (pos != std::string::npos)
        str.replace(pos, std::strlen(pszMarker), strBy);
}
}  // namespace

MsgTraceSocket::MsgTraceSocket(CTraceQueue* pQueue, uint16_t u16Port, in_addr_t u32BindAddr)
    : UDPSocket(static_cast<EThreadXID>(CThreadTraceData::consoleThread()), u16Port, u32BindAddr), m_pQueue(pQueue)
{
}

const std::string& MsgTraceSocket::helpText()
{
    static const std::string strHelp = [] {
        std::string str = kHelpTemplate;
        replaceFirst(str, "\xA7s", MsgTraceDirections::m_strValidSources());
        replaceFirst(str, "\xA7t", MsgTraceDirections::m_strValidDestinations());
        replaceFirst(str, "\xA7q", MsgTraceQStatus::m_strValidQueues());
        return str;
    }();
    return strHelp;
}

MsgTraceSocket::EParseResult MsgTraceSocket::parseCommand(const char* pszText, bool bRunning, SParamData& data)
{
    data = SParamData{};
    data.u32Source = data.u32Destination = CThreadTraceData::invalidThread();
    const char* p = skipWhite(pszText);
    if (*p == '\0')
        return PARSE_WHITE_SPACE;
    const char cCmd = static_cast<char>(std::tolower(static_cast<unsigned char>(*p++)));
    switch (cCmd)
    {
    case 'h':
    case 'r':
    case 's':
        if (*skipWhite(p) != '\0')
            return PARSE_UNKNOWN_COMMAND;
        data.eCmd = cCmd == 'h' ? CMD_HELP : cCmd == 'r' ? CMD_RUN : CMD_STOP;
        if (cCmd != 'h')
            return PARSE_OK;
        return bRunning ? PARSE_NOT_IN_RUNNING_STATE : PARSE_HELP;
    case 'l':
    case 'f': {
        int iIndex = -1;
        if (std::isdigit(static_cast<unsigned char>(*p)))
            iIndex = *p++ - '0';
        if (!isEndOfWord(*p))
            return PARSE_UNKNOWN_COMMAND;
        if (cCmd == 'l' && *skipWhite(p) != '\0')
            return PARSE_UNKNOWN_COMMAND;
        if (bRunning)
            return PARSE_NOT_IN_RUNNING_STATE;
        data.iIndex = iIndex;
        if (cCmd == 'l')
        {
            data.eCmd = CMD_LIST;
            data.eRequest = REQ_LIST;
            return PARSE_OK;
        }
        data.eCmd = CMD_FILTER;
        data.eRequest = REQ_FILTER;
        return parseFilterParam(p, data);
    }
    case 'q':
        if (bRunning)
            return PARSE_NOT_IN_RUNNING_STATE;
        data.eCmd = CMD_QUEUE;
        data.eRequest = REQ_QUEUE;
        return parseQueueParam(p, data);
    default:
        return PARSE_UNKNOWN_COMMAND;
    }
}

CTraceMsg MsgTraceSocket::makeRequest(const SParamData& data)
{
    CTraceMsg msg(CTraceMsg::CMD_CONSOLE_REQUEST);
    uint32_t u32Index = NO_INDEX;
    if (data.eRequest != REQ_QUEUE && data.iIndex >= 0)
        u32Index = static_cast<uint32_t>(data.iIndex);
    msg.m_u32Handle = (u32Index << 16) | data.eRequest;
    if (data.eRequest == REQ_QUEUE)
    {
        msg.m_u32Id = static_cast<uint32_t>(data.iIndex);
        msg.m_u32Ctrl = data.bQueueReset ? QUEUE_RESET : QUEUE_COUNT;
        return msg;
    }
    if (data.eRequest != REQ_FILTER)
        return msg;

    uint32_t u32Flags = 0;
    if (data.bClear)
        u32Flags |= FF_RESET;
    if (data.bPidGiven)
    {
        u32Flags |= FF_PID;
        if (data.bAllPids)
            u32Flags |= FF_ALL_PIDS;
        else
            msg.m_u32Id = data.bPidIsWireId ? Params.getEnumFromId(data.u32Pid) : data.u32Pid;
    }
    if (data.bSourceGiven)
    {
        u32Flags |= FF_SOURCE;
        msg.m_u32Source = data.u32Source;
    }
    if (data.bDestinationGiven)
    {
        u32Flags |= FF_DESTINATION;
        msg.m_u32Target = data.u32Destination;
    }
    if (data.bEnableGiven)
        u32Flags |= FF_ENABLE_GIVEN | (data.bEnable ? uint32_t{FF_ENABLE} : 0u);
    if (data.bPayloadGiven && data.bPayloadOn)
        u32Flags |= FF_PAYLOAD_ON | (data.bPayloadExtended ? uint32_t{FF_PAYLOAD_EXTENDED} : 0u);
    else if (data.bPayloadGiven)
        u32Flags |= FF_PAYLOAD_OFF;
    if (data.bAutorunGiven)
        u32Flags |= data.bAutorun ? FF_AUTORUN_ON : FF_AUTORUN_OFF;
    if (data.bSave)
        u32Flags |= FF_SAVE;
    if (data.bDataGiven)
    {
        if (data.bDataDisable)
        {
            u32Flags |= FF_DATA_OFF;
        }
        else
        {
            u32Flags |= data.bData64 ? FF_DATA64 : FF_DATA32;
            if (data.bDataHex)
                u32Flags |= FF_DATA_HEX;
            msg.m_u64Data = data.u64Data;
        }
    }
    msg.m_u32Ctrl = u32Flags;
    return msg;
}

void MsgTraceSocket::storeRequester(CTraceMsg& msg, const sockaddr_in& addr)
{
    msg.m_u32Value0 = addr.sin_addr.s_addr;                           // network order
    msg.m_u32Value1 = 0x10000u | static_cast<uint32_t>(addr.sin_port);  // network order, marked as given
}

bool MsgTraceSocket::requesterOf(const CTraceMsg& msg, sockaddr_in& addr)
{
    if ((msg.m_u32Value1 & 0x10000u) == 0)
        return false;
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = msg.m_u32Value0;
    addr.sin_port = static_cast<in_port_t>(msg.m_u32Value1 & 0xFFFFu);
    return true;
}

void MsgTraceSocket::handleReception(const sockaddr& sender)
{
    char szText[MAX_COMMAND_LENGTH + 1];
    const std::size_t n = std::min(receivedLength(), MAX_COMMAND_LENGTH);
    std::memcpy(szText, receiveBuffer(), n);
    szText[n] = '\0';
    handleCommand(szText, reinterpret_cast<const sockaddr_in&>(sender));
}

void MsgTraceSocket::handleCommand(const char* pszText, const sockaddr_in& sender)
{
    if (*pszText == '\0')
    {
        CZelLog::safe_printf("Leerer String...\n");
        return;
    }
    CZelLog::safe_printf("%s\n", pszText);
    {
        std::lock_guard lock(m_ReplyLock);
        m_ReplyAddr = sender;
        m_bHaveReplyAddr = true;
    }

    SParamData data;
    const EParseResult eResult = parseCommand(pszText, m_bRunning.load(), data);
    if (eResult == PARSE_HELP)
    {
        Send(sender, helpText());
        return;
    }
    if (eResult != PARSE_OK)
    {
        Send(sender, m_parseResultErrorTexts[eResult]);
        return;
    }
    switch (data.eCmd)
    {
    case CMD_RUN:
    case CMD_STOP: {
        m_bRunning = data.eCmd == CMD_RUN;
        CTraceMsg msg(CTraceMsg::CMD_START_STOP);
        msg.m_u32Handle = data.eCmd == CMD_RUN ? 1 : 0;
        postRequest(msg);
        break;
    }
    case CMD_LIST:
    case CMD_FILTER:
    case CMD_QUEUE: {
        // A wire id beyond the table throws here: logged by the socket loop,
        // and nothing is answered.
        CTraceMsg msg = makeRequest(data);
        storeRequester(msg, sender);
        postRequest(msg);
        break;
    }
    default:
        break;
    }
}

void MsgTraceSocket::postRequest(const CTraceMsg& msg)
{
    if (m_pQueue == nullptr || m_pQueue->send(msg) != 0)
    {
        const int iErr = errno;
        ZEL_LOG(ERROR, "Failed to send tracing message (cmd: 0x%08X): %s (#msgs: %li)", msg.m_u32Cmd,
                std::strerror(iErr), m_pQueue != nullptr ? m_pQueue->getNumOfMsgs() : 0L);
    }
}

void MsgTraceSocket::SendBackToClient(const std::string& strText)
{
    sockaddr_in addr{};
    {
        std::lock_guard lock(m_ReplyLock);
        if (!m_bHaveReplyAddr)
            return;
        addr = m_ReplyAddr;
    }
    Send(addr, strText);
}

void MsgTraceSocket::Send(const sockaddr_in& addr, const std::string& strText)
{
    if (state() != InetSocketSetup::SOCKET_BOUND)
        return;
    try
    {
        const ssize_t n = sendToClient(reinterpret_cast<const sockaddr&>(addr), strText.data(), strText.size());
        if (n != static_cast<ssize_t>(strText.size()))
        {
            const char* pszErr = n < 0 ? std::strerror(errno) : "incomplete datagram";
            ZEL_LOG(ERROR, "Send to MsgTrace socket (%s) error: %s", threadName(), pszErr);
        }
    }
    catch (abi::__forced_unwind&)
    {
        throw;  // cancelled while sending: the thread must unwind
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "DatatypeException in send to MsgTrace socket (%s) : %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to MsgTrace socket (%s)", threadName());
    }
}
}  // namespace Qor_Engine
