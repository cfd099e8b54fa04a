/*
 * Checks folder scanning, sorting, name filters and path helpers of the directory class. The scan
 * tests build real files, folders and links below a temporary root, scan them and compare the
 * names in order, so one comparison covers both selection and sorting. For the order of a large
 * folder and for file status, a Python script run on the same folder gives the expected values.
 * The sort, comparison and text tests need no files and work on entries or strings made in memory,
 * mostly through tables of cases.
 */
#include "files/Directory.h"
#include "files/tests/FilesTestTools.h"
#include "PythonOracle.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace directory_scan_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// The names keep the listing's order, so comparing the result with a list checks the order as
// well.
std::vector<std::string> names(const CDirectory& dir)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < dir.count(); ++i)
        result.push_back(dir[i].m_szName);
    return result;
}

// The test framework makes a new fixture object for each test, so each one starts with its own
// temporary root and an empty scan folder.
class CScanFolder : public ::testing::Test
{
protected:
    zeltest::CTempRoot m_Root;
    // Built from m_Root, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    fs::path m_Folder = m_Root.path() / "scan";

    void SetUp() override { fs::create_directories(m_Folder); }
    void file(const std::string& strName, const std::string& strContent = "") { zeltest::makeFile(m_Folder / strName, strContent); }
    void folder(const std::string& strName) { fs::create_directories(m_Folder / strName); }
};
}  // namespace

TEST_F(CScanFolder, StandardOrderPutsParentThenFoldersThenFilesIgnoringCase)
{
    file("b");
    file("A");
    folder("z");
    CDirectory dir;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), 0, nullptr));
    // "z" stands before "A" because being a folder outranks the name; flags 0 keeps the parent
    // entry, which comes first of all.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"..", "z", "A", "b"}));
    EXPECT_TRUE(dir[0].isParentDirectory());
    // The path is reported as it was passed in.
    EXPECT_EQ(dir.scanPath(), m_Folder.string());

    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"z", "A", "b"}));

    // The folder-and-subfolder form joins the two and maps skipParent to the flag.
    ASSERT_TRUE(dir.scandir(m_Root.path().c_str(), "scan", true));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"z", "A", "b"}));
    ASSERT_TRUE(dir.scandir(m_Root.path().c_str(), "scan", false));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"..", "z", "A", "b"}));
}

TEST_F(CScanFolder, StreamingOrderPassesOverOneLeadingDot)
{
    file("a");
    file(".b");
    file("c");
    CDirectory dir;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_SORT_STREAMING, nullptr));
    // Without its dot ".b" compares as "b" and falls between the other two; the standard order
    // below keeps the dot, which sorts before letters.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"a", ".b", "c"}));
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    EXPECT_EQ(names(dir), (std::vector<std::string>{".b", "a", "c"}));
}

