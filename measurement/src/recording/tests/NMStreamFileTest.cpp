// The noise-monitoring stream file format: the header region a level-meter
// setup gives, read back by Python's struct module; the 16-bit value codings;
// the upgrade of older headers; the checks and the nationalization of a read
// description; the names of the recorded signals.

#include "recording/NMStreamFile.h"
#include "recording/NMStreamingRecordingFile.h"
#include "recording/RecordingSignalNames.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeltest
{
namespace nm_stream_file_test
{
namespace
{
namespace fs = std::filesystem;
using namespace NMRecFileTypes;
using T = CSlmLevelType;

// Each test gets a fresh temporary root and log capture. Members are constructed before the
// constructor body runs, so the root already exists when the folders are made.
class CNMStreamFileTest : public testing::Test
{
protected:
    CNMStreamFileTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        // The id is static, so it is shared by all files written in the process. The bytes 0xA0 to
        // 0xAF come back from the MEID chunk as a0a1 to af, so a swapped or shifted byte would
        // show.
        for (unsigned i = 0; i < 16; ++i)
            CNMStreamingRecordingFile::m_measurement_uuid[i] = static_cast<uint8_t>(0xA0 + i);
    }
    // Zeroing the static id keeps it from leaking into tests that run later in the same process.
    ~CNMStreamFileTest() override { std::memset(CNMStreamingRecordingFile::m_measurement_uuid, 0, 16); }

    // The header region of a new log file of the setup.
    std::string headerOf(const CRecordingSlmSetup::SData& setup, fs::path* pPath = nullptr)
    {
        CNMStreamingSlmLogFile file;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a string.
        EXPECT_TRUE(file.openFile(setup, true, CFileCtrlBase::FLAG_NO_PUSH));
        file.closeFile();
        const fs::path path = m_Root / file.finalPathname();
        if (pPath != nullptr)
            *pPath = path;
        // Nothing is appended between opening and closing, so the whole file is the header region.
        // Callers check this by its size of 4096.
        return readFileBytes(path);
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
};

TEST_F(CNMStreamFileTest, TheHeaderRegionOfALevelLogLiesWhereReadersLookForIt)
{
    // Three levels and three spectra, each spectrum with a different weighting, and one gliding
    // time unlike the other three. Swapped slots would therefore change the printed values.
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ, T::LAFMAX, T::LAEQG1});
    pSetup->RecordingSpectra = CRecordingSpectrum::LEQ_LMAX_LMIN;
    pSetup->SpectrumVisualize[0] = CSlmSpectrumFwtwVisualize::A;
    pSetup->SpectrumVisualize[1] = CSlmSpectrumFwtwVisualize::A_FAST;
    pSetup->SpectrumVisualize[2] = CSlmSpectrumFwtwVisualize::C_SLOW;
    pSetup->GlidingTimes[0] = CGlidingTime::MINUTES_1;
    fs::path path;
    const std::string strHeader = headerOf(*pSetup, &path);
    ASSERT_EQ(strHeader.size(), 4096u);

    // The "<" formats read little-endian without padding, so the result does not depend on the C++
    // struct declarations. Each chunk starts where the previous one ends, after its 8 bytes of tag
    // and size: 32 + 8 + 2040 = 2080, 2080 + 8 + 8 = 2096 (d), 2096 + 8 + 1416 = 3520, 3520 + 8 +
    // 536 = 4064, 4064 + 8 + 16 = 4088. The DATA tag and size then end the region at 4096.
    const SPythonResult result = runPythonScript(R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
u32 = lambda o: struct.unpack_from("<I", b, o)[0]
i32 = lambda o: struct.unpack_from("<i", b, o)[0]
u64 = lambda o: struct.unpack_from("<Q", b, o)[0]
tag = lambda o: b[o:o+4].decode()
d = 2096
print(tag(0), u32(4), tag(8), tag(12), u32(16), struct.unpack_from("<HH", b, 20))
print(tag(32), u32(36), tag(2080), u32(2084), u32(2088))
print(tag(d), u32(d+4), u32(d+8), u32(d+12), u32(d+16), b[d+20:d+36].rstrip(b"\0").decode())
print(u32(d+36), u32(d+40), i32(d+44), u32(d+48), [u32(d+52+4*i) for i in range(4)])
print([u32(d+1076+4*i) for i in range(4)], round(struct.unpack_from("<f", b, d+1092)[0], 1))
print(u32(d+1120), [u32(d+1124+4*i) for i in range(3)], u64(d+1136), u64(d+1144), u32(d+1152))
print(u32(d+1164), u32(d+1176), u32(d+1236), u32(d+1240))
print(tag(3520), u32(3524), tag(4064), u32(4068), b[4072:4088].hex(), tag(4088), u32(4092))
)",
                                                 {path.string()});
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;
    const std::string& strOut = result.strOutput;
    const std::vector<std::string> lines = splitLines(strOut);
    ASSERT_EQ(lines.size(), 8u) << strOut;
    // 3 levels + 3 spectra of 12 bands: 20 + 2 * 39 bytes.
    EXPECT_EQ(lines[0], "RIFF 4088 NMSD dfmt 12 (1, 98)");
    // The text chunk runs from 40 up to 2080. The FACT value is 0 because the file holds no
    // records.
    EXPECT_EQ(lines[1], "info 2040 FACT 8 0");
    // The 1 and 0 after the two sizes are the words at 2108 and 2112. A header upgraded from an
    // older layout has 0 in both.
    EXPECT_EQ(lines[2], "DDSC 1416 1416 1 0 B7R-04711");
    // Wire ids of LAEQ, LAFMAX and LAEQG1 (the id table of the level types).
    EXPECT_EQ(lines[3], "1000 3 3 12 [" + std::to_string(SlmLevelType.getIdFromEnum(T::LAEQ)) + ", " +
                            std::to_string(SlmLevelType.getIdFromEnum(T::LAFMAX)) + ", " +
                            std::to_string(SlmLevelType.getIdFromEnum(T::LAEQG1)) + ", 0]");
    // The gliding times are wire ids too: 5 for the one minute in slot 0 and 1 for the five
    // seconds in the other slots. They start at d + 1076, behind 256 signal ids of 4 bytes from d
    // + 52.
    EXPECT_EQ(lines[4], "[5, 1, 1, 1] 90.0");
    // Resolution 0, then the weighting ids of A, A_FAST and C_SLOW. The second time lies 1000
    // after the first, which is the recording interval of the setup.
    EXPECT_EQ(lines[5], "0 [8, 0, 3] 1717416000000 1717416001000 283");
    // The leading 1 is the block-attribute flag at 3260, the field an upgrade of an older header
    // leaves at 0. 3600000 is the TimerSet of the setup.
    EXPECT_EQ(lines[6], "1 3600000 0 0");
    EXPECT_EQ(lines[7], "PAD  536 MEID 16 a0a1a2a3a4a5a6a7a8a9aaabacadaeaf DATA 0");

    // The text starts 8 bytes into the chunk at 32. Building the string from a C pointer ends it
    // at the first NUL, so the zero fill stays out.
    const std::string strInfo(strHeader.c_str() + 40);
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(strInfo.rfind("Zel, SNo. B7R-04711, FW ", 0), 0u) << strInfo;
    // Entries with a line break at both ends pin a whole line, those without a closing one only
    // its beginning. The spectrum names show which weighting slot serves which signal: slot 0 (A)
    // the EQ, slot 1 (A_FAST) the MIN, slot 2 (C_SLOW) the MAX.
    for (const char* pszLine : {"\r\nConfig: ", "\r\nStart Time: 2024-06-03, 12:00:00\r\n", "\r\nTime Zone: UTC\r\n",
                                "\r\nTimer mode: ", "\r\nTimer set: --:--:--\r\n",
                                "\r\n\tLog-Interval:   \t00:00:01.000\r\n",
                                "\r\nSignal Names:\r\nLAeq_dt, LAFmax_dt, LAeq_g1'\r\n",
                                "\r\nOCT_AEQ, OCT_AFMIN, OCT_CSMAX\r\n"})
        EXPECT_NE(strInfo.find(pszLine), std::string::npos) << pszLine << " in\n" << strInfo;
}

