// libFuzzer target: every input is one datagram as a socket pair receives it
// from a peer, decoded into a standard message as the pair does before its
// dispatch: header, payload flag, sizes, the payload's conversion from its
// wire form, the heap buffer of a large payload. Anything that can write the
// socket path can send these bytes.

#include "FuzzRoot.h"
#include "RuntimeEnv.h"
#include "TestProgramIds.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"
#include "threads/sockets/CtrlSocketPairBase.h"
#include "threads/sockets/UdpSocketException.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace
{
using namespace Qor_Engine;

class CFuzzPair final : public CtrlSocketPairBase
{
public:
    CFuzzPair() : CtrlSocketPairBase(PEER, "/sockets_priv/FromFuzzToPeer", "/sockets_priv/FromPeerToFuzz") {}

    void decode(const uint8_t* pData, std::size_t uSize)
    {
        uSize = uSize < sizeof(m_au8RxBuffer) ? uSize : sizeof(m_au8RxBuffer);
        std::memcpy(m_au8RxBuffer, pData, uSize);
        m_iRxLength = static_cast<ssize_t>(uSize);
        CStdMsg msg;
        try
        {
            receiveBase(msg);
        }
        catch (const std::exception&)
        {
            // Refused: what a peer's bad datagram must come to.
        }
        msg.freePayload();
    }

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void handleReception() override {}
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The pair binds its receive path below the run's root.
    zeltest::useFuzzRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    static CFuzzPair pair;
    pair.decode(pData, uSize);
    // Every payload buffer a decode took is given back, whatever it met.
    uint32_t u32Small = 0, u32Standard = 0, u32Large = 0;
    Qor_Engine::hheapobj_t::thePayloadHeap().debugGetBufferCounts(u32Small, u32Standard, u32Large);
    if (u32Small + u32Standard + u32Large != 0)
        std::abort();
    return 0;
}
