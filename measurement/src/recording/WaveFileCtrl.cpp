/*
 * Writes audio to WAV files as 24-bit PCM, 32-bit float or IMA ADPCM, behind a header of fixed
 * size. setup picks rate, decimator and identifier and has the format class make its header image;
 * updateBroadcastHeader adds texts and start time, and writeHeaders stores it. writeChannelData
 * decimates samples in place, converts them into m_writeBuffer and passes full pieces to
 * writeData, which corrects the header's sizes after each. That buffer is static and shared by the
 * writers, so only one may have data pending. A call with count 0 writes the rest and must come
 * before the next setup.
 */
#include "recording/WaveFileCtrl.h"

#include "ValueSets/SpectrumSelections.h"
#include "ZelLog.h"
#include "recording/RecordingDateTime.h"
#include "recording/UuidBytes.h"
#include "time/SystemTime.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr const char* ORIGINATOR_PREFIX = "Qor Audio Zel ";
// The offsets from here to the coding history count from the body of the bext chunk, 8 bytes
// behind its tag. The date has 10 characters and the time 8, and the fields touch (320 + 10 = 330,
// 330 + 8 = 338), so they are stored without a terminator.
constexpr unsigned DESCRIPTION_SIZE = 256;
constexpr unsigned ORIGINATOR_OFFSET = 256;
constexpr unsigned DATE_OFFSET = 320;
constexpr unsigned TIME_OFFSET = 330;
constexpr unsigned TIME_REFERENCE_OFFSET = 338;
constexpr unsigned VERSION_OFFSET = 346;
constexpr unsigned UMID_OFFSET = 348;
constexpr unsigned CODING_HISTORY_OFFSET = 602;
constexpr unsigned CODING_HISTORY_SIZE = 30;
constexpr unsigned NMRX_SIZE = 96;
constexpr int32_t INT24_MAX = 8388607;
constexpr int32_t INT24_MIN = -8388608;
constexpr unsigned FLOAT_WRITE_SAMPLES = 4096;
constexpr unsigned ADPCM_WRITE_WORDS = 4096;
constexpr double P0 = 2e-5;  // Pa, 0 dB SPL

constexpr uint8_t kaUmid[64] = {0x06, 0x0A, 0x2B, 0x34, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x08, 0x23, 0x13,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x80};
constexpr uint8_t kaFloatGuid[16] = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                     0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The offsets in the header are not all aligned, so the put functions copy bytes instead of
// storing through a cast pointer. They write the byte order of the machine, which has to be
// little-endian, as RIFF requires.
void put32(uint8_t* p, uint32_t u32)
{
    std::memcpy(p, &u32, 4);
}
void put16(uint8_t* p, uint16_t u16)
{
    std::memcpy(p, &u16, 2);
}
void put64(uint8_t* p, uint64_t u64)
{
    std::memcpy(p, &u64, 8);
}
// Copies exactly four characters and no terminator, so a shorter tag must be padded, as "PAD " is.
void putTag(uint8_t* p, const char* pszTag)
{
    std::memcpy(p, pszTag, 4);
}

// The header template of a writer class: the chunks of the format, every
// value that changes per file left zero.
struct STemplate
{
    uint8_t au8[CWaveFileCtrlBase::HEADER_SIZE] = {};
};

STemplate buildTemplate(CRecordingAudioFormat::Enum eFormat)
{
    STemplate t;
    uint8_t* p = t.au8;
    putTag(p, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file. The data chunk's own 8-byte head
    // follows DATA_OFFSET, so with no sound yet the size is just DATA_OFFSET.
    put32(p + 4, CWaveFileCtrlBase::DATA_OFFSET);
    putTag(p + 8, "WAVE");
    putTag(p + 12, "fmt ");
    put16(p + 22, 1);
    // Where the bext chunk starts depends on the fmt and fact chunks before it. The fmt body
    // begins at 20: with 16 bytes bext follows at 36; with 20 bytes a fact chunk of 12 lies at 40
    // and bext at 52; with 40 bytes fact is at 60 and bext at 72. The offsets handed to the base
    // constructor must agree with these.
    unsigned bext = 0;
    switch (eFormat)
    {
    case CRecordingAudioFormat::FLOAT_32BIT:
        put32(p + 16, 40);
        put16(p + 20, 0xFFFE);
        put16(p + 32, 4);
        put16(p + 34, 32);
        put16(p + 36, 22);
        put16(p + 38, 32);
        put32(p + 40, 0);
        std::memcpy(p + 44, kaFloatGuid, sizeof(kaFloatGuid));
        putTag(p + 60, "fact");
        put32(p + 64, 4);
        bext = 72;
        break;
    case CRecordingAudioFormat::COMPRESSED_ADPCM:
        put32(p + 16, 20);
        put16(p + 20, 0x0011);
        put16(p + 32, CImaAdpcm::BLOCK_BYTES);
        put16(p + 34, 4);
        put16(p + 36, 2);
        put16(p + 38, CImaAdpcm::SAMPLES_PER_BLOCK);
        putTag(p + 40, "fact");
        put32(p + 44, 4);
        bext = 52;
        break;
    default:
        put32(p + 16, 16);
        put16(p + 20, 0x0001);
        put16(p + 32, 3);
        put16(p + 34, 24);
        bext = 36;
        break;
    }
    putTag(p + bext, "bext");
    put32(p + bext + 4, CWaveFileCtrlBase::BEXT_SIZE);
    uint8_t* pBext = p + bext + 8;
    put16(pBext + VERSION_OFFSET, 1);
    std::memcpy(pBext + UMID_OFFSET, kaUmid, sizeof(kaUmid));
    // The PAD chunk takes up the difference between the formats, so that nmrx, WSID and data lie
    // at the same offsets in all of them. Its body is 36 bytes longer for 24-bit PCM (bext at 36)
    // than for float (bext at 72); the 8 taken off are its own head.
    const unsigned pad = bext + 8 + CWaveFileCtrlBase::BEXT_SIZE;
    putTag(p + pad, "PAD ");
    put32(p + pad + 4, CWaveFileCtrlBase::NMRX_OFFSET - pad - 8);
    putTag(p + CWaveFileCtrlBase::NMRX_OFFSET, "nmrx");
    put32(p + CWaveFileCtrlBase::NMRX_OFFSET + 4, NMRX_SIZE);
    putTag(p + CWaveFileCtrlBase::WSID_OFFSET, "WSID");
    put32(p + CWaveFileCtrlBase::WSID_OFFSET + 4, 16);
    putTag(p + CWaveFileCtrlBase::DATA_OFFSET, "data");
    return t;
}

// The templates are built once, at the first call, and then only copied. A format that is neither
// float nor ADPCM gets the 24-bit one, as in the default case of buildTemplate.
const STemplate& templateOf(CRecordingAudioFormat::Enum eFormat)
{
    static const STemplate s_aHeaders[3] = {buildTemplate(CRecordingAudioFormat::FLOAT_32BIT),
                                            buildTemplate(CRecordingAudioFormat::INT_24BIT),
                                            buildTemplate(CRecordingAudioFormat::COMPRESSED_ADPCM)};
    return eFormat == CRecordingAudioFormat::FLOAT_32BIT      ? s_aHeaders[0]
           : eFormat == CRecordingAudioFormat::COMPRESSED_ADPCM ? s_aHeaders[2]
                                                                : s_aHeaders[1];
}

// Each text must have two characters, because fillBroadcastCommon copies two bytes over the digits
// in the coding history.
const char* rateDigits(uint32_t u32Rate)
{
    switch (u32Rate)
    {
    case 12000:
        return "12";
    case 24000:
        return "24";
    case 48000:
        return "48";
    default:
        return "96";
    }
}

// Limits before the cast, since casting a double outside the integer's range is undefined. NaN
// fails every comparison, so it enters the first branch and comes out as i32Min.
int32_t clampInt(double f64, int32_t i32Min, int32_t i32Max)
{
    if (!(f64 >= static_cast<double>(i32Min)))  // NaN too
        return f64 > 0 ? i32Max : i32Min;
    if (f64 > static_cast<double>(i32Max))
        return i32Max;
    return static_cast<int32_t>(f64);
}
}  // namespace