TEST_F(CNMStreamFileTest, TheInformationTextStopsBeforeItsChunkEnds)
{
    std::initializer_list<uint32_t> none = {};
    auto pSetup = makeNoiseMonitoringSetup(none);
    // Every level type is recorded in enum order, so position k in the names line belongs to enum
    // value k. The loop that rebuilds the line below depends on this.
    for (unsigned i = 0; i < T::ENUM_N; ++i)
        pSetup->Signals[pSetup->NumOfSignals++] = i;
    pSetup->RecordingSpectra = CRecordingSpectrum::ALL;
    // Long names: every one of the 142 would not fit.
    for (float& f : pSetup->Percentiles)
        f = 1e30f;
    setText(pSetup->GeneralSetup.ConfigName, std::string(115, 'C'));
    const std::string strHeader = headerOf(*pSetup);
    ASSERT_EQ(strHeader.size(), 4096u);
    const std::string strChunk = strHeader.substr(40, 2040);
    const std::size_t nul = strChunk.find('\0');
    ASSERT_NE(nul, std::string::npos);
    // The chunk has 2040 bytes, indices 0 to 2039, so the terminating NUL must stand at 2039 at
    // the latest.
    EXPECT_LE(nul, 2039u);
    EXPECT_EQ(strChunk.find_first_not_of('\0', nul), std::string::npos) << "the rest is zero";
    // The names in setup order as far as they fit; the first that would not
    // fit and every later one are left out.
    const std::string strText = strChunk.substr(0, nul);
    const std::size_t begin = strText.find("Signal Names:\r\n");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t first = begin + std::strlen("Signal Names:\r\n");
    // The names fill a single line, from behind the heading to the next line break.
    const std::string strNames = strText.substr(first, strText.find("\r\n", first) - first);
    CRecordingSignalNames names;
    // Repeats the gliding times the setup helper stores, since the setup keeps them as plain
    // integers and the name function takes enum values.
    CGlidingTime::Enum aeGliding[4] = {CGlidingTime::SECONDS_5, CGlidingTime::SECONDS_5, CGlidingTime::SECONDS_5,
                                       CGlidingTime::SECONDS_5};
    std::string strExpected;
    unsigned k = 0;
    // Rebuilds the line name by name and stops at the first one that would make it longer than the
    // line in the file. If the writer had cut a name in the middle, the rebuilt text would end
    // before it and the comparison would fail.
    for (; k < T::ENUM_N; ++k)
    {
        const std::string strItem = (k == 0 ? "" : ", ") +
                                    std::string(names.getWbSignalText(static_cast<T::Enum>(k), aeGliding,
                                                                      pSetup->Percentiles, true));
        if (strExpected.size() + strItem.size() > strNames.size())
            break;
        strExpected += strItem;
    }
    EXPECT_EQ(strNames, strExpected);
    // This has to stop the test on failure, because k is used next as the value of the first name
    // left out.
    ASSERT_LT(k, T::ENUM_N) << "not all 142 names fit";
    const std::string strNext = ", " + std::string(names.getWbSignalText(static_cast<T::Enum>(k), aeGliding,
                                                                         pSetup->Percentiles, true));
    // first is an offset into the chunk, so the sum is where the text would end with one more
    // name. At 2039 the NUL would still have its byte; from 2040 on it would not.
    EXPECT_GE(first + strNames.size() + strNext.size(), 2040u) << "the next name would not have fit";
}

