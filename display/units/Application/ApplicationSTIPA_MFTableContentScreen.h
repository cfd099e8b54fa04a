#pragma once
// The STIPA modulation-transfer table: one row per octave band from 125 Hz
// to 8 kHz with the band's LZeq, its two modulation-transfer values and the
// band's state ("√" valid, "?" questionable). The structure is built at
// start and on a language change; each STIPA_MF_TABLE_DATA record refills
// it. A rebuild that finds no record yet stays pending and is done at the
// next record.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsTable.h"
#include "Structs/Structs.h"

class ApplicationSTIPA_MFTableContentScreen : public ApplicationMeasFunctionStipaScreen
{
    KIT_CLASS(ApplicationSTIPA_MFTableContentScreen, ApplicationMeasFunctionStipaScreen,
              "Application::STIPA_MFTableContentScreen")
public:
    static constexpr int32_t BAND_COUNT = 7;
    static constexpr int32_t HEADER_HEIGHT = 66;
    static constexpr int32_t ROW_HEIGHT = 53;

    ApplicationSTIPA_MFTableContentScreen();
    ~ApplicationSTIPA_MFTableContentScreen() override;

    void ReInit() override;

    void updateTable(bool bRebuild);
    void RebuildTable(KitObject* pSender);
    void RefillTable(KitObject* pSender);
    void createTableHeader();
    void createTableRow(int32_t iBand);

    ComponentsTable Table;
    // Held: the kit reclaims a parameter object nothing refers to, and its
    // observers with it.
    KitRef<StructsS_STIPA_MF_TABLE> MFTable;
    bool RebuildPending = false;
};
