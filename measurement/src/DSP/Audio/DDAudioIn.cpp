/*
 * Reads interleaved blocks from an ALSA capture device, deals with failed reads and splits the
 * samples into the caller's channel buffers. The constructor fixes the layout for the chosen
 * converter, Open configures the device, and SyncRead passes the result of one read to
 * HandleReadResult, which does the rest. For the main converter that path also drives the clock
 * synchronisation and the trace dump, and a long run of read errors ends in a reboot.
 */
#include "DSP/Audio/DDAudioIn.h"

#include "DSP/Audio/AlsaTiming.h"
#include "DSP/Audio/AudioLinks.h"
#include "DSP/Thread/DspOutputs.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
// Shared by all instances, so errors of both converters use up the same logging allowance.
std::atomic<unsigned> CDDAudioIn::m_u32ReadErrorLogCounter{0};

namespace
{
constexpr unsigned kMainChannels = 4;
constexpr unsigned kVoiceChannels = 2;
constexpr unsigned kMainRate = 96000;
constexpr unsigned kVoiceRate = 48000;
constexpr unsigned kMainBufferPeriods = 4;
constexpr unsigned kVoiceBufferPeriods = 8;
// The trace is dumped on the third block after the failing one; the failing
// block's own countdown step takes the first.
constexpr unsigned kTraceDumpBlocks = 4;
constexpr uint32_t kShutDownActionAlsaErrorReboot = 3;  // CShutDownAction "ALSA Error Reboot"

bool xrunLoggingOn()
{
    return FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS);
}
}  // namespace

CDDAudioIn::CDDAudioIn(CAudioIn::eADCSelection eSelection, EThreadXID eOwner)
    : m_eSelection(eSelection), m_eOwner(eOwner)
{
    InstallAlsaErrorHandler();
    switch (eSelection)
    {
    case CAudioIn::MAIN_ADC:
        m_u32Channels = kMainChannels;
        m_u32SampleRate = kMainRate;
        m_u32BufferPeriods = kMainBufferPeriods;
        m_pszDeviceText = "PCM MAIN ADC Device Driver";
        m_strDeviceName = RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Capture);
        break;
    case CAudioIn::VOICE_MIC_ADC:
        m_u32Channels = kVoiceChannels;
        m_u32SampleRate = kVoiceRate;
        m_u32BufferPeriods = kVoiceBufferPeriods;
        m_pszDeviceText = "PCM VOICE MIC ADC Device Driver";
        m_strDeviceName = RuntimeEnv::alsaDevice(RuntimeEnv::EAlsaDevice::Voice);
        break;
    default:
        ZEL_ASSERT(false, "0", "CODE_FILE=../src/DSP/DDAudioIn.cpp");
        break;
    }
    // Sized for the largest block, so a later block-size change never
    // reallocates in the reading thread.
    m_ai32ReadBuffer.assign(std::size_t(CNSamples::MAX_NSAMPLES) * (m_u32Channels != 0 ? m_u32Channels : 1), 0);
}

CDDAudioIn::~CDDAudioIn()
{
    Close();
}

// Looked up anew at each call, so a changed block size applies to the next read, while the device
// keeps the period set in Open.
unsigned CDDAudioIn::GetFramesPerRead() const
{
    return isMainAdc() ? m_gNSamples : m_gNVoiceMicSamples;
}

