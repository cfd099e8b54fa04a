// The main menu's parts on the test clock: the storage panel's drive button
// for each storage record, records from the wire, the folder button's
// popup and conditions, the top bar, and their looks in the gallery.
#include "Components/ComponentsMeasurementFunctionsMenu.h"
#include "Components/ComponentsMenuTopBar.h"
#include "Components/ComponentsSettingsItem.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace components_main_menu_test
{
namespace
{
using namespace displaytest;

// The colour that shows() looks for. Pixels are compared for exact equality, so a blended or
// slightly different red does not count.
constexpr SRgb kRed{0xF7, 0x42, 0x42};

// Fixture for the storage panel, the top bar and the configuration menu. A test adds a widget,
// feeds it through a setter or a received payload, calls Settle() so the change takes effect, and
// then reads the widget tree. Render() has to come before a test looks at pixels, because Rgb()
// reads the picture and not the tree. Sent() hands over the messages gathered so far and empties
// the list, so each check sees just what followed the previous call.
class ComponentsMainMenuTest : public WidgetBench
{
protected:
    // Corner points in screen coordinates: the panel is 410 wide and 150 high. The touch points
    // and the pixel area below are offsets from its upper left corner, so moving the panel moves
    // them too.
    static constexpr KitRect kPanel{{30, 100}, {440, 250}};

    // Adds the panel and drops whatever it sent while it was being built, so a later Sent() holds
    // messages caused by the test's own steps.
    ComponentsSpaceMenuContent* addPanel()
    {
        auto* pPanel = AddWidget<ComponentsSpaceMenuContent>(kPanel);
        Settle();
        Sent();
        return pPanel;
    }
    // Builds a storage record by hand. An empty optional skips the setter, so that field keeps
    // what the new record started with; this is how the cases without a type or a state are made.
    static StructsS_STORAGE_DEVICE_ITEM* drive(std::optional<int32_t> type, uint32_t u32Number,
                                               std::optional<int32_t> state)
    {
        auto* pDrive = KitNew<StructsS_STORAGE_DEVICE_ITEM>();
        if (type)
        {
            auto* pType = KitNew<EnumsE_STORAGE_DEVICE_TYPE>();
            pType->SetIDPure(*type);
            pDrive->OnSetType(pType);
        }
        if (state)
        {
            auto* pState = KitNew<EnumsE_DISK_DEVICE_STATE>();
            pState->SetIDPure(*state);
            pDrive->OnSetDeviceState(pState);
        }
        pDrive->OnSetDeviceNo(u32Number);
        return pDrive;
    }
    // Scans row by row and stops at the first match. Point2 is exclusive, as with the widgets'
    // bounds. It reads the last rendered picture, so call Render() after every change.
    bool shows(KitRect area, SRgb rgb)
    {
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) == rgb)
                    return true;
        return false;
    }
    // The drive button on the display.
    static KitRect driveArea() { return EwNewRect(kPanel.Point1.X + 20, kPanel.Point1.Y + 41, kPanel.Point1.X + 137, kPanel.Point1.Y + 81); }
};

