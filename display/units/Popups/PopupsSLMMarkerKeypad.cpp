/*
 * Shows the marker buttons a received record asks for, stacked upwards from the bottom of the
 * screen, and sends a trigger record for each press and release. The constructor creates all
 * buttons hidden; UpdateParameterData names and shows them. Each change of visibility is followed
 * by a posted adaptBackground, which fits two background rectangles to the height the outline
 * really fills.
 */
#include "Popups/PopupsSLMMarkerKeypad.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int32_t kOutlineLeft = 10;
constexpr int32_t kOutlineTop = 20;
constexpr int32_t kOutlineRight = 240;
constexpr int32_t kOutlineBottom = 790;
constexpr int32_t kCloseLeft = 340;
// Wrapping rows, filled from the bottom and from the left.
constexpr int32_t kRowsFromTheBottom = 7;
// Where the lower background starts below the content's top when no
// indicator row stands alone.
constexpr int32_t kLowerInset = 45;
constexpr int32_t kVisible = 1;

// Both name tables and Buttons share one index, so entries must be reordered in all three
// together.
const char* const kapszCounts[] = {"SLM_MARKER_BUTTON_1_COUNT", "SLM_MARKER_BUTTON_2_COUNT", "SLM_MARKER_BUTTON_3_COUNT",
                                   "SLM_MARKER_BUTTON_4_COUNT", "SLM_MARKER_BUTTON_5_COUNT", "SLM_MARKER_BUTTON_6_COUNT",
                                   "SLM_MARKER_LVL_COUNT",      "SLM_MARKER_PERIODIC_COUNT"};
const char* const kapszStates[] = {"SLM_MARKER_UI_BUTTON_1_STATUS", "SLM_MARKER_UI_BUTTON_2_STATUS",
                                   "SLM_MARKER_UI_BUTTON_3_STATUS", "SLM_MARKER_UI_BUTTON_4_STATUS",
                                   "SLM_MARKER_UI_BUTTON_5_STATUS", "SLM_MARKER_UI_BUTTON_6_STATUS",
                                   "SLM_MARKER_LVL_STATUS",         "SLM_MARKER_PERIODIC_STATUS"};
}  // namespace

