// The explorer's entry popups on the popup bench, fed with the measurement
// program's records as datagrams: which actions an entry offers, what each
// sends and opens, what the delete confirmation asks and sends, the
// information text and the progress of a folder's deletion.
#include "Popups/PopupsFileExplorer.h"

#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace popups_file_explorer_test
{
namespace
{
using namespace displaytest;

// The expected strings in the tests spell several of these ids out in decimal, such as "259:4,5"
// or the prefixes "586", "321", "327" and "592", so a changed id has to be changed there too.
constexpr uint32_t kPidScreenFocusSelect = 6;
constexpr uint32_t kPidAction = 259;
constexpr uint32_t kPidSelectedIndex = 321;
constexpr uint32_t kPidInfo = 327;
constexpr uint32_t kPidMetadata = 586;
constexpr uint32_t kPidDeleteInfo = 592;
constexpr uint32_t kRunningB = 1u << 1;

// Left unscoped so that its names convert by themselves to the int32_t of SMeasInfo::Type, which
// must also hold values outside the list, such as 99 and -1, and to the icon's frame number in a
// later test.
enum EType : int32_t
{
    FILE = 0,
    DIRECTORY = 1,
    PARENT_DIRECTORY = 2,
    TXT = 3,
    WAV = 4,
    RT = 5,
    SI = 6,
    SLM = 7,
    STIPA = 8,
};

// Joins the parts in the order given, with no padding between them, so the order of the arguments
// is the order of the fields on the wire.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Turns text into a string field of fixed size: a shorter text is filled up with zeros, an empty
// one is all zeros, and one longer than WIRE_SIZE is cut there with no terminator left.
Bytes field(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// What a test may vary in an entry's record. The defaults describe a level measurement that can't
// be resumed and has no restriction, so a test names just what differs. Designated initialisers
// have to follow the order of declaration, so moving a member breaks the rows that use them.
struct SMeasInfo
{
    int32_t Type = SLM;
    std::string Name = "Meas_0007";
    std::string SubTitle;
    std::string Info;
    std::string LastChanged;
    uint32_t Resumable = 0;
    uint32_t ShowProgressBar = 0;
    uint32_t UseRestrictedDelete = 0;
};

// Builds the record for both kPidMetadata and kPidInfo, which share one layout. The word between
// LastChanged and Resumable is fixed at 0, as the tests don't vary it. The cast lets a negative
// type through unchanged in its bits: -1 goes out as 0xFFFFFFFF.
Bytes measInfo(const SMeasInfo& m)
{
    return concat({le32(static_cast<uint32_t>(m.Type)), field(m.Name), field(m.SubTitle), field(m.Info),
                   field(m.LastChanged), le32(0), le32(m.Resumable), le32(m.ShowProgressBar),
                   le32(m.UseRestrictedDelete)});
}

// The number of deleted files travels as text in strInfo, not as a number; u32Done is 0 while the
// deletion runs and 1 when it has ended.
Bytes deletedInfo(int32_t iType, const std::string& strName, const std::string& strInfo, uint32_t u32Done)
{
    return concat({le32(static_cast<uint32_t>(iType)), field(strName), field(strInfo), le32(u32Done)});
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// Every row the text view lays out lies whole in its box: as wide as the
// kit's advance of it, as many as fit one under the other.
void expectWholeRowsInside(ComponentsTextView& text)
{
    // Names the text in a failure message, since one test calls this for several views in a loop.
    SCOPED_TRACE(text.String.ToUtf8());
    const KitRect box = text.Bounds;
    // A row distance set on the view wins; with 0 the rows are as far apart as the font's own line
    // height.
    const int32_t iPitch = text.RowDistance > 0 ? text.RowDistance : text.Font->Ascent + text.Font->Descent + text.Font->Leading;
    std::vector<int32_t> advances;
    // With scripts in the text the view has to measure its rows itself; otherwise the font's
    // advance of the plain row string is enough.
    if (text.HasScripts())
        for (const ComponentsTextView::Row& row : text.Rows())
            advances.push_back(text.getTextAdvance(row));
    else
        for (int32_t r = 0; r < text.GetNoOfRows(); ++r)
            advances.push_back(text.Font->GetTextAdvance(text.GetRowString(r)));
    // The pitch is charged for every row, the last included: three rows at a pitch of 20 need a
    // box at least 60 high.
    EXPECT_LE(static_cast<int32_t>(advances.size()) * iPitch, box.Point2.Y - box.Point1.Y) << advances.size() << " rows";
    // The padding is taken off twice, once for each side: a box 200 wide with a padding of 5
    // leaves 190 for a row.
    for (int32_t iAdvance : advances)
        EXPECT_LE(iAdvance, box.Point2.X - box.Point1.X - 2 * text.Padding);
}

// Opens popups by their id through the class table and reads back what they send as short strings.
// The fixtures for the loaded-measurement popups further down derive from it for the same helpers.
class PopupsFileExplorerTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // open() looks its ids up in this table, so it has to be filled before the first popup is
        // opened.
        m_Table = FrontisPopupClasses();
        // Held, so that records sent before a popup binds them have their
        // object, and values set by the test stay until they are sent.
        for (ParameterParameter* pParameter :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_METADATA)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_SELECTED_IDX)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_INFO)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_DELETE_OPERATION_INFO)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_INFO_CLOSED)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_EXPLORER_DELETE_OPERATION_CANCELED))})
            m_aKeep.push_back(pParameter);
        Settle();
    }
    void TearDown() override
    {
        // The popups are closed while the bench is still up. The references in m_aKeep last
        // longer: they are released with the fixture object, after TearDown has returned.
        CloseAllPopups();
        PopupBench::TearDown();
    }

    // The caller names the class that belongs to the id. A failure gives null, so each test
    // asserts on the result before using it; EXPECT is used here because gtest's ASSERT can't
    // leave a function that returns a value.
    template <class T>
    T* open(uint16_t u16Id)
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(u16Id, 0, m_Table);
        EXPECT_TRUE(data);
        if (!data)
            return nullptr;
        // Data and popup are both held until the fixture goes, so the raw pointer a test gets
        // stays valid even after the popup has been closed.
        m_aKeep.push_back(data.get());
        T* pPopup = OpenShown<T>(data);
        m_aKeep.push_back(pPopup);
        return pPopup;
    }

    // What went out, readable: "open 86" / "close 84" for popup requests,
    // "<pid>:<index>,<action>" for an explorer action, "<pid>=<value>" for a
    // 4-byte value; requests of values left out.
    std::vector<std::string> wire()
    {
        // Sent() hands over what went out since it was last asked. A call of wire() with its
        // result dropped therefore clears the record, and the tests do this just before the tap
        // they want to look at.
        std::vector<std::string> out;
        for (const SSent& s : WithoutRequests(Sent()))
        {
            // A focus message is listed by the popup requests in it; one that carries none leaves
            // no entry at all.
            if (s.Pid == kPidScreenFocusSelect)
            {
                // Command 2 is the close; any other command is printed as an open.
                for (const SPopupRequest& r : PopupRequests({s}))
                    out.push_back((r.Command == 2 ? "close " : "open ") + std::to_string(r.Id));
                continue;
            }
            // Copies four bytes in the host's own order, which matches le32 on a little-endian
            // host. It doesn't check the length, so the branches below test the payload's size
            // before they call it.
            auto word = [&s](size_t uAt) {
                uint32_t u32 = 0;
                std::memcpy(&u32, s.Payload.data() + uAt, sizeof u32);
                return std::to_string(u32);
            };
            // An action is two words, the entry's index and then the action: index 4 with action 5
            // reads "259:4,5".
            if (s.Pid == kPidAction && s.Payload.size() == 8)
                out.push_back(std::to_string(s.Pid) + ":" + word(0) + "," + word(4));
            else if (s.Payload.size() == 4)
                out.push_back(std::to_string(s.Pid) + "=" + word(0));
            else
                out.push_back(std::to_string(s.Pid) + " (" + std::to_string(s.Payload.size()) + " bytes)");
        }
        return out;
    }

    // Filled in SetUp and read by each open().
    ApplicationPopupClassTable m_Table;
    // Counted references to parameters, popup data and popups, held for the whole test.
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsFileExplorerTest, TheActionPopupOffersWhatTheEntryTypeAllowsInAColumnBelowTheHeader)
{
    // One popup stays open for all the rows, so each row also proves that the buttons and the
    // label of the row before are taken back.
    auto* pMore = open<PopupsFileMore>(84);
    ASSERT_TRUE(pMore);
    // Each row gives a record and the buttons it should lead to. Load is offered for SLM, STIPA
    // and SI, Info for these and also for folders and RT. Resume appears in the one row whose
    // record sets Resumable. Types outside the enumeration, 99 and -1, get what a plain file gets:
    // delete and cancel.
    const struct
    {
        const char* Name;
        SMeasInfo Info;
        // Info_ is the expected visibility of the info button; the underscore keeps it apart from
        // the record named Info.
        bool Info_, Load, Resume, Delete;
        const char* DeleteLabel;
    } aRows[] = {
        {"parent directory", {.Type = PARENT_DIRECTORY}, false, false, false, true, "Delete"},
        {"plain file", {.Type = FILE}, false, false, false, true, "Delete"},
        {"plain file, restricted delete", {.Type = FILE, .UseRestrictedDelete = 1}, false, false, false, true,
         "Delete (Except SLM .zel)"},
        {"text file", {.Type = TXT}, false, false, false, true, "Delete"},
        {"folder", {.Type = DIRECTORY}, true, false, false, true, "Delete"},
        {"reverberation", {.Type = RT}, true, false, false, true, "Delete"},
        {"level meter", {.Type = SLM}, true, true, false, true, "Delete"},
        {"STIPA, resumable", {.Type = STIPA, .Resumable = 1}, true, true, true, true, "Delete"},
        {"insulation", {.Type = SI}, true, true, false, true, "Delete"},
        {"a type beyond the enumeration", {.Type = 99}, false, false, false, true, "Delete"},
        {"a negative type", {.Type = -1}, false, false, false, true, "Delete"},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        ReceiveAndSettle(kPidMetadata, measInfo(row.Info));
        EXPECT_EQ(visible(pMore->InfoButton), row.Info_);
        EXPECT_EQ(visible(pMore->LoadButton), row.Load);
        EXPECT_EQ(visible(pMore->ResumeButton), row.Resume);
        EXPECT_EQ(visible(pMore->DeleteButton), row.Delete);
        EXPECT_TRUE(visible(pMore->CancelButton));
        // The button holds its label escaped and with three leading blanks, so the expected text
        // goes through the same steps before it is compared.
        EXPECT_EQ(pMore->DeleteButton.Label,
                  ComponentsPushButton::EscapeText(KitString("   ") + KitString(row.DeleteLabel)));
        // The shown buttons follow each other from the header down, and
        // the panel ends with the last.
        int32_t iY = pMore->HeaderBar.Bounds.Point2.Y;
        for (ComponentsPushButton* pButton : {&pMore->InfoButton, &pMore->LoadButton, &pMore->ResumeButton,
                                              &pMore->DeleteButton, &pMore->CancelButton})
        {
            // A hidden button is passed over without moving iY, so a gap left in its place fails
            // at the next shown one. For a plain file, Delete has to start right at the header's
            // lower edge and Cancel right below Delete.
            if (!visible(*pButton))
                continue;
            EXPECT_EQ(pButton->Bounds.Point1.Y, iY);
            iY = pButton->Bounds.Point2.Y;
        }
        // iY is now the lower edge of Cancel, which is shown in every row.
        EXPECT_EQ(pMore->Background.Bounds.Point2.Y, iY);
        if (row.Resume)
            Gallery("FileMore-resumable-measurement");
    }
}

