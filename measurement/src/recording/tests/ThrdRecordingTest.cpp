// The recording thread: its queue and run loop, the level-meter log from set-up
// to close on real files, the file-error replies, splits and the delayed push
// lock. The writers that later parts build are test doubles that record
// what the thread asks of them.

#include "recording/ThrdRecording.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/StorageExplorer.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "recording/RecordingPath.h"
#include "recording/RecordingWriters.h"
#include "recording/tests/ChecksumVerifier.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zeltest
{
namespace thrd_recording_test
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kMount = "/media/SdCard1";
constexpr const char* kFolder = "/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SLM_0007";

void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The binary log: it fails when told to, with the errno it is given.
struct SFakeStream final : CLogStreamFileItf
{
    int iOpenErrno = 0;
    bool bHeaderFails = false;
    bool bRowFails = false;
    bool bLive = true;
    int iOpened = 0, iClosed = 0, iStopped = 0, iChannelClosed = 0, iRows = 0, iResumed = 0;
    bool openFile(const CRecordingSlmSetup::SData&, unsigned, unsigned) override
    {
        if (iOpenErrno != 0)
            return (errno = iOpenErrno, false);
        return ++iOpened > 0;
    }
    int finalizeRecfile(const CRecordingSlmSetup::SData&) override { return bHeaderFails ? (errno = EIO, 0) : 1; }
    void invalidateSlmFinalData() override {}
    bool writeDatarow(unsigned, const CRecordingSlmWbData::SData&, const CRecordingSlmSetup::SData&) override
    {
        return bRowFails ? (errno = ENOSPC, false) : ++iRows > 0;
    }
    bool writeDatarow(const CRecordingSlmSpectrumData::SData&) override { return true; }
    void closeFile() override { ++iClosed; }
    bool isLiveChannelActive() const override { return bLive; }
    void stopStreamChannel() override { ++iStopped; }
    void closeStreamChannel() override { ++iChannelClosed; }
    bool onSplitResumeStreaming(const CRecordingSlmSetup::SData&) override { return ++iResumed > 0; }
    void onDebugCommand() override {}
    void setMeasurementUuid(const UUID&) override {}
    std::string folderPath() const override { return "/media/SdCard1/P/M"; }
    std::string fileName() const override { return "stream.nmsd"; }
};

struct SFakeSpectrum final : CSpectrumLogItf
{
    bool openFile(const CRecordingSlmSetup::SData&, unsigned) override { return true; }
    int writeRecfileHeader(const CRecordingSlmSetup::SData&) override { return 1; }
    int finalizeRecfile(const CRecordingSlmSetup::SData&) override { return 1; }
    void closeFile() override {}
    std::string folderPath() const override { return {}; }
    std::string fileName() const override { return {}; }
    void invalidateSlmFinalData() override {}
    bool writeDatarow(const CRecordingSlmSpectrumData::SData&, bool) override { return true; }
    void setFinalData(const CRecordingSlmSpectrumData::SData&) override {}
};

struct SFakeNoiseLoc final : CNoiseLocLogItf
{
    bool openFile(const CRecordingSlmSetup::SData&, unsigned) override { return true; }
    int writeRecfileHeader(const CRecordingSlmSetup::SData&) override { return 1; }
    int finalizeRecfile(const CRecordingSlmSetup::SData&) override { return 1; }
    void closeFile() override {}
    std::string folderPath() const override { return {}; }
    std::string fileName() const override { return {}; }
    bool writeDatarow(const CRecordingSlmWbData::SData&, const CRecordingSlmSetup::SData&) override { return true; }
};

struct SFakeWeather final : CWeatherFilesItf
{
    int iSetups = 0, iTextRows = 0, iTextClosed = 0;
    bool bOpen = false;
    void setupRecordingWeatherStartData(const CRecordingWeatherStartData::SData&) override {}
    void invalidateStartData() override {}
    void setupWeatherRecording(const CStdMsg&) override { ++iSetups; }
    uint32_t logFileFormat() const override { return 0; }
    void setMeasurementUuid(const UUID&) override {}
    bool openStreamFile() override { return true; }
    bool openTextFile() override { return bOpen = true; }
    bool writeStreamHeader() override { return true; }
    bool writeTextHeader() override { return true; }
    bool writeStreamRow(const CRecordingWeatherData::SData&) override { return true; }
    bool writeTextRow(const CRecordingWeatherData::SData&) override { return ++iTextRows > 0; }
    void finalizeTextFile() override {}
    void closeTextFile() override
    {
        iTextClosed += bOpen ? 1 : 0;
        bOpen = false;
    }
    void closeStreamFile(bool) override {}
    bool isTextFileOpen() const override { return bOpen; }
    bool isLiveChannelActive() const override { return false; }
    void closeStreamChannel() override {}
    bool onSplitResumeStreaming() override { return false; }
    void invalidateSetup() override {}
    std::string folderPath() const override { return {}; }
    std::string fileName() const override { return {}; }
};

struct SFakeWave final : CWaveFileItf
{
    bool bOpen = false;
    bool bWritesFail = false;  // the card is full
    int iWrites = 0;
    int iCloses = 0;
    std::function<bool()> fnSplitDone;
    bool openFile(const CRecordingAudioSetup::SData&, bool, bool) override { return bOpen = true; }
    void fileSplittingRequest(const CRecordingAudioSetup::SData&) override {}
    bool writeChannelData(const float*, unsigned, uint64_t) override
    {
        ++iWrites;
        errno = bWritesFail ? ENOSPC : errno;
        return bOpen && !bWritesFail;
    }
    void closeFile() override
    {
        iCloses += bOpen ? 1 : 0;
        bOpen = false;
    }
    bool isOpen() const override { return bOpen; }
    void setSplitDoneCallback(std::function<bool()> fn) override { fnSplitDone = std::move(fn); }
    void updateVoiceNotePathSetup(const CRecordingPathSetup::SData&) override {}
};

struct SFakeSoh final : CSohRecordingItf
{
    void beginLogging(const CRecordingSlmSetup::SData&, unsigned) override {}
    void terminateLogging(const CRecordingSlmSetup::SData&) override {}
};

struct SFakeServices final : CRecordingServicesItf
{
    std::vector<std::string> handled;
    bool bLogging = false;
    void resetReporting(const CRecordingHwsetup::SData&) override {}
    bool writeScreenshot(const CRecordingPathSetup::SData&) override { return true; }
    void setupDiskCleanupMountPath(const std::string& str) override { strCleanupMount = str; }
    void setupDiskCleanupWorkingFolder(const std::string&) override {}
    void setupStorageRootPath(const std::string& str) override { strRootPath = str; }
    void doNoiseMonitoringDiskCleanup() override { ++iCleanups; }
    void deleteTemporaryVoiceMicRecording(const CRecordingPathSetup::SData&) override { ++iVoiceMicDeletes; }
    std::string strCleanupMount;
    std::string strRootPath;
    int iCleanups = 0;
    int iVoiceMicDeletes = 0;
    void setAccessoryLogging(bool b) override { bLogging = b; }
    void onTopProjectsFolder(const CStdMsg&) override { handled.emplace_back("PROJECTS_FOLDER"); }
    unsigned handle(const char* pszHandler, const CStdMsg&) override
    {
        handled.emplace_back(pszHandler);
        return 0;
    }
};

// The accessory explorer: only the order of its calls matters here.
struct SFakeExplorer final : CThreadBase
{
    std::vector<std::string>& order;
    explicit SFakeExplorer(std::vector<std::string>& o) : CThreadBase(ACCESSEXPL, 3, POLICY_OTHER), order(o) {}
    int createThread() override
    {
        order.emplace_back("explorer create");
        return 0;
    }
    void start() override { order.emplace_back("explorer start"); }
    int terminate() override
    {
        order.emplace_back("explorer terminate");
        return 0;
    }
    void _run() override {}
};

class CThrdRecordingTest : public CCoreTest
{
protected:
    CThrdRecordingTest()
    {
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        CLockFile::ClearPushLockQueue();
        // The thread under test has a queue of its own, apart from the
        // program's recording thread.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThrdRecording>(m_Neighbours);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        watchQueue(m_Core);
        watchQueue(m_Dsp);

        CRecordingSlmSetup::SData& s = *m_pSetup;
        std::memset(&s, 0, sizeof(s));
        s.PathSetup.CreateTime = 1714557600000LL;
        setText(s.PathSetup.DrivePath, kMount);
        setText(s.PathSetup.DateFolder, "P");
        s.PathSetup.MeasIdx = 7;
        s.PathSetup.NameStyle = 4;
        s.PathSetup.MeasIdxFcn = 1;
        s.PathSetup.MeasSeriesPos = CRecordingPathSetup::NONE;
        std::memcpy(s.HwSetup.DeviceSerial, "12345", 5);
        s.GeneralSetup.StartTime = 1714557600000LL;
        s.RecordingOn = 1;
        s.RecordingInterval = 1000;
        s.NumOfSignals = 1;
        s.Signals[0] = CSlmLevelType::LAF;
    }
    ~CThrdRecordingTest() override
    {
        m_pThread.reset();
        CLockFile::ClearPushLockQueue();
        if (CLockFile::isPushLockActive())
            CLockFile::RemovePushLock();
    }

    // A message with a copy of the record as its payload, handled at once.
    template <class TData>
    unsigned deliver(CParams::Enum eId, EThreadXID eFrom, const TData& data)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        std::memcpy(h.dataptr(), &data, sizeof(TData));
        CStdMsg msg(eId, eFrom, h);
        const unsigned u32Result = m_pThread->dispatchMessage(msg);
        msg.freePayload();
        return u32Result;
    }
    unsigned deliverValue(CParams::Enum eId, EThreadXID eFrom, unsigned u32Value)
    {
        CStdMsg msg(eId, eFrom, u32Value);
        return m_pThread->dispatchMessage(msg);
    }
    unsigned setup(EThreadXID eFrom = MFCORE) { return deliver(CParams::SLM_RECORDING_WB_SETUP, eFrom, *m_pSetup); }
    unsigned row(EThreadXID eFrom, float f32Value)
    {
        CRecordingSlmWbData::SData data{};
        data.ElapsedMs = 1000;
        data.Interval = 1000;
        data.Levels[0] = f32Value;
        return deliver(CParams::SLM_RECORDING_WB_DATA, eFrom, data);
    }
    // FILE_RUNSTAT_EVENT replies in a queue: {event, error} each.
    static std::vector<std::pair<uint32_t, uint32_t>> replies(CQueueReader& queue)
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : queue.takeAll())
            if (s.u32Id == CParams::FILE_RUNSTAT_EVENT)
                out.emplace_back(static_cast<uint32_t>(s.u64Value), static_cast<uint32_t>(s.u64Value >> 32));
        return out;
    }
    fs::path logFile(bool bHidden) const
    {
        return m_Root / (std::string(kFolder) + (bHidden ? "/." : "/") + "2024-05-01_SLM_0007_Log.txt");
    }

    CScopedTz m_Tz{"Europe/Berlin"};
    SFakeStream m_Stream;
    SFakeSpectrum m_Spectrum;
    SFakeNoiseLoc m_NoiseLoc;
    SFakeWeather m_Weather;
    SFakeWave m_Wave;
    SFakeSoh m_Soh;
    SFakeServices m_Services;
    std::vector<std::string> m_Order;
    SFakeExplorer m_Explorer{m_Order};
    SRecordingNeighbours m_Neighbours{m_Spectrum, m_NoiseLoc, m_Stream,   m_Weather,
                                      m_Wave,     m_Soh,      m_Services, m_Explorer};
    std::unique_ptr<CThrdRecording> m_pThread;
    std::unique_ptr<CRecordingSlmSetup::SData> m_pSetup = std::make_unique<CRecordingSlmSetup::SData>();
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
};

