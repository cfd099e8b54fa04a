/*
 * Binds one content record to two consumers: the entry list pages through it, while the screen
 * itself reads the path and the progress value from it for the bar on top. A tap runs the other
 * way, as the row's index is written into a separate action record and published. The folder is
 * not changed here; what is shown changes when the content record does.
 */
#include "Application/ApplicationMeasurementExplorer.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
constexpr int32_t kOpen = 0;   // EnumsE_EXPLORER_ENTRY_ACTION
constexpr int32_t kTextInset = 15;
}  // namespace

ApplicationMeasurementExplorer::ApplicationMeasurementExplorer()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));

    // 509 pixels of height hold seven whole rows of 65 and part of an eighth, so a full page of 13
    // entries needs scrolling.
    EntryList.OnSetBounds(EwNewRect(0, BAR_HEIGHT, 480, 559));
    EntryList.OnSetLayout(23);
    EntryList.OnSetItemClass(ComponentsFileExplorerItem::Class());
    EntryList.OnSetItemHeight(ITEM_HEIGHT);
    EntryList.OnSetpageLength(PAGE_LENGTH);
    EntryList.OnSetParameter(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT));
    EntryList.OnSetParameter1(EwGetAutoObject(ParametersFILE_EXPLORER_SCROLL_TO_LIST_IDX));
    EntryList.OnActivate = KitSlot(this, &ApplicationMeasurementExplorer::onEntryActivate);
    Add(&EntryList, 0);

    // The next three views share one rectangle, so their order counts: the background, then the
    // progress bar over it, then the text, which has to stay readable above both.
    PathBackground.OnSetBounds(EwNewRect(0, 0, 480, BAR_HEIGHT));
    Add(&PathBackground, 0);
    ProgressBar.OnSetBounds(EwNewRect(0, 0, 480, BAR_HEIGHT));
    ProgressBar.OnSetVisible(false);
    Add(&ProgressBar, 0);
    PathText.OnSetBounds(EwNewRect(kTextInset, 0, 480 - kTextInset, BAR_HEIGHT));
    PathText.OnSetEllipsis(true);
    PathText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    PathText.OnSetFont(KitLoadFont(ResFontT3));
    PathText.OnSetScrolling(true);
    PathText.OnSetFormatString(KitString("---"));
    Add(&PathText, 0);

    OnSetParameter(EwGetAutoObject(ParametersFILE_EXPLORER_CONTENT));
}

void ApplicationMeasurementExplorer::UpdateLayout(KitPoint size)
{
    ApplicationContentScreen::UpdateLayout(size);
    PathBackground.OnSetBounds(EwNewRect(0, 0, size.X, BAR_HEIGHT));
    ProgressBar.OnSetBounds(EwNewRect(0, 0, size.X, BAR_HEIGHT));
    PathText.OnSetBounds(EwNewRect(kTextInset, 0, size.X - kTextInset, BAR_HEIGHT));
    EntryList.OnSetBounds(EwNewRect(0, BAR_HEIGHT, size.X, size.Y));
}

void ApplicationMeasurementExplorer::UpdateViewState(uint32_t u32State)
{
    ApplicationContentScreen::UpdateViewState(u32State);
    PathBackground.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    ProgressBar.OnSetBgColor(EwGetVariantOfColor(ResColorTopBar));
    ProgressBar.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    PathText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
}

void ApplicationMeasurementExplorer::UpdateParameterData(KitObject* /*pSender*/)
{
    // With no record of this type, the path and the bar keep what they last showed.
    auto* pContent = EwCastObject<StructsS_EXPLORER_ENTRIES_LIST>(Parameter.get());
    if (!pContent)
        return;
    if (pContent->ActualPath)
        PathText.OnSetFormatString(pContent->ActualPath->String);
    // Progress counts as running from 1 on: 0 hides the bar and skips its update, while 40 shows
    // it and sets it to 40.
    const bool bBusy = pContent->ProgressBarValue >= 1;
    ProgressBar.OnSetVisible(bBusy);
    if (bBusy)
        ProgressBar.OnSetProgress(pContent->ProgressBarValue);
}

void ApplicationMeasurementExplorer::onEntryActivate(KitObject* pItem)
{
    // A sender of another class and a row with a negative index, which stands for no entry, both
    // end here without a message.
    auto* pEntry = EwCastObject<ComponentsFileExplorerItem>(pItem);
    if (!pEntry || pEntry->ItemIndex < 0)
        return;
    // Composed with sending locked and published once, also when equal to
    // the last: the message is the request.
    StructsS_EXPLORER_ENTRY_ACTION* pAction = EwGetAutoObject(ParametersFILE_EXPLORER_ACTION);
    pAction->lockSending();
    // Activating the row with ItemIndex 4 sends index 4 together with the open action; the check
    // above keeps a negative index from turning into a huge unsigned one.
    pAction->OnSetSelectedEntryIndex(static_cast<uint32_t>(pEntry->ItemIndex));
    KitRef<EnumsE_EXPLORER_ENTRY_ACTION> action = KitNew<EnumsE_EXPLORER_ENTRY_ACTION>();
    if (action)
        action->SetIDPure(kOpen);
    pAction->OnSetAction(action);
    pAction->unlockSending();
    pAction->Publish();
}
