// The audio stream channel: a piece of recorded noise-monitoring audio from
// a time stamp, received as one WAV and read back by sox and Python; where
// the piece starts, how it crosses files and folders, where it ends early,
// its errors, and a stream that outlives the close of the file it reads.

#include "ScopedTz.h"
#include "codec/Base64.h"
#include "recording/RecordingStreamServices.h"
#include "recording/RecordingWriters.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zeltest
{
namespace nm_audio_streaming_test
{
namespace
{
namespace fs = std::filesystem;
using F = CRecordingAudioFormat;
using C = CStreamingContentId;

// The tests record a 1 kHz tone through CRecordingWaveFile, request a piece of it with query() and
// collect the answer in m_Capture. The stream sends a limited number of blocks and goes on only
// when acknowledgeAll() returns their ids, so that call has to come before the result is read.
// received() joins header and data blocks into one WAV, whose first 1024 bytes are the header; the
// rest is compared byte for byte with the data of the recorded files. The running position
// m_u64Sample ties the parts of a split recording together.
constexpr int64_t kMidnight = 1717372800000LL;  // 2024-06-03 00:00 UTC

// Builds a zeroed setup with the fields these tests need. i64Start goes into the create time of
// the path and into the start time of the recording, so folder names and the times in the header
// describe the same moment.
std::unique_ptr<CRecordingAudioSetup::SData> monitoringSetup(uint32_t u32Format, uint32_t u32Rate, uint32_t u32MeasIdx,
                                                             int64_t i64Start = kJune3rd2024Noon)
{
    auto p = std::make_unique<CRecordingAudioSetup::SData>();
    std::memset(p.get(), 0, sizeof(*p));
    CRecordingAudioSetup::SData& s = *p;
    s.PathSetup.CreateTime = i64Start;
    setText(s.PathSetup.DrivePath, kStreamMount);
    s.PathSetup.MeasIdx = u32MeasIdx;
    s.PathSetup.NameStyle = 4;
    s.PathSetup.MeasIdxFcn = 1;
    s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
    s.PathSetup.FolderStructure = CRecordingFolderStructure::NOISE_MONITORING;
    // Copies the nine characters without a terminator; the zero after them comes from the memset.
    std::memcpy(s.HwSetup.DeviceSerial, "B7R-04711", 9);
    s.HwSetup.Sensitivity.Value = 20.0f;
    s.HwSetup.Sensitivity.Attr.UnitScale = CUnitScale::MILLI;
    s.GeneralSetup.StartTime = i64Start;
    s.GeneralSetup.TimeZone = CTimeZone::EU_BERLIN;
    s.AudioFormat = u32Format;
    s.SampleRate = u32Rate;
    return p;
}

// Keeps a writer on a temporary root together with the capture that receives its stream messages.
// The capture is declared before the writer, so it still exists while the writer is destroyed.
class CNMAudioStreamingTest : public testing::Test
{
protected:
    CNMAudioStreamingTest()
    {
        // The order matters: the mount folder has to exist, and the root folder has to be
        // initialized before getRootFolder() is read for the writer's path.
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        m_Writer.setupRootPath(std::string(kStreamMount) + CRecordingPath::getRootFolder());
    }
    // A failed ASSERT leaves a test early with the recording still open; the file is closed here
    // while root and capture are still alive.
    ~CNMAudioStreamingTest() override { m_Writer.file().closeFile(); }

    // n blocks of 10 ms of a 1 kHz tone, as the signal path delivers them.
    void write(CRecordingWaveFile& file, unsigned n)
    {
        // Blocks arrive as 960 samples at 96 kHz even if the file stores 24 kHz, so n blocks stand
        // for n times 10 ms in both cases.
        for (unsigned b = 0; b < n; ++b)
        {
            float af32[960];
            for (unsigned i = 0; i < 960; ++i)
                af32[i] = 0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * (m_u64Sample + i) / 96000));
            ASSERT_TRUE(file.writeChannelData(af32, 960, m_u64Sample));
            m_u64Sample += 960;
        }
    }

    // The next part of the running recording, in the folder of the
    // measurement index.
    void split(CRecordingWaveFile& file, uint32_t u32Format, uint32_t u32Rate, uint32_t u32MeasIdx)
    {
        auto pNext = monitoringSetup(u32Format, u32Rate, u32MeasIdx);
        // The start time stays that of the whole recording; the sample position says where the new
        // part begins. Without it the part would not follow on from the one before.
        pNext->SamplePos = m_u64Sample;
        file.fileSplittingRequest(*pNext);
    }

    void query(long long ts, uint32_t u32DurationMs, bool bText = false)
    {
        CDataStreamingQueryData::SData q{};
        q.Header.ConnectionId = 9;
        q.Header.ChannelId = CStreamingChannelId::AUDIO;
        q.Header.PackagingMode = bText ? CStreamPackagingMode::ASCII_TEXT : CStreamPackagingMode::BINARY;
        // The marker for a live start also switches the mode; an ordinary time stamp asks for
        // recorded data.
        q.Header.StreamMode = ts == CStreamingQueryHeader::LIVE_START_TIME ? 1 : 0;
        q.Header.AudioDurationMs = u32DurationMs;
        q.Header.StartTime = ts;
        m_Writer.doStreamingQueryData(q);
    }

    // Acknowledges every block as it comes, until nothing new comes.
    void acknowledgeAll()
    {
        // Acknowledging a block can add messages to the list being walked, so its size is read
        // anew in each round.
        for (std::size_t done = 0; done < m_Capture.messages().size(); ++done)
        {
            // A copy, since a reference into the list could become invalid when the next call
            // makes it grow.
            const CStreamCapture::SMessage m = m_Capture.messages()[done];
            // A block id of 0 asks for no acknowledgement.
            if (m.eParam == CParams::STREAMING_DATA && m.data.BlockId != 0)
                m_Writer.continueStreamData(m.data.BlockId);
        }
    }

    // The header and the data as the client saves them; Base64 undone.
    std::string received()
    {
        std::string str;
        for (const CStreamCapture::SMessage& m : m_Capture.messages())
        {
            // Errors and close messages are no part of the WAV, so only the header block and the
            // data blocks are joined.
            if (m.eParam != CParams::STREAMING_DATA || (m.data.ContentId != C::BEGIN_OF_STREAM && m.data.ContentId != C::DATA))
                continue;
            if (m.data.PackagingMode != CStreamPackagingMode::ASCII_TEXT)
            {
                str += m.bytes();
                continue;
            }
            std::string strText = m.text();
            // Cuts the text at its first zero, so that padding behind the Base64 characters isn't
            // passed to the decoder.
            strText.resize(std::strlen(strText.c_str()));
            unsigned char au8[2048];
            str.append(reinterpret_cast<const char*>(au8),
                       CBase64::decodeString(strText.c_str(), static_cast<int>(strText.size()), au8, sizeof(au8)));
        }
        return str;
    }

    std::string saveReceived(const char* pszName)
    {
        const std::string strPath = (m_Root / (std::string("/") + pszName)).string();
        // The temporary stream is closed within the statement, so the file is complete before sox
        // or Python opens it.
        std::ofstream(strPath, std::ios::binary) << received();
        return strPath;
    }

    std::string dataOf(const CRecordingWaveFile& file) const
    {
        // Skips the 1024-byte header. It reads the final name, so the file has to be closed first.
        return readFileBytes(m_Root / file.finalPathname()).substr(1024);
    }

    std::vector<std::string> errors()
    {
        std::vector<std::string> v;
        for (const CStreamCapture::SMessage& m : m_Capture.of(C::ERROR))
            v.push_back(m.text());
        return v;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CScopedTz m_Tz{"Europe/Berlin"};
    CStreamCapture m_Capture;
    CWaveFileWriter m_Writer;
    // Counts at 96 kHz and is never reset within a test: a split, and also a second file, goes on
    // from the last sample written.
    uint64_t m_u64Sample = 0;
};

// The fields of a received WAV: RIFF size, fact, data size, nmrx midnight,
// UTC time reference and stream flag, bext date, time and time reference.
const char* const kHeaderFields = R"(
import struct, sys
b = open(sys.argv[1], "rb").read()
chunks, p = {}, 12
while p + 8 <= 1024:
    cid, n = struct.unpack_from("<4sI", b, p)
    chunks[cid.decode()] = p + 8
    p += 8 + n + (n & 1)
fact = struct.unpack_from("<I", b, chunks["fact"])[0] if "fact" in chunks else -1
x, e = chunks["nmrx"], chunks["bext"]
print(struct.unpack_from("<I", b, 4)[0], fact, struct.unpack_from("<I", b, chunks["data"] - 4)[0], len(b) - 1024)
print(struct.unpack_from("<QQ", b, x), b[x + 21])
print(b[e + 320:e + 330].decode(), b[e + 330:e + 338].decode(), struct.unpack_from("<Q", b, e + 338)[0])
)";

// Records 500 ms and requests 100 ms from 250 ms on. Header fields, duration and samples must
// describe the piece and not the file it was cut from.
TEST_F(CNMAudioStreamingTest, APieceFromATimeIsAWavOfTheRequestedDurationWithItsOwnStartInTheHeader)
{
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3), true, false));
    write(file, 50);
    file.closeFile();

    // Both packagings have to give the same bytes once Base64 is undone.
    for (bool bText : {false, true})
    {
        SCOPED_TRACE(bText ? "ascii_text" : "binary");
        // Empties the capture so that the counts below belong to this round alone.
        m_Capture.take();
        query(kJune3rd2024Noon + 250, 100, bText);
        acknowledgeAll();
        // The message after << is evaluated only if the check fails, when there is an error to
        // show.
        ASSERT_TRUE(errors().empty()) << errors()[0];
        const auto begin = m_Capture.of(C::BEGIN_OF_STREAM);
        ASSERT_EQ(begin.size(), 1u);
        // The header block carries an id too, so it has to be acknowledged like the data.
        EXPECT_NE(begin[0].data.BlockId, 0u);
        EXPECT_EQ(m_Capture.closes(), 1u);
        const std::string strWav = saveReceived("piece.wav");
        EXPECT_EQ(runCommand("soxi -D " + shellQuoted(strWav)), "0.100000\n");

        const SPythonResult r = runPythonScript(kHeaderFields, {strWav});
        ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
        const std::vector<std::string> lines = splitLines(r.strOutput);
        ASSERT_EQ(lines.size(), 3u) << r.strOutput;
        // 100 ms of 96 kHz 3-byte samples.
        EXPECT_EQ(lines[0], "29816 -1 28800 28800");
        // Samples since midnight UTC: 43200250 ms * 96 = 4147224000.
        const uint64_t u64UtcRef = (kJune3rd2024Noon + 250 - kMidnight) * 96;
        EXPECT_EQ(lines[1], "(" + std::to_string(kMidnight) + ", " + std::to_string(u64UtcRef) + ") 1");
        // Berlin is two hours ahead in June.
        EXPECT_EQ(lines[2], "2024-06-03 14:00:00 " + std::to_string((14 * 3600000ULL + 250) * 96));
        // The data are the file's samples from 250 ms on.
        EXPECT_EQ(received().substr(1024), dataOf(file).substr(250 * 96 * 3, 28800));
    }
}

