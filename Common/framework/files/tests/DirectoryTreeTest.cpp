/*
 * Runs CDirectory's tree scan, recursive delete and folder creation on real files below a
 * temporary root, then checks return values, counters and what is left on disk. The CTree fixture
 * supplies a tree to work on and a sibling folder that must survive, with links leading from one
 * to the other. Scan results are compared with a Python script that walks the same tree
 * independently. The callbacks of the scan and the delete serve as hooks: from inside them a test
 * raises the stop flag or breaks the listing while the walk is running. The mkdir_p test stands
 * apart and uses its own root.
 */
#include "files/Directory.h"
#include "files/tests/FilesTestTools.h"
#include "PythonOracle.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace directory_tree_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// GoogleTest builds a new fixture object for each test, so no test sees the files of another.
// m_Tree is what the calls under test may change; m_Outside lies next to it, so damage there means
// that a walk left the tree through a link.
class CTree : public ::testing::Test
{
protected:
    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both initialisers call m_Root.path().
    zeltest::CTempRoot m_Root;
    fs::path m_Tree = m_Root.path() / "tree";
    fs::path m_Outside = m_Root.path() / "outside";

    void SetUp() override
    {
        fs::create_directories(m_Tree);
        zeltest::makeFile(m_Outside / "keep1.wav", "outside");
        zeltest::makeFile(m_Outside / "sub" / "keep2.txt", "outside");
        zeltest::makeFile(m_Root.path() / "outside.txt", "outside");
    }

    // Callers pass paths such as "one/file.txt" without creating "one" first, so they rely on
    // makeFile to create missing parent folders. The content is size bytes of 'x', which gives
    // byte totals a known value.
    void file(const std::string& strRelative, std::size_t size = 0)
    {
        zeltest::makeFile(m_Tree / strRelative, std::string(size, 'x'));
    }
    void folder(const std::string& strRelative) { fs::create_directories(m_Tree / strRelative); }

    // Links that a walk must not follow: out of the tree, and back up it.
    void addLinks()
    {
        // The links below need this folder. create_directories accepts an existing one, so a test
        // may have put files into "sub" already.
        folder("sub");
        fs::create_directory_symlink(m_Outside, m_Tree / "linkdir");
        fs::create_symlink(m_Root.path() / "outside.txt", m_Tree / "sub" / "linkfile.wav");
        // Points back at the top of the tree, so a walk that followed it would meet "sub/loop"
        // again inside itself, over and over.
        fs::create_directory_symlink(m_Tree, m_Tree / "sub" / "loop");
    }

    void expectOutsideIntact()
    {
        EXPECT_TRUE(zeltest::exists(m_Outside / "keep1.wav"));
        EXPECT_TRUE(zeltest::exists(m_Outside / "sub" / "keep2.txt"));
        EXPECT_TRUE(zeltest::exists(m_Root.path() / "outside.txt"));
    }

    // A random tree of files, hidden files and folders.
    void randomTree(unsigned seed)
    {
        // Tests take their expected values from the tree on disk, through Python or a directory
        // iterator, so none depends on the exact shape a seed produces.
        std::mt19937 random(seed);
        // The empty string stands for the top of the tree. Later entries end in a slash, so parent
        // plus name is already a valid relative path.
        std::vector<std::string> folders = {""};
        const char* const apszExtension[] = {".wav", ".txt", ".zelcfg", "", ".wav.bak"};
        for (int i = 0; i < 120; ++i)
        {
            const std::string& strParent = folders[random() % folders.size()];
            // The running number keeps names unique, so a file can't collide with a folder. Names
            // hold no blanks, which the scan test needs to split the script's output into words.
            const std::string strName = std::string(random() % 5 == 0 ? "." : "") + "e" + std::to_string(i);
            if (random() % 4 == 0)
            {
                folders.push_back(strParent + strName + "/");
                // push_back may move the vector's storage and leave strParent dangling, so the new
                // path is read through folders.back() instead.
                folder(folders.back());
            }
            else
            {
                file(strParent + strName + apszExtension[random() % 5], random() % 3000);
            }
        }
    }
};

