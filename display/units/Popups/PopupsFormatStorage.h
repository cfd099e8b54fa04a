#pragma once
// The format popup of a storage device (popup 80): which device is in
// use, its capacity and free space, a button that formats it, and a soft
// reset for a device that reports trouble. The view follows the device
// record while it is open: a card inserted or removed updates it.
//
// GUI thread only.

#include "Components/ComponentsEntry.h"
#include "Components/ComponentsPushButton.h"
#include "Popups/PopupsFrames.h"

class PopupsFormatStorage : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFormatStorage, PopupsMediumPopup, "Popups::FormatStorage")
public:
    static constexpr const char* UNKNOWN = "----";

    PopupsFormatStorage();

    // Bytes as the popup writes them: gibibytes with two decimals and the
    // unit; NaN (unknown) as the dashes and the unit.
    static KitString SizeText(float fBytes);

    void UpdateParameterData(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;
    void onSoftReset(KitObject* pSender);
    void onFormat(KitObject* pSender);

    ComponentsEntry DeviceName;
    ComponentsEntry TotalLabel;
    ComponentsEntry TotalValue;
    ComponentsEntry FreeLabel;
    ComponentsEntry FreeValue;
    ViewsImage TypeSymbol;
    ViewsImage WarningSymbol;
    ComponentsPushButton FormatButton;
    ComponentsPushButton SoftResetButton;
};