// ADPCM can be cut only at block borders, so the start moves to a border and the length to whole
// blocks. A time slightly before the first sample still finds the file, one further away does not.
TEST_F(CNMAudioStreamingTest, APieceStartsAtTheFirstSampleWithinFiftyMsAndAtTheRightAdpcmBlock)
{
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::COMPRESSED_ADPCM, CRecordingAudioSampleRate::KHZ_24, 3), true, false));
    write(file, 100);
    file.closeFile();
    const std::string strData = dataOf(file);

    struct SCase
    {
        const char* pszName;
        long long offsetMs;
        unsigned u32Block;  // -1: no file holds the time
    };
    // 24 samples a ms, 505 samples a block: 463 ms are 2 samples into block
    // 22, 484 ms 1 sample into block 23.
    const SCase cases[] = {
        {"20 ms before the first sample", -20, 0},
        {"60 ms before the first sample", -60, ~0u},
        {"2 samples into a block", 463, 23},
        {"1 sample into a block", 484, 23},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_Capture.take();
        query(kJune3rd2024Noon + c.offsetMs, 100, c.u32Block == ~0u);
        acknowledgeAll();
        if (c.u32Block == ~0u)
        {
            // When no file holds the time, no header goes out and the client gets one error
            // instead.
            EXPECT_TRUE(m_Capture.of(C::BEGIN_OF_STREAM).empty());
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(errors()[0].rfind("10000;NO DATA FOUND ERROR", 0), 0u) << errors()[0];
            continue;
        }
        ASSERT_TRUE(errors().empty()) << errors()[0];
        const std::string strWav = saveReceived("piece.wav");
        const SPythonResult r = runPythonScript(kHeaderFields, {strWav});
        const std::vector<std::string> lines = splitLines(r.strOutput);
        ASSERT_EQ(lines.size(), 3u) << r.strOutput;
        // 100 ms of 24 kHz are 4 whole blocks.
        EXPECT_EQ(lines[0], "2040 2020 1024 1024");
        // The header names the start of the block sent, not the time requested: for block 23 that
        // is 11615 samples after noon.
        const uint64_t u64UtcRef = (kJune3rd2024Noon - kMidnight) * 24 + 505ULL * c.u32Block;
        EXPECT_EQ(lines[1], "(" + std::to_string(kMidnight) + ", " + std::to_string(u64UtcRef) + ") 1");
        EXPECT_EQ(received().substr(1024), strData.substr(256 * c.u32Block, 1024));
        EXPECT_EQ(runCommand("soxi -s " + shellQuoted(strWav)), "2020\n");
    }
}