// A fresh panel per case keeps the result of one record from hiding a mistake in the next. Type
// and state act separately: the type picks the name and whether the button is enabled, the state
// picks the red style.
TEST_F(ComponentsMainMenuTest, TheDriveButtonNamesTheDriveAndTurnsRedOnAFault)
{
    struct SCase
    {
        const char* pszName;
        std::optional<int32_t> Type;
        uint32_t u32Number;
        std::optional<int32_t> State;
        const char* pszLabel;
        bool bEnabled;
        bool bRed;
    };
    // Type 2 gives SdCard and type 1 gives UsbDrv, each followed by the number. An unknown type
    // (5) and a missing type both read "---", but only the unknown one disables the button. State
    // 1 is a fault, 6 is none, and a missing state counts as no fault. The largest number must
    // print unsigned, not as -1.
    const SCase aCases[] = {
        {"SD card without fault", 2, 1, 6, "SdCard1", true, false},
        {"SD card with fault", 2, 1, 1, "SdCard1", true, true},
        {"USB drive", 1, 3, 6, "UsbDrv3", true, false},
        {"another type", 5, 1, 6, "---", false, false},
        {"no type", std::nullopt, 1, 6, "---", true, false},
        {"no state", 2, 2, std::nullopt, "SdCard2", true, false},
        {"largest number", 2, 0xFFFFFFFFu, 6, "SdCard4294967295", true, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        ComponentsSpaceMenuContent* pPanel = addPanel();
        pPanel->OnSetParameter(drive(c.Type, c.u32Number, c.State));
        Settle();
        EXPECT_EQ(pPanel->DriveButton.Label.ToUtf8(), c.pszLabel);
        EXPECT_EQ(pPanel->DriveButton.HasState(KitViewStateEnabled), c.bEnabled);
        // Compares object identity, not colours: the button must use the one shared red style
        // object. The pixel check below then shows that this style really reaches the display.
        const bool bRedStyle = pPanel->DriveButton.Appearance.get() ==
                               static_cast<ComponentsWidgetConfig*>(EwGetAutoObject(ConfigsIconButtonConfigRED));
        EXPECT_EQ(bRedStyle, c.bRed);
        Render();
        EXPECT_EQ(shows(driveArea(), kRed), c.bRed);
        // The next case adds its panel at the same rectangle, so the old one has to go first or
        // the panels would pile up there.
        Container()->CoreGroup::Remove(pPanel);
    }
}

// The same record object is filled twice after a single OnSetParameter(), so the panel has to
// follow changes inside the record and not just a change of record.
TEST_F(ComponentsMainMenuTest, ARecordFromTheWireIsShownAndAFaultThatClearsTurnsTheButtonBack)
{
    KitRef<StructsS_STORAGE_DEVICE_ITEM> pCurrent = EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT);
    ComponentsSpaceMenuContent* pPanel = addPanel();
    pPanel->OnSetParameter(pCurrent);
    // Type, state, number, capacity, free space, then the two paths.
    const auto record = [](uint32_t u32Type, uint32_t u32State, uint32_t u32Number) {
        Bytes payload;
        // Five little-endian words take 20 bytes. Capacity and free space stay 0, since the label
        // and the colour are checked without them.
        for (const uint32_t u : {u32Type, u32State, u32Number, 0u, 0u})
        {
            const Bytes b = le32(u);
            payload.insert(payload.end(), b.begin(), b.end());
        }
        // Pads the 20 bytes to the full 88, which leaves both paths as zero bytes.
        payload.resize(88, 0);
        return payload;
    };
    Receive(pCurrent, record(2, 1, 0xFFFFFFFFu));
    Settle();
    EXPECT_EQ(pPanel->DriveButton.Label.ToUtf8(), "SdCard4294967295");
    Render();
    EXPECT_TRUE(shows(driveArea(), kRed));

    // Fault gone and another number: the name has to change and the red has to vanish from the
    // picture, not just from the state.
    Receive(pCurrent, record(2, 6, 1));
    Settle();
    EXPECT_EQ(pPanel->DriveButton.Label.ToUtf8(), "SdCard1");
    Render();
    EXPECT_FALSE(shows(driveArea(), kRed));
    // The panel shows; it never sends the record back.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
}

