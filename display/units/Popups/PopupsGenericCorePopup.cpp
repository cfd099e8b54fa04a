#include "Popups/PopupsGenericCorePopup.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <algorithm>

namespace
{
// EnumsE_HW_KEY (not the kit key codes of the popup base).
constexpr int32_t HW_KEY_ESC = 1;
constexpr int32_t HW_KEY_OK = 2;
constexpr int32_t BUTTON_EMPTY = 0;
// A measured value in a window: one decimal, as many digits as it needs.
constexpr int8_t MEAS_VALUE_DIGITS = 9;
constexpr int8_t MEAS_VALUE_DECIMALS = 1;
// The only reason a window greys a button: CEM restrictions (bit 14 of
// global state word B) keep a calibration from being applied. The condition
// disables while that bit is set.
constexpr uint32_t CEM_RESTRICTIONS_CONDITION = ((32u + 14u) << 2) | 2u;

int32_t keyOf(EnumsE_POPUP_BUTTON* pButton)
{
    if (!pButton)
        return 0;
    const KitRef<EnumsE_HW_KEY> key = pButton->OnGetHwKey();
    return key ? key->ID : 0;
}

int32_t idOf(EnumsE_POPUP_BUTTON* pButton)
{
    return pButton ? pButton->ID : BUTTON_EMPTY;
}

void setUpText(ComponentsTextView& view, KitRect bounds)
{
    view.OnSetBounds(bounds);
    view.OnSetWrapText(true);
    view.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignTop);
    view.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    view.OnSetFont(KitLoadFont(ResFontT3));
    view.OnSetScriptFont(KitLoadFont(ResFontT6));
    view.ChangeViewState(KitViewStateEmbedded, KitViewStateVisible);
}

int32_t wrappedHeight(ComponentsTextView& view)
{
    if (!view.HasState(KitViewStateVisible) || view.String.IsEmpty())
        return 0;
    const KitRect content = view.GetContentArea();
    return content.Point2.Y - content.Point1.Y;
}
}  // namespace

PopupsGenericCorePopup::PopupsGenericCorePopup()
{
    Background.OnSetBounds(EwNewRect(40, 210, 440, 633));
    // The panel's buttons answer the service program instead of closing.
    Background.OnSetonButton1(KitSlot(this, &PopupsGenericCorePopup::onButton1));
    Background.OnSetonButton2(KitSlot(this, &PopupsGenericCorePopup::onButton2));

    Outline.OnSetBounds(EwNewRect(60, 293, 420, 763));
    Outline.OnSetFormation(1);
    Outline.OnSetSpaceVert(TEXT_SPACING);
    Outline.OnSetScrollOffset(KitPoint{0, 30});
    Add(&Outline, 0);

    setUpText(TextView1, EwNewRect(60, 293, 420, 393));
    TextView1.OnSetReplacement(KitPropRef<KitString>(this, &PopupsGenericCorePopup::OnGetValue1,
                                                     &PopupsGenericCorePopup::OnSetValue1));
    Add(&TextView1, 0);
    setUpText(TextView2, EwNewRect(60, 418, 420, 518));
    TextView2.OnSetReplacement(KitPropRef<KitString>(this, &PopupsGenericCorePopup::OnGetValue2,
                                                     &PopupsGenericCorePopup::OnSetValue2));
    Add(&TextView2, 0);

    for (CoreSlideTouchHandler* pSlider : {&TextSlider1, &TextSlider2})
    {
        pSlider->SlideHorz = false;
        pSlider->OnSetEnabled(false);
        Add(pSlider, 0);
    }
    TextSlider1.OnSlide = KitSlot(this, &PopupsGenericCorePopup::onSlideText1);
    TextSlider2.OnSlide = KitSlot(this, &PopupsGenericCorePopup::onSlideText2);
}

void PopupsGenericCorePopup::onSlideText1(KitObject*)
{
    TextView1.OnSetScrollOffset(KitPoint{0, TextSlider1.Offset.Y});
}

void PopupsGenericCorePopup::onSlideText2(KitObject*)
{
    TextView2.OnSetScrollOffset(KitPoint{0, TextSlider2.Offset.Y});
}

void PopupsGenericCorePopup::fitSlider(CoreSlideTouchHandler& slider, ComponentsTextView& view, int32_t iShown,
                                       int32_t iFull)
{
    const bool bCut = iShown > 0 && iShown < iFull;
    slider.OnSetBounds(view.Bounds);
    slider.MinOffset = KitPoint{0, bCut ? iShown - iFull : 0};
    slider.MaxOffset = KitPoint{0, 0};
    slider.OnSetEnabled(bCut);
    if (!bCut)
    {
        slider.OnSetOffset(KitPoint{0, 0});
        view.OnSetScrollOffset(KitPoint{0, 0});
    }
}