// A piece may run on through later parts of the same recording, even in another folder, but not
// into a different recording that happens to lie next in that folder.
TEST_F(CNMAudioStreamingTest, APieceCrossesIntoTheNextFileAndTheLinkedFolderAndStopsAtAnotherRecording)
{
    // Parts of one recording: two in the folder of measurement 3, one in
    // that of measurement 4, which the link names.
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3), true, false));
    std::vector<std::string> parts;
    write(file, 10);
    const std::string strFirstFolder = file.folderPath();
    // The final name has to be noted before each split, because afterwards the file object
    // describes the next part.
    const auto keep = [&] { parts.push_back(file.finalPathname()); };
    keep();
    split(file, F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3);
    write(file, 10);
    keep();
    split(file, F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 4);
    write(file, 10);
    keep();
    file.closeFile();
    ASSERT_NE(file.folderPath(), strFirstFolder);
    std::string strAll;
    for (const std::string& str : parts)
        strAll += readFileBytes(m_Root / str).substr(1024);
    // Ten blocks are 9600 samples of 3 bytes, so a part has 28800 bytes.
    ASSERT_EQ(strAll.size(), 3u * 28800u);

    query(kJune3rd2024Noon + 50, 250);
    acknowledgeAll();
    ASSERT_TRUE(errors().empty()) << errors()[0];
    // The request starts 50 * 96 * 3 = 14400 bytes into the first part and its 250 ms end exactly
    // with the third.
    EXPECT_EQ(received().substr(1024), strAll.substr(50 * 96 * 3)) << "the piece holds what the three files hold";
    EXPECT_EQ(runCommand("soxi -s " + shellQuoted(saveReceived("piece.wav"))), std::to_string(250 * 96) + "\n");
    EXPECT_EQ(m_Capture.closes(), 1u);

    // A new recording in the folder of measurement 4, after the last part,
    // is of another recording: the piece stops before it, though its header
    // promised more.
    m_Capture.take();
    CRecordingWaveFile other;
    // Uses the folder of the third part but starts at 1000 ms, while the split recording ended at
    // 300 ms.
    ASSERT_TRUE(other.openFile(*monitoringSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 4,
                                                kJune3rd2024Noon + 1000),
                               true, false));
    write(other, 10);
    other.closeFile();
    query(kJune3rd2024Noon + 250, 100);
    acknowledgeAll();
    EXPECT_EQ(received().substr(1024), strAll.substr(250 * 96 * 3)) << "50 ms of the last part, nothing of the other";
    const std::vector<std::string> lines = splitLines(runPythonScript(kHeaderFields, {saveReceived("short.wav")}).strOutput);
    ASSERT_EQ(lines.size(), 3u);
    // The header is sent before the data, so it keeps the requested 28800 bytes even though just
    // 14400 follow.
    EXPECT_EQ(lines[0], "29816 -1 28800 14400");
    EXPECT_EQ(m_Capture.closes(), 1u);
}