TEST_F(CScanFolder, FlagsSelectTheEntries)
{
    // ".zelcfg" is both a hidden name and exactly the suffix used below, which makes it the edge
    // case of two filters.
    for (const char* pszFile : {"r1.wav", "r2.txt", ".h.wav", "cfg.zelcfg", ".zelcfg"})
        file(pszFile);
    // Four folders carry a measurement function between their underscores, "plain" has none, and
    // ".rectemp" is hidden.
    for (const char* pszFolder :
         {"2024-01-02_SLM_001", "2024-01-02_SI_002", "2024-01-02_RT_003", "2024-01-02_STIPA_004", "plain", ".rectemp"})
        folder(pszFolder);
    // Both lists are written in the standard order, so that they can be joined into expected
    // results: the dot sorts before digits, and digits before letters.
    const std::vector<std::string> folders = {".rectemp", "2024-01-02_RT_003", "2024-01-02_SI_002",
                                              "2024-01-02_SLM_001", "2024-01-02_STIPA_004", "plain"};
    const std::vector<std::string> files = {".h.wav", ".zelcfg", "cfg.zelcfg", "r1.wav", "r2.txt"};
    // The first list is taken by value, so joining leaves the shared lists unchanged for the next
    // case.
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A suffix list is a row of zero-terminated texts closed by an empty one. The written \0 ends
    // ".txt", and the literal's own terminator is the empty text.
    static const char kacWavTxt[] = ".wav\0.txt\0";

    struct SCase
    {
        const char* pszName;
        unsigned flags;
        const char* pszSuffix;
        std::vector<std::string> expected;
    };
    using D = CDirectory;
    // A suffix only filters files, so folders stay unless files-only is set. Hiding hidden names
    // drops ".." too, even though skipping the parent was not asked for, and so does a measurement
    // folder filter. In the streaming order the leading dots do not count, so ".h.wav" sorts as
    // "h.wav" and ".zelcfg" goes last.
    const SCase aCases[] = {
        {"everything", D::SCAN_SKIP_PARENT, nullptr, plus(folders, files)},
        {"with the parent", 0, nullptr, plus(plus({".."}, folders), files)},
        {"folders only", D::SCAN_SKIP_PARENT | D::SCAN_FOLDERS_ONLY, nullptr, folders},
        {"files only", D::SCAN_SKIP_PARENT | D::SCAN_FILES_ONLY, nullptr, files},
        {"no hidden names, the parent included", D::SCAN_SKIP_HIDDEN, nullptr,
         {"2024-01-02_RT_003", "2024-01-02_SI_002", "2024-01-02_SLM_001", "2024-01-02_STIPA_004", "plain",
          "cfg.zelcfg", "r1.wav", "r2.txt"}},
        {"suffix filters files only", D::SCAN_SKIP_PARENT | D::SCAN_SUFFIX, ".wav", plus(folders, {".h.wav", "r1.wav"})},
        {"a name equal to the suffix does not end with it", D::SCAN_SKIP_PARENT | D::SCAN_SUFFIX, ".zelcfg",
         plus(folders, {"cfg.zelcfg"})},
        {"suffix list", D::SCAN_SKIP_PARENT | D::SCAN_FILES_ONLY | D::SCAN_SUFFIX | D::SCAN_SUFFIX_LIST, kacWavTxt,
         {".h.wav", "r1.wav", "r2.txt"}},
        {"suffix flag without a suffix keeps no file", D::SCAN_SKIP_PARENT | D::SCAN_SUFFIX, nullptr, folders},
        {"level-meter folders", D::SCAN_SLM_FOLDERS, nullptr, {"2024-01-02_SLM_001"}},
        {"level-meter and reverberation folders", D::SCAN_SLM_FOLDERS | D::SCAN_RT_FOLDERS, nullptr,
         {"2024-01-02_RT_003", "2024-01-02_SLM_001"}},
        {"folder filter with files only leaves nothing", D::SCAN_SI_FOLDERS | D::SCAN_FILES_ONLY, nullptr, {}},
        {"streaming order of files", D::SCAN_SKIP_PARENT | D::SCAN_FILES_ONLY | D::SCAN_SORT_STREAMING, nullptr,
         {"cfg.zelcfg", ".h.wav", "r1.wav", "r2.txt", ".zelcfg"}},
    };
    // One object serves all the cases, so entries left over from an earlier scan would show up as
    // a mismatch.
    CDirectory dir;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A scan that selects nothing still succeeds; the case with an empty expected list depends
        // on that.
        EXPECT_TRUE(dir.scandir(m_Folder.string(), c.flags, c.pszSuffix));
        EXPECT_EQ(names(dir), c.expected);
    }
}

// Python's sort is the judge of the order of a large random folder, which
// takes the sort through its partitioning and not only its short ranges.
TEST_F(CScanFolder, LargeFolderOrderMatchesPython)
{
    // The fixed seed gives the same folder content on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    const std::string strAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    std::set<std::string> keys;  // unique under both orders, so the order is fully defined
    // i moves on only when a name is accepted, so the folder ends up with exactly 300 entries.
    for (int i = 0; i < 300;)
    {
        std::string strName = random() % 4 == 0 ? "." : "";
        const int length = 1 + static_cast<int>(random() % 10);
        for (int k = 0; k < length; ++k)
            strName += strAlphabet[random() % (strAlphabet.size() - 1)];  // no dot but the leading one
        std::string strLower = strName;
        std::transform(strLower.begin(), strLower.end(), strLower.begin(), ::tolower);
        // ".Ab" is entered as ".ab" and as "~ab". A later "aB" is then refused, because the
        // streaming order could not tell the two apart.
        const std::string strStripped = strLower[0] == '.' ? strLower.substr(1) : strLower;
        if (strLower == "." || strLower == ".." || keys.count(strLower) || keys.count("~" + strStripped))
            continue;
        // "~" does not occur in the alphabet, so the full names and the stripped ones can share
        // one set without clashing.
        keys.insert(strLower);
        keys.insert("~" + strStripped);
        if (random() % 3 == 0)
            folder(strName);
        else
            file(strName);
        ++i;
    }
    // Python lists neither "." nor "..", so the script prints the parent itself, in front. Its
    // sort key puts folders before files and then compares lower-case names. The first line is the
    // standard order, the second the streaming order.
    const char* pszOracle = R"PY(
import os, sys
folder = sys.argv[1]
def key(e, streaming):
    name = e.name
    if streaming and name.startswith('.'):
        name = name[1:]
    return (0 if e.is_dir() else 1, name.lower())
entries = list(os.scandir(folder))
for streaming in (False, True):
    print('..', *[e.name for e in sorted(entries, key=lambda e: key(e, streaming))])
)PY";
    const zeltest::SPythonResult result = zeltest::runPythonScript(pszOracle, {m_Folder.string()});
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;
    std::istringstream lines(result.strOutput);
    // The flags have to follow the order of the script's two output lines, as one line is read per
    // round.
    for (unsigned flags : {0u, unsigned(CDirectory::SCAN_SORT_STREAMING)})
    {
        std::string strLine;
        std::getline(lines, strLine);
        std::istringstream words(strLine);
        // Names can be split at blanks because the alphabet holds none.
        const std::vector<std::string> expected{std::istream_iterator<std::string>(words), {}};
        CDirectory dir;
        ASSERT_TRUE(dir.scandir(m_Folder.string(), flags, nullptr));
        EXPECT_EQ(names(dir), expected) << "flags " << flags;
    }
}