TEST_F(CThrdRecordingTest, TheThreadAsksForTheDeviceNameSleepsAndStopsAfterItsExplorer)
{
    ASSERT_EQ(m_pThread->createThread(), 0);
    m_pThread->start();
    CStdMsg request;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool bAsked = false;
    while (!bAsked && std::chrono::steady_clock::now() < end)
    {
        if (m_Core.next(request))
            bAsked = request.getParam() == CParams::PARAM_REQUEST && request.getUInt() == CParams::DEVICE_NAME &&
                     request.getSource() == REC;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(bAsked);
    EXPECT_EQ(m_pThread->terminate(), 0);
    EXPECT_EQ(m_Order, (std::vector<std::string>{"explorer create", "explorer start", "explorer terminate"}));
    EXPECT_FALSE(m_pThread->isRunning());
    EXPECT_EQ(m_Services.handled.front(), "PROJECTS_FOLDER");

    const auto start = std::chrono::steady_clock::now();
    deliverValue(CParams::TRIGGER_RECORDING_THREAD_SLEEP, MFCORE, 2500);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));

    m_Log.clear();
    EXPECT_EQ(deliverValue(CParams::RUN_STATUS, MFCORE, 1), CThreadQueueDispatch::DISPATCH_NO_HANDLER);
    EXPECT_EQ(m_Log.count(ERROR, "Attempt to dispatch a message where no handler was registered"), 1u);
    EXPECT_EQ(deliverValue(CParams::STREAMING_DATA_ACK, MFCORE, 0), 0u);
    EXPECT_EQ(m_Services.handled.back(), "onStreamingDataAcknowledge");

    // The resume rows reach the thread's own loader, which always answers
    // a settings load and answers a data load of 1.
    m_Core.drain();
    deliverValue(CParams::LOAD_CORE_SETTINGS_FROM_TEST, MFCORE, 0);
    deliverValue(CParams::LOAD_MEAS_VAL_TABLES_FROM_TEST, MFCORE, 1);
    std::vector<uint32_t> au32Answers;
    for (const SSent& s : m_Core.takeAll())
        au32Answers.push_back(s.u32Id);
    EXPECT_EQ(au32Answers, (std::vector<uint32_t>{CParams::CORE_SETTINGS_LOAD_RESPONSE,
                                                  CParams::CORE_MEAS_VAL_LOAD_RESPONSE}));
}

