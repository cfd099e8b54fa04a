// The level-log and report stream files on real files: block sizes, the two
// parts of a log block in either order, report blocks, the write cache and
// the header that must agree with what is on disk; and the signal filter and
// records that a stream request gets from such a file.

#include "recording/NMStreamingRecordingFile.h"
#include "recording/StreamDataFilter.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/resource.h>

namespace zeltest
{
namespace nm_stream_writer_test
{
namespace
{
namespace fs = std::filesystem;
using namespace NMRecFileTypes;
using T = CSlmLevelType;
using DS = CDataStreamSignal;

// The order matters: a block stores its levels in the order of this list, so LAEQ is value 0, LCEQ
// value 3 and LZFMAX value 9. Ten 16-bit values after the 20-byte start of a log block give the
// 40-byte block that the cache test counts with.
const std::initializer_list<uint32_t> kTenLevels = {T::LAEQ, T::LAFMAX, T::LAFMIN, T::LCEQ, T::LCPEAKMAX,
                                                    T::LZEQ, T::LASMAX, T::LAE, T::LCFMAX, T::LZFMAX};

// Gives every level slot its own value, so that a swapped or shifted slot shows in the file. With
// base 60.0, slot 0 holds 60.0 and slot 9 holds 60.9, which are stored in tenths as 600 and 609.
// The slots follow the order of the setup's signals and are not indexed by level type.
CRecordingSlmWbData::SData levelRow(uint32_t u32ElapsedMs, float f32Base)
{
    CRecordingSlmWbData::SData d{};
    d.ElapsedMs = u32ElapsedMs;
    d.Interval = 100;
    for (unsigned i = 0; i < CRecordingSlmWbData::LEVELS_N; ++i)
        d.Levels[i] = f32Base + 0.1f * static_cast<float>(i);
    return d;
}

// The four spectra start 5 or 10 dB apart and rise 1 dB per band, so a stored number tells both
// its spectrum and its band. For a 12-band setup, 510 can be read as band 11 of Spectrum1, which
// starts at 40.
std::unique_ptr<CRecordingSlmSpectrumData::SData> spectrumRow(uint32_t u32ElapsedMs)
{
    auto p = std::make_unique<CRecordingSlmSpectrumData::SData>();
    p->ElapsedMs = u32ElapsedMs;
    for (unsigned b = 0; b < SLM_SPECTRUM_BANDS_N; ++b)
    {
        p->Spectrum1[b] = 40.0f + b;
        p->Spectrum2[b] = 30.0f + b;
        p->Spectrum3[b] = 50.0f + b;
        p->Spectrum4[b] = 45.0f + b;
    }
    return p;
}

// Each test gets its own temporary root with the stream mount in it. The files report path names
// below that root, so a test has to pass them through real() before it touches the disk. The
// captured log lets tests count assertion messages, which are logged and do not end the process.
class CNMStreamWriterTest : public testing::Test
{
protected:
    CNMStreamWriterTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
    }

    fs::path real(const std::string& strPath) const { return m_Root / strPath; }

