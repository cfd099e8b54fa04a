#pragma once
// Playback of the voice note on the recording thread: the temporary voice
// note WAV file is read, its samples turned into floats, raised to 96 kHz
// and written block by block into the two shared buffers that the audio
// output plays. Recording thread only.

#include "DSP/Filters/MultirateFIR.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/SlmResults.h"
#include "recording/AudioWaveHeader.h"
#include "recording/WaveFileCtrl.h"

#include <cstdint>

namespace Qor_Engine
{
class CVoiceNotePlaySharedMem;

class CFloatWaveStreamConverter
{
public:
    enum EFormat : uint32_t
    {
        ADPCM = 0,
        PCM_24 = 1,
        FLOAT = 2,
    };
    static constexpr unsigned SAMPLES_N = 33792;

    void setFormat(EFormat eFormat) { m_eFormat = eFormat; }
    // Converts what fits; consumed receives the bytes taken. True when more
    // than 32767 samples are buffered.
    bool pushBytes(const void* pData, uint32_t bytes, uint32_t& consumed);
    const float* samples() const { return m_af32Samples; }
    unsigned count() const { return m_u32Count; }
    void getSamples(float* pf32Dst, uint32_t n) const;
    void cleanupSamplesBuffer(uint32_t n);
    void reset() { m_u32Count = 0; }

private:
    EFormat m_eFormat = FLOAT;
    float m_af32Samples[SAMPLES_N] = {};
    unsigned m_u32Count = 0;
};

class CVoiceNoteOversampling
{
public:
    static constexpr unsigned OUTPUT_N = 134400;

    void setInStreamFormat(uint32_t u32Rate);
    // Whole input blocks until the input is used or the output is full; the
    // input samples consumed.
    unsigned run(const float* pf32In, uint32_t count);
    const float* samples() const { return m_af32Out; }
    unsigned count() const { return m_u32Count; }
    void cleanupSamplesBuffer(uint32_t n);
    void bufferReset() { m_u32Count = 0; }

private:
    uint32_t m_u32Rate = 96000;
    unsigned m_u32Block = 960;
    unsigned m_u32Shift = 0;
    CInterpolationFilterFIR m_Int2{CInterpolationFilterFIR::INTERPOL_2_TO_1};
    CInterpolationFilterFIR m_Int4{CInterpolationFilterFIR::INTERPOL_4_TO_1};
    CInterpolationFilterFIR m_Int8{CInterpolationFilterFIR::INTERPOL_8_TO_1};
    CInterpolationFilterFIR* m_pActive = nullptr;
    float m_af32Out[OUTPUT_N] = {};
    unsigned m_u32Count = 0;
};

class CVoiceNotePlayWave : public CNMAudioWaveHeaderBase
{
public:
    static constexpr unsigned BLOCK = 9600;
    static constexpr unsigned FINAL_LIMIT = 10559;
    static constexpr unsigned READ_BUFFER = 16384;
    enum EState : unsigned
    {
        NO_DATA = 0,
        READING = 1,
        READ_COMPLETELY = 2,
    };

    explicit CVoiceNotePlayWave(CVoiceNotePlaySharedMem& shared);
    ~CVoiceNotePlayWave();

    void updatePathSetup(const CRecordingPathSetup::SData& setup);
    void onNextSamplesBlockRequest(const CVoiceNotePlaynextReqData::SData& request);
    void onDebugBlockClear(uint32_t u32Index);
    CVoiceNotePlayDebugBlockStatus::SData onDebugGetBlockStatus(uint32_t u32Index) const;

    EState state() const { return m_eState; }

private:
    void fillInitialSamplesBlock(uint32_t u32Index);
    void fillNextSamplesBlock(uint32_t u32Index, bool bFinal);
    void fillFinalSamplesBlock(uint32_t u32Index);
    bool openWave();
    void closeWave();
    void readWaveData();
    bool updateSamplesBuffer();

    CVoiceNotePlaySharedMem& m_Shared;
    int m_iFd = -1;
    unsigned m_u32Type = 0;
    uint32_t m_u32Rate = 0;
    uint32_t m_u32Samples = 0;
    uint32_t m_u32DataBytes = 0;
    EState m_eState = NO_DATA;
    uint32_t m_u32ToRead = 0;
    uint8_t m_au8Read[READ_BUFFER] = {};
    unsigned m_u32ReadFill = 0;
    unsigned m_u32ReadConsumed = 0;
    CRecordingPathSetup::SData m_PathSetup{};
    bool m_bPathSetupValid = false;
    CFloatWaveStreamConverter m_Converter;
    CVoiceNoteOversampling m_Oversampling;
};
}  // namespace Qor_Engine
