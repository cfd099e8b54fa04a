// The Wi-Fi and accessory rows on the test clock, through the root: the
// connection item's texts and the popups its states open, a touched network
// row's waiting dots, accessory entries, and the looks in the gallery.
#include "Components/ComponentsNetworkListItem.h"
#include "Components/ComponentsPushButton.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_network_list_item_test
{
namespace
{
using namespace displaytest;

// Fills the field with zeros up to its fixed width. A text as long as the field leaves no room for
// a terminator, which the case with 116 characters relies on.
Bytes Text(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// The access point as it stands inside a connection record: name, secure flag (set for each
// caller), strength. Connection() appends it whole after the reason.
Bytes AccessPoint(const std::string& strSsid, uint32_t u32Strength)
{
    Bytes bytes = Text(strSsid);
    for (const Bytes& part : {le32(1), le32(u32Strength)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// New state, old state, reason, the access point.
Bytes Connection(uint32_t u32New, uint32_t u32Old, const std::string& strSsid, const std::string& strReason = "",
                 uint32_t u32Strength = 3)
{
    Bytes bytes;
    for (const Bytes& part : {le32(u32New), le32(u32Old), Text(strReason), AccessPoint(strSsid, u32Strength)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Builds the object directly instead of receiving its bytes, since a network row is handed its
// access point and reads no device parameter. Each call returns a new object, so setting the
// result counts as a data change even for the same name.
StructsS_WIFI_ACCESS_POINT_ITEM* accessPoint(const std::string& strSsid, uint32_t u32Strength)
{
    auto* p = KitNew<StructsS_WIFI_ACCESS_POINT_ITEM>();
    auto* pSsid = KitNew<StructsS_STRING>();
    pSsid->OnSetString(KitString::FromUtf8(strSsid));
    p->OnSetSSID(pSsid);
    auto* pStrength = KitNew<EnumsE_WIFI_SIGNAL_STRENGTH>();
    pStrength->SetIDPure(static_cast<int32_t>(u32Strength));
    p->OnSetCONNECTION_STRENGTH(pStrength);
    return p;
}

class ComponentsNetworkListItemTest : public WidgetBench
{
protected:
    // Where the row starts on the screen. Touches need Y0 added, so Y0 + 40 is the row's middle,
    // while the bounds of its parts are relative to the row and start at 0.
    static constexpr int32_t Y0 = 100;
    static constexpr KitRect kRow{{0, Y0}, {480, Y0 + 80}};

    void SetUp() override
    {
        WidgetBench::SetUp();
        // On the screen's background, as the Wi-Fi screens show the rows.
        m_Screen = KitNew<ViewsRectangle>();
        m_Screen->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
        m_Screen->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Container()->Add(m_Screen, 0);
    }
    // OnSetParameter1 is what makes a row the connection item, with a state text and popups. A row
    // given an access point through OnSetParameter lists a network instead.
    ComponentsNetworkListItem* addConnectionItem()
    {
        auto* pItem = AddWidget<ComponentsNetworkListItem>(kRow);
        pItem->OnSetParameter1(connection());
        Settle();
        return pItem;
    }
    // The one shared object for this parameter: Receive() writes into it and the item bound to it
    // follows.
    static StructsS_WIFI_CONNECTION_STATE* connection() { return EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS); }
    // Empties the list of sent records with each call, so a result covers only what happened since
    // the last one.
    std::vector<SPopupRequest> popups() { return PopupRequests(WithoutRequests(Sent())); }

    KitRef<ViewsRectangle> m_Screen;
};

TEST_F(ComponentsNetworkListItemTest, TheConnectionItemNamesTheNetworkOrAsksToSelectOne)
{
    auto* pItem = addConnectionItem();
    struct SCase
    {
        std::string Ssid;
        const char* Caption;
        int32_t Frame;
    };
    // Strength 4 is received in each case, so frame 4 is the signal's picture. For "---" and
    // "empty" no network is named and frame 99 takes its place whatever the strength.
    const SCase aCases[] = {
        {"Office", "Office", 4},
        {"---", "Select\u00A0^Network", 99},
        {"Lab 2", "Lab\u00A0^2", 4},
        {"empty", "Select\u00A0^Network", 99},
        // A full field without terminator, as received.
        {std::string(116, 'W'), nullptr, 4},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Ssid);
        Receive(connection(), Connection(10, 0, c.Ssid, "", 4));
        Settle();
        // The long name has no literal of its own; it contains no space, so it is expected back
        // unchanged.
        const KitString expected = c.Caption ? KitString(c.Caption) : KitString::FromUtf8(c.Ssid);
        EXPECT_EQ(pItem->Caption.FormatString, expected);
        EXPECT_EQ(pItem->IconImage.FrameNumber, c.Frame);
        EXPECT_TRUE(pItem->StatusText.HasState(KitViewStateVisible));
        EXPECT_EQ(pItem->Caption.Bounds, EwNewRect(75, 0, 480, 40)) << "the upper half, the state below";
    }
    EXPECT_EQ(pItem->StatusText.Bounds, EwNewRect(75, 40, 480, 80));
}

TEST_F(ComponentsNetworkListItemTest, ConnectionStatesOpenThePopupTheyNeedOnce)
{
    addConnectionItem();
    // Discards what adding the item sent, so the first case counts only its own popup.
    Sent();
    struct SCase
    {
        const char* What;
        uint32_t Old;
        uint32_t New;
        const char* Reason;
        std::vector<SPopupRequest> Popups;
    };
    // The rows are one sequence on the same item, and their order matters. The second row opens
    // nothing because the first has already reported that state. After a failure a new reason
    // alone is enough to open the popup again: old and new state are 7 and 12 both times. State 6
    // opens its popup when it comes from 0, but not from 10.
    const SCase aCases[] = {
        {"a password is needed", 0, 6, "", {{34, 1, 0}}},
        {"the same state again", 0, 6, "", {}},
        {"connecting", 6, 7, "", {}},
        {"it failed", 7, 12, "Wrong key", {{36, 1, 0}}},
        {"it failed again for another reason", 7, 12, "Timeout", {{36, 1, 0}}},
        {"a password is needed, not from the start", 10, 6, "", {}},
        {"a state outside the enumeration", 0, 40, "", {}},
        {"an old state outside the enumeration", 77, 6, "", {}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        Receive(connection(), Connection(c.New, c.Old, "Office", c.Reason));
        Settle();
        EXPECT_EQ(popups(), c.Popups);
    }
}

TEST_F(ComponentsNetworkListItemTest, ATouchedNetworkRowShowsWaitingDotsUntilItsDataChange)
{
    auto* pRow = AddWidget<ComponentsNetworkListItem>(kRow);
    pRow->OnSetParameter(accessPoint("Office", 2));
    Settle();
    EXPECT_EQ(pRow->Caption.FormatString, KitString("Office"));
    // For a network row the frame is the signal strength itself, here 2 and after the data change
    // 3.
    EXPECT_EQ(pRow->IconImage.FrameNumber, 2);
    EXPECT_FALSE(pRow->StatusText.HasState(KitViewStateVisible));
    // With no state text below it, the caption takes the full height of 80 instead of the upper
    // 40.
    EXPECT_EQ(pRow->Caption.Bounds, EwNewRect(75, 0, 480, 80));
    EXPECT_FALSE(pRow->WaitIndicator.HasState(KitViewStateVisible));

    Tap({200, Y0 + 40}, 60);
    RunFor(100);
    EXPECT_TRUE(pRow->WaitIndicator.HasState(KitViewStateVisible));
    EXPECT_TRUE(pRow->WaitIndicator.Animate);
    // The dots take the last 80 pixels at the right end of the row.
    EXPECT_EQ(pRow->WaitIndicator.Bounds, EwNewRect(400, 0, 480, 80));
    RunFor(1000);
    EXPECT_TRUE(pRow->WaitIndicator.HasState(KitViewStateVisible)) << "until the data change";

    // The name stays the same and only the strength differs; the new data are what ends the
    // waiting, not the time that has passed.
    pRow->OnSetParameter(accessPoint("Office", 3));
    Settle();
    EXPECT_FALSE(pRow->WaitIndicator.HasState(KitViewStateVisible));
    EXPECT_EQ(pRow->IconImage.FrameNumber, 3);

    // The connection item waits for nothing.
    auto* pItem = AddWidget<ComponentsNetworkListItem>(EwNewRect(0, 300, 480, 380));
    pItem->OnSetParameter1(connection());
    Settle();
    Tap({200, 340}, 60);
    RunFor(100);
    EXPECT_FALSE(pItem->WaitIndicator.HasState(KitViewStateVisible));
}

TEST_F(ComponentsNetworkListItemTest, AnAccessoryEntryNeedsItsTypeAndItsDetails)
{
    auto* pRow = AddWidget<ComponentsAccessoryListItem>(EwNewRect(0, Y0, 480, Y0 + 85));
    Settle();
    // The text and type a row has before any entry is set. The incomplete entries below are
    // recognised by these values staying in place.
    EXPECT_EQ(pRow->SubTitle.FormatString, KitString("Text"));
    EXPECT_EQ(pRow->Caption.Bounds, EwNewRect(76, 10, 480, 45));
    EXPECT_EQ(pRow->SubTitle.Bounds, EwNewRect(76, 48, 480, 76));
    // The line lies on the last pixel row of the 85 high item and starts at 76, in line with the
    // texts.
    EXPECT_EQ(pRow->Separator.Point1, (KitPoint{76, 84}));
    EXPECT_EQ(pRow->Separator.Point2, (KitPoint{465, 84}));

    // Kept by the test: the entries that hold them come and go.
    const KitRef<EnumsE_ACCESSORY_DEVICE_TYPE> pType = KitNew<EnumsE_ACCESSORY_DEVICE_TYPE>();
    pType->SetIDPure(2);
    const KitRef<StructsS_STRING> pDetails = KitNew<StructsS_STRING>();
    pDetails->OnSetString(KitString("SN 4711"));
    struct SCase
    {
        const char* What;
        bool Type;
        bool Details;
    };
    // These cases have to come before the complete entry, because they expect the row still to
    // hold its starting values.
    const SCase aCases[] = {{"no type", false, true}, {"no details", true, false}, {"neither", false, false}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        // A fresh entry for each case, so a part that is left out is really unset and not left
        // over from the case before.
        auto* pEntry = KitNew<StructsS_ACCESSORY_EXPLORER_ENTRY>();
        if (c.Type)
            pEntry->OnSetEntryType(pType);
        if (c.Details)
            pEntry->OnSetItemDetails(pDetails);
        pRow->OnSetParameter(pEntry);
        Settle();
        EXPECT_EQ(pRow->SubTitle.FormatString, KitString("Text"));
        EXPECT_EQ(pRow->DeviceType, 0);
    }
    auto* pEntry = KitNew<StructsS_ACCESSORY_EXPLORER_ENTRY>();
    pEntry->OnSetEntryType(pType);
    pEntry->OnSetItemDetails(pDetails);
    pRow->OnSetParameter(pEntry);
    Settle();
    // The expected caption is taken from the enumeration's own text and escaped like a button's,
    // so the test does not fix the wording.
    EXPECT_EQ(pRow->Caption.FormatString, ComponentsPushButton::EscapeText(pType->GetTextByEnum(2)));
    EXPECT_EQ(pRow->SubTitle.FormatString, KitString("SN\u00A0^4711"));
    EXPECT_EQ(pRow->DeviceType, 2);
    EXPECT_EQ(pRow->IconImage.FrameNumber, 2);
    EXPECT_EQ(pRow->SubTitle.Color, EwGetAutoObject(ConfigsListItemSelectableConfig)->TextColorDisabled);

    // A type the icon strip has no picture for shows the unknown device's.
    const int32_t iFrames = pRow->IconImage.Bitmap->NoOfFrames;
    // Frames count from 0, so iFrames - 1 is the last one with a picture. iFrames, iFrames + 4 and
    // -1 lie outside and fall back to frame 0, while DeviceType keeps the value it was given.
    for (int32_t iType : {iFrames - 1, iFrames, iFrames + 4, -1})
    {
        SCOPED_TRACE(iType);
        pRow->OnSetDeviceType(iType);
        EXPECT_EQ(pRow->DeviceType, iType);
        EXPECT_EQ(pRow->IconImage.FrameNumber, iType == iFrames - 1 ? iType : 0);
    }
}

TEST_F(ComponentsNetworkListItemTest, Gallery)
{
    auto* pItem = addConnectionItem();
    Receive(connection(), Connection(10, 0, "---"));
    Settle();
    // The picture the other two connection looks are compared with; they are not compared with
    // each other.
    const KitPngImage select = Gallery("NetworkListItem-connection-select-network");
    Receive(connection(), Connection(6, 0, "Office"));
    Settle();
    EXPECT_TRUE(Differs(select, Gallery("NetworkListItem-connection-need-auth"), kRow));
    Receive(connection(), Connection(10, 6, "Office"));
    Settle();
    EXPECT_TRUE(Differs(select, Gallery("NetworkListItem-connection-connected"), kRow));
    // Frees the rectangle for the network row, which is placed at the same spot.
    Container()->Remove(pItem);

    auto* pRow = AddWidget<ComponentsNetworkListItem>(kRow);
    pRow->OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
    pRow->OnSetParameter(accessPoint("Office", 2));
    Settle();
    const KitPngImage normal = Gallery("NetworkListItem-normal");
    // Held without a release, so the picture shows the pressed look. The release further down
    // completes the touch and starts the waiting dots for the next picture.
    Press({200, Y0 + 40});
    RunFor(100);
    EXPECT_TRUE(Differs(normal, Gallery("NetworkListItem-pressed"), kRow));
    Release();
    RunFor(100);
    EXPECT_TRUE(Differs(normal, Gallery("NetworkListItem-waiting"), kRow));
    pRow->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("NetworkListItem-disabled"), kRow));
    Container()->Remove(pRow);

    auto* pAccessory = AddWidget<ComponentsAccessoryListItem>(EwNewRect(0, Y0, 480, Y0 + 85));
    auto* pEntry = KitNew<StructsS_ACCESSORY_EXPLORER_ENTRY>();
    auto* pType = KitNew<EnumsE_ACCESSORY_DEVICE_TYPE>();
    pType->SetIDPure(1);
    auto* pDetails = KitNew<StructsS_STRING>();
    pDetails->OnSetString(KitString("SN 4711"));
    pEntry->OnSetEntryType(pType);
    pEntry->OnSetItemDetails(pDetails);
    pAccessory->OnSetParameter(pEntry);
    Settle();
    const KitPngImage accessory = Gallery("AccessoryListItem-normal");
    Press({200, Y0 + 40});
    RunFor(100);
    // kRow is 80 high and this item 85, so the comparison leaves out the lowest five pixel rows,
    // where the separator is.
    EXPECT_TRUE(Differs(accessory, Gallery("AccessoryListItem-pressed"), kRow));
    Release();
    RunFor(100);
    pAccessory->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(accessory, Gallery("AccessoryListItem-disabled"), kRow));
}
}  // namespace
}  // namespace components_network_list_item_test
