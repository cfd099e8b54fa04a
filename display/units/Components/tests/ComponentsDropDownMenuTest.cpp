// Drop-down menus on the test clock, through the root: the title's looks
// from the number of choices, its place in the menu, opening once over the
// dimmed screen, a choice written and closed, the unit-scale record written
// and published before the layer goes, the popup instead of the list, and
// a screen message while open.
#include "Components/ComponentsDropDownMenu.h"
#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace components_drop_down_menu_test
{
namespace
{
using namespace displaytest;

// Members 0..iCount-1, "Item n".
class CMenuEnum : public ParameterTypeEnum
{
    KIT_CLASS(CMenuEnum, ParameterTypeEnum, "Test::MenuEnum")
public:
    // No member is hidden, so number, index and row are the same in all tests with this enum. The
    // lookup is cleared after the count is set, so the elements are counted anew.
    void setUp(int32_t iCount)
    {
        NoOfEntries = iCount;
        LookupValid = false;
        GetNoOfValidElements();
    }
    // German: "Punkt n".
    KitString GetTextByEnum(int32_t iId) override
    {
        // The language is read on each call, so the same enum gives another text after
        // KitSetLanguage(). The short text does not depend on it.
        return KitString(KitGetLanguage() == 1 ? "Punkt " : "Item ") + EwNewStringInt(iId, 1, 10);
    }
    KitString GetTextShortByEnum(int32_t iId) override { return KitString("I") + EwNewStringInt(iId, 1, 10); }
    KitString GetTypeByEnum(int32_t /*iId*/) override { return KitString("MEMBER"); }
    int32_t GetNumbersOfValidEntry() override { return GetNoOfValidElements(); }
    bool GetHideByEnum(int32_t /*iId*/) override { return false; }
    bool GetDisableByEnum(int32_t /*iId*/) override { return false; }
    KitString GetEnumName(int32_t iId) override { return GetTextByEnum(iId); }
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < NoOfEntries ? iIndex : -1; }
};

class CHertz final : public TUnitsUnitSet<15>
{
    KIT_CLASS(CHertz, ParameterTypeUnitSet, "Test::Hertz")
};
class CWatt final : public TUnitsUnitSet<16>
{
    KIT_CLASS(CWatt, ParameterTypeUnitSet, "Test::Watt")
};
// Two units are the fewest that still let a title open, since a single choice locks it.
class CTwoUnits final : public TUnitsUnitSet<4, 7>
{
    KIT_CLASS(CTwoUnits, ParameterTypeUnitSet, "Test::TwoUnits")
};

// What the attribute's scale and the layer looked like when the scale
// changed.
class CScaleProbe : public KitObject
{
    KIT_CLASS(CScaleProbe, KitObject, "Test::ScaleProbe")
public:
    // Runs inside the notification of the scale, so it sees the state at the moment of writing.
    // After the choice the layer is gone, and the order of the two steps could no longer be read.
    void changed(KitObject* /*pSender*/)
    {
        Scales.push_back(Attr->UnitScale);
        // The layer has an owner only while it is on the root.
        LayerOnRoot.push_back(Menu->Content->Owner() != nullptr);
    }
    // Both pointers must be set before the observer is attached, as changed() uses them without a
    // check. The test keeps the record and the menu alive for as long as the probe listens.
    StructsS_MEAS_ATTR* Attr = nullptr;
    ComponentsDropDownMenuBase* Menu = nullptr;
    std::vector<int32_t> Scales;
    std::vector<bool> LayerOnRoot;
};

class ComponentsDropDownMenuTest : public WidgetBench
{
protected:
    static constexpr int32_t kPid = 3101;
    // 410 px wide and 60 high. The 40-px title stands in its middle, from 10 to 50 within the
    // menu.
    static constexpr KitRect kMenu{{20, 200}, {430, 260}};

    void SetUp() override
    {
        WidgetBench::SetUp();
        auto* pScreen = AddWidget<ViewsRectangle>(ConfigsScreenSize);
        // White under the layer gives the dimming a known result: 20 percent of 255 is 51.
        pScreen->OnSetColor(KitColor::FromWord(0xFFFFFFFF));
    }

    CMenuEnum* makeEnum(int32_t iCount, int32_t iCurrent, bool bBound = false)
    {
        auto* pEnum = KitNew<CMenuEnum>();
        pEnum->setUp(iCount);
        pEnum->SetIDPure(iCurrent);
        // Without a Pid a choice changes only the enum. Tests that check telegrams pass true.
        if (bBound)
            pEnum->OnSetPid(kPid);
        m_aKeep.push_back(pEnum);
        return pEnum;
    }

    // The Settle() matters: the title's look and EntryCount follow from the parameter only once
    // the pending updates have run. The menu belongs to the container, and callers that loop
    // remove it themselves.
    template <class T>
    T* addMenu(ParameterParameter* pParameter, KitRect bounds = kMenu)
    {
        auto* pMenu = AddWidget<T>(bounds);
        pMenu->OnSetParameter(pParameter);
        Settle();
        return pMenu;
    }

    // The title's middle.
    static KitPoint onTitle(ComponentsDropDownMenuBase* pMenu)
    {
        // The title's extent is relative to the menu, so the menu's corner is added to get a
        // screen point. For kMenu that is 20 + 205 = 225 and 200 + 30 = 230.
        const KitRect t = pMenu->Title.GetExtent();
        const KitPoint at = pMenu->Bounds.Point1;
        return KitPoint{at.X + (t.Point1.X + t.Point2.X) / 2, at.Y + (t.Point1.Y + t.Point2.Y) / 2};
    }
    void tapTitle(ComponentsDropDownMenuBase* pMenu)
    {
        Tap(onTitle(pMenu), 80);
        Settle();
        // Lets the fade of the dimming and the scroll to the current row finish, so that pixels
        // and row positions can be relied on.
        RunFor(300);
    }
    // Judged by where the layer really is, not by the MenuOpen flag, which the tests check
    // separately.
    bool layerOpen(ComponentsDropDownMenuBase* pMenu) const { return pMenu->Content->Owner() == Root(); }
    ComponentsDropDownList* listOf(ComponentsDropDownMenuBase* pMenu)
    {
        // The cast gives null if the content is no drop-down list, hence the ASSERT_NE in tests
        // that go on to use it.
        return EwCastObject<ComponentsDropDownList>(pMenu->Content->ListContent.get());
    }
    KitPoint onRow(ComponentsDropDownMenuBase* pMenu, int32_t iRow)
    {
        ComponentsDropDownList* pList = listOf(pMenu);
        // The scroll offset is zero or negative and shifts the rows up, so a row of a scrolled
        // list is hit too, provided it is in view. Unscrolled, the middle of row 3 is 80 + 210 +
        // 35 = 325 px below the window's top.
        return KitPoint{200, pList->Bounds.Point1.Y + 80 + pList->Rows.ScrollOffset + iRow * 70 + 35};
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(ComponentsDropDownMenuTest, TheNumberOfChoicesDecidesWhetherTheTitleOpensLooksLockedOrIsDisabled)
{
    struct SCase
    {
        int32_t iValues;
        bool bReadOnly;
        bool bEnabled;
        bool bLocked;
    };
    // One value leaves nothing to choose, so the title looks locked, as it does when read only. No
    // value at all disables it with the normal look. 300 makes sure a count above 255 still opens.
    const SCase aCases[] = {
        {3, false, true, false}, {1, false, false, true}, {0, false, false, false},
        {3, true, false, true},  {300, false, true, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.iValues << " values" << (c.bReadOnly ? ", read only" : ""));
        auto* pMenu = AddWidget<ComponentsDropDownMenuEnum>(kMenu);
        pMenu->OnSetReadOnly(c.bReadOnly);
        pMenu->OnSetParameter(makeEnum(c.iValues, 0));
        Settle();
        EXPECT_EQ(pMenu->Title.HasState(KitViewStateEnabled), c.bEnabled);
        EXPECT_EQ(pMenu->Title.Appearance.get(), c.bLocked
                                                     ? static_cast<ComponentsWidgetConfig*>(
                                                           EwGetAutoObject(ConfigsDropDownMenuConfigLocked))
                                                     : EwGetAutoObject(ConfigsDropDownMenuConfig));
        EXPECT_EQ(pMenu->Title.IconImage.HasState(KitViewStateVisible), c.bEnabled) << "the arrow";
        // The title is tapped in every case, also when disabled, to see that the look and the
        // behaviour agree.
        tapTitle(pMenu);
        EXPECT_EQ(layerOpen(pMenu), c.bEnabled);
        // Also called for the cases in which nothing opened, so closing a closed menu has to do no
        // harm.
        pMenu->CloseMenu(nullptr);
        // The next case puts its menu in the same place and would otherwise share it with this
        // one.
        Container()->Remove(pMenu);
        Settle();
    }
}

TEST_F(ComponentsDropDownMenuTest, ADisabledMenuDisablesItsTitleWithoutTheLockedLook)
{
    // A single value gives the locked look, which is what disabling has to override and enabling
    // has to bring back.
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(1, 0));
    pMenu->OnSetEnabled(false);
    Settle();
    EXPECT_FALSE(pMenu->Title.HasState(KitViewStateEnabled));
    // Disabled by the caller counts before locked by the number of values, so the normal look is
    // used although there is still only one value.
    EXPECT_EQ(pMenu->Title.Appearance.get(), EwGetAutoObject(ConfigsDropDownMenuConfig));
    pMenu->OnSetEnabled(true);
    Settle();
    EXPECT_EQ(pMenu->Title.Appearance.get(), EwGetAutoObject(ConfigsDropDownMenuConfigLocked));
}

TEST_F(ComponentsDropDownMenuTest, ATallMenuCentresItsFortyPixelTitleAndALowOneGivesItTheWholeHeight)
{
    struct SCase
    {
        int32_t iHeight;
        int32_t iTop;
        int32_t iBottom;
    };
    // At 60 the spare 20 px are split into 10 above and 10 below. At 51 the spare 11 are halved as
    // integers, so 5 go above and 6 below. At 40 and under there is nothing to split and the title
    // fills the menu.
    const SCase aCases[] = {{60, 10, 50}, {30, 0, 30}, {40, 0, 40}, {51, 5, 45}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iHeight);
        auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(3, 0), EwNewRect(20, 200, 430, 200 + c.iHeight));
        EXPECT_EQ(pMenu->Title.Bounds, EwNewRect(0, c.iTop, 410, c.iBottom));
        Container()->Remove(pMenu);
    }
}

