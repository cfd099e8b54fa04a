/*
 * Records each send as one entry in a single list, so a test can compare route, id, client, value
 * and order across the four routes in one go. Values live in an array indexed by parameter id,
 * which tests may also fill directly. storeAndSendToAllUis() writes that array without an entry in
 * m_aSetParams, so that list shows the setParamValue() calls alone.
 */
#pragma once
// A core link that keeps what the managers send and a parameter memory of
// plain words (every parameter starts at 0).

#include "ScreenFocus/CoreUiLink.h"
#include "threads/StdMsg.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace zeltest
{
using namespace Qor_Engine;

class CFakeCoreUiLink final : public CCoreUiLink
{
public:
    // What reached the displays. eVia tells the route the manager chose.
    enum EVia
    {
        VIA_CLIENT,     // sendToClient
        VIA_ALL,        // sendToAllUis
        VIA_ONE,        // sendToUi
        VIA_STORE_ALL,  // storeAndSendToAllUis
    };
    struct SSent
    {
        EVia eVia;
        uint32_t u32Id;
        uint32_t u32Client;
        uint64_t u64Value;
        bool operator==(const SSent&) const = default;
    };

    void sendToClient(CStdMsg& msg) override
    {
        // The fields are read before freePayload(), since the value comes out of the payload.
        m_aSent.push_back({VIA_CLIENT, msg.id(), msg.getClient(), msg.getUInt64()});
        msg.freePayload();
    }
    void sendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        m_aSent.push_back({VIA_ALL, eId, 0, u32Value});
    }
    void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) override
    {
        m_aSent.push_back({VIA_ONE, eId, u32Client, u32Value});
    }
    void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        // An id of DFLT_N or above has no slot: the store is skipped, but the send is still
        // recorded.
        if (eId < CParams::DFLT_N)
            m_au32Values[eId] = u32Value;
        m_aSent.push_back({VIA_STORE_ALL, eId, 0, u32Value});
    }
    uint32_t getParamValue(CParams::Enum eId) const override { return eId < CParams::DFLT_N ? m_au32Values[eId] : 0; }
    void setParamValue(CParams::Enum eId, uint32_t u32Value) override
    {
        if (eId < CParams::DFLT_N)
            m_au32Values[eId] = u32Value;
        m_aSetParams.push_back(eId);
    }

    // The swap leaves m_aSent empty, so the next take() returns just what was sent since this one.
    std::vector<SSent> take()
    {
        std::vector<SSent> a;
        a.swap(m_aSent);
        return a;
    }

    std::vector<SSent> m_aSent;
    std::vector<CParams::Enum> m_aSetParams;  // setParamValue calls, in order
    std::array<uint32_t, CParams::DFLT_N> m_au32Values{};
};

inline std::ostream& operator<<(std::ostream& os, const CFakeCoreUiLink::SSent& s)
{
    // The stream goes back to decimal so that numbers printed afterwards are not in hex.
    return os << "{via " << s.eVia << ", id " << s.u32Id  << ", client " << s.u32Client
              << ", value 0x" << std::hex << s.u64Value << std::dec << "}";
}
}  // namespace zeltest