TEST_F(CThrdRecordingTest, PumpingHandlesAtMost255AndOnlyFreesWhatFollowsTheEnd)
{
    for (unsigned i = 0; i < 300; ++i)
    {
        CStdMsg msg(CParams::TRIGGER_RECORDING_THREAD_SLEEP, MFCORE, 0u);
        ASSERT_EQ(m_pThread->send(msg), 0) << i;
    }
    EXPECT_EQ(m_pThread->pumpMessages(), 255u);
    EXPECT_EQ(m_pThread->getNumOfMsgQueueEntries(), 45);
    EXPECT_EQ(m_pThread->pumpMessages(), 45u);
    EXPECT_EQ(m_pThread->pumpMessages(), 0u) << "an empty queue ends the pumping";

    // After TERMINATE_THREAD the names that follow are freed, not taken.
    const auto named = [](const char* pszName) {
        CString::SData name{};
        setText(name, pszName);
        const hheapobj_t h = hheapobj_t::alloc(sizeof(name));
        std::memcpy(h.dataptr(), &name, sizeof(name));
        return CStdMsg(CParams::DEVICE_NAME, MFCORE, h);
    };
    CStdMsg first = named("Before");
    CStdMsg terminate(TERMINATE_THREAD, MFCORE);
    CStdMsg later = named("After");
    ASSERT_EQ(m_pThread->send(first), 0);
    ASSERT_EQ(m_pThread->send(terminate), 0);
    ASSERT_EQ(m_pThread->send(later), 0);
    EXPECT_EQ(m_pThread->pumpMessages(), 3u);
    EXPECT_FALSE(m_pThread->isRunning());
    EXPECT_STREQ(CRecordingFileBase::deviceName(), "Before");
}

TEST_F(CThrdRecordingTest, ALogFromSetupThroughRowsToItsClose)
{
    const fs::path settings = writeProtectedSettings(m_Root, std::string(64, '1'), std::string(32, '2'));
    setup();
    EXPECT_EQ(m_pThread->dataLoggingState(), 1u);
    EXPECT_EQ(m_pThread->responseTarget(), MFCORE);
    ASSERT_TRUE(fs::exists(logFile(true)));
    const auto headerSize = fs::file_size(logFile(true));

    m_Log.clear();
    setup();
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected SLM_RECORDING_WB_SETUP while not in idle state!"), 1u);
    EXPECT_EQ(fs::file_size(logFile(true)), headerSize);

    for (float f : {40.0f, 41.0f, 42.0f})
        row(DSP, f);
    const std::string strLog = readFile(logFile(true));
    EXPECT_EQ(std::count(strLog.begin() + static_cast<std::ptrdiff_t>(headerSize), strLog.end(), '\n'), 3);
    EXPECT_TRUE(m_Services.bLogging);

    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_FALSE(fs::exists(logFile(true)));
    EXPECT_EQ(verifyChecksum(logFile(false).string(), settings.string()), "OK\n");
    EXPECT_EQ(m_pThread->dataLoggingState(), 0u);
    EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
    EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
    EXPECT_EQ(m_pThread->responseTarget(), UNKNOWN);

    // Idle: rows, finals, closes and splits do nothing.
    row(DSP, 1.0f);
    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    deliver(CParams::SLM_RECORDING_SPLIT, MFCORE, uint32_t{0});
    EXPECT_TRUE(replies(m_Core).empty());
    EXPECT_TRUE(replies(m_Dsp).empty());
}

