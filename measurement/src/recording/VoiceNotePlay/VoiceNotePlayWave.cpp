/*
 * Fills shared blocks with the voice note as 96 kHz floats, one block for each request. Bytes go
 * from the temporary WAV file through m_au8Read into the converter, on to the oversampler and,
 * 9600 samples at a time, to the shared memory; each stage keeps what the next could not take yet.
 * m_eState is READING while the file has data left, READ_COMPLETELY while the buffers run dry and
 * NO_DATA otherwise. updatePathSetup has to come first, then command 0, which opens the file;
 * after a final block, requests get empty final blocks until the next command 0.
 */
#include "recording/VoiceNotePlay/VoiceNotePlayWave.h"

#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "recording/RecordingPath.h"
#include "recording/RecordingWaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Qor_Engine
{
// The converter.

bool CFloatWaveStreamConverter::pushBytes(const void* pData, uint32_t bytes, uint32_t& consumed)
{
    const auto* pu8 = static_cast<const uint8_t*>(pData);
    consumed = 0;
    const unsigned room = SAMPLES_N - m_u32Count;
    switch (m_eFormat)
    {
    case ADPCM:
    {
        // Whole blocks only, and no more than there is room for; a cut block stays with the caller
        // until its other bytes have been read.
        const unsigned blocks = std::min<unsigned>(bytes / CImaAdpcm::BLOCK_BYTES, room / CImaAdpcm::SAMPLES_PER_BLOCK);
        for (unsigned k = 0; k < blocks; ++k)
        {
            uint32_t au32[CImaAdpcm::BLOCK_WORDS];
            std::memcpy(au32, pu8 + consumed, CImaAdpcm::BLOCK_BYTES);
            int32_t ai32[CImaAdpcm::SAMPLES_PER_BLOCK];
            CImaAdpcm::decodeBlock(ai32, au32);
            for (unsigned i = 0; i < CImaAdpcm::SAMPLES_PER_BLOCK; ++i)
                m_af32Samples[m_u32Count++] = static_cast<float>(ai32[i]) / 32767.0f;
            consumed += CImaAdpcm::BLOCK_BYTES;
        }
        break;
    }
    case PCM_24:
    {
        const unsigned n = std::min(bytes / 3, room);
        for (unsigned i = 0; i < n; ++i, consumed += 3)
        {
            int32_t i32 = pu8[consumed] | (pu8[consumed + 1] << 8) | (pu8[consumed + 2] << 16);
            // The three bytes, low one first, give 0 to 0xFFFFFF, and values from 0x800000 on are
            // negative: FF FF FF becomes 16777215 - 16777216 = -1.
            if ((i32 & 0x800000) != 0)
                i32 -= 0x1000000;
            m_af32Samples[m_u32Count++] = static_cast<float>(i32) / 8388607.0f;
        }
        break;
    }
    default:
    {
        const unsigned n = std::min(bytes / 4, room);
        std::memcpy(m_af32Samples + m_u32Count, pu8, n * 4);
        m_u32Count += n;
        consumed = n * 4;
        break;
    }
    }
    return m_u32Count > 32767;
}

void CFloatWaveStreamConverter::getSamples(float* pf32Dst, uint32_t n) const
{
    std::memcpy(pf32Dst, m_af32Samples, std::min(n, m_u32Count) * sizeof(float));
}

// Drops the n oldest samples. The rest moves to the front, so that new ones can be appended at
// m_u32Count; the ranges may overlap, hence memmove.
void CFloatWaveStreamConverter::cleanupSamplesBuffer(uint32_t n)
{
    n = std::min(n, m_u32Count);
    std::memmove(m_af32Samples, m_af32Samples + n, (m_u32Count - n) * sizeof(float));
    m_u32Count -= n;
}

// The oversampler.

void CVoiceNoteOversampling::setInStreamFormat(uint32_t u32Rate)
{
    // For the four supported rates a block is 10 ms of input and gives 960 output samples: 120 <<
    // 3, 240 << 2, 480 << 1 or 960 << 0.
    m_u32Rate = u32Rate;
    m_pActive = nullptr;
    switch (u32Rate)
    {
    case 12000:
        m_u32Block = 120, m_u32Shift = 3, m_pActive = &m_Int8;
        break;
    case 24000:
        m_u32Block = 240, m_u32Shift = 2, m_pActive = &m_Int4;
        break;
    case 48000:
        m_u32Block = 480, m_u32Shift = 1, m_pActive = &m_Int2;
        break;
    case 96000:
        m_u32Block = 960, m_u32Shift = 0;
        break;
    default:
        ZEL_LOG(ERROR, "Voice Note Oversampling: unsupported sample rate: no oversampling");
        m_u32Block = 960, m_u32Shift = 0;
        break;
    }
    // The filter still holds samples of the note before, which must not sound into this one.
    if (m_pActive != nullptr)
        m_pActive->Reset();
    m_u32Count = 0;
}

// Input short of a whole block, or without room in the output, is left to the caller for the next
// call. Of 500 samples at 24 kHz, 480 are used, 1920 come out and 20 stay.
unsigned CVoiceNoteOversampling::run(const float* pf32In, uint32_t count)
{
    unsigned consumed = 0;
    const unsigned out = m_u32Block << m_u32Shift;
    while (count - consumed >= m_u32Block && m_u32Count + out <= OUTPUT_N)
    {
        if (m_pActive != nullptr)
            m_pActive->Run(pf32In + consumed, m_af32Out + m_u32Count, m_u32Block);
        else
            std::memcpy(m_af32Out + m_u32Count, pf32In + consumed, m_u32Block * sizeof(float));
        m_u32Count += out;
        consumed += m_u32Block;
    }
    return consumed;
}

void CVoiceNoteOversampling::cleanupSamplesBuffer(uint32_t n)
{
    n = std::min(n, m_u32Count);
    std::memmove(m_af32Out, m_af32Out + n, (m_u32Count - n) * sizeof(float));
    m_u32Count -= n;
}

// The player.

CVoiceNotePlayWave::CVoiceNotePlayWave(CVoiceNotePlaySharedMem& shared) : m_Shared(shared) {}

CVoiceNotePlayWave::~CVoiceNotePlayWave()
{
    closeWave();
}

void CVoiceNotePlayWave::updatePathSetup(const CRecordingPathSetup::SData& setup)
{
    m_PathSetup = setup;
    m_bPathSetupValid = true;
}

// Command 0 starts the note from its beginning, 1 goes on with it, 2 ends it with this block.
// Other values write no block.
void CVoiceNotePlayWave::onNextSamplesBlockRequest(const CVoiceNotePlaynextReqData::SData& request)
{
    switch (request.Cmd)
    {
    case 0:
        fillInitialSamplesBlock(request.Block);
        break;
    case 1:
        fillNextSamplesBlock(request.Block, false);
        break;
    case 2:
        fillFinalSamplesBlock(request.Block);
        break;
    default:
        break;
    }
}

void CVoiceNotePlayWave::onDebugBlockClear(uint32_t u32Index)
{
    m_Shared.forceBufferEmpty(u32Index);
}

CVoiceNotePlayDebugBlockStatus::SData CVoiceNotePlayWave::onDebugGetBlockStatus(uint32_t u32Index) const
{
    CVoiceNotePlayDebugBlockStatus::SData status{};
    if (!CVoiceNotePlaySharedMem::isIndexValid(u32Index))
        return status;
    status.Block = static_cast<uint8_t>(u32Index);
    const auto& b = m_Shared.buffer(u32Index);
    status.Filled = m_Shared.isFilled(u32Index) ? 1 : 0;
    status.Last = b.final.load(std::memory_order_relaxed);
    status.NumOfSamples = status.Filled != 0 ? b.count.load(std::memory_order_relaxed) : 0;
    return status;
}

void CVoiceNotePlayWave::closeWave()
{
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = -1;
}

// The caller has to close the file before, because m_iFd is overwritten. The buffers are emptied
// so that nothing of a note broken off earlier is heard; on false no descriptor stays open.
bool CVoiceNotePlayWave::openWave()
{
    std::string strPath;
    try
    {
        CRecordingPath path(m_PathSetup);
        path.createTemporaryRecordingPath();
        strPath = std::string(path.path()) + CRecordingWaveFile::getFullVoiceMicTemporaryFilenameWithLeadingSlash();
    }
    catch (const recpathname_exception&)
    {
        return false;
    }
    m_iFd = ::open(RuntimeEnv::path(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    m_u32ReadFill = m_u32ReadConsumed = 0;
    m_u32ToRead = 0;
    m_Converter.reset();
    m_Oversampling.bufferReset();
    if (m_iFd < 0 || ::pread(m_iFd, m_au8Header, HEADER_SIZE, 0) != static_cast<ssize_t>(HEADER_SIZE))
    {
        closeWave();
        return false;
    }
    m_u32Type = 0;
    if (isRiffWaveFile())
    {
        if (isIntPcmFormat())
            m_u32Type = 2;
        else if (isImaAdPcmFormat())
            m_u32Type = 1;
        else if (isFloatPcmFormat())
            m_u32Type = 3;
    }
    if (m_u32Type == 0)
    {
        ZEL_LOG(ERROR, "VoiceNotePlay: unsupported wave format");
        closeWave();
        return false;
    }
    m_u32Rate = sampleRate();
    m_u32DataBytes = m_u32ToRead = dataSize();
    // The 24-bit header has no fact chunk, so its count comes from the data size. pread did not
    // move the file position; the seek below sets it to the first data byte.
    m_u32Samples = m_u32Type == 2 ? m_u32DataBytes / 3 : factSamples();
    ::lseek(m_iFd, HEADER_SIZE, SEEK_SET);
    m_Converter.setFormat(m_u32Type == 1 ? CFloatWaveStreamConverter::ADPCM
                                         : (m_u32Type == 2 ? CFloatWaveStreamConverter::PCM_24
                                                           : CFloatWaveStreamConverter::FLOAT));
    m_Oversampling.setInStreamFormat(m_u32Rate);
    return true;
}

// A failed open still goes on to fillNextSamplesBlock, which in NO_DATA writes an empty final
// block, so the request gets its answer.
void CVoiceNotePlayWave::fillInitialSamplesBlock(uint32_t u32Index)
{
    closeWave();
    if (!m_bPathSetupValid)
    {
        ZEL_LOG(ERROR, "VoiceNote Play used without proper path setup");
        m_eState = NO_DATA;
    }
    else
        m_eState = openWave() ? READING : NO_DATA;
    fillNextSamplesBlock(u32Index, false);
}

// One read for each call, limited to what the data chunk has left, so that bytes behind it are not
// taken for sound. After a short read the next call fetches more.
void CVoiceNotePlayWave::readWaveData()
{
    if (m_eState != READING)
        return;
    if (m_iFd < 0)
    {
        ZEL_LOG(ERROR, "Attempt to read voice note but no file was opened yet");
        m_eState = READ_COMPLETELY;
        return;
    }
    const unsigned room = READ_BUFFER - m_u32ReadFill;
    const unsigned want = std::min(room, m_u32ToRead);
    if (want > 0)
    {
        const ssize_t n = ::read(m_iFd, m_au8Read + m_u32ReadFill, want);
        if (n < 0)
        {
            ZEL_LOG(ERROR, "Failed to read voice note wave: (%d) %s", errno, std::strerror(errno));
            // An error ends the note as its end would: what was read before is still converted.
            m_u32ToRead = 0;
        }
        else
        {
            m_u32ReadFill += static_cast<unsigned>(n);
            // A file shorter than its header says counts as complete. Otherwise the state would
            // stay READING and the loop in fillNextSamplesBlock would not end.
            m_u32ToRead = n == 0 ? 0 : m_u32ToRead - static_cast<unsigned>(n);
        }
    }
    if (m_u32ToRead == 0)
    {
        closeWave();
        m_eState = READ_COMPLETELY;
    }
}

bool CVoiceNotePlayWave::updateSamplesBuffer()
{
    readWaveData();
    uint32_t consumed = 0;
    m_Converter.pushBytes(m_au8Read + m_u32ReadConsumed, m_u32ReadFill - m_u32ReadConsumed, consumed);
    m_u32ReadConsumed += consumed;
    const unsigned used = m_Oversampling.run(m_Converter.samples(), m_Converter.count());
    m_Converter.cleanupSamplesBuffer(used);
    // Bytes of a cut sample wait at the front for the next read: 16384 bytes of 24-bit data are
    // 5461 samples and 1 byte over.
    std::memmove(m_au8Read, m_au8Read + m_u32ReadConsumed, m_u32ReadFill - m_u32ReadConsumed);
    m_u32ReadFill -= m_u32ReadConsumed;
    m_u32ReadConsumed = 0;
    return m_Oversampling.count() >= BLOCK;
}

// Runs the chain until a block is ready or nothing more comes, then writes it and drops its
// samples. bFinal ends the note here even if the file holds more.
void CVoiceNotePlayWave::fillNextSamplesBlock(uint32_t u32Index, bool bFinal)
{
    if (m_eState == NO_DATA)
    {
        m_Shared.write(u32Index, nullptr, 0, true);
        return;
    }
    // A block that cannot be written consumes nothing.
    if (!CVoiceNotePlaySharedMem::isIndexValid(u32Index) || m_Shared.isFilled(u32Index) ||
        m_Shared.buffer(u32Index).count.load(std::memory_order_relaxed) != 0)
    {
        m_Shared.write(u32Index, nullptr, 0, false);
        return;
    }
    while (m_Oversampling.count() < BLOCK)
    {
        const unsigned before = m_Oversampling.count();
        // Taken before the pass, because only a pass that began with the file fully read and then
        // added nothing shows that the chain is dry.
        const bool bReading = m_eState == READING;
        if (updateSamplesBuffer())
            break;
        if (!bReading && m_Oversampling.count() == before)
            break;  // everything is read and converted
    }
    const unsigned ready = m_Oversampling.count();
    // Once the file is read, a block goes out as not final only if another can follow: of 10560
    // samples 9600 are written and 960 stay, while exactly 9600 go out marked final.
    if (!bFinal && (m_eState == READING || ready > FINAL_LIMIT))
    {
        m_Shared.write(u32Index, m_Oversampling.samples(), BLOCK, false);
        m_Oversampling.cleanupSamplesBuffer(BLOCK);
        return;
    }
    const unsigned n = std::min<unsigned>(ready, BLOCK);
    m_Shared.write(u32Index, m_Oversampling.samples(), n, true);
    m_Oversampling.cleanupSamplesBuffer(n);
    closeWave();
    m_eState = NO_DATA;
}

// Without a note under way the answer is an empty final block, so a stop that comes late or twice
// is answered too.
void CVoiceNotePlayWave::fillFinalSamplesBlock(uint32_t u32Index)
{
    if (m_eState == NO_DATA)
        m_Shared.write(u32Index, nullptr, 0, true);
    else
        fillNextSamplesBlock(u32Index, true);
}
}  // namespace Qor_Engine