    // Python's reading of the header fields that must agree with the data.
    std::string headerCounts(const fs::path& path)
    {
        // Prints file size, RIFF size at offset 4, block count at 2088, data size at 4092 and
        // block size at 22, in that order. The RIFF size leaves out the first 8 bytes of the file,
        // hence 20472 for a file of 20480 bytes. Reading with Python checks the bytes on disk
        // independently of the C++ header struct.
        const SPythonResult r = runPythonScript(R"(
import os, struct, sys
b = open(sys.argv[1], "rb").read()
print(os.path.getsize(sys.argv[1]), struct.unpack_from("<I", b, 4)[0], struct.unpack_from("<I", b, 2088)[0],
      struct.unpack_from("<I", b, 4092)[0], struct.unpack_from("<H", b, 22)[0])
)",
                                                {path.string()});
        EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
        return r.strOutput;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
};

// A block is a fixed start of 20 bytes for a log or 24 for a report, followed by 2 bytes per
// value. Bands per spectrum are 12, 36, 66 and 132 for whole, third, sixth and twelfth octaves.
// Thus ten levels and three third-octave spectra make 20 + 2 * (10 + 108) = 256 bytes.
TEST_F(CNMStreamWriterTest, BlockSizesFollowSignalsSpectraAndNoiseLocator)
{
    struct SCase
    {
        const char* pszName;
        bool bReport;
        uint32_t u32Mode;
        uint32_t u32Resolution;
        bool bNoiseLoc;
        unsigned u32Expected;
    };
    // Log and report treat the same setup differently. The noise locator adds 32 values to a log
    // block (42 instead of 10) but nothing to a report block, as the last case shows. LEQ_INST
    // stores two spectra in a log and one in a report, while ALL means 4 spectra in a log and 11
    // in a report.
    const SCase cases[] = {
        {"log, levels only", false, CRecordingSpectrum::NO, CTwelfthSpectrumOctRes::OCT_1_1, false, 40},
        {"log, eq min max in thirds", false, CRecordingSpectrum::LEQ_LMAX_LMIN, CTwelfthSpectrumOctRes::OCT_1_3, false,
         20 + 2 * (10 + 3 * 36)},
        {"log, eq inst", false, CRecordingSpectrum::LEQ_INST, CTwelfthSpectrumOctRes::OCT_1_1, false, 20 + 2 * (10 + 2 * 12)},
        {"log, all in twelfths", false, CRecordingSpectrum::ALL, CTwelfthSpectrumOctRes::OCT_1_12, false,
         20 + 2 * (10 + 4 * 132)},
        {"log with noise locator", false, CRecordingSpectrum::NO, CTwelfthSpectrumOctRes::OCT_1_1, true, 20 + 2 * 42},
        {"report, levels only", true, CRecordingSpectrum::NO, CTwelfthSpectrumOctRes::OCT_1_1, false, 24 + 2 * 10},
        {"report, eq inst is eq", true, CRecordingSpectrum::LEQ_INST, CTwelfthSpectrumOctRes::OCT_1_1, false,
         24 + 2 * (10 + 12)},
        {"report, all", true, CRecordingSpectrum::ALL, CTwelfthSpectrumOctRes::OCT_1_6, true, 24 + 2 * (10 + 11 * 66)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        auto pSetup = makeNoiseMonitoringSetup(kTenLevels);
        pSetup->RecordingSpectra = c.u32Mode;
        pSetup->SpectrumOctRes = c.u32Resolution;
        if (c.bNoiseLoc)
        {
            pSetup->HwSetup.NoiseLocInfo.ErrorCode = CNoiseLocErrorCode::OK;
            pSetup->HwSetup.NoiseLocInfo.Type = CNoiseLocType::KT9;
        }
        std::unique_ptr<CNMStreamingRecordingFile> pFile;
        if (c.bReport)
            pFile = std::make_unique<CNMStreamingSlmReportFile>();
        else
            pFile = std::make_unique<CNMStreamingSlmLogFile>();
        EXPECT_EQ(pFile->evaluateDataBlockSize(valueCodingU16, *pSetup), c.u32Expected);
    }
    // This must be checked before the oversized setup below, which logs an assertion on purpose.
    EXPECT_EQ(m_Log.count("Assertion"), 0u);

    // By the sizes above, this setup asks for 1500 levels and 11 * 132 = 1452 spectrum values,
    // 2952 in total. The call logs its assertion once and still returns, so the result is ignored
    // and the log line is what counts.
    auto pHuge = makeNoiseMonitoringSetup(kTenLevels);
    pHuge->NumOfSignals = 1500;
    pHuge->RecordingSpectra = CRecordingSpectrum::ALL;
    pHuge->SpectrumOctRes = CTwelfthSpectrumOctRes::OCT_1_12;
    CNMStreamingSlmReportFile report;
    report.evaluateDataBlockSize(valueCodingU16, *pHuge);
    EXPECT_EQ(m_Log.count("totalValues <= maxValuesInDataBlock"), 1u);
}

// Levels and spectra of one row arrive in separate calls and are joined into one block. The first
// part is held back, whichever it is, and the block count rises when its partner with the same
// elapsed time comes in.
TEST_F(CNMStreamWriterTest, TheTwoPartsOfALogBlockGiveTheSameBlockInEitherOrder)
{
    auto pSetup = makeNoiseMonitoringSetup(kTenLevels);
    pSetup->RecordingSpectra = CRecordingSpectrum::LEQ_LMAX_LMIN;
    CRecordingSlmWbData::SData wb = levelRow(1000, 60.0f);
    // Paused and the markers share the flags word at offset 4 of the block. The expected 0x810001
    // has bits 0, 16 and 23 set: bit 0 for Paused, and bits 16 and 23 for markers 0 and 7, which
    // lie equally far apart.
    wb.Paused = 1;
    wb.MarkerLabels.Markers[0] = 1;
    wb.MarkerLabels.Markers[7] = 1;
    // Gives the six level range bytes the pattern 0, 1, 2, 0, 1, 2 at offsets 12 to 17 of the
    // block. The spectrum's own range value, 2, follows at offset 18, and byte 19 stays 0.
    for (unsigned i = 0; i < 6; ++i)
        wb.RangeViolations[i] = i % 3;
    auto pSpectrum = spectrumRow(1000);
    pSpectrum->RangeViolation = 2;

    std::string aBlocks[2];
    for (int order = 0; order < 2; ++order)
    {
        // A new file object per order makes sure that no half-joined row from the first pass can
        // complete a block in the second.
        CNMStreamingSlmLogFile file;
        ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
        if (order == 0)
        {
            EXPECT_TRUE(file.writeDatarow(10, wb, *pSetup));
            EXPECT_EQ(file.blockCount(), 0u) << "waits for the spectrum part";
            EXPECT_TRUE(file.writeDatarow(*pSpectrum));
        }
        else
        {
            EXPECT_TRUE(file.writeDatarow(*pSpectrum));
            EXPECT_EQ(file.blockCount(), 0u) << "waits for the level part";
            EXPECT_TRUE(file.writeDatarow(10, wb, *pSetup));
        }
        EXPECT_EQ(file.blockCount(), 1u);
        file.closeFile();
        // Keeps the data that follows the 4096-byte header, so the final comparison concerns the
        // blocks alone and not header fields that belong to one file.
        aBlocks[order] = readFileBytes(real(file.finalPathname())).substr(4096);
        // The block takes 20 + 2 * (10 + 3 * 12) = 112 bytes. After the ten levels, values 10 to
        // 21 are eq, 22 to 33 min and 34 to 45 max: the stored order is eq, min, max, although the
        // mode is named LEQ_LMAX_LMIN. The script picks first and last values of these runs to pin
        // down their borders.
        const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()[4096:]
offset, flags, zero = struct.unpack_from("<III", b, 0)
print(len(b), offset, hex(flags), zero, list(b[12:19]), b[19])
v = struct.unpack_from("<46H", b, 20)
print(v[0], v[9], v[10], v[10 + 11], v[10 + 12], v[10 + 24], v[10 + 35])
)",
                                                {real(file.finalPathname()).string()});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        // In tenths: levels 60.0 + 0.1 i; spectra eq 40 + b, min 30 + b, max 50 + b dB.
        EXPECT_EQ(r.strOutput, "112 1000 0x810001 0 [0, 1, 2, 0, 1, 2, 2] 0\n600 609 400 510 300 500 610\n");
    }
    EXPECT_EQ(aBlocks[0], aBlocks[1]);
}

// One level and eight groups of four values, seven octave bands and then the broadband result,
// make 33 values and a block of 20 + 66 = 86 bytes. A group holds Lp, Li, azimuth and elevation in
// tenths, so band 4 starts at value 1 + 3 * 4 = 13.
TEST_F(CNMStreamWriterTest, ANoiseLocatorLogCarriesItsEightGroupsAsLevelsAndAngles)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    pSetup->HwSetup.NoiseLocInfo.ErrorCode = CNoiseLocErrorCode::OK;
    pSetup->HwSetup.NoiseLocInfo.Type = CNoiseLocType::KT9;
    CRecordingSlmWbData::SData wb = levelRow(2000, 50.0f);
    CNoiseLocResults::SData& nl = wb.NoiseLocResults;
    for (unsigned b = 0; b < 7; ++b)
    {
        nl.Octaves.Lp.Levels[b] = 70.0f + b;
        nl.Octaves.Li.Levels[b] = 60.0f + b;
        // Subtracting from 0.0f gives band 0 an elevation of plain +0.0, where -5.0f * b would
        // give -0.0. Its stored value is 32768, since an elevation has the top bit set even when
        // the angle is zero.
        nl.Octaves.Directions.Directions[b] = {10.0f * b, 0.0f - 5.0f * b};
    }
    // The direction comes first here, then Li 65.5 and Lp 75.5, while the file stores Lp before
    // Li. The elevation -12.3 becomes -123 tenths; in the low 15 bits that is 0x8000 - 123 =
    // 0x7F85, and with the top bit set the word is 0xFF85.
    nl.Broadband = {{271.4f, -12.3f}, 65.5f, 75.5f};
    CNMStreamingSlmLogFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_TRUE(file.writeDatarow(1, wb, *pSetup));
    file.closeFile();
    const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()[4096:]
v = struct.unpack_from("<33H", b, 20)
print(len(b), v[0], v[1:5], v[13:17], v[29:33])
)",
                                            {real(file.finalPathname()).string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    // Band 4 (index 3): Lp 73.0, LI 63.0, azimuth 30.0, elevation -15.0 in range 1.
    EXPECT_EQ(r.strOutput, "86 500 (700, 600, 0, 32768) (730, 630, 300, " + std::to_string(0x8000 | (0x8000 - 150)) +
                               ") (755, 655, 2714, " + std::to_string(0x8000 | 0x7F85) + ")\n");
}

