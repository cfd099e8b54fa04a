// The WAV files of the measurement audio and the voice notes, on real files
// read by soxi, sox and Python: the 1024-byte header, the three sample
// formats, the IMA ADPCM blocks, the time fields, lost blocks, splits and
// link files.

#include "FileSizeLimit.h"
#include "ScopedTz.h"
#include "SmallFileSystem.h"
#include "recording/RecordingWaveFile.h"
#include "recording/WaveFileCtrl.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include <numbers>

namespace zeltest
{
namespace wave_file_test
{
namespace
{
namespace fs = std::filesystem;
using F = CRecordingAudioFormat;

// Builds the common setup on the heap. The tests change single fields afterwards, such as MeasIdx,
// SamplePos, WaveType or the time flags.
std::unique_ptr<CRecordingAudioSetup::SData> audioSetup(uint32_t u32Format, uint32_t u32Rate,
                                                        int64_t i64Start = kJune3rd2024Noon)
{
    auto p = std::make_unique<CRecordingAudioSetup::SData>();
    // The fields not set below stay zero, and the tests count on that: SamplePos 0 makes a new
    // file expect sample 0, and UseUtc and DaylightSaving start switched off.
    std::memset(p.get(), 0, sizeof(*p));
    CRecordingAudioSetup::SData& s = *p;
    s.PathSetup.CreateTime = i64Start;
    setText(s.PathSetup.DrivePath, kStreamMount);
    setText(s.PathSetup.DateFolder, "P");
    s.PathSetup.MeasIdx = 5;
    s.PathSetup.NameStyle = 4;
    s.PathSetup.MeasIdxFcn = 1;
    s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
    // Copies the nine characters without a terminator; the bytes after them are already zero from
    // the memset.
    std::memcpy(s.HwSetup.DeviceSerial, "B7R-04711", 9);
    // 20 with the MILLI unit scale is 0.02 V/Pa, the factor amplitudeOf() uses. Both must change
    // together, or the levels read back from the files no longer match.
    s.HwSetup.Sensitivity.Value = 20.0f;
    s.HwSetup.Sensitivity.Attr.UnitScale = CUnitScale::MILLI;
    s.GeneralSetup.StartTime = i64Start;
    s.GeneralSetup.TimeZone = CTimeZone::EU_BERLIN;
    s.AudioFormat = u32Format;
    s.SampleRate = u32Rate;
    return p;
}

// Volts of a tone of the level at 0.02 V/Pa.
float amplitudeOf(double dbSpl)
{
    // Takes an RMS level and returns the peak of the sine in volts. For 94 dB: 2e-5 x 10^4.7 =
    // 1.002 Pa, x 0.02 = 0.0200 V RMS, x sqrt(2) = 0.0284 V.
    return static_cast<float>(std::sqrt(2.0) * 2e-5 * std::pow(10.0, dbSpl / 20.0) * 0.02);
}

// Gives each test its own root folder, log capture and time zone, and a running sample index that
// writeSine() shares with the test. Raising that index by hand simulates lost blocks; a test that
// opens a second file from the start has to set it back to 0.
class CWaveFileTest : public testing::Test
{
protected:
    CWaveFileTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
    }

    // n blocks of 960 samples of a sine at the frequency and amplitude (V).
    bool writeSine(CRecordingWaveFile& file, unsigned n, double hz, float amplitude, uint32_t rate = 96000)
    {
        // The phase is taken from the running index, so consecutive calls continue the same sine
        // without a jump. The rate only sets the phase step of the input and is independent of the
        // rate of the file: a 48 kHz file is still fed at 96 kHz by default.
        for (unsigned b = 0; b < n; ++b)
        {
            float af32[960];
            for (unsigned i = 0; i < 960; ++i)
                af32[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * (m_u64Sample + i) / rate));
            // A refused block returns before the index moves on, so m_u64Sample still names the
            // block that was not taken.
            if (!file.writeChannelData(af32, 960, m_u64Sample))
                return false;
            m_u64Sample += 960;
        }
        return true;
    }

