#include "Popups/PopupsFormatStorage.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <charconv>
#include <cmath>

namespace
{
constexpr int32_t kUsb = 1;       // EnumsE_STORAGE_DEVICE_TYPE
constexpr int32_t kSdCard = 2;
constexpr int32_t kNoErrors = 6;  // EnumsE_DISK_DEVICE_STATE
constexpr int32_t kSoftResetFrame = 14;
constexpr double kGibibyte = 1073741824.0;

void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

void setUpEntry(ComponentsEntry& entry, KitRect bounds, const char* pszText)
{
    entry.OnSetBounds(bounds);
    entry.OnSetTextToShow(KitString(pszText));
}

void setUpValue(ComponentsEntry& entry, KitRect bounds)
{
    setUpEntry(entry, bounds, PopupsFormatStorage::UNKNOWN);
    entry.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    entry.OnSetWrapText(false);
    entry.OnSetScrolling(true);
}

void publishAgain(ParameterTypeUint32* pTrigger)
{
    // A trigger: its value carries no meaning, every press must go out.
    pTrigger->Publish();
}
}  // namespace

PopupsFormatStorage::PopupsFormatStorage()
{
    Background.OnSetBounds(EwNewRect(40, 200, 440, 600));
    setUpEntry(DeviceName, EwNewRect(60, 284, 260, 359), UNKNOWN);
    DeviceName.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitleBold));
    Add(&DeviceName, 0);
    setUpEntry(TotalLabel, EwNewRect(60, 360, 175, 390), "Total:");
    Add(&TotalLabel, 0);
    setUpValue(TotalValue, EwNewRect(175, 360, 310, 390));
    Add(&TotalValue, 0);
    setUpEntry(FreeLabel, EwNewRect(60, 399, 175, 429), "Free:");
    Add(&FreeLabel, 0);
    setUpValue(FreeValue, EwNewRect(175, 399, 310, 429));
    Add(&FreeValue, 0);

    TypeSymbol.OnSetBounds(EwNewRect(320, 320, 420, 420));
    TypeSymbol.OnSetBitmap(KitLoadBitmap(ResStorageType));
    TypeSymbol.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    show(TypeSymbol, false);
    Add(&TypeSymbol, 0);
    WarningSymbol.OnSetBounds(EwNewRect(320, 320, 420, 421));
    WarningSymbol.OnSetBitmap(KitLoadBitmap(ResWarning64));
    WarningSymbol.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    show(WarningSymbol, false);
    Add(&WarningSymbol, 0);

    FormatButton.OnSetBounds(EwNewRect(60, 458, 310, 508));
    FormatButton.OnSetLabel(KitString("FORMAT"));
    FormatButton.OnSetEnabled(false);
    FormatButton.OnActivate = KitSlot(this, &PopupsFormatStorage::onFormat);
    Add(&FormatButton, 0);
    SoftResetButton.OnSetBounds(EwNewRect(320, 458, 420, 508));
    SoftResetButton.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsMedium));
    SoftResetButton.OnSetIconFrameNumber(kSoftResetFrame);
    SoftResetButton.OnSetVisible(false);
    SoftResetButton.OnActivate = KitSlot(this, &PopupsFormatStorage::onSoftReset);
    Add(&SoftResetButton, 0);
}

KitString PopupsFormatStorage::SizeText(float fBytes)
{
    if (!std::isfinite(fBytes))
        return KitString(UNKNOWN) + KitString(" GB");
    char ac[32];
    // Not the locale's decimal separator: the texts of the display use the
    // point everywhere.
    const auto result = std::to_chars(ac, ac + sizeof ac - 1, static_cast<double>(fBytes) / kGibibyte,
                                      std::chars_format::fixed, 2);
    *result.ptr = '\0';
    return KitString(ac) + KitString(" GB");
}

void PopupsFormatStorage::UpdateParameterData(KitObject* pSender)
{
    PopupsMediumPopup::UpdateParameterData(pSender);
    auto* pDevice = EwCastObject<StructsS_STORAGE_DEVICE_ITEM>(Parameter.get());
    if (!pDevice)
        return;
    FormatButton.OnSetEnabled(false);
    show(TypeSymbol, false);
    SoftResetButton.OnSetVisible(false);
    show(WarningSymbol, false);
    DeviceName.OnSetTextToShow(KitString(UNKNOWN));

    TotalValue.OnSetTextToShow(SizeText(pDevice->Capacity));
    FreeValue.OnSetTextToShow(SizeText(pDevice->FreeSpace));

    const int32_t iType = pDevice->Type ? pDevice->Type->ID : 0;
    if (iType == kSdCard || iType == kUsb)
    {
        TypeSymbol.OnSetFrameNumber(iType - 1);
        const std::string number = std::to_string(pDevice->DeviceNo);
        DeviceName.OnSetTextToShow(KitString(iType == kSdCard ? "SdCard" : "UsbDrv") + KitString(number.c_str()));
        FormatButton.OnSetEnabled(true);
        show(TypeSymbol, true);
    }
    const int32_t iState = pDevice->DeviceState ? pDevice->DeviceState->ID : 0;
    if (iState != 0 && iState != kNoErrors)
    {
        SoftResetButton.OnSetVisible(true);
        show(WarningSymbol, true);
    }
}

void PopupsFormatStorage::onFormat(KitObject* pSender)
{
    onOk(pSender);
}

void PopupsFormatStorage::onOkDelayed(KitObject* /*pSender*/)
{
    publishAgain(EwGetAutoObject(ParametersSTORAGE_FORMAT_TRIGGER));
}

void PopupsFormatStorage::onSoftReset(KitObject* /*pSender*/)
{
    publishAgain(EwGetAutoObject(ParametersSTORAGE_SOFT_RESET_TRIGGER));
    SoftResetButton.OnSetVisible(false);
}
