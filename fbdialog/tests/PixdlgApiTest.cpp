// The C interface as a host sees it: the built shared library loaded with
// dlopen under a private root, with a file frame buffer and a keypad FIFO.

#include "Pixdlg.h"
#include "PixdlgTesting.h"
#include "PollUntil.h"
#include "SanitizerQuirks.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <linux/input.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pixdlg_api_test
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using pixdlgtest::CSimKeypad;

namespace
{
constexpr int kWidth = 480;
constexpr int kHeight = 800;

// The library's functions, looked up by name as a host would.
class CLibrary
{
public:
    // RTLD_NOW resolves the library's function references here, so an unresolved one makes loading
    // fail rather than a later call. RTLD_LOCAL keeps its symbols out of the lookup for other
    // libraries.
    CLibrary() : m_pHandle(::dlopen(PIXDLG_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~CLibrary()
    {
        if (m_pHandle != nullptr)
            ::dlclose(m_pHandle);
    }
    // A copy would close the same handle a second time.
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;
    bool loaded() const { return m_pHandle != nullptr; }

private:
    template <typename F>
    F load(const char* pszName)
    {
        // Gives null if the library did not load or does not export the name, so construction
        // itself goes through and loaded() can be asked afterwards.
        return m_pHandle != nullptr ? reinterpret_cast<F>(::dlsym(m_pHandle, pszName)) : nullptr;
    }
    // Has to stay above the function pointers: members are initialised in the order they are
    // declared, and each pointer's initialiser reads this handle.
    void* m_pHandle;

public:
// The header supplies only the type, and the address comes from dlsym, so the tests need not link
// to the library. PIXDLG_FUNCTION(Update) declares a member Update with the type of ::Update,
// loaded under the text "Update". That works only for names exported without C++ mangling.
#define PIXDLG_FUNCTION(name) decltype(&::name) name = load<decltype(&::name)>(#name)
    PIXDLG_FUNCTION(InitFramebuffer);
    PIXDLG_FUNCTION(InitCanvas);
    PIXDLG_FUNCTION(InitDialog);
    PIXDLG_FUNCTION(ShowDialog);
    PIXDLG_FUNCTION(HideDialog);
    PIXDLG_FUNCTION(InitMenu);
    PIXDLG_FUNCTION(ShowMenu);
    PIXDLG_FUNCTION(InitProgress);
    PIXDLG_FUNCTION(ShowProgress);
    PIXDLG_FUNCTION(UpdateProgress);
    PIXDLG_FUNCTION(HideProgress);
    PIXDLG_FUNCTION(CopyFileWithProgress);
    PIXDLG_FUNCTION(InitKeypad);
    PIXDLG_FUNCTION(WaitKey);
    PIXDLG_FUNCTION(WriteText);
    PIXDLG_FUNCTION(WriteInvText);
    PIXDLG_FUNCTION(WriteTextWithBackground);
    PIXDLG_FUNCTION(WriteAlignedTextWithBackground);
    PIXDLG_FUNCTION(getFontSize);
    PIXDLG_FUNCTION(Update);
    PIXDLG_FUNCTION(Restore);
    PIXDLG_FUNCTION(Clear);
    PIXDLG_FUNCTION(RGB_to_RGBA);
#undef PIXDLG_FUNCTION
};

// Files a copy left beside its destination.
int temporaryFiles(const fs::path& dir)
{
    // Counts names containing .pixdlg- anywhere, and is expected to be 0 after finished and failed
    // copies alike.
    int iCount = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        iCount += entry.path().filename().string().find(".pixdlg-") != std::string::npos ? 1 : 0;
    return iCount;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A fresh library per test: the context lives from loading to unloading.
class PixdlgLibrary : public testing::Test
{
protected:
    // The order matters. The SIGSEGV action is saved before the library is loaded, because loading
    // it installs a handler; read later, the saved action would be the library's own and the check
    // in TearDown would compare the wrong thing.
    void SetUp() override
    {
        pixdlgtest::installTestFonts();
        m_FbFile = pixdlgtest::makeFileFramebuffer(kWidth, kHeight);
        paintBackdrop();
        ::sigaction(SIGSEGV, nullptr, &m_SegvBefore);
        m_pLib = std::make_unique<CLibrary>();
        ASSERT_TRUE(m_pLib->loaded()) << ::dlerror();
    }
    void TearDown() override
    {
        // Unloading comes first, as the checks below look at the process without the library.
        // RTLD_NOLOAD loads nothing and answers null only when the library is no longer resident.
        m_pLib.reset();
        // Unloaded for real, so the next test starts from an empty context.
        EXPECT_EQ(::dlopen(PIXDLG_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
        // The crash handler leaves with the library's code.
        struct sigaction after{};
        ::sigaction(SIGSEGV, nullptr, &after);
        // A handler still registered after unloading would point to code that is no longer mapped.
        EXPECT_EQ(reinterpret_cast<void*>(after.sa_handler), reinterpret_cast<void*>(m_SegvBefore.sa_handler));
        ::unsetenv("ZEL_FB_GEOMETRY");
        Qor_Engine::RuntimeEnv::reload();
    }

    CLibrary& lib() { return *m_pLib; }

    // A failed assertion in here ends only this helper, not the test that called it. Standard
    // output is captured so that the library's message appears with the failure and is dropped
    // otherwise.
    void init()
    {
        testing::internal::CaptureStdout();
        ASSERT_NE(lib().InitFramebuffer("/dev/fb0"), nullptr) << testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStdout();
    }

    // Writes the file directly, because this runs before the library is loaded and there is no
    // mapping yet. Neither grey is black or white, so the tests can count 0x000000 and 0xFFFFFF as
    // pixels drawn by the library.
    void paintBackdrop()
    {
        std::vector<uint8_t> bytes(static_cast<size_t>(kWidth * kHeight * 4));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                const uint32_t u = ((x / 40 + y / 40) % 2) != 0 ? 0x303030u : 0x505050u;
                std::memcpy(&bytes[static_cast<size_t>((y * kWidth + x) * 4)], &u, 4);
            }
        pixdlgtest::writeFile(m_FbFile, bytes);
    }

    // Reads the file anew on each call, so it sees what the library has drawn through its mapping
    // up to that moment.
    std::vector<uint32_t> screen() const
    {
        const std::vector<uint8_t> bytes = pixdlgtest::readFile(m_FbFile);
        std::vector<uint32_t> pixels(bytes.size() / 4);
        std::memcpy(pixels.data(), bytes.data(), pixels.size() * 4);
        return pixels;
    }

    // Snapshot for a person in test-output/<name>.png.
    void snapshot(const std::vector<uint32_t>& pixels, const std::string& strName) const
    {
        fs::create_directories(PIXDLG_TEST_OUTPUT_DIR);
        pixdlgtest::writePng(fs::path(PIXDLG_TEST_OUTPUT_DIR) / (strName + ".png"), pixels.data(), kWidth, kHeight);
    }

    // Compares the screen with the golden picture of that name; set
    // PIXDLG_WRITE_GOLDEN=1 to take the screen as the new golden.
    void expectGolden(const std::string& strName)
    {
        const std::vector<uint32_t> shown = screen();
        // Saved before the comparison, so that a failing run still leaves its picture to look at.
        snapshot(shown, strName);
        const fs::path golden = fs::path(PIXDLG_TEST_SOURCE_DIR) / "golden" / (strName + ".png");
        // Writing comes before reading, so with the variable set the screen is compared with the
        // picture just made from it.
        if (const char* psz = std::getenv("PIXDLG_WRITE_GOLDEN"); psz != nullptr && std::string(psz) == "1")
        {
            ASSERT_TRUE(pixdlgtest::writePng(golden, shown.data(), kWidth, kHeight));
        }
        std::vector<uint32_t> expected;
        int iWidth = 0, iHeight = 0;
        ASSERT_TRUE(pixdlgtest::readPng(golden, expected, iWidth, iHeight)) << golden;
        EXPECT_EQ(expected, shown) << "compare " << PIXDLG_TEST_OUTPUT_DIR << "/" << strName << ".png with " << golden;
    }

    // Presses keys from another thread once the library waits for them.
    std::thread pressLater(CSimKeypad& keypad, std::vector<uint16_t> au16Codes, double dDelay)
    {
        // The codes are copied into the thread, but the keypad is held by reference. The caller
        // must therefore join the thread before its simulated keypad goes out of scope.
        return std::thread([&keypad, au16Codes, dDelay] {
            std::this_thread::sleep_for(std::chrono::duration<double>(dDelay));
            for (uint16_t u : au16Codes)
                keypad.press(u);
        });
    }

    // Declared first and so destroyed last, after everything that was created under it.
    zeltest::CTempRoot m_Root;
    fs::path m_FbFile;
    std::unique_ptr<CLibrary> m_pLib;
    struct sigaction m_SegvBefore{};
};

// The null at the end marks the length, as the calls take no count of lines or items.
const char* const kapszTwoLines[] = {"Replace the firmware?", "This takes a minute.", nullptr};
const char* const kapszThreeItems[] = {"First", "Second", "Third", nullptr};
}  // namespace

TEST_F(PixdlgLibrary, WithoutFrameBufferEveryDrawingCallRefuses)
{
    const char* apszLines[] = {"x", nullptr};
    // An unlikely starting value, checked at the end to show that a refused getFontSize leaves the
    // caller's variable alone.
    int iWidth = -7;
    struct SCase
    {
        const char* pszCall;
        std::function<int()> call;
        int iAnswer;
    };
    // Three answers differ from -2. WriteText gives 0 for a known font even with nothing to write
    // on, but -1 for font 2, so the font number is checked without a frame buffer too. Clear
    // answers a positive 2.
    const SCase aCases[] = {
        {"InitCanvas", [&] { return lib().InitCanvas(0, 0, 10, 10); }, -2},
        {"InitDialog", [&] { return lib().InitDialog(0, 0, 10, 10); }, -2},
        {"ShowDialog", [&] { return lib().ShowDialog(apszLines, 1, 1); }, -2},
        {"HideDialog", [&] { return lib().HideDialog(); }, -2},
        {"InitMenu", [&] { return lib().InitMenu(0, 0); }, -2},
        {"ShowMenu", [&] { return lib().ShowMenu(apszLines, 0, 1); }, -2},
        {"InitProgress", [&] { return lib().InitProgress(0, 0, 10, 10); }, -2},
        {"ShowProgress", [&] { return lib().ShowProgress("x", 1, 5.0f); }, -2},
        {"UpdateProgress", [&] { return lib().UpdateProgress(nullptr, 1, 5.0f); }, -2},
        {"HideProgress", [&] { return lib().HideProgress(); }, -2},
        {"WriteText", [&] { return lib().WriteText(0, 0, "x", 0xFFFFFF, 0); }, 0},
        {"WriteText font 2", [&] { return lib().WriteText(0, 0, "x", 0xFFFFFF, 2); }, -1},
        {"getFontSize 0", [&] { return lib().getFontSize(0, &iWidth, nullptr); }, -2},
        {"getFontSize 2", [&] { return lib().getFontSize(2, &iWidth, nullptr); }, -2},
        {"Update", [&] { return lib().Update(); }, -2},
        {"Restore", [&] { return lib().Restore(); }, -2},
        {"Clear", [&] { return lib().Clear(); }, 2},
    };
    // Before InitFramebuffer, and after one that failed.
    for (const bool bAfterFailure : {false, true})
    {
        // The second round repeats the whole table after a failed InitFramebuffer, which must
        // leave the library in the same state as never having called it.
        if (bAfterFailure)
        {
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            EXPECT_EQ(lib().InitFramebuffer("/dev/fb9"), nullptr);
            EXPECT_EQ(testing::internal::GetCapturedStdout(),
                      "CFramebuffer: can't access frame buffer device at " +
                          Qor_Engine::RuntimeEnv::path("/dev/fb9") + "\n");
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "InitFramebuffer: allocation failed\n");
        }
        for (const SCase& c : aCases)
            EXPECT_EQ(c.call(), c.iAnswer) << c.pszCall << (bAfterFailure ? " after a failed init" : "");
    }
    EXPECT_EQ(iWidth, -7);
    // No keypad: at once, not after the time given (long, so that a busy
    // machine cannot make the one look like the other).
    const auto start = Clock::now();
    EXPECT_EQ(lib().WaitKey(5.0f), -1);
    EXPECT_LT(secondsSince(start), 2.5);
}

TEST_F(PixdlgLibrary, RgbToFrameBufferOrder)
{
    // Seven bytes make two whole pixels and one byte over, enough for the longest case.
    const unsigned char au8Source[] = {1, 2, 3, 4, 5, 6, 7};
    struct SCase
    {
        int iLength;
        int iAnswer;
        std::vector<unsigned char> au8Written;
    };
    // Each three bytes are reversed and followed by 0, so 1, 2, 3 becomes 3, 2, 1, 0. Left-over
    // bytes are not written but are counted in the answer: length 7 gives 2 x 4 + 1 = 9, and
    // length 2 gives 2 with nothing written. Zero and negative lengths are refused.
    const SCase aCases[] = {
        {6, 8, {3, 2, 1, 0, 6, 5, 4, 0}}, {7, 9, {3, 2, 1, 0, 6, 5, 4, 0}}, {3, 4, {3, 2, 1, 0}},
        {2, 2, {}},                       {1, 1, {}},                       {0, -2, {}},
        {-3, -2, {}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "length " << c.iLength);
        // The filler 0xEE shows up any byte written past the expected ones.
        std::vector<unsigned char> au8Dest(12, 0xEE);
        EXPECT_EQ(lib().RGB_to_RGBA(au8Source, au8Dest.data(), c.iLength), c.iAnswer);
        std::vector<unsigned char> expected = c.au8Written;
        expected.resize(12, 0xEE);
        EXPECT_EQ(au8Dest, expected);
    }
    unsigned char au8Dest[4];
    EXPECT_EQ(lib().RGB_to_RGBA(nullptr, au8Dest, 3), -2);
    EXPECT_EQ(lib().RGB_to_RGBA(au8Source, nullptr, 3), -2);
}

TEST_F(PixdlgLibrary, FontSizesAreThoseOfTheFontFiles)
{
    init();
    int iWidth = 0, iHeight = 0;
    // The two fonts differ in size, so an exchange of font 0 and font 1 would be noticed.
    EXPECT_EQ(lib().getFontSize(0, &iWidth, &iHeight), 0);
    EXPECT_EQ(iWidth, 8);
    EXPECT_EQ(iHeight, 16);
    EXPECT_EQ(lib().getFontSize(1, &iWidth, &iHeight), 0);
    EXPECT_EQ(iWidth, 12);
    EXPECT_EQ(iHeight, 24);
    // Either output may be left out by passing null.
    EXPECT_EQ(lib().getFontSize(1, nullptr, nullptr), 0);
    EXPECT_EQ(lib().getFontSize(-1, &iWidth, &iHeight), -2);
}

TEST_F(PixdlgLibrary, AFontThatCannotBeReadIsAnAnswerNotAnException)
{
    // The constructor throws when a font is missing, and the exception has to be turned into a
    // null answer and a message before it reaches a host that may not be C++.
    fs::remove(Qor_Engine::RuntimeEnv::path("/usr/share/fonts/pixdlg/lr.tf"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(lib().InitFramebuffer("/dev/fb0"), nullptr);
    // The font's path, and no allocation failure that did not happen.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "InitFramebuffer: Cannot open font file " +
                  Qor_Engine::RuntimeEnv::path("/usr/share/fonts/pixdlg/lr.tf") + "\n");
    EXPECT_EQ(lib().Update(), -2);
}

TEST_F(PixdlgLibrary, ASecondFrameBufferReplacesTheFirstAndItsWindows)
{
    init();
    ASSERT_EQ(lib().InitCanvas(10, 10, 100, 50), 0);
    init();
    EXPECT_EQ(lib().Update(), -2);  // the canvas drew in the old fonts and went with them
    size_t uMappings = 0;
    std::ifstream maps("/proc/self/maps");
    // Each line of maps describes one mapping, so a first frame buffer still mapped would make the
    // count 2.
    for (std::string strLine; std::getline(maps, strLine);)
        uMappings += strLine.find(fs::canonical(m_FbFile).string()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(uMappings, 1u);
}

TEST_F(PixdlgLibrary, TextsShowOnUpdateAndRestoreGivesTheScreenBack)
{
    init();
    const std::vector<uint32_t> before = screen();
    EXPECT_EQ(lib().WriteText(5, 5, "no canvas", 0xFFFFFF, 0), 0);  // nothing to write on
    ASSERT_EQ(lib().InitCanvas(20, 100, 440, 200), 0);
    EXPECT_EQ(lib().WriteText(5, 5, "font two", 0xFFFFFF, 2), -1);
    EXPECT_EQ(lib().Update(), 0);
    const std::vector<uint32_t> empty = screen();  // the canvas alone: black
    // The backdrop holds no black, so exactly the 440 x 200 = 88000 pixels of the canvas are
    // counted. A canvas painted too large or in part would change the number.
    EXPECT_EQ(std::count(empty.begin(), empty.end(), 0u), 440 * 200);

    EXPECT_EQ(lib().WriteText(5, 5, "Regular white", 0xFFFFFF, 0), 0);
    EXPECT_EQ(lib().WriteInvText(5, 30, "Inverted", 0x00FF00, 0), 0);
    EXPECT_EQ(lib().WriteTextWithBackground(5, 60, "Bold", 0xFFFF00, 0x0000C0, 1), 0);
    EXPECT_EQ(lib().WriteAlignedTextWithBackground(5, 100, "Right with stripe", 0x000000, 0xC0C0C0, 1, 19), 0);
    EXPECT_EQ(lib().Update(), 0);
    EXPECT_EQ(lib().Update(), 0);  // must not save the canvas as its own background
    expectGolden("texts");
    EXPECT_EQ(lib().Restore(), 0);
    const std::vector<uint32_t> after = screen();
    snapshot(after, "texts-restored");
    // The comparison is wrapped in EXPECT_TRUE so that a failure does not print the pixels of two
    // whole screens.
    EXPECT_TRUE(after == before) << "the screen differs after Restore";

    // Clear still works after Restore: the canvas exists on and is painted black in the same
    // place.
    EXPECT_EQ(lib().Clear(), 0);
    const std::vector<uint32_t> cleared = screen();
    EXPECT_EQ(std::count(cleared.begin(), cleared.end(), 0u), 440 * 200);
}

TEST_F(PixdlgLibrary, KeypadByNameAndItsKeys)
{
    CSimKeypad sim({"gpio-keys\n", "tca8418\n", "touchscreen\n"}, 1);
    EXPECT_EQ(lib().InitKeypad(), 0);  // no frame buffer needed
    // Queued before the call, so WaitKey finds the press waiting and its timeout does not come
    // into play.
    sim.press(150);
    EXPECT_EQ(lib().WaitKey(1.0f), 26);
    EXPECT_EQ(lib().WaitKey(1.0f), -1);  // its synchronisation
    EXPECT_EQ(lib().WaitKey(1.0f), -1);  // its release
    EXPECT_EQ(lib().WaitKey(1.0f), -1);  // and that one's synchronisation
    sim.event(EV_KEY, 44, 1);
    EXPECT_EQ(lib().WaitKey(1.0f), 44);  // not in the map: handed on
}

TEST_F(PixdlgLibrary, WithoutTheControllerWaitKeyLetsTheTimePass)
{
    std::vector<std::string> astrNames(9, "gpio-keys\n");
    astrNames.push_back("tca8418\n");  // input9 is never looked at
    CSimKeypad sim(astrNames, 9);
    // A failed InitKeypad is not the same as none at all: without the call WaitKey answers at
    // once, whereas after this -19 it lets the given time pass.
    EXPECT_EQ(lib().InitKeypad(), -19);
    const auto start = Clock::now();
    EXPECT_EQ(lib().WaitKey(0.5f), -1);
    EXPECT_GE(secondsSince(start), 0.5);
    EXPECT_LT(secondsSince(start), 0.95) << "the half second is not rounded up to a whole one";
}

TEST_F(PixdlgLibrary, DialogAnswersByItsButtons)
{
    CSimKeypad sim({"tca8418\n"}, 0);
    ASSERT_EQ(lib().InitKeypad(), 0);
    init();
    const std::vector<uint32_t> before = screen();
    ASSERT_EQ(lib().InitDialog(40, 200, 400, 200), 0);
    // Hidden before it was ever shown: the screen, not black.
    EXPECT_EQ(lib().HideDialog(), 0);
    EXPECT_TRUE(screen() == before);

    struct SCase
    {
        const char* pszName;
        int iType;
        std::vector<uint16_t> au16Keys;  // input codes
        int iAnswer;
    };
    // Two buttons with the second preselected explain the first cases: 149 confirms 2, while 7
    // moves on, wraps to 1, and 149 then confirms that. Both 149 and 50 confirm. The cancel, quit
    // and leave keys answer 0, -3 and -4 whatever is selected, and unmapped codes such as 30 do
    // not end the wait.
    const SCase aCases[] = {
        {"Cancel is preselected", 2, {149}, 2},
        {"next wraps to Ok", 2, {7, 149}, 1},
        {"previous wraps too", 3, {6, 6, 50}, 2},
        {"cancel key", 1, {150}, 0},
        {"quit key", 3, {53}, -3},
        {"leave key", 3, {152}, -4},
        {"unknown keys wait", 1, {30, 31, 149}, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The keys are queued before the dialog opens, so no second thread is needed. Each press
        // brings release and synchronisation events with it, which the dialog has to pass over.
        for (uint16_t u : c.au16Keys)
            sim.press(u);
        EXPECT_EQ(lib().ShowDialog(const_cast<const char**>(kapszTwoLines), c.iType, 1), c.iAnswer);
        // No HideDialog comes in between: a dialog with buttons puts the screen back itself once
        // it is answered.
        EXPECT_TRUE(screen() == before) << "the dialog left its pixels";
    }
    // Afresh, so that the picture holds only these lines, centred.
    ASSERT_EQ(lib().InitDialog(40, 200, 400, 200), 0);
    const auto start = Clock::now();
    // Type 0 has no buttons and returns at once with the dialog still on the screen, which is why
    // the picture can be taken now and HideDialog is needed afterwards.
    EXPECT_EQ(lib().ShowDialog(const_cast<const char**>(kapszTwoLines), 0, 2), 0);
    EXPECT_LT(secondsSince(start), 1.0) << "a dialog without buttons waits for no key";
    expectGolden("dialog");
    EXPECT_EQ(lib().HideDialog(), 0);
    EXPECT_TRUE(screen() == before);
    EXPECT_EQ(lib().ShowDialog(nullptr, 1, 1), -2);
}

TEST_F(PixdlgLibrary, ADialogWaitingForAKeyIdles)
{
    CSimKeypad sim({"tca8418\n"}, 0);
    ASSERT_EQ(lib().InitKeypad(), 0);
    init();
    ASSERT_EQ(lib().InitDialog(40, 200, 400, 200), 0);
    // RUSAGE_THREAD counts the calling thread alone, so the work of the thread that presses the
    // key is not charged to the dialog.
    rusage before{}, after{};
    ::getrusage(RUSAGE_THREAD, &before);
    const auto start = Clock::now();
    std::thread presser = pressLater(sim, {149}, 2.0);
    EXPECT_EQ(lib().ShowDialog(const_cast<const char**>(kapszTwoLines), 1, 1), 1);
    presser.join();
    ::getrusage(RUSAGE_THREAD, &after);
    // Guards against a dialog that returns early, which would use little CPU time and pass the
    // check below for the wrong reason.
    EXPECT_GE(secondsSince(start), 1.9);
    // User and system time are added, each as whole seconds plus microseconds. A loop that polled
    // without sleeping would come close to 2 seconds here.
    const double dCpu = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) +
                        (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e6 +
                        (after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
                        (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e6;
    EXPECT_LT(dCpu, 0.2) << "CPU seconds while waiting 2 s";
}

TEST_F(PixdlgLibrary, MenuAnswersTheChosenItem)
{
    CSimKeypad sim({"tca8418\n"}, 0);
    ASSERT_EQ(lib().InitKeypad(), 0);
    init();
    const std::vector<uint32_t> before = screen();
    ASSERT_EQ(lib().InitMenu(100, 100), 0);
    EXPECT_EQ(lib().ShowMenu(nullptr, 0, 1), -2);
    // A list without items answers -1, as distinct from the -2 for no list.
    const char* apszNone[] = {nullptr};
    EXPECT_EQ(lib().ShowMenu(apszNone, 0, 1), -1);

    struct SCase
    {
        const char* pszName;
        std::vector<uint16_t> au16Keys;
        int iAnswer;
    };
    // Answers count from 1 and the first item is selected at the start. Going back with 6
    // therefore wraps to item 3, and 7 pressed twice reaches the same item from the other side.
    const SCase aCases[] = {
        {"back from the first to the last", {6, 50}, 3},
        {"first", {149}, 1},
        {"down twice", {7, 7, 149}, 3},
        {"cancel", {30, 150}, 0},
        {"quit", {53}, -3},
        {"leave", {152}, -4},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Set up again for each case, so that every one starts from a new menu.
        ASSERT_EQ(lib().InitMenu(100, 100), 0);
        for (uint16_t u : c.au16Keys)
            sim.press(u);
        EXPECT_EQ(lib().ShowMenu(const_cast<const char**>(kapszThreeItems), 0, 1), c.iAnswer);
        EXPECT_TRUE(screen() == before);
    }

    // Shown while it waits; an orientation of 2 shows no item but answers.
    for (const int iOrientation : {0, 1, 2})
    {
        SCOPED_TRACE(testing::Message() << "orientation " << iOrientation);
        ASSERT_EQ(lib().InitMenu(100, 100), 0);
        // Written by the watcher thread and read here only after it is joined, so it needs no
        // lock.
        std::vector<uint32_t> during;
        // Has to be running before ShowMenu is called, since that call blocks until the watcher
        // presses the key.
        std::thread watcher([&] {
            // Drawn once white shows and two reads agree; orientation 2
            // draws nothing, so its wait runs to the end of its bound.
            std::vector<uint32_t> last;
            zeltest::pollUntil(
                [&] {
                    during = screen();
                    // Two equal reads in a row rule out a picture taken half-way through drawing.
                    // The first read can never count, because the previous picture is still empty.
                    const bool bDrawn = during == last && std::count(during.begin(), during.end(), 0xFFFFFFu) > 100;
                    last = during;
                    return bDrawn;
                },
                std::chrono::milliseconds(iOrientation == 2 ? 300 : 10000));
            // Pressed even when the wait above ran out, otherwise ShowMenu would have no key to
            // return on and the test would hang.
            sim.press(149);
        });
        EXPECT_EQ(lib().ShowMenu(const_cast<const char**>(kapszThreeItems), iOrientation, 1), 1);
        watcher.join();
        const auto uWhite = std::count(during.begin(), during.end(), 0xFFFFFFu);
        // Compares two truth values: more than 100 white pixels are required for orientations 0
        // and 1 and ruled out for 2.
        EXPECT_EQ(uWhite > 100, iOrientation != 2) << uWhite << " white pixels";
        if (iOrientation == 0)
            snapshot(during, "menu");
    }
}

TEST_F(PixdlgLibrary, InitMenuLeavesTheDialogAlone)
{
    CSimKeypad sim({"tca8418\n"}, 0);
    ASSERT_EQ(lib().InitKeypad(), 0);
    init();
    ASSERT_EQ(lib().InitDialog(40, 200, 400, 200), 0);
    ASSERT_EQ(lib().InitMenu(10, 10), 0);
    // The second call replaces an existing menu, which is a different path from creating the
    // first. Neither may release or replace the dialog, which has to answer as usual below.
    ASSERT_EQ(lib().InitMenu(10, 10), 0);
    sim.press(149);
    EXPECT_EQ(lib().ShowDialog(const_cast<const char**>(kapszTwoLines), 1, 1), 1);
}

TEST_F(PixdlgLibrary, ProgressAndCopy)
{
    init();
    const std::vector<uint32_t> before = screen();
    ASSERT_EQ(lib().InitProgress(40, 300, 400, 80), 0);
    // The bar: x 45..434, rows 360..374 on the screen; row 367 is inside.
    auto filledColumns = [&] {
        // Looks at one row from column 46 to 433, inside the outline, so a full bar counts 388
        // white pixels.
        const std::vector<uint32_t> shown = screen();
        int iCount = 0;
        for (int x = 46; x < 434; ++x)
            iCount += shown[static_cast<size_t>(367 * kWidth + x)] == 0xFFFFFFu ? 1 : 0;
        return iCount;
    };
    // Values are limited to 0 to 100, and NAN counts as 0. For 50, trunc(390 x 50 / 100) - 1 = 194
    // columns, less the outline column gives 193. For 150, taken as 100, it is 389 less one, or
    // 388.
    struct SCase
    {
        float fValue;
        int iFilled;
    };
    // 390 wide: trunc(390 v / 100) - 1 columns from the left edge, which is
    // the outline; counted from the column after it.
    for (const SCase& c : {SCase{150.0f, 388}, SCase{-3.0f, 0}, SCase{NAN, 0}, SCase{50.0f, 193}})
    {
        SCOPED_TRACE(testing::Message() << "value " << c.fValue);
        EXPECT_EQ(lib().ShowProgress("Copying", 1, c.fValue), 0);
        EXPECT_EQ(filledColumns(), c.iFilled);
    }
    // A null text is accepted. The bar is brought back to empty here, so that the full bar after
    // the copy must come from the copy itself.
    EXPECT_EQ(lib().UpdateProgress(nullptr, 1, 0.0f), 0);
    EXPECT_EQ(filledColumns(), 0);

    const fs::path source = m_Root.path() / "source.bin";
    const fs::path destination = m_Root.path() / "destination.bin";
    // Multiplying by 7 gives 250 bytes that are all different, so a block copied twice, left out
    // or put in the wrong place cannot go unnoticed.
    std::vector<uint8_t> au8Data(250);
    for (size_t i = 0; i < au8Data.size(); ++i)
        au8Data[i] = static_cast<uint8_t>(i * 7);
    pixdlgtest::writeFile(source, au8Data);
    pixdlgtest::writeFile(destination, std::vector<uint8_t>(1000, 0xAA));  // longer: must not survive
    EXPECT_EQ(lib().CopyFileWithProgress(source.c_str(), destination.c_str(), "Copying", 100.0f), 0);
    EXPECT_EQ(pixdlgtest::readFile(destination), au8Data);
    // The destination must end up readable and writable by its owner and readable by the others,
    // 0644, whatever mode a temporary file was created with.
    EXPECT_EQ(fs::status(destination).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(filledColumns(), 388);
    expectGolden("progress");

    testing::internal::CaptureStderr();
    const fs::path missing = m_Root.path() / "missing.bin";
    const fs::path untouched = m_Root.path() / "untouched.bin";
    // A source that cannot be examined must be refused before anything is created at the
    // destination.
    EXPECT_EQ(lib().CopyFileWithProgress(missing.c_str(), untouched.c_str(), "Copying", 10.0f), -13);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot acquire file stat " + missing.string() + "\n");
    EXPECT_FALSE(fs::exists(untouched));

    EXPECT_EQ(lib().HideProgress(), 0);
    EXPECT_TRUE(screen() == before);
    EXPECT_EQ(temporaryFiles(m_Root.path()), 0);
}

// A write that fails half-way (a file-size limit in a child process) leaves
// the old destination as it was and no partial file.
TEST_F(PixdlgLibrary, AFailedCopyLeavesTheOldDestination)
{
    const fs::path source = m_Root.path() / "source.bin";
    const fs::path destination = m_Root.path() / "destination.bin";
    pixdlgtest::writeFile(source, std::vector<uint8_t>(250, 0x55));
    pixdlgtest::writeFile(destination, std::vector<uint8_t>(40, 0xAA));
    const fs::path errors = m_Root.path() / "stderr.txt";
    // The limit is set in a child because it applies to the whole process, and a lowered hard
    // limit cannot normally be raised again.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond 100 bytes fails with an error instead of ending the
        // process. The source has 250 bytes, so the copy begins and then fails. The limit holds
        // for the redirected error output too, so the message with its path must also fit in 100
        // bytes.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::freopen(errors.c_str(), "w", stderr);
        const int iAnswer = lib().CopyFileWithProgress(source.c_str(), destination.c_str(), "x", 10.0f);
        // Needed because _exit does not flush stdio buffers. It is used so that the child leaves
        // without running the test program's own exit handling.
        std::fflush(stderr);
        ::_exit(iAnswer == -5 ? 0 : 1);
    }
    int iStatus = 0;
    ASSERT_EQ(::waitpid(pid, &iStatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << "the copy did not answer -5";
    // Read by the parent once the child has ended, when the message is complete.
    const std::vector<uint8_t> text = pixdlgtest::readFile(errors);
    EXPECT_EQ(std::string(text.begin(), text.end()), "Write error: " + destination.string() + "\n");
    EXPECT_EQ(pixdlgtest::readFile(destination), std::vector<uint8_t>(40, 0xAA));
    EXPECT_EQ(temporaryFiles(m_Root.path()), 0);
}

TEST_F(PixdlgLibrary, ACrashIsReportedAndEndsTheProcessByItsSignal)
{
    // Where the host has a sanitizer, its SIGSEGV handling is the
    // sanitizer's: a report of its own and an exit with its code.
#if defined(ZEL_ADDRESS_SANITIZER)
    constexpr bool kbHostHandlesSegv = true;
    constexpr int kiHostExit = 1;
    constexpr const char* kpszHostReport = "AddressSanitizer: SEGV";
#elif defined(ZEL_THREAD_SANITIZER)
    constexpr bool kbHostHandlesSegv = true;
    constexpr int kiHostExit = 66;
    constexpr const char* kpszHostReport = "ThreadSanitizer: SEGV";
#else
    // Without a sanitizer the child is expected to end by the signal, so the exit code and report
    // text below are not used.
    constexpr bool kbHostHandlesSegv = false;
    constexpr int kiHostExit = 0;
    constexpr const char* kpszHostReport = "";
#endif
    struct SCase
    {
        int iSignal;
        const char* pszReport;
    };
    // Only the segmentation fault has an address to report; its exact value is compared further
    // down.
    const SCase aCases[] = {{SIGSEGV, "Segmentation fault!\nOffending address: 0x"}, {SIGABRT, "Abort!\n"}};
    // A real fault at a known address: a page that may not be touched.
    auto* pu8Forbidden =
        static_cast<volatile uint8_t*>(::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pu8Forbidden, MAP_FAILED);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iSignal);
        const fs::path errors = m_Root.path() / "crash.txt";
        // Each case needs its own child, since the signal ends the process that receives it.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            ::freopen(errors.c_str(), "w", stderr);
            if (c.iSignal == SIGABRT)
                std::abort();
            // The access is volatile, so the compiler may not drop the write. The offset of 16
            // shows that the address of the access is reported, not just the start of the page.
            pu8Forbidden[16] = 1;
            ::_exit(0);
        }
        int iStatus = 0;
        ASSERT_EQ(::waitpid(pid, &iStatus, 0), pid);
        // The handler's report and a sanitizer's report go to the same file, so the checks below
        // look for both in one text.
        const std::vector<uint8_t> bytes = pixdlgtest::readFile(errors);
        const std::string strReport(bytes.begin(), bytes.end());
        // Then the handling the host had. The default ends the process by
        // the signal.
        if (c.iSignal == SIGSEGV && kbHostHandlesSegv)
        {
            EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == kiHostExit) << iStatus;
            EXPECT_NE(strReport.find(kpszHostReport), std::string::npos) << strReport;
        }
        else
        {
            EXPECT_TRUE(WIFSIGNALED(iStatus));
            // Seen by the parent only if the handler passes the signal on after reporting. A
            // handler that called exit itself would appear as a normal end.
            EXPECT_EQ(WTERMSIG(iStatus), c.iSignal);
        }
        // Searching backwards from position 0 can match only at the very start, so nothing may be
        // printed before the report. The text stops before the value of the signal code, which is
        // left unchecked.
        EXPECT_EQ(strReport.rfind("Signal caught!\n\tSignal number: " + std::to_string(c.iSignal) +
                                      "\n\tError number:  0\n\tSignal code:   ",
                                  0),
                  0u)
            << strReport;
        EXPECT_NE(strReport.find(c.pszReport), std::string::npos) << strReport;
        if (c.iSignal == SIGSEGV)
        {
            // Large enough for 21 characters of text, 16 hexadecimal digits, the line end and the
            // closing zero, 39 in all.
            char acAddress[40];
            std::snprintf(acAddress, sizeof(acAddress), "Offending address: 0x%zx\n",
                          reinterpret_cast<uintptr_t>(pu8Forbidden + 16));
            EXPECT_NE(strReport.find(acAddress), std::string::npos) << strReport;
        }
    }
    ::munmap(const_cast<uint8_t*>(pu8Forbidden), 4096);
}
}  // namespace pixdlg_api_test