// Records 13 parts of 10 ms and requests a full second, more than all of them hold, so the end is
// set by the limit on files and not by the duration.
TEST_F(CNMAudioStreamingTest, OnlyTheFirstTenFollowingFilesCount)
{
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3), true, false));
    write(file, 1);
    for (unsigned i = 0; i < 12; ++i)
    {
        split(file, F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3);
        write(file, 1);
    }
    file.closeFile();

    query(kJune3rd2024Noon, 1000);
    acknowledgeAll();
    ASSERT_TRUE(errors().empty()) << errors()[0];
    // The found file and ten more, 10 ms each.
    EXPECT_EQ(received().size(), 1024u + 11u * 960u * 3u);
    EXPECT_EQ(runCommand("soxi -s " + shellQuoted(saveReceived("piece.wav"))), std::to_string(11 * 960) + "\n");
}

// A live request gets an answer while recording runs, and a file that fails after it was found
// gives its own error text. In the failing cases the stream is closed without a header having been
// sent.
TEST_F(CNMAudioStreamingTest, TheSetupResultsGiveTheirErrorsAndALiveRequestIsAnswered)
{
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::COMPRESSED_ADPCM, CRecordingAudioSampleRate::KHZ_24, 3), true, false));
    write(file, 50);

    // A live request while the file is recorded is answered at once.
    query(CStreamingQueryHeader::LIVE_START_TIME, 100, true);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "10000;NO DATA FOUND ERROR 2");
    EXPECT_EQ(m_Capture.closes(), 1u);
    file.closeFile();
    const fs::path path = m_Root / file.finalPathname();
    // Kept so that each case can start from the intact file, whatever the case before did to it.
    const std::string strBytes = readFileBytes(path);

    struct SCase
    {
        const char* pszName;
        std::function<void()> spoil;
        const char* pszError;
    };
    const SCase cases[] = {
        {"the file is gone", [&] { fs::remove(path); }, "10011;FILE ERROR: failed to open audio file"},
        {"the header is not a WAV", [&] { std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << "RIFX"; },
         "10016;FILE ERROR: invalid audio file"},
        {"the time lies beyond the samples",
         [&] {
             // The fact chunk of the ADPCM header, shrunk to 10 samples.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             // Skips the four characters of the chunk name and its four-byte size to reach the
             // sample count.
             f.seekp(static_cast<std::streamoff>(strBytes.find("fact") + 8));
             // Ten samples at 24 kHz last less than a millisecond, whereas the requested 100 ms
             // lie at sample 2400.
             const uint32_t u32Samples = 10;
             f.write(reinterpret_cast<const char*>(&u32Samples), 4);
         },
         "10015;FILE ERROR: pos out of range"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        m_Capture.take();
        std::ofstream(path, std::ios::binary) << strBytes;
        CNMAudioStreamingHistory history;
        const std::string strRootPath = std::string(kStreamMount) + CRecordingPath::getRootFolder();
        history.setupRootPath(strRootPath.c_str(), static_cast<unsigned>(strRootPath.size()));
        // The search has to see the intact file and succeed. The file is spoiled only afterwards,
        // so the error arises in the streaming step that opens it.
        ASSERT_EQ(history.findNextDataFile(kJune3rd2024Noon + 100, "", "", 100), NMStreamingHistoryBase::FOUND);
        c.spoil();
        CDataStreamingQueryData::SData q{};
        q.Header.ChannelId = CStreamingChannelId::AUDIO;
        q.Header.PackagingMode = CStreamPackagingMode::ASCII_TEXT;
        q.Header.AudioDurationMs = 100;
        EXPECT_EQ(file.streamHistoryData(history, openDataOf(q)), -1);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0], c.pszError);
        EXPECT_TRUE(m_Capture.of(C::BEGIN_OF_STREAM).empty());
        EXPECT_EQ(m_Capture.closes(), 1u);
    }
}