unsigned CWaveFileCtrlBase::m_originatorPart1Len = static_cast<unsigned>(std::strlen(ORIGINATOR_PREFIX));
// One buffer for all three formats, filled as bytes, floats or 32-bit words. Each writer counts
// its own fill, so two recordings at the same time would overwrite each other's pending data.
uint8_t CWaveFileCtrlBase::m_writeBuffer[WRITE_BUFFER_SIZE] = {};
// Scales a full 32-bit signed value to about -2.92 to 2.92, in steps of the 16-bit sample it is
// added to.
float CWaveAdPcmFileCtrl::CNoise::m_scaling = 1.3598989e-09f;

// IMA ADPCM.

const int32_t CImaAdpcm::m_stepsizeTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
// Indexed by the three magnitude bits of a code: codes 0 to 3 make the next step one entry
// smaller, 4 to 7 make it 2 to 8 entries larger, so the step follows the loudness of the signal.
const int32_t CImaAdpcm::m_indexTable[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// Chooses the first step size from the distance of the first two samples: the smallest table entry
// not below it. A distance of 100 gives index 28 (107). The distance can reach 65535, so it is
// limited to the last entry, 32767, and the search always finds one.
void CImaAdpcm::encodeInit(int32_t i32First, int32_t i32Second)
{
    m_i32Predictor = i32First;
    const int32_t i32Diff = std::abs(i32Second - i32First);
    const int32_t d = std::min(i32Diff, 32767);
    m_i32Index = 0;
    if (i32Diff <= 7)
        return;
    for (int32_t i = 1; i < 89; ++i)
        if (m_stepsizeTable[i] >= d)
        {
            m_i32Index = i;
            return;
        }
    m_i32Index = 88;
}

// Turns each sample into 4 bits: the sign of its distance to the predictor, then whether a whole,
// a half and a quarter step fit into it. With predictor 0, step 7 and input 10, the whole step
// fits (rest 3), the half of 3 does not, the quarter of 1 does: code 5, delta 0 + 7 + 1 = 8, and
// the index rises by 4.
void CImaAdpcm::encode(uint32_t* pu32Out, uint32_t u32NibblePos, const int32_t* pi32In, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t step = m_stepsizeTable[m_i32Index];
        int32_t diff = pi32In[i] - m_i32Predictor;
        uint32_t code = 0;
        if (diff < 0)
        {
            code = 8;
            diff = -diff;
        }
        int32_t delta = step >> 3;
        if (diff > step)
        {
            code |= 4;
            diff -= step;
            delta += step;
        }
        if (diff > (step >> 1))
        {
            code |= 2;
            diff -= step >> 1;
            delta += step >> 1;
        }
        if (diff > (step >> 2))
        {
            code |= 1;
            delta += step >> 2;
        }
        // The predictor moves by the coded delta, not to the true sample. decodeBlock does the
        // same sum with the same limits, so both stay in step and the rounding errors do not add
        // up.
        m_i32Predictor = std::clamp((code & 8) != 0 ? m_i32Predictor - delta : m_i32Predictor + delta, -32768, 32767);
        m_i32Index = std::clamp(m_i32Index + m_indexTable[code & 7], 0, 88);
        // Eight codes go into a word, the first in the lowest bits: position 9 is word 1, shift 4.
        // Only these four bits are replaced. decodeBlock reads bytes with the low half first,
        // which is the same order on a little-endian machine.
        const uint32_t pos = u32NibblePos + i;
        uint32_t& word = pu32Out[pos / 8];
        const unsigned shift = 4 * (pos % 8);
        word = (word & ~(0xFu << shift)) | (code << shift);
    }
}