TEST_F(PopupsFileExplorerTest, EachActionSendsItsRecordOnceAndOpensWhatFollows)
{
    auto* pMore = open<PopupsFileMore>(84);
    ASSERT_TRUE(pMore);
    // This index comes back as the first number of each action below, the 4 in "259:4,5".
    ReceiveAndSettle(kPidSelectedIndex, le32(4));
    ReceiveAndSettle(kPidMetadata, measInfo({.Type = SLM, .Resumable = 1}));
    // Drops what opening the popup and the two records caused, so that the first comparison sees
    // the tap alone.
    wire();

    // Pressed twice, each press sends the load and the return to the main
    // screen again, even though the values did not change.
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        TapAndWait(Centre(pMore->LoadButton));
        // The order counts: the action goes out first, then the popup asks for its close, then the
        // screen value follows.
        EXPECT_EQ(wire(), (std::vector<std::string>{"259:4,5", "close 84", "253=1"}));
        // The bench's service never closes the popup; the next press
        // reopens it as the program would.
        EwGetAutoObject(DeviceDevice)->SetPopup(84, 1);
        Settle();
        // Drops the traffic of the reopening, which would otherwise stand in front of the next
        // press.
        wire();
    }
    // Resume takes the same path as Load and differs in the action, 4 instead of 5.
    TapAndWait(Centre(pMore->ResumeButton));
    EXPECT_EQ(wire(), (std::vector<std::string>{"259:4,4", "close 84", "253=1"}));
    EwGetAutoObject(DeviceDevice)->SetPopup(84, 1);
    Settle();
    wire();
    TapAndWait(Centre(pMore->InfoButton));
    // Info opens its popup on top and sends no close for 84, so the Delete tap that follows needs
    // no reopening.
    EXPECT_EQ(wire(), (std::vector<std::string>{"259:4,2", "open 85"}));
    TapAndWait(Centre(pMore->DeleteButton));
    // Delete sends no action of its own: it swaps this popup for the confirmation, and the action
    // goes out from there.
    EXPECT_EQ(wire(), (std::vector<std::string>{"close 84", "open 86"}));
}

