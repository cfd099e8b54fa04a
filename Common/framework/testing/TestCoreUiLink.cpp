// The core link of the framework's test program, which runs without a core: parameter values live in a plain table loaded with the
// defaults and are neither persisted nor published; a message for the
// displays is dropped with a DEBUG line. Tests that look at what the
// managers send hand them a link of their own.

#include "DefaultValue.h"
#include "ScreenFocus/CoreUiLink.h"
#include "TestProgramIds.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBaseData.h"

#include <array>
#include <atomic>

namespace Qor_Engine
{
namespace
{
class CTestCoreUiLink final : public CCoreUiLink
{
public:
    CTestCoreUiLink()
    {
        for (uint32_t u32Id = 0; u32Id < CParams::DFLT_N; ++u32Id)
            m_au32Values[u32Id] = CDefaultValue::get(static_cast<CParams::Enum>(u32Id));
    }

    void sendToClient(CStdMsg& msg) override
    {
        ZEL_LOG(DEBUG, "no displays in this test: %s (%u) for client %u dropped",
                CThreadBaseData::getParamName(msg.id()), msg.getUInt(), msg.getClient());
        msg.freePayload();
    }
    void sendToAllUis(CParams::Enum eId, unsigned u32Value) override { sendToUi(eId, u32Value, 0); }
    void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) override
    {
        CStdMsg msg(eId, CORE, u32Value);
        msg.setClient(u32Client);
        sendToClient(msg);
    }
    void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        setParamValue(eId, u32Value);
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
    // Atomic: the file-switch manager reads from other threads than the
    // tests' own.
    std::array<std::atomic<uint32_t>, CParams::DFLT_N> m_au32Values{};
};
}  // namespace

CCoreUiLink& coreUiLink()
{
    static CTestCoreUiLink link;
    return link;
}
}  // namespace Qor_Engine
