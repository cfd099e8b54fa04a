/*
 * Shared services through which level blocks are told of timing changes, resets and back-erase.
 * Objects enter static registries as they are constructed, and group operations walk these lists
 * in registration order and call a virtual function on the chosen members. A block-size change
 * updates the static timing first and then runs the notifiers. Back-erase needs its archive sized
 * before use; after that, each snapshot streams the participants' state into one slice of a ring,
 * and a restore streams an earlier slice back in the same order.
 */
#include "DSP/SLM/LevelBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
// ---------------------------------------------------------------------------
// Block timing

unsigned CNSamples::m_gNSamples = CNSamples::MAX_NSAMPLES;
// 96000 Hz / 960 samples gives 100 blocks per second, so a block lasts 10 ms.
float CNSamples::m_gFreqPerBlock = 100.0f;
float CNSamples::m_gPeriodPerBlockMs = 10.0f;

// Writes the shared timing without running the notifiers. A different block size therefore has to
// be set after the last derived object is built.
CNSamples::CNSamples()
{
    m_gNSamples = MAX_NSAMPLES;
    m_gFreqPerBlock = 100.0f;
    m_gPeriodPerBlockMs = 10.0f;
}

void CNSamples::SetNSamples(unsigned n)
{
    if (n == 0 || n > MAX_NSAMPLES)
        n = MAX_NSAMPLES;  // a block of no samples would make every count infinite
    m_gNSamples = n;
    // All three timing values must stand before the notifiers run, because block counts are
    // derived from them. With n = 480 there are 200 blocks per second of 5 ms each, and
    // blocksOfMs(3000) goes from 300 to 600.
    m_gFreqPerBlock = SAMPLE_RATE_HZ / static_cast<float>(n);
    m_gPeriodPerBlockMs = 1000.0f / m_gFreqPerBlock;
    CUpdTimeWeightOnNSamples::UpdateTimeWeightOnNSamplesChange();
    CUpdTimerOnNSamples::UpdateTimeCtrlOnNSamplesChange();
    CUpdSampleBlockIntervalOnNSamples::UpdateSampleBlockIntervalOnNSamplesChange();
    CUpdTransitionSmoothingOnNSamples::UpdateTransitionOnNSamplesChange();
}

#define ZEL_NSAMPLES_NOTIFIER(CLS, OP, NOTIFY)                                            \
    TBlockRegistry<CLS, CLS::MAXOBJECTS> CLS::m_Registry;                                 \
    CLS::CLS() { m_Registry.add(this, "m_ObjCount<" #CLS "::MAXOBJECTS"); }               \
    CLS::~CLS() { m_Registry.remove(this, "m_ObjCount != 0"); }                           \
    void CLS::NOTIFY()                                                                    \
    {                                                                                     \
        for (unsigned i = 0; i < m_Registry.count(); ++i)                                 \
            m_Registry.at(i)->OP();                                                       \
    }

ZEL_NSAMPLES_NOTIFIER(CUpdTimeWeightOnNSamples, setTimeWeighting, UpdateTimeWeightOnNSamplesChange)
ZEL_NSAMPLES_NOTIFIER(CUpdTimerOnNSamples, UpdateOnNSamplesChange, UpdateTimeCtrlOnNSamplesChange)
ZEL_NSAMPLES_NOTIFIER(CUpdSampleBlockIntervalOnNSamples, UpdateIntervalOnNSamplesChange,
                      UpdateSampleBlockIntervalOnNSamplesChange)
ZEL_NSAMPLES_NOTIFIER(CUpdTransitionSmoothingOnNSamples, GenerateExpTransition, UpdateTransitionOnNSamplesChange)
#undef ZEL_NSAMPLES_NOTIFIER

// ---------------------------------------------------------------------------
// Reset groups

TBlockRegistry<CBandAndReset, CBandAndReset::MAXOBJECTS> CBandAndReset::m_Registry;
CBandAndReset::eResetEnableType CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
CBandAndReset::FnResetIntervals CBandAndReset::m_pfnResetIntervals = nullptr;

// Leaves both band counts at 0, so the object is neither spectral nor wideband: group resets reach
// it only with RST_ALL, and setnBands passes it by.
CBandAndReset::CBandAndReset()
{
    m_Registry.add(this, "nObjects<MAXOBJECTS");
}

CBandAndReset::CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType)
    : CBandAndReset(u32MaxBands, u32Bands, eMeasType, true, true, false)
{
}

CBandAndReset::CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType, bool bResetAtStart,
                             bool bResetAtSeriesStart, bool bDisableOnSeriesFull)
    : m_u32MaxBands(u32MaxBands),
      m_u32nBands(std::min(u32Bands, u32MaxBands)),
      m_eMeasType(eMeasType),
      m_bResetAtMeasStart(bResetAtStart),
      m_bResetAtMeasSeriesStart(bResetAtSeriesStart),
      m_bDisableOnMeasSeriesFull(bDisableOnSeriesFull)
{
    m_Registry.add(this, "nObjects<MAXOBJECTS");
}

