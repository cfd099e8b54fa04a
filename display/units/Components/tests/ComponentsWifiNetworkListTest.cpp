// The Wi-Fi network list on the widget bench: the service's network list
// arrives through its parameter object, a touched network is published as
// the selected access point, and the touched row waits with dots until the
// list changes.
#include "Components/ComponentsNetworkListItem.h"
#include "Components/ComponentsWifiNetworkList.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_wifi_network_list_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidAccessPointSelected = 118;
// Number of entry slots in a network list record. The record has this many however few networks
// are found; unused slots carry an empty name and strength 0.
constexpr int32_t kCapacity = 30;

void append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes Text(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    // Pads the name with zeros to the fixed width of the field; resize would also cut a longer
    // name to that width.
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// The networks found, all in one page; each with its signal strength.
Bytes Networks(const std::vector<std::pair<std::string, uint32_t>>& networks)
{
    // Pass at most kCapacity networks: the loop writes no entry beyond that, while the count below
    // is taken from the whole vector.
    Bytes bytes;
    for (int32_t r = 0; r < kCapacity; ++r)
    {
        const bool bUsed = r < static_cast<int32_t>(networks.size());
        append(bytes, Text(bUsed ? networks[static_cast<size_t>(r)].first : ""));
        append(bytes, le32(1));
        append(bytes, le32(bUsed ? networks[static_cast<size_t>(r)].second : 0));
    }
    const uint32_t u32Count = static_cast<uint32_t>(networks.size());
    append(bytes, le32(u32Count));
    append(bytes, le32(0));
    // Index of the last network. Three networks end the record with 3, 0, 2; an empty list needs
    // the special case because 0 - 1 wraps to 4294967295 in uint32_t.
    append(bytes, le32(u32Count == 0 ? 0 : u32Count - 1));
    return bytes;
}

class ComponentsWifiNetworkListTest : public WidgetBench
{
protected:
    static constexpr int32_t X0 = 100;
    static constexpr int32_t Y0 = 100;
    // Taken from the widget, so the touch points follow a change of the row height.
    static constexpr int32_t ROW = ComponentsWifiNetworkList::ITEM_HEIGHT;

    ComponentsWifiNetworkList* addList()
    {
        auto* pList = AddWidget<ComponentsWifiNetworkList>(EwNewRect(X0, Y0, X0 + 270, Y0 + 340));
        Settle();
        return pList;
    }
    // Display coordinates of a row's middle, for a list that has not been scrolled. Row 1 lies at
    // y = 100 + ROW + ROW / 2.
    static KitPoint rowMiddle(int32_t i) { return {X0 + 135, Y0 + i * ROW + ROW / 2}; }
    // Looks up the view that currently shows item i. After a new list the test asks again instead
    // of keeping the old pointer, since the row may be shown by another view.
    static ComponentsNetworkListItem* row(ComponentsWifiNetworkList* pList, int32_t i)
    {
        return EwCastObject<ComponentsNetworkListItem>(pList->List.VerticalList.GetViewForItem(i));
    }
    // Sent() hands over what was sent since its last call, so each call here covers just the time
    // since the previous one. Tests call Sent() alone to drop earlier traffic.
    std::vector<SSent> selections()
    {
        std::vector<SSent> result;
        for (const SSent& sent : WithoutRequests(Sent()))
            if (sent.Pid == kPidAccessPointSelected)
                result.push_back(sent);
        return result;
    }
    // Builds the expected message in the layout of one list entry: the padded name and two 32-bit
    // words, both zero.
    static SSent selected(const std::string& strSsid)
    {
        // The selection names the network; its other fields stay empty.
        Bytes payload = Text(strSsid);
        append(payload, le32(0));
        append(payload, le32(0));
        return {kPidAccessPointSelected, payload};
    }
};

TEST_F(ComponentsWifiNetworkListTest, TouchingANetworkSelectsItAndWaitsForTheNextList)
{
    auto* pList = addList();
    Receive(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT), Networks({{"Office", 4}, {"Lab 2", 2}, {"Guest", 1}}));
    Settle();
    ComponentsNetworkListItem* pLab = row(pList, 1);
    ASSERT_TRUE(pLab);
    // The caption is a format string and differs from the plain name: the space becomes a no-break
    // space and a caret stands before the 2. The selection below still carries "Lab 2" unchanged.
    EXPECT_EQ(pLab->Caption.FormatString, KitString("Lab\u00A0^2"));
    // The icon's frame equals the signal strength, here 2; the later list raises it to 3.
    EXPECT_EQ(pLab->IconImage.FrameNumber, 2);
    Sent();

    Tap(rowMiddle(1), 60);
    RunFor(100);
    EXPECT_EQ(selections(), (std::vector<SSent>{selected("Lab 2")}));
    EXPECT_TRUE(pLab->WaitIndicator.HasState(KitViewStateVisible));
    EXPECT_FALSE(row(pList, 0)->WaitIndicator.HasState(KitViewStateVisible));

    // The same network again is asked for again.
    Tap(rowMiddle(1), 60);
    RunFor(100);
    // One message again, not two: the first was already collected above. A row that is still
    // waiting accepts another touch.
    EXPECT_EQ(selections(), (std::vector<SSent>{selected("Lab 2")}));

    // The names stay the same and just the strength of "Lab 2" changes, which is enough to end the
    // waiting.
    Receive(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT), Networks({{"Office", 4}, {"Lab 2", 3}, {"Guest", 1}}));
    Settle();
    ComponentsNetworkListItem* pAfter = row(pList, 1);
    ASSERT_TRUE(pAfter);
    EXPECT_FALSE(pAfter->WaitIndicator.HasState(KitViewStateVisible));
    EXPECT_EQ(pAfter->IconImage.FrameNumber, 3);
}

