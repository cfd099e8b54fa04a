#pragma once
// What the socket-pair tests talk to: a pair that records what it receives,
// and a bare datagram socket that plays the peer program byte by byte.

#include "PollUntil.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include "RawPeer.h"
#include "WireBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
inline Bytes header(uint32_t u32Client, uint32_t u32Force, uint32_t u32WireId)
{
    return cat({le32(u32Client), le32(u32Force), le32(u32WireId)});
}

// One received datagram as the pair made it into a message, or why it could
// not.
struct SReception
{
    uint32_t au32Words[6] = {};
    Bytes datagram;          // a heap payload's buffer from its start: header and data
    int iCause = -1;         // udpsocket_exception cause, -1 for none
    std::string strError;    // what() of the exception, empty for none
    int iErrorCode = 0;
    int iBytes = 0;
};

// A display-side or peer-side pair as the tests need it: client ids of the
// peer map to id + 1, the text records travel unconverted (they have no
// enumerated field), and on request undefined floats leave as NaN like the
// pairs to the display programs.
class CProbePair : public Qor_Engine::CtrlSocketPairBase
{
public:
    CProbePair(Qor_Engine::EThreadXID xid, const char* pszTx, const char* pszRx, bool bNanPeer = false)
        : CtrlSocketPairBase(xid, pszTx, pszRx), m_bNanPeer(bNanPeer)
    {
    }
    ~CProbePair() override { terminate(); }

    // Creates and starts the receiving thread.
    void run()
    {
        ASSERT_EQ(createThread(), 0);
        start();
    }

    std::vector<SReception> receptions()
    {
        std::lock_guard lock(m_Lock);
        return m_aReceptions;
    }
    std::optional<SReception> waitForReception(std::size_t index)
    {
        if (!pollUntil([&] { return receptions().size() > index; }, std::chrono::seconds(10)))
            return std::nullopt;
        return receptions()[index];
    }

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId + 1; }

    void convertPayloadParamToId(Qor_Engine::CParams::Enum eId, const Qor_Engine::CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override
    {
        if (!isText(eId))
            CtrlSocketPairBase::convertPayloadParamToId(eId, pType, pData, u32Size);
    }
    void convertPayloadIdToParam(Qor_Engine::CParams::Enum eId, const Qor_Engine::CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override
    {
        if (!isText(eId))
            CtrlSocketPairBase::convertPayloadIdToParam(eId, pType, pData, u32Size);
    }
    void convertPayloadFloatUndefToNan(const Qor_Engine::CDataTypeBase* pType, void* pData, unsigned u32Size) override
    {
        if (m_bNanPeer)
            pType->convertFloatUndefToNan(pData, u32Size);
    }

    void handleReception() override
    {
        SReception r;
        Qor_Engine::CStdMsg msg;
        try
        {
            receiveBase(msg);
            msg.storeWords(r.au32Words);
            if (msg.hasPayload())
            {
                const auto* p = static_cast<const uint8_t*>(msg.hheapobj().datagramptr());
                r.datagram.assign(p, p + static_cast<std::size_t>(m_iRxLength));
            }
            msg.freePayload();
        }
        catch (const Qor_Engine::udpsocket_exception& ex)
        {
            r.iCause = ex.cause();
            r.strError = ex.what();
            r.iErrorCode = ex.errorcode();
            r.iBytes = ex.bytes();
        }
        catch (const std::exception& ex)
        {
            r.strError = ex.what();
        }
        std::lock_guard lock(m_Lock);
        m_aReceptions.push_back(r);
    }

private:
    static bool isText(Qor_Engine::CParams::Enum eId)
    {
        return eId == Qor_Engine::CParams::FW_VERSION || eId == Qor_Engine::CParams::DOTNETSVR_NXR_STATUS_STRING;
    }

    bool m_bNanPeer;
    std::mutex m_Lock;
    std::vector<SReception> m_aReceptions;
};

}  // namespace zeltest