// Decodes one block without knowledge of the blocks before it, as its header word holds the first
// sample in the low half and the step index in the high half. pi32Out needs room for
// SAMPLES_PER_BLOCK values: the one from the header and one for each code.
unsigned CImaAdpcm::decodeBlock(int32_t* pi32Out, const uint32_t* pu32Block)
{
    const uint32_t u32Header = pu32Block[0];
    int32_t predictor = static_cast<int16_t>(u32Header & 0xFFFF);
    // The index comes from the file and is brought into 0 to 88 before it is used on the step
    // table; a damaged header would otherwise read outside it.
    int32_t index = static_cast<int32_t>(u32Header) < 0 ? 0 : std::min<int32_t>(static_cast<int32_t>(u32Header >> 16), 88);
    pi32Out[0] = predictor;
    const auto* pu8 = reinterpret_cast<const uint8_t*>(pu32Block + 1);
    for (unsigned i = 0; i < SAMPLES_PER_BLOCK - 1; ++i)
    {
        const uint32_t code = (pu8[i / 2] >> (4 * (i % 2))) & 0xF;
        const int32_t step = m_stepsizeTable[index];
        int32_t delta = step >> 3;
        if ((code & 4) != 0)
            delta += step;
        if ((code & 2) != 0)
            delta += step >> 1;
        if ((code & 1) != 0)
            delta += step >> 2;
        predictor = std::clamp((code & 8) != 0 ? predictor - delta : predictor + delta, -32768, 32767);
        index = std::clamp(index + m_indexTable[code & 7], 0, 88);
        pi32Out[i + 1] = predictor;
    }
    return SAMPLES_PER_BLOCK;
}

// The base.

CWaveFileCtrlBase::CWaveFileCtrlBase(unsigned u32FmtSize, unsigned u32FactOffset, unsigned u32BextOffset)
    : m_u32FmtSize(u32FmtSize),
      m_u32FactOffset(u32FactOffset),
      m_u32BextOffset(u32BextOffset)
{
}

// The sound level in dB at which a 24-bit recording reaches full scale. Ten times the sensitivity
// lowers it by 20 dB; 0.05 gives about 143.5. The sensitivity must be above zero, or the logarithm
// has no finite value.
float CWaveFileCtrlBase::calculateFSRef(float f32Sensitivity)
{
    return static_cast<float>(117.5012 - 20.0 * std::log10(static_cast<double>(f32Sensitivity)));
}

void CWaveFileCtrlBase::setU32(unsigned offset, uint32_t u32)
{
    put32(m_au8Header + offset, u32);
}

void CWaveFileCtrlBase::setU16(unsigned offset, uint16_t u16)
{
    put16(m_au8Header + offset, u16);
}

// A new recording gets its identifier, rate, start time and decimator here. For a further file of
// the same recording these stay as they are, and only internalSetup runs, which makes a fresh
// header image from them; that is why it comes last.
void CWaveFileCtrlBase::setup(int headerFd, const WAVE_CTRL_SETUP& setup)
{
    m_hfd = headerFd;
    if (setup.newRecording)
    {
        UUID id;
        id.generateNew();
        const std::string strText = id.getText();
        uuidBytes(id, m_au8Id);
        m_u32Rate = setup.sampleRate;
        m_i64StartBase = setup.startTimeBase;
        m_pDec = nullptr;
        // The shift is the binary logarithm of the decimation, so sample numbers at the input rate
        // can be shifted to the file's rate. Voice input comes at 48 kHz and other input at 96
        // kHz: 12 kHz therefore means a quarter (shift 2) for voice and an eighth (shift 3)
        // otherwise.
        m_samplesDivShifter = 0;
        if (setup.kind == CRecordingWaveType::VOICE_MIC)
        {
            switch (setup.sampleRate)
            {
            case 48000:
                break;
            case 24000:
                m_samplesDivShifter = 1;
                m_pDec = &m_Dec2;
                break;
            case 12000:
                m_samplesDivShifter = 2;
                m_pDec = &m_Dec4;
                break;
            default:
                ZEL_LOG(CRIT, "Invalid SR setup for Voice Mic Recording, got %u, now forced to 48k", setup.sampleRate);
                m_u32Rate = 48000;
                break;
            }
        }
        else
        {
            switch (setup.sampleRate)
            {
            case 48000:
                m_samplesDivShifter = 1;
                m_pDec = &m_Dec2;
                break;
            case 24000:
                m_samplesDivShifter = 2;
                m_pDec = &m_Dec4;
                break;
            case 12000:
                m_samplesDivShifter = 3;
                m_pDec = &m_Dec8;
                break;
            default:
                m_u32Rate = 96000;
                break;
            }
        }
        ZEL_LOG(INFO, "Wave recording control setup with ID = %s", strText.c_str());
    }
    internalSetup(setup);
}

// Resets the image to an empty file, so the texts and times of updateBroadcastHeader have to be
// filled in again afterwards. The identifier goes behind the 8 bytes of tag and size of its chunk.
void CWaveFileCtrlBase::prepareHeaderImage(const uint8_t* pTemplate)
{
    std::memcpy(m_au8Header, pTemplate, HEADER_SIZE);
    std::memcpy(m_au8Header + WSID_OFFSET + 8, m_au8Id, sizeof(m_au8Id));
    setU32(24, m_u32Rate);
    m_u32DataBytes = 0;
}

// Works in place: the caller's samples are overwritten, and only the returned number of them at
// the front is valid afterwards.
uint32_t CWaveFileCtrlBase::decimate(float* pf32Samples, uint32_t count)
{
    if (m_pDec == nullptr)
        return count;
    return m_pDec->Run(pf32Samples, pf32Samples, count);
}