    // The name of the finished file. It is read after closeFile(), or saved before a split,
    // because the object then names its next part; pathname() is the name while the recording is
    // still running.
    std::string final(const CRecordingWaveFile& file) const { return (m_Root / file.finalPathname()).string(); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"Europe/Berlin"};
    uint64_t m_u64Sample = 0;
};

// Checks the level and the header of a 24-bit file, and that samples are collected in memory and
// reach the file in pieces.
TEST_F(CWaveFileTest, TwentyFourBitFilesCarryTheirFullScaleAndGrowInPiecesOf16384Bytes)
{
    auto pSetup = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96);
    CRecordingWaveFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, false));
    EXPECT_NE(file.fileName().find("_FS151.0dB(PK)"), std::string::npos) << file.fileName();
    const fs::path hidden = m_Root / file.pathname();
    // A block takes 960 x 3 = 2880 bytes. Five blocks make 14400 and stay in the buffer; the sixth
    // makes 17280, so one piece of 16384 is written and 896 bytes wait for the next.
    for (unsigned b = 1; b <= 6; ++b)
    {
        ASSERT_TRUE(writeSine(file, 1, 1000.0, amplitudeOf(94.0)));
        EXPECT_EQ(fs::file_size(hidden), b < 6 ? 1024u : 1024u + 16384u) << b;
    }
    // Together with the first six this is 100 blocks, one second or 288000 bytes. That is 17
    // pieces and 9472 bytes, so the sizes only agree if closeFile() also writes the incomplete
    // last piece.
    ASSERT_TRUE(writeSine(file, 94, 1000.0, amplitudeOf(94.0)));
    file.closeFile();

    for (const auto& [pszOption, pszValue] : {std::pair{"-r", "96000\n"}, {"-c", "1\n"}, {"-b", "24\n"}})
        EXPECT_EQ(runCommand(std::string("soxi ") + pszOption + " " + shellQuoted(final(file))), pszValue) << pszOption;
    // The RIFF size leaves out the first 8 bytes of the file, hence 1016 plus the data; the data
    // size is in the last four bytes of the header. The RMS skips the first block and covers 990
    // whole periods. The RMS over the largest sample value, in dB, plus 151 is directly the sound
    // level, with no peak-to-RMS correction.
    const SPythonResult r = runPythonScript(R"(
import math, struct, sys, wave
b = open(sys.argv[1], "rb").read()
data = b[1024:]
print(struct.unpack_from("<I", b, 4)[0] == 1016 + len(data), struct.unpack_from("<I", b, 1020)[0] == len(data))
w = wave.open(sys.argv[1])
frames = w.readframes(w.getnframes())
s = [int.from_bytes(frames[3*i:3*i+3], "little", signed=True) for i in range(w.getnframes())]
rms = math.sqrt(sum(x * x for x in s[960:]) / len(s[960:]))
print("%.2f" % (20 * math.log10(rms / 8388607) + 151.0))
bext = b[44:44 + 632]
print(repr(bext[:bext.index(b"\0")].decode()))
print(bext[256:288].rstrip(b"\0").decode(), struct.unpack_from("<H", bext, 346)[0], bext[348:412].hex())
print(bext[602:632].rstrip(b"\0").decode(), b[1016:1020].decode(), b[992:996].decode())
)",
                                            {final(file)});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = splitLines(r.strOutput);
    ASSERT_EQ(lines.size(), 5u) << r.strOutput;
    EXPECT_EQ(lines[0], "True True");
    // The file's full scale is its rounded 151 dB: the tone reads at its level.
    EXPECT_EQ(lines[1], "94.00");
    // The offset follows the setup's DaylightSaving flag and not the date: the flag is 0 here, so
    // a June recording is described with the standard time of +01:00.
    EXPECT_EQ(lines[2], "'0dBFS = 151.0 dBSPL\\r\\nTime Zone: UTC +01:00 (Europe/Berlin)'");
    EXPECT_EQ(lines[3], "Qor Audio Zel B7R-04711 1 060a2b34010101010101082313000000" "00000000000000408000000000000000" +
                            std::string(64, '0'));
    EXPECT_EQ(lines[4], "PCM: mono, 24 bits, 96 kHz data WSID");
}

// Checks that a float sample of 1.0 stands for 200 dB SPL, and that the extensible format header
// describes the data.
TEST_F(CWaveFileTest, FloatFilesHold200DbSplAsOne)
{
    auto pSetup = audioSetup(F::FLOAT_32BIT, CRecordingAudioSampleRate::KHZ_48);
    CRecordingWaveFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, false));
    EXPECT_NE(file.fileName().find("_FS200.0dB(PK)"), std::string::npos);
    // A peak of 200 dB SPL (200000 Pa) at 0.02 V/Pa.
    ASSERT_TRUE(writeSine(file, 100, 500.0, 200000.0f * 0.02f));
    file.closeFile();
    // Tag 0xfffe is the extensible format, whose real type is the 16-byte identifier at offset 44,
    // beginning with 3 for float. The fact chunk's sample count at 68 has to match the data: 96000
    // input samples at 96 kHz become 48000 in the file.
    const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
