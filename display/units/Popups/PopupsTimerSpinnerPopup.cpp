/*
 * Lays out three spinners with a colon between neighbours and moves a time between them and the
 * parameter's record. UpdateParameterData copies the record into the spinners and onOk copies them
 * back. In between the edit lives in the spinners alone, so a further call of UpdateParameterData
 * replaces what the user has dialled.
 */
#include "Popups/PopupsTimerSpinnerPopup.h"

#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr int32_t kSpinnerTop = 380;
constexpr int32_t kSpinnerBottom = 560;
}  // namespace

PopupsTimerSpinnerPopup::PopupsTimerSpinnerPopup()
{
    Background.OnSetBounds(EwNewRect(40, 280, 440, 638));
    struct SSpinner
    {
        ComponentsNumericalSpinner* pSpinner;
        int32_t iLeft;
        int32_t iMax;
        int32_t iHoldMs;
    };
    for (const SSpinner& s : {SSpinner{&HoursSpinner, 90, 23, 100}, SSpinner{&MinutesSpinner, 200, 59, 50},
                              SSpinner{&SecondsSpinner, 310, 59, 50}})
    {
        // Spinners of 80 px and colons of 30 px join without gaps: 90 to 170, colon to 200,
        // spinner to 280, colon to 310, spinner to 390. A new width has to move the left edges in
        // both loops.
        s.pSpinner->OnSetBounds(EwNewRect(s.iLeft, kSpinnerTop, s.iLeft + 80, kSpinnerBottom));
        s.pSpinner->OnSetMinVal(0);
        s.pSpinner->OnSetMaxVal(s.iMax);
        s.pSpinner->OnSetHoldTimeInterval(s.iHoldMs);
        s.pSpinner->OnSetFont(KitLoadFont(ResFontT1));
        Add(s.pSpinner, 0);
    }
    for (auto [pColon, iLeft] : {std::pair{&HoursColon, 170}, std::pair{&MinutesColon, 280}})
    {
        pColon->OnSetBounds(EwNewRect(iLeft, kSpinnerTop, iLeft + 30, kSpinnerBottom));
        pColon->OnSetString(KitString(":"));
        pColon->OnSetFont(KitLoadFont(ResFontT1));
        pColon->OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
        Add(pColon, 0);
    }
}

void PopupsTimerSpinnerPopup::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    HoursColon.OnSetColor(text);
    MinutesColon.OnSetColor(text);
}

void PopupsTimerSpinnerPopup::UpdateParameterData(KitObject* /*pSender*/)
{
    // Left unlocked: OK's writes go out as they are made.
    auto* pTime = EwCastObject<StructsS_TIMER>(Parameter.get());
    if (!pTime)
        return;
    HoursSpinner.OnSetCurrentVal(pTime->Hours);
    MinutesSpinner.OnSetCurrentVal(pTime->Minutes);
    SecondsSpinner.OnSetCurrentVal(pTime->Seconds);
}

void PopupsTimerSpinnerPopup::onOk(KitObject* pSender)
{
    // The fields are written one by one, hours first: from 10:59:30 to 11:00:30 the record passes
    // through 11:59:30.
    if (auto* pTime = EwCastObject<StructsS_TIMER>(Parameter.get()))
    {
        // The spinners hold their limits; a spinner never set keeps the field.
        for (auto [pSpinner, pfnSet] :
             {std::pair{&HoursSpinner, &StructsS_TIMER::OnSetHours}, std::pair{&MinutesSpinner, &StructsS_TIMER::OnSetMinutes},
              std::pair{&SecondsSpinner, &StructsS_TIMER::OnSetSeconds}})
            if (pSpinner->CurrentVal != ComponentsNumericalSpinner::UNSET)
                (pTime->*pfnSet)(static_cast<uint32_t>(pSpinner->CurrentVal));
    }
    // Comes last, so the record holds the new time when the base confirms; without a time record
    // OK is still passed on.
    PopupsMediumPopup::onOk(pSender);
}
