// The level meter's report and logging page on the widget bench: the rows
// its rule shows for each logging interval, audio mode, audio format and
// levels choice, the rows the global state hides, what a value that is no
// member does, and the popups its rows open.
#include "Application/ApplicationSLM_Set_ReportRecording.h"

#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace application_slm_set_report_recording_test
{
namespace
{
using namespace displaytest;

// receive() delivers values under these numbers, and the trace test searches the console text for
// the same numbers.
constexpr uint32_t kPidInterval = 214;
constexpr uint32_t kPidAudioMode = 278;
constexpr uint32_t kPidAudioFormat = 279;
constexpr uint32_t kPidAllSignals = 171;

// Each test gets a new page. receive() sets the four values that decide the rows, and rowsShown()
// reads the result back as a list of titles, so a test compares what is on display rather than the
// page's own flags.
class ApplicationSLM_Set_ReportRecordingTest : public SettingsPagesBench
{
protected:
    void SetUp() override
    {
        SettingsPagesBench::SetUp();
        m_pPage = addPage<ApplicationSLM_Set_ReportRecording>();
    }
    // The four values arrive one after another, so the page passes through mixed combinations on
    // the way. Expectations belong after the last one. The argument order is the column order of
    // the case tables below.
    void receive(int32_t iInterval, int32_t iMode, int32_t iFormat, int32_t iAllSignals)
    {
        receiveValue(kPidInterval, iInterval);
        receiveValue(kPidAudioMode, iMode);
        receiveValue(kPidAudioFormat, iFormat);
        receiveValue(kPidAllSignals, iAllSignals);
    }
    // The titles of the rows a person sees, top to bottom, "(list)" for
    // the list of levels; lines and the filler left out.
    std::vector<std::string> rowsShown()
    {
        std::vector<std::string> aRows;
        Outline().Arrange();
        // Starting from nullptr yields the first view, and the filter skips hidden ones, so a row
        // that does not apply is missing from the result instead of appearing as an empty entry.
        for (CoreView* p = Outline().FindNextView(nullptr, KitViewStateVisible); p;
             p = Outline().FindNextView(p, KitViewStateVisible))
        {
            // The cast gives null for a view of another class, so separators fall through both
            // branches and add nothing. The list of levels is not a settings row and is recognised
            // by its address.
            if (auto* pRow = EwCastObject<ApplicationSettingsRow>(p))
                aRows.push_back(pRow->Title.TextToShow.ToUtf8());
            else if (p == &m_pPage->LevelsList)
                aRows.push_back("(list)");
        }
        return aRows;
    }
    ComponentsOutline& Outline() { return m_pPage->Outline; }
    ApplicationSLM_Set_ReportRecording* m_pPage = nullptr;
};

TEST_F(ApplicationSLM_Set_ReportRecordingTest, TheRuleAsATable)
{
    struct SCase { int32_t Interval, Mode, Format, All; SApplicationReportRows Rows; };
    using R = SApplicationReportRows;
    // A field not named in R keeps its default, so the comparison also fails when the rule shows a
    // row too many. Traced for {1, 2, 2, 0}: interval 1 gives Logging, mode 2 gives Audio, format
    // 2 adds Compressed, and levels choice 0 leaves LevelsList out. Only mode 3 brings
    // MarkersOnly, and the list of levels appears even with logging off.
    const SCase aCases[] = {
        {0, 1, 2, 0, R{}},                                       // logging off: nothing audio, whatever the mode
        {0, 3, 3, 1, R{.LevelsList = true}},
        {1, 0, 2, 0, R{.Logging = true}},                        // audio off: no format rows
        {2, 1, 1, 0, R{.Logging = true, .Audio = true}},         // 24-Bit: no range
        {1, 1, 0, 0, R{.Logging = true, .Audio = true}},
        {1, 2, 2, 0, R{.Logging = true, .Audio = true, .Compressed = true}},
        {1, 3, 3, 1, R{.Logging = true, .Audio = true, .MarkersOnly = true, .Compressed = true, .LevelsList = true}},
        {1, 3, 1, 0, R{.Logging = true, .Audio = true, .MarkersOnly = true}},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(ApplicationReportRowsShown(c.Interval, c.Mode, c.Format, c.All), c.Rows)
            << c.Interval << " " << c.Mode << " " << c.Format << " " << c.All;
}

struct SShownCase
{
    // Name labels a failure, WordA is the first word of the global state, and Rows is the exact
    // sequence expected from top to bottom.
    const char* Name;
    int32_t Interval, Mode, Format, All;
    uint32_t WordA;
    std::vector<std::string> Rows;
};

TEST_F(ApplicationSLM_Set_ReportRecordingTest, ThePageShowsTheRowsThatApply)
{
    // Titles are compared as the row holds them, so the ` and ^ in the range title are part of the
    // expected text.
    const std::string S = "Spectra", I = "Logging Interval", A = "Audio", F = "Audio Format", R = "Sampling Freq.",
                      G = "Range (L`Zpk^)", P = "Pre-recording", M = "Min Marker duration", D = "New Daily Measurement",
                      N = "Automatic New Measurement", L = "Levels", W = "Weather Logging Interval";
    const SShownCase aCases[] = {
        {"logging off", 0, 1, 2, 0, 0, {S, I, D, L}},
        {"logging off, selected levels", 0, 1, 2, 1, 0, {S, I, D, L, "(list)"}},
        {"logging on, audio off", 1, 0, 2, 0, 0, {S, I, A, D, L, W}},
        {"audio on, 24-Bit", 1, 1, 1, 0, 0, {S, I, A, F, R, D, L, W}},
        {"audio on, compressed", 1, 1, 2, 0, 0, {S, I, A, F, R, G, D, L, W}},
        {"markers only", 2, 3, 0, 0, 0, {S, I, A, F, R, P, M, D, L, W}},
        {"no audio recording: the audio row only hides", 1, 3, 3, 0, kAudioUnavailableA, {S, I, F, R, G, P, M, D, L, W}},
        {"split interval not daily", 1, 0, 0, 1, kSplitNotDailyA, {S, I, A, N, L, "(list)", W}},
    };
    // The cases run on one page without a reset, so each also checks that rows hidden by the case
    // before come back. The state words are sent every time, otherwise a flag such as
    // kAudioUnavailableA would leak into the next case.
    for (const SShownCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        ReceiveGlobalState(c.WordA, 0);
        receive(c.Interval, c.Mode, c.Format, c.All);
        EXPECT_EQ(rowsShown(), c.Rows);
    }
}

TEST_F(ApplicationSLM_Set_ReportRecordingTest, HiddenRowsTakeNoRoomAndALongColumnScrolls)
{
    // With logging off, the daily row and the levels row are neighbours. A gap of exactly 20
    // leaves no space for a hidden row between them.
    receive(0, 0, 0, 0);
    EXPECT_EQ(displayRect(m_pPage->LevelsRow).Point1.Y, displayRect(m_pPage->DailyRow).Point2.Y + 20);
    EXPECT_FALSE(shown(m_pPage->Scrollbar));
    receive(1, 3, 2, 1);
    EXPECT_GT(m_pPage->Scrollbar.ContentArea, m_pPage->Scrollbar.ViewArea);
    EXPECT_TRUE(shown(m_pPage->Scrollbar));
    // Dragging up scrolls the rows and moves the bar's thumb down.
    const int32_t iTop = displayRect(m_pPage->SpectraRow).Point1.Y;
    // The drag covers 200 pixels in 20 moves of 10, with time passing after each, so the page sees
    // a movement and not one jump.
    Press(KitPoint{300, 400});
    for (int32_t y = 390; y >= 200; y -= 10)
    {
        MoveTo(KitPoint{300, y});
        RunFor(20);
    }
    Release();
    // The rows may still be moving after the release, so time passes before positions are read.
    // Only the direction is checked, not the distance.
    RunFor(1000);
    EXPECT_LT(displayRect(m_pPage->SpectraRow).Point1.Y, iTop);
    EXPECT_GT(m_pPage->Scrollbar.OnGetPosition(), 0);
}

TEST_F(ApplicationSLM_Set_ReportRecordingTest, AValueThatIsNoMemberKeepsTheRowsWithOneTrace)
{
    // Audio on with a compressed format shows the range row too, so a format wrongly taken over
    // would be noticed by a missing row.
    receive(1, 1, 2, 0);
    const std::vector<std::string> aBefore = rowsShown();
    struct SCase { uint32_t Pid; int32_t Good; };
    for (const SCase& c : {SCase{kPidInterval, 1}, SCase{kPidAudioMode, 1}, SCase{kPidAudioFormat, 2}})
    {
        const uint32_t u32Pid = c.Pid;
        SCOPED_TRACE(u32Pid);
        // Clearing here makes the count below cover this one value: exactly one line, and it must
        // name the parameter's number.
        m_Kit.ClearConsole();
        receiveValue(u32Pid, 77);
        EXPECT_EQ(rowsShown(), aBefore);
        const std::string console = m_Kit.Console();
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
        EXPECT_NE(console.find(std::to_string(u32Pid)), std::string::npos) << console;
        // The good value goes back in, so the next parameter is tried from the same starting rows.
        receiveValue(u32Pid, c.Good);
    }
    // After the refused values, valid ones must still work: interval 0 reduces the page to four
    // rows. The levels choice is still 0, so no "(list)" follows.
    receiveValue(kPidInterval, 0);
    receiveValue(kPidAudioMode, 1);
    receiveValue(kPidAudioFormat, 2);
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{"Spectra", "Logging Interval", "New Daily Measurement", "Levels"}));
}

TEST_F(ApplicationSLM_Set_ReportRecordingTest, TheRowsOpenTheirPopupsAndGreyWhileMeasuring)
{
    // Mode 3 is needed here, as it alone shows the pre-recording and marker duration rows that are
    // tapped below.
    receive(1, 3, 0, 1);
    // The result is dropped on purpose: it empties the record of sent messages, so the later check
    // sees only what the taps cause.
    Sent();
    // The list's own add button (shown while the record has room) signals this.
    m_pPage->LevelsList.onAddSlot(nullptr);
    tapOn(m_pPage->PreRecording);
    tapOn(m_pPage->MinDuration);
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{58, 150, 152}));

    ReceiveGlobalState(0, kMeasRunningB);
    for (ComponentsGroup* pControl : std::vector<ComponentsGroup*>{&m_pPage->Spectra, &m_pPage->Interval, &m_pPage->Audio,
                                                                   &m_pPage->Format, &m_pPage->PreRecording,
                                                                   &m_pPage->Levels, &m_pPage->Weather})
        EXPECT_FALSE(enabled(*pControl));
    // Emptied again, so that the tap on a row that opened popup 150 before can be shown to open
    // nothing now.
    Sent();
    tapOn(m_pPage->PreRecording);
    EXPECT_TRUE(popupsOpened(Sent()).empty());
}

TEST_F(ApplicationSLM_Set_ReportRecordingTest, Gallery)
{
    receive(0, 0, 0, 0);
    const KitPngImage off = Gallery("SLM_Set_ReportRecording-logging-off");
    receive(1, 3, 2, 1);
    // The two pictures must differ within the area of the rows, which catches a gallery where the
    // second state was never drawn.
    EXPECT_TRUE(Differs(off, Gallery("SLM_Set_ReportRecording-all-rows"), EwNewRect(20, 130, 460, 590)));
}
}  // namespace
}  // namespace application_slm_set_report_recording_test