TEST_F(ComponentsDropDownMenuTest, ATapOpensTheListOnceOverTheDimmedScreenAndAChoiceWritesAndCloses)
{
    CMenuEnum* pEnum = makeEnum(4, 1, true);
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(pEnum);
    pMenu->OnSetListTitle(KitString("Weighting"));
    // Adding a bound enum may already have sent something; it is taken away here so that the later
    // checks count only the list's telegrams.
    Sent();
    // The space of "Item 1" turns into a no-break space and the digit gets a caret before it.
    EXPECT_EQ(pMenu->Title.Label.ToUtf8(), "Item\u00A0^1") << "escaped for the marked-up label";
    Render();
    // Taken before the list opens, at a point left of both the menu and the window, so that only
    // the dimming can change it.
    const SRgb white = Rgb(5, 100);

    tapTitle(pMenu);
    ASSERT_TRUE(layerOpen(pMenu));
    // The menu and its title each have a flag of their own; both must follow the layer, on opening
    // and on closing.
    EXPECT_TRUE(pMenu->MenuOpen);
    EXPECT_TRUE(pMenu->Title.menuOpen);
    EXPECT_EQ(Root()->GetIndexOfView(pMenu->Content), Root()->CountViews() - 1) << "the layer lies on top";
    ComponentsDropDownList* pFirst = listOf(pMenu);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->Parameter.get(), pEnum);
    EXPECT_EQ(pFirst->Rows.SelectedItem, 1);
    EXPECT_EQ(pFirst->TitleText.FormatString, KitString("Weighting"));
    Render();
    EXPECT_NE(Rgb(5, 100), white);
    EXPECT_EQ(Rgb(5, 100), (SRgb{51, 51, 51})) << "black at alpha 204 over white";

    // The layer takes every touch, so the title under it cannot be tapped
    // again; asked once more, the open menu keeps its one layer and list.
    const int32_t iViews = Root()->CountViews();
    // With four values the list window starts at about y 220, so this point at y 230 lies in the
    // list's own title bar. It is not a touch outside the window, which would close the list.
    Tap(onTitle(pMenu), 80);
    pMenu->openMenu(nullptr);
    Settle();
    EXPECT_EQ(Root()->CountViews(), iViews);
    EXPECT_EQ(listOf(pMenu), pFirst);
    // Opening, the extra tap and the second openMenu() have sent nothing; only a choice writes.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    Tap(onRow(pMenu, 3), 80);
    Settle();
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPid, le32(3)}}));
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
    EXPECT_FALSE(pMenu->Title.menuOpen);
    EXPECT_EQ(pMenu->Title.Label.ToUtf8(), "Item\u00A0^3");

    // Every opening makes a new list.
    m_Kit.Advance(1000);
    tapTitle(pMenu);
    EXPECT_TRUE(layerOpen(pMenu));
    EXPECT_NE(listOf(pMenu), pFirst);
    // The new list reads the current value when it opens, so it marks the row chosen in the first
    // one.
    EXPECT_EQ(listOf(pMenu)->Rows.SelectedItem, 3);
}

