#pragma once
// A service-fed list with a bar below it whose "Update" button asks the
// service to build the list again (the accessories search): the button
// publishes its parameter and waits, disabled and with the waiting dots
// running, until the next content record arrives. A list disabled by its
// conditions lies under a cover that answers a touch with the reason.
//
// Parameter is the content record, handed on to the inner list; Parameter1
// the uint32 parameter the button publishes (set to 0, or sent again when
// it holds 0).
//
// GUI thread only.

#include "Components/ComponentsList.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsWatingDot.h"

class ComponentsAsyncUpdatableList : public ComponentsGroup
{
    KIT_CLASS(ComponentsAsyncUpdatableList, ComponentsGroup, "Components::AsyncUpdatableList")
public:
    // The bar's height below the list.
    static constexpr int32_t BAR_HEIGHT = 90;
    static constexpr int32_t WAIT_WIDTH = 70;

    ComponentsAsyncUpdatableList();

    void UpdateLayout(KitPoint size) override;
    // The "Update" label follows the language.
    void ReInit() override;
    void updateEnable(KitObject* pSender) override;
    // New content: the wait is over.
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetDataPageLength(int32_t iLength);
    void OnSetItemClass(const KitClass* pClass);

    void onUpdate(KitObject* pSender);
    void onActivate(KitObject* pSender);
    void onLongPress(KitObject* pSender);
    void refresh(KitObject* pSender);

    int32_t DataPageLength = ComponentsList::DEFAULT_PAGE_LENGTH;
    const KitClass* ItemClass = nullptr;
    KitSlot OnActivate;    // sender: the row
    KitSlot OnLongPress;   // sender: the row

    ComponentsList List;
    ViewsRectangle ButtonBar;
    ComponentsWatingDotProperty WaitIndicator;
    ComponentsPushButton UpdateButton;
    ComponentsPushButton DisabledCover;
};
