// The measurement program's core link: the display controller, the core
// handlers' way of sending to the displays, and the parameter memory.

#include "Core/ClientIds.h"
#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "ScreenFocus/CoreUiLink.h"
#include "UIController/Displays.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

namespace Qor_Engine
{
namespace
{
class CCoreUiLinkMf final : public CCoreUiLink
{
public:
    void sendToClient(CStdMsg& msg) override
    {
        msg.setSource(MFCORE);
        Displays().sendToClient(msg);
    }
    void sendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        sendToUi(eId, u32Value, CLIENT_ID_ALL_UIS);
    }
    void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) override
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        msg.setClient(u32Client);
        Displays().sendToClient(msg);
    }
    void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) override
    {
        setParamValue(eId, u32Value);
        // A parameter of another measurement function goes back only to the
        // display whose request is being handled.
        sendToUi(eId, u32Value,
                 CCoreParamHandler::isParamValidForAllUis(eId) ? CLIENT_ID_ALL_UIS : CCoreParamHandler::m_CurrentClient);
    }
    uint32_t getParamValue(CParams::Enum eId) const override { return ParamData.getValue(eId); }
    // The parameter memory ignores an id without an element of its own.
    void setParamValue(CParams::Enum eId, uint32_t u32Value) override
    {
        ParamData.setValue(eId, &u32Value, sizeof(u32Value));
    }
};
}  // namespace

CCoreUiLink& coreUiLink()
{
    static CCoreUiLinkMf link;
    return link;
}
}  // namespace Qor_Engine