TEST_F(PopupsFileExplorerTest, LoadAndDeleteWaitForTheMeasurementToEnd)
{
    auto* pMore = open<PopupsFileMore>(84);
    ASSERT_TRUE(pMore);
    // The record offers all the buttons, so what is disabled below comes from the running state
    // and not from the entry.
    ReceiveAndSettle(kPidMetadata, measInfo({.Type = SLM, .Resumable = 1}));
    ReceiveGlobalState(0, kRunningB);
    // Info and Cancel change nothing in the measurement and stay usable while it runs.
    EXPECT_TRUE(pMore->InfoButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pMore->LoadButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pMore->ResumeButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pMore->DeleteButton.HasState(KitViewStateEnabled));
    EXPECT_TRUE(pMore->CancelButton.HasState(KitViewStateEnabled));
    wire();
    TapAndWait(Centre(pMore->LoadButton));
    // A tap on the disabled button sends nothing, but it isn't silent: the tooltip checked next
    // gives the reason.
    EXPECT_EQ(wire(), std::vector<std::string>{});
    // An assertion, because back() on an empty list would be undefined.
    ASSERT_FALSE(Tooltips().empty());
    EXPECT_EQ(Tooltips().back().Text.ToUtf8(), "Ongoing measurement");
}

TEST_F(PopupsFileExplorerTest, TheDeleteConfirmationAsksByTypeAndOnlyAFolderOrMeasurementShowsProgress)
{
    // The action's second number tells the kind of delete: 1 for a full one, 7 for a restricted
    // one, with any value but 0 counting as restricted (1 for the wave file, 2 for the folder).
    // The wave file keeps the plain file question all the same. A name is shown from behind its
    // first U+2028, so "Project", "Meas_0007", "x" becomes "Meas_0007", "x"; a name without that
    // separator is shown whole.
    const struct
    {
        const char* Name;
        SMeasInfo Info;
        const char* Shown;
        const char* Question;
        // What the confirming button sends, in order. "open 135", the progress popup, ends the
        // list for a folder or a measurement and is missing for single files.
        std::vector<std::string> Ok;
    } aRows[] = {
        {"file", {.Type = FILE, .Name = "notes.csv"}, "notes.csv", "Are you sure to delete the file?",
         {"close 86", "259:3,1", "268=3"}},
        {"wave file, restricted", {.Type = WAV, .Name = "a.wav", .UseRestrictedDelete = 1}, "a.wav",
         "Are you sure to delete the file?", {"close 86", "259:3,7", "268=3"}},
        {"measurement", {.Type = SLM, .Name = "Project\u2028Meas_0007\u2028x"}, "Meas_0007\u2028x",
         "Are you sure to delete the folder / measurement?", {"close 86", "259:3,1", "268=3", "open 135"}},
        {"folder, restricted", {.Type = DIRECTORY, .Name = "Hall", .UseRestrictedDelete = 2}, "Hall",
         "Are you sure to delete everything except SLM .zel files in this folder?",
         {"close 86", "259:3,7", "268=3", "open 135"}},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // Index and metadata are in place before the popup opens, so it has to take its question
        // from records that have already arrived.
        ReceiveAndSettle(kPidSelectedIndex, le32(3));
        ReceiveAndSettle(kPidMetadata, measInfo(row.Info));
        auto* pConfirm = open<PopupsFileDeleteConfirm>(86);
        ASSERT_TRUE(pConfirm);
        EXPECT_EQ(pConfirm->Name.String.ToUtf8(), row.Shown);
        EXPECT_EQ(pConfirm->Question.String.ToUtf8(), row.Question);
        // The questions differ much in length, so the fit is checked for each of them.
        expectWholeRowsInside(pConfirm->Question);
        if (row.Info.Type == DIRECTORY)
            Gallery("FileDeleteConfirm-restricted-folder");
        TapFrameButton(*pConfirm, pConfirm->Background.RightButton);
        // Gives the records that follow the close request time to go out before they are
        // collected.
        RunFor(300);
        std::vector<std::string> sent = wire();
        // The frame confirms what it holds; only these matter here.
        std::erase_if(sent, [](const std::string& s) { return s.starts_with("586") || s.starts_with("321"); });
        EXPECT_EQ(sent, row.Ok);
        // The close request alone takes nothing down on this bench, so the popup is closed through
        // the manager before the next row opens its own.
        m_pManager->ClosePopup(nullptr);
        Settle();
        wire();
    }
}

