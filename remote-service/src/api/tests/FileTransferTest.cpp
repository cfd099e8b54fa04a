// Files on the media drives through "SYSTem:FILE:WRITe" and "SYSTem:FILE:READ?":
// lines through the server under a temporary root, the files checked on disk.

#include "ControlApiTestSupport.h"
#include "FileSizeLimit.h"
#include "FileSwitch/FileSwitchManager.h"
#include "LogCapture.h"
#include "TempRoot.h"
#include "api/RemoteSocketServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace file_transfer_test
{

using namespace Qor_Engine;
using namespace zeltest;
namespace fs = std::filesystem;

namespace
{
// A plain encoder of the textbook kind, independent of the codec under test.
std::string base64(const std::string& strBytes)
{
    // The position of a character is its 6-bit value, 0 to 63, so the string has to keep exactly
    // this order.
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string str;
    std::size_t i = 0;
    // Three bytes make 24 bits, which are cut into four groups of 6. "Hel" is 0x48656C, giving 18,
    // 6, 21 and 44, which is "SGVs".
    for (; i + 3 <= strBytes.size(); i += 3) {
        // The casts matter where char is signed: a byte above 0x7F would widen to a negative
        // number, set the upper bits of v and lead to an index beyond the alphabet.
        const unsigned v = (static_cast<unsigned char>(strBytes[i]) << 16) |
                           (static_cast<unsigned char>(strBytes[i + 1]) << 8) | static_cast<unsigned char>(strBytes[i + 2]);
        str += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    // A single byte left over fills two characters, the second with only 2 bits of data, and two
    // padding signs complete the group of four.
    if (i + 1 == strBytes.size()) {
        const unsigned v = static_cast<unsigned char>(strBytes[i]) << 16;
        str += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == strBytes.size()) {
        // Two bytes left over fill three characters and take one padding sign: the "lo" of "Hello"
        // becomes "bG8=".
        const unsigned v = (static_cast<unsigned char>(strBytes[i]) << 16) | (static_cast<unsigned char>(strBytes[i + 1]) << 8);
        str += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
    }
    return str;
}

// Bytes that are no text: every value, in an order that is not periodic in 3.
std::string someBytes(std::size_t n)
{
    std::string str(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        // The i / 7 shifts the sequence by one every seven bytes. Without it the bytes would
        // repeat after 256, and a block written twice or in the wrong place could go unnoticed. At
        // i = 7 the value is 259 + 1 = 260, which is 4 after the mask. The same n gives the same
        // bytes again, so tests can rebuild what they expect.
        str[i] = static_cast<char>((i * 37 + i / 7) & 0xFF);
    }
    return str;
}

// Reads the file straight from disk, past the server. A file that cannot be opened gives an empty
// string too, so an empty result does not prove that the file exists.
std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Puts a file in place without the server, for names and links the server itself would refuse to
// write. The stream is a temporary that closes at the end of its statement, so the bytes are in
// the file before the next command reads it.
void createFile(const fs::path& path, const std::string& strBytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << strBytes;
}

// Every name in the folder, hidden ones too.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> astr;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        astr.push_back(e.path().filename().string());
    }
    // A directory iterator promises no order, and the tests compare whole lists.
    std::sort(astr.begin(), astr.end());
    return astr;
}

// Runs command lines through a server object by calling it directly, with no connection involved.
// The drives are plain folders below a temporary root, made anew for each test.
class CFileTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetControlApiState();
        // The drive has to exist beforehand, because a write to a drive that is not there is
        // refused with 582 and does not create it.
        fs::create_directories(m_Card);
        fs::create_directories(m_Outside);
    }
    void TearDown() override { resetControlApiState(); }

    // Gives back what the reply buffer holds after the line. Errors stay in the global queue, so a
    // test that wants them reads the queue itself or goes through errorsOf.
    std::string reply(const std::string& strLine)
    {
        m_Server.handleCommand(strLine.data(), strLine.size());
        return remoteOutputBuffer.c_str();
    }
    // The errors the line left, the queue emptied ("0" for none).
    std::string errorsOf(const std::string& strLine)
    {
        // Errors of earlier lines must not count for this one. The reset also switches the error
        // texts off, so the result is a bare number such as "580". The reply of the line stays in
        // remoteOutputBuffer for a caller who wants to look at it.
        resetControlApiState();
        reply(strLine);
        return kolt_errorqueue.getErrorList();
    }
    // The path goes in quotes and the data without them; a path without quotes is refused with 40.
    std::string write(const std::string& strPath, const std::string& strBase64)
    {
        return errorsOf("SYST:FILE:WRIT \"" + strPath + "\"," + strBase64);
    }

    // Stands first because the paths below are built from it, and members are set up in the order
    // of their declaration.
    CTempRoot m_Root;
    CLogCapture m_Log;
    const fs::path m_Media = m_Root / "/media";
    const fs::path m_Card = m_Root / "/media/SdCard1";
    // A place outside the media folder that a planted link points to.
    const fs::path m_Outside = m_Root / "/outside";
    CRemoteSocketServer m_Server{kKoltRemoteThread, 0};
};