TEST(CU16DataTest, LevelsCodeInTenthsWithMarkedCodesOutsideTheRange)
{
    struct SCase
    {
        float f32Value;
        uint16_t u16Code;
        const char* pszText;
    };
    // A level is a 12-bit two's complement count of tenths: 204.7 gives 2047 = 0x7FF, -204.8 gives
    // -2048 = 0x800 and -0.1 gives -1 = 0xFFF. Values beyond either end take the nearest limit
    // with bit 15 set, which the text shows as ">" or "<". Rounding goes to the nearest tenth, so
    // 94.04 gives 940 and 94.05 gives 941. NaN and negative zero both give the undefined code
    // 0xFFFF; as -0.0f == 0.0f holds, only the sign bit tells negative zero from a level of 0.
    const SCase cases[] = {
        {204.7f, 0x7FF, "204.7"},
        {204.71f, 0x87FF, ">204.7"},
        {-204.8f, 0x800, "-204.8"},
        {-204.81f, 0x8800, "<-204.8"},
        {-0.1f, 0xFFF, "-0.1"},
        {94.04f, 940, "94.0"},
        {94.05f, 941, "94.1"},
        {0.0f, 0, "0.0"},
        {std::numeric_limits<float>::quiet_NaN(), 0xFFFF, "-.-"},
        {-0.0f, 0xFFFF, "-.-"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(U16Data_t::convertValue(c.f32Value), c.u16Code);
        char szText[U16Data_t::TEXT_SIZE];
        // The returned length leaves out the terminating NUL.
        EXPECT_EQ(U16Data_t::dataToString(c.u16Code, szText), std::strlen(c.pszText));
        EXPECT_STREQ(szText, c.pszText);
    }
}

TEST(CU16DataTest, AnglesCodeTheirRangeInBit15)
{
    using D = U16DegData_t;
    struct SCase
    {
        float f32Value;
        D::EDegRange eRange;
        uint16_t u16Code;
        const char* pszText;
    };
    // Bit 15 set means -180 to 180, clear means 0 to 360; the low 15 bits hold tenths in two's
    // complement. For -12.3 that is -123 & 0x7FFF = 0x7F85. Out of range, those bits are 0x3FFF
    // above and 0x4000 below. A count of -1 with bit 15 set would be 0xFFFF, the undefined code,
    // so -0.1 and -0.14 go to 0, while -0.16 rounds to -2 and keeps its own code 0x7FFE. The text
    // has whole degrees only, hence "-0".
    const SCase cases[] = {
        {-12.3f, D::RANGE_PM_180, 0x8000 | 0x7F85, "-12"},
        {359.96f, D::RANGE_0_360, 3600, "360"},
        {360.01f, D::RANGE_0_360, 0x3FFF, ">360"},
        {-0.01f, D::RANGE_0_360, 0x4000, "<0"},
        {180.01f, D::RANGE_PM_180, 0xBFFF, ">180"},
        {-180.01f, D::RANGE_PM_180, 0xC000, "<-180"},
        {-180.0f, D::RANGE_PM_180, 0x8000 | (static_cast<uint16_t>(-1800) & 0x7FFF), "-180"},
        {45.0f, D::RANGE_0_360, 450, "45"},
        // A valid elevation just below 0 is 0, never the undefined code.
        {-0.1f, D::RANGE_PM_180, 0x8000, "0"},
        {-0.14f, D::RANGE_PM_180, 0x8000, "0"},
        {-0.16f, D::RANGE_PM_180, 0x8000 | 0x7FFE, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), D::RANGE_0_360, 0xFFFF, "---"},
        {-0.0f, D::RANGE_PM_180, 0xFFFF, "---"},
    };
    for (const SCase& c : cases)
    {
        // The trace shows the input value because several cases share the same text.
        SCOPED_TRACE(std::to_string(c.f32Value));
        EXPECT_EQ(D::convertValue(c.f32Value, c.eRange), c.u16Code);
        char szText[D::TEXT_SIZE];
        D::dataToString(c.u16Code, szText);
        EXPECT_STREQ(szText, c.pszText);
    }
}