TEST_F(PopupsFileExplorerTest, ARecordWithoutTheRestrictionFieldDeletesCarefullyAndCancelSendsNothing)
{
    // Set on the object itself, because measInfo() writes the restriction word in every record and
    // so can't build one without it.
    StructsS_EXPLORER_MEAS_INFO* pMetadata = EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_METADATA);
    KitRef<EnumsE_EXPLORER_ENTRY_TYPE> type = KitNew<EnumsE_EXPLORER_ENTRY_TYPE>();
    type->SetIDPure(SLM);
    pMetadata->OnSetType(type);
    // Null is a missing field, which is not the same as the value 0: with 0 a measurement is
    // deleted in full, as the rows of the test above show.
    pMetadata->OnSetUseRestrictedDelete(nullptr);
    auto* pConfirm = open<PopupsFileDeleteConfirm>(86);
    ASSERT_TRUE(pConfirm);
    // With the field missing the restricted delete is taken, and its folder wording appears
    // although the entry is an SLM.
    EXPECT_FALSE(pConfirm->FullDelete);
    EXPECT_EQ(pConfirm->Question.String.ToUtf8(),
              "Are you sure to delete everything except SLM .zel files in this folder?");
    // The action popup offers no delete for it.
    auto* pMore = open<PopupsFileMore>(84);
    ASSERT_TRUE(pMore);
    EXPECT_FALSE(visible(pMore->DeleteButton));
    // Takes down the action popup opened last, so that the confirmation is on top again for the
    // tap below.
    m_pManager->ClosePopup(nullptr);
    Settle();
    wire();
    TapFrameButton(*pConfirm, pConfirm->Background.LeftButton);
    RunFor(300);
    // Cancel asks for the close and nothing else: no action and no progress popup.
    EXPECT_EQ(wire(), (std::vector<std::string>{"close 86"}));
}