TEST_F(ComponentsDropDownMenuTest, ATouchOutsideTheListClosesWithoutAChoice)
{
    CMenuEnum* pEnum = makeEnum(4, 2, true);
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(pEnum);
    Sent();
    tapTitle(pMenu);
    ASSERT_TRUE(layerOpen(pMenu));
    // With four values the window starts at about y 220, so y 20 is on the dimmed part.
    Tap(KitPoint{240, 20}, 80);
    Settle();
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_EQ(pEnum->ID, 2);
}

TEST_F(ComponentsDropDownMenuTest, AScreenMessageWhileOpenRemovesTheLayerAtOnceAndTheMenuOpensAgain)
{
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(4, 0));
    // The screen has the keys, as on the display.
    Root()->OnSetFocus(Container());
    CoreView* pFocus = Root()->Focus();
    ASSERT_EQ(pFocus, Container());
    tapTitle(pMenu);
    ASSERT_TRUE(layerOpen(pMenu));
    EXPECT_EQ(Root()->Focus(), pMenu->Content.get()) << "the list's keys";
    // A focus change on the same screen.
    Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), Bytes{0, 3, 0, 0, 0, 0, 0, 0});
    // One pass instead of Settle(): the layer has to be gone right after the message, without an
    // animation or a later update.
    Pass();
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
    EXPECT_FALSE(pMenu->Title.menuOpen);
    // The focus is back on the view that had it before the menu opened.
    EXPECT_EQ(Root()->Focus(), pFocus) << "the screen keeps its keys";
    Settle();

    // The close by message has to leave the menu in a state from which a tap opens it again.
    m_Kit.Advance(1000);
    tapTitle(pMenu);
    EXPECT_TRUE(layerOpen(pMenu));
    pMenu->CloseMenu(nullptr);
    Settle();
    // Closed, it no longer listens: another message changes nothing.
    Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), Bytes{0, 4, 0, 0, 0, 0, 0, 0});
    Settle();
    EXPECT_FALSE(layerOpen(pMenu));
}