// A long recording passes 2 GiB and 4 GiB. A sparse file takes no space; with
// a 32-bit off_t on the board its stat() failed and the listing lost it.
TEST_F(CScanFolder, AFilePastFourGibibytesKeepsItsSize)
{
    // 4294967301 bytes: a size cut to 32 bits would read 5, which the last check would catch.
    constexpr uint64_t u64Size = (uint64_t{1} << 32) + 5;
    file("long.wav");
    // truncate extends the empty file without writing data.
    ASSERT_EQ(::truncate((m_Folder / "long.wav").c_str(), static_cast<off_t>(u64Size)), 0) << std::strerror(errno);
    CDirectory dir;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    ASSERT_EQ(names(dir), (std::vector<std::string>{"long.wav"}));
    EXPECT_EQ(dir[0].m_u64Size, u64Size);
}

TEST_F(CScanFolder, EntriesCarryTheStatusThatPythonReads)
{
    file("data.bin", std::string(1234, 'x'));
    folder("sub");
    // 255 characters is the usual limit for one name on Linux, so this fills the entry's name
    // field up to its terminator.
    const std::string strLongName(255, 'n');
    file(strLongName);
    // A summer time in a zone with daylight saving shows the local
    // conversion and its flag.
    const char* pszOldTz = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the text that getenv returned.
    const std::string strOldTz = pszOldTz != nullptr ? pszOldTz : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // Access time first, then modification time. The nanoseconds differ, so swapped fields would
    // be noticed.
    const struct timespec aTimes[2] = {{1625402096, 123456789}, {1625402096, 987654321}};  // 2021-07-04 12:34:56 UTC
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_Folder / "data.bin").c_str(), aTimes, 0), 0);

    // Python counts weekdays from Monday = 0, the entry from Sunday = 1: Sunday is 6, and (6 + 1)
    // % 7 + 1 gives 1. The status change time cannot be set from here, so only Python's reading
    // can serve as its expected value.
    const char* pszOracle = R"PY(
import os, sys, time
for path in sys.argv[1:]:
    st = os.stat(path)
    t = time.localtime(st.st_mtime_ns // 10**9)
    print(st.st_mode, st.st_size, st.st_nlink, st.st_atime_ns, st.st_mtime_ns, st.st_ctime_ns,
          t.tm_year, t.tm_mon, (t.tm_wday + 1) % 7 + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_isdst)
)PY";
    // The script inherits the changed TZ, so it has to run before the old value is put back.
    const zeltest::SPythonResult result =
        zeltest::runPythonScript(pszOracle, {(m_Folder / "data.bin").string(), (m_Folder / "sub").string()});
    CDirectory dir;
    // The scan needs the changed zone as well. Its result is only stored here: a failing ASSERT
    // would leave the function before TZ is restored and disturb later tests.
    const bool bScanned = dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr);
    if (pszOldTz != nullptr)
        ::setenv("TZ", strOldTz.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;
    ASSERT_TRUE(bScanned);
    // The folder comes first, then the files by name.
    ASSERT_EQ(names(dir), (std::vector<std::string>{"sub", "data.bin", strLongName}));
    EXPECT_EQ(dir.lastStatResult(), 0);

    std::istringstream lines(result.strOutput);
    // The script was given the file first and then the folder, while the listing has the folder at
    // 0 and the file at 1.
    for (std::size_t i : {1u, 0u})
    {
        const DirListEntry& e = dir[i];
        SCOPED_TRACE(e.m_szName);
        uint64_t u64Mode, u64Size, u64Links, u64Year, u64Month, u64WeekDay, u64Day, u64Hour, u64Minute, u64Second;
        int64_t ai64Ns[3];
        int iDst;
        // The order of reading matches the order of the script's print call.
        lines >> u64Mode >> u64Size >> u64Links >> ai64Ns[0] >> ai64Ns[1] >> ai64Ns[2] >> u64Year >> u64Month >>
            u64WeekDay >> u64Day >> u64Hour >> u64Minute >> u64Second >> iDst;
        ASSERT_TRUE(lines) << result.strOutput;
        EXPECT_EQ(e.m_u32Mode, u64Mode);
        EXPECT_EQ(e.m_u64Size, u64Size);
        EXPECT_EQ(e.m_u32Links, u64Links);
        // Same order as the three nanosecond values from Python: access, modification, status
        // change.
        const DirListEntry::STime32 aTimes32[3] = {e.m_AccessTime, e.m_ModificationTime, e.m_StatusChangeTime};
        for (int k = 0; k < 3; ++k)
        {
            // Python gives the whole time in nanoseconds; quotient and remainder by 10^9 are the
            // entry's two parts.
            EXPECT_EQ(aTimes32[k].s32Seconds, ai64Ns[k] / 1000000000) << k;
            EXPECT_EQ(aTimes32[k].u32Nanoseconds, ai64Ns[k] % 1000000000) << k;
        }
        EXPECT_EQ(e.m_LocalModTime.m_u16Year, u64Year);
        EXPECT_EQ(e.m_LocalModTime.m_u16Month, u64Month);
        EXPECT_EQ(e.m_LocalModTime.m_u16DayOfWeek, u64WeekDay);
        EXPECT_EQ(e.m_LocalModTime.m_u16Day, u64Day);
        EXPECT_EQ(e.m_LocalModTime.m_u16Hour, u64Hour);
        EXPECT_EQ(e.m_LocalModTime.m_u16Minute, u64Minute);
        EXPECT_EQ(e.m_LocalModTime.m_u16Second, u64Second);
        // Zero even for the file whose modification time has 987 ms: the local time is expected in
        // whole seconds.
        EXPECT_EQ(e.m_LocalModTime.m_u16Milliseconds, 0);
        EXPECT_EQ(e.m_LocalModTime.m_u16DaylightSaving, iDst);
        // The two caller fields are left for the user of the list; a scan sets them to 0 and -1.
        EXPECT_EQ(e.m_u32CallerWord, 0u);
        EXPECT_EQ(e.m_s32CallerIndex, -1);
        EXPECT_EQ(e.m_u8IsParent, 0);
        EXPECT_EQ(e.isDirectory(), i == 0);
        const uint8_t u8Type = i == 0 ? DT_DIR : DT_REG;
        // Some file systems do not report a type with the name, so unknown has to be accepted too.
        EXPECT_TRUE(e.m_u8Type == u8Type || e.m_u8Type == DT_UNKNOWN) << int(e.m_u8Type);
    }
    // The file of 2021-07-04 12:34:56 UTC reads 14:34:56 summer time in the zone.
    EXPECT_EQ(dir[1].m_LocalModTime.m_u16Hour, 14);
    EXPECT_EQ(dir[1].m_LocalModTime.m_u16DaylightSaving, 1);
    EXPECT_EQ(dir[1].m_LocalModTime.m_u16DayOfWeek, 1);  // a Sunday
    // The longest name still ends in a terminator, at index 255.
    EXPECT_EQ(dir[2].m_szName[255], '\0');
}

