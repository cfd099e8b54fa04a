// Writes the measurement input of a steady sine for the simulated sound card
// (measurement/alsa): raw S32_LE, 4 channels at 96 kHz, as the capture file
// plugin expects it.
//
//   ZelSimTone [-l dB SPL] [-s V/Pa] [-f Hz] [-t seconds] FILE
//   ZelSimTone [-l dB SPL] [-s V/Pa] [-f Hz] --loop FIFO
//
// Defaults: 94 dB SPL, 0.02 V/Pa, 1000 Hz, 60 s. The capture plugin reads its
// file once and then delivers silence; --loop instead feeds a named pipe for
// as long as the program runs, opening it again whenever the reader closed it
// (a capture device that is opened again).

#include "ToneWords.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{
using namespace Qor_Engine::SimInput;

volatile std::sig_atomic_t g_bStop = 0;

constexpr int PIPE_BYTES = 1 << 20;  // the usual maximum for an unprivileged pipe

void onStop(int)
{
    g_bStop = 1;
}

// false when the reader went away or the write failed otherwise.
bool writeAll(int iFd, const void* pData, std::size_t u32Bytes)
{
    const auto* pu8 = static_cast<const char*>(pData);
    while (u32Bytes > 0 && !g_bStop)
    {
        const ssize_t n = ::write(iFd, pu8, u32Bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        pu8 += n;
        u32Bytes -= static_cast<std::size_t>(n);
    }
    return u32Bytes == 0;
}

int usage()
{
    std::fprintf(stderr, "usage: ZelSimTone [-l dB] [-s V/Pa] [-f Hz] [-t seconds | --loop] FILE\n");
    return 2;
}

bool parseNumber(const char* psz, double& dValue)
{
    char* pszEnd = nullptr;
    dValue = std::strtod(psz, &pszEnd);
    return pszEnd != psz && *pszEnd == '\0' && std::isfinite(dValue);
}
}  // namespace

int main(int argc, char** argv)
{
    double dLevel = 94.0;
    double dSensitivity = 0.02;
    double dFrequency = 1000.0;
    double dSeconds = 60.0;
    bool bLoop = false;
    const char* pszFile = nullptr;
    for (int i = 1; i < argc; ++i)
    {
        const std::string strArg = argv[i];
        double* pdValue = strArg == "-l" ? &dLevel
                          : strArg == "-s" ? &dSensitivity
                          : strArg == "-f" ? &dFrequency
                          : strArg == "-t" ? &dSeconds
                                           : nullptr;
        if (pdValue != nullptr)
        {
            if (i + 1 >= argc || !parseNumber(argv[++i], *pdValue))
                return usage();
        }
        else if (strArg == "--loop")
            bLoop = true;
        else if (pszFile == nullptr && !strArg.empty() && strArg[0] != '-')
            pszFile = argv[i];
        else
            return usage();
    }
    if (pszFile == nullptr || dSensitivity <= 0.0 || dSeconds < 0.0 || dFrequency <= 0.0 ||
        dFrequency >= SAMPLE_RATE_HZ / 2.0)
        return usage();
    // Beyond the least sensitive path's full scale every path clips: the tone
    // would not be the level asked for.
    const double dFullScaleVolts = REFERENCE_FULL_SCALE_VOLTS / PATH_GAIN[2];
    if (peakVoltsOf(dLevel, dSensitivity) >= dFullScaleVolts)
    {
        const double dMaxLevel = 20.0 * std::log10(dFullScaleVolts / std::sqrt(2.0) / dSensitivity / REFERENCE_PRESSURE_PA);
        std::fprintf(stderr, "ZelSimTone: %.1f dB SPL at %g V/Pa is beyond the input's full scale (%.1f V peak); at "
                             "this sensitivity at most %.1f dB SPL\n",
                     dLevel, dSensitivity, dFullScaleVolts, dMaxLevel);
        return 2;
    }

    // One second: a whole number of periods of any whole-numbered frequency,
    // so that repeating it leaves no seam.
    const std::vector<int32_t> second = sineFrames(peakVoltsOf(dLevel, dSensitivity), dFrequency, SAMPLE_RATE_HZ);
    const std::size_t u32SecondBytes = second.size() * sizeof(int32_t);

    struct sigaction stop{};
    stop.sa_handler = &onStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a closed reader shows as EPIPE instead

    if (!bLoop)
    {
        const int iFd = ::open(pszFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (iFd < 0)
        {
            std::fprintf(stderr, "ZelSimTone: %s: %s\n", pszFile, std::strerror(errno));
            return 1;
        }
        auto u64Frames = static_cast<unsigned long long>(std::llround(dSeconds * SAMPLE_RATE_HZ));
        bool bOk = true;
        while (bOk && u64Frames > 0)
        {
            const unsigned long long u64Now = u64Frames < SAMPLE_RATE_HZ ? u64Frames : SAMPLE_RATE_HZ;
            bOk = writeAll(iFd, second.data(), u64Now * CHANNELS * sizeof(int32_t));
            u64Frames -= u64Now;
        }
        if (::close(iFd) != 0 || !bOk)
        {
            std::fprintf(stderr, "ZelSimTone: writing %s failed\n", pszFile);
            return 1;
        }
        return 0;
    }

    while (!g_bStop)
    {
        // Blocks until the capture device opens the pipe.
        const int iFd = ::open(pszFile, O_WRONLY | O_CLOEXEC);
        if (iFd < 0)
        {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "ZelSimTone: %s: %s\n", pszFile, std::strerror(errno));
            return 1;
        }
        // The capture plugin takes a short read as the end of its file and
        // fills the rest of the period with silence; a pipe that holds more
        // than any period keeps every read whole while this side is ahead.
        ::fcntl(iFd, F_SETPIPE_SZ, PIPE_BYTES);
        while (!g_bStop && writeAll(iFd, second.data(), u32SecondBytes))
        {
        }
        ::close(iFd);
    }
    return 0;
}