// A report block starts with the offset of its period from the setup's start and the period's
// duration, both in milliseconds. With two levels and one 12-band spectrum it takes 24 + 2 * (2 +
// 12) = 52 bytes.
TEST_F(CNMStreamWriterTest, AReportBlockCarriesItsStartAndDurationAndTheDescriptionItsOffsets)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ, T::LCPEAKMAX});
    pSetup->RecordingSpectra = CRecordingSpectrum::LEQ;
    auto pResult = std::make_unique<CSlmResult::SData>();
    pResult->Setup = *pSetup;
    // Unlike a log row, a result is indexed by level type. The writer has to pick the values out
    // in the setup's signal order, which is why 713 and 999 become values 0 and 1 of the block.
    pResult->WbData.Levels[T::LAEQ] = 71.3f;
    pResult->WbData.Levels[T::LCPEAKMAX] = 99.9f;
    pResult->SpectrumData.Spectra[CSlmSpectrumSignalSelect::EQ].Band[0] = 33.3f;
    CNMStreamingSlmReportFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    for (unsigned i = 0; i < 3; ++i)
    {
        // The first period is 65 s long and the others 60 s, so the starts lie at 0, 65000 and
        // 125000 ms without a gap. Uneven periods prove that the offsets come from the start times
        // and not from the block index times a fixed length.
        pResult->Setup.GeneralSetup.StartTime = pSetup->GeneralSetup.StartTime + 60000 * i + (i > 0 ? 5000 : 0);
        pResult->WbData.ElapsedMs = i == 0 ? 65000 : 60000;
        pResult->SpectrumData.ElapsedMs = pResult->WbData.ElapsedMs;
        EXPECT_TRUE(file.writeDatarow(*pResult));
    }
    file.closeFile();
    // Besides the blocks, this reads four words of the description chunk. The first two are the
    // start of the last period, 125000, and its end, 125000 + 60000 = 185000. Bytes 8 to 23 of a
    // block must be zero.
    const SPythonResult r = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