TEST_F(CScanFolder, WithoutFollowingALinkIsListedAsTheLinkItself)
{
    folder("real");
    // This file must not appear in any list below: a scan does not go down into subfolders.
    file("real/inside");
    const fs::path outside = m_Root.path() / "outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, m_Folder / "toFolder");
    // A link stores only a path, so it can be made before its target; the target has to exist by
    // the time of the scan that follows links.
    fs::create_symlink(m_Root.path() / "outside-file", m_Folder / "toFile");
    zeltest::makeFile(m_Root.path() / "outside-file", "12345");

    CDirectory dir;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    // Followed: the link to a folder is a folder, the one to a file has its size.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"real", "toFolder", "toFile"}));
    EXPECT_TRUE(dir[1].isDirectory());
    EXPECT_EQ(dir[2].m_u64Size, 5u);

    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT | CDirectory::SCAN_NO_FOLLOW, nullptr));
    // Seen as themselves, both links count as non-folders. They now sort together by name,
    // "toFile" before "toFolder", where the followed link to a folder came first.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"real", "toFile", "toFolder"}));
    EXPECT_TRUE(dir[0].isDirectory());
    for (std::size_t i : {1u, 2u})
    {
        EXPECT_FALSE(dir[i].isDirectory()) << dir[i].m_szName;
        // The mask keeps only the file type bits of the mode.
        EXPECT_EQ(dir[i].m_u32Mode & 0xF000u, 0xA000u) << dir[i].m_szName;  // S_IFLNK
    }
    // Without the folders-only flag's help: a linked folder is no folder.
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_FOLDERS_ONLY | CDirectory::SCAN_NO_FOLLOW, nullptr));
    // The parent entry stays in a folders-only list, as skipping it was not asked for.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"..", "real"}));
}

TEST_F(CScanFolder, ProgressReportsEveryThresholdEntries)
{
    for (int i = 0; i < 12; ++i)
        file("f" + std::to_string(i));
    CDirectory dir;
    EXPECT_EQ(dir.progressThreshold(), 50u);
    // A threshold of 2 is below the smallest one accepted and is raised to 5.
    dir.setProgressThreshold(2);
    EXPECT_EQ(dir.progressThreshold(), 5u);
    std::vector<unsigned> reports;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr,
                            [&](unsigned n) { reports.push_back(n); }));
    // Twelve entries pass the threshold of 5 twice; the last two bring no closing report.
    EXPECT_EQ(reports, (std::vector<unsigned>{5, 10}));
    EXPECT_EQ(dir.count(), 12u);
    // A value above the minimum is taken as it is.
    dir.setProgressThreshold(7);
    EXPECT_EQ(dir.progressThreshold(), 7u);
}