TEST_F(ComponentsDropDownMenuTest, TheAnswerToTheScreenItOpenedOnLeavesTheListOpenAndAPopupCommandClosesIt)
{
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(4, 0));
    // The page's screen, asked for by the display; the list is tapped open
    // before the service program's answer is back.
    EwGetAutoObject(DeviceDevice)->OnSetScreen(5);
    Settle();
    tapTitle(pMenu);
    ASSERT_TRUE(layerOpen(pMenu));
    // The first byte is the screen, 5, and matches the one asked for, so the menu has no reason to
    // close.
    Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), Bytes{5, 0, 0, 0, 0, 0, 0, 0});
    Settle();
    EXPECT_TRUE(layerOpen(pMenu)) << "the answer replaced nothing";
    EXPECT_TRUE(pMenu->MenuOpen);
    // The same screen with a message window on top of it.
    Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), Bytes{5, 0, 0, 0, 1, 0, 1, 0});
    Settle();
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
}

TEST_F(ComponentsDropDownMenuTest, APopupToOpenInsteadIsAskedForAndNoListOpens)
{
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(4, 0));
    // Deliberately wider than a byte: of 0x12A only the low part 0x2A can appear in the request.
    pMenu->OnSetPopupToOpenIfNotDefault(0x12A);
    Sent();
    tapTitle(pMenu);
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
    // The id is taken as 8 bits.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{0x2A, 1, 0}}));
}

