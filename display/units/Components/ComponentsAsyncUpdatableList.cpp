#include "Components/ComponentsAsyncUpdatableList.h"

#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"

ComponentsAsyncUpdatableList::ComponentsAsyncUpdatableList()
{
    OnSetBounds(ConfigsSettingsContentScreenSize);

    List.OnSetItemHeight(85);
    List.OnSetslideIndex(0);
    List.OnSetBounds(EwNewRect(0, 0, 480, 610));
    List.OnActivate = KitSlot(this, &ComponentsAsyncUpdatableList::onActivate);
    List.OnLongPress = KitSlot(this, &ComponentsAsyncUpdatableList::onLongPress);
    Add(&List, 0);
    ItemClass = List.ItemClass;

    ButtonBar.OnSetBounds(EwNewRect(0, 610, 480, 700));
    ButtonBar.OnSetColor(EwGetVariantOfColor(ResColorHeader));
    Add(&ButtonBar, 0);

    WaitIndicator.OnSetBounds(EwNewRect(317, 647, 387, 703));
    WaitIndicator.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    WaitIndicator.OnSetVisible(false);
    Add(&WaitIndicator, 0);

    UpdateButton.OnSetBounds(EwNewRect(157, 647, 312, 702));
    UpdateButton.OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    UpdateButton.OnSetLabel(StringsTXT_UPDATE.Get());
    // No search during a measurement, a partition, a measurement series, or
    // before the network is up.
    UpdateButton.GlobalState0 = 134;
    UpdateButton.GlobalState1 = 70;
    UpdateButton.GlobalState2 = 66;
    UpdateButton.GlobalState3 = 150;
    UpdateButton.OnActivate = KitSlot(this, &ComponentsAsyncUpdatableList::onUpdate);
    Add(&UpdateButton, 0);

    DisabledCover.OnSetBounds(EwNewRect(168, 372, 313, 420));
    DisabledCover.OnSetAppearance(EwGetAutoObject(ConfigsNoBackgroundB1));
    DisabledCover.OnSetVisible(false);
    Add(&DisabledCover, 0);
}

void ComponentsAsyncUpdatableList::ReInit()
{
    ComponentsGroup::ReInit();
    UpdateButton.OnSetLabel(StringsTXT_UPDATE.Get());
}

void ComponentsAsyncUpdatableList::OnSetDataPageLength(int32_t iLength)
{
    DataPageLength = iLength;
    List.OnSetpageLength(iLength);
}

void ComponentsAsyncUpdatableList::OnSetItemClass(const KitClass* pClass)
{
    ItemClass = pClass;
    List.OnSetItemClass(pClass);
}

void ComponentsAsyncUpdatableList::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    WaitIndicator.OnSetAnimate(false);
    WaitIndicator.OnSetVisible(false);
    UpdateButton.OnSetEnabled(true);
    List.OnSetParameter(Parameter);
}

void ComponentsAsyncUpdatableList::onUpdate(KitObject* /*pSender*/)
{
    auto* pScan = EwCastObject<ParameterTypeUint32>(Parameter1.get());
    if (!pScan)
        return;
    if (pScan->Value != 0)
        pScan->OnSetValue(0);
    else
        pScan->Publish();
    WaitIndicator.OnSetVisible(true);
    WaitIndicator.OnSetAnimate(true);
    UpdateButton.OnSetEnabled(false);
}

void ComponentsAsyncUpdatableList::onActivate(KitObject* pSender)
{
    EwSignal(OnActivate, pSender);
    EwPostSignal(KitSlot(this, &ComponentsAsyncUpdatableList::refresh), this);
}

void ComponentsAsyncUpdatableList::onLongPress(KitObject* pSender)
{
    EwSignal(OnLongPress, pSender);
    EwPostSignal(KitSlot(this, &ComponentsAsyncUpdatableList::refresh), this);
}

void ComponentsAsyncUpdatableList::refresh(KitObject* pSender)
{
    UpdateParameterData(pSender);
}

void ComponentsAsyncUpdatableList::updateEnable(KitObject* pSender)
{
    ComponentsGroup::updateEnable(pSender);
    // Disabled and drawn without a background, the cover shows the list's
    // reason where the user touched it.
    DisabledCover.OnSetEnabled(!disabledByGlobalState);
    DisabledCover.OnSetVisible(!HasState(KitViewStateEnabled));
}

void ComponentsAsyncUpdatableList::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    List.OnSetBounds(EwNewRect(0, 0, size.X, size.Y - BAR_HEIGHT));
    const int32_t iBottom = List.Bounds.Point2.Y;
    DisabledCover.OnSetBounds(List.Bounds);
    ButtonBar.OnSetBounds(EwNewRect(0, iBottom, size.X, size.Y));
    const KitRect button = UpdateButton.Bounds;
    const int32_t iWidth = button.Point2.X - button.Point1.X;
    const int32_t iHeight = button.Point2.Y - button.Point1.Y;
    const int32_t x = size.X / 3;
    const int32_t y = iBottom + (size.Y - iBottom - iHeight) / 2;
    UpdateButton.OnSetBounds(EwNewRect(x, y, x + iWidth, y + iHeight));
    WaitIndicator.OnSetBounds(EwNewRect(x + iWidth, y, x + iWidth + WAIT_WIDTH, y + iHeight));
}