PopupsSLMMarkerKeypad::PopupsSLMMarkerKeypad()
{
    ShadowColor = KitColor{0, 0, 0, 0};
    // Starting bounds only: adaptBackground replaces them as soon as a button is visible.
    TopBackground.OnSetBounds(EwNewRect(kOutlineLeft, 185, kOutlineRight, 255));
    TopBackground.OnSetColor(UTILS_COLOR_REF(ColorItemSelectedBg));
    TopBackground.OnSetFilled(true);
    TopBackground.OnSetEdgeRadius(10);
    TopBackground.OnSetEdges(ALL_CORNERS);
    // Both backgrounds are added ahead of the outline and the buttons, so that these paint over
    // them.
    Add(&TopBackground, 0);
    BottomBackground.OnSetBounds(EwNewRect(kOutlineLeft, 255, kOutlineRight, kOutlineBottom));
    BottomBackground.OnSetColor(UTILS_COLOR_REF(ColorItemSelectedBg));
    BottomBackground.OnSetFilled(true);
    BottomBackground.OnSetEdgeRadius(10);
    BottomBackground.OnSetEdges(ALL_CORNERS);
    Add(&BottomBackground, 0);

    Outline.OnSetBounds(EwNewRect(kOutlineLeft, kOutlineTop, kOutlineRight, kOutlineBottom));
    Outline.OnSetFormation(kRowsFromTheBottom);
    Add(&Outline, 0);
    // The outline stacks in tree order: button 6 lowest, button 1 on top of
    // the manual ones, then the indicator row, level triggered on the left.
    const int32_t aiStackOrder[] = {5, 4, 3, 2, 1, 0, LEVEL_INDICATOR, PERIODIC_INDICATOR};
    for (int32_t i : aiStackOrder)
    {
        ComponentsSLMMarkerButton& button = Buttons[i];
        // A manual button takes the full 230, an indicator 115, so that the two indicators fill
        // one row side by side.
        const int32_t iWidth = i < MANUAL_BUTTONS ? kOutlineRight - kOutlineLeft : (kOutlineRight - kOutlineLeft) / 2;
        const int32_t iHeight = i < MANUAL_BUTTONS ? MANUAL_HEIGHT : INDICATOR_HEIGHT;
        button.OnSetBounds(EwNewRect(0, 0, iWidth, iHeight));
        // Embedded views are placed by the outline, which is why the bounds below start at 0, 0
        // and carry only a size.
        button.OnSetEmbedded(true);
        button.OnSetVisible(false);
        button.OnSetParameter(ParametersObjectByName(kapszCounts[i]));
        button.OnSetParameter1(ParametersObjectByName(kapszStates[i]));
        if (i < MANUAL_BUTTONS)
        {
            // The array index counts from 1 and is sent as it is in the trigger record: the button
            // in slot 2 reports 3.
            button.OnSetArrayIndex(i + 1);
            button.OnPressChanged = KitSlot(this, &PopupsSLMMarkerKeypad::OnButtonAction);
        }
        else
        {
            // Indicators get no press handler, and OnButtonAction turns read-only buttons away as
            // well.
            button.OnSetReadOnly(true);
            button.OnSetLabel(KitString());
            button.OnSetIcon(KitLoadBitmap(ResSLMMarkersTypeIcons));
            button.OnSetIconFrameNumber(i == LEVEL_INDICATOR ? 1 : 2);
        }
        Add(&button, 0);
    }

    CloseButton.OnSetBounds(EwNewRect(kCloseLeft, 0, kCloseLeft + CLOSE_SIZE, CLOSE_SIZE));
    CloseButton.OnSetAppearance(EwGetAutoObject(ConfigsSetMarkerButtonConfig));
    CloseButton.OnSetIcon(KitLoadBitmap(ResPauseButton));
    CloseButton.OnSetIconFrameNumber(1);
    CloseButton.OnSetLabel(KitString());
    CloseButton.OnActivate = KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onCancel);
    Add(&CloseButton, 0);
    Init();
    // Posted rather than called, so that it runs after construction has finished.
    EwPostSignal(KitSlot(this, &PopupsSLMMarkerKeypad::adaptBackground), this);
}

// Restores each button's nominal height. The top edge, left edge and width stay, so only the
// bottom edge can move.
void PopupsSLMMarkerKeypad::Init()
{
    for (int32_t i = 0; i < BUTTONS; ++i)
    {
        const KitRect r = Buttons[i].Bounds;
        const int32_t iHeight = i < MANUAL_BUTTONS ? MANUAL_HEIGHT : INDICATOR_HEIGHT;
        Buttons[i].OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point2.X, r.Point1.Y + iHeight));
    }
}

void PopupsSLMMarkerKeypad::UpdateLayout(KitPoint size)
{
    UtilsPopup::UpdateLayout(size);
    // Follows the screen's height but not its width: the lower edge stays CLOSE_BOTTOM_GAP above
    // the bottom, while the left edge is fixed at 340.
    CloseButton.OnSetBounds(EwNewRect(kCloseLeft, size.Y - CLOSE_BOTTOM_GAP - CLOSE_SIZE, kCloseLeft + CLOSE_SIZE,
                                      size.Y - CLOSE_BOTTOM_GAP));
}

void PopupsSLMMarkerKeypad::UpdateParameterData(KitObject* pSender)
{
    UtilsPopup::UpdateParameterData(pSender);
    auto* pInfo = EwCastObject<StructsS_MARKER_UI_BUTTON_PANEL_INFO>(Parameter.get());
    // A parameter of another type changes neither labels nor visibility.
    if (!pInfo)
        return;
    // The record's rows, but never more than the keypad has buttons.
    const int32_t iRows = std::min(pInfo->GetNoOfData(), static_cast<int32_t>(BUTTONS));
    // A record with fewer rows leaves the remaining buttons as they were.
    for (int32_t i = 0; i < iRows; ++i)
    {
        // Names are read for manual buttons only; the indicators keep the empty label from the
        // constructor. A missing name empties the label.
        if (i < MANUAL_BUTTONS)
        {
            KitRef<KitObject> name = pInfo->GetObjectData(i);
            auto* pName = EwCastObject<StructsS_STRING>(name.get());
            Buttons[i].OnSetLabel(pName ? pName->String : KitString());
        }
        // Only 1 shows: any other value from the peer is "not shown".
        Buttons[i].OnSetVisible(pInfo->GetInt32Data_Visible(i) == kVisible);
    }
    // The visible rows may have changed, so the backgrounds need fitting again once this update is
    // through.
    EwPostSignal(KitSlot(this, &PopupsSLMMarkerKeypad::adaptBackground), this);
}