TEST_F(CThrdRecordingTest, FileErrorsAreAnsweredToTheirTargetWithTheFilesClosed)
{
    const fs::path project = m_Root / kFolder;
    struct SCase
    {
        const char* pszName;
        uint32_t u32Format;
        std::function<void(SFakeStream&)> arrange;
        bool bRowFails;
        uint32_t u32Error;
        // The end of the last-error pathname: the file that failed.
        std::string strFailing;
    };
    const std::vector<SCase> cases = {
        {"open refused", 1, [](auto& s) { s.iOpenErrno = EACCES; }, false, 1, "P/M/stream.nmsd"},
        {"open path error", 1, [](auto& s) { s.iOpenErrno = ENOENT; }, false, 2, "P/M/stream.nmsd"},
        {"both formats, binary open refused", 2, [](auto& s) { s.iOpenErrno = EACCES; }, false, 1, "P/M/stream.nmsd"},
        {"both formats, binary open fails", 2, [](auto& s) { s.iOpenErrno = EIO; }, false, 2, "P/M/stream.nmsd"},
        {"header", 2, [](auto& s) { s.bHeaderFails = true; }, false, 3, "P/M/stream.nmsd"},
        {"row", 2, [](auto& s) { s.bRowFails = true; }, true, 3, "P/M/stream.nmsd"},
        // The real broadband log: a file stands where its project folder
        // should be, so the folder is what failed; its name is not made yet.
        {"text log, no folder possible", 0,
         [&](auto&) {
             fs::create_directories(project.parent_path().parent_path());
             std::ofstream(project.parent_path()) << "not a folder";
         },
         false, 2, "P/2024-05-01_SLM_0007/"},
        // A folder the process may not write; root may write anyway.
        {"text log, folder not writable", 0,
         [&](auto&) {
             fs::create_directories(project);
             fs::permissions(project, fs::perms::owner_read | fs::perms::owner_exec);
         },
         false, 1, "2024-05-01_SLM_0007_Log.txt"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        std::error_code ec;
        fs::permissions(project, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(project.parent_path(), ec);
        if (c.u32Error == 1 && c.u32Format == 0 && ::geteuid() == 0)
            continue;  // permissions do not hold root back
        m_Stream = SFakeStream();
        m_Weather = SFakeWeather();
        c.arrange(m_Stream);
        m_pSetup->PathSetup.LogFileFormat = c.u32Format;
        setup(MFCORE);
        if (c.bRowFails)
        {
            EXPECT_TRUE(replies(m_Core).empty());
            CRecordingWeatherData::SData weather{};
            reinterpret_cast<uint8_t*>(&weather)[24] = 1;  // one station
            deliver(CParams::SLM_RECORDING_WEATHER_DATA, KOLT, weather);
            ASSERT_TRUE(m_Weather.isTextFileOpen());
            row(DSP, 40.0f);
            EXPECT_EQ(replies(m_Dsp), (std::vector<std::pair<uint32_t, uint32_t>>{{0, c.u32Error}}))
                << "to the row's sender";
            EXPECT_EQ(readFile(logFile(false)).find("    40.0"), std::string::npos) << "no text row";
            EXPECT_EQ(m_Weather.iTextClosed, 1) << "the weather log closed too";
        }
        else
        {
            EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{0, c.u32Error}}));
            if (c.u32Error != 3)
            {
                EXPECT_FALSE(fs::exists(logFile(true))) << "no text file opened";
            }
        }
        EXPECT_EQ(m_pThread->dataLoggingState(), 0u);
        EXPECT_EQ(m_pThread->targetResponseSetupCount(), 0u);
        EXPECT_EQ(m_pThread->mountPathSetupCount(), 0u);
        if (c.u32Format != 0)
        {
            EXPECT_GE(m_Stream.iClosed, 1) << "closed before the reply";
        }
        char szPath[128];
        CLastErrorPathname::get(szPath, sizeof(szPath));
        EXPECT_TRUE(std::string(szPath).ends_with(c.strFailing)) << szPath;
    }
    std::error_code ec;
    fs::permissions(project, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(project.parent_path(), ec);

    // Without a target nothing is sent, and the loss is logged.
    m_Stream = SFakeStream();
    m_Stream.iOpenErrno = EACCES;
    m_pSetup->PathSetup.LogFileFormat = 1;
    m_Log.clear();
    setup(UNKNOWN);
    EXPECT_EQ(m_Log.count(ERROR, "Invalid target thread XID: Failed to send error response message"), 1u);
    EXPECT_TRUE(replies(m_Core).empty());
}