print(hex(struct.unpack_from("<H", b, 20)[0]), b[44:60].hex(), struct.unpack_from("<I", b, 24)[0])
n = (len(b) - 1024) // 4
print(struct.unpack_from("<I", b, 68)[0] == n, n)
s = struct.unpack_from("<%df" % n, b, 1024)
print("%.2f" % max(s[500:]), b[80 + 602:80 + 632].rstrip(b"\0").decode())
)",
                                            {final(file)});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_EQ(r.strOutput, "0xfffe 0300000000001000800000aa00389b71 48000\nTrue 48000\n1.00 PCM: mono, 32 bits, 48 kHz\n");
    // The statistics of sox go to stderr, hence the redirection. The count of 1 shows that sox
    // read the file to its end and printed its report.
    EXPECT_EQ(runCommand("sox " + shellQuoted(final(file)) + " -n stat 2>&1 | grep -c 'Samples read'"), "1\n");
}

// Decodes the file with a decoder written out in the script, independent of the writer, and then
// with sox, at both ADPCM rates.
TEST_F(CWaveFileTest, AdpcmFilesDecodeAsTheToneWithEveryInputSampleKept)
{
    struct SCase
    {
        uint32_t u32Rate;
        uint32_t u32BytesPerSecond;
        const char* pszRate;
    };
    // The byte rate is the sample rate x 256 / 505, rounded down: 24000 gives 12166.3 and 12000
    // gives 6083.2.
    for (const SCase& c : {SCase{CRecordingAudioSampleRate::KHZ_24, 12166, "24"},
                           SCase{CRecordingAudioSampleRate::KHZ_12, 6083, "12"}})
    {
        SCOPED_TRACE(c.pszRate);
        // The new file expects sample 0. With the index left over from the first round, the 384000
        // samples before it would count as lost and be filled with silence.
        m_u64Sample = 0;
        auto pSetup = audioSetup(F::COMPRESSED_ADPCM, c.u32Rate);
        pSetup->Adpcm0dBFS = CRecordingAudioAdpcm0dBFS::LEVEL_100DB;
        CRecordingWaveFile file;
        ASSERT_TRUE(file.openFile(*pSetup, true, false));
        EXPECT_NE(file.fileName().find("_FS100.0dB(PK)"), std::string::npos);
        // A 1 kHz tone 6 dB below the file's full scale of 100 dB SPL.
        ASSERT_TRUE(writeSine(file, 400, 1000.0, amplitudeOf(100.0 - 3.0103 - 6.0)));
        file.closeFile();
        // A block is a 4-byte header, with its first sample and step index, and 252 bytes of two
        // codes each, low half first: 1 + 504 = 505 samples. Code 5 at index 0 has step 7, so the
        // sample rises by 0 + 7 + 1 = 8 and the index goes to 4. The sine fit leaves the phase
        // free, so a constant delay does no harm, but one sample dropped per block would shift the
        // 24 kHz tone by 15 degrees each time and break the fit.
        const SPythonResult r = runPythonScript(R"(
import math, struct, sys
b = open(sys.argv[1], "rb").read()
rate = struct.unpack_from("<I", b, 24)[0]
print(hex(struct.unpack_from("<H", b, 20)[0]), struct.unpack_from("<HH", b, 32), struct.unpack_from("<H", b, 38)[0],
      struct.unpack_from("<I", b, 28)[0], b[60 + 602:60 + 632].rstrip(b"\0").decode())
steps = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88,
         97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724,
         796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026,
         4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500,
         20350, 22385, 24623, 27086, 29794, 32767]
idx_tab = [-1, -1, -1, -1, 2, 4, 6, 8]
out, heads = [], []
data = b[1024:]
print(struct.unpack_from("<I", b, 48)[0] == len(data) // 256 * 505, len(data) % 256)
for k in range(len(data) // 256):
    blk = data[256 * k:256 * k + 256]
    pred, idx = struct.unpack_from("<hB", blk)
    heads.append(len(out))
    out.append(pred)
    for byte in blk[4:]:
        for code in (byte & 15, byte >> 4):
            step = steps[idx]
            d = step >> 3
            if code & 4: d += step
            if code & 2: d += step >> 1
            if code & 1: d += step >> 2
            pred = max(-32768, min(32767, pred - d if code & 8 else pred + d))
            idx = max(0, min(88, idx + idx_tab[code & 7]))
            out.append(pred)
# The tone the file should hold: 6 dB below full scale, 1 kHz.
w = 2 * math.pi * 1000 / rate
n0 = 2 * 505
xs = range(n0, len(out))
sx = sum(out[i] * math.sin(w * i) for i in xs); cx = sum(out[i] * math.cos(w * i) for i in xs)
a = 2 * sx / len(xs); c = 2 * cx / len(xs)
amp = math.hypot(a, c)
print("%.2f" % (20 * math.log10(amp / 32767)))
fit = lambda i: a * math.sin(w * i) + c * math.cos(w * i)
err_all = math.sqrt(sum((out[i] - fit(i)) ** 2 for i in xs) / len(xs))
err_heads = max(abs(out[h] - fit(h)) for h in heads if h >= n0)
print(err_heads < 0.02 * amp, err_all < 0.05 * amp, "%.4f %.4f" % (err_heads / amp, err_all / amp))
)",
                                                {final(file)});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        const std::vector<std::string> lines = splitLines(r.strOutput);
        ASSERT_EQ(lines.size(), 4u) << r.strOutput;
        EXPECT_EQ(lines[0], std::string("0x11 (256, 4) 505 ") + std::to_string(c.u32BytesPerSecond) + " ADPCM: mono, 4 bits, " +
                                c.pszRate + " kHz");
        EXPECT_EQ(lines[1], "True 0");
        // The full scale is a peak level while amplitudeOf() takes an RMS level; the 3.0103 dB
        // taken off above, 20 log10 of sqrt(2), make the peak of the tone lie 6 dB below full
        // scale.
        EXPECT_NEAR(std::stod(lines[2]), -6.0, 0.5);
        // Every block header is the block's own first sample: no sample of
        // the tone is dropped or repeated at the block edges.
        EXPECT_EQ(lines[3].substr(0, 9), "True True") << lines[3];

        // sox's own decoder hears the same tone.
        const std::string strSox = runCommand("sox " + shellQuoted(final(file)) + " -n stat 2>&1");
        // The label is 18 characters long, and so is the frequency label below; stod() skips the
        // blanks that follow.
        const std::size_t pos = strSox.find("RMS     amplitude:");
        ASSERT_NE(pos, std::string::npos) << strSox;
        const double rms = std::stod(strSox.substr(pos + 18));
        // sox gives the RMS relative to a full scale of 1. Times sqrt(2) this is the peak, about
        // 0.5 for -6 dB.
        EXPECT_NEAR(20.0 * std::log10(rms * std::sqrt(2.0)), -6.0, 0.5) << strSox;
        const std::size_t freq = strSox.find("Rough   frequency:");
        ASSERT_NE(freq, std::string::npos);
        EXPECT_NEAR(std::stod(strSox.substr(freq + 18)), 1000.0, 30.0);
    }
}

