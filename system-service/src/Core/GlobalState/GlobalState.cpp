#include "Core/GlobalState/GlobalState.h"

#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
template <CParams::Enum eSetClearParam, CParams::Enum eStateParam, class TBits>
bool CGlobalState<eSetClearParam, eStateParam, TBits>::isStateActive(uint32_t u32Bit)
{
    return (ParamData.getUint32Value(eStateParam) & u32Bit) != 0;
}

template <CParams::Enum eSetClearParam, CParams::Enum eStateParam, class TBits>
void CGlobalState<eSetClearParam, eStateParam, TBits>::setAndclearBits(uint32_t u32Set, uint32_t u32Clear)
{
    const uint64_t u64Value = static_cast<uint64_t>(u32Clear) << 32 | u32Set;
    CStdMsg msg = CCoreParamHandler::makeMsg(eSetClearParam, u64Value, CCoreParamHandler::CLIENT_ALL);
    ICommQSMfCoreCtl()->send(msg);
}

template class CGlobalState<CParams::SET_CLEAR_GLOBAL_STATE_A, CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA>;
template class CGlobalState<CParams::SET_CLEAR_GLOBAL_STATE_B, CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB>;
}  // namespace Qor_Engine