TEST_F(ComponentsDropDownMenuTest, AUnitMenuOffersTheUnitsOfItsSet)
{
    auto* pUnits = KitNew<CTwoUnits>();
    m_aKeep.push_back(pUnits);
    auto* pMenu = addMenu<ComponentsDropDownMenuUnit>(pUnits);
    pMenu->OnSetListTitle(KitString("Unit"));
    EXPECT_EQ(pMenu->EntryCount, 2);
    EXPECT_TRUE(pMenu->Title.HasState(KitViewStateEnabled));
    tapTitle(pMenu);
    ComponentsDropDownList* pList = listOf(pMenu);
    ASSERT_NE(pList, nullptr);
    // The list gets the row class for units, not the enum rows it has by default.
    EXPECT_EQ(pList->ItemClass, ComponentsUnitListItem::Class());
    EXPECT_EQ(pList->TitleText.FormatString, KitString("Unit"));
    Tap(onRow(pMenu, 1), 80);
    Settle();
    // Row and unit index are the same, so the second row gives ID 1.
    EXPECT_EQ(pUnits->ID, 1);
    EXPECT_FALSE(layerOpen(pMenu));
}

// Builds on the menu fixture for its taps and positions and adds a record in place of the enum.
// The choice changes the scale in the record's attribute, and the record as a whole is sent.
class ComponentsDropDownMenuUnitScaleTest : public ComponentsDropDownMenuTest
{
protected:
    // A bound measured value in hertz (scales none and kilo) or watts (pico
    // to kilo), its attribute at no scale.
    StructsS_MEAS_VAL* makeRecord(ParameterTypeUnitSet* pUnit, bool bAttr = true)
    {
        // The fields are filled before the Pid is set, and what binding sends is taken away at the
        // end, so a test starts with a complete record and an empty list of telegrams.
        auto* pRecord = KitNew<StructsS_MEAS_VAL>();
        pRecord->OnSetParamUnit(pUnit);
        pRecord->Value = 2.5f;
        if (bAttr)
        {
            pRecord->Attr = KitNew<StructsS_MEAS_ATTR>();
            // 4 is the entry without a prefix; 5 is kilo. The expected scales in the tests below
            // are counted from here.
            pRecord->Attr->UnitScale = 4;
        }
        pRecord->OnSetPid(kPid);
        m_aKeep.push_back(pRecord);
        Settle();
        Sent();
        return pRecord;
    }
    // Eight bytes: the float's bits in little-endian order, three zeros and the scale last. For
    // 2.5 and scale 5 that is 00 00 20 40 00 00 00 05.
    static Bytes payload(float fValue, uint8_t u8Scale)
    {
        uint32_t u32;
        std::memcpy(&u32, &fValue, 4);
        Bytes bytes = le32(u32);
        for (uint8_t u8 : {uint8_t{0}, uint8_t{0}, uint8_t{0}, u8Scale})
            bytes.push_back(u8);
        return bytes;
    }
};

TEST_F(ComponentsDropDownMenuUnitScaleTest, ChoosingKiloWritesScaleFiveAndPublishesTheRecordBeforeTheLayerCloses)
{
    StructsS_MEAS_VAL* pRecord = makeRecord(KitNew<CHertz>());
    auto* pMenu = addMenu<ComponentsDropDownMenuUnitScale>(pRecord);
    pMenu->OnSetListTitle(KitString("Frequency unit"));
    EXPECT_EQ(pMenu->EntryCount, 2);
    EXPECT_EQ(pMenu->Title.Label, pRecord->getUnitAsString()) << "no prefix before the unit";
    auto* pProbe = KitNew<CScaleProbe>();
    m_aKeep.push_back(pProbe);
    pProbe->Attr = pRecord->Attr;
    pProbe->Menu = pMenu;
    // Attached before the list opens, so that the one write of the scale cannot be missed.
    EwAttachRefObserver(KitSlot(pProbe, &CScaleProbe::changed),
                        KitPropRef<uint8_t>(pRecord->Attr.get(), &StructsS_MEAS_ATTR::OnGetUnitScale));

    tapTitle(pMenu);
    ComponentsDropDownList* pList = listOf(pMenu);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->ItemClass, ComponentsUnitScaleListItem::Class());
    // Hertz offers scales 4 and 5 only, so row 1 is scale 5. Row and scale number differ here,
    // unlike with watts.
    auto* pKilo = EwCastObject<ComponentsUnitScaleListItem>(pList->Rows.GetViewForItem(1));
    ASSERT_NE(pKilo, nullptr);
    EXPECT_EQ(pKilo->Label, KitString("k") + pRecord->getUnitAsString());
    Gallery("ComponentsDropDownMenuUnitScale-open");

    Tap(onRow(pMenu, 1), 80);
    Settle();
    // A single entry means the scale was written once, straight to its new value.
    EXPECT_EQ(pProbe->Scales, (std::vector<int32_t>{5}));
    EXPECT_EQ(pProbe->LayerOnRoot, (std::vector<bool>{true})) << "written while the layer was open";
    // The value stays 2.5 and is not converted; only the last byte has changed. One telegram shows
    // that the record is sent once for a choice.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPid, payload(2.5f, 5)}}));
    EXPECT_FALSE(layerOpen(pMenu));
    EXPECT_FALSE(pMenu->MenuOpen);
    EXPECT_EQ(pMenu->Title.Label, KitString("k") + pRecord->getUnitAsString());
}