// Opens and closes files without writing a sample: the time fields come from the setup alone.
TEST_F(CWaveFileTest, TheTimeFieldsCountInUtcOrLocalTimeWithTheDaylightSavingFlags)
{
    struct SCase
    {
        const char* pszName;
        int64_t i64Start;
        bool bUtc;
        const char* pszExpected;
    };
    // 2024-03-31 23:59:59.990 CEST is 21:59:59.990 UTC; that day had 23 hours.
    const int64_t i64DstDay = 1711922399990LL;
    // The two large counts are samples since midnight. In UTC both are 43200.25 s x 48000 =
    // 2073612000. In local time the first counts from local midnight, 82799.99 s x 48000 =
    // 3974399520, and the second still from UTC midnight, 79199.99 s x 48000 = 3801599520. The
    // number after them is that UTC midnight in milliseconds.
    const SCase cases[] = {
        {"UTC", kJune3rd2024Noon + 250, true,
         "1 0 2024-06-03 12:00:00 2073612000 2073612000 1717372800000 True Time Zone: UTC +00:00 (UTC)"},
        {"Berlin, the day daylight saving began", i64DstDay, false,
         "0 3 2024-03-31 23:59:59 3974399520 3801599520 1711843200000 True Time Zone: UTC +02:00 (Europe/Berlin) "
         "DST"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        auto pSetup = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_48, c.i64Start);
        pSetup->GeneralSetup.UseUtc = c.bUtc ? 1 : 0;
        pSetup->GeneralSetup.DaylightSaving = c.bUtc ? 0 : 1;
        CRecordingWaveFile file;
        ASSERT_TRUE(file.openFile(*pSetup, true, false));
        file.closeFile();
        // The description has its zone text on the second line, hence the split at the line end.
        const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
bext = b[44:44 + 632]; nm = b[896:896 + 96]
desc = bext[:bext.index(b"\0")].decode()
print(nm[20], nm[22], bext[320:330].decode(), bext[330:338].decode(), struct.unpack_from("<Q", bext, 338)[0],
      struct.unpack_from("<Q", nm, 8)[0], struct.unpack_from("<Q", nm, 0)[0],
      nm[76:86].decode() + " " + nm[87:95].decode() != "", desc.split("\r\n")[1])
)",
                                                {final(file)});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        // 48 samples a millisecond: the UTC time reference counts from UTC
        // midnight, the local one from local midnight, 23 real hours.
        EXPECT_EQ(r.strOutput, std::string(c.pszExpected) + "\n");
    }
}