// Counts as the tree walk must: every entry that is no real folder is a
// file (a link too), real folders are entered, hidden names are skipped
// under 0x8, the suffix test needs a name longer than the suffix.
constexpr const char* kpszCountOracle = R"PY(
import os, sys
top, flags, suffixes = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
count, size, names = 0, 0, []
def walk(folder):
    global count, size
    for e in os.scandir(folder):
        if flags & 0x8 and e.name.startswith('.'):
            continue
        if e.is_dir(follow_symlinks=False):
            walk(e.path)
            continue
        if flags & 0x10 and not any(len(s) < len(e.name) and e.name.endswith(s) for s in suffixes):
            continue
        count += 1
        size += e.stat(follow_symlinks=False).st_size
        names.append(e.name)
walk(top)
print(count, size, *sorted(names))
)PY";
}  // namespace

// The script tests the bits 0x8 and 0x10 as literals, so this comparison holds only while the
// SCAN_ constants passed as flags keep those values. The links take part: "linkfile.wav" counts as
// one .wav file with the size of the link itself, not of its target.
TEST_F(CTree, ScantreeCountsFilesAndBytesAsPythonDoes)
{
    randomTree(99);
    addLinks();
    // Each suffix ends in a null, and the literal's own terminator adds one more, so the list
    // closes with an empty string.
    static const char kacList[] = ".wav\0.txt\0";
    struct SCase
    {
        unsigned flags;
        const char* pszSuffix;
        // The same suffixes as separate arguments, because a command-line argument can't carry the
        // embedded nulls of the list form.
        std::vector<std::string> pythonSuffixes;
    };
    // A file ".e5.wav" would count in the first and third case but not in the second and fourth,
    // which skip hidden names. "e5.wav.bak" counts only without a suffix filter.
    const SCase aCases[] = {
        {0, nullptr, {}},
        {CDirectory::SCAN_SKIP_HIDDEN, nullptr, {}},
        {CDirectory::SCAN_SUFFIX, ".wav", {".wav"}},
        {CDirectory::SCAN_SUFFIX | CDirectory::SCAN_SUFFIX_LIST | CDirectory::SCAN_SKIP_HIDDEN, kacList,
         {".wav", ".txt"}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        std::vector<std::string> args = {m_Tree.string(), std::to_string(c.flags)};
        args.insert(args.end(), c.pythonSuffixes.begin(), c.pythonSuffixes.end());
        const zeltest::SPythonResult oracle = zeltest::runPythonScript(kpszCountOracle, args);
        ASSERT_EQ(oracle.iExitCode, 0) << oracle.strOutput;
        std::istringstream words(oracle.strOutput);
        uint64_t u64Count = 0, u64Size = 0;
        // The script prints count, size and then the names. These two reads consume the numbers,
        // so the iterator below collects just the names.
        words >> u64Count >> u64Size;
        const std::vector<std::string> expectedNames{std::istream_iterator<std::string>(words), {}};

        CDirectory::treescanCountRes_t result{};
        // A request raised before the call is lost, so a caller can stop a scan only once it is
        // running.
        std::atomic<bool> stop{true};  // cleared by the walk
        std::vector<std::string> seen;
        EXPECT_TRUE(CDirectory::scantree(result, &stop, m_Tree.c_str(), c.flags, c.pszSuffix,
                                         [&](DirListEntry e) { seen.push_back(e.m_szName); }));
        EXPECT_EQ(result.m_u32NumOfFiles, u64Count);
        EXPECT_EQ(result.m_u64TotalSize, u64Size);
        // Directory order is unspecified, so both sides are sorted. For these ASCII names, byte
        // order and Python's string order agree.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expectedNames);
    }
    expectOutsideIntact();
}

// The result is refilled with non-zero values before each further call, which proves that scantree
// resets it even if it walks nothing. A null, empty or missing path is a success with zero files;
// a null stop flag is a failure.
TEST_F(CTree, ScantreeWithoutAPathCountsNothingAndWithoutAStopFlagFails)
{
    file("a", 10);
    std::atomic<bool> stop{false};
    CDirectory::treescanCountRes_t result{123, 4};
    EXPECT_TRUE(CDirectory::scantree(result, &stop, nullptr, 0, nullptr));
    EXPECT_EQ(result.m_u32NumOfFiles, 0u);
    result = {123, 4};
    EXPECT_TRUE(CDirectory::scantree(result, &stop, "", 0, nullptr));
    EXPECT_EQ(result.m_u64TotalSize, 0u);
    result = {123, 4};
    EXPECT_TRUE(CDirectory::scantree(result, &stop, (m_Tree / "missing").c_str(), 0, nullptr));
    EXPECT_EQ(result.m_u32NumOfFiles, 0u);
    result = {123, 4};
    EXPECT_FALSE(CDirectory::scantree(result, nullptr, m_Tree.c_str(), 0, nullptr));
    EXPECT_EQ(result.m_u32NumOfFiles, 0u);
}

// One file has been reported when the flag goes up, yet the totals come back as zero. A caller
// therefore can't use partial totals of a stopped scan, and must discard what its callback
// gathered.
TEST_F(CTree, ScantreeStopsOnRequestWithNothingCounted)
{
    for (int i = 0; i < 5; ++i)
        file("s/f" + std::to_string(i), 100);
    std::atomic<bool> stop{false};
    CDirectory::treescanCountRes_t result{};
    unsigned uCalls = 0;
    EXPECT_FALSE(CDirectory::scantree(result, &stop, m_Tree.c_str(), 0, nullptr, [&](DirListEntry) {
        ++uCalls;
        stop = true;
    }));
    EXPECT_EQ(uCalls, 1u);
    EXPECT_EQ(result.m_u32NumOfFiles, 0u);
    EXPECT_EQ(result.m_u64TotalSize, 0u);
}

TEST_F(CTree, ScantreeFailsWhenAListingBreaksOffPartWay)
{
    for (int i = 0; i < 12; ++i)
        file("s/f" + std::to_string(i), 100);
    std::atomic<bool> stop{false};
    CDirectory::treescanCountRes_t result{};
    bool bBroken = false;
    // The callback receives files, not folders, so its first call concerns a file in "s", the only
    // folder here. That is when the listing of "s" gets broken; the flag keeps it from being
    // broken twice.
    EXPECT_FALSE(CDirectory::scantree(result, &stop, m_Tree.c_str(), 0, nullptr, [&](DirListEntry) {
        if (!bBroken)
            bBroken = zeltest::breakListingOf(m_Tree / "s", m_Root.path() / "outside.txt");
    }));
    // Without this check the scan could have failed for another reason and the test would still
    // look passed.
    ASSERT_TRUE(bBroken);
    EXPECT_EQ(result.m_u32NumOfFiles, 0u);
}

// The callback receives the running total after each removal, with the folder itself counted last.
// For "one" with a file and a subfolder that gives 1, 2, 3. Only the numbers are compared, since
// the order of the two entries is not fixed.
TEST_F(CTree, RmdirCountsTheFolderAndEverythingInIt)
{
    folder("empty");
    unsigned removed = 99;
    std::vector<unsigned> reports;
    EXPECT_TRUE(CDirectory::rmdir_p((m_Tree / "empty").c_str(), &removed, nullptr,
                                    [&](unsigned n) { reports.push_back(n); }));
    EXPECT_EQ(removed, 1u);
    EXPECT_EQ(reports, (std::vector<unsigned>{1}));
    EXPECT_FALSE(zeltest::exists(m_Tree / "empty"));

    file("one/file.txt", 5);
    folder("one/sub");
    reports.clear();
    EXPECT_TRUE(CDirectory::rmdir_p((m_Tree / "one").c_str(), &removed, nullptr,
                                    [&](unsigned n) { reports.push_back(n); }));
    // The counter still held 1 from the first call. Getting 3 and not 4 shows that rmdir_p starts
    // from zero rather than adding.
    EXPECT_EQ(removed, 3u);
    EXPECT_EQ(reports, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_FALSE(zeltest::exists(m_Tree / "one"));
    EXPECT_TRUE(zeltest::exists(m_Tree));
}

TEST_F(CTree, RmdirOfARandomTreeRemovesEveryEntry)
{
    randomTree(7);
    // The iterator doesn't yield its starting folder, so counting begins at one. It has to finish
    // before the deletion, which removes what it counts.
    std::size_t expected = 1;  // the tree itself
    for (auto it = fs::recursive_directory_iterator(m_Tree); it != fs::recursive_directory_iterator(); ++it)
        ++expected;
    unsigned removed = 0;
    std::atomic<bool> stop{false};
    EXPECT_TRUE(CDirectory::rmdir_p(m_Tree.c_str(), &removed, &stop));
    EXPECT_EQ(removed, expected);
    EXPECT_FALSE(zeltest::exists(m_Tree));
}

// A folder goes only if nothing is kept in it: "gone" is removed, while "sub" and the tree stay,
// and the call still reports success. A file named exactly ".zelcfg" is kept too, unlike in the
// scan, whose suffix test needs a longer name.
TEST_F(CTree, RmdirExKeepsFilesWithAListedSuffix)
{
    static const char kacKeep[] = ".zelcfg\0";
    file("a.zelcfg", 3);
    file(".zelcfg", 3);
    file("d.wav", 3);
    file("sub/b.zelcfg", 3);
    file("sub/c.txt", 3);
    file("gone/e.txt", 3);
    unsigned removed = 0;
    EXPECT_TRUE(CDirectory::rmdir_p_ex(m_Tree.c_str(), kacKeep, &removed, nullptr));
    EXPECT_EQ(removed, 4u);  // d.wav, sub/c.txt, gone/e.txt, gone
    EXPECT_TRUE(zeltest::exists(m_Tree / "a.zelcfg"));
    EXPECT_TRUE(zeltest::exists(m_Tree / ".zelcfg"));
    EXPECT_TRUE(zeltest::exists(m_Tree / "sub" / "b.zelcfg"));
    EXPECT_FALSE(zeltest::exists(m_Tree / "d.wav"));
    EXPECT_FALSE(zeltest::exists(m_Tree / "sub" / "c.txt"));
    EXPECT_FALSE(zeltest::exists(m_Tree / "gone"));
}

TEST_F(CTree, RmdirRefusesWhatIsNoFolder)
{
    file("plain.txt", 3);
    fs::create_directory_symlink(m_Outside, m_Root.path() / "link");
    // With a trailing slash the system resolves the link to the folder behind it, so a simple type
    // check would see a real folder. The path must be refused all the same.
    const std::string strLinkSlash = (m_Root.path() / "link").string() + "/";
    const std::string astrPaths[] = {(m_Tree / "missing").string(), (m_Tree / "plain.txt").string(),
                                     (m_Root.path() / "link").string(), strLinkSlash};
    for (const std::string& strPath : astrPaths)
    {
        SCOPED_TRACE(strPath);
        // Starts at 99 to show that a refused call also sets the counter to zero.
        unsigned removed = 99;
        EXPECT_FALSE(CDirectory::rmdir_p(strPath.c_str(), &removed, nullptr));
        EXPECT_EQ(removed, 0u);
    }
    unsigned removed = 99;
    EXPECT_FALSE(CDirectory::rmdir_p(nullptr, &removed, nullptr));
    EXPECT_EQ(removed, 0u);
    EXPECT_TRUE(zeltest::exists(m_Tree / "plain.txt"));
    expectOutsideIntact();
}

// A followed link would show up twice: the count would exceed six through entries such as
// "keep1.wav", and the outside files would be missing.
TEST_F(CTree, DeletionRemovesLinksAsLinksAndNeverWhatTheyPointAt)
{
    file("sub/a.txt", 3);
    addLinks();
    unsigned removed = 0;
    EXPECT_TRUE(CDirectory::rmdir_p(m_Tree.c_str(), &removed, nullptr));
    // tree, linkdir, sub, sub/a.txt, sub/linkfile.wav, sub/loop
    EXPECT_EQ(removed, 6u);
    EXPECT_FALSE(zeltest::exists(m_Tree));
    expectOutsideIntact();
}

// A stopped deletion returns true, whereas a stopped scan returns false, so the caller has to look
// at its stop flag to know whether the folder is gone. Of six files one is removed before the flag
// is seen; five remain, and with them the tree.
TEST_F(CTree, DeletionStopsOnRequestAndLeavesTheRest)
{
    for (int i = 0; i < 6; ++i)
        file("f" + std::to_string(i), 1);
    std::atomic<bool> stop{false};
    unsigned removed = 0;
    EXPECT_TRUE(CDirectory::rmdir_p(m_Tree.c_str(), &removed, &stop, [&](unsigned) { stop = true; }));
    EXPECT_EQ(removed, 1u);
    EXPECT_TRUE(zeltest::exists(m_Tree));
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_Tree))
        ++left;
    EXPECT_EQ(left, 5u);
}