TEST_F(CScanFolder, AStopRequestEndsTheScanDoneStoppedAndEmpty)
{
    for (int i = 0; i < 12; ++i)
        file("f" + std::to_string(i));
    CDirectory dir;
    dir.setProgressThreshold(5);
    unsigned uReports = 0;
    // The request comes from inside the progress call, in the middle of the scan. The scan still
    // returns true, because being stopped does not count as a failure.
    EXPECT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr, [&](unsigned) {
        ++uReports;
        dir.requestStop();
    }));
    // A scan that went on would have reported a second time at ten entries.
    EXPECT_EQ(uReports, 1u);
    EXPECT_TRUE(dir.isScanOk());
    // Only this tells a stopped scan from a scan of an empty folder: both are ok and hold no
    // entries.
    EXPECT_TRUE(dir.wasStopped());
    EXPECT_EQ(dir.count(), 0u);

    // The next scan starts without the old request.
    EXPECT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    EXPECT_FALSE(dir.wasStopped());
    EXPECT_EQ(dir.count(), 12u);
}

TEST_F(CScanFolder, AFolderThatCannotBeListedGivesFalse)
{
    file("f");
    file("plainfile");
    CDirectory dir;
    // A path that does not exist, one that is a file, and an empty one.
    for (const std::string& strPath : {(m_Folder / "missing").string(), (m_Folder / "plainfile").string(), std::string()})
    {
        SCOPED_TRACE(strPath);
        // A good scan comes first in each round, so the checks prove that the failure clears the
        // old entries and the ok state.
        ASSERT_TRUE(dir.scandir(m_Folder.string(), 0, nullptr));
        EXPECT_FALSE(dir.scandir(strPath, 0, nullptr));
        EXPECT_FALSE(dir.isScanOk());
        EXPECT_EQ(dir.count(), 0u);
    }
}

TEST_F(CScanFolder, AListingThatBreaksOffPartWayIsAFailureNotAShortList)
{
    // More files than the threshold of 5, so that the progress call happens while entries are
    // still to be read.
    for (int i = 0; i < 12; ++i)
        file("f" + std::to_string(i));
    zeltest::makeFile(m_Root.path() / "plain", "x");
    CDirectory dir;
    dir.setProgressThreshold(5);
    bool bBroken = false;
    // The progress call is used as a hook into the running scan: the first one comes after five
    // entries, when part of the list is already there.
    EXPECT_FALSE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr, [&](unsigned) {
        if (!bBroken)
            bBroken = zeltest::breakListingOf(m_Folder, m_Root.path() / "plain");
    }));
    // Without this check, a false from the scan would not show that the broken listing was its
    // cause.
    ASSERT_TRUE(bBroken);
    EXPECT_FALSE(dir.isScanOk());
    EXPECT_EQ(dir.count(), 0u);
}

TEST(DirListSort, SortsAnyMixOfEqualAndDistinctNamesLikeAStableSort)
{
    std::mt19937 random(777);
    // The modes are octal and carry the type bits of a folder or a regular file; the rest of the
    // entry is zero.
    auto entry = [](const std::string& strName, bool bFolder) {
        DirListEntry e{};
        std::strcpy(e.m_szName, strName.c_str());
        e.m_u32Mode = bFolder ? 040755u : 0100644u;
        e.m_u8IsParent = strName == ".." ? 1 : 0;
        return e;
    };
    // Entries that compare equal give the same text here: type and lower-case name. The test
    // therefore does not depend on the order in which the sort leaves equal entries.
    auto lowerNames = [](const std::vector<DirListEntry>& v) {
        std::vector<std::string> out;
        for (const DirListEntry& e : v)
        {
            std::string s = std::string(e.isDirectory() ? "d:" : "f:") + e.m_szName;
            std::transform(s.begin(), s.end(), s.begin(), ::tolower);
            out.push_back(s);
        }
        return out;
    };
    std::vector<std::vector<DirListEntry>> inputs;
    // No entry, a single one, several sizes around 8, and larger ones, so that both short and long
    // ranges are sorted.
    for (int size : {0, 1, 2, 7, 8, 9, 10, 17, 64, 257, 1000})
    {
        std::vector<DirListEntry> v;
        for (int i = 0; i < size; ++i)
        {
            // Few distinct names, both letter cases: many entries compare equal.
            std::string strName(1 + random() % 2, 'a' + static_cast<char>(random() % 3));
            if (random() % 2)
                strName[0] = static_cast<char>(::toupper(strName[0]));
            v.push_back(entry(strName, random() % 4 == 0));
        }
        // At most one entry becomes the parent, at a random place. The check for size 0 also
        // avoids a division by zero in the modulo.
        if (size > 0)
            v[random() % v.size()] = entry("..", true);
        inputs.push_back(v);
    }
    std::vector<DirListEntry> sorted, reversed;
    // Already sorted and fully reversed input is where a quicksort with a poor choice of pivot
    // gets slowest and deepest.
    for (int i = 0; i < 5000; ++i)
    {
        char acName[16];
        // Five digits with leading zeros make the text order equal to the order of the numbers.
        std::snprintf(acName, sizeof(acName), "n%05d", i);
        sorted.push_back(entry(acName, false));
    }
    reversed.assign(sorted.rbegin(), sorted.rend());
    inputs.push_back(sorted);
    inputs.push_back(reversed);

    for (DirList::ESortMode eMode : {DirList::SORT_STANDARD, DirList::SORT_STREAMING})
    {
        for (const std::vector<DirListEntry>& input : inputs)
        {
            SCOPED_TRACE(testing::Message() << "mode " << eMode << ", " << input.size() << " entries");
            DirList list;
            for (const DirListEntry& e : input)
                list.append(e);
            list.sort(eMode);
            std::vector<DirListEntry> got;
            for (std::size_t i = 0; i < list.count(); ++i)
                got.push_back(list[i]);
            std::vector<DirListEntry> expected = input;
            // The expected order uses the class's own comparisons, so this test judges only the
            // sorting; the comparisons themselves are checked in the next test.
            const DirList::CompareFn compare = eMode == DirList::SORT_STREAMING ? DirList::compare_streaming
                                                                                : DirList::compare_std;
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const DirListEntry& a, const DirListEntry& b) { return compare(a, b) < 0; });
            EXPECT_EQ(lowerNames(got), lowerNames(expected));
        }
    }
}

