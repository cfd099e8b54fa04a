// Voice-note playback: the voice note read from its temporary file, raised
// to 96 kHz and written into the two shared buffers, played by a consumer
// thread as the audio output does.

#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"
#include "RuntimeEnv.h"
#include "recording/RecordingWaveFile.h"
#include "recording/VoiceNotePlay/VoiceNotePlayWave.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fcntl.h>
#include <numbers>
#include <thread>
#include <unistd.h>

namespace zeltest
{
namespace voice_note_play_test
{
namespace
{
namespace fs = std::filesystem;

// One block as the consumer thread in play() saw it, noted before the buffer was given back, so
// the tests can compare counts and the final mark once both threads are done.
struct SBlock
{
    unsigned count;
    bool bFinal;
};

class CVoiceNotePlayTest : public testing::Test
{
protected:
    // Keeps only the path part of a noise monitoring setup, which the note writer and the player
    // then share, so both look in the same folder.
    CVoiceNotePlayTest()
    {
        fs::create_directories(m_Root / kStreamMount);
        CRecordingPath::initializeRootFolder();
        auto pSlm = makeNoiseMonitoringSetup({});
        m_Path = pSlm->PathSetup;
        m_Path.FolderStructure = 0;
        setText(m_Path.DateFolder, "P");
        // The two buffers are a global that outlives each test, so a block left filled by an
        // earlier test would block the first write of this one.
        for (unsigned i = 0; i < 2; ++i)
            m_Shared.forceBufferEmpty(i);
    }

    // Gives the path as the program names it. Callers that touch the file themselves first map it
    // into the test root with RuntimeEnv::pathForCreate.
    std::string notePath()
    {
        CRecordingPath path(m_Path);
        path.createTemporaryRecordingPath();
        return std::string(path.path()) + "/VoiceNote.wav";
    }

    // A float note at 96 kHz of exactly n samples.
    void floatNote(unsigned n)
    {
        const std::string strReal = RuntimeEnv::pathForCreate(notePath());
        fs::create_directories(fs::path(strReal).parent_path());
        const int fd = ::open(strReal.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        // The second descriptor on the same file has an offset of its own, so seeking through one
        // does not move the other. It has no O_CREAT, so the first open must come before it.
        const int hfd = ::open(strReal.c_str(), O_RDWR);
        CWaveIeeeFloatFileCtrl writer;
        WAVE_CTRL_SETUP setup;
        setup.sampleRate = 96000;
        setup.format = CRecordingAudioFormat::FLOAT_32BIT;
        setup.kind = CRecordingWaveType::MAIN_ADC;  // 96 kHz as it is
        writer.setup(hfd, setup);
        ASSERT_TRUE(writer.writeHeaders(fd));
        std::vector<float> samples(n, 0.25f);
        // The mask rounds a chunk down to a multiple of four samples. Of 29759 samples, 30 chunks
        // of 960 leave 959, and 956 of these are written.
        for (unsigned done = 0; done < n; done += 960)
            writer.writeChannelData(fd, samples.data() + done, std::min(960u, n - done) & ~3u);
        writer.writeChannelData(fd, nullptr, 0);
        ::close(hfd);
        ::close(fd);
    }

    // Plays as the audio output does: a buffer is played and emptied, the
    // next one asked for, until a final block. What each block held.
    std::vector<SBlock> play(CVoiceNotePlayWave& player, std::vector<float>* pOut = nullptr)
    {
        std::vector<SBlock> blocks;
        std::atomic<bool> bDone{false};
        // A mailbox for one request: 0xFFFFFFFF is empty, 0 the initial request, 0x100 | index a
        // following one. The 0x100 keeps a following request for buffer 0 apart from the initial
        // one. One slot is enough, because the consumer posts again only after the block it asked
        // for has arrived.
        std::atomic<uint32_t> u32Request{0xFFFFFFFF};
        std::thread consumer([&] {
            uint32_t index = 0;
            u32Request = 0;  // the first buffer, initial request
            while (!bDone)
            {
                if (!m_Shared.isFilled(index))
                {
                    std::this_thread::yield();
                    continue;
                }
                const auto& b = m_Shared.buffer(index);
                // Count, mark and samples are all taken before release(), since afterwards the
                // producer may write the buffer again.
                const unsigned n = b.count.load(std::memory_order_relaxed);
                const bool bFinal = b.final.load(std::memory_order_relaxed) != 0;
                if (pOut != nullptr)
                    pOut->insert(pOut->end(), b.samples, b.samples + n);
                blocks.push_back({n, bFinal});
                m_Shared.release(index);
                if (bFinal)
                    bDone = true;
                else
                {
                    // The buffers alternate 0, 1, 0. The one asked for was released a turn
                    // earlier, or never filled, so the request does not meet a filled buffer.
                    index ^= 1;
                    u32Request = 0x100 | index;
                }
            }
        });
        unsigned requests = 0;
        while (!bDone && requests < 10000)
        {
            // Reading and emptying the mailbox is one atomic step, so a request is served once and
            // one posted just afterwards is not lost.
            const uint32_t u32 = u32Request.exchange(0xFFFFFFFF);
            if (u32 == 0xFFFFFFFF)
            {
                std::this_thread::yield();
                continue;
            }
            ++requests;
            // The first value is the kind of request, the second the buffer: 0 becomes {0, 0},
            // 0x101 becomes {1, 1} and 0x100 becomes {1, 0}.
            player.onNextSamplesBlockRequest({u32 == 0 ? 0u : 1u, u32 & 1u});
        }
        // Only the consumer writes blocks and pOut, and the join makes its writes visible here
        // before they are returned.
        consumer.join();
        return blocks;
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CVoiceNotePlaySharedMem& m_Shared = VoiceNotePlaySharedMem;
    CRecordingPathSetup::SData m_Path{};
};

TEST_F(CVoiceNotePlayTest, AnAdpcmNotePlaysAsTheToneSoxHearsAt96Kilohertz)
{
    auto pSetup = std::make_unique<CRecordingAudioSetup::SData>();
    std::memset(pSetup.get(), 0, sizeof(*pSetup));
    pSetup->PathSetup = m_Path;
    pSetup->WaveType = CRecordingWaveType::VOICE_MIC;
    pSetup->GeneralSetup.StartTime = kJune3rd2024Noon;
    CRecordingWaveFile note;
    ASSERT_TRUE(note.openFile(*pSetup, true, false));
    // 100 blocks of 960 samples at 48 kHz make two seconds. The phase runs on from 960 * b, so the
    // tone has no jump between blocks.
    for (unsigned b = 0; b < 100; ++b)
    {
        float af32[960];
        for (unsigned i = 0; i < 960; ++i)
            af32[i] = 0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * (960.0 * b + i) / 48000.0));
        ASSERT_TRUE(note.writeChannelData(af32, 960, 960ull * b));
    }
    note.closeFile();
    CVoiceNotePlayWave player(m_Shared);
    player.updatePathSetup(m_Path);
    std::vector<float> out;
    const std::vector<SBlock> blocks = play(player, &out);
    ASSERT_GE(blocks.size(), 2u);
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].count, 9600u) << i;
    EXPECT_TRUE(blocks.back().bFinal);

