// libFuzzer target: every input is one datagram of the message-trace
// console's UDP port, parsed as a console command, whether tracing runs or
// not. Anyone who can reach the port can send these bytes.

#include "threads/msgtrace/MsgTraceSocket.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    using Qor_Engine::MsgTraceSocket;
    // Terminated as the socket terminates what it received; nothing beyond.
    std::vector<char> text(pData, pData + uSize);
    text.push_back('\0');
    for (const bool bRunning : {false, true})
    {
        MsgTraceSocket::SParamData data;
        MsgTraceSocket::parseCommand(text.data(), bRunning, data);
    }
    return 0;
}