TEST_F(CThrdRecordingTest, AScreenshotIsAnsweredAndHandedOnAndTheAudioAckGoesBackToTheSignalProcessing)
{
    CQueueReader postProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    watchQueue(postProc);
    CRecordingPathSetup::SData path = m_pSetup->PathSetup;
    path.MeasIdx = 42;
    deliver(CParams::STORE_SCREEN_SHOT_INTERNAL, MFCORE, path);
    const std::vector<SSent> toCore = m_Core.takeAll();
    ASSERT_EQ(toCore.size(), 1u);
    EXPECT_EQ(toCore[0].u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT_SUCCESS));
    EXPECT_EQ(toCore[0].low(), 1u) << "the writer's result";
    const std::vector<SSent> toPostProc = postProc.takeAll();
    ASSERT_EQ(toPostProc.size(), 1u);
    EXPECT_EQ(toPostProc[0].u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT_INTERNAL));
    EXPECT_EQ(toPostProc[0].u32Source, static_cast<uint32_t>(REC));
    ASSERT_GE(toPostProc[0].au8Payload.size(), sizeof(path));
    EXPECT_EQ(std::memcmp(toPostProc[0].au8Payload.data(), &path, sizeof(path)), 0) << "the setup, unchanged";

    // Without a payload: logged, nothing answered, nothing handed on.
    m_Log.clear();
    deliverValue(CParams::STORE_SCREEN_SHOT_INTERNAL, MFCORE, 0);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in screenshot message!"), 1u);
    EXPECT_TRUE(postProc.takeAll().empty());
    EXPECT_TRUE(m_Core.takeAll().empty());

    // The marker's audio acknowledgement goes on as it came.
    deliverValue(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK, MFCORE, 3);
    const std::vector<SSent> toDsp = m_Dsp.takeAll();
    ASSERT_EQ(toDsp.size(), 1u);
    EXPECT_EQ(toDsp[0].u32Id, static_cast<uint32_t>(CParams::SLM_MARKER_AUDIO_REC_WRITTEN_ACK));
    EXPECT_EQ(toDsp[0].low(), 3u);
    EXPECT_EQ(toDsp[0].u32Source, static_cast<uint32_t>(MFCORE));
}

TEST_F(CThrdRecordingTest, ASplitKeepsTheMeasurementAndItsLiveChannels)
{
    m_pSetup->PathSetup.LogFileFormat = 2;
    setup();
    const UUID uuid = m_pThread->measurementUuid();
    m_Log.clear();
    deliver(CParams::SLM_RECORDING_SPLIT, MFCORE, uint32_t{0});
    EXPECT_EQ(m_Log.count(INFO, "SPLLOG: Do split and change state from recording to idle"), 1u);
    EXPECT_EQ(m_Stream.iStopped, 0);
    EXPECT_EQ(m_pThread->dataLoggingState(), 0u);
    EXPECT_TRUE(fs::exists(logFile(false)));

    m_pSetup->IsSplit = 1;
    m_pSetup->PathSetup.UseFileSubIndex = 1;
    m_pSetup->PathSetup.FileSubIndex = 2;
    setup();
    EXPECT_EQ(m_Log.count(INFO, "SLM_RECORDING_WB_SETUP: Setup after split for measurement " + uuid.getText()), 1u);
    EXPECT_EQ(m_pThread->measurementUuid(), uuid);
    EXPECT_EQ(m_Stream.iResumed, 1);
    EXPECT_TRUE(fs::exists(m_Root / (std::string(kFolder) + "/.2024-05-01_SLM_0007_Log_02.txt")));
    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    EXPECT_EQ(m_Stream.iStopped, 1);
    EXPECT_EQ(m_Stream.iChannelClosed, 1);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
}

TEST_F(CThrdRecordingTest, ThePushLockWaitsForTheAudioAndWeatherSplits)
{
    setup();
    CRecordingAudioSetup::SData audio{};
    audio.PathSetup = m_pSetup->PathSetup;
    deliver(CParams::RECORDING_AUDIO_START, MFCORE, audio);
    EXPECT_EQ(m_pThread->audioRecordingState(), 1u);
    std::vector<uint8_t> weatherRow(sizeof(CRecordingWeatherData::SData), 0);
    weatherRow[24] = 1;  // one station
    CRecordingWeatherData::SData weather{};
    std::memcpy(&weather, weatherRow.data(), sizeof(weather));
    deliver(CParams::SLM_RECORDING_WEATHER_DATA, KOLT, weather);
    EXPECT_EQ(m_pThread->weatherLoggingState(), 1u);
    EXPECT_EQ(m_Weather.iTextRows, 1);

    deliver(CParams::SLM_RECORDING_SPLIT, MFCORE, uint32_t{0});
    m_Core.drain();
    m_pSetup->IsSplit = 1;
    m_pSetup->PathSetup.PushLock = 1;
    setup();
    EXPECT_EQ(m_pThread->delayedPushLockMask(), 3u);
    const auto lockTimes = [this] {
        unsigned n = 0;
        for (const SSent& s : m_Core.takeAll())
            n += s.u32Id == CParams::PUSH_LOCK_TIME ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lockTimes(), 0u);
    ASSERT_TRUE(m_Wave.fnSplitDone);
    EXPECT_TRUE(m_Wave.fnSplitDone()) << "the weather split is still to come";
    EXPECT_EQ(lockTimes(), 0u);
    deliverValue(CParams::SLM_RECORDING_WEATHER_SPLIT, KOLT, 0);
    EXPECT_EQ(m_pThread->delayedPushLockMask(), 0u);
    EXPECT_EQ(lockTimes(), 1u);
    EXPECT_EQ(m_pThread->weatherLoggingState(), 0u);
    deliverValue(CParams::RECORDING_AUDIO_STOP, MFCORE, 0);
    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    // The core's REMOVE_PUSH_LOCK_FILE lets the finished files go.
    deliver(CParams::REMOVE_PUSH_LOCK_FILE, MFCORE, m_pSetup->PathSetup);
    EXPECT_FALSE(CLockFile::isPushLockActive());
    EXPECT_EQ(CLockFile::queuedCount(), 0u);
}

