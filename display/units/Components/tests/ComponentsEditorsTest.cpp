// The popup-opening editors on the test clock, through the root: which
// popup a tap or a long press asks for on the wire, touches that must open
// nothing, the password field's two texts, measured values without their
// unit, the link's underline, and the looks in the gallery.
#include "Components/ComponentsGenericStringEditor.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_editors_test
{
namespace
{
using namespace displaytest;

// The two numbers differ, so a recorded request tells which of the two gestures caused it.
constexpr int32_t kTapPopup = 99;         // DEVICE_NAME_SETTER
constexpr int32_t kLongPressPopup = 74;   // PREFIX_EDITOR
// Condition 134: "Ongoing measurement" disables, device bit 33 (word B bit 1).
constexpr uint32_t kOngoingMeasurement = 134;
// Counted in words of 32 bits, bit 33 is bit 33 - 32 = 1 of the second word, hence the mask 2. It
// goes in as the second argument of ReceiveGlobalState().
constexpr uint32_t kWordBOngoing = 1u << 1;

// Makes a new record on each call, so that no two editors in these tests share a text through a
// common parameter.
StructsS_STRING* textRecord(const char* pszText)
{
    auto* pRecord = KitNew<StructsS_STRING>();
    pRecord->OnSetString(KitString::FromUtf8(pszText));
    return pRecord;
}

class ComponentsEditorsTest : public WidgetBench
{
protected:
    // The field is 200 by 48 pixels, and kInside is its exact centre: (40 + 240) / 2 = 140 and
    // (100 + 148) / 2 = 124.
    static constexpr KitRect kField{{40, 100}, {240, 148}};
    static constexpr KitPoint kInside{140, 124};

    // Both popup numbers are set before the parameter, and the editor has settled when it is
    // returned, so a test can touch it at once.
    ComponentsGenericStringEditor* addStringEditor(const char* pszText = "Frontis-1")
    {
        auto* pEditor = AddWidget<ComponentsGenericStringEditor>(kField);
        pEditor->TapPopup = kTapPopup;
        pEditor->LongPressPopup = kLongPressPopup;
        pEditor->OnSetParameter(textRecord(pszText));
        Settle();
        // Reads and drops what setting up the editor has sent, so that the first popups() of a
        // test sees the test's own gestures only.
        Sent();
        return pEditor;
    }
    // Reading empties the record of sent messages: a second call reports only what came after the
    // first. Keep the result when a step needs it twice.
    std::vector<SPopupRequest> popups() { return PopupRequests(Sent()); }
    // Whether a pixel of the colour lies inside the area of the last render.
    bool shows(KitRect area, SRgb rgb)
    {
        // Point2 is exclusive, and the colour must match exactly. It reads the last picture, so
        // Render() has to come after the last change.
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) == rgb)
                    return true;
        return false;
    }
};

// The order matters here: each popups() call covers just the gesture before it, which is how a
// second request from the same gesture would be noticed.
TEST_F(ComponentsEditorsTest, ATapOpensTheTapPopupOnceAndALongPressOnlyTheLongPressPopup)
{
    ComponentsGenericStringEditor* pEditor = addStringEditor();
    EXPECT_TRUE(pEditor->Label == KitString(u"Frontis-1"));

    Tap(kInside, 80);
    Settle();
    EXPECT_EQ(popups(), (std::vector<SPopupRequest>{{kTapPopup, 1, 0}}));

    // Lets time pass on the test clock so that the press stands apart from the tap before it.
    m_Kit.Advance(1000);
    Press(kInside);
    RunFor(1200);
    // The finger is still down at this point: the long press asks for its popup while held, not on
    // lifting. The check after Release() then makes sure that the lift does not add the tap's
    // popup.
    EXPECT_EQ(popups(), (std::vector<SPopupRequest>{{kLongPressPopup, 1, 0}}));
    Release();
    RunFor(200);
    EXPECT_TRUE(popups().empty());

    // The gesture is over: the next tap is a tap again.
    m_Kit.Advance(1000);
    Tap(kInside, 80);
    Settle();
    EXPECT_EQ(popups(), (std::vector<SPopupRequest>{{kTapPopup, 1, 0}}));
}

