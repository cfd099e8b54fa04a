#pragma once
// Tests' access to the simulated sound card (measurement/alsa/zel-sim.conf):
// loads the configuration into alsa-lib, points the program's capture and
// playback devices at files in a folder of the test, and writes and reads
// those files. The real libasound path runs end to end: converter-clock
// plugin (and file plugin for playback), hardware parameters, blocking reads
// and writes.

#include "BuildPaths.h"
#include "RuntimeEnv.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zeltest
{
class CAlsaSim
{
public:
    explicit CAlsaSim(const std::filesystem::path& dir)
        : m_CapturePath(dir / "capture.raw"), m_PlaybackPath(dir / "playback.raw")
    {
        std::filesystem::create_directories(dir);
        ::setenv("ALSA_CONFIG_PATH", ZEL_ALSA_SIM_CONF, 1);
        setCaptureDevice(captureDevice(m_CapturePath));
        ::setenv("ZEL_ALSA_VOICE", captureDevice(m_CapturePath).c_str(), 1);
        ::setenv("ZEL_ALSA_PLAYBACK", ("zelsim_playback:FILE=\"" + m_PlaybackPath.string() + "\"").c_str(), 1);
        Qor_Engine::RuntimeEnv::reload();
    }
    ~CAlsaSim()
    {
        for (const char* psz : {"ZEL_ALSA_CAPTURE", "ZEL_ALSA_VOICE", "ZEL_ALSA_PLAYBACK"})
            ::unsetenv(psz);
        Qor_Engine::RuntimeEnv::reload();
    }
    CAlsaSim(const CAlsaSim&) = delete;
    CAlsaSim& operator=(const CAlsaSim&) = delete;

    static std::string captureDevice(const std::filesystem::path& file)
    {
        return "zelsim_capture:FILE=\"" + file.string() + "\"";
    }
    static void setCaptureDevice(const std::string& strDevice)
    {
        ::setenv("ZEL_ALSA_CAPTURE", strDevice.c_str(), 1);
        Qor_Engine::RuntimeEnv::reload();
    }

    // Interleaved S32_LE words as the capture device delivers them.
    void writeCapture(const std::vector<int32_t>& words) const
    {
        std::ofstream out(m_CapturePath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(words.data()), std::streamsize(words.size() * sizeof(int32_t)));
    }
    std::vector<int32_t> readPlayback() const
    {
        std::ifstream in(m_PlaybackPath, std::ios::binary);
        std::vector<int32_t> words;
        int32_t i32 = 0;
        while (in.read(reinterpret_cast<char*>(&i32), sizeof(i32)))
            words.push_back(i32);
        return words;
    }
    const std::filesystem::path& capturePath() const { return m_CapturePath; }
    const std::filesystem::path& playbackPath() const { return m_PlaybackPath; }

private:
    std::filesystem::path m_CapturePath;
    std::filesystem::path m_PlaybackPath;
};

// The measurement input's words for a 1 kHz tone at 96 kHz: channel 0 at
// half full scale, channels 1 and 2 the same tone 24 and 48 dB lower (the
// ranging's gain paths), channel 3 a frame counter. Each sample sits in the
// upper 24 bits; the status byte is 0.
inline int32_t toneWord(unsigned u32Frame, unsigned u32Channel)
{
    if (u32Channel == 3)
        return static_cast<int32_t>(u32Frame << 8);
    const double dGain = u32Channel == 0 ? 0.5 : (u32Channel == 1 ? 0.5 / 15.85 : 0.5 / 251.2);
    const double dSample = dGain * std::sin(2.0 * M_PI * 1000.0 * u32Frame / 96000.0);
    return static_cast<int32_t>(std::lround(dSample * 8388607.0)) * 256;
}

inline std::vector<int32_t> toneCapture(unsigned u32Frames)
{
    std::vector<int32_t> words;
    words.reserve(std::size_t(u32Frames) * 4);
    for (unsigned f = 0; f < u32Frames; ++f)
        for (unsigned ch = 0; ch < 4; ++ch)
            words.push_back(toneWord(f, ch));
    return words;
}
}  // namespace zeltest