TEST_F(CFileTransfer, AFileWrittenIsReadBackAsTheSameBase64)
{
    EXPECT_EQ(write("SdCard1/test.txt", "SGVsbG8="), "0");
    EXPECT_EQ(contentOf(m_Card / "test.txt"), "Hello");
    EXPECT_EQ(reply("SYST:FILE:READ? \"SdCard1/test.txt\""), "SGVsbG8=\n");

    // Backslashes are folder separators; the missing folder is made.
    EXPECT_EQ(write("SdCard1\\dir\\f.txt", base64("abc")), "0");
    EXPECT_EQ(contentOf(m_Card / "dir" / "f.txt"), "abc");

    // Several decode blocks, and every byte value.
    const std::string strBytes = someBytes(1000);
    // 1000 bytes are 333 full groups and one byte over, so the text has 1336 characters and ends
    // in two padding signs.
    EXPECT_EQ(write("SdCard1/dir/sub/bin.dat", base64(strBytes)), "0");
    EXPECT_EQ(contentOf(m_Card / "dir" / "sub" / "bin.dat"), strBytes);
    EXPECT_EQ(reply("SYST:FILE:READ? \"SdCard1\\dir\\sub\\bin.dat\""), base64(strBytes) + "\n");
}

// The old file has 5000 bytes and the new one 5, so a write over the start of the old file would
// leave a tail behind.
TEST_F(CFileTransfer, AShorterFileReplacesALongerOneWholly)
{
    createFile(m_Card / "log.txt", someBytes(5000));
    EXPECT_EQ(write("SdCard1/log.txt", base64("short")), "0");
    EXPECT_EQ(contentOf(m_Card / "log.txt"), "short");
    // The mask keeps the permission bits and drops set-user-id, set-group-id and sticky. What
    // remains must be 0644.
    EXPECT_EQ(fs::status(m_Card / "log.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // The file is alone in its folder, so nothing temporary was left beside it.
    EXPECT_EQ(namesIn(m_Card), std::vector<std::string>{"log.txt"});
}

// The largest file that is read has 12288 bytes, and one byte more gives 589. An empty file is no
// error: its reply is only the line end. 192 bytes fill exactly 256 base64 characters, and 193
// start another group.
TEST_F(CFileTransfer, FilesUpTo12288BytesAreRead)
{
    const struct
    {
        std::size_t size;
        const char* pszErrors;
    } aCases[] = {{0, "0"}, {1, "0"}, {192, "0"}, {193, "0"}, {12288, "0"}, {12289, "589"}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.size);
        const std::string strBytes = someBytes(c.size);
        createFile(m_Card / "size.bin", strBytes);
        // reply() resets nothing, so the error left by one size would otherwise be counted for the
        // next.
        resetControlApiState();
        const std::string strReply = reply("SYST:FILE:READ? \"SdCard1/size.bin\"");
        EXPECT_EQ(kolt_errorqueue.getErrorList(), c.pszErrors);
        if (std::string(c.pszErrors) == "0") {
            EXPECT_EQ(strReply, base64(strBytes) + "\n");
        }
    }
    // 12288 divides by 3, so the largest reply has 12288 / 3 * 4 characters and no padding.
    EXPECT_EQ(base64(someBytes(12288)).size(), 16384u);
}

TEST_F(CFileTransfer, BadPathsAndDataAreRefusedAndTouchNothing)
{
    // An existing folder is needed for two cases below: writing to its name gives 585 and reading
    // it gives 590.
    fs::create_directories(m_Card / "folder");
    // "SdCard1/" has 8 characters, so the whole path comes to 1024, which is already too long.
    const std::string strTooLong = "SdCard1/" + std::string(1024 - 8, 'x');
    // The number tells which rule was broken. A leading separator of either kind gives 581, a path
    // without an existing drive 582, and base64 that has five characters, a foreign sign or
    // misplaced padding 586. A missing drive is 582 only for a write; a read reports 588, as for a
    // missing file.
    const struct
    {
        std::string strLine;
        const char* pszErrors;
    } aCases[] = {
        {"SYST:FILE:WRIT \"SdCard1/../x\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1/a..b\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1/\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1\\\",QUJD", "580"},
        {"SYST:FILE:WRIT \"\",QUJD", "580"},
        {"SYST:FILE:WRIT \"./x\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1/./x\",QUJD", "580"},
        {"SYST:FILE:WRIT \"/etc/passwd\",QUJD", "581"},
        {"SYST:FILE:WRIT \"\\SdCard1\\x\",QUJD", "581"},
        {"SYST:FILE:WRIT \"nodrive.txt\",QUJD", "582"},
        {"SYST:FILE:WRIT \"NoCard/x.txt\",QUJD", "582"},
        {"SYST:FILE:WRIT \"" + strTooLong + "\",QUJD", "583"},
        {"SYST:FILE:WRIT \"SdCard1/" + std::string(300, 'y') + "/f.txt\",QUJD", "584"},  // a folder name above 255
        {"SYST:FILE:WRIT \"SdCard1/" + std::string(300, 'z') + "\",QUJD", "580"},  // a file name above 255
        {"SYST:FILE:WRIT \"SdCard1/five.txt\",QUJDR", "586"},
        {"SYST:FILE:WRIT \"SdCard1/alpha.txt\",QU*D", "586"},
        {"SYST:FILE:WRIT \"SdCard1/pad.txt\",Q=JD", "586"},
        {"SYST:FILE:WRIT \"SdCard1/pad.txt\",QQ=A", "586"},
        {"SYST:FILE:WRIT \"SdCard1/folder\",QUJD", "585"},
        {"SYST:FILE:WRIT SdCard1/unquoted.txt,QUJD", "40"},
        {"SYST:FILE:READ? \"SdCard1/missing.txt\"", "588"},
        {"SYST:FILE:READ? \"NoCard/missing.txt\"", "588"},
        {"SYST:FILE:READ? \"SdCard1/folder\"", "590"},
        {"SYST:FILE:READ? \"/etc/passwd\"", "581"},
        {"SYST:FILE:READ? \"SdCard1/../../outside/x\"", "580"},
    };
    for (const auto& c : aCases) {
        // Some of the lines are over a thousand characters long, so the trace shows only their
        // start.
        SCOPED_TRACE(c.strLine.substr(0, 60));
        EXPECT_EQ(errorsOf(c.strLine), c.pszErrors);
    }
    // Only the folder made above is left: the refused writes created no target, no temporary file
    // and no parent folder.
    EXPECT_EQ(namesIn(m_Card), std::vector<std::string>{"folder"});
    // "NoCard" was not made either, although missing folders below an existing drive are.
    EXPECT_EQ(namesIn(m_Media), std::vector<std::string>{"SdCard1"});
    EXPECT_TRUE(fs::is_empty(m_Outside));
}

TEST_F(CFileTransfer, LinksOnADriveLeadNowhere)
{
    createFile(m_Outside / "secret.txt", "secret");
    // The three links cover the places where one can stand in a path: a folder on the drive, the
    // file itself, and the drive.
    fs::create_directory_symlink(m_Outside, m_Card / "out");
    fs::create_symlink(m_Outside / "secret.txt", m_Card / "f.txt");
    fs::create_directory_symlink(m_Outside, m_Media / "Usb");
    const struct
    {
        std::string strLine;
        const char* pszErrors;
    } aCases[] = {
        {"SYST:FILE:WRIT \"SdCard1/out/x.txt\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1/out/new/x.txt\",QUJD", "580"},
        {"SYST:FILE:WRIT \"SdCard1/f.txt\",QUJD", "580"},
        {"SYST:FILE:WRIT \"Usb/x.txt\",QUJD", "580"},
        {"SYST:FILE:READ? \"SdCard1/out/secret.txt\"", "580"},
        {"SYST:FILE:READ? \"SdCard1/f.txt\"", "580"},
        {"SYST:FILE:READ? \"Usb/secret.txt\"", "580"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.strLine);
        EXPECT_EQ(errorsOf(c.strLine), c.pszErrors);
        // This is "secret" in base64. Six bytes encode without padding, so the text would appear
        // just like this if the file's content had reached the reply.
        EXPECT_EQ(remoteOutputBuffer.c_str().find("c2VjcmV0"), std::string::npos);
    }
    // The folder behind the links must be unchanged, with neither "x.txt" nor the folder "new" in
    // it.
    EXPECT_EQ(namesIn(m_Outside), std::vector<std::string>{"secret.txt"});
    EXPECT_EQ(contentOf(m_Outside / "secret.txt"), "secret");
}

TEST_F(CFileTransfer, NamesTheSystemActsOnAreNotWrittenButStillRead)
{
    fs::create_directories(m_Media / "Configurations");
    // Upper and lower case are mixed because the names are refused in either. The last one shows
    // that a package name needs nothing between the dash and ".zip" to count.
    std::vector<std::string> astrNames = {"production.txt", "Debug.txt", "DEBUG.TXT", "allowubootconsole.txt",
                                          "ShutdownTrigger", "shutdowntrigger", "ZEL_PKG-1.2.3.zip",
                                          "zel_pkg-x.ZIP", "ZEL_PKG-.zip"};
    // The switch names come from the program's own table, so a name added there is covered without
    // a change here.
    for (const char* pszSwitch : CFileSwitchManager::m_i8FileNameTable) {
        astrNames.push_back(pszSwitch);
    }
    for (const std::string& strName : astrNames) {
        for (const char* pszDrive : {"SdCard1", "Configurations"}) {
            SCOPED_TRACE(std::string(pszDrive) + "/" + strName);
            EXPECT_EQ(write(std::string(pszDrive) + "/" + strName, "QUJD"), "580");
        }
    }
    EXPECT_TRUE(fs::is_empty(m_Card));
    EXPECT_TRUE(fs::is_empty(m_Media / "Configurations"));

    // Below a drive's root the names mean nothing to the system.
    EXPECT_EQ(write("SdCard1/sub/Debug.txt", "QUJD"), "0");
    // This one does stand in the drive's root, but it ends in ".txt" and so is no package name.
    EXPECT_EQ(write("SdCard1/ZEL_PKG-1.2.3.zip.txt", "QUJD"), "0");
    // The server would refuse to write this name, so the file is put there directly. Reading it is
    // allowed.
    createFile(m_Card / "production.txt", "on");
    EXPECT_EQ(reply("SYST:FILE:READ? \"SdCard1/production.txt\""), base64("on") + "\n");
}

// A write that fails part-way (the file-size limit stands for a full card)
// keeps the file that was there and leaves no temporary file.
TEST_F(CFileTransfer, AFailedWriteKeepsThePreviousFile)
{
    createFile(m_Card / "keep.txt", "previous content");
    // 4096 bytes are well above the limit of 1000 set below, so the write starts and then breaks
    // off.
    const std::string strData = base64(someBytes(4096));
    {
        // The limit holds only inside these braces, so the checks after them run without it.
        const CFileSizeLimit limit(1000);
        EXPECT_EQ(write("SdCard1/keep.txt", strData), "587");
    }
    EXPECT_EQ(contentOf(m_Card / "keep.txt"), "previous content");
    EXPECT_EQ(namesIn(m_Card), std::vector<std::string>{"keep.txt"});
    // The message names the path without the temporary root in front of it.
    EXPECT_EQ(m_Log.count(ERROR, "Failed to write file '/media/SdCard1/keep.txt'"), 1u);
}
}  // namespace
}  // namespace file_transfer_test