TEST_F(PopupsFileExplorerTest, TheInfoTextReplacesOnlyTheFirstAmpersandAndDollar)
{
    // "&" becomes the singular and "$" the plural, each once and wherever it stands. In "$$&&" the
    // first "$" turns into "Files" and the first "&" into "File", while the second of each stays,
    // which gives "Files$File&".
    const struct
    {
        const char* Text;
        const char* Shown;
    } aRows[] = {
        {"12 & in 3 $", "12 File in 3 Files"}, {"a&b&c", "aFileb&c"},     {"$$&&", "Files$File&"},
        {"no marks", "no marks"},              {"", ""},                  {"&", "File"},
        {"$ before &", "Files before File"},
    };
    // The function is tried alone first; the popup below then shows that its text passes through
    // it.
    for (const auto& row : aRows)
        EXPECT_EQ(PopupsExplorerInfoText(KitString::FromUtf8(row.Text)).ToUtf8(), row.Shown) << row.Text;

    // Sent before the popup exists; the reference held since SetUp keeps the record until the
    // popup binds it.
    ReceiveAndSettle(kPidInfo, measInfo({.Type = DIRECTORY, .Name = "Hall", .Info = "4 $, 1 &", .LastChanged = "2026-12-01",
                                .ShowProgressBar = 1}));
    auto* pInfo = open<PopupsFileInfo>(85);
    ASSERT_TRUE(pInfo);
    EXPECT_EQ(pInfo->ContentValue.TextToShow.ToUtf8(), "4 Files, 1 File");
    EXPECT_EQ(pInfo->CreatedValue.TextToShow.ToUtf8(), "2026-12-01");
    EXPECT_TRUE(visible(pInfo->ProgressBar));
    Gallery("FileInfo-counting");
    // The date as the service writes it, with its time: each label and value
    // stays in its own box, the date on its one row.
    ReceiveAndSettle(kPidInfo, measInfo({.Type = SLM, .Name = "Meas_0007", .Info = "1204 $, 13 &", .LastChanged = "2026-12-31 20:08"}));
    for (ComponentsEntry* pEntry : {&pInfo->CreatedLabel, &pInfo->ContentLabel, &pInfo->CreatedValue, &pInfo->ContentValue})
        expectWholeRowsInside(pEntry->TextView);
    // The row count is checked as well, since a date broken over two rows could still lie inside
    // its box.
    EXPECT_EQ(pInfo->CreatedValue.TextView.GetNoOfRows(), 1);
    Gallery("FileInfo-measurement");
    // Still a folder, as in the first record, so the bar goes because of ShowProgressBar and not
    // because of the type.
    ReceiveAndSettle(kPidInfo, measInfo({.Type = DIRECTORY, .Name = "Hall", .Info = "4 $", .ShowProgressBar = 0}));
    EXPECT_FALSE(visible(pInfo->ProgressBar));
    // A value the popup wouldn't come up with by itself: "585=9" below shows that closing sends
    // the parameter as it stands.
    EwGetAutoObject(ParametersFILE_EXPLORER_MEASUREMENT_INFO_CLOSED)->Value = 9;
    wire();
    TapFrameButton(*pInfo, pInfo->Background.RightButton);
    RunFor(300);
    std::vector<std::string> sent = wire();
    // Messages of the bound info record itself are left out; this test is about the close and the
    // value after it.
    std::erase_if(sent, [](const std::string& s) { return s.starts_with("327"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"close 85", "585=9"}));
}