TEST_F(ComponentsWifiNetworkListTest, ADisabledListSelectsNothing)
{
    auto* pList = addList();
    Receive(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT), Networks({{"Office", 4}, {"Lab 2", 2}}));
    Settle();
    pList->OnSetEnabled(false);
    Settle();
    // Disabling the outer widget has to reach the list inside it, which is what handles the touch.
    EXPECT_FALSE(pList->List.HasState(KitViewStateEnabled));
    Sent();
    Tap(rowMiddle(0), 60);
    RunFor(100);
    EXPECT_TRUE(selections().empty());
    EXPECT_FALSE(row(pList, 0)->WaitIndicator.HasState(KitViewStateVisible));
}

TEST_F(ComponentsWifiNetworkListTest, TheListAndItsPanelFollowTheSize)
{
    auto* pList = addList();
    pList->OnSetBounds(EwNewRect(X0, Y0, X0 + 300, Y0 + 400));
    Settle();
    // Child bounds are relative to the widget, so they start at 0, 0 and take its new size of 300
    // x 400.
    EXPECT_EQ(pList->Panel.Bounds, EwNewRect(0, 0, 300, 400));
    EXPECT_EQ(pList->List.Bounds, EwNewRect(0, 0, 300, 400));
}

TEST_F(ComponentsWifiNetworkListTest, Gallery)
{
    constexpr KitRect kArea{{X0, Y0}, {X0 + 270, Y0 + 340}};
    addList();
    const KitPngImage empty = Gallery("WifiNetworkList-empty");
    Receive(EwGetAutoObject(ParametersNM_WIFI_LIST_CONTENT), Networks({{"Office", 4}, {"Lab 2", 2}, {"Guest", 1}}));
    Settle();
    EXPECT_TRUE(Differs(empty, Gallery("WifiNetworkList-three"), kArea));
    Tap(rowMiddle(1), 60);
    RunFor(100);
    Gallery("WifiNetworkList-waiting");
    // The panel below the rows; the dots at the right of the touched row
    // only.
    EXPECT_EQ(Rgb(X0 + 135, Y0 + 300), RgbOf(EwGetVariantOfColor(ResColorItemSelectedBg)));
    const SRgb text = RgbOf(EwGetVariantOfColor(ResColorScreenText));
    // Searches a square of 50 x 50 pixels, centred 40 pixels from the list's right edge, for the
    // text colour. A search is used because a single pixel could fall between the dots.
    const auto dotsAt = [&](int32_t iRow) {
        const KitPoint c{X0 + 270 - 40, Y0 + iRow * ROW + ROW / 2};
        return ShowsColour(EwNewRect(c.X - 25, c.Y - 25, c.X + 25, c.Y + 25), text);
    };
    EXPECT_TRUE(dotsAt(1));
    EXPECT_FALSE(dotsAt(0));
}
}  // namespace
}  // namespace components_wifi_network_list_test