// An older header as it lay on disk: the description size mark and a
// recognisable byte pattern in the description.
RIFF_NMSD_HEADER olderHeader(uint32_t u32Layout)
{
    RIFF_NMSD_HEADER h{};
    auto* p = reinterpret_cast<uint8_t*>(&h);
    // The pattern starts behind the three words of id, chunk size and description size (2096 + 12)
    // and ends where the PAD chunk of the actual layout begins. Because 7 is odd, 256 neighbouring
    // bytes all differ, so a block moved by a wrong distance is noticed: byte 2108 holds 0xA4, the
    // byte 8 further on 0xDC.
    for (unsigned i = 2108; i < 3520; ++i)
        p[i] = static_cast<uint8_t>(i * 7);
    h.descr.nmsd.descr.id = idDDSC;
    h.descr.nmsd.descr.chunkSize = u32Layout;
    // This word tells the upgrade which layout it has before it: 1280 and 768 are converted, 1416
    // is left alone.
    h.descr.nmsd.descr.descriptionSize = u32Layout;
    return h;
}

TEST(CNMStreamHeaderUpgradeTest, OlderLayoutsGainTheTwoWordsAndMoveTheirFields)
{
    for (const uint32_t u32Layout : {1280u, 768u})
    {
        SCOPED_TRACE(u32Layout);
        // The untouched copy supplies the expected bytes after the upgrade has rewritten the other
        // one in place.
        const RIFF_NMSD_HEADER before = olderHeader(u32Layout);
        RIFF_NMSD_HEADER after = before;
        after.nmsd_header_version_update();
        const auto* pOld = reinterpret_cast<const uint8_t*>(&before);
        const auto* pNew = reinterpret_cast<const uint8_t*>(&after);
        EXPECT_EQ(after.descr.nmsd.descr.chunkSize, 1416u);
        EXPECT_EQ(after.descr.nmsd.descr.descriptionSize, u32Layout) << "the layout mark keeps its value";
        EXPECT_EQ(after.descr.nmsd.descr.version, 0u);
        EXPECT_EQ(after.descr.nmsd.descr.reserved0, 0u);
        EXPECT_EQ(after.descr.nmsd.descr.blockAttributeFlag, 0u);
        EXPECT_EQ(after.descr.nmsd.pad.id, fourcc("PAD "));
        EXPECT_EQ(after.descr.nmsd.pad.size, 536u);
        // What the old layout held after the two missing words sits 8 bytes on.
        if (u32Layout == 1280)
        {
            // 1276 is the old size less the description size word, so the loop ends at 3384, the
            // end of the old chunk (2096 + 8 + 1280).
            for (unsigned i = 2108; i < 2108 + 1276; ++i)
            {
                // The old bytes 3252 to 3255 would land on the flag. They are given up, as an
                // older header must read as having no block attributes.
                const bool bFlag = i + 8 >= 3260 && i + 8 < 3264;  // the block-attribute flag, now 0
                EXPECT_EQ(pNew[i + 8], bFlag ? 0 : pOld[i]) << i;
            }
        }
        else
        {
            // The 768 layout had 128 signal ids: its 220 bytes behind them go
            // where the 256 ids of the 1280 layout end (3164), then 8 on.
            for (unsigned i = 0; i < 220; ++i)
            {
                const bool bFlag = 3164 + 8 + i >= 3260 && 3164 + 8 + i < 3264;
                EXPECT_EQ(pNew[3164 + 8 + i], bFlag ? 0 : pOld[2652 + i]) << i;
            }
            // The part up to the last of the 128 ids moves by 8 only. The added id slots are not
            // checked.
            for (unsigned i = 2108; i < 2652; ++i)
                ASSERT_EQ(pNew[i + 8], pOld[i]) << i;
        }
    }
    // The pad chunk of this header is all zero, so even filling in its id and size would count as
    // a change.
    RIFF_NMSD_HEADER actual = olderHeader(1416);
    const RIFF_NMSD_HEADER copy = actual;
    actual.nmsd_header_version_update();
    EXPECT_EQ(std::memcmp(&actual, &copy, sizeof(actual)), 0) << "the actual layout stays byte for byte";
}

