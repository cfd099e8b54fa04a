#include "explorer/ScrollListBase.h"

namespace Qor_Engine
{
void CScrollListBase::validateAndAdjustScrollSizes(uint32_t& u32First, uint32_t& u32Count, uint32_t u32Total)
{
    if (u32Count > u32Total)
    {
        u32Count = u32Total;
        u32First = 0;
    }
    else if (u32First > u32Total - u32Count)  // first + count > total, without the wrap
    {
        u32First = u32Total - u32Count;
    }
}
}  // namespace Qor_Engine