// Returns 0 or a negative code. An open device is closed first, so a second call reconfigures it.
// The channel pointers are kept, not copied from, so the buffers must outlive the reads; a null
// entry makes deinterleave skip that channel.
int CDDAudioIn::Open(int32_t* const* ppChannelBuffers)
{
    if (m_u32Channels == 0)
    {
        ErrorLog("Channels count not initialized", ERR_NO_CHANNELS);
        return ERR_NO_CHANNELS;
    }
    if (m_bOpened)
        Close();
    for (unsigned i = 0; i < MAX_CHANNEL_BUFFERS; ++i)
        m_apChannel[i] = (ppChannelBuffers != nullptr && i < m_u32Channels) ? ppChannelBuffers[i] : nullptr;

    snd_pcm_t* pHandle = nullptr;
    int iErr = AlsaTiming::openWithRetry(&pHandle, m_strDeviceName.c_str(), SND_PCM_STREAM_CAPTURE, m_OpenTimeout,
                                            m_pbOpenAbort);
    if (iErr < 0)
    {
        // Given up because the program stops: no fault of the device.
        if (m_pbOpenAbort == nullptr || !m_pbOpenAbort->load())
            ErrorLog("Unable to Open Device Driver within Timeout", iErr);
        return iErr;
    }
    m_pHandle = pHandle;

    // Logs before closing, because ErrorLog asks the handle for its fill level. Clearing the
    // handle afterwards keeps later calls away from the closed device.
    const auto fail = [&](const char* pszText, int iError) {
        ErrorLog(pszText, iError);
        snd_pcm_close(pHandle);
        m_pHandle = nullptr;
        return iError;
    };
    snd_pcm_hw_params_t* pParams = nullptr;
    snd_pcm_hw_params_alloca(&pParams);
    snd_pcm_hw_params_any(pHandle, pParams);
    if ((iErr = snd_pcm_hw_params_set_channels(pHandle, pParams, m_u32Channels)) < 0)
        return fail("Channels count not available", iErr);
    if ((iErr = snd_pcm_hw_params_set_access(pHandle, pParams, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0)
        return fail("CAccess type not available", iErr);
    if ((iErr = snd_pcm_hw_params_set_format(pHandle, pParams, SND_PCM_FORMAT_S32_LE)) < 0)
        return fail("Sample format not available", iErr);
    unsigned u32Rate = m_u32SampleRate;
    if ((iErr = snd_pcm_hw_params_set_rate_near(pHandle, pParams, &u32Rate, nullptr)) < 0)
        return fail("Rate not available", iErr);
    snd_pcm_uframes_t period = GetFramesPerRead();
    if ((iErr = snd_pcm_hw_params_set_period_size_near(pHandle, pParams, &period, nullptr)) < 0)
        return fail("Unable to Set Period Size", iErr);
    if ((iErr = snd_pcm_hw_params_set_buffer_size(pHandle, pParams, GetBufferFrames())) < 0)
        return fail("Unable to Set Buffer Size", iErr);
    if ((iErr = snd_pcm_hw_params(pHandle, pParams)) < 0)
        return fail("unable to set hw parameters", iErr);

    // Comes after the hardware parameters, since the link installs software parameters on the
    // handle, which ALSA accepts just on a configured PCM.
    if (isMainAdc())
    {
        if (CAudioClockSyncLink* pSync = AudioClockSyncLink())
            pSync->SetADCHandleToReadTimestamps(pHandle);
    }
    m_u32ErrorCount = 0;
    m_u32TraceCountdown = 0;
    m_bOpened = true;
    return 0;
}

int CDDAudioIn::SyncRead(CMeasAttr::SData* pAttr)
{
    (void)pAttr;
    if (!m_bOpened || m_pHandle == nullptr)
        return ERR_NOT_OPEN;
    const snd_pcm_sframes_t n = snd_pcm_readi(m_pHandle, m_ai32ReadBuffer.data(), GetFramesPerRead());
    return HandleReadResult(static_cast<long>(n));
}

// Needs no open device: the handle is tested before each ALSA call, so any result can be fed in.
// Returns the read's result, or ERR_CONVERTER_FAULT when the converter flags a fault.
int CDDAudioIn::HandleReadResult(long n)
{
    const unsigned u32Frames = GetFramesPerRead();
    m_i32LastResult = n;
    // An overrun neither raises nor clears the error count, so overruns alone do not lead to the
    // reboot. A full or short read clears it, which makes it a count of read errors without a
    // delivered block between them.
    if (n == -EPIPE)
        handleOverrun(n);
    else if (n < 0)
        handleReadError(n);
    else if (static_cast<unsigned long>(n) < u32Frames)
    {
        ErrorLog("Short Read in SyncRead() - Read Frames = ", static_cast<int>(n));
        if (isMainAdc() && xrunLoggingOn())
            AudioTrace::Marker("%s: Short Read in SyncRead() - Read Frames = %d", m_pszDeviceText, static_cast<int>(n));
        m_u32ErrorCount = 0;
    }
    else
        m_u32ErrorCount = 0;

    if (isMainAdc())
    {
        traceCountdown();
        // The first sample of the block carries the converter's fault flag. Returning here leaves
        // the channel buffers with their previous contents and skips the clock synchronisation for
        // this block; the trace countdown has already taken its step.
        if ((static_cast<uint32_t>(m_ai32ReadBuffer[0]) & CONVERTER_FAULT_BIT) != 0)
        {
            ErrorLog("Alsa FPGA Error - Missing external Clock or MemoryMap has changed or internal CRC Error in "
                     "SyncRead",
                     ERR_CONVERTER_FAULT);
            return ERR_CONVERTER_FAULT;
        }
        if (CAudioClockSyncLink* pSync = AudioClockSyncLink())
            pSync->Run();
    }
    // After a failed read the buffers get what the read buffer held before:
    // the level computation goes on with a repeated block, not a hole.
    deinterleave(u32Frames);
    return static_cast<int>(n);
}

// The marker is written before the dump so that the dumped trace contains it. The fill level is
// logged before the recovery, which prepares the stream anew.
void CDDAudioIn::handleOverrun(long n)
{
    ++m_u32OverrunCount;
    if (isMainAdc() && xrunLoggingOn())
    {
        AudioTrace::Marker("capture xrun #%d", static_cast<int>(m_u32OverrunCount));
        AudioTrace::DumpXRun(static_cast<int>(m_u32OverrunCount));
    }
    ZEL_LOG(CRIT,
            "------------ %s: INPUT Buffer Overrun Occured - Samples Available in Buffer : %lu Samples ------------ "
            "Error :  %s\n",
            m_pszDeviceText, availFrames(), snd_strerror(static_cast<int>(n)));
    CStdMsg msg(CParams::NOTIFY_ALSA_OVERRUN, m_eOwner, 0u);
    SendToAllDisplays(msg);
    if (m_pHandle != nullptr)
        snd_pcm_recover(m_pHandle, static_cast<int>(n), 0);
    // The recovered stream starts its audio time again, so the old reference would show a false
    // drift. The 1 is the link's reset reason for an overrun.
    if (isMainAdc())
    {
        if (CAudioClockSyncLink* pSync = AudioClockSyncLink())
            pSync->Reset(1);
    }
}

void CDDAudioIn::handleReadError(long n)
{
    ++m_u32ErrorCount;
    if (isMainAdc())
    {
        // Armed just when no countdown is running, so a series of errors does not keep postponing
        // the dump.
        if (m_u32TraceCountdown == 0)
            m_u32TraceCountdown = kTraceDumpBlocks;
        if (xrunLoggingOn())
            AudioTrace::Marker("%s: ALSA Read Error in SyncRead - Error = %d", m_pszDeviceText, static_cast<int>(n));
    }
    // Logs the first LOGGED_ERRORS of every ERROR_COUNTER_WRAP errors, so a lasting fault shows up
    // again from time to time without flooding the log.
    unsigned u32Count = m_u32ReadErrorLogCounter.load(std::memory_order_relaxed);
    if (u32Count < LOGGED_ERRORS)
        ErrorLog("ALSA Read Error in SyncRead - Error = ", static_cast<int>(n));
    if (++u32Count >= ERROR_COUNTER_WRAP)
        u32Count = 0;
    m_u32ReadErrorLogCounter.store(u32Count, std::memory_order_relaxed);

    // Reserved for the main converter; a failing voice microphone is just recovered. Once closed,
    // SyncRead answers ERR_NOT_OPEN, even if the reboot cannot be forced.
    if (isMainAdc() && m_u32ErrorCount >= REBOOT_AFTER_ERRORS)
    {
        Close();
        ShutDownSOM();
        return;  // nothing left to recover
    }
    if (m_pHandle != nullptr)
        snd_pcm_recover(m_pHandle, static_cast<int>(n), 0);
}

void CDDAudioIn::traceCountdown()
{
    if (m_u32TraceCountdown == 0)
        return;
    // The countdown runs whatever the switch says; the switch is asked when it reaches 0. If it is
    // off then, the dump is dropped, not delayed.
    if (--m_u32TraceCountdown == 0 && xrunLoggingOn())
    {
        AudioTrace::Marker("%s: Dumping traces now after a sync read error", m_pszDeviceText);
        AudioTrace::DumpXRun(static_cast<int>(m_u32OverrunCount));
    }
}

unsigned long CDDAudioIn::availFrames() const
{
    if (m_pHandle == nullptr)
        return 0;
    const snd_pcm_sframes_t n = snd_pcm_avail(m_pHandle);
    return n > 0 ? static_cast<unsigned long>(n) : 0ul;  // an error is no count of samples
}

// Sample f of channel ch sits at f * channels + ch: with 4 channels, frame 2 of channel 1 is
// element 2 * 4 + 1 = 9. A full block is copied even after a short read, so its tail then comes
// from earlier reads.
void CDDAudioIn::deinterleave(unsigned u32Frames)
{
    // The main ADC delivers its three gain paths; channel 3 is read and
    // dropped. The voice microphone delivers both of its channels.
    const unsigned u32Delivered = isMainAdc() ? 3 : 2;
    const int32_t* pi32Src = m_ai32ReadBuffer.data();
    for (unsigned ch = 0; ch < u32Delivered && ch < m_u32Channels; ++ch)
    {
        int32_t* pi32Dst = m_apChannel[ch];
        if (pi32Dst == nullptr)
            continue;
        for (unsigned f = 0; f < u32Frames; ++f)
            pi32Dst[f] = pi32Src[std::size_t(f) * m_u32Channels + ch];
    }
}

// Does nothing without a handle, so the destructor may call it after an explicit close. The clock
// link gets null so that it stops reading the status of a closed PCM.
void CDDAudioIn::Close()
{
    if (m_pHandle == nullptr)
        return;
    snd_pcm_drain(m_pHandle);
    snd_pcm_close(m_pHandle);
    m_pHandle = nullptr;
    m_bOpened = false;
    if (isMainAdc())
    {
        if (CAudioClockSyncLink* pSync = AudioClockSyncLink())
            pSync->SetADCHandleToReadTimestamps(nullptr);
    }
}

void CDDAudioIn::ErrorLog(const char* pszText, int iErr)
{
    // A count of frames (a short read) is no error code: no error text for it.
    const char* pszError = iErr < 0 ? snd_strerror(iErr) : "frames";
    ZEL_LOG(EMERG, "%s: %s: %d (%s) | Samples in Input Buffer = %lu of %lu Samples (input Buffer Size)",
            m_pszDeviceText, pszText, iErr, pszError, availFrames(), static_cast<unsigned long>(GetBufferFrames()));
    CZelLog::safe_printf_withTimeStamp("%s: %s: %d (%s)\n", m_pszDeviceText, pszText, iErr, pszError);
}

void CDDAudioIn::ShutDownSOM()
{
    ZEL_LOG(EMERG, "-------------------- REBOOT CPU DUE TO ALSA READ ERRORS in %s -------------------------\n",
            m_pszDeviceText);
    CZelLog::safe_printf("-------------------- REBOOT CPU DUE TO ALSA READ ERRORS in %s -------------------------\n",
                         m_pszDeviceText);
    ::sync();
    // The system service records the reboot reason before the reboot.
    CStdMsg msg(CParams::SYSTEM_SHUT_DOWN, m_eOwner, kShutDownActionAlsaErrorReboot);
    DspOutputs().sendToSystemService(msg);
    // Gives the service time to handle the message, as the reboot below does not wait for any
    // process.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));

    const std::string strTrigger = RuntimeEnv::path("/proc/sysrq-trigger");
    const int iFd = ::open(strTrigger.c_str(), O_WRONLY | O_CLOEXEC);
    if (iFd < 0)
    {
        ZEL_LOG(EMERG, "cannot force the reboot: %s: %s", strTrigger.c_str(), std::strerror(errno));
        return;
    }
    // The kernel reboots at once on "b", without syncing or unmounting, which is why the file
    // systems were synced above.
    if (::write(iFd, "b", 1) != 1)
        ZEL_LOG(EMERG, "cannot force the reboot: writing %s: %s", strTrigger.c_str(), std::strerror(errno));
    ::close(iFd);
}
}  // namespace Qor_Engine