TEST_F(PopupsFileExplorerTest, TheProgressOffersCancelUntilTheProgramIsDone)
{
    // Done is 0, so the left button, cancel, is the one offered; the count is the record's text
    // "12" put in front of the wording.
    ReceiveAndSettle(kPidDeleteInfo, deletedInfo(DIRECTORY, "Hall", "12", 0));
    auto* pProgress = open<PopupsFileDeleteProgress>(135);
    ASSERT_TRUE(pProgress);
    EXPECT_FALSE(visible(pProgress->Background.RightButton));
    EXPECT_TRUE(visible(pProgress->Background.LeftButton));
    EXPECT_EQ(pProgress->Count.String.ToUtf8(), "12 Files deleted");
    Gallery("FileDeleteProgress-deleting");
    // Done turns the buttons round: the right one appears and the left one goes.
    ReceiveAndSettle(kPidDeleteInfo, deletedInfo(DIRECTORY, "Hall", "40", 1));
    EXPECT_TRUE(visible(pProgress->Background.RightButton));
    EXPECT_FALSE(visible(pProgress->Background.LeftButton));
    EXPECT_EQ(pProgress->Count.String.ToUtf8(), "40 Files deleted");
    // Back to a running deletion, without which there would be no left button to tap below.
    ReceiveAndSettle(kPidDeleteInfo, deletedInfo(DIRECTORY, "Hall", "41", 0));
    // A marker again, to be found in "593=2" once cancel has been tapped.
    EwGetAutoObject(ParametersFILE_EXPLORER_DELETE_OPERATION_CANCELED)->Value = 2;
    wire();
    TapFrameButton(*pProgress, pProgress->Background.LeftButton);
    RunFor(300);
    std::vector<std::string> sent = wire();
    std::erase_if(sent, [](const std::string& s) { return s.starts_with("592"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"close 135", "593=2"}));
}
}  // namespace