TEST(DirListSort, ComparisonsFollowTheListingRules)
{
    auto entry = [](const char* pszName, bool bFolder, bool bParent = false) {
        DirListEntry e{};
        std::strcpy(e.m_szName, pszName);
        e.m_u32Mode = bFolder ? 040755u : 0100644u;
        e.m_u8IsParent = bParent ? 1 : 0;
        return e;
    };
    const DirListEntry parent = entry("..", true, true), folderZ = entry("z", true), folderA = entry("A", true),
                       fileA = entry("a", false), fileB = entry("B", false), fileDotC = entry(".c", false);
    // The entries are held by reference. Some cases pass a temporary, which lives as long as the
    // array because the braces initialise the aggregate directly; giving SCase a constructor would
    // end that.
    struct SCase
    {
        const char* pszName;
        const DirListEntry& a;
        const DirListEntry& b;
        int iStd;        // sign
        int iStreaming;  // sign
    };
    // Only the sign of a comparison is defined, so the size of the result is taken out first.
    auto sign = [](int i) { return (i > 0) - (i < 0); };
    // Swapped pairs check that the sign turns with the order. ".c" against "B" is -1 with the dot,
    // but 1 in the streaming order, where "c" meets "b". "..a" keeps its second dot there and so
    // stays before "b".
    const SCase aCases[] = {
        {"parent before a folder", parent, folderA, -1, -1},
        {"folder after the parent", folderA, parent, 1, 1},
        {"folder before a file", folderZ, fileA, -1, -1},
        {"file after a folder", fileA, folderZ, 1, 1},
        {"folders by name ignoring case", folderA, folderZ, -1, -1},
        {"files by name ignoring case", fileA, fileB, -1, -1},
        {"same name in another case", fileA, entry("A", false), 0, 0},
        {"a leading dot sorts low, or not at all", fileDotC, fileB, -1, 1},
        {"a folder's leading dot too", entry(".z", true), folderA, -1, 1},
        {"only one dot is passed over", entry("..a", false), entry(".b", false), -1, -1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(sign(DirList::compare_std(c.a, c.b)), c.iStd);
        EXPECT_EQ(sign(DirList::compare_streaming(c.a, c.b)), c.iStreaming);
    }
}

TEST_F(CScanFolder, EntriesAreRemovedByNameIgnoringCaseAndAddedAtTheFront)
{
    file("Alpha");
    file("beta");
    file("ALPHA2");
    CDirectory dir;
    ASSERT_TRUE(dir.scandir(m_Folder.string(), CDirectory::SCAN_SKIP_PARENT, nullptr));
    ASSERT_EQ(names(dir), (std::vector<std::string>{"Alpha", "ALPHA2", "beta"}));
    // The whole name has to match: "alpha" removes "Alpha" and leaves "ALPHA2" in place.
    EXPECT_TRUE(dir.removeEntryByName("alpha"));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"ALPHA2", "beta"}));
    // Nothing matches any more, so the result is false; the same holds for a null name.
    EXPECT_FALSE(dir.removeEntryByName("alpha"));
    EXPECT_FALSE(dir.removeEntryByName(nullptr));

    DirListEntry extra = dir[1];
    std::strcpy(extra.m_szName, "front");
    extra.m_u32CallerWord = 42;
    EXPECT_TRUE(dir.addEntryToFront(extra));
    // The new entry stays in front although "front" would sort last; adding does not sort.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"front", "ALPHA2", "beta"}));
    EXPECT_EQ(dir[0].m_u32CallerWord, 42u);
    std::strcpy(extra.m_szName, "changed");  // the directory holds its own copy
    EXPECT_STREQ(dir[0].m_szName, "front");

    dir.deleteContents();
    EXPECT_EQ(dir.count(), 0u);
    // Emptying the list also takes back the ok state of the last scan.
    EXPECT_FALSE(dir.isScanOk());
}

