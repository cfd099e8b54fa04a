#include "DSP/Audio/DDAudioOut.h"

#include "DSP/Audio/AlsaTiming.h"
#include "DSP/Audio/AudioLinks.h"
#include "DefaultValue.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cmath>

namespace Qor_Engine
{
CDDaudioOut::CDDaudioOut()
    : m_strDeviceName(RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Playback)),
      m_eInterfaceType(static_cast<CAnlgOutInterfaceType::Enum>(CDefaultValue::get(CParams::ANLG_OUT_INTERFACE_TYPE))),
      m_ai32WriteBuffer(std::size_t(FRAMES_PER_WRITE) * 2, 0)
{
    InstallAlsaErrorHandler();
}

CDDaudioOut::~CDDaudioOut()
{
    Close();
}

int32_t CDDaudioOut::toWord(float f32Sample)
{
    const double dWord = std::trunc(static_cast<double>(f32Sample) * FULL_SCALE_WORD);
    // Symmetric limits, so the balanced channel's negation cannot overflow.
    constexpr double kdMax = 2147483647.0;
    if (!(dWord < kdMax))
        return dWord != dWord ? 0 : 2147483647;  // NaN is silence
    if (!(dWord > -kdMax))
        return -2147483647;
    return static_cast<int32_t>(dWord);
}

void CDDaudioOut::toFrame(float f32Sample, CAnlgOutInterfaceType::Enum eType, int32_t* pi32Frame)
{
    const int32_t i32Word = toWord(f32Sample);
    pi32Frame[0] = i32Word;
    pi32Frame[1] = eType == CAnlgOutInterfaceType::BALANCED ? -i32Word : i32Word;
}