PopupsGenericCorePopup::~PopupsGenericCorePopup()
{
    if (m_bObservingState)
        EwDetachRefObserver(KitSlot(this, &PopupsGenericCorePopup::onGlobalStateChanged), globalStateB());
}

KitPropRef<uint32_t> PopupsGenericCorePopup::globalStateB()
{
    return KitPropRef<uint32_t>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetGlobalStateB);
}

void PopupsGenericCorePopup::onGlobalStateChanged(KitObject*)
{
    UtilsPopupData* pData = PopupData;
    KitRef<EnumsE_POPUP_WINDOW> window = KitNew<EnumsE_POPUP_WINDOW>();
    if (m_bRuleApplied || !pData || !window->GetDisableByEnum(pData->WindowId))
        return;
    ComponentsPushButton* pButton = keyOf(Button1) == HW_KEY_OK   ? &Background.RightButton
                                    : keyOf(Button2) == HW_KEY_OK ? &Background.LeftButton
                                                                  : nullptr;
    if (!pButton)
        return;
    // A condition of the button's own, so that it greys, follows the state
    // from now on and names its reason when touched.
    m_bRuleApplied = true;
    pButton->GlobalStateRefs[0] =
        KitPropRef<uint32_t>(static_cast<ComponentsGroup*>(pButton), &ComponentsGroup::OnGetGlobalState0);
    pButton->GlobalState0 = CEM_RESTRICTIONS_CONDITION;
    pButton->onGlobalStateEvent(this);
}

void PopupsGenericCorePopup::OnSetValue1(KitString value)
{
    if (value == Value1)
        return;
    Value1 = value;
    EwNotifyRefObservers(KitPropRef<KitString>(this, &PopupsGenericCorePopup::OnGetValue1,
                                               &PopupsGenericCorePopup::OnSetValue1));
}

void PopupsGenericCorePopup::OnSetValue2(KitString value)
{
    if (value == Value2)
        return;
    Value2 = value;
    EwNotifyRefObservers(KitPropRef<KitString>(this, &PopupsGenericCorePopup::OnGetValue2,
                                               &PopupsGenericCorePopup::OnSetValue2));
}

void PopupsGenericCorePopup::showText(ComponentsTextView& view, bool bShow)
{
    view.ChangeViewState(bShow ? KitViewStateVisible : 0, bShow ? 0 : KitViewStateVisible);
}

void PopupsGenericCorePopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    // Nothing is edited here: a close must not ask for the shown values again.
    m_bEditsPending = false;
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    TextView1.OnSetFormatString(pData->Text1);
    TextView2.OnSetFormatString(pData->Text2);
    Button1 = pData->Button1;
    Button2 = pData->Button2;

    if (!m_bObservingState)
    {
        m_bObservingState = true;
        EwAttachRefObserver(KitSlot(this, &PopupsGenericCorePopup::onGlobalStateChanged), globalStateB());
    }
    onGlobalStateChanged(this);
    onUpdateValue1(this);
    onUpdateValue2(this);
    showText(TextView1, !pData->Text1.IsEmpty());
    showText(TextView2, !pData->Text2.IsEmpty());
    InvalidateViewState();
}

KitString PopupsGenericCorePopup::valueText(ParameterParameter* pParameter)
{
    if (!pParameter || pParameter == EwGetAutoObject(ParametersUNDEF))
        return KitString();
    if (EwCastObject<StructsS_MEAS_VAL>(pParameter))
        return EwGetAutoObject(UtilsValueHelper)
            ->getValueFromMeasValue(pParameter, 0, MEAS_VALUE_DIGITS, MEAS_VALUE_DECIMALS, true);
    return pParameter->GetValueAsString();
}

void PopupsGenericCorePopup::onUpdateValue1(KitObject*)
{
    OnSetValue1(valueText(Parameter));
    if (!Value1.IsEmpty())
        showText(TextView1, true);
    TextView1.updateString(this);
    EwPostSignal(KitSlot(this, &PopupsGenericCorePopup::Resize), this);
}

void PopupsGenericCorePopup::onUpdateValue2(KitObject*)
{
    OnSetValue2(valueText(Parameter1));
    if (!Value2.IsEmpty())
        showText(TextView2, true);
    TextView2.updateString(this);
    EwPostSignal(KitSlot(this, &PopupsGenericCorePopup::Resize), this);
}

void PopupsGenericCorePopup::UpdateParameterData(KitObject* pSender)
{
    onUpdateValue1(pSender);
}

void PopupsGenericCorePopup::UpdateParameterData1(KitObject* pSender)
{
    onUpdateValue2(pSender);
}

