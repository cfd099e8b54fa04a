// A measurement file written by the recording, on an instrument whose board
// EEPROM says serial 42: its folder is the board's projects folder. The
// program's EEPROM copy is built once per process, so the test runs in a
// fresh process of its own (a child that starts this test anew), where the
// copy is first built under the child's root with its fixture.

#include "Identity/ZelEEprom.h"
#include "RuntimeEnv.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RecordingSelections.h"
#include "recording/FileCtrl.h"
#include "recording/RecordingPath.h"
#include "testing/PythonOracle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <semaphore.h>
#include <string>

namespace identity_recording_test
{

using namespace Qor_Engine;

namespace
{
namespace fs = std::filesystem;

class CNoteWriter final : public CFileCtrl
{
public:
    std::string getIndividualFileName() const override { return "Note"; }
    std::string getFileNameExtension() const override { return "txt"; }
};

void setText(CString::SData& text, const char* pszText)
{
    std::memset(text.String, 0, sizeof(text.String));
    std::snprintf(text.String, sizeof(text.String), "%s", pszText);
}

// The board image as the identity tests make it: serial 42, level "B3",
// the digest from Python's hashlib.
void writeBoard()
{
    const fs::path nvmem = RuntimeEnv::path(CZelEEprom::m_pszNvmemPath);
    fs::create_directories(nvmem.parent_path());
    zeltest::runPython("import hashlib, struct\n"
                       "img = bytearray(b'\\xff' * 32768)\n"
                       "img[0:64] = b'XH00' + struct.pack('<I', 1) + bytes(16) + struct.pack('<I', 192) + bytes(36)\n"
                       "img[64:128] = b'XI00' + struct.pack('<III', 0, 0, 42) + b'B3\\0\\0' + bytes(44)\n"
                       "img[128:192] = b'XF00' + bytes(60)\n"
                       "img[8:24] = hashlib.md5(bytes(img[24:192])).digest()\n"
                       "open(r'" + nvmem.string() + "', 'wb').write(img)\n");
}

// In the child: the recording names its folder, writes a file there and
// says by its exit code whether the file stands below the board's folder.
[[noreturn]] void writeAndCheck(const fs::path& root)
{
    CRecordingPathSetup::SData setup{};
    setup.CreateTime = 1714564800000LL;  // 2024-05-01 12:00:00 UTC
    setup.EventTime = CRecordingPathSetup::NO_EVENT_TIME;
    setup.EventCount = CRecordingPathSetup::NONE;
    setText(setup.DrivePath, "/media/SdCard1");
    setText(setup.DateFolder, "P");
    setup.MeasFunction = CMeasFunction::SLM;
    setup.MappedMeasFunction = CMeasFunction::SLM;
    setup.MeasIdx = 7;
    setup.NameStyle = 4;
    setup.MeasIdxFcn = 1;
    setup.MeasSeriesPos = CRecordingPathSetup::NONE;
    setup.FolderStructure = CRecordingFolderStructure::STANDARD;
    setup.SiBaseMeasurement = CSiBaseMeasurement::OFF;

    CRecordingPath::initializeRootFolder();
    bool bWritten = false;
    {
        CNoteWriter note;
        bWritten = note.openFile(setup, CFileCtrlBase::FLAG_NO_PUSH) && ::write(note.fd(), "x", 1) == 1;
        note.closeFile();
    }
    const fs::path folder = RuntimeEnv::path("/media/SdCard1/B7R-00042_Projects/P/2024-05-01_SLM_0007");
    std::error_code ec;
    const bool bFound = bWritten && fs::is_regular_file(folder / "2024-05-01_SLM_0007_Note.txt", ec);
    if (!bFound)
        for (const auto& entry : fs::recursive_directory_iterator(RuntimeEnv::path("/media"), ec))
            std::fprintf(stderr, "written: %s\n", entry.path().c_str());
    // The child leaves by exit, past the clean-up of this test: done here.
    ::sem_unlink(RuntimeEnv::ipcName(CZelEEprom::m_pszLockName).c_str());
    fs::remove_all(root, ec);
    std::exit(bFound ? 0 : 1);
}
}  // namespace

TEST(CIdentityRecordingTest, AMeasurementFileLiesInTheBoardsProjectsFolder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    zeltest::CTempRoot root;
    zeltest::CScopedTz tz{"UTC"};
    writeBoard();
    fs::create_directories(root / "/media/SdCard1");
    EXPECT_EXIT(writeAndCheck(root.path()), ::testing::ExitedWithCode(0), "");
}
}  // namespace identity_recording_test