// Checks how a jump in the sample index is handled: a short one is filled with zeros, a far one is
// refused, and a fill that meets a write error ends there.
TEST_F(CWaveFileTest, LostBlocksBecomeSilenceWithinTheQueueSBound)
{
    auto pSetup = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96);
    CRecordingWaveFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, false));
    ASSERT_TRUE(writeSine(file, 1, 1000.0, 0.1f));
    // Skips three blocks of 960 samples, so the next write has to put in three zero blocks first,
    // each with its own log line. The 2880 here are samples, not the 2880 bytes of a 24-bit block.
    m_u64Sample += 2880;
    ASSERT_TRUE(writeSine(file, 1, 1000.0, 0.1f));
    EXPECT_EQ(m_Log.count(ERROR, "writing zero buffer for lost audio message"), 3u);
    // After the fill the file and the test agree on the next index again, so the following block
    // would count as gapless.
    EXPECT_EQ(file.expectedSample(), m_u64Sample);
    // A sample index far beyond the queue's depth is refused without a fill.
    m_Log.clear();
    // 1537 blocks are too many, while the 200 of the second file below are still filled.
    m_u64Sample += 960ull * 1537;
    EXPECT_FALSE(writeSine(file, 1, 1000.0, 0.1f));
    EXPECT_EQ(m_Log.count(ERROR, "writing zero buffer for lost audio message"), 0u);
    file.closeFile();
    // One block, three of silence and one more. The refused block left nothing behind, neither
    // samples nor silence.
    EXPECT_EQ(fs::file_size(final(file)), 1024u + 5u * 2880u);

    // A fill that cannot be written stops at once.
    auto pNext = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96);
    CRecordingWaveFile full;
    m_u64Sample = 0;
    ASSERT_TRUE(full.openFile(*pNext, true, false));
    m_Log.clear();
    {
        // The header is already in the file and fits the limit; the first piece of 16384 bytes
        // does not. The limit ends with this scope.
        CFileSizeLimit limit(1024 + 4096);
        // 200 blocks are missing, but only six get a log line, because the failed write ends the
        // loop of the fill.
        m_u64Sample += 960ull * 200;
        EXPECT_FALSE(writeSine(full, 1, 1000.0, 0.1f));
    }
    // The sixth zero block brings the first write, which fails.
    EXPECT_EQ(m_Log.count(ERROR, "writing zero buffer for lost audio message"), 6u);
}

