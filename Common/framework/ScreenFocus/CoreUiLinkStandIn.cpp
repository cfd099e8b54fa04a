// STAND-IN for the measurement core's side of CCoreUiLink, which does not
// exist yet: the display controller (UICtrl()), the core handlers' sends and
// the parameter memory (ParamData). The values live in a plain table loaded
// with the defaults and are neither persisted nor published; a message for the
// displays is dropped with a DEBUG line. Delete this file when the core lands
// with its own coreUiLink().

#include "DefaultValue.h"
#include "ScreenFocus/CoreUiLink.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadIdsMeasurement.h"

#include <array>
#include <atomic>

namespace Qor_Engine
{
namespace
{
class CCoreUiLinkStandIn final : public CCoreUiLink
{
public:
    CCoreUiLinkStandIn()
    {
        for (uint32_t u32Id = 0; u32Id < CParams::DFLT_N; ++u32Id)
            m_au32Values[u32Id] = CDefaultValue::get(static_cast<CParams::Enum>(u32Id));
    }

    void sendToClient(CStdMsg& msg) override
    {
        ZEL_LOG(DEBUG, "no display link yet: %s (%u) for client %u dropped", CThreadBaseData::getParamName(msg.id()),
                msg.getUInt(), msg.getClient());
        msg.freePayload();
    }
    void sendToAllUis(CParams::Enum eId, unsigned u32Value) override { sendToUi(eId, u32Value, 0); }
    void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) override
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        msg.setClient(u32Client);
        sendToClient(msg);
    }
    void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        if (eId < CParams::DFLT_N)
            m_au32Values[eId] = u32Value;
        sendToAllUis(eId, u32Value);
    }
    uint32_t getParamValue(CParams::Enum eId) const override
    {
        return eId < CParams::DFLT_N ? m_au32Values[eId].load() : 0;
    }
    void setParamValue(CParams::Enum eId, uint32_t u32Value) override
    {
        if (eId < CParams::DFLT_N)
            m_au32Values[eId] = u32Value;
    }

private:
    std::array<std::atomic<uint32_t>, CParams::DFLT_N> m_au32Values{};
};
}  // namespace

CCoreUiLink& coreUiLink()
{
    static CCoreUiLinkStandIn link;
    return link;
}
}  // namespace Qor_Engine
