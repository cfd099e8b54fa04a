// The system service's core link: what the framework's screen-focus, popup,
// blocking-popup and file-switch managers need of the core.

#include "Core/CoreParamHandler.h"
#include "Core/Display/DisplayLinks.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "ScreenFocus/CoreUiLink.h"

namespace Qor_Engine
{
namespace
{
// Holds no state of its own: each call goes straight to the static senders of CCoreParamHandler or
// to ParamData, so the framework's managers share the paths and the stored values of the core's
// handlers.
class CCoreUiLinkOs final : public CCoreUiLink
{
public:
    void sendToClient(CStdMsg& msg) override { CCoreParamHandler::sendToUi(msg); }
    void sendToAllUis(CParams::Enum eId, unsigned u32Value) override { CCoreParamHandler::sendToAllUis(eId, u32Value); }
    void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) override
    {
        CCoreParamHandler::sendToUi(eId, u32Value, u32Client);
    }
    void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        CCoreParamHandler::storeAndSendToAllUis(eId, static_cast<uint32_t>(u32Value));
    }
    uint32_t getParamValue(CParams::Enum eId) const override { return ParamData.getUint32Value(eId); }
    // Only stores the value and tells no display; storeAndSendToAllUis() is the call that does
    // both.
    void setParamValue(CParams::Enum eId, uint32_t u32Value) override { ParamData.setValue(eId, u32Value); }
};
}  // namespace

CCoreUiLink& coreUiLink()
{
    // Built on the first call, so a caller does not depend on the order in which globals are
    // constructed.
    static CCoreUiLinkOs link;
    return link;
}
}  // namespace Qor_Engine