// tree_delete treats a missing folder as work already done, while rmdir_p returns false for the
// same path.
TEST_F(CTree, TreeDeleteOfAFolderThatCannotBeOpenedIsDone)
{
    unsigned removed = 0;
    EXPECT_TRUE(CDirectory::tree_delete((m_Tree / "missing").c_str(), removed, nullptr, nullptr));
    EXPECT_EQ(removed, 0u);
}

// A listing that breaks off part-way leaves entries it never saw; deleting a
// folder must then not report success. Enough long names that the listing
// needs more than one read of the kernel.
TEST_F(CTree, DeletionFailsWhenAListingBreaksOffPartWay)
{
    // Names of 101 to 103 characters, a thousand times over, make more than 100,000 bytes of
    // listing, so a break at the first report comes while entries are still unread.
    const std::string strPad(100, 'p');
    for (int i = 0; i < 1000; ++i)
        file("big/" + strPad + std::to_string(i), 0);
    bool bBroken = false;
    unsigned removed = 0;
    EXPECT_FALSE(CDirectory::rmdir_p(m_Tree.c_str(), &removed, nullptr, [&](unsigned) {
        if (!bBroken)
            bBroken = zeltest::breakListingOf(m_Tree / "big", m_Root.path() / "outside.txt");
    }));
    ASSERT_TRUE(bBroken);
    EXPECT_TRUE(zeltest::exists(m_Tree / "big"));
    // At least one file went before the break, and the unread rest keeps the total below 1000.
    // "big" is then not empty and has to stay.
    EXPECT_GT(removed, 0u);
    EXPECT_LT(removed, 1000u);
}

