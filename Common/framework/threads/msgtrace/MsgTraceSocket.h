#pragma once
// The message-trace console: one-line commands arrive as UDP datagrams. The
// console answers help and syntax errors itself and turns everything else
// into a request record on the trace queue, so that only the tracer thread
// ever touches the filter.
//
// The console is unauthenticated, so it listens on the loopback address
// unless the program opens it on purpose (ZEL_TRACE_CONSOLE_ADDR), and every
// answer goes to the address that sent the command it answers. Trace lines
// go to the sender of the last command.

#include "threads/msgtrace/TraceMsg.h"
#include "threads/sockets/UdpSocket.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <string>

namespace Qor_Engine
{
class CTraceQueue;

class MsgTraceSocket : public UDPSocket
{
public:
    static constexpr const char* m_pszThreadName = "MsgTraceSock";
    static constexpr std::size_t MAX_COMMAND_LENGTH = 1023;
    static constexpr std::size_t MAX_NAME_LENGTH = 31;

    enum ECommand : uint32_t
    {
        CMD_NONE = 0,
        CMD_RUN = 1,
        CMD_STOP = 2,
        CMD_HELP = 3,
        CMD_LIST = 4,
        CMD_FILTER = 5,
        CMD_QUEUE = 6,
    };
    enum ERequestKind : uint32_t
    {
        REQ_NONE = 0,
        REQ_LIST = 1,
        REQ_FILTER = 2,
        REQ_QUEUE = 3,
    };
    // Request flags of a filter request (record field 8).
    enum EFilterFlag : uint32_t
    {
        FF_RESET = 0x1,
        FF_PID = 0x2,
        FF_SOURCE = 0x4,
        FF_DESTINATION = 0x8,
        FF_ALL_PIDS = 0x10,
        FF_ENABLE_GIVEN = 0x20,
        FF_ENABLE = 0x40,
        FF_PAYLOAD_ON = 0x80,
        FF_PAYLOAD_OFF = 0x100,
        FF_PAYLOAD_EXTENDED = 0x200,
        FF_AUTORUN_ON = 0x400,
        FF_AUTORUN_OFF = 0x800,
        FF_SAVE = 0x1000,
        FF_DATA32 = 0x2000,
        FF_DATA64 = 0x4000,
        FF_DATA_OFF = 0x8000,
        FF_DATA_HEX = 0x10000,
    };
    // Record field 8 of a queue request.
    static constexpr uint32_t QUEUE_COUNT = 1;
    static constexpr uint32_t QUEUE_RESET = 2;
    static constexpr uint32_t NO_INDEX = 0xFFFF;

    enum EParseResult : uint32_t
    {
        PARSE_OK = 0,  // nothing to answer from the console
        PARSE_HELP,
        PARSE_WHITE_SPACE,
        PARSE_UNKNOWN_COMMAND,
        PARSE_INVALID_PARAMETERS,
        PARSE_INVALID_INPUT,
        PARSE_NOT_IN_RUNNING_STATE,
        PARSE_RESULT_N,
    };
    // The answer text of each result; nullptr for none.
    static const char* const m_parseResultErrorTexts[PARSE_RESULT_N];

    // The options of "f": keyword, option type, argument kind.
    enum EArgKind : uint32_t
    {
        ARG_NONE,
        ARG_NUMBER,
        ARG_NAME,
        ARG_SIGN,
        ARG_VALUE,
    };
    struct SFilterCmd
    {
        const char* pszKeyword;
        uint32_t u32Type;  // 1 "N" .. 12 "DATA64"
        EArgKind eArg;
    };
    static const SFilterCmd m_FilterCmdList[12];

    // One command, parsed.
    struct SParamData
    {
        ECommand eCmd = CMD_NONE;
        ERequestKind eRequest = REQ_NONE;
        int iIndex = -1;  // the filter index, or the queue's thread id
        bool bEnableGiven = false;
        bool bEnable = false;
        bool bSave = false;
        bool bPidGiven = false;
        uint32_t u32Pid = 0;
        bool bPidIsWireId = false;
        bool bAllPids = false;
        bool bClear = false;
        bool bSourceGiven = false;
        uint32_t u32Source = 0;  // set to the invalid id by parseCommand
        bool bDestinationGiven = false;
        uint32_t u32Destination = 0;
        bool bPayloadGiven = false;
        bool bPayloadOn = false;
        bool bPayloadExtended = false;
        bool bAutorunGiven = false;
        bool bAutorun = false;
        bool bDataGiven = false;
        bool bData64 = false;
        bool bDataHex = false;
        bool bDataDisable = false;
        uint64_t u64Data = 0;
        bool bQueueCount = false;
        bool bQueueReset = false;
    };

    // u16Port: the system's console port (0: any free one); u32BindAddr in
    // network byte order.
    MsgTraceSocket(CTraceQueue* pQueue, uint16_t u16Port, in_addr_t u32BindAddr);

    void handleReception(const sockaddr& sender) override;
    const char* threadName() const override { return m_pszThreadName; }

    // The console's own state: "r" enters running, "s" leaves it.
    bool isRunning() const { return m_bRunning.load(); }

    // Parsing without a socket. The text ends at its terminator.
    static EParseResult parseCommand(const char* pszText, bool bRunning, SParamData& data);
    // The request record of an "l", "f" or "q" command. Throws
    // CDataTypeException for a wire id beyond the table ("-i").
    static CTraceMsg makeRequest(const SParamData& data);
    // The help text with the name lists inserted.
    static const std::string& helpText();

    // Requests carry the address of the console client that sent them, so
    // that the answer reaches that client and no other.
    static void storeRequester(CTraceMsg& msg, const sockaddr_in& addr);
    static bool requesterOf(const CTraceMsg& msg, sockaddr_in& addr);

    // Tracer thread: a trace line to the sender of the last command.
    void SendBackToClient(const std::string& strText);
    // Any thread: one datagram to the address.
    void Send(const sockaddr_in& addr, const std::string& strText);

private:
    void handleCommand(const char* pszText, const sockaddr_in& sender);
    void postRequest(const CTraceMsg& msg);

    CTraceQueue* m_pQueue;
    std::atomic<bool> m_bRunning{false};
    // Written by the console thread, read by the tracer thread.
    std::mutex m_ReplyLock;
    sockaddr_in m_ReplyAddr{};
    bool m_bHaveReplyAddr = false;
};
}  // namespace Qor_Engine