bool CWaveFileCtrlBase::writeHeaders(int fd)
{
    return fd >= 0 && ::write(fd, m_au8Header, HEADER_SIZE) == static_cast<ssize_t>(HEADER_SIZE);
}

// pwrite leaves the file position alone, so the sound can go on being appended. The descriptor
// must not be opened with O_APPEND: on Linux pwrite would then append the header instead of
// replacing it.
bool CWaveFileCtrlBase::rewriteHeaders()
{
    return m_hfd >= 0 && ::pwrite(m_hfd, m_au8Header, HEADER_SIZE, 0) == static_cast<ssize_t>(HEADER_SIZE);
}

// Brings the three sizes in the image up to date; rewriteHeaders then stores them. An offset of 0
// stands for a format without a fact chunk. The fields have 32 bits, so a file has to be split
// before they overflow at 4 GiB.
void CWaveFileCtrlBase::updateHeaderSizes(uint32_t bytes)
{
    m_u32DataBytes += bytes;
    setU32(4, DATA_OFFSET + m_u32DataBytes);
    setU32(DATA_OFFSET + 4, m_u32DataBytes);
    if (m_u32FactOffset != 0)
        setU32(m_u32FactOffset + 8, factCount());
}

// The header is rewritten after each whole piece, so a file whose recording breaks off still
// describes the sound up to the last piece. With 0 bytes nothing is appended, but the header is
// still brought up to date. On false, errno holds the reason.
bool CWaveFileCtrlBase::writeData(int fd, const void* pData, uint32_t bytes)
{
    if (fd < 0)
        return false;
    const auto* p = static_cast<const uint8_t*>(pData);
    uint32_t u32Written = 0;
    while (u32Written < bytes)
    {
        // A full card takes part of a piece; the write of the rest tells why
        // it takes no more.
        const ssize_t n = ::write(fd, p + u32Written, bytes - u32Written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            const int iErr = n < 0 ? errno : ENOSPC;
            // The part of the piece that got in is cut off again, and the
            // position goes back with it: the file ends where its header
            // says, at the last whole write, and a later write follows on
            // without a gap.
            const off_t end = static_cast<off_t>(HEADER_SIZE) + m_u32DataBytes;
            if (u32Written > 0 && (::ftruncate(fd, end) != 0 || ::lseek(fd, end, SEEK_SET) != end))
                ZEL_LOG(WARNING, "Audio Recording: cannot cut a partly written piece off the file: %d", errno);
            // Cutting the file and logging may change errno, so the reason for the failed write is
            // put back for the caller.
            errno = iErr;
            return false;
        }
        u32Written += static_cast<uint32_t>(n);
    }
    updateHeaderSizes(bytes);
    rewriteHeaders();
    return true;
}

// Writes for example "Time Zone: UTC +02:00 (...) DST" for a zone one hour ahead with daylight
// saving; an offset of 19800 s gives +05:30. The result is the length of the whole text, even if
// pszDst is null or too short; what is stored is cut to fit and always terminated.
unsigned CWaveFileCtrlBase::fillTimezoneString(char* pszDst, CTimeZone::Enum eZone, bool bDst, uint32_t length)
{
    const long offset = (eZone < CTimeZone::ENUM_N ? CTimeZone::m_i32OffsetTable[eZone] : 0) + (bDst ? 3600 : 0);
    char szOffset[32];
    std::snprintf(szOffset, sizeof(szOffset), "UTC %+03li:%02li", offset / 3600, std::labs(offset % 3600) / 60);
    char szZone[26];
    std::snprintf(szZone, sizeof(szZone), "%s", TimeZone.getReportText(eZone));
    char szText[128];
    const int n = std::snprintf(szText, sizeof(szText), "%s %s (%s)%s", "Time Zone:", szOffset, szZone,
                                bDst ? " DST" : "");
    const unsigned u32Length = n < 0 ? 0 : std::min<unsigned>(static_cast<unsigned>(n), sizeof(szText) - 1);
    const unsigned u32Room = std::min<uint32_t>(length, sizeof(szText));
    if (pszDst != nullptr && u32Room > 0)
    {
        std::memset(pszDst, 0, u32Room);
        std::memcpy(pszDst, szText, std::min(u32Length, u32Room - 1));
    }
    return u32Length;
}

// Searches for the same words that fillTimezoneString starts its text with; the two have to be
// changed together.
const char* CWaveFileCtrlBase::findTimezoneString(const char* pszText)
{
    return pszText != nullptr ? std::strstr(pszText, "Time Zone:") : nullptr;
}

