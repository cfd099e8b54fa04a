/*
 * Gives handlers empty default reactions and one way into the signal-processing thread's dispatch
 * table, which is looked up at each claim.
 */
#include "DSP/Thread/DspParamHandler.h"

#include "DSP/Thread/SignalProcThread.h"

namespace Qor_Engine
{
void CDspParamHandler::handleParam(CStdMsg& msg)
{
    (void)msg;
}

void CDspParamHandler::requestParam(unsigned u32ClientId)
{
    (void)u32ClientId;
}

bool CDspParamHandler::registerMyParam(CParams::Enum eId)
{
    return CThrdSignalProc::DispatchTable().registerParam(eId, this);
}
}  // namespace Qor_Engine