void PopupsGenericCorePopup::Resize(KitObject*)
{
    const int32_t iTitle = ComponentsPopupBackground::TITLE_HEIGHT;
    const int32_t iButtons = ComponentsPopupBackground::BUTTON_HEIGHT;
    const int32_t iSpace = Outline.SpaceVert;
    // The most the texts may take: a value from the peer can be any length.
    const int32_t iMaxPanel = (Bounds.Point2.Y - Bounds.Point1.Y) - 2 * SCREEN_MARGIN;
    const int32_t iMaxTexts = iMaxPanel - iTitle - iButtons - 2 * iSpace;

    int32_t aiHeight[2] = {wrappedHeight(TextView1), wrappedHeight(TextView2)};
    for (int32_t& iHeight : aiHeight)
        if (iHeight > 0)
            iHeight += TEXT_PADDING;
    const int32_t aiFull[2] = {aiHeight[0], aiHeight[1]};
    const bool bBoth = aiHeight[0] > 0 && aiHeight[1] > 0;
    const int32_t iGap = bBoth ? iSpace : 0;
    if (aiHeight[0] + aiHeight[1] + iGap > iMaxTexts)
    {
        // Too long: the shorter text keeps up to half the room, the longer
        // one is cut where its view ends, inside the panel, and scrolls.
        const int32_t iRoom = iMaxTexts - iGap;
        const int32_t iShort = aiHeight[0] <= aiHeight[1] ? 0 : 1;
        aiHeight[iShort] = std::min(aiHeight[iShort], bBoth ? iRoom / 2 : iRoom);
        aiHeight[1 - iShort] = std::max(0, iRoom - aiHeight[iShort]);
    }
    ComponentsTextView* apView[2] = {&TextView1, &TextView2};
    for (int i = 0; i < 2; ++i)
    {
        const KitRect r = apView[i]->Bounds;
        if (aiHeight[i] > 0)
            apView[i]->OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point2.X, r.Point1.Y + aiHeight[i]));
    }
    Outline.Arrange();
    fitSlider(TextSlider1, TextView1, aiHeight[0], aiFull[0]);
    fitSlider(TextSlider2, TextView2, aiHeight[1], aiFull[1]);
    const KitRect content = Outline.GetContentArea();
    const int32_t iContent = content.Point2.Y - content.Point1.Y;
    ChangeHeightTo(iContent + iTitle + iButtons + 2 * iSpace);
}

void PopupsGenericCorePopup::press(int32_t iButton)
{
    EnumsE_POPUP_BUTTON* pButton = iButton == 1 ? Button1.get() : Button2.get();
    UtilsPopupData* pData = PopupData;
    StructsS_POPUP_CONFIRM* pConfirm = EwGetAutoObject(ParametersCONFIRM_POPUP);
    KitRef<EnumsE_POPUP_BUTTON> pressed = KitNew<EnumsE_POPUP_BUTTON>();
    pressed->OnSetID(idOf(pButton));
    // One record with both fields, published once.
    pConfirm->lockSending();
    pConfirm->OnSetButton(pressed);
    pConfirm->OnSetInstance(pData ? static_cast<uint32_t>(pData->Instance) : 0u);
    pConfirm->unlockSending();
    pConfirm->Publish();
    if (pData)
        EwSignal(iButton == 1 ? pData->OnButton1 : pData->OnButton2, this);
}

void PopupsGenericCorePopup::onButton1(KitObject*)
{
    press(1);
}

void PopupsGenericCorePopup::onButton2(KitObject*)
{
    press(2);
}

bool PopupsGenericCorePopup::answers(int32_t iButton, int32_t iKey)
{
    EnumsE_POPUP_BUTTON* pButton = iButton == 1 ? Button1.get() : Button2.get();
    const ComponentsPushButton& view = iButton == 1 ? Background.RightButton : Background.LeftButton;
    return idOf(pButton) != BUTTON_EMPTY && keyOf(pButton) == iKey && view.HasState(KitViewStateEnabled);
}

void PopupsGenericCorePopup::onOk(KitObject*)
{
    if (answers(1, HW_KEY_OK))
        press(1);
    else if (answers(2, HW_KEY_OK))
        press(2);
}

void PopupsGenericCorePopup::onCancel(KitObject*)
{
    if (answers(2, HW_KEY_ESC))
        press(2);
    else if (answers(1, HW_KEY_ESC))
        press(1);
}

void PopupsGenericCorePopup::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    TextView1.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    TextView2.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void PopupsGenericCorePopup::ReInit()
{
    PopupsMediumPopup::ReInit();
    EwPostSignal(KitSlot(this, &PopupsGenericCorePopup::Resize), this);
}