TEST(DirectoryNames, MeasurementFunctionOfAFolderName)
{
    struct SCase
    {
        const char* pszName;
        unsigned uFunction;
    };
    // The function text stands between the last two underscores, so a name with only one gives 5,
    // which means none. A shortened text matches the first function that begins with it: "S" and
    // even an empty text give 0, "ST" gives 3. A longer text or lower case matches nothing.
    const SCase aCases[] = {
        {"2024-01-02_SLM_001", 0}, {"2024-01-02_SI_001", 1},  {"2024-01-02_RT_001", 2},
        {"2024-01-02_STIPA_001", 3}, {"2024-01-02_NC_001", 4}, {"2024-01-02_SLM", 5},
        {"nothing", 5},             {nullptr, 5},              {"2024-01-02_S_001", 0},
        {"2024-01-02__001", 0},     {"2024-01-02_ST_001", 3},  {"2024-01-02_SLMX_001", 5},
        {"2024-01-02_slm_001", 5},  {"a_b_RT_007", 2},         {"x_SLM_", 0},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CDirectory::getMeasFcnFromFolderName(c.pszName), c.uFunction) << (c.pszName ? c.pszName : "null");

    EXPECT_EQ(CDirectory::getMeasFcnFilterFlag(CMeasFunction::SLM), 0x1000u);
    EXPECT_EQ(CDirectory::getMeasFcnFilterFlag(CMeasFunction::SOUND_INSULATION), 0x2000u);
    EXPECT_EQ(CDirectory::getMeasFcnFilterFlag(CMeasFunction::REVERBERATION_TIME), 0x4000u);
    // Only three functions have a filter bit; the other two give 0 and so cannot be selected.
    EXPECT_EQ(CDirectory::getMeasFcnFilterFlag(CMeasFunction::STIPA), 0u);
    EXPECT_EQ(CDirectory::getMeasFcnFilterFlag(CMeasFunction::NOISE_CURVES), 0u);

    EXPECT_TRUE(CDirectory::isAcceptedMeasurementFolder("d_RT_1", 0x4000));
    // 0x3000 holds the bits of the level meter and sound insulation, but not 0x4000 for
    // reverberation time.
    EXPECT_FALSE(CDirectory::isAcceptedMeasurementFolder("d_RT_1", 0x3000));
    // Even with all three bits set, a folder whose function has no bit is refused.
    EXPECT_FALSE(CDirectory::isAcceptedMeasurementFolder("d_STIPA_1", 0x7000));
    EXPECT_FALSE(CDirectory::isAcceptedMeasurementFolder("none", 0x7000));
}

TEST(DirectoryNames, SuffixTests)
{
    static const char kacKeep[] = ".zelcfg\0.txt\0";
    struct SCase
    {
        const char* pszText;
        const char* pszSuffix;
        bool bEnds;
    };
    // The text has to be longer than the suffix, so ".wav" does not end with ".wav", nor an empty
    // text with an empty suffix. Letter case counts, and null on either side gives false.
    const SCase aCases[] = {
        {"a.wav", ".wav", true},  {"a.WAV", ".wav", false}, {".wav", ".wav", false}, {"wav", ".wav", false},
        {"a.wav", "", true},      {"", "", false},          {nullptr, ".wav", false}, {"a.wav", nullptr, false},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CDirectory::stringEndsWidth(c.pszText, c.pszSuffix), c.bEnds)
            << (c.pszText ? c.pszText : "null") << " / " << (c.pszSuffix ? c.pszSuffix : "null");

    // Without a list of protected suffixes, deletion is allowed.
    EXPECT_TRUE(CDirectory::isFileAllowedToBeDeleted("/x/a.zelcfg", nullptr));
    EXPECT_FALSE(CDirectory::isFileAllowedToBeDeleted("/x/a.zelcfg", kacKeep));
    // The whole path is tested, so it is longer than the suffix and the file is protected,
    // although the bare name would not match.
    EXPECT_FALSE(CDirectory::isFileAllowedToBeDeleted("/x/.zelcfg", kacKeep));
    EXPECT_FALSE(CDirectory::isFileAllowedToBeDeleted("/x/notes.txt", kacKeep));
    EXPECT_TRUE(CDirectory::isFileAllowedToBeDeleted("/x/a.zelcfgx", kacKeep));
    // An empty text ends the list at once, so it protects nothing.
    EXPECT_TRUE(CDirectory::isFileAllowedToBeDeleted("/x/a.wav", ""));
}