// Covers two ways to lose a touch that began inside the field: the finger leaves it sideways, or
// the list behind takes the movement over.
TEST_F(ComponentsEditorsTest, LiftingOutsideOrDraggingIntoAListBehindOpensNothing)
{
    // A scrolling list behind the field takes vertical drags.
    auto* pList = KitNew<CoreSlideTouchHandler>();
    // The list spans the whole area around the field. With SlideHorz off, the sideways move of the
    // first half is not a movement it scrolls by.
    pList->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pList->SlideHorz = false;
    pList->SlideVert = true;
    Container()->Add(pList, 0);
    addStringEditor();

    Press(kInside);
    RunFor(100);
    // x = 300 is beyond the field's right edge at 240 while y stays the same, so the finger lifts
    // outside.
    MoveTo(KitPoint{300, 124});
    Release();
    RunFor(200);
    EXPECT_TRUE(popups().empty());

    m_Kit.Advance(1000);
    Press(kInside);
    // Eleven moves of 10 pixels take the finger from y = 124 to 224, well past the field's lower
    // edge at 148.
    for (int32_t y = 124; y <= 224; y += 10)
        MoveTo(KitPoint{140, y});
    // Back to the starting point before lifting. The lift is therefore inside the field, and its
    // position cannot be what keeps the popup shut; the drag has to be.
    MoveTo(kInside);
    Release();
    RunFor(200);
    EXPECT_TRUE(popups().empty());
}

TEST_F(ComponentsEditorsTest, ADisabledOrReadOnlyEditorOpensNothingAndOnlyTheDisabledOneSaysWhy)
{
    // Both passes run the same touches; they differ in how the editor is blocked and in whether a
    // tooltip explains it.
    for (const bool bDisabled : {true, false})
    {
        SCOPED_TRACE(bDisabled ? "disabled" : "read-only");
        ComponentsGenericStringEditor* pEditor = addStringEditor();
        if (bDisabled)
        {
            pEditor->GlobalState0 = kOngoingMeasurement;
            Settle();
            // The editor is disabled through the device state it listens to, not by a direct call,
            // so this also covers the way from the received word to the view's enabled state.
            ReceiveGlobalState(0, kWordBOngoing);
            ASSERT_FALSE(pEditor->HasState(KitViewStateEnabled));
        }
        else
            pEditor->OnSetReadOnly(true);
        Settle();
        // Tooltips from the set-up would otherwise be taken for an answer to the touches below.
        ClearTooltips();

        m_Kit.Advance(1000);
        // A tap and a long press are both tried before the single check, so neither of the two
        // popups may have been requested.
        Tap(kInside, 80);
        m_Kit.Advance(1000);
        Press(kInside);
        RunFor(1200);
        Release();
        RunFor(200);
        EXPECT_TRUE(popups().empty());
        if (bDisabled)
        {
            ASSERT_FALSE(Tooltips().empty());
            // The tooltip carries the condition's text and appears at the point that was touched.
            EXPECT_EQ(Tooltips().front(), (SShownTooltip{KitString(u"Ongoing measurement"), kInside}));
        }
        else
        {
            EXPECT_TRUE(Tooltips().empty());
            // The bare text: neither face nor outline.
            EXPECT_FALSE(pEditor->Face.HasState(KitViewStateVisible));
            EXPECT_FALSE(pEditor->Outline.HasState(KitViewStateVisible));
            Render();
            // Three pixels inside the left edge the colour equals that at (10, 10), which lies
            // outside the field: the ground shows through.
            EXPECT_EQ(Rgb(kField.Point1.X + 3, kInside.Y), Rgb(10, 10));
            // Leaving read-only must bring the face back, which the same pixel shows by taking the
            // face's colour.
            pEditor->OnSetReadOnly(false);
            Settle();
            Render();
            EXPECT_EQ(Rgb(kField.Point1.X + 3, kInside.Y), RgbOf(EwGetVariantOfColor(ResColorItemSelectedBg)));
        }
        // The editor of the first pass must be gone before the next one is placed on the same
        // spot, and the device state is cleared so that it does not carry over into the read-only
        // pass.
        Container()->CoreGroup::Remove(pEditor);
        ReceiveGlobalState(0, 0);
    }
}