// A card that fills up during the recording, another writer's doing: the
// piece that crosses the end fails. The file then ends where its header
// says, after the last piece that got in whole; blocks that still come
// before the file is closed neither grow the writer's buffer beyond its end
// (the sanitizer build sees that) nor leave a gap or a stray part in the
// file. The writers alone, as the audio file drives them: this runs without
// the program's queues, in the sanitizer build too.
TEST(CWaveWriters, ACardThatFillsUpEndsTheFileAfterItsLastWholePieceInEveryFormat)
{
    // One writer with the rate it is set up for and the encoding name soxi has to report.
    struct SCase
    {
        const char* pszEncoding;  // soxi -e
        CRecordingAudioFormat::Enum eFormat;
        uint32_t u32Rate;
        // Makes a new writer for every run, so that no buffered samples or error state pass from
        // one run to the next.
        std::function<std::unique_ptr<CWaveFileCtrlBase>()> fnMake;
    };
    const SCase aCases[] = {
        {"Signed Integer PCM", F::INT_24BIT, 96000, [] { return std::make_unique<CWaveIntPcmFileCtrl>(); }},
        {"Floating Point PCM", F::FLOAT_32BIT, 96000, [] { return std::make_unique<CWaveIeeeFloatFileCtrl>(); }},
        {"IMA ADPCM", F::COMPRESSED_ADPCM, 24000, [] { return std::make_unique<CWaveAdPcmFileCtrl>(); }},
    };
    // Room for the header and two pieces of 16384 bytes, and part of a third.
    constexpr std::size_t kCardBytes = 10 * 4096;
    // Header and two pieces take 1024 + 32768 = 33792 of the 40960 bytes. The 7168 bytes left hold
    // only part of the third piece, so its write has to fail.
    constexpr uint64_t kWholeData = 2 * 16384;
    CTempRoot root;
    const fs::path folder = root.path() / "card";
    // Each format runs twice: closed right after the failure, and with 40 more blocks, which in 24
    // bits are 115200 bytes, far more than a piece.
    for (const SCase& c : aCases)
        for (const unsigned u32BlocksAfter : {0u, 40u})
        {
            SCOPED_TRACE(std::string(c.pszEncoding) + ", blocks after the failure: " + std::to_string(u32BlocksAfter));
            fs::create_directories(folder);
            const CSmallFileSystem card(folder, kCardBytes);
            SCOPED_TRACE(card.how());
            const std::string strFile = (folder / "audio.wav").string();
            // The first descriptor creates the file and takes the data; the second opens the same
            // file for the header. Each has its own file position, so rewriting the header does
            // not move the place where the next data goes. The order matters, since the second
            // open does not create the file.
            const int iFd = ::open(strFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const int iHeaderFd = ::open(strFile.c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(iFd, 0);
            ASSERT_GE(iHeaderFd, 0);
            const std::unique_ptr<CWaveFileCtrlBase> pWriter = c.fnMake();
            WAVE_CTRL_SETUP setup;
            setup.sampleRate = c.u32Rate;
            setup.format = c.eFormat;
            pWriter->setup(iHeaderFd, setup);
            ASSERT_TRUE(pWriter->writeHeaders(iFd));
            uint64_t u64Sample = 0;
            // Returns the writer's result, 1 for success. The index advances after a failure too,
            // as the audio keeps coming whatever the card does.
            const auto block = [&] {
                float af32[960];
                for (unsigned i = 0; i < 960; ++i)
                    af32[i] = 0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * double(u64Sample + i) / 96000.0));
                u64Sample += 960;
                return pWriter->writeChannelData(iFd, af32, 960);
            };
            unsigned u32Blocks = 0;
            // Runs up to the first block that fails. In 24 bits that is the 18th, whose 51840
            // bytes complete the third piece at 49152. ADPCM at 24 kHz needs about 400 blocks, so
            // 2000 is only reached if the card has no limit.
            while (u32Blocks < 2000 && block() == 1)
                ++u32Blocks;
            ASSERT_LT(u32Blocks, 2000u) << "the card never filled up";
            for (unsigned b = 0; b < u32BlocksAfter; ++b)
                (void)block();
            (void)pWriter->writeChannelData(iFd, nullptr, 0);  // the flush of the close
            ::close(iHeaderFd);
            ::close(iFd);

            // Data bytes by the file's length, the RIFF size and the data
            // size; the samples they hold; the longest run of zero samples
            // (PCM), where a gap in the file would show.
            const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
n = len(b) - 1024
tag = struct.unpack_from("<H", b, 20)[0]
print(n, struct.unpack_from("<I", b, 4)[0] - 1016, struct.unpack_from("<I", b, 1020)[0])
print(n // 256 * 505 if tag == 0x11 else n // struct.unpack_from("<H", b, 32)[0])
if tag == 1:
    s = [int.from_bytes(b[1024 + 3 * i:1027 + 3 * i], "little", signed=True) for i in range(n // 3)]
elif tag == 0xFFFE:
    s = struct.unpack_from("<%df" % (n // 4), b, 1024)
else:
    s = []
run = longest = 0
for x in s:
    run = run + 1 if x == 0 else 0
    longest = max(longest, run)
print(longest)
)",
                                                    {strFile});
            ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
            const std::vector<std::string> lines = splitLines(r.strOutput);
            ASSERT_EQ(lines.size(), 3u) << r.strOutput;
            std::istringstream sizes(lines[0]);
            uint64_t u64File = 0, u64Riff = 0, u64Data = 0;
            sizes >> u64File >> u64Riff >> u64Data;
            // The RIFF size, the data size and the length of the file must agree, so the header
            // has to be right even after a write that stopped partway.
            EXPECT_EQ(u64Riff, u64File);
            EXPECT_EQ(u64Data, u64File);
            // Without further blocks just the two whole pieces remain. With more blocks the test
            // sets only a lower bound, as there is still some room on the card.
            if (u32BlocksAfter == 0)
                EXPECT_EQ(u64Data, kWholeData);
            else
                EXPECT_GE(u64Data, kWholeData);
            EXPECT_EQ(runCommand("soxi -e " + shellQuoted(strFile) + " 2>/dev/null"), std::string(c.pszEncoding) + "\n");
            // In 24 bits 32768 bytes hold 10922 samples and two bytes over; the division in the
            // script drops them, and soxi has to arrive at the same count.
            EXPECT_EQ(runCommand("soxi -s " + shellQuoted(strFile) + " 2>/dev/null"), lines[1] + "\n");
            // The 1 kHz sine at 96 kHz is 0 at most once in a row.
            EXPECT_LE(std::stoi(lines[2]), 1) << "a gap of zeros in the file";
        }
}

// The 16 bytes of the recording's id: its chunk starts at 992 with an 8-byte head, and the data
// chunk follows at 1016.
std::string wsidOf(const std::string& strPath)
{
    return readFileBytes(strPath).substr(1000, 16);
}

// Checks both ways a split can go: at once for PCM, and at the next block edge for ADPCM, whose
// blocks cannot be cut.
TEST_F(CWaveFileTest, SplitsKeepTheRecordingIdAndLinkTheNextFolder)
{
    // PCM: at once. A later part in another folder leaves the link behind.
    auto pSetup = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96);
    pSetup->PathSetup.FolderStructure = CRecordingFolderStructure::NOISE_MONITORING;
    CRecordingWaveFile file;
    unsigned u32Notified = 0;
    // The comma counts the call and then returns false.
    file.setSplitNotification([&] { return ++u32Notified, false; });
    ASSERT_TRUE(file.openFile(*pSetup, true, false));
    ASSERT_TRUE(writeSine(file, 3, 1000.0, 0.1f));
    // Name and folder are saved now, because after the split the object describes the new part.
    const std::string strFirst = final(file);
    const std::string strFirstFolder = file.folderPath();
    auto pNext = audioSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96);
    pNext->PathSetup.FolderStructure = CRecordingFolderStructure::NOISE_MONITORING;
    // The other measurement index gives the new part a folder of its own, which is what calls for
    // a link.
    pNext->PathSetup.MeasIdx = 6;
    // The new part starts at the next sample to come; otherwise its first block would look like
    // one after a gap.
    pNext->SamplePos = m_u64Sample;
    file.fileSplittingRequest(*pNext);
    EXPECT_FALSE(file.isSplitPending());
    EXPECT_EQ(u32Notified, 1u);
    ASSERT_TRUE(file.isOpen());
    EXPECT_NE(file.folderPath(), strFirstFolder);
    ASSERT_TRUE(writeSine(file, 2, 1000.0, 0.1f));
    file.closeFile();
    EXPECT_EQ(wsidOf(strFirst), wsidOf(final(file)));
    // The link lies in the folder of the earlier part. Its text is relative to the project's
    // folder, and readLink() turns it back into the full folder path.
    const fs::path link = m_Root / (strFirstFolder + "/.nextfolder.wlnk");
    ASSERT_TRUE(fs::exists(link));
    const std::string strLink = readFileBytes(link);
    EXPECT_EQ(strLink.rfind("NoiseMonitoring/2024/06/", 0), 0u) << strLink;
    RecordingWaveLinkFile reader(strFirstFolder);
    std::string strFull;
    ASSERT_TRUE(reader.readLink(strFull));
    EXPECT_EQ(strFull, file.folderPath());

    // ADPCM with samples waiting: one more block goes into the old file.
    m_u64Sample = 0;
    auto pAdpcm = audioSetup(F::COMPRESSED_ADPCM, CRecordingAudioSampleRate::KHZ_24);
    CRecordingWaveFile adpcm;
    ASSERT_TRUE(adpcm.openFile(*pAdpcm, true, false));
    // 4800 input samples are 1200 at 24 kHz, two blocks of 505 and about 190 waiting, so the split
    // cannot happen yet. The four blocks written later bring 960 more, enough to complete the
    // third block and carry out the split.
    ASSERT_TRUE(writeSine(adpcm, 5, 1000.0, 0.1f));
    const std::string strOld = adpcm.pathname();
    auto pAdpcmNext = audioSetup(F::COMPRESSED_ADPCM, CRecordingAudioSampleRate::KHZ_24);
    pAdpcmNext->SamplePos = m_u64Sample;
    adpcm.fileSplittingRequest(*pAdpcmNext);
    EXPECT_TRUE(adpcm.isSplitPending()) << "samples wait for their block";
    ASSERT_TRUE(writeSine(adpcm, 4, 1000.0, 0.1f));
    EXPECT_FALSE(adpcm.isSplitPending());
    EXPECT_NE(adpcm.pathname(), strOld);
    EXPECT_FALSE(fs::exists(m_Root / (adpcm.folderPath() + "/.nextfolder.wlnk"))) << "the same folder has no link";
    adpcm.closeFile();
}

// A link is refused if it is absolute or climbs out of the folder, also when the climb comes after
// a valid beginning.
TEST_F(CWaveFileTest, LinksFromTheMediumStayInsideTheProjectsFolder)
{
    const std::string strFolder = std::string(kStreamMount) + CRecordingPath::getRootFolder() + "/NoiseMonitoring/2024/06/a";
    fs::create_directories(m_Root / strFolder);
    for (const char* pszText : {"/etc", "NoiseMonitoring/../../x", "..", "a/../../b"})
    {
        SCOPED_TRACE(pszText);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before it is read; each round overwrites the last one.
        std::ofstream(m_Root / (strFolder + "/.nextfolder.wlnk")) << pszText;
        RecordingWaveLinkFile link(strFolder);
        // Starts with text, so the check below shows that a refused link also clears the result.
        std::string strFull = "x";
        EXPECT_FALSE(link.readLink(strFull));
        EXPECT_TRUE(strFull.empty());
    }
}

// Checks two setups that do not lead to a normal audio file: one is refused, the other is recorded
// in a temporary place and moved later.
TEST_F(CWaveFileTest, TheLegacyFormatLeavesNoFileAndAVoiceNoteWaitsForItsMeasurement)
{
    auto pLegacy = audioSetup(F::COMPRESSED_4BIT, CRecordingAudioSampleRate::KHZ_24);
    CRecordingWaveFile file;
    EXPECT_FALSE(file.openFile(*pLegacy, true, false));
    EXPECT_EQ(m_Log.count(CRIT, "Legacy audio fromat setup COMPRESSED_4BIT used: aborted"), 1u);
    EXPECT_FALSE(fs::exists(m_Root / file.pathname()));

    auto pNote = audioSetup(F::FLOAT_32BIT, CRecordingAudioSampleRate::KHZ_96);
    // The wave type outranks the requested format: float at 96 kHz is asked for, and 24 kHz ADPCM
    // comes out.
    pNote->WaveType = CRecordingWaveType::VOICE_MIC;
    CRecordingWaveFile note;
    ASSERT_TRUE(note.openFile(*pNote, true, false));
    EXPECT_EQ(note.fileName(), "VoiceNote.wav");
    EXPECT_NE(note.folderPath().find("/.rectemp"), std::string::npos);
    m_u64Sample = 0;
    // The rate of 48000 sets the phase step of the sine, so that it is 1 kHz for input at 48 kHz.
    ASSERT_TRUE(writeSine(note, 100, 1000.0, 0.3f, 48000));
    note.closeFile();
    EXPECT_EQ(runCommand("soxi -r " + shellQuoted(final(note))), "24000\n");
    EXPECT_EQ(runCommand("soxi -e " + shellQuoted(final(note))), "IMA ADPCM\n");
    // A static member, so the name is shared by all objects of the class; it is copied here before
    // the move.
    const std::string strDestination = CRecordingWaveFile::m_voicenote_destination_filename;
    EXPECT_NE(strDestination.find("VoiceNote"), std::string::npos);
    ASSERT_TRUE(note.moveTemporaryVoiceMicWaveFileToDestination(pNote->PathSetup));
    EXPECT_FALSE(fs::exists(final(note)));
    EXPECT_FALSE(fs::exists(m_Root / note.folderPath())) << "the temporary folder goes with it";
    // The same path setup as for the move leads to the same folder, where the note has to be found
    // under its new name.
    CRecordingPath destination(pNote->PathSetup);
    destination.createRecordingPath();
    EXPECT_TRUE(fs::exists(m_Root / (std::string(destination.path()) + "/" + strDestination)));
}
}  // namespace
}  // namespace wave_file_test
}  // namespace zeltest