// Writes the start of the file, as date, time and samples since midnight, into the bext body and,
// in UTC, into the nmrx body. The moment is the start of the recording plus u64Sample at the
// file's rate: at 48 kHz, sample 100 is 2 ms later with 4 samples left over, and these are added
// to both sample counts, so no precision is lost.
void CWaveFileCtrlBase::updateBroadcastTimeInfo(uint8_t* pBext, uint8_t* pNmrx, int64_t i64StartBaseMs,
                                                uint64_t u64Sample, bool bUtc, uint32_t u32Rate)
{
    // Samples per millisecond; at least 1, because it is divided by below.
    const uint64_t k = u32Rate / 1000 != 0 ? u32Rate / 1000 : 1;
    // The start may come from a stored header (a piece of a stored file
    // streamed): the sums and differences saturate.
    const int64_t t = msAfter(i64StartBaseMs, static_cast<int64_t>(u64Sample / k));
    const uint64_t rest = u64Sample % k;
    // A remainder that is never negative, also for times before 1970: -1 ms gives 999 ms within
    // second -1.
    const int64_t ms = ((t % 1000) + 1000) % 1000;
    const time_t seconds = static_cast<time_t>(msBetween(t, ms) / 1000);

    tm utc{};
    gmtime_r(&seconds, &utc);
    const int64_t utcMsOfDay = utc.tm_hour * 3600000LL + utc.tm_min * 60000LL + utc.tm_sec * 1000LL + ms;
    tm shown = utc;
    int64_t msOfDay = utcMsOfDay;
    uint8_t u8DstFlags = 0;
    if (!bUtc)
    {
        localtime_r(&seconds, &shown);
        msOfDay = shown.tm_hour * 3600000LL + shown.tm_min * 60000LL + shown.tm_sec * 1000LL + ms;
        const bool bDstNow = shown.tm_isdst > 0;
        u8DstFlags = bDstNow ? 1 : 0;
        // The sample count since midnight must be the time that really passed, not what the clock
        // shows. If daylight saving changed since midnight, an hour is taken off or added: 10:00
        // after the clocks went forward is 9 hours after midnight. Flag 2 records the change, flag
        // 1 that daylight saving is on.
        const time_t midnight = static_cast<time_t>(msBetween(t, msOfDay) / 1000);
        tm atMidnight{};
        localtime_r(&midnight, &atMidnight);
        if ((atMidnight.tm_isdst > 0) != bDstNow)
        {
            u8DstFlags |= 2;
            msOfDay += bDstNow ? -3600000LL : 3600000LL;
        }
    }
    char szDate[16];
    char szTime[16];
    // The remainders limit each number to its width, so the texts have exactly 10 and 8 characters
    // for the fields they are copied into.
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(shown.tm_year + 1900) % 10000,
                  static_cast<unsigned>(shown.tm_mon + 1) % 100, static_cast<unsigned>(shown.tm_mday) % 100);
    std::snprintf(szTime, sizeof(szTime), "%02u:%02u:%02u", static_cast<unsigned>(shown.tm_hour) % 100,
                  static_cast<unsigned>(shown.tm_min) % 100, static_cast<unsigned>(shown.tm_sec) % 100);
    std::memcpy(pBext + DATE_OFFSET, szDate, 10);
    std::memcpy(pBext + TIME_OFFSET, szTime, 8);
    put64(pBext + TIME_REFERENCE_OFFSET, static_cast<uint64_t>(msOfDay) * k + rest);

    std::memset(pNmrx, 0, NMRX_SIZE);
    put64(pNmrx, static_cast<uint64_t>(msBetween(t, utcMsOfDay)));
    put64(pNmrx + 8, static_cast<uint64_t>(utcMsOfDay) * k + rest);
    pNmrx[20] = bUtc ? 1 : 0;
    pNmrx[22] = bUtc ? 0 : u8DstFlags;
    std::snprintf(szDate, sizeof(szDate), "%04u-%02u-%02u", static_cast<unsigned>(utc.tm_year + 1900) % 10000,
                  static_cast<unsigned>(utc.tm_mon + 1) % 100, static_cast<unsigned>(utc.tm_mday) % 100);
    std::snprintf(szTime, sizeof(szTime), "%02u:%02u:%02u", static_cast<unsigned>(utc.tm_hour) % 100,
                  static_cast<unsigned>(utc.tm_min) % 100, static_cast<unsigned>(utc.tm_sec) % 100);
    // Here the terminators are stored too: 76 + 11 = 87 and 87 + 9 = 96, exactly the end of the
    // chunk body.
    std::memcpy(pNmrx + 76, szDate, 11);
    std::memcpy(pNmrx + 87, szTime, 9);
}

// Fills the parts of the header that all formats share; the full-scale text and the coding history
// come from the format. u64Sample is counted at the file's rate, so that a further file of a
// recording gets its own start time from the common start. It needs the image that internalSetup
// prepared.
void CWaveFileCtrlBase::fillBroadcastCommon(const CRecordingAudioSetup::SData& setup, const char* pszFullScale,
                                            const char* pszCodingHistory, unsigned u32RatePos, uint64_t u64Sample)
{
    uint8_t* pBext = m_au8Header + m_u32BextOffset + 8;
    const bool bUtc = setup.GeneralSetup.UseUtc != 0;
    char szDescription[DESCRIPTION_SIZE] = {};
    char szZone[128];
    fillTimezoneString(szZone, bUtc ? CTimeZone::ET_UTC : static_cast<CTimeZone::Enum>(setup.GeneralSetup.TimeZone),
                       !bUtc && setup.GeneralSetup.DaylightSaving != 0, sizeof(szZone));
    std::snprintf(szDescription, sizeof(szDescription), "%s\r\n%s", pszFullScale, szZone);
    std::memcpy(pBext, szDescription, sizeof(szDescription));

    // 14 characters of prefix and at most 15 of the serial number make 29 and a terminator, within
    // the 32 of the field. The serial number may fill its 16 bytes without a terminator, hence
    // strnlen.
    char szOriginator[32] = {};
    std::snprintf(szOriginator, sizeof(szOriginator), "%s%.*s", ORIGINATOR_PREFIX, 15,
                  std::string(setup.HwSetup.DeviceSerial, strnlen(setup.HwSetup.DeviceSerial, 16)).c_str());
    std::memcpy(pBext + ORIGINATOR_OFFSET, szOriginator, sizeof(szOriginator));

    updateBroadcastTimeInfo(pBext, m_au8Header + NMRX_OFFSET + 8, m_i64StartBase, u64Sample, bUtc, m_u32Rate);

    char szHistory[CODING_HISTORY_SIZE] = {};
    std::snprintf(szHistory, sizeof(szHistory), "%s", pszCodingHistory);
    // The rate in the text is only a placeholder, and two digits at u32RatePos are replaced. "PCM:
    // mono, 24 bits, " has 20 characters, so the position is 20; the ADPCM text is one longer, so
    // it passes 21. A changed text needs a new position.
    if (u32RatePos + 2 < sizeof(szHistory) - 1)
        std::memcpy(szHistory + u32RatePos, rateDigits(m_u32Rate), 2);
    else
        ZEL_ASSERT(false, "idx < (sizeof(broadcast.broadcast_ext.szCodingHistory)-1)");
    std::memcpy(pBext + CODING_HISTORY_OFFSET, szHistory, sizeof(szHistory));
}