namespace
{
using namespace displaytest;

constexpr uint32_t kPidLoaded = 574;

// Derived for the setup and the helpers and to give its tests their own suite name; the tests of
// the base fixture don't run again under it.
class PopupsMeasurementLoadedTest : public PopupsFileExplorerTest
{
};

TEST_F(PopupsMeasurementLoadedTest, TheHeaderTakesWhatTheRecordCarriesAndInfoOpensTheDetails)
{
    // Not among the parameters SetUp holds, so the test holds it itself, before the popup binds
    // it.
    StructsS_LOAD_SUCCESS_INFO* pLoaded = EwGetAutoObject(ParametersLOADED_MEASUREMENT_PATH);
    m_aKeep.push_back(pLoaded);
    auto* pPopup = open<PopupsMeasurementLoaded>(128);
    ASSERT_TRUE(pPopup);
    // Type, name and subtitle, in the order of the wire.
    ReceiveAndSettle(kPidLoaded, concat({le32(SLM), field("Meas_0012"), field("Project Hall")}));
    EXPECT_EQ(pPopup->Header.Title.String.ToUtf8(), "Meas_0012");
    EXPECT_EQ(pPopup->Header.SubTitle.String.ToUtf8(), "Project Hall");
    // The type's number is used directly as the icon's frame, here 7.
    EXPECT_EQ(pPopup->Header.Icon.FrameNumber, SLM);
    // Two lines: the subtitle from the icon's middle, the title above it.
    const int32_t iMiddle = (pPopup->Header.Icon.Bounds.Point1.Y + pPopup->Header.Icon.Bounds.Point2.Y) / 2;
    EXPECT_EQ(pPopup->Header.SubTitle.Bounds.Point1.Y, iMiddle);
    EXPECT_EQ(pPopup->Header.Title.Bounds.Point2.Y, iMiddle);
    Gallery("MeasurementLoaded");

    // A record without a subtitle leaves the one shown.
    pLoaded->OnSetSubTitle(nullptr);
    auto* pName = KitNew<StructsS_STRING>();
    pName->OnSetString(KitString("Meas_0013"));
    pLoaded->OnSetName(pName);
    // The observers are told by hand once both fields are set, so the popup reads the finished
    // record.
    EwNotifyObjObservers(pLoaded, 0);
    Settle();
    EXPECT_EQ(pPopup->Header.Title.String.ToUtf8(), "Meas_0013");
    EXPECT_EQ(pPopup->Header.SubTitle.String.ToUtf8(), "Project Hall") << "kept from the last record";

    wire();
    TapAndWait(Centre(pPopup->InfoButton));
    // The details open above this popup, which sends no close for itself.
    EXPECT_EQ(wire(), (std::vector<std::string>{"open 129"}));
}
}  // namespace