TEST_F(ComponentsEditorsTest, APasswordShowsOnlyWhetherItIsSet)
{
    struct SCase
    {
        std::string Stored;
        const char16_t* pszShown;
        bool bSet;
    };
    // One character, a blank and the longest text all give the same four asterisks, so the caption
    // tells neither the length nor the content.
    const SCase aCases[] = {
        {"secret-77", u"****", true},
        {"x", u"****", true},
        {" ", u"****", true},
        {std::string(115, 'p'), u"****", true},   // as long as the record holds
        {"", u"Set Password", false},
    };
    // Leaves seven pixels out at each side, so the colour search runs from x = 47 to 232 over the
    // full height.
    const KitRect caption{{kField.Point1.X + 7, kField.Point1.Y}, {kField.Point2.X - 7, kField.Point2.Y}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Stored);
        // Capturing starts before the field exists, so that creating it, setting the parameter and
        // rendering are all covered. GoogleTest allows one capture per stream at a time, so each
        // pass has to end its own before the next begins.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        auto* pField = AddWidget<ComponentsEditableTextFieldPassword>(kField);
        pField->OnSetParameter(textRecord(c.Stored.c_str()));
        Settle();
        Render();
        const std::string strOut = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        // As the caption shows it literally.
        EXPECT_TRUE(pField->Label == ComponentsPushButton::EscapeText(KitString(c.pszShown)));
        EXPECT_EQ(pField->PasswordSetted, c.bSet);
        // Searching for an empty text always succeeds, and a single character can turn up in
        // unrelated output, so only the longer passwords are looked for.
        if (c.Stored.size() > 1)
        {
            EXPECT_EQ(strOut.find(c.Stored), std::string::npos) << "the password reached the output";
        }
        // An unset password stands out in red (#F74242), a set one does not.
        EXPECT_EQ(shows(caption, SRgb{0xF7, 0x42, 0x42}), !c.bSet);
        if (c.bSet)
        {
            // Asterisks have no fully covered pixel: the caption's colour.
            EXPECT_EQ(pField->Caption.Color, EwGetAutoObject(ConfigsEditTextButtonConfig)->TextColorDefault);
        }
        Container()->CoreGroup::Remove(pField);
    }
}

// A uint32 parameter fits none of the four editors. What they do with it differs by kind: the two
// text fields ignore it for display, the two value fields fall back to a placeholder.
TEST_F(ComponentsEditorsTest, AParameterOfAnotherClassKeepsTheLabelOrShowsTheNotDefinedText)
{
    // The string editors keep what they showed.
    ComponentsGenericStringEditor* pEditor = addStringEditor("Kept");
    auto* pField = AddWidget<ComponentsEditableTextFieldPassword>(EwNewRect(40, 200, 240, 248));
    // The empty password gives the field a caption of its own first; without it there would be
    // nothing to keep.
    pField->OnSetParameter(textRecord(""));
    Settle();
    auto* pNumber = KitNew<ParameterTypeUint32>();
    pEditor->OnSetParameter(pNumber);
    pField->OnSetParameter(pNumber);
    Settle();
    EXPECT_TRUE(pEditor->Label == KitString(u"Kept"));
    EXPECT_TRUE(pField->Label == ComponentsPushButton::EscapeText(KitString(u"Set Password")));

    // The value editors show the not-defined text.
    auto* pFloat = AddWidget<ComponentsGenericFloatParameterEditor>(EwNewRect(40, 300, 220, 340));
    auto* pMeas = AddWidget<ComponentsGenericMeasValEditor>(EwNewRect(40, 400, 220, 450));
    pFloat->OnSetParameter(pNumber);
    pMeas->OnSetParameter(pNumber);
    Settle();
    EXPECT_TRUE(pFloat->Label == KitString(u"--.-"));
    EXPECT_TRUE(pMeas->Label == KitString(u"--.-"));
}

TEST_F(ComponentsEditorsTest, AMeasuredValueWithoutItsUnitShowsTheNumberWithTheUnitsDecimals)
{
    struct SCase
    {
        KitRef<ParameterTypeUnitSet> pUnits;   // kept over the passes
        float fValue;
        const char16_t* pszWithUnit;
        const char16_t* pszAlone;
    };
    // dB values have one decimal, speech-transmission indices two.
    const SCase aCases[] = {
        {KitNew<UnitsE_UNITSET_DB>(), 94.27f, u"94.3 dB", u"94.3"},
        {KitNew<UnitsE_UNITSET_STI>(), 0.6234f, u"0.62 STI", u"0.62"},
    };
    // For example 94.27 dB is rounded to 94.3 and 0.6234 to 0.62: leaving out the unit must not
    // change the number of decimals.
    for (const SCase& c : aCases)
    {
        const std::string strAlone = KitString(c.pszAlone).ToUtf8();
        SCOPED_TRACE(strAlone);
        auto* pValue = KitNew<StructsS_MEAS_VAL>();
        pValue->OnSetParamUnit(c.pUnits);
        pValue->OnSetValue(c.fValue);
        auto* pEditor = AddWidget<ComponentsGenericMeasValEditor>(EwNewRect(40, 100, 220, 150));
        pEditor->OnSetParameter(pValue);
        Settle();
        EXPECT_TRUE(pEditor->Label == ComponentsPushButton::EscapeText(KitString(c.pszWithUnit)));
        // Switched on an editor that already shows its value, so the label has to be rebuilt
        // without a new parameter.
        pEditor->OnSetDisplayUnit(false);
        Settle();
        EXPECT_TRUE(pEditor->Label == KitString(c.pszAlone));
        // Drawn, in the style's text colour.
        Render();
        // Checks the picture as well as the label, five pixels in from the left and right edges.
        EXPECT_TRUE(shows(EwNewRect(45, 100, 215, 150), RgbOf(EwGetAutoObject(ConfigsEditTextButtonConfig)->TextColorDefault)));
        Container()->CoreGroup::Remove(pEditor);
    }
}

