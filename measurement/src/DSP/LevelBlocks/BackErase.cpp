/*
 * Keeps a ring of state snapshots for the level blocks and restores one on request. Participants
 * register on construction, Init() sums their word counts into one slice size, and
 * WriteNextSlice() and ReadSlice() then pass each participant through the same serialiser, with
 * the shared archive's direction deciding which way the words go. Slices carry no tags, so a
 * participant finds its words only by registration order and size; both must stay unchanged
 * between a write and its read.
 */
#include "DSP/LevelBlocks/BackErase.h"

#include "DSP/LevelBlocks/BlockRegistry.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CBackEraseArchive CBackErase::m_BackEraseArchive;

namespace
{
constinit TBlockRegistry<CBackErase, CBackErase::MAXOBJECTS> g_Participants;
}  // namespace

void CBackEraseArchive::Create(unsigned u32Words)
{
    // An unchanged size keeps the storage and its old words, which stay out of reach because
    // ResetAccess() sets the count of written slices to 0.
    if (!m_bCreated || u32Words != m_u32SliceWords)
        m_au32Slices.assign(std::size_t(RING_LENGTH) * u32Words, 0u);
    m_u32SliceWords = u32Words;
    m_bCreated = true;
    ResetAccess();
}

void CBackEraseArchive::ResetAccess()
{
    if (!m_bCreated)
        return;
    m_u32WriteIdx = 0;
    m_u32WriteOffset = 0;
    m_u32ReadIdx = 0;
    m_u32ReadOffset = 0;
    m_u32SlicesWritten = 0;
}

void CBackEraseArchive::Write(const void* pSrc, unsigned u32Words)
{
    if (!m_bCreated)
        return;
    // The offset never exceeds the slice size, so this subtraction cannot wrap, whereas offset
    // plus u32Words could.
    const bool bFits = u32Words <= m_u32SliceWords - m_u32WriteOffset;
    LB_ASSERT(bFits, "0");
    if (!bFits)
        return;
    std::memcpy(slice(m_u32WriteIdx) + m_u32WriteOffset, pSrc, std::size_t(u32Words) * sizeof(uint32_t));
    m_u32WriteOffset += u32Words;
}

void CBackEraseArchive::Read(void* pDst, unsigned u32Words)
{
    if (!m_bCreated)
        return;
    const bool bFits = u32Words <= m_u32SliceWords - m_u32ReadOffset;
    LB_ASSERT(bFits, "0");
    if (!bFits)
        return;
    std::memcpy(pDst, slice(m_u32ReadIdx) + m_u32ReadOffset, std::size_t(u32Words) * sizeof(uint32_t));
    m_u32ReadOffset += u32Words;
}

void CBackEraseArchive::Serialize(void* p, unsigned u32Words)
{
    if (m_eDirection == DIR_WRITING)
        Write(p, u32Words);
    else
        Read(p, u32Words);
}

void CBackEraseArchive::SetNextWriteSlice()
{
    if (!m_bCreated)
        return;
    m_u32WriteIdx = CCircularIndex(RING_LENGTH).Step(m_u32WriteIdx, 1);
    m_u32WriteOffset = 0;
    ++m_u32SlicesWritten;
}

void CBackEraseArchive::SelectReadSlice(unsigned& n)
{
    // For example, n = 30 becomes 12 after 12 slices and 20 after 500.
    if (n == 0)
        n = m_u32SlicesWritten >= 1 ? 1 : 0;
    else
        n = std::min({n, m_u32SlicesWritten, MAX_BACK});
    m_u32ReadIdx = CCircularIndex(RING_LENGTH).Step(m_u32WriteIdx, -static_cast<int32_t>(n));
    m_u32ReadOffset = 0;
}

CBackErase::CBackErase()
{
    g_Participants.add(this, "m_NObjects<MAXOBJECTS");
}

CBackErase::~CBackErase()
{
    g_Participants.remove(this, "m_NObjects != 0");
}

unsigned CBackErase::GetNumOfObjects()
{
    return g_Participants.count();
}

void CBackErase::Init()
{
    // A participant built after this sum has no room in the slice, so transfers at its end would
    // be refused.
    unsigned u32Words = 0;
    g_Participants.forEach([&u32Words](CBackErase& o) { u32Words += o.BackEraseGetNWords(); });
    m_BackEraseArchive.Create(u32Words);
}

void CBackErase::WriteNextSlice()
{
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_WRITING);
    g_Participants.forEach([](CBackErase& o) { o.BackEraseSerialize(m_BackEraseArchive); });
    m_BackEraseArchive.SetNextWriteSlice();
}

void CBackErase::ReadSlice(unsigned& n)
{
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_READING);
    m_BackEraseArchive.SelectReadSlice(n);
    if (n > 0)
        g_Participants.forEach([](CBackErase& o) { o.BackEraseSerialize(m_BackEraseArchive); });
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_WRITING);
}

unsigned CCircularIndex::Step(unsigned u32Index, int32_t i32Delta) const
{
    // Widened to 64 bits because negating the smallest int32_t would overflow.
    const bool bStepOk = (i32Delta < 0 ? -static_cast<int64_t>(i32Delta) : i32Delta) <= m_i32Length;
    LB_ASSERT(bStepOk, "fabs(dIdx) <= m_Length");
    if (!bStepOk || m_i32Length <= 0)
        return u32Index;
    // One correction is enough, as the step is at most one length: in a ring of 21, index 5
    // stepped by -20 gives -15, then 6.
    int32_t i32Idx = static_cast<int32_t>(u32Index) + i32Delta;
    if (i32Idx >= m_i32Length)
        i32Idx -= m_i32Length;
    else if (i32Idx < 0)
        i32Idx += m_i32Length;
    const bool bInRing = i32Idx >= 0 && i32Idx < m_i32Length;
    LB_ASSERT(bInRing, "(ActIdx>=0) && (ActIdx<m_Length)");
    return bInRing ? static_cast<unsigned>(i32Idx) : u32Index;
}
}  // namespace Qor_Engine
