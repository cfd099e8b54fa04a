// Measurement files on real folders under a private root: names, hidden
// creation, the folder layout, refused outside names and the push service.

#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "LogCapture.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RecordingSelections.h"
#include "recording/FileCtrl.h"
#include "recording/RecordingPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace zeltest
{
namespace file_ctrl_test
{
namespace
{
namespace fs = std::filesystem;

// The tests open small writers derived from CFileCtrl against a setup in m_Setup and compare the
// resulting names, folders and contents on disk with literal expectations. The fixture puts
// /media/SdCard1 below a temporary root, resets the sub-index and the push queue that the process
// shares, and reads the core's queue to see which files were announced. A test changes fields of
// m_Setup, opens a writer, and closes it before it looks at final names or messages, because the
// name on disk changes and the push goes out at the close. Path builder, last-error path, weather
// signals and work folder file are tested directly, without a writer.
constexpr const char* kMount = "/media/SdCard1";
constexpr const char* kProjects = "/media/SdCard1/B7R-XXXXX_Projects";
// In Berlin this is 12:00 on the same day, so the UTC and the local date agree unless a test
// changes the time or the zone.
constexpr int64_t kMay1st10hUtc = 1714557600000LL;  // 2024-05-01 10:00:00 UTC

// The smallest concrete writer: it hands its three constructor arguments back through the virtual
// functions from which CFileCtrl builds a name. With SUBIDX_NONE the name carries no running
// number, as in 2024-05-01_SLM_0007_Log.txt.
class CTestWriter final : public CFileCtrl
{
public:
    CTestWriter(std::string strName, std::string strExtension, ESubIndexSel eSelector = SUBIDX_NONE)
        : m_strName(std::move(strName)), m_strExtension(std::move(strExtension)), m_eSelector(eSelector)
    {
    }
    ESubIndexSel getSubIndexSelector() override { return m_eSelector; }
    std::string getIndividualFileName() const override { return m_strName; }
    std::string getFileNameExtension() const override { return m_strExtension; }

private:
    std::string m_strName;
    std::string m_strExtension;
    ESubIndexSel m_eSelector;
};

// Clears the whole array before copying, so a shorter text leaves nothing of a longer one behind
// and the last byte stays zero. Text that doesn't fit is cut without notice.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// Binary mode keeps line ends as they are, which the README check with its \r\n needs. A file that
// can't be opened also reads as an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One level only, hidden names included. The set makes the comparison independent of the order in
// which the directory is listed, and a missing folder throws.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Files end up in this test's own root; the core's queue keeps the process's
// prefix so that the queue the program opened is the one read here.
class CFileCtrlTest : public CCoreTest
{
protected:
    // The mount folder has to exist before a path is built, since the builder refuses a medium
    // that isn't there. Sub-index and push queue are static state that outlives a test, so they
    // are set here rather than assumed.
    CFileCtrlTest()
    {
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        CFileCtrlBase::setFileSubIndex(CFileCtrlBase::SUBIDX_SLM_LOG, 2);
        CLockFile::ClearPushLockQueue();
        std::memset(&m_Setup, 0, sizeof(m_Setup));
        m_Setup.CreateTime = kMay1st10hUtc;
        m_Setup.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
        m_Setup.EventCount = CRecordingPathSetup::NONE;
        setText(m_Setup.DrivePath, kMount);
        // This field becomes the level below the projects folder, so the files land in
        // .../B7R-XXXXX_Projects/P.
        setText(m_Setup.DateFolder, "P");
        m_Setup.MeasFunction = CMeasFunction::SLM;
        m_Setup.MappedMeasFunction = CMeasFunction::SLM;
        m_Setup.MeasIdx = 7;
        // The style gives the digits of the measurement index: with 4, index 7 is written 0007;
        // with 3 it would be 007.
        m_Setup.NameStyle = 4;
        m_Setup.MeasIdxFcn = 1;
        m_Setup.MeasSeriesPos = CRecordingPathSetup::NONE;
        m_Setup.FolderStructure = CRecordingFolderStructure::STANDARD;
        m_Setup.SiBaseMeasurement = CSiBaseMeasurement::OFF;
        watchQueue(m_Core);
    }
    ~CFileCtrlTest() override
    {
        // Removing the lock sends the files that wait behind it. Emptying the queue first leaves
        // just the lock time message, which the drain then takes out, so the next test starts with
        // nothing pending.
        CLockFile::ClearPushLockQueue();
        if (CLockFile::isPushLockActive())
            CLockFile::RemovePushLock();
        m_Core.drain();
    }

    // Turns a path as the code under test reports it, such as /media/SdCard1/..., into the place
    // where it really lies below the temporary root.
    fs::path real(const std::string& strSystemPath) const { return m_Root / strSystemPath; }
    // Holds for the setup as the constructor leaves it: no label, no series position, index 7 with
    // four digits. A test that changes those fields has to spell out its own path.
    fs::path measFolder() const { return real(std::string(kProjects) + "/P/2024-05-01_SLM_0007"); }

    // Messages that reached the core: id and, for a push, the path.
    std::vector<std::pair<uint32_t, std::string>> coreMessages()
    {
        std::vector<std::pair<uint32_t, std::string>> out;
        // takeAll empties the reader, so a call returns only what came since the call before.
        // Tests rely on this to look at one step at a time.
        for (const SSent& s : m_Core.takeAll())
        {
            if (s.u32Id == CParams::NM_PUSH_SERVICE_NOTIFY)
            {
                // The path, zero-filled to 1024 bytes.
                EXPECT_GE(s.au8Payload.size(), 1024u);
                // strnlen stops at 1024 in case the payload holds no terminating zero.
                const std::string strPath(reinterpret_cast<const char*>(s.au8Payload.data()),
                                          strnlen(reinterpret_cast<const char*>(s.au8Payload.data()), 1024));
                EXPECT_TRUE(std::all_of(s.au8Payload.begin() + static_cast<std::ptrdiff_t>(strPath.size()),
                                        s.au8Payload.begin() + 1024, [](uint8_t u8) { return u8 == 0; }));
                out.emplace_back(s.u32Id, strPath);
            }
            else
                out.emplace_back(s.u32Id, std::to_string(static_cast<int64_t>(s.u64Value)));
        }
        return out;
    }

    // Members are built from here downwards and destroyed in reverse. The process root is
    // therefore restored last, after the temporary root and the queue reader are gone.
    SRestoreProcessRoot m_Restore;
    CTempRoot m_Root;
    // A member with a constructor, so that its work happens at this point of the construction:
    // after m_Root, and before m_Core opens its queue under the prefix.
    struct SProcessQueues
    {
        SProcessQueues()
        {
            setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
            RuntimeEnv::reload();
        }
    } m_Queues;
    CScopedTz m_Tz{"Europe/Berlin"};
    CLogCapture m_Log;
    CRecordingPathSetup::SData m_Setup{};
    // The comma operator evaluates ICommQSCore() first and drops its value; the reader is built
    // from the queue name alone.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};

// While a file is open its name on disk starts with a dot; closing renames it. The test also fixes
// that the sub-index moves on with each name built and that a series position adds both a folder
// and a part of the name.
TEST_F(CFileCtrlTest, ALogIsHiddenWhileOpenAndNamedAfterCloseInItsMeasurementFolder)
{
    {
        CTestWriter log("Log", "txt", CFileCtrlBase::SUBIDX_SLM_LOG);
        ASSERT_TRUE(log.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH));
        EXPECT_EQ(log.folderPath(), std::string(kProjects) + "/P/2024-05-01_SLM_0007");
        EXPECT_EQ(namesIn(measFolder()), std::set<std::string>{".2024-05-01_SLM_0007_Log_02.txt"});
        struct stat st{};
        ASSERT_EQ(::stat((measFolder() / ".2024-05-01_SLM_0007_Log_02.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        // Written straight to the descriptor, so the content check after the close shows that the
        // rename keeps the data.
        ASSERT_EQ(::write(log.fd(), "x", 1), 1);
        log.closeFile();
        EXPECT_EQ(namesIn(measFolder()), std::set<std::string>{"2024-05-01_SLM_0007_Log_02.txt"});
        EXPECT_EQ(readFile(measFolder() / "2024-05-01_SLM_0007_Log_02.txt"), "x");
        // Every built name moves the writer kind's sub-index on.
        EXPECT_EQ(CFileCtrlBase::getFileSubIndex(CFileCtrlBase::SUBIDX_SLM_LOG), 3);
        // A second close has to leave the file and its name alone, and so does the destructor at
        // the end of this block.
        log.closeFile();
    }
    EXPECT_TRUE(coreMessages().empty()) << "flag 0x80 pushes nothing";

    // The first file moved the counter from 2 to 3; setting it back gives _02 again.
    CFileCtrlBase::setFileSubIndex(CFileCtrlBase::SUBIDX_SLM_LOG, 2);
    m_Setup.MeasSeriesPos = 3;
    CTestWriter series("Log", "txt", CFileCtrlBase::SUBIDX_SLM_LOG);
    ASSERT_TRUE(series.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_EQ(series.pathname(),
              std::string(kProjects) + "/P/2024-05-01_SLM_0007/Position_#03/.2024-05-01_SLM_0007_#03_Log_02.txt");
}

// An open tries up to three names: the plain one, then two with a random suffix. The steps take
// these away one after the other until the open has to fail.
TEST_F(CFileCtrlTest, ExistingNamesGetARandomSuffixAndThreeTakenCandidatesFailTheOpen)
{
    const std::string strFirst = "2024-05-01_SLM_0007_Log.txt";
    fs::create_directories(measFolder());
    // The temporary stream is closed at the end of the statement, so the name is taken and the
    // content is on disk before a writer runs.
    std::ofstream(measFolder() / strFirst) << "old";

    // A hardware source that gives nothing: the suffixes still come from the
    // kernel and the two suffixed candidates differ.
    fs::create_directories(m_Root / "/dev");
    std::ofstream(m_Root / "/dev/hwrng").close();
    std::string strSuffixed;
    for (int i = 0; i < 2; ++i)
    {
        CTestWriter writer("Log", "txt");
        ASSERT_TRUE(writer.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH));
        // Eight characters of the URL variant of Base64 stand for six random bytes. fileName()
        // gives the name without the leading dot even though the writer is still open.
        EXPECT_TRUE(std::regex_match(writer.fileName(), std::regex("2024-05-01_SLM_0007_Log_[A-Za-z0-9_-]{8}\\.txt")))
            << writer.fileName();
        // The first round compares with an empty string; the second one shows that two opens got
        // different suffixes.
        EXPECT_NE(writer.fileName(), strSuffixed);
        strSuffixed = writer.fileName();
    }

    // Flag 0x10 takes the first name at once.
    {
        CTestWriter overwrite("Log", "txt");
        ASSERT_TRUE(overwrite.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_OVERWRITE));
        EXPECT_EQ(overwrite.fileName(), strFirst);
    }
    // The old content is gone, so overwriting also cuts the file to zero length. The block above
    // has closed the writer, which puts the file back under its final name.
    EXPECT_EQ(readFile(measFolder() / strFirst), "");

    // A source that always gives the same bytes makes the two suffixed
    // candidates one name: once it exists, all three are taken.
    std::ofstream(m_Root / "/dev/hwrng", std::ios::binary) << "ABCDEFGH";
    {
        CTestWriter shot("screenshot", "png");
        // FLAG_FIXED_NAME leaves out date, function and index, so the first candidate is simply
        // screenshot.png.
        ASSERT_TRUE(shot.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_FIXED_NAME));
        EXPECT_EQ(shot.fileName(), "screenshot.png");
    }
    {
        CTestWriter shot("screenshot", "png");
        ASSERT_TRUE(shot.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_FIXED_NAME));
        // Only the first six bytes count: ABC encodes to QUJD and DEF to REVG.
        EXPECT_EQ(shot.fileName(), "screenshot_QUJDREVG.png");
    }
    // Taken before the failing open, to show afterwards that it left no hidden file behind.
    const auto before = namesIn(measFolder());
    m_Log.clear();
    CTestWriter shot("screenshot", "png");
    EXPECT_FALSE(shot.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH | CFileCtrlBase::FLAG_FIXED_NAME));
    EXPECT_FALSE(shot.isOpen());
    EXPECT_EQ(m_Log.count(CRIT, "Failed to create unique file name"), 1u);
    EXPECT_EQ(namesIn(measFolder()), before);
}

// The chosen moment lies in different days and years in UTC and in Tokyo, so a mix-up of the two
// dates would show in the year, the month and the day.
TEST_F(CFileCtrlTest, NoiseMonitoringFilesAreFiledByTheirUtcDateAndProjectsByTheLocalOne)
{
    // Replaces the fixture's Berlin zone for the rest of this test.
    CScopedTz tokyo("Asia/Tokyo");
    m_Setup.CreateTime = 1735687800000LL;  // 2024-12-31 23:30 UTC, 2025-01-01 08:30 in Tokyo
    m_Setup.FolderStructure = CRecordingFolderStructure::NOISE_MONITORING;
    setText(m_Setup.NamePrefix, "Hall");  // no label in noise monitoring
    CTestWriter nm("Log", "txt");
    ASSERT_TRUE(nm.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_EQ(nm.pathname(), std::string(kProjects) + "/NoiseMonitoring/2024/12/2024-12-31_SLM_0007/.2024-12-31_SLM_0007_Log.txt");

    // Time and label stay the same and only the structure changes. The date then becomes
    // 2025-01-01 and the label Hall appears in both the folder and the file name.
    m_Setup.FolderStructure = CRecordingFolderStructure::STANDARD;
    CTestWriter projects("Log", "txt");
    ASSERT_TRUE(projects.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_EQ(projects.pathname(), std::string(kProjects) + "/P/Hall_2025-01-01_SLM_0007/.Hall_2025-01-01_SLM_0007_Log.txt");
}

TEST_F(CFileCtrlTest, TheFolderBuilderNamesEveryLevelAndRefusesAMissingMedium)
{
    struct SCase
    {
        const char* pszName;
        std::function<void(CRecordingPathSetup::SData&)> change;
        const char* pszFolder;
    };
    const std::vector<SCase> cases = {
        {"project with a leading slash", [](auto& s) { setText(s.DateFolder, "/P"); },
         "/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SLM_0007"},
        {"sound insulation", [](auto& s) {
             // The outer folder takes its short name from MeasFunction (SI), the inner one from
             // MappedMeasFunction (RT) with the base measurement L1-2 in front. Both use index 3.
             s.SiBaseMeasurement = CSiBaseMeasurement::L1_2;
             s.MeasFunction = CMeasFunction::SOUND_INSULATION;
             s.MappedMeasFunction = CMeasFunction::REVERBERATION_TIME;
             s.MeasIdx = 3;
         },
         "/media/SdCard1/B7R-XXXXX_Projects/P/2024-05-01_SI_0003/L1-2_2024-05-01_RT_0003"},
        {"three-digit index, label, event", [](auto& s) {
             s.NameStyle = 3;
             setText(s.NamePrefix, "Hall");
             s.EventRecording = 1;
             // Event indices keep four digits, 0012 and 0005, although the measurement index has
             // three here.
             s.EventFolderIdx = 12;
             s.EventFolderSubIdx = 5;
         },
         "/media/SdCard1/B7R-XXXXX_Projects/P/Hall_2024-05-01_SLM_007/EventRecording_0012_0005"},
        {"general screenshots", [](auto& s) {
             // The screenshot folder takes the place of the measurement folder, so neither label
             // nor date shows in the path.
             s.ScreensFolder = 1;
             setText(s.NamePrefix, "Hall");
         },
         "/media/SdCard1/B7R-XXXXX_Projects/P/#General_Screenshots"},
    };
    for (const SCase& c : cases)
    {
        // A fresh copy per case, so that the changes of one case don't carry over into the next.
        CRecordingPathSetup::SData setup = m_Setup;
        c.change(setup);
        CRecordingPath path(setup);
        path.createRecordingPath();
        EXPECT_STREQ(path.path(), c.pszFolder) << c.pszName;
    }
    // The temporary folder lies directly below the projects folder and depends on neither project
    // nor date.
    CRecordingPath temporary(m_Setup);
    temporary.createTemporaryRecordingPath();
    EXPECT_STREQ(temporary.path(), "/media/SdCard1/B7R-XXXXX_Projects/.rectemp");

    // Gives the cause of the exception as a number, or -1 if the path was built, which can't be
    // confused with the causes 0 and 1 expected below.
    const auto causeOf = [](CRecordingPathSetup::SData setup) {
        try
        {
            CRecordingPath(setup).createRecordingPath();
        }
        catch (const recpathname_exception& e)
        {
            return static_cast<int>(e.cause());
        }
        return -1;
    };
    CRecordingPathSetup::SData setup = m_Setup;
    setText(setup.DrivePath, "");
    EXPECT_EQ(causeOf(setup), 0);
    EXPECT_EQ(m_Log.count(ERROR, "No media volume path defined!"), 1u);
    // This folder was not created below the temporary root: the path is defined but the medium is
    // absent, a different cause from an empty path.
    setText(setup.DrivePath, "/media/Usb1");
    EXPECT_EQ(causeOf(setup), 1);
    EXPECT_EQ(m_Log.count(ERROR, "Defined media volume path doesn't exist: /media/Usb1"), 1u);
    // The file control turns it into a failed open, error 2.
    CTestWriter log("Log", "txt");
    EXPECT_FALSE(log.openFile(setup, CFileCtrlBase::FLAG_NO_PUSH));
    EXPECT_NE(errno, EACCES);
    // One entry only, because the two calls of causeOf go to the path builder directly and don't
    // pass through the file control.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to find recording destination path"), 1u);
}

// Project and label both become parts of the path, so both are tried with parent references. A
// refusal has to come before anything is created, folders included.
TEST_F(CFileCtrlTest, NamesThatLeadOutOfTheProjectsFolderCreateNothing)
{
    struct SCase
    {
        const char* pszProject;
        const char* pszLabel;
    };
    const SCase cases[] = {
        {"..", ""},
        {"../../etc", ""},
        {"/..", ""},
        {"P/../../Other", ""},
        {"P", "../../x"},
        {"P", "a/../.."},
    };
    // A file of the medium that a path with ".." would reach.
    std::ofstream(real(std::string(kMount) + "/keep.txt")) << "keep";
    for (const SCase& c : cases)
    {
        // Lists the whole temporary root, not just the projects folder, so a file or folder that
        // landed elsewhere would be noticed. It compares paths only, which is why the content of
        // keep.txt is read separately.
        const auto snapshot = [this] {
            std::set<std::string> all;
            for (const auto& e : fs::recursive_directory_iterator(m_Root.path()))
                all.insert(e.path().string());
            return all;
        };
        const auto before = snapshot();
        CRecordingPathSetup::SData setup = m_Setup;
        setText(setup.DateFolder, c.pszProject);
        setText(setup.NamePrefix, c.pszLabel);
        m_Log.clear();
        CTestWriter log("Log", "txt");
        // Cleared so that an EACCES left by an earlier call can't fail the check below.
        errno = 0;
        // Flags 0 would allow a push, so the empty message list after the loop shows that a
        // refused file isn't announced either.
        EXPECT_FALSE(log.openFile(setup, 0)) << c.pszProject << " " << c.pszLabel;
        EXPECT_NE(errno, EACCES);
        EXPECT_GE(m_Log.count(ERROR, "refused"), 1u) << c.pszProject << " " << c.pszLabel;
        EXPECT_EQ(snapshot(), before) << c.pszProject << " " << c.pszLabel;
    }
    EXPECT_EQ(readFile(real(std::string(kMount) + "/keep.txt")), "keep");
    EXPECT_TRUE(coreMessages().empty());

    // A projects-folder name that is no single folder is refused: files then
    // land directly below the mount path, never above it.
    EXPECT_TRUE(CRecordingPath::isInsideProjectsFolder(std::string(kProjects) + "/P/M", kMount));
    // The projects folder itself doesn't count as inside; at least one level below it is needed.
    EXPECT_FALSE(CRecordingPath::isInsideProjectsFolder(std::string(kProjects), kMount));
    EXPECT_FALSE(CRecordingPath::isInsideProjectsFolder("/media/SdCard1/Other/P/M", kMount));
    // Shares all characters of the projects folder's path but is another folder, so a plain
    // comparison of prefixes would wrongly accept it.
    EXPECT_FALSE(CRecordingPath::isInsideProjectsFolder(std::string(kProjects) + "X/P", kMount));
    EXPECT_FALSE(CRecordingPath::isInsideProjectsFolder(std::string(kProjects) + "/P/M", ""));
}

TEST(CRecordingLastErrorPathnameTest, KeepsThePartBelowTheMountFolder)
{
    CRecordingLastErrorPathname pathname;
    pathname.set("/media/SdCard1/P/M", "F.txt");
    char szText[64];
    // Everything up to the third slash, here /media/SdCard1/, is dropped; P/M/F.txt has 9
    // characters.
    EXPECT_EQ(pathname.get(szText, sizeof(szText)), 9u);
    EXPECT_STREQ(szText, "P/M/F.txt");
    // Room for five bytes gives four characters and the terminating zero. The result counts what
    // was written, not what would have been needed.
    EXPECT_EQ(pathname.get(szText, 5), 4u);
    EXPECT_STREQ(szText, "P/M/");
    EXPECT_EQ(pathname.get(nullptr, 5), 0u);
    EXPECT_EQ(pathname.get(szText, 0), 0u);
    // Joined with the file name this has only two slashes, so there is no part below a mount
    // folder and the text is empty.
    pathname.set("/media", "F.txt");
    EXPECT_EQ(pathname.get(szText, sizeof(szText)), 0u);
    // The slashes stand at 0, 2 and 4; the result is the position of the third, or -1 if there are
    // fewer.
    EXPECT_EQ(CRecordingLastErrorPathname::find_third_occurrence_of_slash("/a/b/c"), 4);
    EXPECT_EQ(CRecordingLastErrorPathname::find_third_occurrence_of_slash(""), -1);
    // A folder part that fills the buffer leaves room for the separator.
    pathname.set("/media/SdCard1/" + std::string(3000, 'x'), "F.txt");
    std::vector<char> big(4096);
    // The folder has 15 + 3000 characters and big has room for 4096, so the limit of 2047 comes
    // from the object and not from the caller's buffer.
    EXPECT_EQ(pathname.get(big.data(), big.size()), 2047u);
}

TEST(RecWeatherHelperTest, WritesTheSignalsTheStationHasInTheirOrder)
{
    const auto order = [](CWeatherExtCapData::SData caps) {
        std::vector<unsigned> out;
        // Signal 0 is the first signal and 0 also marks the end of the sequence. The loop
        // therefore stores the signal before it tests the next one; the limit of 20 ends a
        // sequence that never returns to 0.
        unsigned signal = RecWeatherHelper::getFirstWeatherSensorSignal(caps);
        do
        {
            out.push_back(signal);
            signal = RecWeatherHelper::getNextWeatherSensorSignal(signal, caps);
        } while (signal != 0 && out.size() < 20);
        return out;
    };
    EXPECT_EQ(order({0, 0, 0, 1}), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 11}));
    // Signals 0 to 5 come in all four cases. Compared with the other lines, the first flag adds 6,
    // 7 and 8, the third 9 and 10, the fourth 11; the second alone adds only 6.
    EXPECT_EQ(order({1, 0, 1, 1}), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(order({0, 1, 0, 0}), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(order({0, 0, 1, 0}), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 9, 10}));
    EXPECT_STREQ(RecWeatherHelper::m_apszSignalNames[11], "Rain_Score");
}

TEST_F(CFileCtrlTest, WorkFolderFileAndRestartReadme)
{
    const fs::path curr = m_Root / "/unpriv_shm/CurrMeasPath.txt";
    // The class works through static functions, so the test first removes whatever an earlier one
    // left. After that the first path written stays until the file is deleted, and the second call
    // changes nothing.
    CRecWorkFolderLogFile::deleteFile();
    CRecWorkFolderLogFile::writeFile("/media/SdCard1/B7R-XXXXX_Projects/P/M");
    CRecWorkFolderLogFile::writeFile("/media/SdCard1/other");  // once per measurement
    EXPECT_EQ(readFile(curr), "/media/SdCard1/B7R-XXXXX_Projects/P/M");
    EXPECT_FALSE(fs::exists(m_Root / "/unpriv_shm/.CurrMeasPath.txt"));
    CRecWorkFolderLogFile::deleteFile();
    EXPECT_FALSE(fs::exists(curr));

    auto pSetup = std::make_unique<CRecordingSlmSetup::SData>();
    std::memset(pSetup.get(), 0, sizeof(*pSetup));
    pSetup->PathSetup = m_Setup;
    // The sign is kept in the text: -250 gives "Correction -250 ms".
    pSetup->AudioClockShift = -250;
    pSetup->HasClockShift = 1;
    fs::create_directories(measFolder());
    CInfoTextFile::writeInfoText(*pSetup);
    EXPECT_EQ(readFile(measFolder() / "README.txt"),
              "The measurement was restarted to synchronize with the system time.\r\nCorrection -250 ms\r\n");
    const auto sent = coreMessages();
    ASSERT_EQ(sent.size(), 1u);
    // The core gets the path as the device sees it, not the one below the temporary root.
    EXPECT_EQ(sent[0].second, std::string(kProjects) + "/P/2024-05-01_SLM_0007/README.txt");
}

// Without a lock a close announces the file at once. With a lock, finished files queue up and go
// out in the order of their closing when the lock is removed, followed by the lock time message.
TEST_F(CFileCtrlTest, FinishedFilesArePushedAtOnceOrAfterThePushLock)
{
    {
        CTestWriter log("Log", "txt");
        ASSERT_TRUE(log.openFile(m_Setup, 0));
        log.closeFile();
        log.closeFile();  // closing twice pushes once
    }
    const std::string strFolder = std::string(kProjects) + "/P/2024-05-01_SLM_0007/";
    auto sent = coreMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(uint32_t{CParams::NM_PUSH_SERVICE_NOTIFY}, strFolder + "2024-05-01_SLM_0007_Log.txt"));

    m_Setup.PushLock = 1;
    CTestWriter a("A", "txt");
    CTestWriter b("B", "txt");
    ASSERT_TRUE(a.openFile(m_Setup, 0));
    // This flag keeps b from setting a lock of its own, but the lock that a set holds for the
    // whole process, so b's file waits too.
    ASSERT_TRUE(b.openFile(m_Setup, CFileCtrlBase::FLAG_NO_PUSH_LOCK));
    a.closeFile();
    b.closeFile();
    sent = coreMessages();
    ASSERT_EQ(sent.size(), 1u) << "only the lock time, the files wait";
    EXPECT_EQ(sent[0].first, uint32_t{CParams::PUSH_LOCK_TIME});
    // The lock time is in seconds, with a few seconds allowed for a slow run.
    EXPECT_NEAR(std::stoll(sent[0].second), static_cast<long long>(::time(nullptr)), 5);
    EXPECT_EQ(CLockFile::queuedCount(), 2u);

    CLockFile::RemovePushLock();
    sent = coreMessages();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].second, strFolder + "2024-05-01_SLM_0007_A.txt");
    EXPECT_EQ(sent[1].second, strFolder + "2024-05-01_SLM_0007_B.txt");
    // The largest signed 64-bit value marks that no lock is active any more.
    EXPECT_EQ(sent[2], std::make_pair(uint32_t{CParams::PUSH_LOCK_TIME}, std::string("9223372036854775807")));

    // A queued file of a deleted measurement is dropped, its payload freed.
    CLockFile::CreatePushLock(m_Setup, 0);
    CLockFile::PushFile("/media/SdCard1/x.txt");
    CLockFile::ClearPushLockQueue();
    CLockFile::RemovePushLock();
    sent = coreMessages();
    // One message from setting the lock and one from removing it; the queued x.txt doesn't appear
    // between them.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first, uint32_t{CParams::PUSH_LOCK_TIME});

    m_Log.clear();
    // The payload has 1024 bytes including a terminating zero, so 1024 characters are one too many
    // and nothing is sent. The path of 1 + 1022 characters below just fits.
    CLockFile::PushFile(std::string(1024, 'p'));
    EXPECT_EQ(m_Log.count(ERROR, "File pathname is too long for the payload of the push service notification"), 1u);
    CLockFile::PushFile("/" + std::string(1022, 'p'));
    sent = coreMessages();
    ASSERT_EQ(sent.size(), 1u) << "1023 characters still fit";
    EXPECT_EQ(sent[0].second.size(), 1023u);
}
}  // namespace
}  // namespace file_ctrl_test
}  // namespace zeltest