TEST_F(ComponentsDropDownMenuUnitScaleTest, OnlyTheScalesOfTheUnitsRangeAreOffered)
{
    StructsS_MEAS_VAL* pRecord = makeRecord(KitNew<CWatt>());
    auto* pMenu = addMenu<ComponentsDropDownMenuUnitScale>(pRecord);
    EXPECT_EQ(pMenu->EntryCount, 6);
    tapTitle(pMenu);
    ComponentsDropDownList* pList = listOf(pMenu);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->Rows.NoOfItems, 6);
    // The range of the watt starts at scale 0, so row and scale number agree and scale 4 is row 4.
    EXPECT_EQ(pList->Rows.SelectedItem, 4) << "no scale, the fifth from pico";
    std::vector<int32_t> aIds;
    for (int32_t i = 0; i < 6; ++i)
        aIds.push_back(pMenu->UnitScale->GetValidIDByIndex(i));
    EXPECT_EQ(aIds, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // A scale outside the range gives -1 instead of the nearest row.
    EXPECT_EQ(pMenu->UnitScale->GetValidIndexByID(6), -1) << "mega is beyond the watt's range";
}

TEST_F(ComponentsDropDownMenuUnitScaleTest, AScaleOutsideTheTableFromThePeerMarksNoRowAndAChoiceStillWrites)
{
    StructsS_MEAS_VAL* pRecord = makeRecord(KitNew<CHertz>());
    // The number of choices comes from the unit and not from the current scale, so the menu still
    // has its two entries with a scale that is in no row.
    pRecord->Attr->UnitScale = 200;
    auto* pMenu = addMenu<ComponentsDropDownMenuUnitScale>(pRecord);
    EXPECT_EQ(pMenu->EntryCount, 2);
    tapTitle(pMenu);
    ComponentsDropDownList* pList = listOf(pMenu);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->Rows.Focus(), nullptr);
    // Row 0 of hertz is scale 4, so the choice replaces the 200 with a value from the table.
    Tap(onRow(pMenu, 0), 80);
    Settle();
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPid, payload(2.5f, 4)}}));
    EXPECT_FALSE(layerOpen(pMenu));
}

TEST_F(ComponentsDropDownMenuUnitScaleTest, ARecordWithoutAttributeKeepsTheCountAndIsNeverWritten)
{
    StructsS_MEAS_VAL* pWithout = makeRecord(KitNew<CWatt>(), false);
    auto* pMenu = addMenu<ComponentsDropDownMenuUnitScale>(makeRecord(KitNew<CHertz>()));
    ASSERT_EQ(pMenu->EntryCount, 2);
    // With an attribute the watt record would offer six scales. Without one the count stays at the
    // two taken from the hertz record.
    pMenu->OnSetParameter(pWithout);
    Settle();
    EXPECT_EQ(pMenu->EntryCount, 2);
    Sent();
    tapTitle(pMenu);
    // The kept count of two leaves the title enabled, so the list opens and a choice is possible;
    // the test is about that choice having no effect.
    ASSERT_TRUE(layerOpen(pMenu));
    Tap(onRow(pMenu, 1), 80);
    Settle();
    EXPECT_FALSE(layerOpen(pMenu));
    // The missing attribute is not created on the way either.
    EXPECT_FALSE(pWithout->Attr);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());

    // Something else than a record leaves it as it was too.
    pMenu->OnSetParameter(makeEnum(5, 0));
    Settle();
    EXPECT_EQ(pMenu->EntryCount, 2);
}