CBandAndReset::~CBandAndReset()
{
    m_Registry.remove(this, "nObjects != 0");
}

// Goes by the bands in use, not the maximum: a spectrum narrowed to one band by setnBands counts
// as wideband.
bool CBandAndReset::isSelected(eRST eSel) const
{
    switch (eSel)
    {
    case RST_SPECTRAL:
        return m_u32nBands > 1;
    case RST_WIDEBAND:
        return m_u32nBands == 1;
    default:
        return true;
    }
}

void CBandAndReset::setnBands(uint32_t n)
{
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CBandAndReset* p = m_Registry.at(i);
        if (p->m_u32MaxBands <= 1)
            continue;
        // The arrays were sized for the maximum once; more would run past them.
        const uint32_t u32New = std::min(n, p->m_u32MaxBands);
        // An unchanged count must not reset the object, or repeating the same setting would
        // discard what it has accumulated.
        if (p->m_u32nBands == u32New)
            continue;
        p->m_u32nBands = u32New;
        p->reset();
    }
}

void CBandAndReset::ResetObjects(eRST eSel)
{
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        if (m_Registry.at(i)->isSelected(eSel))
            m_Registry.at(i)->reset();
}

void CBandAndReset::ResetDtObjects(EMeasType eType)
{
    if (eType == MEAS_TYPE_MEASUREMENT)
        return;
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CBandAndReset* p = m_Registry.at(i);
        if (p->m_u32nBands == 1 && p->m_eMeasType == eType)
            p->reset();
    }
}

void CBandAndReset::ResetObjectsOnMeasurementStart(eResetEnableType eStart, eRST eSel)
{
    // Has to be set before the loop, because a reset() may look at it: CMeasStickyMark clears its
    // mark only for RESET_AT_START.
    m_StartType = eStart;
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CBandAndReset* p = m_Registry.at(i);
        if (p->m_bResetAtMeasStart && p->isSelected(eSel))
            p->reset();
    }
    // Runs whatever eSel selects, and only if an owner has registered the callback.
    if (m_pfnResetIntervals != nullptr)
        m_pfnResetIntervals();
}

// Leaves m_StartType alone, so a reset() that reads it here still sees the kind of the last
// measurement start.
void CBandAndReset::ResetObjectsOnMeasSeriesStart(eRST eSel)
{
    for (unsigned i = 0; i < m_Registry.count(); ++i)
    {
        CBandAndReset* p = m_Registry.at(i);
        if (p->m_bResetAtMeasSeriesStart && p->isSelected(eSel))
            p->reset();
    }
}

void CBandAndReset::DisableObjectOnMeasSeriesFull()
{
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        if (m_Registry.at(i)->m_bDisableOnMeasSeriesFull)
            m_Registry.at(i)->disable();
}

// ---------------------------------------------------------------------------
// Back-erase

void CBackEraseArchive::Create(unsigned u32Words)
{
    const bool bSecond = m_bCreated;
    m_u32SliceWords = u32Words;
    for (std::vector<uint32_t>& slice : m_aSlices)
        slice.assign(u32Words, 0u);
    m_bCreated = true;
    if (bSecond)
        ResetAccess();
}

// The slices keep their contents, but with the written count at 0 SelectReadSlice can no longer
// reach them.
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

// A request that would overrun the slice is dropped whole and the offset stays, so no part of a
// value is stored.
void CBackEraseArchive::Write(const void* pSrc, unsigned u32Words)
{
    if (!m_bCreated)
        return;
    ZEL_ASSERT(m_u32WriteOffset + u32Words <= m_u32SliceWords, "0");
    if (m_u32WriteOffset + u32Words > m_u32SliceWords)
        return;
    std::memcpy(m_aSlices[m_u32WriteIdx].data() + m_u32WriteOffset, pSrc, u32Words * sizeof(uint32_t));
    m_u32WriteOffset += u32Words;
}

void CBackEraseArchive::Read(void* pDst, unsigned u32Words)
{
    if (!m_bCreated)
        return;
    ZEL_ASSERT(m_u32ReadOffset + u32Words <= m_u32SliceWords, "0");
    if (m_u32ReadOffset + u32Words > m_u32SliceWords)
        return;
    std::memcpy(pDst, m_aSlices[m_u32ReadIdx].data() + m_u32ReadOffset, u32Words * sizeof(uint32_t));
    m_u32ReadOffset += u32Words;
}