d = 2096
print(struct.unpack_from("<H", b, 22)[0], struct.unpack_from("<I", b, 2088)[0],
      struct.unpack_from("<III", b, d + 1168), struct.unpack_from("<I", b, d + 1180)[0])
for k in range(3):
    o = 4096 + 52 * k
    print(struct.unpack_from("<II", b, o), b[o + 8:o + 24] == bytes(16), struct.unpack_from("<3H", b, o + 24))
)",
                                            {real(file.finalPathname()).string()});
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_EQ(r.strOutput,
              "52 3 (125000, 185000, 3600000) 65000\n"
              "(0, 65000) True (713, 999, 333)\n"
              "(65000, 60000) True (713, 999, 333)\n"
              "(125000, 60000) True (713, 999, 333)\n");
    EXPECT_EQ(m_Log.count("Assertion"), 0u);
}

// Rows are collected in a cache that goes out in pieces of 16384 bytes, by age, or at closing. A
// piece need not end at a block border, so after a write the header's block count can be lower
// than the number of rows accepted.
TEST_F(CNMStreamWriterTest, TheCacheReachesTheDiskInPiecesAndTheHeaderAgreesWithTheDisk)
{
    auto pSetup = makeNoiseMonitoringSetup(kTenLevels);
    CNMStreamingSlmLogFile file;
    uint64_t u64Now = 1000;
    // The lambda holds a reference, so changing u64Now moves the file's clock, which counts in
    // seconds. The age limit can then be tested without waiting.
    file.setMonotonicClock([&] { return u64Now; });
    ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    // While it is open, the file has a working name that differs from its final one. The path is
    // taken now because closing removes the file from this name.
    const fs::path hidden = real(file.pathname());
    // 409 rows of 40 bytes make 16360 bytes, 24 short of a full piece, so the disk still holds
    // nothing but the header.
    for (unsigned i = 1; i <= 409; ++i)
        ASSERT_TRUE(file.writeDatarow(10, levelRow(1000 * i, 40.0f), *pSetup));
    EXPECT_EQ(fs::file_size(hidden), 4096u) << "16360 bytes wait in the cache";
    ASSERT_TRUE(file.writeDatarow(10, levelRow(410000, 40.0f), *pSetup));
    // 16400 bytes: one piece of 16384 goes out, 16 stay. The header counts
    // the 409 blocks that are whole on disk, not the 410 written.
    EXPECT_EQ(headerCounts(hidden), "20480 20472 409 16384 40\n");

    // Old data go out after 900 s, not at 900 s.
    for (unsigned i = 411; i <= 420; ++i)
        ASSERT_TRUE(file.writeDatarow(10, levelRow(1000 * i, 40.0f), *pSetup));
    // The last piece went out at clock 1000. At 1900 the row is added to the cache and the size on
    // disk stays the same; 456 bytes are then waiting. The next row, written at 1901, takes
    // everything out with it. The age is looked at when a row is written, so moving the clock
    // alone changes nothing.
    u64Now += 900;
    ASSERT_TRUE(file.writeDatarow(10, levelRow(421000, 40.0f), *pSetup));
    EXPECT_EQ(fs::file_size(hidden), 20480u);
    u64Now += 1;
    ASSERT_TRUE(file.writeDatarow(10, levelRow(422000, 40.0f), *pSetup));
    EXPECT_EQ(headerCounts(hidden), std::to_string(4096 + 422 * 40) + " " + std::to_string(4088 + 422 * 40) +
                                        " 422 16880 40\n");

    // These eight rows are 320 bytes, too few for a piece and too young for the age limit. They
    // reach the disk because closeFile writes out the rest before the file gets its final name.
    for (unsigned i = 423; i <= 430; ++i)
        ASSERT_TRUE(file.writeDatarow(10, levelRow(1000 * i, 40.0f), *pSetup));
    file.closeFile();
    EXPECT_FALSE(fs::exists(hidden));
    EXPECT_EQ(headerCounts(real(file.finalPathname())),
              std::to_string(4096 + 430 * 40) + " " + std::to_string(4088 + 430 * 40) + " 430 17200 40\n");
}

