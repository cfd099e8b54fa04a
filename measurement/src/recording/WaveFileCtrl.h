#pragma once
// The WAV format of the measurement program: three writers that turn blocks
// of float samples into RIFF/WAVE files with a fixed 1024-byte header (a
// broadcast extension "bext", the program's reference extension "nmrx" and
// the recording id "WSID"), audio data from byte 1024 on; and the IMA ADPCM
// codec of the 4-bit writer, which voice-note playback decodes. The writers
// know no paths or messages: the audio recording file opens the file, hands
// them its descriptors and feeds them blocks. Recording thread only.

#include "DSP/Audio/AGC.h"
#include "DSP/Filters/MultirateFIR.h"
#include "Payloads/RecordingSetup.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/TimeZones.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
struct WAVE_CTRL_SETUP
{
    bool newRecording = true;
    uint32_t sampleRate = 96000;
    float sensitivity = 0.02f;  // V/Pa
    uint32_t bitDepth = 24;
    int64_t startTimeBase = 0;       // ms since 1970 UTC of input sample 0
    uint64_t firstSampleIndex = 0;   // at the input rate (96 kHz; 48 kHz for voice notes)
    float level0dBFS = 100.0f;       // dB SPL, fixed-level ADPCM
    bool fixedLevel = false;
    CRecordingWaveType::Enum kind = CRecordingWaveType::MAIN_ADC;
    CRecordingAudioFormat::Enum format = CRecordingAudioFormat::INT_24BIT;
};

// IMA ADPCM, 505 samples in a block of 256 bytes.
class CImaAdpcm
{
public:
    static constexpr unsigned SAMPLES_PER_BLOCK = 505;
    static constexpr unsigned BLOCK_BYTES = 256;
    static constexpr unsigned BLOCK_WORDS = BLOCK_BYTES / 4;
    static const int32_t m_stepsizeTable[89];
    static const int32_t m_indexTable[8];

    // Predictor from the first sample, step index from the first step.
    void encodeInit(int32_t i32First, int32_t i32Second);
    // Codes count samples into words from nibble position on, eight a word,
    // the first in the lowest four bits.
    void encode(uint32_t* pu32Out, uint32_t u32NibblePos, const int32_t* pi32In, uint32_t count);
    // One block of 256 bytes into 505 samples; 505.
    static unsigned decodeBlock(int32_t* pi32Out, const uint32_t* pu32Block);

    int32_t predictor() const { return m_i32Predictor; }
    int32_t stepIndex() const { return m_i32Index; }
    void setPredictor(int32_t i32Predictor) { m_i32Predictor = i32Predictor; }

private:
    int32_t m_i32Index = 0;
    int32_t m_i32Predictor = 0;
};

class CWaveFileCtrlBase
{
public:
    static constexpr unsigned HEADER_SIZE = 1024;
    static constexpr unsigned WRITE_BUFFER_SIZE = 24576;
    static constexpr unsigned WRITE_PIECE = 16384;
    static constexpr unsigned BEXT_SIZE = 632;
    static constexpr unsigned NMRX_OFFSET = 888;
    static constexpr unsigned WSID_OFFSET = 992;
    static constexpr unsigned DATA_OFFSET = 1016;
    static unsigned m_originatorPart1Len;

    CWaveFileCtrlBase(unsigned u32FmtSize, unsigned u32FactOffset, unsigned u32BextOffset);
    virtual ~CWaveFileCtrlBase() = default;
    CWaveFileCtrlBase(const CWaveFileCtrlBase&) = delete;
    CWaveFileCtrlBase& operator=(const CWaveFileCtrlBase&) = delete;

    void setup(int headerFd, const WAVE_CTRL_SETUP& setup);
    // The 1024-byte header image at the descriptor's position.
    virtual bool writeHeaders(int fd);
    virtual void updateHeaderSizes(uint32_t bytes);
    virtual bool splittingAllowed() = 0;
    virtual void onFileSplitting() = 0;
    virtual void updateBroadcastHeader(const CRecordingAudioSetup::SData& setup) = 0;
    // One block through the data descriptor; 0 flushes. 0 on a failure, else 1.
    virtual int writeChannelData(int fd, float* pf32Samples, uint32_t count) = 0;
    virtual void internalSetup(const WAVE_CTRL_SETUP& setup) = 0;
    virtual bool rewriteHeaders();
    virtual uint32_t actualSampleRate() const { return m_u32Rate; }

    // Full-scale level in dB SPL of a sensitivity in V/Pa.
    static float calculateFSRef(float f32Sensitivity);
    // "Time Zone: UTC +01:00 (Europe/Berlin) DST"; the text's length. The
    // destination gets the text, its NUL and zeros up to min(length, 128).
    static unsigned fillTimezoneString(char* pszDst, CTimeZone::Enum eZone, bool bDst, uint32_t length);
    static const char* findTimezoneString(const char* pszText);
    // Date, time and time references of a file's first sample.
    static void updateBroadcastTimeInfo(uint8_t* pBext, uint8_t* pNmrx, int64_t i64StartBaseMs, uint64_t u64Sample,
                                        bool bUtc, uint32_t u32Rate);