TEST(DirectoryPaths, ConcatPath)
{
    const std::string strLongFolder(4000, 'f');
    const std::string strName94(94, 'n');
    const std::string strName93(93, 'n');
    struct SCase
    {
        const char* pszName;
        const char* pszFolder;
        const char* pszFile;
        std::string strOut;
    };
    // The long names are locals declared above, so the pointers taken from them stay valid while
    // the cases run.
    const SCase aCases[] = {
        {"joined by one slash", "/media/SdCard1", "Projects", "/media/SdCard1/Projects"},
        {"no second slash", "/media/SdCard1/", "Projects", "/media/SdCard1/Projects"},
        {"no folder", nullptr, "x", "x"},
        {"empty folder", "", "x", "x"},
        {"no name", "/a", nullptr, "/a"},
        {"empty name", "/a", "", "/a"},
        // The room after a 4000-character folder is 95: a name joins while
        // its length + 1 stays below it.
        {"the longest name", strLongFolder.c_str(), strName93.c_str(), strLongFolder + "/" + strName93},
        // A name that does not fit gives no path, never the folder alone.
        {"name too long", strLongFolder.c_str(), strName94.c_str(), ""},
    };
    for (const SCase& c : aCases)
    {
        const std::string strPath = CDirectory::concatpath(c.pszFolder, c.pszFile);
        // Compared inside EXPECT_TRUE, so that a failure prints the length and the first 40
        // characters instead of thousands.
        EXPECT_TRUE(strPath == c.strOut) << c.pszName << ": " << strPath.size() << " characters, "
                                         << strPath.substr(0, 40);
    }

    const std::string strFolder4095(4095, 'f');
    const std::string strFolder4096(4096, 'f');
    // 4095 characters and a terminator make 4096, the longest path accepted; a folder of 4096
    // characters gives an empty result, and so does one more name behind 4095.
    EXPECT_TRUE(CDirectory::concatpath(strFolder4095.c_str(), nullptr) == strFolder4095);
    EXPECT_TRUE(CDirectory::concatpath(strFolder4095.c_str(), "x").empty());
    EXPECT_TRUE(CDirectory::concatpath(strFolder4096.c_str(), nullptr).empty()) << "never a cut folder";
}

TEST(DirectoryPaths, ConcatPathInPlaceKeepsToTheRoom)
{
    struct SCase
    {
        const char* pszBuffer;
        const char* pszName;
        std::size_t room;
        const char* pszOut;
        std::size_t result;
    };
    // room is the space left behind the text, and a name joins only while its length + 1 is below
    // it. The result is the length of the text afterwards, except for room 0, which gives 0 and
    // leaves the text alone.
    const SCase aCases[] = {
        {"/a", "bc", 4, "/a/bc", 5},  // 2 + 1 < 4
        {"/a", "bc", 3, "/a", 2},     // 2 + 1 is not below 3: dropped
        {"", "x", 3, "x", 1},         // no slash before the first element
        {"/a/", "b", 3, "/a/b", 4},
        {"/a", nullptr, 9, "/a", 2},
        {"/a", "", 9, "/a", 2},
        {"/a", "b", 0, "/a", 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszBuffer << " + " << (c.pszName ? c.pszName : "null") << " room "
                                        << c.room);
        // Larger than the longest joined text, so the room passed in sets the limit, not the
        // array.
        char acBuffer[32];
        std::strcpy(acBuffer, c.pszBuffer);
        EXPECT_EQ(CDirectory::concatpath_inplace(acBuffer, c.pszName, c.room), c.result);
        EXPECT_STREQ(acBuffer, c.pszOut);
    }
    EXPECT_EQ(CDirectory::concatpath_inplace(nullptr, "x", 9), 0u);
}

TEST(DirectoryPaths, RemoveLastFolderInPlace)
{
    struct SCase
    {
        const char* pszIn;
        std::size_t size;
        const char* pszOut;
        std::size_t result;
    };
    // The text is cut at its last slash, so a trailing slash is all that "/a/b/" loses, and a text
    // without a slash, or with one only at the start, becomes empty. With size 4 the terminator of
    // "/a/b" lies just outside, so the text stays and the size comes back.
    const SCase aCases[] = {
        {"/media/SdCard1/Projects", 64, "/media/SdCard1", 14},
        {"/media", 64, "", 0},
        {"name", 64, "", 0},
        {"/a/b/", 64, "/a/b", 4},
        {"/a/b", 4, "/a/b", 4},  // no terminator within size: unchanged
        {"/a/b", 5, "/a", 2},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszIn);
        char acBuffer[64];
        std::strcpy(acBuffer, c.pszIn);
        EXPECT_EQ(CDirectory::removeLastFolder_inplace(acBuffer, c.size), c.result);
        EXPECT_STREQ(acBuffer, c.pszOut);
    }
    EXPECT_EQ(CDirectory::removeLastFolder_inplace(nullptr, 5), 0u);
    char acBuffer[4] = "a/b";
    // Size 0 allows no character to be read: the result is 0 and the text stays, although it holds
    // a slash.
    EXPECT_EQ(CDirectory::removeLastFolder_inplace(acBuffer, 0), 0u);
    EXPECT_STREQ(acBuffer, "a/b");
}
}  // namespace directory_scan_test