void CBackEraseArchive::Serialize(void* p, unsigned u32Words)
{
    if (m_eDirection == DIR_WRITING)
        Write(p, u32Words);
    else
        Read(p, u32Words);
}

void CBackEraseArchive::SerializeU64(uint64_t& u64)
{
    static_assert(sizeof(uint64_t) == 2 * sizeof(uint32_t));
    Serialize(&u64, 2);
}

// The flag takes a full word. When writing, the word comes back unchanged and b keeps its value;
// when reading, any nonzero word gives true.
void CBackEraseArchive::SerializeBool(bool& b)
{
    uint32_t u32 = b ? 1u : 0u;
    Serialize(&u32, 1);
    b = (u32 != 0);
}

void CBackEraseArchive::SetNextWriteSlice()
{
    m_u32WriteIdx = CCircularIndex::step(m_u32WriteIdx, 1, RING_LENGTH);
    m_u32WriteOffset = 0;
    ++m_u32SlicesWritten;
}

// At most 20 of the 21 slices can be reached, since the one at the write index is the next to be
// overwritten. With 3 slices written, a request for 5 becomes 3; with none written, n ends as 0.
void CBackEraseArchive::SelectReadSlice(unsigned& n)
{
    if (n == 0)
        n = (m_u32SlicesWritten >= 1) ? 1u : 0u;
    else
        n = std::min({n, m_u32SlicesWritten, RING_LENGTH - 1});
    m_u32ReadIdx = CCircularIndex::step(m_u32WriteIdx, -static_cast<int>(n), RING_LENGTH);
    m_u32ReadOffset = 0;
}

CBackEraseArchive CBackErase::m_BackEraseArchive;
TBlockRegistry<CBackErase, CBackErase::MAXOBJECTS> CBackErase::m_Registry;

CBackErase::CBackErase()
{
    m_Registry.add(this, "m_NObjects<MAXOBJECTS");
}

CBackErase::~CBackErase()
{
    m_Registry.remove(this, "m_NObjects != 0");
}

void CBackErase::Init()
{
    unsigned u32Words = 0;
    // The sum must cover every word the serialisers pass, or the last participants would find no
    // room in the slice.
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        u32Words += m_Registry.at(i)->BackEraseGetNWords();
    m_BackEraseArchive.Create(u32Words);
}

void CBackErase::WriteNextSlice()
{
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_WRITING);
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        m_Registry.at(i)->BackEraseSerialize(m_BackEraseArchive);
    // Only this step makes the snapshot readable, and it also zeroes the offset for the next one.
    m_BackEraseArchive.SetNextWriteSlice();
}

// The write position and written count do not move, so the same n selects the same slice again
// until another is written.
void CBackErase::ReadSlice(unsigned& n)
{
    m_BackEraseArchive.SelectReadSlice(n);
    // Going back none would read the slice being filled next, which holds no
    // snapshot of the present: every level block would be overwritten.
    if (n == 0)
        return;
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_READING);
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        m_Registry.at(i)->BackEraseSerialize(m_BackEraseArchive);
    // Back to the default direction, so that a later Serialize call stores state instead of
    // overwriting it.
    m_BackEraseArchive.SetDirection(CBackEraseArchive::DIR_WRITING);
}

unsigned CCircularIndex::step(unsigned u32Act, int i32Delta, unsigned u32Length)
{
    ZEL_ASSERT(std::fabs(static_cast<double>(i32Delta)) <= static_cast<double>(u32Length),
                   "fabs(dIdx) <= m_Length");
    if (u32Length == 0)
        return 0;
    // The remainder turns a full turn into no step, so one correction by the length is enough. In
    // a ring of 21, index 2 stepped by -5 gives -3 and then 18; index 20 stepped by 1 gives 21 and
    // then 0.
    long ActIdx = static_cast<long>(u32Act) + (i32Delta % static_cast<long>(u32Length));
    if (ActIdx < 0)
        ActIdx += u32Length;
    else if (ActIdx >= static_cast<long>(u32Length))
        ActIdx -= u32Length;
    ZEL_ASSERT((ActIdx >= 0) && (ActIdx < static_cast<long>(u32Length)), "(ActIdx>=0) && (ActIdx<m_Length)");
    // Reached when u32Act itself lay outside the ring: 50 in a ring of 21 is still 29 after the
    // correction, and becomes 0.
    if (ActIdx < 0 || ActIdx >= static_cast<long>(u32Length))
        ActIdx = 0;
    return static_cast<unsigned>(ActIdx);
}
}  // namespace Qor_Engine