TEST(DirectoryMkdir, CreatesMissingFoldersWithMode0750)
{
    zeltest::CTempRoot root;
    // The mask takes bits away from the mode of new folders. 022 removes write permission for
    // group and others, which 0750 doesn't grant, so the expected mode comes through unchanged.
    const mode_t oldMask = ::umask(022);
    const fs::path deep = root.path() / "a" / "b" / "c";
    EXPECT_TRUE(CDirectory::mkdir_p(deep.c_str()));
    EXPECT_TRUE(fs::is_directory(deep));
    // Parents made on the way must get the same mode as the last folder, so each level is checked.
    for (const fs::path& p : {root.path() / "a", root.path() / "a" / "b", deep})
    {
        struct stat st;
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0750u) << p;
    }
    EXPECT_TRUE(CDirectory::mkdir_p(deep.c_str())) << "an existing path";
    EXPECT_TRUE(CDirectory::mkdir_p((root.path() / "t" / "u/").c_str())) << "a trailing slash";
    EXPECT_TRUE(fs::is_directory(root.path() / "t" / "u"));

    // A regular file in the middle of the path can't become a parent, so the call has to fail.
    zeltest::makeFile(root.path() / "file", "x");
    EXPECT_FALSE(CDirectory::mkdir_p((root.path() / "file" / "sub").c_str()));
    EXPECT_FALSE(CDirectory::mkdir_p(""));
    EXPECT_FALSE(CDirectory::mkdir_p(nullptr));
    // Longer than the folder creation takes: refused, nothing made.
    const std::string strLong = (root.path() / "long").string() + "/" + std::string(4100, 'x');
    EXPECT_FALSE(CDirectory::mkdir_p(strLong.c_str()));
    // Its absence shows that the refusal comes before the first folder is made; creating level by
    // level would have left "long" behind.
    EXPECT_FALSE(zeltest::exists(root.path() / "long"));
    ::umask(oldMask);
}
}  // namespace directory_tree_test