TEST_F(ComponentsMainMenuTest, TheFolderButtonOpensTheProjectSelectorUnlessAMeasurementRuns)
{
    KitRef<StructsS_STRING> pProject = EwGetAutoObject(ParametersPROJECT_NAME_SAVE);
    // The name is in place before the panel exists, so the panel has to pick up the present value
    // while it is built instead of waiting for a change.
    pProject->lockSending();
    pProject->OnSetString(KitString(u"Hall 2"));
    pProject->unlockSending();
    ComponentsSpaceMenuContent* pPanel = addPanel();
    // The label holds the name in escaped form, so the expected text goes through EscapeText() as
    // well.
    EXPECT_EQ(pPanel->ProjectButton.Label.ToUtf8(), ComponentsPushButton::EscapeText(KitString(u"Hall 2")).ToUtf8());
    // Screen point (300, 161), inside the folder button.
    const KitPoint folder{kPanel.Point1.X + 270, kPanel.Point1.Y + 61};
    Tap(folder, 80);
    Settle();
    // A request starts with the popup's ID and ends with the tab or row to open: popup 82, row 0.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{82, 1, 0}}));

    // Condition 134, "Ongoing measurement": device bit 33.
    ReceiveGlobalState(0, 1u << 1);
    // Bit 33 is bit 1 of the second word, since 33 - 32 = 1. The one condition disables both
    // buttons of the panel.
    EXPECT_FALSE(pPanel->ProjectButton.HasState(KitViewStateEnabled));
    EXPECT_FALSE(pPanel->DriveButton.HasState(KitViewStateEnabled));
    ClearTooltips();
    // Puts a second of test time between the first tap and this one.
    m_Kit.Advance(1000);
    Tap(folder, 80);
    Settle();
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    // A tap on the disabled button opens nothing, but it must tell the reason, and the tooltip
    // must carry the position of the finger.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString(u"Ongoing measurement"), folder}}));
}

// No OnSetParameter() here: the panel has to be bound to the current storage record from the
// start.
TEST_F(ComponentsMainMenuTest, ThePanelNamesTheCurrentDriveByItselfAndItsButtonOpensTheFormatPopup)
{
    KitRef<StructsS_STORAGE_DEVICE_ITEM> pCurrent = EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT);
    ComponentsSpaceMenuContent* pPanel = addPanel();
    Bytes payload;
    // SD card, no fault, number 1, in the same 88 byte layout as in the test above.
    for (const uint32_t u : {2u, 6u, 1u, 0u, 0u})
    {
        const Bytes b = le32(u);
        payload.insert(payload.end(), b.begin(), b.end());
    }
    payload.resize(88, 0);
    Receive(pCurrent, payload);
    Settle();
    EXPECT_EQ(pPanel->DriveButton.Label.ToUtf8(), "SdCard1");
    Sent();
    // The middle of the drive button: (50 + 167) / 2 = 108 and (141 + 181) / 2 = 161.
    const KitPoint drive{(driveArea().Point1.X + driveArea().Point2.X) / 2, (driveArea().Point1.Y + driveArea().Point2.Y) / 2};
    Tap(drive, 80);
    Settle();
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{80, 1, 0}}));
}

TEST_F(ComponentsMainMenuTest, TheTopBarFillsItselfInTheSchemesColour)
{
    // 440 - 30 = 410 wide and 90 - 20 = 70 high. The background's bounds are relative to the bar,
    // so they must start at 0, 0.
    auto* pBar = AddWidget<ComponentsMenuTopBar>(EwNewRect(30, 20, 440, 90));
    Settle();
    EXPECT_EQ(pBar->Background.Bounds, EwNewRect(0, 0, 410, 70));
    Render();
    // One pixel in from the upper left corner, then the last pixel at the lower right, as 440 and
    // 90 are already outside. The point at y = 91 lies below the bar and must show another colour.
    EXPECT_EQ(Rgb(31, 21), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar)));
    EXPECT_EQ(Rgb(439, 89), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar)));
    EXPECT_NE(Rgb(439, 91), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar)));
}

TEST_F(ComponentsMainMenuTest, Gallery)
{
    // The bar ends at y = 100, where the panel begins, so the picture shows both joined.
    AddWidget<ComponentsMenuTopBar>(EwNewRect(30, 30, 440, 100));
    ComponentsSpaceMenuContent* pPanel = addPanel();
    pPanel->OnSetParameter(drive(2, 1, 6));
    Settle();
    // Keeps the normal look before the record is replaced. The comparison below is limited to the
    // drive button, so a difference elsewhere cannot make it pass.
    const KitPngImage normal = Gallery("SpaceMenuContent-normal");
    pPanel->OnSetParameter(drive(2, 1, 1));
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("SpaceMenuContent-red"), driveArea()));
}