namespace
{
using namespace displaytest;

class PopupsMeasurementLoadedInfoTest : public PopupsFileExplorerTest
{
};

TEST_F(PopupsMeasurementLoadedInfoTest, TheFirmwareShowsShortAndTheScrollBarFollowsTheColumn)
{
    // Held before the popup opens, for the same reason as the record in the test above.
    StructsS_STRING* pFirmware = EwGetAutoObject(ParametersFW_VERSION_STR_LOAD);
    m_aKeep.push_back(pFirmware);
    auto* pPopup = open<PopupsMeasurementLoadedInfo>(129);
    ASSERT_TRUE(pPopup);
    const struct
    {
        const char* Version;
        const char* Shown;
    } aRows[] = {{"3.4.99.2", "3.4"}, {"3.4.99.2-ta", "3.4-TA"}, {"3.4.1", "3.4.1"}, {"", "3.4.1"}};
    for (const auto& row : aRows)
    {
        Receive(pFirmware, field(row.Version));
        Settle();
        EXPECT_EQ(pPopup->Texts[1].ReplaceString.ToUtf8(), row.Shown) << row.Version;
    }
    Gallery("MeasurementLoadedInfo");

    // The column is longer than the panel: it slides, and the bar follows.
    ASSERT_TRUE(pPopup->Scrollbar.Visible);
    // A column that fits its panel couldn't slide, and the drag below would prove nothing.
    ASSERT_GT(pPopup->Scrollbar.ContentArea, pPopup->Scrollbar.ViewArea);
    const KitPoint from = Centre(pPopup->Column);
    Press(from);
    // Distances from the point of the press, not from the last move: going from -200 to -90 drags
    // the column part of the way back, yet it stays above its start, so the offset is negative at
    // every step.
    for (int32_t iDy : {-40, -120, -200, -90})
    {
        MoveTo(KitPoint{from.X, from.Y + iDy});
        Settle();
        EXPECT_LT(pPopup->Outline.ScrollOffset.Y, 0) << iDy;
        // Offset and position are the same distance with opposite signs: a column moved to -120
        // puts the bar at 120.
        EXPECT_EQ(pPopup->Scrollbar.Position, -pPopup->Outline.ScrollOffset.Y) << iDy;
    }
    Release();
    // Lets the column run out after the release, in small steps; the bar has to agree with it at
    // rest too.
    RunFor(2000, 20);
    EXPECT_EQ(pPopup->Scrollbar.Position, -pPopup->Outline.ScrollOffset.Y);
}
}  // namespace
}  // namespace popups_file_explorer_test
