#pragma once
// Which handler object acts on the messages of each parameter in one thread.
//
// A thread that dispatches by parameter owns one table. The handler families
// register their objects while the thread starts, before it handles any
// message; afterwards only the owning thread reads the table, so it has no
// lock. Dispatch is one array access: no search, no allocation.

#include "CParams.h"
#include "threads/ParamHandlerBase.h"

#include <array>

namespace Qor_Engine
{
class CStdMsg;

class CParamDispatchTable
{
public:
    // Every slot empty (holding ParamHandlerBaseObj).
    constexpr CParamDispatchTable() { m_apHandlerTable.fill(&ParamHandlerBaseObj); }
    virtual ~CParamDispatchTable() = default;
    CParamDispatchTable(const CParamDispatchTable&) = delete;
    CParamDispatchTable& operator=(const CParamDispatchTable&) = delete;

    // True when the handler now owns the member's slot. The first
    // registration wins: a slot held by another handler stays with it, which
    // is logged as a configuration error. A member beyond the catalogue is
    // refused without a log line.
    virtual bool registerParam(CParams::Enum member, CParamHandlerBase* handler);

    // Hands the message to the handler of the parameter in its first word;
    // `text` is the caller's label and is not used. A member beyond the
    // catalogue or an empty slot does nothing. A std::exception escaping the
    // handler is logged and asserted, and the thread goes on with its next
    // message.
    virtual void handleParam(CStdMsg& msg, const char* text);

    // The slot's handler; ParamHandlerBaseObj for an empty slot (and for a
    // member beyond the catalogue).
    virtual CParamHandlerBase* getObj(CParams::Enum member);

private:
    std::array<CParamHandlerBase*, CParams::ENUM_N> m_apHandlerTable{};
};
}  // namespace Qor_Engine