TEST_F(CNMStreamFileTest, ReadersAcceptOnlyTheirFormWithItsChunksAndCoding)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ});
    const std::string strHeader = headerOf(*pSetup);
    RIFF_NMSD_HEADER good{};
    std::memcpy(&good, strHeader.data(), sizeof(good));
    EXPECT_TRUE(good.isValidHeader(formNMSD));
    // The same bytes must be refused by a reader of the other form.
    EXPECT_FALSE(good.isValidHeader(formNMRD));
    struct SCase
    {
        unsigned offset;
        uint32_t u32Value;
    };
    // One field is spoiled per case: the RIFF tag, the form, the dfmt tag, the description tag and
    // the 16-bit coding number at 20, which is 1 in a good header.
    for (const SCase& c : {SCase{0, fourcc("RIFX")}, SCase{8, fourcc("NMRD")}, SCase{12, fourcc("DFMT")},
                           SCase{2096, fourcc("DDWD")}, SCase{20, 2}})
    {
        RIFF_NMSD_HEADER bad = good;
        // At offset 20 only two bytes are written, so the record size of the good header in the
        // next two bytes stays and the coding number alone is wrong. The other fields are
        // four-byte tags.
        std::memcpy(reinterpret_cast<uint8_t*>(&bad) + c.offset, &c.u32Value, c.offset == 20 ? 2 : 4);
        EXPECT_FALSE(bad.isValidHeader(formNMSD)) << c.offset;
    }
}