TEST_F(CNMStreamWriterTest, ASecondDescriptorThatCannotOpenLeavesNoFile)
{
    auto pSetup = makeNoiseMonitoringSetup(kTenLevels);
    CNMStreamingSlmLogFile file;
    // The descriptors after the next free one are refused: the data
    // descriptor opens, the header descriptor does not.
    const int iProbe = ::dup(0);
    ASSERT_GE(iProbe, 0);
    ::close(iProbe);
    rlimit old{};
    ::getrlimit(RLIMIT_NOFILE, &old);
    rlimit tight = old;
    // The limit is one above the highest descriptor number allowed. If the probe got 5, the limit
    // becomes 6: number 5 can still be opened and number 6 is refused. Lowering just the soft
    // limit lets the process raise it again afterwards.
    tight.rlim_cur = static_cast<rlim_t>(iProbe + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The result is kept and checked later, because the limit holds for the whole process and has
    // to be restored before anything else needs a descriptor.
    const bool bOpened = file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH);
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_FALSE(bOpened);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(fs::exists(real(file.pathname())));
    EXPECT_FALSE(fs::exists(real(file.finalPathname())));
}

// The header of a written level log, as a stream reads it.
RIFF_NMSD_HEADER nationalizedHeaderOf(const fs::path& path)
{
    RIFF_NMSD_HEADER h{};
    // The copy below takes sizeof(h) bytes, so the file must be at least as long as the header
    // struct.
    const std::string strBytes = readFileBytes(path);
    std::memcpy(&h, strBytes.data(), sizeof(h));
    h.nmsd_header_version_update();
    // A non-fatal check is needed here, because the fatal GoogleTest assertions work only in
    // functions that return void.
    EXPECT_EQ(CNMStreamingRecordingFile::nationalizeDescriptionChunk(h.descr.nmsd.descr, "Log"), 1);
    return h;
}

