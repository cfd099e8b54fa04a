#include "Popups/PopupsFrames.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
StructsS_SCREEN_FOCUS_SELECT_POPUP* focusRecord()
{
    return EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
}
}  // namespace

PopupsMediumPopup::PopupsMediumPopup()
{
    Background.OnSetBounds(EwNewRect(30, 280, 450, 530));
}

PopupsBigPopupWithTabMenu::PopupsBigPopupWithTabMenu()
{
    TabMenu.OnSetBounds(EwNewRect(40, 110, 440, 193));
    TabMenu.OnSetAppearance(EwGetAutoObject(ConfigsPopupTabListConfig));
    TabMenu.OnSetOnMenuItemActivate(KitSlot(this, &PopupsBigPopupWithTabMenu::onTabSelected));
    Add(&TabMenu, 0);
}

PopupsBigPopupWithTabMenu::~PopupsBigPopupWithTabMenu()
{
    stopObserving();
}

void PopupsBigPopupWithTabMenu::stopObserving()
{
    if (!m_bObserving)
        return;
    m_bObserving = false;
    EwDetachObjObserver(KitSlot(this, &PopupsBigPopupWithTabMenu::onSFSUpdate), focusRecord(), 0);
}

void PopupsBigPopupWithTabMenu::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopup::onUpdatePopup(pSender);
    if (UtilsPopupData* pData = PopupData)
    {
        TabMenu.SelectedTab = pData->Tab;
        TabMenu.HighlightAndActivateItem();
    }
    if (!m_bObserving)
    {
        m_bObserving = true;
        EwAttachObjObserver(KitSlot(this, &PopupsBigPopupWithTabMenu::onSFSUpdate), focusRecord(), 0);
    }
}

void PopupsBigPopupWithTabMenu::onTabSelected(KitObject*)
{
    StructsS_SCREEN_FOCUS_SELECT_POPUP* pRecord = focusRecord();
    const int32_t iTab = TabMenu.SelectedTab;
    if (iTab < 0 || iTab > 0xFF || pRecord->Focus == iTab)
        return;
    // One record with both changes, not one per field.
    pRecord->lockSending();
    if (!pRecord->Popup)
        pRecord->OnSetPopup(KitNew<StructsS_POPUP>());
    if (pRecord->Popup)
        pRecord->Popup->OnSetCommand(COMMAND_NONE);
    pRecord->OnSetFocus(static_cast<uint8_t>(iTab));
    pRecord->unlockSending();
    pRecord->Publish();
}

void PopupsBigPopupWithTabMenu::onSFSUpdate(KitObject*)
{
    StructsS_SCREEN_FOCUS_SELECT_POPUP* pRecord = focusRecord();
    UtilsPopupData* pData = PopupData;
    if (!pRecord->Popup || !pData || pRecord->Popup->ID != pData->PopupId)
        return;
    if (pRecord->Popup->Command == COMMAND_CLOSE)
    {
        stopObserving();
        return;
    }
    if (pRecord->Focus == TabMenu.SelectedTab || pRecord->Popup->Command != COMMAND_NONE)
        return;
    // A tab the strip does not have selects nothing.
    if (pRecord->Focus >= TabMenu.CountItems())
        return;
    TabMenu.SelectedTab = pRecord->Focus;
    TabMenu.HighlightAndActivateItem();
}

PopupsRollUpPopup::PopupsRollUpPopup()
{
    CenterContent = false;
    Background.OnSetBounds(EwNewRect(0, 500, 480, 800));
    Background.OnSetEdges(22);
    EditLine.OnSetBounds(EwNewRect(0, 510, 480, 550));
    EditLine.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    EditLine.OnSetFont(KitLoadFont(ResFontT3));
    Add(&EditLine, 0);
}

void PopupsRollUpPopup::UpdateLayout(KitPoint size)
{
    UtilsPopupView::UpdateLayout(size);
    // Full width, unlike the centred frames' margins.
    const KitRect panel = Background.Bounds;
    Background.OnSetBounds(EwNewRect(0, panel.Point1.Y, size.X, panel.Point2.Y));
    const KitRect line = EditLine.Bounds;
    EditLine.OnSetBounds(EwNewRect(20, line.Point1.Y, 460, line.Point2.Y));
}

void PopupsRollUpPopup::UpdateViewState(uint32_t u32State)
{
    UtilsPopupView::UpdateViewState(u32State);
    EditLine.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
}

void PopupsRollUpPopup::onFinishedAnimation(KitObject* pSender)
{
    UtilsPopupView::onFinishedAnimation(pSender);
    const KitRect panel = Background.Bounds;
    // A keyboard that grows would otherwise reach below the screen.
    const int32_t iDy = (Bounds.Point2.Y - Bounds.Point1.Y) - panel.Point2.Y;
    if (iDy == 0)
        return;
    Background.OnSetBounds(EwNewRect(panel.Point1.X, panel.Point1.Y + iDy, panel.Point2.X, panel.Point2.Y + iDy));
    const KitRect line = EditLine.Bounds;
    EditLine.OnSetBounds(EwNewRect(line.Point1.X, line.Point1.Y + iDy, line.Point2.X, line.Point2.Y + iDy));
}

PopupsRollDownPopup::PopupsRollDownPopup()
{
    CenterContent = false;
    Background.OnSetBounds(EwNewRect(0, 0, 480, 250));
    Background.OnSetEdges(25);
}

void PopupsRollDownPopup::onCloseMenu(KitObject* pSender)
{
    onExit(pSender);
}

PopupsFullscreenPopup::PopupsFullscreenPopup()
{
    OnSetBounds(ConfigsScreenSize);
    Backdrop.OnSetBounds(ConfigsScreenSize);
    Backdrop.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(&Backdrop, 0);
}

void PopupsFullscreenPopup::UpdateLayout(KitPoint size)
{
    UtilsPopup::UpdateLayout(size);
    Backdrop.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
}
