#include "Popups/PopupsTimerSetPopup.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMarkers.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <cstdio>

namespace
{
// Laid out for the tall panel; the frame centres panel and content again
// whenever the height changes.
constexpr int32_t kPanelTop = (800 - PopupsTimerSetPopup::HEIGHT_WITH_DURATION) / 2;
constexpr int32_t kLeft = 60;
constexpr int32_t kRight = 420;
constexpr int32_t y(int32_t iFromPanelTop) { return kPanelTop + iFromPanelTop; }

// Disabled while a measurement runs, a configuration is active or a
// measurement series is active.
constexpr uint32_t kaDisableConditions[] = {134, 162, 66};

template <class TWidget>
void disableWhileBusy(TWidget& widget)
{
    widget.GlobalState0 = kaDisableConditions[0];
    widget.GlobalState1 = kaDisableConditions[1];
    widget.GlobalState2 = kaDisableConditions[2];
}
}  // namespace

PopupsTimerSetPopup::PopupsTimerSetPopup()
{
    Background.OnSetBounds(EwNewRect(40, kPanelTop, 440, kPanelTop + HEIGHT_WITH_DURATION));

    for (auto [pTitle, pText, iTop] : {std::tuple{&ModeTitle, "Timer Mode ", 93}, std::tuple{&DurationTitle, "Duration", 278}})
    {
        pTitle->OnSetBounds(EwNewRect(kLeft, y(iTop), kRight, y(iTop + 30)));
        pTitle->OnSetString(KitString(pText));
        pTitle->OnSetFont(KitLoadFont(ResFontT3));
        pTitle->OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    }
    Add(&ModeTitle, 0);

    // Three rows of 40 px, 50 px apart: the fourth mode is not offered.
    TimerModeList.OnSetBounds(EwNewRect(kLeft, y(128), kRight, y(268)));
    TimerModeList.OnSetAppearance(EwGetAutoObject(ConfigsRadioButtonConfig));
    disableWhileBusy(TimerModeList);
    Add(&TimerModeList, 0);

    DurationOutline.OnSetBounds(EwNewRect(40, y(273), 440, y(405)));
    Add(&DurationOutline, 0);
    Add(&DurationTitle, 0);
    DurationSlider.OnSetBounds(EwNewRect(kLeft, y(310), kRight, y(350)));
    DurationSlider.OnSetOnChange(KitSlot(this, &PopupsTimerSetPopup::SliderChanged));
    disableWhileBusy(DurationSlider);
    Add(&DurationSlider, 0);
    DurationLine.OnSetBounds(EwNewRect(kLeft, y(353), kRight, y(359)));
    Add(&DurationLine, 0);
    DurationValue.OnSetBounds(EwNewRect(kLeft, y(362), kRight, y(402)));
    DurationValue.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    DurationValue.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Add(&DurationValue, 0);
}

PopupsTimerSetPopup::~PopupsTimerSetPopup()
{
    observeMillis(nullptr);
    // Closed from outside (neither OK nor Cancel): the choice must not stay
    // held back, or its next change would never reach the measurement program.
    if (Choice && Choice->SendingLocked)
        Choice->unlockSending();
}

void PopupsTimerSetPopup::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    ModeTitle.OnSetColor(text);
    DurationTitle.OnSetColor(text);
    DurationLine.OnSetColor(text);
}

void PopupsTimerSetPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    auto* pMode = EwCastObject<EnumsE_TIMER_MODE>(Parameter.get());
    if (!pMode)
        return;
    // "Repeated not synced" stays a mode of the measurement program, but it
    // is no choice here; the lookup is built again without it.
    pMode->OnSetManualHideByID(pMode->ManualHideByID | 1u << MODE_REPEATED);
    TimerModeList.OnSetParameter(pMode);
}

