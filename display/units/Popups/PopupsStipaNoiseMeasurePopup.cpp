#include "Popups/PopupsStipaNoiseMeasurePopup.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"

namespace
{
constexpr int32_t kRunStop = 0;   // EnumsE_ON_UI_RUNSTAT_EVENT
}

PopupsStipaNoiseMeasurePopup::PopupsStipaNoiseMeasurePopup()
{
    StopKeyHandler.Filter = KEY_STOP;
    StopKeyHandler.OnPress = KitSlot(this, &PopupsStipaNoiseMeasurePopup::onCancel);
    StopKeyHandler.OnSetOwner(this);
}

PopupsStipaNoiseMeasurePopup::~PopupsStipaNoiseMeasurePopup()
{
    StopKeyHandler.OnSetOwner(nullptr);
}

void PopupsStipaNoiseMeasurePopup::onCancel(KitObject* /*pSender*/)
{
    // The popup stays: the measurement program closes it once it has
    // stopped. STOP goes out even when the program already holds it, so a
    // stop it missed is asked again.
    EnumsE_ON_UI_RUNSTAT_EVENT* pEvent = EwGetAutoObject(ParametersUI_RUNSTAT_EVENT);
    if (pEvent->ID == kRunStop)
        pEvent->Publish();
    else
        pEvent->OnSetID(kRunStop);
}

void PopupsStipaNoiseMeasurePopup::onMaxReached(KitObject* /*pSender*/) {}

void PopupsStipaNoiseMeasurePopup::onCancelDelayed(KitObject* /*pSender*/) {}
