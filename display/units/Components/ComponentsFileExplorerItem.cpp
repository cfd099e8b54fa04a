#include "Components/ComponentsFileExplorerItem.h"

#include "Components/ComponentsVerticalList.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{

// EnumsE_EXPLORER_ENTRY_TYPE
constexpr int32_t kParentDirectory = 2;
// EnumsE_EXPLORER_ENTRY_ACTION
constexpr int32_t kGetMetadata = 6;
// EnumsE_POPUPS
constexpr uint16_t kPopupFileExplorerMore = 84;

constexpr int32_t kAlignLeftBottom = KitTextAlignLeft | KitTextAlignBottom;
constexpr int32_t kAlignLeftTop = KitTextAlignLeft | KitTextAlignTop;
constexpr int32_t kAlignLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;

KitString textOf(StructsS_STRING* pText)
{
    return pText ? pText->String : KitString();
}

ConfigsListItemConfig* listItemStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsListItemConfig>(pStyle);
}

int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}

// The entry index as the records carry it, or false when it names no entry
// of the list holding the row.
bool entryIndex(const CoreView& row, int32_t iIndex, uint32_t& u32Index)
{
    if (iIndex < 0)
        return false;
    for (CoreGroup* pOwner = row.Owner(); pOwner; pOwner = pOwner->Owner())
        if (auto* pList = EwCastObject<ComponentsVerticalList>(pOwner))
        {
            if (iIndex >= pList->NoOfItems)
                return false;
            break;
        }
    u32Index = static_cast<uint32_t>(iIndex);
    return true;
}
}  // namespace

// ComponentsFileExplorerItem

ComponentsFileExplorerItem::ComponentsFileExplorerItem()
{
    Caption.OnSetBounds(EwNewRect(75, 0, 410, 37));
    Caption.OnSetEllipsis(true);
    Caption.OnSetAlignment(kAlignLeftBottom);
    Caption.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Caption.OnSetFont(KitLoadFont(ResFontT3));
    IconImage.OnSetBounds(EwNewRect(20, 0, 70, 50));
    IconImage.OnSetBitmap(KitLoadBitmap(ResFile_Folder));
    IconImage.OnSetFrameNumber(6);

    SubTitle.OnSetBounds(EwNewRect(40, 50, 480, 80));
    SubTitle.OnSetEllipsis(true);
    SubTitle.OnSetWrapText(true);
    SubTitle.OnSetAlignment(kAlignLeftTop);
    SubTitle.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    SubTitle.OnSetFont(KitLoadFont(ResFontT3));
    Add(&SubTitle, 0);

    MoreButton.OnSetBounds(EwNewRect(410, 0, 480, 75));
    MoreButton.OnSetAppearance(EwGetAutoObject(ConfigsMoreButtonConfig));
    MoreButton.OnSetIcon(KitLoadBitmap(ResIcon_TopMenu));
    MoreButton.OnActivate = KitSlot(this, &ComponentsFileExplorerItem::onMorePressed);
    Add(&MoreButton, 0);

    ResumeBadge.OnSetBounds(EwNewRect(54, 56, 76, 78));
    ResumeBadge.OnSetEdgeRadius(10);
    ResumeBadge.OnSetEdges(15);
    ResumeBadge.OnSetColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors),
                                                &UtilsColorsHelperClass::OnGetColorStartBtnFocusedBg,
                                                &UtilsColorsHelperClass::OnSetColorStartBtnFocusedBg));
    ResumeBadge.OnSetVisible(false);
    Add(&ResumeBadge, 0);

    ResumeIcon.OnSetBounds(EwNewRect(46, 62, 68, 84));
    ResumeIcon.OnSetBitmap(KitLoadBitmap(ResResumeIcon35p));
    ResumeIcon.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
    ComponentsShowView(ResumeIcon, false);
    Add(&ResumeIcon, 0);

    OnSetAppearance(EwGetAutoObject(ConfigsFileExplorerItemConfig));
}

void ComponentsFileExplorerItem::UpdateParameterData(KitObject* /*pSender*/)
{
    ComponentsShowView(ResumeIcon, false);
    MoreButton.OnSetVisible(false);
    auto* pEntry = EwCastObject<StructsS_EXPLORER_ENTRY>(Parameter.get());
    if (!pEntry)
        return;
    if (pEntry->EntryType)
    {
        IconImage.OnSetFrameNumber(pEntry->EntryType->ID);
        MoreButton.OnSetVisible(pEntry->EntryType->ID != kParentDirectory);
    }
    if (pEntry->Name)
    {
        m_Name = textOf(pEntry->Name);
        Caption.OnSetFormatString(ComponentsPushButton::EscapeText(m_Name));
    }
    if (pEntry->SubTitle)
    {
        m_SubTitle = textOf(pEntry->SubTitle);
        SubTitle.OnSetString(ComponentsPushButton::EscapeText(m_SubTitle));
    }
    if (pEntry->Resumable)
        ComponentsShowView(ResumeIcon, pEntry->Resumable->ID == 1);
    RequestUpdate(KitViewStatePendingLayout);
    ResumeBadge.OnSetVisible(ResumeIcon.HasState(KitViewStateVisible));
}

void ComponentsFileExplorerItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    IconImage.OnSetBounds(EwNewRect(0, 0, 70, h));
    MoreButton.OnSetBounds(EwNewRect(w - 60, 0, w, h));
    KitRect caption = EwNewRect(IconImage.Bounds.Point2.X, 0, MoreButton.Bounds.Point1.X, h / 2);
    if (m_Name.IsEmpty() || m_SubTitle.IsEmpty())
    {
        const int32_t iTop = IconImage.Bounds.Point1.Y + (heightOf(IconImage.Bounds) - heightOf(caption)) / 2;
        caption = EwNewRect(caption.Point1.X, iTop, caption.Point2.X, iTop + heightOf(caption));
        Caption.OnSetAlignment(kAlignLeftMiddle);
        SubTitle.OnSetAlignment(kAlignLeftMiddle);
    }
    else
    {
        const int32_t iMiddle = IconImage.Bounds.Point1.Y + heightOf(IconImage.Bounds) / 2;
        caption.Point2.Y = iMiddle;
        Caption.OnSetAlignment(kAlignLeftBottom);
        SubTitle.OnSetAlignment(kAlignLeftTop);
    }
    Caption.OnSetBounds(caption);
    SubTitle.OnSetBounds(EwNewRect(caption.Point1.X, caption.Point2.Y, caption.Point2.X, h));

    const KitPoint iconSize{ResumeIcon.Bounds.Point2.X - ResumeIcon.Bounds.Point1.X, heightOf(ResumeIcon.Bounds)};
    const int32_t iRight = IconImage.Bounds.Point2.X - 6;
    const int32_t iBottom = h - 6;
    const KitRect resume = EwNewRect(iRight - iconSize.X, iBottom - iconSize.Y, iRight, iBottom);
    ResumeIcon.OnSetBounds(resume);
    ResumeBadge.OnSetBounds(EwNewRect(resume.Point1.X - 1, resume.Point1.Y, resume.Point2.X - 1, resume.Point2.Y));
}

void ComponentsFileExplorerItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    if (Caption.Font)
        SubTitle.OnSetFont(Caption.Font);
    SubTitle.OnSetColor(Caption.Color);
    ResumeIcon.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
}

void ComponentsFileExplorerItem::onMorePressed(KitObject* /*pSender*/)
{
    uint32_t u32Index = 0;
    if (!entryIndex(*this, ItemIndex, u32Index))
        return;
    // Published even when unchanged: the service takes the message as the
    // request.
    ParameterTypeUint32* pSelected = EwGetAutoObject(ParametersFILE_EXPLORER_SELECTED_IDX);
    pSelected->lockSending();
    pSelected->OnSetValue(u32Index);
    pSelected->unlockSending();
    pSelected->Publish();

    StructsS_EXPLORER_ENTRY_ACTION* pAction = EwGetAutoObject(ParametersFILE_EXPLORER_ACTION);
    pAction->lockSending();
    pAction->OnSetSelectedEntryIndex(u32Index);
    KitRef<EnumsE_EXPLORER_ENTRY_ACTION> action = KitNew<EnumsE_EXPLORER_ENTRY_ACTION>();
    if (action)
        action->SetIDPure(kGetMetadata);
    pAction->OnSetAction(action);
    pAction->unlockSending();
    pAction->Publish();

    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupFileExplorerMore);
}

// ComponentsProjectItem

ComponentsProjectItem::ComponentsProjectItem()
{
    OnSetBounds(EwNewRect(0, 0, 440, 70));
    Caption.OnSetBounds(EwNewRect(70, 0, 440, 70));
    Caption.OnSetFont(KitLoadFont(ResFontT3));
    IconImage.OnSetBounds(EwNewRect(20, 0, 70, 70));
    IconImage.OnSetBitmap(KitLoadBitmap(ResFile_Folder));
}

void ComponentsProjectItem::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pEntry = EwCastObject<StructsS_PROJECT_ENTRY>(Parameter.get());
    if (!pEntry)
        return;
    Caption.OnSetFormatString(ComponentsPushButton::EscapeText(textOf(pEntry->Name)));
    IconImage.OnSetFrameNumber(1);
}

void ComponentsProjectItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    IconImage.OnSetBounds(EwNewRect(20, IconImage.Bounds.Point1.Y, 70, IconImage.Bounds.Point1.Y + size.Y));
    Caption.OnSetBounds(EwNewRect(IconImage.Bounds.Point2.X + 20, 0, size.X, IconImage.Bounds.Point2.Y));
}

void ComponentsProjectItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    const bool bPressed = (TouchHandler.Down && TouchHandler.Inside && !TouchHandler.AutoDeflected) || FlashTimer.Enabled;
    KitColor color = pStyle->TextColorDefault;
    if (bPressed)
        color = bEnabled ? pStyle->TextColorPressed : pStyle->TextColorDisabled;
    else if (!bEnabled)
        color = pStyle->TextColorDisabled;
    else if (Selected)
        color = pStyle->TextColorSelected;
    Caption.OnSetColor(color);
    IconImage.OnSetColor(color);
}

// ComponentsSIImportListItem

ComponentsSIImportListItem::ComponentsSIImportListItem()
{
    OnSetBounds(EwNewRect(0, 0, 480, 70));
    Caption.OnSetBounds(EwNewRect(117, 0, 117, 30));
    Caption.OnSetFont(KitLoadFont(ResFontH3));
    IconImage.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    IconImage.OnSetBitmap(KitLoadBitmap(ResSIMeasType35p));

    SubTitle.OnSetBounds(EwNewRect(76, 45, 480, 69));
    SubTitle.OnSetAlignment(kAlignLeftMiddle);
    SubTitle.OnSetScrolling(true);
    SubTitle.OnSetFont(KitLoadFont(ResFontT5));
    SubTitle.OnSetFormatString(KitString("subp"));
    Add(&SubTitle, 0);

    MeasTypeIcon.OnSetBounds(EwNewRect(0, 0, 75, 75));
    MeasTypeIcon.OnSetBitmap(KitLoadBitmap(ResSIMeasType35p));
    MeasTypeIcon.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    MeasTypeIcon.OnSetFrameNumber(-1);
    Add(&MeasTypeIcon, 0);

    OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
}

void ComponentsSIImportListItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pEntry = EwCastObject<StructsS_SI_IMPORT_ENTRY>(Parameter.get());
    if (!pEntry)
        return;
    Caption.OnSetFormatString(ComponentsPushButton::EscapeText(textOf(pEntry->Name)));
    SubTitle.OnSetFormatString(ComponentsPushButton::EscapeText(textOf(pEntry->SubTitle)));
    MeasTypeIcon.OnSetFrameNumber(pEntry->GetInt32Data(0));
    IconImage.OnSetFrameNumber(pEntry->GetInt32Data(1));
    InvalidateViewState();
}

void ComponentsSIImportListItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    const int32_t iIconHeight = heightOf(IconImage.Bounds);
    IconImage.OnSetBounds(EwNewRect(w - 52, 0, w - 52 + TYPE_ICON_WIDTH, iIconHeight));
    MeasTypeIcon.OnSetBounds(EwNewRect(w - 89, 0, w - 89 + TYPE_ICON_WIDTH, iIconHeight));
    const int32_t iTextRight = MeasTypeIcon.Bounds.Point1.X;
    Caption.OnSetBounds(EwNewRect(20, 9, iTextRight, 9 + 30));
    const int32_t iSubTop = Caption.Bounds.Point2.Y;
    SubTitle.OnSetBounds(EwNewRect(Caption.Bounds.Point1.X, iSubTop, iTextRight, iSubTop + 24));
}

void ComponentsSIImportListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    SubTitle.OnSetColor(pStyle->TextColorDefault);
    Caption.OnSetFont(KitLoadFont(ResFontH4));
}

// ComponentsFileHistoryItem, ComponentsNoiseHistoryItem

namespace
{
void setUpNameRow(ComponentsListItem& row)
{
    row.Caption.OnSetEllipsis(true);
    row.Caption.OnSetWrapText(true);
    row.Caption.OnSetFont(KitLoadFont(ResFontT3));
}
}  // namespace

ComponentsFileHistoryItem::ComponentsFileHistoryItem()
{
    setUpNameRow(*this);
}

void ComponentsFileHistoryItem::UpdateParameterData(KitObject* /*pSender*/)
{
    if (auto* pEntry = EwCastObject<StructsS_FILE_HISTORY_ENTRY>(Parameter.get()))
        Caption.OnSetFormatString(ComponentsPushButton::EscapeText(textOf(pEntry->Name)));
}

ComponentsNoiseHistoryItem::ComponentsNoiseHistoryItem()
{
    setUpNameRow(*this);
}

void ComponentsNoiseHistoryItem::UpdateParameterData(KitObject* /*pSender*/)
{
    if (auto* pEntry = EwCastObject<StructsS_STIPA_AMBIENT_NOISE_ENTRY>(Parameter.get()))
        Caption.OnSetFormatString(ComponentsPushButton::EscapeText(textOf(pEntry->Name)));
}