void PopupsSLMMarkerKeypad::OnButtonAction(KitObject* pSender)
{
    auto* pButton = EwCastObject<ComponentsSLMMarkerButton>(pSender);
    if (!pButton || pButton->ReadOnly)
        return;
    StructsS_MARKER_UI_BUTTON_TRIGGER_DATA* pTrigger = EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_TRIGGER_DATA);
    // One record per press or release, not one per field.
    pTrigger->lockSending();
    pTrigger->OnSetIdx(static_cast<uint32_t>(pButton->ArrayIndex));
    KitRef<EnumsE_BOOLEAN> state = KitNew<EnumsE_BOOLEAN>();
    // The handler runs on both edges of a press: 1 reports the button going down, 0 its release.
    state->SetIDPure(pButton->pressed ? 1 : 0);
    pTrigger->OnSetTriggerState(state);
    pTrigger->unlockSending();
    pTrigger->Publish();
}

void PopupsSLMMarkerKeypad::adaptBackground(KitObject*)
{
    // The content area is measured next, so pending changes of visibility must be laid out first.
    Outline.Arrange();
    const KitRect content = Outline.GetContentArea();
    // H is the height of the visible stack and B its lower edge. Rows grow upwards, so every top
    // edge below is counted back from B.
    const int32_t H = content.Point2.Y - content.Point1.Y;
    const int32_t B = Outline.Bounds.Point2.Y;
    const int32_t iLeft = Outline.Bounds.Point1.X;
    const int32_t iRight = Outline.Bounds.Point2.X;
    const bool bAny = H > 0;
    TopBackground.OnSetVisible(bAny);
    BottomBackground.OnSetVisible(bAny);
    // With no visible button there is nothing to fit; the rectangles are hidden and keep their old
    // bounds.
    if (!bAny)
        return;
    const bool bLevel = Buttons[LEVEL_INDICATOR].Visible;
    const bool bPeriodic = Buttons[PERIODIC_INDICATOR].Visible;
    int32_t iTopRight = iRight;
    int32_t iLowerTop = B;
    // True when both indicators show or neither does, so no row is half empty and both rectangles
    // span the full width. With B = 790 and H = 300, if that exceeds INDICATOR_HEIGHT, the upper
    // one starts at 490 and the lower at 535. A stack no higher than an indicator row gives the
    // lower one no height.
    if (bLevel == bPeriodic)
    {
        TopBackground.OnSetEdges(ALL_CORNERS);
        BottomBackground.OnSetEdges(ALL_CORNERS);
        iLowerTop = H > INDICATOR_HEIGHT ? B - (H - kLowerInset) : B;
    }
    else
    {
        // A lone indicator sits in the left half, whichever it is, as rows fill from the left: the
        // right edge moves from 240 to 125.
        iTopRight = iRight - (iRight - iLeft) / 2;
        TopBackground.OnSetEdges(H > MANUAL_HEIGHT ? BOTTOM_CORNERS : ALL_CORNERS);
        BottomBackground.OnSetEdges(ALL_BUT_TOP_RIGHT);
        // The lower rectangle starts exactly where the upper one ends, at B - H +
        // INDICATOR_HEIGHT, so the two join into one stepped shape.
        iLowerTop = B - (H - INDICATOR_HEIGHT);
    }
    TopBackground.OnSetBounds(EwNewRect(iLeft, B - H, iTopRight, B - H + INDICATOR_HEIGHT));
    BottomBackground.OnSetBounds(EwNewRect(iLeft, iLowerTop, iRight, B));
}
