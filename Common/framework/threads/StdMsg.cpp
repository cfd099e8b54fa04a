/*
 * Copies, releases and serialises the six-word message. The payload bit of the control word
 * decides the path: when set, word 4 is a heap handle, which copy() duplicates and freePayload()
 * releases; otherwise words 4 and 5 are a plain value. storeWords() and loadWords() carry the
 * handle, not the buffer behind it.
 */
#include "threads/StdMsg.h"

#include "CompilerQuirks.h"

#include <new>

namespace Qor_Engine
{
CStdMsg::CStdMsg(const CStdMsg& other)
{
    if (!copy(other))
        throw std::bad_alloc();
}

CStdMsg& CStdMsg::operator=(const CStdMsg& other)
{
    // Copying onto itself would orphan the buffer it already holds.
    if (this != &other && !copy(other))
        throw std::bad_alloc();
    return *this;
}

bool CStdMsg::copy(const CStdMsg& other)
{
    if (this == &other)
        return true;
    m_u32Id = other.m_u32Id;
    m_u32Ctrl = other.m_u32Ctrl;
    m_u32Source = other.m_u32Source;
    m_u32Client = other.m_u32Client;
    // A plain value is complete after this; a heap handle is still shared until the deep copy
    // replaces it.
    m_Payload = other.m_Payload;
    if (!other.hasPayload())
        return true;
    const hheapobj_t hCopy = other.hheapobj().deepcopy();
    if (hCopy == INVALID_PAYLOAD_HEAPOBJECT)
    {
        // Never leave this message holding the other's handle: both would
        // free the same buffer.
        clearPayloadWords();
        return false;
    }
    m_Payload.au32[0] = hCopy;
    m_Payload.au32[1] = 0;
    return true;
}

void CStdMsg::plaincopy(CStdMsg& dst) const
{
    if (&dst == this)
        return;
    dst.m_u32Id = m_u32Id;
    dst.m_u32Ctrl = m_u32Ctrl;
    dst.m_u32Source = m_u32Source;
    dst.m_u32Client = m_u32Client;
    dst.m_Payload = m_Payload;
}

void* CStdMsg::getpValue()
{
    if (hasPayload())
        return hheapobj().dataptr();
    // Points into this message, so it is valid only while the message lives.
    return m_Payload.au8;
}

void CStdMsg::freePayload()
{
    if (!hasPayload())
        return;
    // Must come before the clearing, which wipes the handle. The cleared flag makes a second call
    // do nothing.
    hheapobj().free();
    clearPayloadWords();
}

void CStdMsg::payloadForwarded()
{
    // Without this test a plain value would be wiped too.
    if (hasPayload())
        clearPayloadWords();
}

ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
std::string CStdMsg::getTraceCtrlFlags(uint32_t u32Flags)
{
    std::string str;
    if ((u32Flags & CTRL_FLAG_PAYLOAD) != 0)
        str = "H";
    else if ((u32Flags & CTRL_FLAG_POINTER) != 0)
        str = "P";
    else
        str = "V";
    if ((u32Flags & CTRL_FLAG_64BITS_VALUE) != 0)
        str += "64";
    // The mask covers more than the two named bits: 0x400 alone gives "V|".
    if ((u32Flags & 0xF00) != 0)
    {
        str += "|";
        if ((u32Flags & CTRL_FLAG_FORCE_TO_UI) != 0)
            str += "F";
        if ((u32Flags & CTRL_FLAG_SILENT_SEND) != 0)
            str += "S";
    }
    return str;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

void CStdMsg::storeWords(void* pDst) const
{
    const uint32_t au32[6] = {m_u32Id, m_u32Ctrl, m_u32Source, m_u32Client, m_Payload.au32[0], m_Payload.au32[1]};
    static_assert(sizeof(au32) == SIZE);
    std::memcpy(pDst, au32, SIZE);
}

// Overwrites all six words and frees no payload held before.
void CStdMsg::loadWords(const void* pSrc)
{
    // Going through a local array lets pSrc have any alignment.
    uint32_t au32[6];
    std::memcpy(au32, pSrc, SIZE);
    m_u32Id = au32[0];
    m_u32Ctrl = au32[1];
    m_u32Source = au32[2];
    m_u32Client = au32[3];
    m_Payload.au32[0] = au32[4];
    m_Payload.au32[1] = au32[5];
}
}  // namespace Qor_Engine