    // The tone of the output beside sox's own decoding and resampling.
    double sum = 0;
    unsigned crossings = 0;
    // 9600 samples at 96 kHz are 0.1 s, the same stretch that sox trims below, so both levels
    // cover the same part of the note.
    const std::size_t skip = 9600;  // the note's fade of the AGC and the filters settle
    for (std::size_t i = skip; i < out.size(); ++i)
    {
        sum += static_cast<double>(out[i]) * out[i];
        // A sine changes sign twice in each period, hence the division by two and by the measured
        // seconds further down.
        crossings += (out[i - 1] < 0.0f) != (out[i] < 0.0f) ? 1 : 0;
    }
    // Ten times the logarithm of the mean square equals twenty times that of the RMS, which is the
    // form used for the sox value.
    const double rmsDb = 10.0 * std::log10(sum / static_cast<double>(out.size() - skip));
    const double hz = crossings / 2.0 / (static_cast<double>(out.size() - skip) / 96000.0);
    EXPECT_NEAR(hz, 1000.0, 5.0);
    // sox prints its statistics to stderr, so that is redirected for runCommand to return them.
    const std::string strSox = runCommand("sox " + shellQuoted((m_Root / note.finalPathname()).string()) +
                                          " -r 96000 -n trim 0.1 stat 2>&1");
    const std::size_t pos = strSox.find("RMS     amplitude:");
    ASSERT_NE(pos, std::string::npos) << strSox;
    // The label searched for is 18 characters long, and std::stod skips the blanks before the
    // number.
    EXPECT_NEAR(rmsDb, 20.0 * std::log10(std::stod(strSox.substr(pos + 18))), 0.5) << strSox;
}

TEST_F(CVoiceNotePlayTest, TheLastBlocksFollowTheRulesOfWhatRemains)
{
    struct SCase
    {
        unsigned samples;
        std::vector<unsigned> counts;  // the last one final
    };
    // The third note has 10559 samples after two blocks, just under 9600 + 960, so too little is
    // left for a further block and the third one is final.
    const SCase cases[] = {
        {19500, {9600, 9600}},        // 9900 left at the end: final 9600, 300 never played
        {21000, {9600, 9600, 960}},   // 11400 left: a normal block first, then 1800 rounded to 960
        {9600 + 9600 + 10559, {9600, 9600, 9600}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.samples);
        floatNote(c.samples);
        CVoiceNotePlayWave player(m_Shared);
        player.updatePathSetup(m_Path);
        const std::vector<SBlock> blocks = play(player);
        ASSERT_EQ(blocks.size(), c.counts.size());
        for (std::size_t i = 0; i < blocks.size(); ++i)
        {
            EXPECT_EQ(blocks[i].count, c.counts[i]) << i;
            EXPECT_EQ(blocks[i].bFinal, i + 1 == blocks.size()) << i;
        }
        EXPECT_EQ(player.state(), CVoiceNotePlayWave::NO_DATA);
    }

    // A final request while data remain.
    floatNote(50000);
    CVoiceNotePlayWave player(m_Shared);
    player.updatePathSetup(m_Path);
    player.onNextSamplesBlockRequest({0, 0});
    ASSERT_TRUE(m_Shared.isFilled(0));
    // Kind 2 ends playback early: 40400 samples are still unread, yet this block is marked final
    // and the player has no data afterwards.
    player.onNextSamplesBlockRequest({2, 1});
    ASSERT_TRUE(m_Shared.isFilled(1));
    EXPECT_EQ(m_Shared.buffer(1).count.load(), 9600u);
    EXPECT_EQ(m_Shared.buffer(1).final.load(), 1u);
    EXPECT_EQ(player.state(), CVoiceNotePlayWave::NO_DATA);
}

// Each failure must still hand over a final block, since a consumer such as the one in play()
// waits until it sees one.
TEST_F(CVoiceNotePlayTest, WithoutANoteOrAFreeBufferNothingIsPlayed)
{
    CVoiceNotePlayWave player(m_Shared);
    player.onNextSamplesBlockRequest({0, 0});
    EXPECT_EQ(m_Log.count(ERROR, "VoiceNote Play used without proper path setup"), 1u);
    ASSERT_TRUE(m_Shared.isFilled(0));
    EXPECT_EQ(m_Shared.buffer(0).count.load(), 0u);
    EXPECT_EQ(m_Shared.buffer(0).final.load(), 1u);
    // The buffer is emptied between the steps, so that the next isFilled(0) can only come from the
    // next request.
    m_Shared.release(0);

    player.updatePathSetup(m_Path);
    player.onNextSamplesBlockRequest({0, 0});
    ASSERT_TRUE(m_Shared.isFilled(0)) << "a missing file gives an empty final block";
    EXPECT_EQ(m_Shared.buffer(0).final.load(), 1u);
    m_Shared.release(0);

    const std::string strReal = RuntimeEnv::pathForCreate(notePath());
    fs::create_directories(fs::path(strReal).parent_path());
    std::ofstream(strReal) << std::string(2048, 'x');
    player.onNextSamplesBlockRequest({0, 0});
    EXPECT_EQ(m_Log.count(ERROR, "VoiceNotePlay: unsupported wave format"), 1u);
    ASSERT_TRUE(m_Shared.isFilled(0));
    m_Shared.release(0);

    // A buffer still filled is not written over, and nothing is consumed.
    floatNote(30000);
    // This first block stays unreleased on purpose, so the next request for buffer 0 finds it
    // filled.
    player.onNextSamplesBlockRequest({0, 0});
    player.onNextSamplesBlockRequest({1, 0});
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected write operation to a used voice note play samples buffer was blocked (idx 0)"),
              1u);
    // Index 2 lies beyond the two buffers and is refused with the same message as a filled one.
    player.onNextSamplesBlockRequest({1, 2});
    EXPECT_EQ(m_Log.count(ERROR, "was blocked (idx 2)"), 1u);
    EXPECT_EQ(player.onDebugGetBlockStatus(0).Filled, 1u);
    EXPECT_EQ(player.onDebugGetBlockStatus(0).NumOfSamples, 9600u);
    // The fields are unsigned, so a sum of zero stands for an all-zero status for an index that
    // has no buffer.
    const CVoiceNotePlayDebugBlockStatus::SData beyond = player.onDebugGetBlockStatus(2);
    EXPECT_EQ(beyond.Block + beyond.Filled + beyond.Last + beyond.NumOfSamples, 0u);
    player.onDebugBlockClear(0);
    EXPECT_FALSE(m_Shared.isFilled(0));
    // After the first block 20400 of the 30000 samples remain, enough for a full one. Had both
    // refused requests taken 9600 each, only 1200 would be left and the count would be 960.
    player.onNextSamplesBlockRequest({1, 1});
    EXPECT_EQ(m_Shared.buffer(1).count.load(), 9600u) << "the blocked requests consumed nothing";
    m_Shared.release(1);
}

// Run once more under ThreadSanitizer, by its suite's name.
using CVoiceNotePlayThreadSafety = CVoiceNotePlayTest;

TEST_F(CVoiceNotePlayThreadSafety, AThousandRequestsBetweenTwoThreadsStayClean)
{
    // 1000 full blocks and 480 samples over. At the last block 10080 remain, less than 9600 + 960,
    // so block 1000 is final and the 480 are not played.
    floatNote(960 * 10 * 1000 + 480);
    CVoiceNotePlayWave player(m_Shared);
    player.updatePathSetup(m_Path);
    const std::vector<SBlock> blocks = play(player);
    ASSERT_EQ(blocks.size(), 1000u);
    EXPECT_TRUE(blocks.back().bFinal);
}
}  // namespace
}  // namespace voice_note_play_test
}  // namespace zeltest