TEST_F(CThrdRecordingTest, AudioWithoutLoggingOpensNoLogAndIgnoresWeather)
{
    m_pSetup->RecordingOn = 0;
    m_pSetup->AudioMode = 1;
    setup();
    EXPECT_EQ(m_pThread->dataLoggingState(), 1u);
    EXPECT_TRUE(m_pThread->isAudioOnly());
    EXPECT_FALSE(fs::exists(m_Root / kFolder));
    CRecordingWeatherData::SData weather{};
    reinterpret_cast<uint8_t*>(&weather)[24] = 1;
    deliver(CParams::SLM_RECORDING_WEATHER_DATA, KOLT, weather);
    EXPECT_EQ(m_Weather.iSetups, 0);
    EXPECT_EQ(m_pThread->weatherLoggingState(), 0u);
    row(DSP, 40.0f);
    EXPECT_TRUE(replies(m_Dsp).empty());
    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_EQ(m_pThread->dataLoggingState(), 0u);

    // Logging off and no audio: nothing records.
    m_pSetup->AudioMode = 0;
    setup();
    EXPECT_EQ(m_pThread->dataLoggingState(), 0u);
}
}  // namespace
}  // namespace thrd_recording_test
}  // namespace zeltest

namespace zeltest
{
namespace thrd_recording_test
{
namespace
{
TEST_F(CThrdRecordingTest, TheMediumsSizeAndFreeSpaceGoToTheSystemService)
{
    CStorageDeviceItem::SData item{};
    CStorageDeviceItem::setMountPath(item, kMount);
    struct SCase
    {
        const char* pszDescription;  // of the medium's file system
        float f32Total;
        float f32Free;
    };
    const SCase aCases[] = {
        {"total 1073741824\nfree 41943040\n", 1073741824.0f, 41943040.0f},
        {"fail\n", 0.0f, 0.0f},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszDescription);
        std::ofstream(m_Root / (std::string(kMount) + ".space")) << c.pszDescription;
        m_Links.clear();
        deliver(CParams::CURRENT_STORAGE_REQUEST, MFCORE, item);
        const std::vector<SSent> sent = m_Links.to(PAVOCORE);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::CURRENT_STORAGE_INFO));
        float af32[2];
        std::memcpy(af32, &sent[0].u64Value, sizeof(af32));
        EXPECT_EQ(af32[0], c.f32Total) << "size in the low word";
        EXPECT_EQ(af32[1], c.f32Free) << "free space in the high word";
    }
    // A request without a medium's item sends nothing.
    m_Links.clear();
    deliverValue(CParams::CURRENT_STORAGE_REQUEST, MFCORE, 0);
    EXPECT_TRUE(m_Links.to(PAVOCORE).empty());
}
}  // namespace
}  // namespace thrd_recording_test
}  // namespace zeltest