TEST_F(ComponentsDropDownMenuTest, TheTimerFormKeepsItsTitleOpenWithoutParameterAndShowsTheTimeBeside)
{
    auto* pMenu = AddWidget<ComponentsDropDownMenuWithTimerTitle>(kMenu);
    Settle();
    // A count above one keeps the title enabled although no parameter is set.
    EXPECT_EQ(pMenu->EntryCount, 99);
    EXPECT_TRUE(pMenu->Title.HasState(KitViewStateEnabled));
    EXPECT_EQ(pMenu->Timer.Bounds, EwNewRect(0, 0, 100, 60));
    auto* pTime = KitNew<StructsS_TIMER>();
    m_aKeep.push_back(pTime);
    // The second parameter goes to the timer alone; the list's own parameter is still empty, so
    // the tap below opens nothing.
    pMenu->OnSetParameter1(pTime);
    EXPECT_EQ(pMenu->Timer.Parameter.get(), pTime);
    tapTitle(pMenu);
    EXPECT_FALSE(layerOpen(pMenu)) << "nothing to list";

    pMenu->OnSetParameter(makeEnum(3, 0));
    pMenu->OnSetListTitle(KitString("Interval"));
    Settle();
    // With a real parameter its number of values replaces the 99.
    EXPECT_EQ(pMenu->EntryCount, 3);
    EXPECT_FALSE(pMenu->Title.Parameter) << "the title shows the time only";
    m_Kit.Advance(1000);
    tapTitle(pMenu);
    ASSERT_TRUE(layerOpen(pMenu));
    EXPECT_EQ(listOf(pMenu)->TitleText.FormatString, KitString("Interval"));
    // Disabling reaches the timer beside the title too, here while the list is still open.
    pMenu->OnSetEnabled(false);
    Settle();
    EXPECT_FALSE(pMenu->Timer.HasState(KitViewStateEnabled));
}

TEST_F(ComponentsDropDownMenuTest, TheTitleFollowsAChangeOfLanguageAndCanShowTheShortText)
{
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(4, 2));
    ASSERT_EQ(pMenu->Title.Label.ToUtf8(), "Item\u00A0^2");
    // Nobody sets the parameter again; the title has to fetch its text anew on the change of
    // language alone.
    KitSetLanguage(1);
    Settle();
    EXPECT_EQ(pMenu->Title.Label.ToUtf8(), "Punkt\u00A0^2");
    // The language is global and not part of the menu, so it is set back before the test goes on.
    KitSetLanguage(0);
    Settle();
    pMenu->OnSetuseShortTextInTitle(true);
    // Setting the property is followed by an explicit ReInit() here, which makes the title take
    // its text again.
    pMenu->Title.ReInit();
    Settle();
    EXPECT_EQ(pMenu->Title.Label.ToUtf8(), "I2");
}

TEST_F(ComponentsDropDownMenuTest, Gallery)
{
    auto* pMenu = addMenu<ComponentsDropDownMenuEnum>(makeEnum(4, 1));
    // Placed 40 px below the first menu, so that one picture shows an open title and a locked one
    // side by side.
    auto* pLocked = addMenu<ComponentsDropDownMenuEnum>(makeEnum(1, 0), EwNewRect(20, 300, 430, 360));
    (void)pLocked;
    // A copy, not a reference, because it is compared after further pictures have been taken.
    const KitPngImage closed = Gallery("ComponentsDropDownMenuEnum-closed");
    Gallery("ComponentsDropDownMenuEnum-locked");
    tapTitle(pMenu);
    const KitPngImage& open = Gallery("ComponentsDropDownMenuEnum-open");
    // Only the menu's own area is compared, which the open list window covers in part and the
    // dimming in the rest.
    EXPECT_TRUE(Differs(closed, open, kMenu));
}
}  // namespace
}  // namespace components_drop_down_menu_test