// 24-bit PCM.

void CWaveIntPcmFileCtrl::internalSetup(const WAVE_CTRL_SETUP& setup)
{
    prepareHeaderImage(templateOf(CRecordingAudioFormat::INT_24BIT).au8);
    setU32(28, m_u32Rate * 3);
    // Bytes still waiting are dropped here, so the file before must have been finished with a call
    // of count 0. The decimator is reset only for a new recording; in a further file the sound
    // goes on, and a reset would leave a break in it.
    m_u32Fill = 0;
    m_u64FirstSample = setup.firstSampleIndex;
    if (!setup.newRecording)
        return;
    if (m_pDec != nullptr)
        m_pDec->Reset();
    m_u32BitDepth = setup.bitDepth;
    m_f32Sensitivity = setup.sensitivity;
    m_bVoice = setup.kind == CRecordingWaveType::VOICE_MIC;
    // Full scale is rounded to whole decibels, because the header names it that way; the factor
    // uses the same rounded value, so that reading the file back with it gives the right level.
    // Sample / sensitivity is pascal, and 10^(fs/20) * 2e-5 is the pascal at full scale: 20 Pa for
    // 120 dB. Voice has no such reference: 1.0 is full scale.
    const double fs = std::round(static_cast<double>(calculateFSRef(m_f32Sensitivity)));
    m_f32Factor = m_bVoice ? static_cast<float>(INT24_MAX)
                           : static_cast<float>((1.0 / m_f32Sensitivity) * INT24_MAX / (std::pow(10.0, fs / 20.0) * P0));
}

void CWaveIntPcmFileCtrl::updateBroadcastHeader(const CRecordingAudioSetup::SData& setup)
{
    char szFullScale[48];
    std::snprintf(szFullScale, sizeof(szFullScale), "0dBFS = %li.0 dBSPL",
                  std::lround(static_cast<double>(calculateFSRef(m_f32Sensitivity))));
    fillBroadcastCommon(setup, szFullScale, "PCM: mono, 24 bits, 96 kHz", 20, m_u64FirstSample >> m_samplesDivShifter);
}

// Collects 3 bytes a sample and writes once WRITE_PIECE bytes are there; count 0 writes what is
// left. Returns 1 for success, also when the data only went into the buffer, and 0 for failure. At
// most one piece is written per call, so a call must not bring more than a piece, or the buffer
// would fill up.
int CWaveIntPcmFileCtrl::writeChannelData(int fd, float* pf32Samples, uint32_t count)
{
    if (fd < 0)
        return 0;
    if ((count & 0x3) != 0)
        ZEL_ASSERT(false, "(numOfSamples&0x3) == 0");
    if (count > 0)
    {
        const uint32_t n = decimate(pf32Samples, count);
        for (uint32_t i = 0; i < n; ++i)
        {
            const int32_t i32 = clampInt(std::trunc(static_cast<double>(pf32Samples[i]) * m_f32Factor), INT24_MIN,
                                         INT24_MAX);
            const auto u32 = static_cast<uint32_t>(i32);
            // Low byte first, as WAV requires: 8388607 is stored as FF FF 7F.
            m_writeBuffer[m_u32Fill++] = static_cast<uint8_t>(u32);
            m_writeBuffer[m_u32Fill++] = static_cast<uint8_t>(u32 >> 8);
            m_writeBuffer[m_u32Fill++] = static_cast<uint8_t>(u32 >> 16);
        }
        if (m_u32Fill < WRITE_PIECE)
            return 1;
        if (!writeData(fd, m_writeBuffer, WRITE_PIECE))
        {
            // What was buffered will never reach this file; kept, the next
            // blocks would be appended beyond the buffer's end.
            m_u32Fill = 0;
            return 0;
        }
        std::memmove(m_writeBuffer, m_writeBuffer + WRITE_PIECE, m_u32Fill - WRITE_PIECE);
        m_u32Fill -= WRITE_PIECE;
        return 1;
    }
    const bool bOk = writeData(fd, m_writeBuffer, m_u32Fill);
    m_u32Fill = 0;
    return bOk ? 1 : 0;
}

// 32-bit float.

void CWaveIeeeFloatFileCtrl::internalSetup(const WAVE_CTRL_SETUP& setup)
{
    prepareHeaderImage(templateOf(CRecordingAudioFormat::FLOAT_32BIT).au8);
    setU32(28, m_u32Rate * 4);
    m_u32Fill = 0;
    m_u64FirstSample = setup.firstSampleIndex;
    if (!setup.newRecording)
        return;
    if (m_pDec != nullptr)
        m_pDec->Reset();
    m_u32Frames = 0;
    m_f32Sensitivity = setup.sensitivity;
    // Full scale is 200 dB as the header text says: 10^(200/20) * 2e-5 = 200000 Pa, and 1 / 200000
    // = 5e-6. The two must be changed together.
    m_f32Factor = setup.kind == CRecordingWaveType::VOICE_MIC ? 1.0f
                                                               : static_cast<float>(5e-6 / static_cast<double>(m_f32Sensitivity));
}

void CWaveIeeeFloatFileCtrl::updateBroadcastHeader(const CRecordingAudioSetup::SData& setup)
{
    fillBroadcastCommon(setup, "0dBFS = 200.0 dBSPL", "PCM: mono, 32 bits, 96 kHz", 20,
                        m_u64FirstSample >> m_samplesDivShifter);
}

