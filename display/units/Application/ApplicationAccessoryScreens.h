#pragma once
// The accessory pages of the system settings: the list of what the
// measurement program has found, the detail table of one accessory (with a
// compass for a noise locator) and the inputs and outputs of a keypad and
// I/O adapter. The list is paged by the service; choosing an entry tells
// the service which accessory to detail and opens its page; leaving a
// detail page tells it to stop sending details.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsAsyncUpdatableList.h"
#include "Components/ComponentsCompassElevation.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTable.h"

class StructsS_ACCESSORY_DETAILED_DEVICE_INFO;

class ApplicationAccessoriesList : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationAccessoriesList, ApplicationContentScreen, "Application::AccessoriesList")
public:
    static constexpr int32_t DATA_PAGE_LENGTH = 13;

    ApplicationAccessoriesList();

    void UpdateLayout(KitPoint size) override;
    // Reports the chosen entry and opens its page; any other row is ignored.
    void onEntryActivate(KitObject* pItem);

    ComponentsAsyncUpdatableList List;
};

class ApplicationAccessoryDetail : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationAccessoryDetail, ApplicationContentScreen, "Application::AccessoryDetail")
public:
    // What the record's InfoRows hold: a peer's larger count has no rows
    // behind it.
    static constexpr uint32_t MAX_INFO_ROWS = 12;

    ApplicationAccessoryDetail();
    ~ApplicationAccessoryDetail() override;

    void UpdateLayout(KitPoint size) override;
    void onLeaveFunc(KitObject* pSender) override;

    // On every detail record: a new table only when the row count changed,
    // new values always.
    void RefillTable(KitObject* pSender);
    ComponentsTableHeader* createTableHeader();
    ComponentsTableRow* createTableRow(int32_t iIndex);

    KitRef<StructsS_ACCESSORY_DETAILED_DEVICE_INFO> DetailedInfo;
    uint32_t NumberOfRows = 0;

    ComponentsEntryTitle Title;
    ComponentsTable Table;
    ComponentsCompassElevation Compass;

private:
    void placeCompass();
};

class ApplicationAccessoryDigitalIO : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationAccessoryDigitalIO, ApplicationContentScreen, "Application::AccessoryDigitalIO")
public:
    static constexpr int32_t CHANNELS = 4;

    ApplicationAccessoryDigitalIO();
    ~ApplicationAccessoryDigitalIO() override;

    void UpdateLayout(KitPoint size) override;
    void onLeaveFunc(KitObject* pSender) override;
    // Only a keypad and I/O adapter's record changes the page.
    void UpdateUI(KitObject* pSender);

    KitRef<StructsS_ACCESSORY_DETAILED_DEVICE_INFO> DetailedInfo;

    ComponentsEntryTitle Title;
    ComponentsSeparationLine UpperLine;
    ComponentsSeparationLine MiddleLine;
    ComponentsEntryTitle InputsTitle;
    ComponentsEntryTitle OutputsTitle;
    ComponentsGenericToggleButtonForParameter Inputs[CHANNELS];
    ComponentsGenericToggleButtonForParameter Outputs[CHANNELS];
};