namespace zeltest
{
namespace thrd_recording_test
{
namespace
{
TEST_F(CThrdRecordingTest, FreeSpaceIsReportedAtMostEveryThreeSecondsAndCleanedUpWhenShort)
{
    uint64_t u64NowUs = 10000000;
    m_pThread->setMonotonicClock([&] { return u64NowUs; });
    const auto describe = [&](const char* pszDescription) {
        std::ofstream(m_Root / (std::string(kMount) + ".space")) << pszDescription;
    };
    const auto reports = [&] {
        std::vector<float> af32;
        for (const SSent& sent : m_Core.takeAll())
            if (sent.u32Id == CParams::FREE_MEGABYTES_ON_DISK)
                af32.push_back(std::bit_cast<float>(sent.low()));
        return af32;
    };
    describe("total 20971520000\nfree 1572864000\n");  // 1500 MB of 20000 MB

    // No recording has named its medium yet: nothing.
    CRecordingAudioData::SData audio{};
    deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_TRUE(reports().empty());

    setup();
    row(DSP, 40.0f);
    EXPECT_EQ(reports(), std::vector<float>{1500.0f});
    u64NowUs += 1000000;
    row(DSP, 41.0f);
    EXPECT_TRUE(reports().empty()) << "1 s later";
    u64NowUs += 2000000;
    row(DSP, 42.0f);
    EXPECT_EQ(reports(), std::vector<float>{1500.0f}) << "3 s after the first";
    describe("fail\n");
    u64NowUs += 3000000;
    row(DSP, 43.0f);
    EXPECT_EQ(reports(), std::vector<float>{-1.0f}) << "a failed query";
    EXPECT_EQ(m_Services.iCleanups, 0) << "a level log starts no clean-up";
    deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
    m_Core.drain();

    // A noise-monitoring log cleans up below a tenth of the medium, or
    // below 1024 MB.
    struct SCase
    {
        const char* pszDescription;
        int iCleanups;
    };
    const SCase aCases[] = {
        {"total 20971520000\nfree 1572864000\n", 1},  // 1500 of 20000: below 2000
        {"total 5242880000\nfree 943718400\n", 1},    // 900 of 5000: below 1024
        {"total 20971520000\nfree 2621440000\n", 0},  // 2500 of 20000
        {"fail\n", 0},
    };
    m_pSetup->PathSetup.FolderStructure = CRecordingFolderStructure::NOISE_MONITORING;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszDescription);
        describe(c.pszDescription);
        m_Services.iCleanups = 0;
        setup();
        ASSERT_EQ(m_pThread->dataLoggingState(), 1u);
        u64NowUs += 3000000;
        row(DSP, 40.0f);
        EXPECT_EQ(m_Services.iCleanups, c.iCleanups);
        deliverValue(CParams::RECORDING_CLOSE_FILE, MFCORE, 0);
        m_Core.drain();
    }
}

// The card filled up under the audio recording: the file ends at once and
// the core hears of the free space without waiting for the next report, so
// that its disk-full stop ends and saves the measurement.
TEST_F(CThrdRecordingTest, AFailedAudioWriteEndsTheAudioFileAndReportsTheFreeSpaceAtOnce)
{
    uint64_t u64NowUs = 10000000;
    m_pThread->setMonotonicClock([&] { return u64NowUs; });
    std::ofstream(m_Root / (std::string(kMount) + ".space")) << "total 20971520000\nfree 31457280\n";  // 30 MB
    const auto reports = [&] {
        std::vector<float> af32;
        for (const SSent& sent : m_Core.takeAll())
            if (sent.u32Id == CParams::FREE_MEGABYTES_ON_DISK)
                af32.push_back(std::bit_cast<float>(sent.low()));
        return af32;
    };
    CRecordingAudioSetup::SData start{};
    start.PathSetup = m_pSetup->PathSetup;
    deliver(CParams::RECORDING_AUDIO_START, MFCORE, start);
    ASSERT_EQ(m_pThread->audioRecordingState(), 1u);
    CRecordingAudioData::SData audio{};
    audio.NumOfSamples = 960;
    deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_EQ(reports(), std::vector<float>{30.0f});
    u64NowUs += 1000000;
    deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_TRUE(reports().empty()) << "1 s after the last report";

    m_Log.clear();
    m_Wave.bWritesFail = true;
    deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_EQ(m_Wave.iCloses, 1);
    EXPECT_EQ(reports(), std::vector<float>{30.0f}) << "at once, not 3 s after the last";
    EXPECT_EQ(m_Log.count(ERROR, "Audio Recording: a block could not be written (28: No space left on device): the file "
                                 "ends with its last whole write"),
              1u);
    // The blocks until the stop find the file closed: no write, no line.
    const int iWrites = m_Wave.iWrites;
    for (int i = 0; i < 5; ++i)
        deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_EQ(m_Wave.iWrites, iWrites);
    EXPECT_EQ(m_Log.count(ERROR, ""), 1u);
    deliverValue(CParams::RECORDING_AUDIO_STOP, MFCORE, 0);
    EXPECT_EQ(m_pThread->audioRecordingState(), 0u);
    EXPECT_EQ(m_Wave.iCloses, 1);

    // The next recording writes again.
    m_Wave.bWritesFail = false;
    deliver(CParams::RECORDING_AUDIO_START, MFCORE, start);
    deliver(CParams::RECORDING_AUDIO_DATA, DSP, audio);
    EXPECT_EQ(m_Wave.iWrites, iWrites + 1);
    EXPECT_TRUE(m_Wave.bOpen);
}

TEST_F(CThrdRecordingTest, TheMediumGetsTheSensorHistories)
{
    // Histories longer than one block of the copy.
    std::string strCal;
    for (int i = 0; i < 700; ++i)
        strCal += "2024-05-01 12:00:00\tcalibration " + std::to_string(i) + "\n";
    const std::string strCic = "2024-05-01\tCIC passed\n";
    fs::create_directories(m_Root / "/root");
    std::ofstream(m_Root / CThrdRecording::CAL_HISTORY, std::ios::binary) << strCal;
    std::ofstream(m_Root / CThrdRecording::CIC_HISTORY, std::ios::binary) << strCic;

    // A mount path of 60 characters fills the field without its end and is
    // used cut to 51.
    const std::string strLong = "/media/" + std::string(53, 'u');
    const std::string strCut = strLong.substr(0, 51);
    const std::string strRoot = strCut + CFileCtrlBase::getRootFolder();
    fs::create_directories(m_Root / strRoot);
    CStorageDeviceItem::SData item{};
    static_assert(sizeof(item.MountPath) < 60);
    std::memcpy(item.MountPath, strLong.data(), sizeof(item.MountPath));
    deliver(CParams::STORAGE_DEVICE_CURRENT, MFCORE, item);
    EXPECT_EQ(m_pThread->storageMountPath(), strCut);
    EXPECT_EQ(m_pThread->storageRootPath(), strRoot);
    EXPECT_EQ(m_Services.strRootPath, strRoot);
    EXPECT_EQ(m_Services.strCleanupMount, strCut);
    EXPECT_EQ(m_Services.handled.back(), "onMsgStorageMountPath");
    EXPECT_EQ(readFile(m_Root / (strRoot + "/SensorCalibrationHistory.txt")), strCal);
    EXPECT_EQ(readFile(m_Root / (strRoot + "/SensorCicHistory.txt")), strCic);

    // Each history is copied again when it changes.
    std::ofstream(m_Root / CThrdRecording::CAL_HISTORY, std::ios::app) << "another calibration\n";
    std::ofstream(m_Root / CThrdRecording::CIC_HISTORY, std::ios::app) << "another CIC\n";
    deliverValue(CParams::NOTIFY_CALHISTORY_UPDATED, MFCORE, 0);
    EXPECT_EQ(readFile(m_Root / (strRoot + "/SensorCalibrationHistory.txt")), strCal + "another calibration\n");
    EXPECT_EQ(readFile(m_Root / (strRoot + "/SensorCicHistory.txt")), strCic) << "not yet";
    deliverValue(CParams::NOTIFY_CICHISTORY_UPDATED, MFCORE, 0);
    EXPECT_EQ(readFile(m_Root / (strRoot + "/SensorCicHistory.txt")), strCic + "another CIC\n");

    // Without a medium nothing is copied.
    fs::remove(m_Root / (strRoot + "/SensorCalibrationHistory.txt"));
    deliver(CParams::STORAGE_DEVICE_CURRENT, MFCORE, CStorageDeviceItem::SData{});
    EXPECT_EQ(m_pThread->storageMountPath(), "");
    deliverValue(CParams::NOTIFY_CALHISTORY_UPDATED, MFCORE, 0);
    EXPECT_FALSE(fs::exists(m_Root / (strRoot + "/SensorCalibrationHistory.txt")));
}

TEST_F(CThrdRecordingTest, AMeasurementFolderIsDeletedOnlyInsideTheProjects)
{
    const fs::path folder = m_Root / kFolder;
    CRecordingPathSetup::SData path = m_pSetup->PathSetup;
    const auto lastError = [] {
        char szPath[256];
        CLastErrorPathname::get(szPath, sizeof(szPath));
        return std::string(szPath);
    };

    // Without a payload.
    m_Log.clear();
    deliverValue(CParams::DELETE_MEASUREMENT, MFCORE, 0);
    EXPECT_EQ(m_Log.count(ERROR, "Missing payload in onDeleteMeasurement message!"), 1u);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}}));

    // A folder that is not there.
    deliver(CParams::DELETE_MEASUREMENT, MFCORE, path);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}}));
    EXPECT_TRUE(lastError().ends_with("P/2024-05-01_SLM_0007/")) << lastError();

    // A whole tree: removed, and the files held back for the push service
    // are forgotten.
    fs::create_directories(folder / "audio");
    std::ofstream(folder / "2024-05-01_SLM_0007_Log.txt") << "log";
    std::ofstream(folder / "audio" / "a.wav") << "wav";
    CRecordingPathSetup::SData locked = path;
    locked.PushLock = 1;
    CLockFile::CreatePushLock(locked, 0);
    CLockFile::PushFile((folder / "2024-05-01_SLM_0007_Log.txt").string());
    ASSERT_EQ(CLockFile::queuedCount(), 1u);
    m_Core.drain();
    deliver(CParams::DELETE_MEASUREMENT, MFCORE, path);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}}));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(folder.parent_path())) << "the project stays";
    EXPECT_EQ(CLockFile::queuedCount(), 0u);
    EXPECT_EQ(m_Services.iVoiceMicDeletes, 1);

    // A project name that leads out of the projects: nothing is removed.
    const fs::path outside = m_Root / "/media/SdCard1/keep";
    fs::create_directories(outside / "2024-05-01_SLM_0007");
    CRecordingPathSetup::SData escaping = path;
    setText(escaping.DateFolder, "../keep");
    deliver(CParams::DELETE_MEASUREMENT, MFCORE, escaping);
    EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}}));
    EXPECT_TRUE(fs::exists(outside / "2024-05-01_SLM_0007"));

    // A tree that cannot be removed: a file that is immutable (where the
    // file system has the attribute).
    fs::create_directories(folder);
    const fs::path stuck = folder / "stuck.txt";
    std::ofstream(stuck) << "stuck";
    if (runShell("chattr +i " + shellQuoted(stuck.string()) + " 2>/dev/null").iExitCode == 0)
    {
        deliver(CParams::DELETE_MEASUREMENT, MFCORE, path);
        EXPECT_EQ(replies(m_Core), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 1}}));
        EXPECT_TRUE(lastError().ends_with("P/2024-05-01_SLM_0007/")) << lastError();
        runShell("chattr -i " + shellQuoted(stuck.string()));
    }
}
// A long noise-monitoring clean-up keeps the recording thread's queue
// served: a message that waits in the queue when the clean-up starts is
// handled between two deletions, before the clean-up ends.
TEST_F(CThrdRecordingTest, AMessageQueuedDuringACleanUpIsHandledBeforeItEnds)
{
    CLogStreamFileWriter log;
    CWaveFileWriter wave;
    CWeatherFilesWriter weather;
    CSohRecordingWriter soh;
    CAcousticsRecordingServices acoustics;
    CRecordingFileServices services(acoustics, log, wave, weather, soh);
    services.setRecordingThread(m_pThread.get());

    constexpr uint64_t MiB = 1048576;
    const std::string strRoot = std::string(kMount) + CRecordingPath::getRootFolder();
    const std::string strTop = strRoot + "/NoiseMonitoring/2024/01";
    std::vector<std::string> folders;
    for (const char* pszName : {"2024-01-01_SLM_0001", "2024-01-02_SLM_0001", "2024-01-03_SLM_0001"})
    {
        folders.push_back(strTop + "/" + pszName);
        fs::create_directories(m_Root / folders.back());
        std::ofstream(m_Root / (folders.back() + "/data.sld")).close();
        fs::resize_file(m_Root / (folders.back() + "/data.sld"), 1000 * MiB);
    }
    // A virtual medium of 2500 MiB, full: 500 MiB free after the first
    // deletion, 1500 after the second, enough (the threshold is 1024).
    std::ofstream(m_Root / (std::string(kMount) + ".space")) << "total " << 2500 * MiB << "\ntree\n";
    services.setupStorageRootPath(strRoot);
    services.setupDiskCleanupMountPath(kMount);

    CString::SData name{};
    setText(name, "Served");
    const hheapobj_t h = hheapobj_t::alloc(sizeof(name));
    std::memcpy(h.dataptr(), &name, sizeof(name));
    CStdMsg queued(CParams::DEVICE_NAME, MFCORE, h);
    ASSERT_EQ(m_pThread->send(queued), 0);

    // The name the thread knows at each deletion.
    std::vector<std::string> namesAtDeletion;
    services.diskCleanup().setRemover([&](const std::string& strReal) {
        namesAtDeletion.emplace_back(CRecordingFileBase::deviceName());
        return fs::remove_all(strReal) > 0;
    });
    services.doNoiseMonitoringDiskCleanup();
    ASSERT_EQ(namesAtDeletion.size(), 2u);
    EXPECT_EQ(namesAtDeletion[1], "Served") << "served by the second deletion at the latest";
    EXPECT_EQ(m_pThread->getNumOfMsgQueueEntries(), 0);
    EXPECT_FALSE(fs::exists(m_Root / folders[0]));
    EXPECT_FALSE(fs::exists(m_Root / folders[1]));
    EXPECT_TRUE(fs::exists(m_Root / folders[2]));
}
}  // namespace
}  // namespace thrd_recording_test
}  // namespace zeltest
