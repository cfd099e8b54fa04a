#pragma once
// What the user-interface state managers (screen focus, blocking popups,
// file switches) need of their service program's core: the parameter memory
// and the sends to the displays. The managers use nothing else of the core,
// so they can be built and tested before it, and a test hands them a link of
// its own.
//
// Core thread only, like the managers themselves; getParamValue is also read
// from other threads (file switches), as the core's parameter memory allows.

#include "CParams.h"

#include <cstdint>

namespace Qor_Engine
{
class CStdMsg;

class CCoreUiLink
{
public:
    virtual ~CCoreUiLink() = default;

    // To the displays named by the message's client id (0 every display),
    // with the core thread as the sender; frees the message's payload.
    virtual void sendToClient(CStdMsg& msg) = 0;
    // CStdMsg(id, core thread, value) to every display; the parameter memory
    // is not changed.
    virtual void sendToAllUis(CParams::Enum eId, unsigned u32Value) = 0;
    // The same to one client.
    virtual void sendToUi(CParams::Enum eId, unsigned u32Value, unsigned u32Client) = 0;
    // Stores the value (ids with a parameter-memory element), then sends it
    // to every display.
    virtual void storeAndSendToAllUis(CParams::Enum eId, unsigned u32Value) = 0;

    // The first 32-bit word of the parameter's value in the parameter memory
    // (ids below CParams::DFLT_N).
    virtual uint32_t getParamValue(CParams::Enum eId) const = 0;
    // CEnumParamData::setValue (which also persists a remembered setting),
    // then the element's changed flag merged into the memory's global one.
    virtual void setParamValue(CParams::Enum eId, uint32_t u32Value) = 0;
};

// The running program's link, defined once per program over its core.
CCoreUiLink& coreUiLink();
}  // namespace Qor_Engine