TEST_F(ComponentsEditorsTest, ALinkOpensItsPopupAndDrawsItsUnderlineOnlyWhenAsked)
{
    auto* pLink = AddWidget<ComponentsHyperLinkOpenPopup>(EwNewRect(100, 100, 300, 150));
    pLink->OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
    pLink->OnSetTextToShow(KitString(u"More"));
    pLink->LinkPopup = 20;   // WIFI_MORE
    Settle();
    // Drops what was sent so far, so that only the tap's request is compared below.
    Sent();
    // The text sits at the right; the line runs under the whole link.
    const SRgb line = RgbOf(EwGetAutoObject(ConfigsHyperlinkButtonConfig)->TextColorDefault);
    Render();
    // Taken ten pixels below the link, where nothing of it is drawn.
    const SRgb background = Rgb(100, 160);
    // With equal colours the checks for the line and for its absence could not be told apart.
    ASSERT_NE(line, background);
    // Both points lie five pixels in from an end of the link; the left one is away from the text,
    // so only the line can colour it.
    EXPECT_EQ(Rgb(105, 140), line);
    EXPECT_EQ(Rgb(295, 140), line);

    Tap(KitPoint{250, 120}, 80);
    Settle();
    RunFor(100);
    EXPECT_EQ(popups(), (std::vector<SPopupRequest>{{20, 1, 0}}));

    pLink->OnSetShowBottomLine(false);
    Settle();
    Render();
    // The same two pixels as before fall back to the ground once the line is switched off.
    EXPECT_EQ(Rgb(105, 140), background);
    EXPECT_EQ(Rgb(295, 140), background);
}

TEST_F(ComponentsEditorsTest, Gallery)
{
    // Pairs each widget with the name that its picture gets in the gallery.
    struct SEditor
    {
        const char* pszName;
        ComponentsGroup* pWidget;
    };
    // The five widgets are stacked without overlap, so a difference inside one widget's bounds
    // comes from that widget.
    auto* pString = AddWidget<ComponentsGenericStringEditor>(EwNewRect(20, 20, 240, 68));
    pString->OnSetParameter(textRecord("Frontis-1"));
    auto* pPassword = AddWidget<ComponentsEditableTextFieldPassword>(EwNewRect(20, 100, 240, 148));
    pPassword->OnSetParameter(textRecord(""));
    auto* pFloatValue = KitNew<ParameterTypeFloat>();
    pFloatValue->OnSetValue(12.5f);
    auto* pFloat = AddWidget<ComponentsGenericFloatParameterEditor>(EwNewRect(20, 180, 200, 220));
    pFloat->OnSetParameter(pFloatValue);
    auto* pMeasValue = KitNew<StructsS_MEAS_VAL>();
    pMeasValue->OnSetParamUnit(KitNew<UnitsE_UNITSET_DB>());
    pMeasValue->OnSetValue(94.0f);
    auto* pMeas = AddWidget<ComponentsGenericMeasValEditor>(EwNewRect(20, 260, 200, 310));
    pMeas->OnSetParameter(pMeasValue);
    auto* pLink = AddWidget<ComponentsHyperLinkOpenPopup>(EwNewRect(20, 340, 200, 390));
    pLink->OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
    pLink->OnSetTextToShow(KitString(u"More"));
    const SEditor aEditors[] = {{"GenericStringEditor", pString},
                                {"EditableTextFieldPassword", pPassword},
                                {"GenericFloatParameterEditor", pFloat},
                                {"GenericMeasValEditor", pMeas},
                                {"HyperLinkOpenPopup", pLink}};
    Settle();
    // Held by value, so the picture of the default looks stays unchanged through the renders that
    // follow.
    const KitPngImage normal = Gallery("Editors-default");
    for (const SEditor& e : aEditors)
    {
        SCOPED_TRACE(e.pszName);
        e.pWidget->OnSetEnabled(false);
        Settle();
        EXPECT_TRUE(Differs(normal, Gallery(std::string(e.pszName) + "-disabled"), e.pWidget->Bounds));
        // Enabled again at once, so that each picture has a single disabled widget. The next
        // Settle() applies it.
        e.pWidget->OnSetEnabled(true);
    }
    pPassword->OnSetParameter(textRecord("secret"));
    Settle();
    // The default picture was taken with an empty password, so the caption and its colour must
    // both have changed here.
    EXPECT_TRUE(Differs(normal, Gallery("EditableTextFieldPassword-set"), pPassword->Bounds));
}
}  // namespace
}  // namespace components_editors_test