TEST_F(CNMStreamFileTest, NationalizationTurnsWireIdsIntoMembersAndRejectsWhatCannotBe)
{
    auto pSetup = makeNoiseMonitoringSetup({T::LAEQ, T::LCPEAKMAX});
    pSetup->RecordingSpectra = CRecordingSpectrum::ALL;
    pSetup->SpectrumVisualize[3] = CSlmSpectrumFwtwVisualize::Z_SLOW;
    const std::string strHeader = headerOf(*pSetup);
    RIFF_NMSD_HEADER good{};
    std::memcpy(&good, strHeader.data(), sizeof(good));

    // Works on a copy, since the conversion is done in place and the cases below need the
    // description as read.
    NMSD_DATA_DESCRIPTION_CHUNK d = good.descr.nmsd.descr;
    ASSERT_EQ(CNMStreamingRecordingFile::nationalizeDescriptionChunk(d, "Log"), 1);
    EXPECT_EQ(d.signals[0], uint32_t{T::LAEQ});
    EXPECT_EQ(d.signals[1], uint32_t{T::LCPEAKMAX});
    // The same id 283 that the header test finds in a file whose text says UTC.
    EXPECT_EQ(d.timeZone, TimeZone.getEnumFromId(283));
    EXPECT_EQ(d.instWeighting, uint32_t{CSlmSpectrumFwtwVisualize::Z_SLOW});
    // CRecordingSpectrum::ALL walks through 12 signals, but a level log describes only these four.
    ASSERT_EQ(d.spectraList.numberOfSpectra, 4u) << "eq, min, max and inst of a level log";
    EXPECT_EQ(d.spectraList.kinds[3], uint8_t{CSlmRecordingSpectrumSignals::INST});

    struct SCase
    {
        const char* pszName;
        void (*change)(NMSD_DATA_DESCRIPTION_CHUNK&);
        const char* pszLog;
    };
    // Lambdas without captures convert to the plain function pointer of the struct. The ids used
    // are the first that no longer count as valid: the message says "Id > 142", yet 142 itself is
    // already refused. Several cases spoil a later slot, such as signals[1] or glidingTimes[2], so
    // checking only the first entry would not pass.
    const SCase cases[] = {
        {"chunk id", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.id = fourcc("DDWD"); }, "invalid chunk header id"},
        {"257 signals", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.numOfSignals = 257; },
         "number of WB signals (257) exceeds list size"},
        {"47 spectra", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.spectraList.numberOfSpectra = 47; }, "nationalization rejected"},
        {"level id", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.signals[1] = 142; }, "CSlmLevelType: Id > 142"},
        {"gliding time", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.glidingTimes[2] = 11; }, "CGlidingTime: Id > 11"},
        {"resolution", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.resolution = 5; }, "CTwelfthSpectrumOctRes: Id > 5"},
        {"weighting", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.weightings[1] = 13; }, "CSlmSpectrumFwtwVisualize: Id > 13"},
        {"spectrum kind", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.spectraList.kinds[0] = 12; },
         "CSlmRecordingSpectrumSignals: Id > 12"},
        {"time zone", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.timeZone = 374; }, "CTimeZone: Id > 374"},
        {"noise locator", [](NMSD_DATA_DESCRIPTION_CHUNK& c) { c.noiseLoc.type = 2; }, "CNoiseLocType: Id > 2"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        // Without this, messages of earlier cases would count towards the single one expected
        // here.
        m_Log.clear();
        NMSD_DATA_DESCRIPTION_CHUNK bad = good.descr.nmsd.descr;
        c.change(bad);
        const NMSD_DATA_DESCRIPTION_CHUNK copy = bad;
        EXPECT_EQ(CNMStreamingRecordingFile::nationalizeDescriptionChunk(bad, "Log"), 0);
        EXPECT_EQ(m_Log.count(ERROR, c.pszLog), 1u);
        // In the level id case signals[0] is valid and signals[1] is not, so a conversion that
        // wrote its results entry by entry would leave a half-converted description behind.
        EXPECT_EQ(std::memcmp(&bad, &copy, sizeof(bad)), 0) << "a rejected description stays as read";
    }
    EXPECT_EQ(m_Log.count("interpret description header - exception while converting entries: CSlmLevelType: Id > 142."),
              0u);
}