void PopupsTimerSetPopup::UpdateParameterData(KitObject* /*pSender*/)
{
    // The mode is left unlocked: a chosen mode goes out at once.
    auto* pMode = EwCastObject<EnumsE_TIMER_MODE>(Parameter.get());
    if (!pMode)
        return;
    if (pMode->ID < MODE_CONTINUOUS || pMode->ID > MODE_REPEATED_SYNC)
    {
        EwTrace("%s%i%s", "TimerSetPopup: SLM_TIMER_MODE ", pMode->ID, " is no timer mode, kept the last one");
        // The list may have taken the value in this pass already: back to
        // the held mode, and the list marks it again.
        pMode->SetIDPure(m_iMode);
        TimerModeList.UpdateParameterData(this);
        return;
    }
    m_iMode = pMode->ID;

    ParameterTypeEnum* pChoice = pMode->OnGetSlmUiTimerSetParam();
    if (pChoice != Choice.get())
    {
        releaseChoice(Choice, true);
        Choice = pChoice;
        if (pChoice)
            pChoice->lockSending();
        DurationSlider.OnSetParameter(pChoice);
    }
    observeMillis(pMode->OnGetSlmTimerSetParam());
    if (Millis)
        Millis->delayedParamRequest(this);

    const bool bShow = pChoice != nullptr;
    if (bShow)
        onShowSetValue(this);
    else
        onHideSetValue(this);
}

void PopupsTimerSetPopup::releaseChoice(ParameterTypeEnum* pChoice, bool bRestore)
{
    if (!pChoice)
        return;
    pChoice->unlockSending();
    if (bRestore)
        pChoice->delayedParamRequest(nullptr);
}

void PopupsTimerSetPopup::observeMillis(ParameterTypeUint32* pMillis)
{
    if (pMillis == Millis.get())
        return;
    const KitSlot slot(this, &PopupsTimerSetPopup::millisParamUpdated);
    if (Millis)
        EwDetachObjObserver(slot, Millis, 0);
    Millis = pMillis;
    if (pMillis)
    {
        EwAttachObjObserver(slot, pMillis, 0);
        millisParamUpdated(this);
    }
}

void PopupsTimerSetPopup::millisParamUpdated(KitObject* /*pSender*/)
{
    if (Millis)
        DurationValue.OnSetReplaceString(millisToTime(Millis->Value));
}

KitString PopupsTimerSetPopup::millisToTime(uint32_t u32Millis)
{
    const uint32_t u32Seconds = u32Millis / 1000;
    char sz[24];
    std::snprintf(sz, sizeof sz, "%02u:%02u:%02u", u32Seconds / 3600, u32Seconds / 60 % 60, u32Seconds % 60);
    return KitString(sz);
}

void PopupsTimerSetPopup::SliderChanged(KitObject* /*pSender*/)
{
    // The choice as the member's text until the measurement program
    // answers with its duration.
    if (Choice)
        DurationValue.OnSetReplaceString(Choice->GetTextByEnum(Choice->ID));
}

void PopupsTimerSetPopup::showDuration(bool bShow)
{
    DurationOutline.OnSetVisible(bShow);
    if (bShow)
        DurationTitle.ChangeViewState(KitViewStateVisible, 0);
    else
        DurationTitle.ChangeViewState(0, KitViewStateVisible);
    for (ComponentsGroup* pGroup : std::initializer_list<ComponentsGroup*>{&DurationSlider, &DurationLine, &DurationValue})
        pGroup->OnSetVisible(bShow);
}

void PopupsTimerSetPopup::onShowSetValue(KitObject* /*pSender*/)
{
    showDuration(true);
    OnSetFocus(&DurationSlider);
    if (!m_bDurationShown)
        ChangeHeightTo(HEIGHT_WITH_DURATION);
    m_bDurationShown = true;
}

void PopupsTimerSetPopup::onHideSetValue(KitObject* /*pSender*/)
{
    showDuration(false);
    if (m_bDurationShown)
        ChangeHeightTo(HEIGHT_WITHOUT_DURATION);
    m_bDurationShown = false;
}

void PopupsTimerSetPopup::onOkDelayed(KitObject* pSender)
{
    PopupsMediumPopup::onOkDelayed(pSender);
    // After the mode went out once more: the measurement program takes the
    // choice for the mode it now holds.
    if (Choice)
    {
        Choice->unlockSending();
        Choice->Publish();
    }
}

void PopupsTimerSetPopup::onCancelDelayed(KitObject* pSender)
{
    PopupsMediumPopup::onCancelDelayed(pSender);
    releaseChoice(Choice, true);
}