int CDDaudioOut::Open(float* pSampleBuffer)
{
    if (pSampleBuffer == nullptr)
    {
        ZEL_ASSERT(false, "pSampleBuffer != NULL");
        return -EINVAL;
    }
    if (m_bOpened)
        Close();
    m_pf32Source = pSampleBuffer;

    snd_pcm_t* pHandle = nullptr;
    int iErr = AlsaTiming::openWithRetry(&pHandle, m_strDeviceName.c_str(), SND_PCM_STREAM_PLAYBACK, m_OpenTimeout);
    if (iErr < 0)
    {
        ErrorLog("Unable to Open PCM Device within Timeout", iErr);
        return iErr;
    }
    const auto fail = [&](const char* pszText, int iError) {
        ErrorLog(pszText, iError);
        snd_pcm_close(pHandle);
        return iError;
    };

    snd_pcm_hw_params_t* pHw = nullptr;
    snd_pcm_hw_params_alloca(&pHw);
    snd_pcm_hw_params_any(pHandle, pHw);
    if ((iErr = snd_pcm_hw_params_set_channels(pHandle, pHw, 2)) < 0)
        return fail("Channels count not available", iErr);
    if ((iErr = snd_pcm_hw_params_set_access(pHandle, pHw, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0)
        return fail("Access type not available", iErr);
    if ((iErr = snd_pcm_hw_params_set_format(pHandle, pHw, SND_PCM_FORMAT_S32_LE)) < 0)
        return fail("Sample format not available", iErr);
    if ((iErr = snd_pcm_hw_params_set_rate(pHandle, pHw, SAMPLE_RATE, 0)) < 0)
        return fail("SampleRate not available", iErr);
    snd_pcm_uframes_t period = FRAMES_PER_WRITE;
    iErr = snd_pcm_hw_params_set_period_size_near(pHandle, pHw, &period, nullptr);
    if (iErr < 0 || period != FRAMES_PER_WRITE)
        return fail("Unable to Set FrameRate", iErr < 0 ? iErr : -EINVAL);
    if ((iErr = snd_pcm_hw_params_set_buffer_size(pHandle, pHw, BUFFER_FRAMES)) < 0)
        return fail("BufferSize not Valid", iErr);
    if ((iErr = snd_pcm_hw_params_set_rate_resample(pHandle, pHw, 0)) < 0)
        return fail("ReSample Mode not Valid", iErr);
    if ((iErr = snd_pcm_hw_params(pHandle, pHw)) < 0)
        return fail("unable to set hw parameters", iErr);

    snd_pcm_uframes_t bufferSize = BUFFER_FRAMES;
    snd_pcm_uframes_t periodSize = FRAMES_PER_WRITE;
    if ((iErr = snd_pcm_hw_params_get_buffer_size(pHw, &bufferSize)) < 0)
        ErrorLog("unable to get Buffer Size : ", iErr);
    if ((iErr = snd_pcm_hw_params_get_period_size(pHw, &periodSize, nullptr)) < 0)
        ErrorLog("unable to get Buffer Size : ", iErr);
    m_u32Periods = periodSize != 0 ? static_cast<unsigned>(bufferSize / periodSize) : 0;

    // Playback starts once all but one period of the buffer are filled.
    snd_pcm_sw_params_t* pSw = nullptr;
    snd_pcm_sw_params_alloca(&pSw);
    snd_pcm_sw_params_current(pHandle, pSw);
    const snd_pcm_uframes_t startThreshold = periodSize * (BUFFER_FRAMES / periodSize - 1);
    if ((iErr = snd_pcm_sw_params_set_start_threshold(pHandle, pSw, startThreshold)) < 0)
        return fail("Starting Threshold Invalid", iErr);
    if ((iErr = snd_pcm_sw_params(pHandle, pSw)) < 0)
        return fail("Unable to set sw params ", iErr);

    m_pHandle = pHandle;
    m_bOpened = true;
    return 0;
}

int CDDaudioOut::SyncWrite()
{
    if (!m_bOpened || m_pHandle == nullptr)
        return ERR_NOT_OPEN;
    if (m_gNSamples > MAX_NSAMPLES)
        ZEL_ASSERT(false, "MAX_NSAMPLES>=gNSamples()");
    const unsigned u32Frames = m_gNSamples <= FRAMES_PER_WRITE ? m_gNSamples : FRAMES_PER_WRITE;
    for (unsigned i = 0; i < u32Frames; ++i)
        toFrame(m_pf32Source[i], m_eInterfaceType, &m_ai32WriteBuffer[std::size_t(i) * 2]);

    snd_pcm_sframes_t n = snd_pcm_writei(m_pHandle, m_ai32WriteBuffer.data(), u32Frames);
    m_i32LastResult = static_cast<long>(n);
    if (n < 0)
    {
        const int iRecovered = snd_pcm_recover(m_pHandle, static_cast<int>(n), 0);
        if (iRecovered < 0)
        {
            if (n == -EPIPE)
            {
                ++m_u32UnderrunCount;
                ZEL_LOG(CRIT, "PCM Device Driver DAC: Underrun occured");
                CZelLog::safe_printf(
                    "-------------------------------------------------------------------------  Underrun occurred (%u) "
                    "------------------------------- \n",
                    m_u32UnderrunCount);
            }
            else
            {
                ZEL_LOG(EMERG, "PCM Device Driver DAC: snd_pcm_writei failed: %s", snd_strerror(static_cast<int>(n)));
                CZelLog::safe_printf("PCM Device Driver DAC: snd_pcm_writei failed: %s\n",
                                     snd_strerror(static_cast<int>(n)));
            }
        }
        n = 0;  // recovered or not, this block did not go out
    }
    if (static_cast<unsigned long>(n) != u32Frames)
        CZelLog::safe_printf("short DAC Write occured: only %d of %d Frames written \n", static_cast<int>(n),
                             static_cast<int>(u32Frames));
    return 0;
}

bool CDDaudioOut::IsOutputBufferFull()
{
    if (!m_bOpened || m_pHandle == nullptr)
        return true;
    return snd_pcm_avail(m_pHandle) <= static_cast<snd_pcm_sframes_t>(FRAMES_PER_WRITE);
}

void CDDaudioOut::Close()
{
    if (m_pHandle == nullptr)
        return;
    snd_pcm_drop(m_pHandle);
    snd_pcm_close(m_pHandle);
    m_pHandle = nullptr;
    m_bOpened = false;
}

void CDDaudioOut::ErrorLog(const char* pszText, int iErr)
{
    ZEL_LOG(EMERG, "PCM DAC Device Driver: %s: %d (%s)", pszText, iErr, snd_strerror(iErr));
    CZelLog::safe_printf("PCM DAC Device Driver: %s: %d (%s)\n", pszText, iErr, snd_strerror(iErr));
    ZEL_ASSERT(false, "0");
}
}  // namespace Qor_Engine