TEST(CRecordingSignalNamesTest, LevelNamesCarryGlidingTimesPercentilesAndMarks)
{
    // The digit in the level name picks the slot: LAEQG1 takes slot 0 and reads g5' for five
    // minutes, LCEQG2 takes slot 1 and reads g10" for ten seconds. PERZ1 and PERZ2 pick from the
    // percentiles in the same way.
    const CGlidingTime::Enum aeGliding[4] = {CGlidingTime::MINUTES_5, CGlidingTime::SECONDS_10,
                                             CGlidingTime::SECONDS_1, CGlidingTime::MINUTES_60};
    const float af32Percentiles[7] = {90.0f, 5.5f, 50.0f, 1.0f, 10.0f, 95.0f, 99.0f};
    struct SCase
    {
        T::Enum eType;
        bool bTimeSeries;
        const char* pszName;
    };
    // For a time series _dt follows the maximum and comes before the +k mark. LAF has no such
    // suffix even then.
    const SCase cases[] = {
        {T::LAEQG1, false, "LAeq_g5'"},
        {T::LAEQG1MAX_K1, false, "LAeq_g5'max+k1"},
        {T::LCEQG2, false, "LCeq_g10\""},
        {T::PERZ1, false, "L90.0%"},
        {T::PERZ2, false, "L5.5%"},
        {T::LAFMAX, true, "LAFmax_dt"},
        {T::LAFMAX, false, "LAFmax"},
        {T::LAFMAX_K1, true, "LAFmax_dt+k1"},
        {T::LCEQ_K2, false, "LCeq+k2"},
        {T::LAF, true, "LAF"},
    };
    CRecordingSignalNames names;
    for (const SCase& c : cases)
        EXPECT_STREQ(names.getWbSignalText(c.eType, aeGliding, af32Percentiles, c.bTimeSeries), c.pszName) << c.eType;
    // Both functions return the slot counted from 0, so PERZ7 gives 6 and LCEQG4MAX_K2 gives 3. A
    // level without a gliding time gives -1.
    EXPECT_EQ(CRecordingSignalNames::isPrecentile(T::PERZ7), 6);
    EXPECT_EQ(CRecordingSignalNames::isGlidingEq(T::LCEQG4MAX_K2), 3);
    EXPECT_EQ(CRecordingSignalNames::isGlidingEq(T::LAF), -1);
}

TEST(CRecordingSignalNamesTest, SpectrumNamesAndTheOrderOfTheRecordedSpectra)
{
    using S = CSlmRecordingSpectrumSignals;
    using W = CSlmSpectrumFwtwVisualize;
    using R = CTwelfthSpectrumOctRes;
    CRecordingSignalNames names;
    // The name joins resolution, weighting and signal. Full octaves carry no number, and A without
    // a time weighting adds just its letter, so the third percentile in twelfths becomes
    // 12OCT_AN3.
    EXPECT_STREQ(names.getNoiseMonitoringSpectrumSignalName(S::MAX, W::C_SLOW, R::OCT_1_3), "3OCT_CSMAX");
    EXPECT_STREQ(names.getNoiseMonitoringSpectrumSignalName(S::MAX, W::C_SLOW, R::OCT_1_1), "OCT_CSMAX");
    EXPECT_STREQ(names.getNoiseMonitoringSpectrumSignalName(S::PERCENTILE_3, W::A, R::OCT_1_12), "12OCT_AN3");
    EXPECT_STREQ(names.getNoiseMonitoringSpectrumSignalName(S::INST, W::Z_FAST, R::OCT_1_6), "6OCT_ZFINST");

    using Sel = CSlmSpectrumSignalSelect;
    // Collects the signals until nextSignal returns false; e is used only after a call that
    // returned true.
    auto walk = [](uint32_t u32Mode) {
        RecordingSpectrumSignalLoopCtrl loop(u32Mode);
        std::vector<uint32_t> signals;
        Sel::Enum e{};
        while (loop.nextSignal(e))
            signals.push_back(e);
        return signals;
    };
    EXPECT_EQ(walk(CRecordingSpectrum::NO), std::vector<uint32_t>{});
    EXPECT_EQ(walk(CRecordingSpectrum::LEQ), (std::vector<uint32_t>{Sel::EQ}));
    // The minimum comes before the maximum although the mode names them the other way round. The
    // spectrum names in the information text follow the same order.
    EXPECT_EQ(walk(CRecordingSpectrum::LEQ_LMAX_LMIN), (std::vector<uint32_t>{Sel::EQ, Sel::MIN, Sel::MAX}));
    EXPECT_EQ(walk(CRecordingSpectrum::LEQ_INST), (std::vector<uint32_t>{Sel::EQ, Sel::INST}));
    EXPECT_EQ(walk(CRecordingSpectrum::ALL).size(), 12u);
}
}  // namespace
}  // namespace nm_stream_file_test
}  // namespace zeltest
