#pragma once
// The level meter's branch of the signal-processing thread's parameter
// handlers: one global object per parameter group (five per panel class),
// each storing the value in the thread's settings records or passing it to
// the level-computation object concerned. They are built before main and
// register their parameters when the thread builds its dispatch table.
//
// The objects are defined in the .cpp, one line each over a few generic
// shapes; the rest of the program reaches them only through the dispatch
// table. Signal-processing thread only.

#include "DSP/Thread/DspParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
class CSL_WbACZBase;

// Base of the family: every object also joins the family's own list.
class CDspSLMParamHandler : public CDspParamHandler
{
public:
    CDspSLMParamHandler();
    ~CDspSLMParamHandler() override;

    static CDspSLMParamHandler* firstOfFamily() { return m_pFirst; }
    CDspSLMParamHandler* nextOfFamily() const { return m_pNext; }

private:
    CDspSLMParamHandler* m_pNext = nullptr;
    static CDspSLMParamHandler* m_pFirst;
    static CDspSLMParamHandler* m_pLast;
};

// The wideband levels the handlers talk to; false, after a CRIT line and the
// assertion "0", while there are none.
bool IsSLWbACZParentValid();
}  // namespace Qor_Engine