// The configuration list's wire form: ten entries (name, function), the
// count, the window, the active one.
Bytes configurations(const std::vector<std::pair<std::string, uint32_t>>& entries)
{
    Bytes bytes;
    const auto append = [&bytes](const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); };
    // Ten entries are written whatever the list holds; the unused ones are all zero. An entry
    // takes 116 + 4 = 120 bytes.
    for (size_t r = 0; r < 10; ++r)
    {
        // The zero fill ends a name that is shorter than the field. A name may have at most 116
        // bytes, because the copy does not check its length.
        Bytes name(116, 0);
        if (r < entries.size())
            std::copy(entries[r].first.begin(), entries[r].first.end(), name.begin());
        append(name);
        append(le32(r < entries.size() ? entries[r].second : 0));
    }
    // For three entries the closing words are 3, 0, 2, 0: the count, the window's first and last
    // entry, and the active entry. The list needs at least one entry, or the last index would wrap
    // to 0xFFFFFFFF.
    append(le32(static_cast<uint32_t>(entries.size())));
    append(le32(0));
    append(le32(static_cast<uint32_t>(entries.size()) - 1));
    append(le32(0));
    return bytes;
}

// Counts the menu's selection reports and ignores who sent them. It is a KitObject so that a
// KitSlot can be bound to its method.
class CSelections : public KitObject
{
    KIT_CLASS(CSelections, KitObject, "Test::Selections")
public:
    void selected(KitObject*) { ++Count; }
    int32_t Count = 0;
};

// The index is set to 1 before the menu exists, so the first tap on row 1 chooses what is selected
// already. A menu that published only changes would send nothing there.
TEST_F(ComponentsMainMenuTest, ChoosingAConfigurationPublishesItsIndexEvenWhenItIsSelectedAlready)
{
    KitRef<ParameterTypeUint32> select = EwGetAutoObject(ParametersCONFIG_SELECT_IDX);
    KitRef<StructsS_CONFIG_ENTRIES_LIST> content = EwGetAutoObject(ParametersCONFIG_CONTENT);
    Receive(select, le32(1));
    KitRef<CSelections> selections = KitNew<CSelections>();
    auto* pMenu = AddWidget<ComponentsMeasurementFunctionsMenu>(EwNewRect(30, 100, 440, 621));
    pMenu->OnFunctionSelected = KitSlot(selections.get(), &CSelections::selected);
    Settle();
    // The list arrives after the menu was built, so its rows have to be made from the update.
    Receive(content, configurations({{"Room A{Night}", 0}, {" ", 2}, {"Plain", 3}}));
    Settle();
    Sent();
    // The rows show the configurations by their names.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Room A", "Night"}, {"Reverberation Time", ""}, {"Plain", "STIPA"}};
    for (int32_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        auto* pRow = EwCastObject<ComponentsConfigFunctionItem>(pMenu->List.VerticalList.GetViewForItem(i));
        // The row is dereferenced next, so a missing view must end the test here. Braces in a name
        // split it: "Room A{Night}" gives the caption "Room A" and the subtitle "Night". A blank
        // name shows its function as the caption, with no subtitle.
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->Caption.FormatString.ToUtf8(), expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(pRow->SubTitle.FormatString.ToUtf8(), expected[static_cast<size_t>(i)].second);
    }

    Gallery("MeasurementFunctionsMenu-three");

    const uint32_t u32Pid = static_cast<uint32_t>(select->Pid);
    const auto choose = [this](int32_t iRow) {
        m_Kit.Advance(1000);
        // Rows are 85 pixels apart from the menu's top at 100. Row 1 is touched at 100 + 85 + 40 =
        // 225, row 2 at 310.
        Tap(KitPoint{200, 100 + 85 * iRow + 40}, 80);
        RunFor(100);
    };
    choose(1);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(1)}}));
    EXPECT_EQ(selections->Count, 1);
    // The second tap on the same row must publish the index again and report again, hence the
    // count of 2.
    choose(1);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(1)}}));
    EXPECT_EQ(selections->Count, 2);
    choose(2);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(2)}}));
    // The choice must also be in the local parameter, not only in the message.
    EXPECT_EQ(select->Value, 2u);
}
}  // namespace
}  // namespace components_main_menu_test