int CWaveIeeeFloatFileCtrl::writeChannelData(int fd, float* pf32Samples, uint32_t count)
{
    if (fd < 0)
        return 0;
    if ((count & 0x3) != 0)
        ZEL_ASSERT(false, "(numOfSamples&0x3) == 0");
    auto* pf32Buffer = reinterpret_cast<float*>(m_writeBuffer);
    if (count > 0)
    {
        const uint32_t n = decimate(pf32Samples, count);
        std::memcpy(pf32Buffer + m_u32Fill, pf32Samples, n * sizeof(float));
        m_u32Fill += n;
        m_u32Frames += n;
        if (m_u32Fill < FLOAT_WRITE_SAMPLES)
            return 1;
        // The factor is applied just before writing and only to the samples that go out. Those
        // that stay behind are moved to the front unscaled, so no sample is multiplied twice.
        for (unsigned i = 0; i < FLOAT_WRITE_SAMPLES; ++i)
            pf32Buffer[i] *= m_f32Factor;
        if (!writeData(fd, pf32Buffer, FLOAT_WRITE_SAMPLES * sizeof(float)))
        {
            m_u32Fill = 0;  // as in the 24-bit writer
            return 0;
        }
        std::memmove(pf32Buffer, pf32Buffer + FLOAT_WRITE_SAMPLES, (m_u32Fill - FLOAT_WRITE_SAMPLES) * sizeof(float));
        m_u32Fill -= FLOAT_WRITE_SAMPLES;
        return 1;
    }
    for (unsigned i = 0; i < m_u32Fill; ++i)
        pf32Buffer[i] *= m_f32Factor;
    const bool bOk = writeData(fd, pf32Buffer, m_u32Fill * sizeof(float));
    m_u32Fill = 0;
    return bOk ? 1 : 0;
}

// IMA ADPCM.

float CWaveAdPcmFileCtrl::CNoise::next()
{
    // The value is taken before the state moves on. The state is unsigned, so the addition may
    // wrap around.
    const float f32 = static_cast<float>(static_cast<int32_t>(m_au32[1])) * m_scaling;
    m_au32[0] ^= m_au32[1];
    m_au32[1] += m_au32[0];
    return f32;
}

CWaveAdPcmFileCtrl::CWaveAdPcmFileCtrl() : CWaveFileCtrlBase(20, 40, 52)
{
    // A factor for use before the first setup, from sensitivity 0.02 and full scale at 100 dB (2
    // Pa): 32767 / 0.02 / 2 = 819175.
    m_f32Factor = static_cast<float>(32767.0 / 0.02 / (std::pow(10.0, 100.0 / 20.0) * P0));
}

void CWaveAdPcmFileCtrl::internalSetup(const WAVE_CTRL_SETUP& setup)
{
    prepareHeaderImage(templateOf(CRecordingAudioFormat::COMPRESSED_ADPCM).au8);
    setU32(28, m_u32Rate * CImaAdpcm::BLOCK_BYTES / CImaAdpcm::SAMPLES_PER_BLOCK);
    m_u32FillWords = 0;
    // Zeroed for each file, so onFileSplitting must have added it to the running sample number
    // before. The samples still waiting and the encoder's state are kept in a further file, where
    // the sound goes on.
    m_u32Encoded = 0;
    if (!setup.newRecording)
        return;
    if (m_pDec != nullptr)
        m_pDec->Reset();
    if (m_samplesDivShifter != 1 && m_samplesDivShifter != 2 && m_samplesDivShifter != 3 && m_pDec != nullptr)
        ZEL_ASSERT(false, "m_samplesDivShifter == 1 || m_samplesDivShifter == 2 || m_samplesDivShifter == 3");
    m_u64RunningSample = setup.firstSampleIndex >> m_samplesDivShifter;
    m_u32FloatCount = 0;
    m_u32IntCount = 0;
    m_Agc.Reset(24000);
    m_bEncoderInit = false;
    m_bSplitArmed = false;
    m_bStopAfterNextBlock = false;
    m_bBlockDone = false;
    m_f32Sensitivity = setup.sensitivity;
    m_f32Level = setup.level0dBFS;
    m_bFixedLevel = setup.fixedLevel;
    m_f32Factor = setup.kind == CRecordingWaveType::VOICE_MIC
                      ? 32767.0f
                      : static_cast<float>(32767.0 / static_cast<double>(m_f32Sensitivity) /
                                           (std::pow(10.0, static_cast<double>(m_f32Level) / 20.0) * P0));
    m_Noise.reseed();
}

void CWaveAdPcmFileCtrl::updateBroadcastHeader(const CRecordingAudioSetup::SData& setup)
{
    char szFullScale[48];
    // With automatic gain the level changes during the recording, so no fixed reference can be
    // named. The running sample number is already at the file's rate and is not shifted, unlike in
    // the other two formats.
    if (m_bFixedLevel)
        std::snprintf(szFullScale, sizeof(szFullScale), "0dBFS = %li.0 dBSPL", std::lround(static_cast<double>(m_f32Level)));
    else
        std::snprintf(szFullScale, sizeof(szFullScale), "0dBFS = AGC");
    fillBroadcastCommon(setup, szFullScale, "ADPCM: mono, 4 bits, 24 kHz", 21, m_u64RunningSample);
}

// Asked repeatedly until a file may end. With no samples waiting for the encoder the answer is yes
// at once; otherwise the first call arms the split and says no, encodeBlocks finishes one more
// block and stops, and the next call says yes. Until then writeChannelData has to go on being
// called.
bool CWaveAdPcmFileCtrl::splittingAllowed()
{
    if (m_bSplitArmed)
    {
        if (!m_bBlockDone)
            return false;
        m_bSplitArmed = false;
        return true;
    }
    if (m_u32IntCount == 0)
        return true;
    m_bSplitArmed = true;
    m_bStopAfterNextBlock = true;
    m_bBlockDone = false;
    return false;
}

