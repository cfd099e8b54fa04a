/*
 * Checks the static helpers of CExplorerBase without building an explorer: the entry type taken
 * from a folder name, the date test, the split into name and subtitle, the bounded copy into a
 * text record and the existence check. Most tests walk a table of cases and name the current one
 * with SCOPED_TRACE, so a failure shows which row broke. The split tests share two small helpers,
 * one that builds a listing entry and one that runs the split on prefilled texts.
 */
#include "explorer/ExplorerBase.h"
#include "files/tests/FilesTestTools.h"
#include "LogCapture.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace explorer_base_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// Builds the few fields the split looks at. The entry starts zeroed and at most size - 1 bytes are
// copied, so the name is terminated even when it fills the record.
DirListEntry entry(const char* pszName, bool bFolder, uint32_t u32Links = 2)
{
    DirListEntry e{};
    std::strncpy(e.m_szName, pszName, sizeof(e.m_szName) - 1);
    // In octal these are 040755 and 0100644: the upper bits mark a folder or a regular file, the
    // lower nine are the permissions.
    e.m_u32Mode = bFolder ? 0x41EDu : 0x81A4u;  // drwxr-xr-x / -rw-r--r--
    e.m_u32Links = u32Links;
    return e;
}

using EMode = CExplorerBase::EMeasNameSeparationMode;
// For cases whose result must not depend on the mode.
constexpr EMode kaModes[] = {CExplorerBase::MEAS_NAME_EMPTY, CExplorerBase::MEAS_NAME_WHOLE,
                             CExplorerBase::MEAS_NAME_WITH_FOLDER_COUNT};

// Both texts start as "stale", so a split that forgets to write or clear one of them fails the
// comparison instead of passing on an empty string.
std::pair<std::string, std::string> split(const DirListEntry& e, EMode eMode)
{
    std::string strName = "stale";
    std::string strSubtitle = "stale";
    CExplorerBase::separateMeasNameAndSubtitle(&e, strName, strSubtitle, eMode);
    return {strName, strSubtitle};
}
}  // namespace

// The function is the second part from the end, so "Hall_2024-01-31_SLM_0001" gives SLM. Unknown
// functions, plain names and the empty name fall back to DIRECTORY.
TEST(ExplorerBase, FolderNameGivesTheEntryTypeOfItsFunction)
{
    struct SCase
    {
        const char* pszFolder;
        CExplorerEntryType::Enum eType;
    };
    const SCase aCases[] = {
        {"Hall_2024-01-31_SLM_0001", CExplorerEntryType::SLM},
        {"Wall_2024-01-31_SI_0002", CExplorerEntryType::SI},
        {"Room_2024-01-31_RT_0003", CExplorerEntryType::RT},
        {"Aula_2024-01-31_STIPA_0004", CExplorerEntryType::STIPA},
        {"Road_2024-01-31_NC_0005", CExplorerEntryType::DIRECTORY},  // noise curves show as a plain folder
        {"Hall_2024-01-31_XYZ_0001", CExplorerEntryType::DIRECTORY},
        {"Photos", CExplorerEntryType::DIRECTORY},
        {"", CExplorerEntryType::DIRECTORY},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszFolder);
        EXPECT_EQ(CExplorerBase::determineFolderEntryType(c.pszFolder, "ignored"), c.eType);
        // The second argument carries a valid measurement name here, which must not change the
        // type found from the first.
        EXPECT_EQ(CExplorerBase::determineFolderEntryType(c.pszFolder, "Hall_2024-01-31_SLM_0001"), c.eType);
    }
    // 99 stands for a value outside the known functions; it must end in the fallback too.
    EXPECT_EQ(CExplorerBase::getEntryTypeFromMeasFcn(static_cast<CMeasFunction::Enum>(99)),
              CExplorerEntryType::DIRECTORY);
    // A file stays FILE even when its name reads like a measurement folder.
    EXPECT_EQ(CExplorerBase::determineFileEntryType("Hall_2024-01-31_SLM_0001", "zel"), CExplorerEntryType::FILE);
    EXPECT_EQ(CExplorerBase::determineFileEntryType("rec", "wav"), CExplorerEntryType::FILE);
}

