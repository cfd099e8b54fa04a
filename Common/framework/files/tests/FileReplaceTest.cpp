// A file replaced as a whole, or not at all.

#include "files/FileReplace.h"

#include "TempRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_replace_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// Each test starts from a private root holding only "f.txt", plus an open descriptor of that
// folder, which CFileReplace takes together with a bare file name.
class CFileReplaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ofstream(m_Root.path() / "f.txt") << "old content";
        m_iFolder = ::open(m_Root.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(m_iFolder, 0);
    }
    void TearDown() override { ::close(m_iFolder); }

    std::string content(const std::string& strName) const
    {
        std::ifstream in(m_Root.path() / strName, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Counts the root's direct entries, dot files included, so a leftover ".test-write." file
    // shows up in the number.
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_Root.path()), fs::directory_iterator()));
    }

    zeltest::CTempRoot m_Root;
    int m_iFolder = -1;
};

TEST_F(CFileReplaceTest, ACommittedFileIsTheNewContentWithTheModeAsked)
{
    {
        // The inner scope destroys the object before the later checks, so the final count of one
        // also covers what the destructor does.
        CFileReplace file(m_iFolder, "f.txt", ".test-write.");
        ASSERT_TRUE(file.open(0640));
        // Until the commit, readers see the old file.
        ASSERT_TRUE(file.write("new ", 4));
        EXPECT_EQ(content("f.txt"), "old content");
        ASSERT_TRUE(file.write("text", 4));
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(content("f.txt"), "new text");
    struct stat st{};
    ASSERT_EQ(::stat((m_Root.path() / "f.txt").c_str(), &st), 0);
    // The mask drops the file type that st_mode also carries and keeps the permission, set-id and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(CFileReplaceTest, WithoutACommitNothingChangesAndNothingIsLeft)
{
    {
        CFileReplace file(m_iFolder, "f.txt", ".test-write.");
        ASSERT_TRUE(file.open(0644));
        ASSERT_TRUE(file.write("half", 4));
        // Two entries: "f.txt" and the unfinished replacement, which lies in the same folder.
        EXPECT_EQ(entries(), 2u);
    }
    EXPECT_EQ(content("f.txt"), "old content");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(CFileReplaceTest, AFolderOfTheNameIsNotReplaced)
{
    fs::create_directory(m_Root.path() / "dir");
    CFileReplace file(m_iFolder, "dir", ".test-write.");
    ASSERT_TRUE(file.open(0644));
    ASSERT_TRUE(file.write("x", 1));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), EISDIR);
    EXPECT_TRUE(fs::is_directory(m_Root.path() / "dir"));
    // "f.txt" and "dir" are the two. The object is still alive here, so the failed commit itself
    // must have removed its temporary file.
    EXPECT_EQ(entries(), 2u);
}
}  // namespace
}  // namespace file_replace_test