// Builds a request from pairs of signal and index. The index is a band number counted from 1 for
// the OCT_BAND signals, and the tests pass 0 for signals without a band. Zero-initializing the
// struct matters, since NumOfSignals is also the write position. The list must fit the Signals
// array.
CDataStreamSignalSelect::SData selection(std::initializer_list<std::pair<uint32_t, int32_t>> signals)
{
    CDataStreamSignalSelect::SData s{};
    for (const auto& [signal, index] : signals)
        s.Signals[s.NumOfSignals++] = {signal, index};
    return s;
}

// The locator turns a request into filter entries, each giving a position and a count in 16-bit
// values from the first value of a block, not in bytes. Seven signals are asked for and six come
// back, because a binary request drops a signal that the file does not have.
TEST_F(CNMStreamWriterTest, TheFilterFindsEachRequestedSignalInTheBlock)
{
    auto pSetup = makeNoiseMonitoringSetup(kTenLevels);
    pSetup->RecordingSpectra = CRecordingSpectrum::LEQ;
    pSetup->SpectrumVisualize[0] = CSlmSpectrumFwtwVisualize::A;
    pSetup->HwSetup.NoiseLocInfo.ErrorCode = CNoiseLocErrorCode::OK;
    pSetup->HwSetup.NoiseLocInfo.Type = CNoiseLocType::KT9;
    CNMStreamingSlmLogFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    // No row is written: the header alone describes the block layout, and that is what the filter
    // is made from.
    file.closeFile();
    const RIFF_NMSD_HEADER h = nationalizedHeaderOf(real(file.finalPathname()));

    CStreamDataFilter filter;
    ASSERT_EQ(CStreamSignalLocator::createStreamSignalFilter(
                  filter,
                  selection({{DS::LCEQ, 0}, {DS::OCT_BAND_AEQ, 2}, {DS::OCT_BAND_NL, 3}, {DS::NL_AZ, 0},
                             {DS::OCT_BAND_NL_EL, 7}, {DS::OCT_AEQ, 0}, {DS::OCT3_AEQ, 0}}),
                  h, false),
              0);
    struct SExpected
    {
        uint32_t signal;
        int position;
        unsigned count;
        uint32_t representation;
    };
    // 10 levels, then the 32 noise-locator values (7 bands, broadband), then
    // the spectrum of 12 bands; the third-octave spectrum is not in the file.
    const SExpected expected[] = {
        {DS::LCEQ, 3, 1, 0},          {DS::OCT_BAND_AEQ, 42 + 1, 1, 0}, {DS::OCT_BAND_NL, 10 + 8, 4, 1},
        {DS::NL_AZ, 10 + 28 + 2, 1, 2}, {DS::OCT_BAND_NL_EL, 10 + 24 + 3, 1, 2}, {DS::OCT_AEQ, 42, 12, 0},
    };
    ASSERT_EQ(filter.entries(), std::size(expected));
    for (unsigned i = 0; i < filter.entries(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(filter.entry(i).signal, expected[i].signal);
        EXPECT_EQ(filter.entry(i).position, expected[i].position);
        EXPECT_EQ(filter.entry(i).count, expected[i].count);
        EXPECT_EQ(filter.entry(i).representation.kind, expected[i].representation);
    }
    // A binary record is an 8-byte time and 2 bytes per value: 20 values give 48 bytes.
    EXPECT_EQ(filter.recordSize(), 8u + 2 * (1 + 1 + 4 + 1 + 1 + 12));
    EXPECT_EQ(CStreamDataFilter::getStreamSignalNameText(DS::OCT_BAND_AEQ, 5), "OCT5_AEQ");
    EXPECT_EQ(filter.createSignalNameString(true), "LCEQ|OCT2_AEQ|OCT3_NL|NL_AZ|OCT7_NL_EL|OCT_AEQ");

    // The same request as text keeps the missing spectrum as undefined values.
    CStreamDataFilter text;
    // In text mode the missing third-octave spectrum keeps its 36 columns, so the columns after it
    // stay where the client expects them.
    ASSERT_EQ(CStreamSignalLocator::createStreamSignalFilter(text, selection({{DS::OCT3_AEQ, 0}, {DS::LAEQ, 0}}), h,
                                                             true),
              0);
    ASSERT_EQ(text.entries(), 2u);
    EXPECT_EQ(text.entry(0).position, CStreamDataFilter::NOT_IN_FILE);
    EXPECT_EQ(text.entry(0).count, 36u);

    // Band numbers outside the file's bands are not available, whatever the
    // request says; a count above 96 reads 96 entries.
    CStreamDataFilter bands;
    // Of these five, just the last names an existing band: 12 is the highest octave band, stored
    // at 42 + 11. Bands 0 and 13 lie just outside its range, 8 is one past the seven noise-locator
    // bands, and -1 must not turn into a position before the block.
    CDataStreamSignalSelect::SData wild =
        selection({{DS::OCT_BAND_AEQ, 0}, {DS::OCT_BAND_AEQ, 13}, {DS::OCT_BAND_NL, 8}, {DS::OCT_BAND_NL_LP, -1},
                   {DS::OCT_BAND_AEQ, 12}});
    // One usable signal is enough for success. The result is -1 when nothing is left, as with the
    // empty and the third-octave request at the end.
    EXPECT_EQ(CStreamSignalLocator::createStreamSignalFilter(bands, wild, h, false), 0);
    ASSERT_EQ(bands.entries(), 1u);
    EXPECT_EQ(bands.entry(0).position, 42 + 11);
    wild.NumOfSignals = 100000;
    EXPECT_EQ(CStreamSignalLocator::createStreamSignalFilter(bands, wild, h, false), 0);

    EXPECT_EQ(CStreamSignalLocator::createStreamSignalFilter(bands, selection({}), h, false), -1);
    EXPECT_EQ(CStreamSignalLocator::createStreamSignalFilter(bands, selection({{DS::OCT3_AEQ, 0}}), h, false), -1);
}

TEST_F(CNMStreamWriterTest, RecordsAndTheBeginHeaderInBinaryAndText)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    pSetup->HwSetup.NoiseLocInfo.ErrorCode = CNoiseLocErrorCode::OK;
    pSetup->HwSetup.NoiseLocInfo.Type = CNoiseLocType::KT9;
    CNMStreamingSlmLogFile file;
    ASSERT_TRUE(file.openFile(*pSetup, true, CFileCtrlBase::FLAG_NO_PUSH));
    CRecordingSlmWbData::SData wb = levelRow(3000, 55.0f);
    // Octave band 2 is index 1. The negative zero stands for an undefined level: it comes out as
    // 65535 in binary and as "-.-" in text. The azimuth 359.96 rounds to 3600 tenths, or 360 in
    // text, and does not wrap to 0.
    wb.NoiseLocResults.Octaves.Lp.Levels[1] = 62.5f;
    wb.NoiseLocResults.Octaves.Li.Levels[1] = -0.0f;
    wb.NoiseLocResults.Octaves.Directions.Directions[1] = {359.96f, -12.3f};
    ASSERT_TRUE(file.writeDatarow(1, wb, *pSetup));
    file.closeFile();
    const std::string strFile = readFileBytes(real(file.finalPathname()));
    const RIFF_NMSD_HEADER h = nationalizedHeaderOf(real(file.finalPathname()));
    // Points at the first block, right behind the header. The pointer goes into strFile, which
    // therefore has to stay alive and unchanged while records are built.
    const auto* pBlock = reinterpret_cast<const uint8_t*>(strFile.data() + 4096);

    const auto sel = selection({{DS::LAEQ, 0}, {DS::OCT_BAND_NL, 2}});
    for (const bool bText : {false, true})
    {
        SCOPED_TRACE(bText);
        CStreamDataFilter filter;
        ASSERT_EQ(CStreamSignalLocator::createStreamSignalFilter(filter, sel, h, bText), 0);
        char acRecord[2048];
        // The 20 is the offset of the first value in a log block, after the times, flags and range
        // bytes.
        const unsigned n = filter.buildRecord(pBlock, h.dfmt.blockSize, 20, 1717416003000LL, 0, bText, acRecord,
                                              sizeof(acRecord));
        char acBegin[2048];
        const unsigned nBegin = CStreamSignalLocator::buildBeginHeader(filter, 1717416000000LL, 1000, bText, acBegin,
                                                                       sizeof(acBegin));
        if (bText)
        {
            EXPECT_EQ(std::string(acRecord, n), "1717416003000;55.0|62.5|-.-|360|-12");
            EXPECT_EQ(std::string(acBegin, nBegin), "1717416000000;1000;5;LAEQ|OCT2_NL");
            continue;
        }
        const std::string strRecord(acRecord, n);
        const std::string strBegin(acBegin, nBegin);
        // The record is 8 + 5 * 2 = 18 bytes, and this size also stands in the begin header next
        // to the 5 values. The begin header takes 32 fixed bytes, 4 for each of the 2 signals and
        // 12 for the names, 52 in all. Names are separated by a blank here and by "|" in text.
        const SPythonResult r = runPythonScript(R"(
import struct, sys
rec = bytes.fromhex(sys.argv[1]); beg = bytes.fromhex(sys.argv[2])
print(len(rec), struct.unpack_from("<q5H", rec))
print(len(beg), struct.unpack_from("<qIIIIII", beg), struct.unpack_from("<4H", beg, 32), beg[40:].decode())
)",
                                                {[&] {
                                                     // Binary data contain zero bytes, which a
                                                     // command-line argument cannot carry, so they travel
                                                     // as hex digits. Reading them as unsigned char keeps
                                                     // bytes above 127 from giving a negative index into
                                                     // the digit string.
                                                     std::string s;
                                                     for (unsigned char c : strRecord)
                                                         s += "0123456789abcdef"[c >> 4], s += "0123456789abcdef"[c & 15];
                                                     return s;
                                                 }(),
                                                 [&] {
                                                     std::string s;
                                                     for (unsigned char c : strBegin)
                                                         s += "0123456789abcdef"[c >> 4], s += "0123456789abcdef"[c & 15];
                                                     return s;
                                                 }()});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        EXPECT_EQ(r.strOutput, "18 (1717416003000, 550, 625, 65535, 3600, " + std::to_string(0xFF85) +
                                   ")\n"
                                   "52 (1717416000000, 1000, 5, 18, 0, 0, 2) (" +
                                   std::to_string(DataStreamSignal.getIdFromEnum(DS::LAEQ)) + ", 0, " +
                                   std::to_string(DataStreamSignal.getIdFromEnum(DS::OCT_BAND_NL)) +
                                   ", 0) LAEQ OCT2_NL\n");
    }
}