// A stream begun during the recording still has to deliver everything after the close has renamed
// the file under it.
TEST_F(CNMAudioStreamingTest, AStreamOfTheFileBeingRecordedGoesOnUnderItsFinalName)
{
    CRecordingWaveFile& file = m_Writer.file();
    ASSERT_TRUE(file.openFile(*monitoringSetup(F::INT_24BIT, CRecordingAudioSampleRate::KHZ_96, 3), true, false));
    write(file, 50);
    // The window stops the stream after six blocks of 2048 bytes.
    query(kJune3rd2024Noon + 100, 200);
    EXPECT_EQ(m_Capture.of(C::DATA).size(), 5u) << "the header holds one of the six";
    file.closeFile();
    // Confirms that the name under which the stream began is really gone before the rest is
    // fetched.
    ASSERT_FALSE(fs::exists(m_Root / file.pathname()));
    acknowledgeAll();
    ASSERT_TRUE(errors().empty()) << errors()[0];
    // The 57600 bytes from offset 28800 on, compared with the closed file, show that nothing was
    // lost or repeated at the rename.
    EXPECT_EQ(received().substr(1024), dataOf(file).substr(100 * 96 * 3, 200 * 96 * 3));
    EXPECT_EQ(m_Capture.closes(), 1u);
}
}  // namespace
}  // namespace nm_audio_streaming_test
}  // namespace zeltest