// The check looks at characters and dash positions, not at length or calendar: "0001", "2024-" and
// the empty text pass, while "2024-1-31" fails because its second dash stands at position 6
// instead of 7.
TEST(ExplorerBase, DatePartIsDigitsWithDashesAtFourAndSeven)
{
    struct SCase
    {
        const char* pszText;
        bool bDate;
    };
    const SCase aCases[] = {
        {"2024-01-31", true}, {"20240131", true},    {"", true},
        {"0001", true},       {"2024-01", true},     {"2024-", true},
        {"2024-1-31", false}, {"2024/01/31", false}, {"-2024", false},
        {"2024-01-31-", false},  // a third dash at position 10
        {"2024-01-3a", false},   {"2024 01 31", false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(CExplorerBase::isDatePartOfFolderName(c.pszText), c.bDate);
    }
    EXPECT_FALSE(CExplorerBase::isDatePartOfFolderName(nullptr));
}

// The cut is at the third underscore from the end. "Big_Hall_East_20240131_SI_0012" has five of
// them, so the name keeps its own two and the subtitle starts at the date. The last two parts may
// come in either order, and a leading underscore gives an empty name.
TEST(ExplorerBase, MeasurementFolderSplitsIntoNameAndDatedSubtitleInEveryMode)
{
    struct SCase
    {
        const char* pszFolder;
        const char* pszName;
        const char* pszSubtitle;
    };
    const SCase aCases[] = {
        {"Hall_2024-01-31_0001_SLM", "Hall", "2024-01-31_0001_SLM"},
        {"Hall_2024-01-31_SLM_0001", "Hall", "2024-01-31_SLM_0001"},
        {"Big_Hall_East_20240131_SI_0012", "Big_Hall_East", "20240131_SI_0012"},
        {"_2024-01-31_RT_0001", "", "2024-01-31_RT_0001"},
    };
    for (const SCase& c : aCases)
        for (EMode eMode : kaModes)
        {
            SCOPED_TRACE(testing::Message() << c.pszFolder << " mode " << eMode);
            EXPECT_EQ(split(entry(c.pszFolder, true), eMode), std::make_pair(std::string(c.pszName), std::string(c.pszSubtitle)));
        }
}

// Names without the dated form go whole into the subtitle (EMPTY) or whole into the name (WHOLE,
// WITH_FOLDER_COUNT). The count shown is the link count less one, held at 0: 12 links give 11
// folders, 1 and 0 links both give 0, so the subtraction must not wrap.
TEST(ExplorerBase, OtherEntriesAreSplitByTheMode)
{
    struct SCase
    {
        const char* pszName;
        bool bFolder;
        uint32_t u32Links;
        EMode eMode;
        const char* pszWantName;
        const char* pszWantSubtitle;
    };
    const SCase aCases[] = {
        {"Hall_A_B", true, 3, CExplorerBase::MEAS_NAME_EMPTY, "", "Hall_A_B"},
        {"Hall_A_B", true, 3, CExplorerBase::MEAS_NAME_WHOLE, "Hall_A_B", ""},
        {"Hall_A_B", true, 3, CExplorerBase::MEAS_NAME_WITH_FOLDER_COUNT, "Hall_A_B", "   (2 folders)"},
        {"Hall_A_B", true, 0, CExplorerBase::MEAS_NAME_WITH_FOLDER_COUNT, "Hall_A_B", "   (0 folders)"},
        {"Hall_A_B", true, 1, CExplorerBase::MEAS_NAME_WITH_FOLDER_COUNT, "Hall_A_B", "   (0 folders)"},
        {"Projects", true, 12, CExplorerBase::MEAS_NAME_WITH_FOLDER_COUNT, "Projects", "   (11 folders)"},
        {"2024-01-31_SLM", true, 2, CExplorerBase::MEAS_NAME_WHOLE, "2024-01-31_SLM", ""},  // only one '_'
        // A file never gets the dated split, even with a measurement name.
        {"Hall_2024-01-31_0001_SLM", false, 1, CExplorerBase::MEAS_NAME_EMPTY, "", "Hall_2024-01-31_0001_SLM"},
        {"notes.txt", false, 1, CExplorerBase::MEAS_NAME_EMPTY, "", "notes.txt"},
        {"notes.txt", false, 1, CExplorerBase::MEAS_NAME_WHOLE, "notes.txt", ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszName << " links " << c.u32Links << " mode " << c.eMode);
        EXPECT_EQ(split(entry(c.pszName, c.bFolder, c.u32Links), c.eMode),
                  std::make_pair(std::string(c.pszWantName), std::string(c.pszWantSubtitle)));
    }
}

TEST(ExplorerBase, LongestFolderNameSplitsWithoutLosingBytes)
{
    // 255 characters, the most a listing holds: the dated split must still
    // see the whole name.
    const std::string strTail = "_2024-01-31_SLM_0001";
    // The tail has 20 characters, which leaves 235 for the name.
    const std::string strName(255 - strTail.size(), 'N');
    const DirListEntry e = entry((strName + strTail).c_str(), true);
    // The underscore at the cut belongs to neither text, hence substr(1).
    EXPECT_EQ(split(e, CExplorerBase::MEAS_NAME_EMPTY), std::make_pair(strName, strTail.substr(1)));
}

// A null entry is logged once as critical and returns before either text is written.
TEST(ExplorerBase, NullEntryIsReportedAndLeavesTheTextsAlone)
{
    zeltest::CLogCapture log;
    std::string strName = "kept";
    std::string strSubtitle = "kept";
    CExplorerBase::separateMeasNameAndSubtitle(nullptr, strName, strSubtitle, CExplorerBase::MEAS_NAME_WHOLE);
    EXPECT_EQ(log.count(CRIT, "pEntry != nullptr"), 1u);
    EXPECT_EQ(strName, "kept");
    EXPECT_EQ(strSubtitle, "kept");
}

// A record holds 116 bytes, the last kept for the terminator, so a text placed at position p has
// room for 115 - p characters: 200 characters at position 1 are cut to 114.
TEST(ExplorerBase, CopyStringCutsAtTheRecordsLastByte)
{
    const std::string strLong(200, 'x');
    struct SCase
    {
        std::string strText;
        uint32_t u32Pos;
        std::size_t wantLength;  // of the text from u32Pos on
    };
    const SCase aCases[] = {
        {strLong, 0, 115},
        {strLong, 1, 114},
        {std::string(115, 'y'), 0, 115},
        {std::string(114, 'y'), 1, 114},
        {"Projects", 0, 8},
        {"Projects", 1, 8},
        {"", 0, 0},
        {strLong, 115, 0},  // no room left: only the terminator
        {strLong, 500, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.strText.size() << " at " << c.u32Pos);
        // Runs each case through both overloads, std::string first and const char* second.
        for (int iForm = 0; iForm < 2; ++iForm)
        {
            CString::SData record;
            // Filling with 'Z' makes a missing terminator visible, since a zeroed record would
            // hide it.
            std::memset(&record, 'Z', sizeof(record));
            record.String[0] = '/';
            if (iForm == 0)
                CExplorerBase::copyString(c.strText, &record, c.u32Pos);
            else
                CExplorerBase::copyString(c.strText.c_str(), &record, c.u32Pos);
            EXPECT_EQ(record.String[115], '\0');
            // From 115 on there is no text to compare, and position 500 would read outside the
            // record.
            if (c.u32Pos < 115)
            {
                EXPECT_EQ(std::strlen(record.String + c.u32Pos), c.wantLength);
                EXPECT_EQ(std::string(record.String + c.u32Pos), c.strText.substr(0, c.wantLength));
            }
            // Text placed at 1 must leave the byte before it alone, so that a leading '/' set
            // earlier survives.
            if (c.u32Pos == 1)
            {
                EXPECT_EQ(record.String[0], '/');
            }
        }
    }
}

// Files, folders and links all count. The link points to a target that is never made, yet it
// exists itself, so the check has to look at the link and not through it.
TEST(ExplorerBase, AnyFileSystemObjectExists)
{
    zeltest::CTempRoot root;
    zeltest::makeFile(root / "/media/SdCard1/file.txt");
    fs::create_directories(root / "/media/SdCard1/folder");
    fs::create_symlink(root / "/media/SdCard1/gone", root / "/media/SdCard1/dangling");

    EXPECT_TRUE(CExplorerBase::isFileExisting("/media/SdCard1/file.txt"));
    EXPECT_TRUE(CExplorerBase::isFileExisting("/media/SdCard1/folder"));
    EXPECT_TRUE(CExplorerBase::isFileExisting("/media/SdCard1/dangling"));
    EXPECT_FALSE(CExplorerBase::isFileExisting("/media/SdCard1/gone"));
    EXPECT_FALSE(CExplorerBase::isFileExisting(""));
}
}  // namespace explorer_base_test