// Tries both sides of each limit. A binary record of 995 values takes 8 + 1990 = 1998 bytes, so
// the limit is reached before the record alone would fill 2048 bytes.
TEST(CStreamDataFilterTest, TheRecordBufferLimitsTheValuesOfARequest)
{
    struct SCase
    {
        unsigned values;
        bool bText;
        bool bFits;
    };
    // Binary records leave room for 28 values of header in 2048 bytes; text
    // records hold 278 values.
    for (const SCase& c : {SCase{995, false, true}, SCase{996, false, false}, SCase{1000, false, false},
                           SCase{278, true, true}, SCase{279, true, false}})
    {
        SCOPED_TRACE(c.values);
        CStreamDataFilter filter;
        filter.reset(false);
        // Splits the count into entries of at most 36 values: 995 becomes 27 full entries and one
        // of 23. They share position 0, because the check depends on how many values there are and
        // not on where they lie.
        for (unsigned left = c.values; left > 0;)
        {
            const unsigned n = std::min(left, 36u);
            filter.addSignal(DS::OCT3_AEQ, 0, 0, n, CStreamDataFilter::m_stdDataRepresentation);
            left -= n;
        }
        EXPECT_EQ(filter.values(), c.values);
        EXPECT_EQ(CStreamSignalLocator::checkBlockSizeWithBufferSize(filter, c.bText), c.bFits);
    }
}
}  // namespace
}  // namespace nm_stream_writer_test
}  // namespace zeltest