// Comes after the old file's last write and before setup for the new one. It moves the start of
// the next file on by the samples encoded, and clearing m_bBlockDone lets encodeBlocks work again.
void CWaveAdPcmFileCtrl::onFileSplitting()
{
    m_u64RunningSample += m_u32Encoded;
    m_bSplitArmed = false;
    m_bStopAfterNextBlock = false;
    m_bBlockDone = false;
}

void CWaveAdPcmFileCtrl::encodeBlocks()
{
    auto* pu32Buffer = reinterpret_cast<uint32_t*>(m_writeBuffer);
    unsigned consumed = 0;
    // A finished block holds the encoder back while a split is pending; the samples behind it wait
    // and become the first ones of the next file.
    while (m_u32IntCount - consumed >= CImaAdpcm::SAMPLES_PER_BLOCK && !m_bBlockDone)
    {
        const int32_t* s = m_ai32Buffer + consumed;
        if (!m_bEncoderInit)
        {
            m_Encoder.encodeInit(s[0], s[1]);
            m_bEncoderInit = true;
        }
        // The block starts from its own first sample, so no input sample is
        // lost at a block edge; the step index carries on.
        m_Encoder.setPredictor(s[0]);
        uint32_t* pBlock = pu32Buffer + m_u32FillWords;
        std::memset(pBlock, 0, CImaAdpcm::BLOCK_BYTES);
        // The mask keeps the sign bits of a negative sample out of the index: sample -1 with index
        // 28 gives 0x001CFFFF. The index has to be stored before encode runs, as encode changes it
        // and the decoder needs the one the block began with.
        pBlock[0] = (static_cast<uint32_t>(s[0]) & 0xFFFF) | (static_cast<uint32_t>(m_Encoder.stepIndex()) << 16);
        m_Encoder.encode(pBlock + 1, 0, s + 1, CImaAdpcm::SAMPLES_PER_BLOCK - 1);
        m_u32FillWords += CImaAdpcm::BLOCK_WORDS;
        m_u32Encoded += CImaAdpcm::SAMPLES_PER_BLOCK;
        consumed += CImaAdpcm::SAMPLES_PER_BLOCK;
        if (m_bStopAfterNextBlock)
        {
            m_bStopAfterNextBlock = false;
            m_bBlockDone = true;
        }
    }
    std::memmove(m_ai32Buffer, m_ai32Buffer + consumed, (m_u32IntCount - consumed) * sizeof(int32_t));
    m_u32IntCount -= consumed;
}

// Samples pass through two buffers, floats at the file's rate and then 16-bit values, before
// encodeBlocks makes words of them. Count 0 writes only blocks already encoded; samples short of a
// block stay, and a further file of the recording carries on with them.
int CWaveAdPcmFileCtrl::writeChannelData(int fd, float* pf32Samples, uint32_t count)
{
    if (fd < 0)
        return 0;
    if ((count & 0x3) != 0)
        ZEL_ASSERT(false, "(numOfSamples&0x3) == 0");
    auto* pu32Buffer = reinterpret_cast<uint32_t*>(m_writeBuffer);
    if (count == 0)
    {
        const bool bOk = writeData(fd, pu32Buffer, m_u32FillWords * 4);
        m_u32FillWords = 0;
        return bOk ? 1 : 0;
    }
    const uint32_t n = decimate(pf32Samples, count);
    const uint32_t room = static_cast<uint32_t>(std::size(m_af32Buffer)) - m_u32FloatCount;
    const uint32_t take = std::min(n, room);
    std::memcpy(m_af32Buffer + m_u32FloatCount, pf32Samples, take * sizeof(float));
    m_u32FloatCount += take;
    const unsigned intRoom = static_cast<unsigned>(std::size(m_ai32Buffer));
    if (m_bFixedLevel)
    {
        for (unsigned i = 0; i < m_u32FloatCount && m_u32IntCount < intRoom; ++i)
            m_ai32Buffer[m_u32IntCount++] =
                clampInt(std::trunc(static_cast<double>(m_af32Buffer[i]) * m_f32Factor + m_Noise.next()), -32768, 32767);
        m_u32FloatCount = 0;
    }
    else
    {
        unsigned used = 0;
        // The gain control takes whole blocks of AGC_BLOCK samples; a shorter rest waits for the
        // next call. A block is started only if its result fits as well.
        while (m_u32FloatCount - used >= AGC_BLOCK && m_u32IntCount + AGC_BLOCK <= intRoom)
        {
            m_Agc.run(m_af32Buffer + used, m_ai32Buffer + m_u32IntCount);
            // The encoder's predictor and the block header hold 16 bits, so louder peaks are cut
            // here; the fixed level does it with clampInt.
            for (unsigned i = 0; i < AGC_BLOCK; ++i)
                m_ai32Buffer[m_u32IntCount + i] = std::clamp(m_ai32Buffer[m_u32IntCount + i], -32768, 32767);
            m_u32IntCount += AGC_BLOCK;
            used += AGC_BLOCK;
        }
        std::memmove(m_af32Buffer, m_af32Buffer + used, (m_u32FloatCount - used) * sizeof(float));
        m_u32FloatCount -= used;
    }
    encodeBlocks();
    if (m_u32FillWords < ADPCM_WRITE_WORDS)
        return 1;
    if (!writeData(fd, pu32Buffer, ADPCM_WRITE_WORDS * 4))
    {
        m_u32FillWords = 0;  // as in the 24-bit writer
        return 0;
    }
    std::memmove(pu32Buffer, pu32Buffer + ADPCM_WRITE_WORDS, (m_u32FillWords - ADPCM_WRITE_WORDS) * 4);
    m_u32FillWords -= ADPCM_WRITE_WORDS;
    return 1;
}
}  // namespace Qor_Engine