    const uint8_t* headerImage() const { return m_au8Header; }
    const uint8_t* recordingId() const { return m_au8Id; }
    uint32_t dataBytes() const { return m_u32DataBytes; }
    unsigned samplesDivShifter() const { return m_samplesDivShifter; }

protected:
    // Fills the common parts of the header image from the class's template.
    void prepareHeaderImage(const uint8_t* pTemplate);
    void fillBroadcastCommon(const CRecordingAudioSetup::SData& setup, const char* pszFullScale,
                             const char* pszCodingHistory, unsigned u32RatePos, uint64_t u64Sample);
    // Decimates in place; the new count.
    uint32_t decimate(float* pf32Samples, uint32_t count);
    // Writes through the data descriptor and rewrites the header.
    bool writeData(int fd, const void* pData, uint32_t bytes);
    void setU32(unsigned offset, uint32_t u32);
    void setU16(unsigned offset, uint16_t u16);
    virtual uint32_t factCount() const { return 0; }

    int m_hfd = -1;
    uint32_t m_u32Rate = 96000;
    uint32_t m_samplesDivShifter = 0;
    CDecimationFilterFIR m_Dec2{CDecimationFilterFIR::DEC_1_TO_2};
    CDecimationFilterFIR m_Dec4{CDecimationFilterFIR::DEC_1_TO_4};
    CDecimationFilterFIR m_Dec8{CDecimationFilterFIR::DEC_1_TO_8};
    CDecimationFilterFIR* m_pDec = nullptr;
    int64_t m_i64StartBase = 0;
    uint8_t m_au8Id[16] = {};
    uint8_t m_au8Header[HEADER_SIZE] = {};
    uint32_t m_u32DataBytes = 0;
    unsigned m_u32FmtSize;
    unsigned m_u32FactOffset;  // 0: no "fact"
    unsigned m_u32BextOffset;

    static uint8_t m_writeBuffer[WRITE_BUFFER_SIZE];
};

class CWavePcmHeadersBase : public CWaveFileCtrlBase
{
public:
    using CWaveFileCtrlBase::CWaveFileCtrlBase;
    bool splittingAllowed() override { return true; }
    void onFileSplitting() override {}

protected:
    uint64_t m_u64FirstSample = 0;
};

class CWaveIntPcmFileCtrl final : public CWavePcmHeadersBase
{
public:
    CWaveIntPcmFileCtrl() : CWavePcmHeadersBase(16, 0, 36) {}
    void updateBroadcastHeader(const CRecordingAudioSetup::SData& setup) override;
    int writeChannelData(int fd, float* pf32Samples, uint32_t count) override;
    void internalSetup(const WAVE_CTRL_SETUP& setup) override;
    float scaleFactor() const { return m_f32Factor; }

private:
    uint32_t m_u32BitDepth = 24;
    float m_f32Sensitivity = 0.02f;
    float m_f32Factor = 0.0f;
    unsigned m_u32Fill = 0;  // bytes
    bool m_bVoice = false;
};

class CWaveIeeeFloatFileCtrl final : public CWavePcmHeadersBase
{
public:
    CWaveIeeeFloatFileCtrl() : CWavePcmHeadersBase(40, 60, 72) {}
    void updateBroadcastHeader(const CRecordingAudioSetup::SData& setup) override;
    int writeChannelData(int fd, float* pf32Samples, uint32_t count) override;
    void internalSetup(const WAVE_CTRL_SETUP& setup) override;

protected:
    uint32_t factCount() const override { return m_u32DataBytes / 4; }

private:
    uint32_t m_u32Frames = 0;
    float m_f32Sensitivity = 0.02f;
    float m_f32Factor = 0.00025f;
    unsigned m_u32Fill = 0;  // samples
};

class CWaveAdPcmFileCtrl final : public CWaveFileCtrlBase
{
public:
    struct CNoise
    {
        static float m_scaling;
        uint32_t m_au32[2] = {0x70F4F854u, 0xE1E9F0A7u};
        void reseed() { *this = CNoise{}; }
        // The next value times the scaling.
        float next();
    };
    static constexpr unsigned AGC_BLOCK = 960;

    CWaveAdPcmFileCtrl();
    bool splittingAllowed() override;
    void onFileSplitting() override;
    void updateBroadcastHeader(const CRecordingAudioSetup::SData& setup) override;
    int writeChannelData(int fd, float* pf32Samples, uint32_t count) override;
    void internalSetup(const WAVE_CTRL_SETUP& setup) override;

    uint64_t runningSampleIndex() const { return m_u64RunningSample; }
    uint32_t encodedSamples() const { return m_u32Encoded; }
    unsigned waitingSamples() const { return m_u32IntCount; }

protected:
    uint32_t factCount() const override { return m_u32DataBytes / CImaAdpcm::BLOCK_BYTES * CImaAdpcm::SAMPLES_PER_BLOCK; }

private:
    void encodeBlocks();

    CImaAdpcm m_Encoder;
    CAGC m_Agc{24000, AGC_BLOCK};
    bool m_bFixedLevel = false;
    float m_f32Level = 100.0f;
    float m_f32Sensitivity = 0.02f;
    float m_f32Factor = 0.0f;
    uint32_t m_u32Encoded = 0;
    uint64_t m_u64RunningSample = 0;
    bool m_bSplitArmed = false;
    bool m_bStopAfterNextBlock = false;
    bool m_bBlockDone = false;
    bool m_bEncoderInit = false;
    float m_af32Buffer[2 * AGC_BLOCK] = {};
    unsigned m_u32FloatCount = 0;
    int32_t m_ai32Buffer[CImaAdpcm::SAMPLES_PER_BLOCK + 2 * AGC_BLOCK] = {};
    unsigned m_u32IntCount = 0;
    unsigned m_u32FillWords = 0;
    CNoise m_Noise;
};
}  // namespace Qor_Engine
