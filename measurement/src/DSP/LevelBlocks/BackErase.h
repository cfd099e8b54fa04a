#pragma once
// Back-erase: a ring of snapshots of every level block whose state can be
// taken back, so that a paused measurement can throw away its last seconds by
// restoring the state of up to 20 snapshots ago.
//
// The level computation writes one slice every fixed number of blocks while
// the measurement runs and resets the archive's access when a measurement
// begins to run, so an erase never reaches into the previous measurement.
// Signal-processing thread only; nothing here locks. The slices are allocated
// once, by CBackErase::Init() at start-up.

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CBackEraseArchive
{
public:
    static constexpr unsigned RING_LENGTH = 21;
    static constexpr unsigned MAX_BACK = RING_LENGTH - 1;  // the slice being written is no snapshot
    enum EDirection : uint32_t
    {
        DIR_READING = 0,
        DIR_WRITING = 1,
    };

    // Allocates the 21 slices of u32Words words; a second call also resets
    // the access.
    void Create(unsigned u32Words);
    // Write and read at slice 0, offset 0, nothing written (once created).
    void ResetAccess();

    // Copy into the current write slice / out of the current read slice and
    // advance the offset. A transfer that would pass the slice is asserted
    // and copies nothing; before Create() both do nothing.
    void Write(const void* pSrc, unsigned u32Words);
    void Read(void* pDst, unsigned u32Words);
    // Write or Read as the direction says, so that one serialiser of a
    // participant serves both.
    void Serialize(void* p, unsigned u32Words);

    void SetNextWriteSlice();
    // n snapshots back; n = 0 asks for the last one. n is set to the number
    // actually gone back: at most the slices written, at most 20; 0 when
    // nothing was written.
    void SelectReadSlice(unsigned& n);

    void SetDirection(EDirection e) { m_eDirection = e; }
    EDirection GetDirection() const { return m_eDirection; }
    bool IsCreated() const { return m_bCreated; }
    unsigned GetSliceWords() const { return m_u32SliceWords; }
    unsigned GetSlicesWritten() const { return m_u32SlicesWritten; }
    unsigned GetWriteIndex() const { return m_u32WriteIdx; }
    unsigned GetReadIndex() const { return m_u32ReadIdx; }

private:
    uint32_t* slice(unsigned u32Index) { return m_au32Slices.data() + std::size_t(u32Index) * m_u32SliceWords; }

    std::vector<uint32_t> m_au32Slices;  // RING_LENGTH slices, one after the other
    unsigned m_u32SliceWords = 0;
    unsigned m_u32WriteIdx = 0;
    unsigned m_u32WriteOffset = 0;
    unsigned m_u32ReadIdx = 0;
    unsigned m_u32ReadOffset = 0;
    unsigned m_u32SlicesWritten = 0;
    EDirection m_eDirection = DIR_WRITING;
    bool m_bCreated = false;
};

// Every level block whose state an erase must take back.
class CBackErase
{
public:
    static constexpr unsigned MAXOBJECTS = 200;

    CBackErase();
    virtual ~CBackErase();
    CBackErase(const CBackErase&) = delete;
    CBackErase& operator=(const CBackErase&) = delete;

    // Write the state into the archive's write slice or read it from its read
    // slice, as the archive's direction says, always in the same order.
    virtual void BackEraseSerialize(CBackEraseArchive& archive) = 0;
    // Words needed in one slice, from the maximum band count.
    virtual unsigned BackEraseGetNWords() = 0;

    // Once, after the level computation has built all its blocks: sizes the
    // slices by the sum over all participants and creates the archive.
    static void Init();
    // Every participant writes its state, then the archive moves on.
    static void WriteNextSlice();
    // Every participant takes back its state of n snapshots ago (n updated as
    // in SelectReadSlice). With nothing to go back to, nothing is read: the
    // slice under the write position holds no complete snapshot.
    static void ReadSlice(unsigned& n);
    static unsigned GetNumOfObjects();

    static CBackEraseArchive m_BackEraseArchive;
};

// An index into a ring of u32Length entries, stepped by at most the length
// (the archive and the gliding-Leq history).
class CCircularIndex
{
public:
    explicit CCircularIndex(unsigned u32Length) : m_i32Length(static_cast<int32_t>(u32Length)) {}

    // The index i32Delta steps from u32Index; a step beyond the ring's length
    // is asserted and leaves the index where it was.
    unsigned Step(unsigned u32Index, int32_t i32Delta) const;

private:
    int32_t m_i32Length;
};
}  // namespace Qor_Engine
