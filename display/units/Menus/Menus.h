#pragma once
// The menu providers: for each menu, tab bar and entry list of the screens,
// the entries by index with their caption, subtitle, target screen, the
// parameter an entry switches in place, the sub measurement function of its
// screen and the global-state bit that disables it. Every provider is a
// table and a one-line class; the accessors answer for the current entry
// (DeviceMenuProvider::ID). An index outside the entries gives the first
// entry's caption and the provider's default screen and sub-function;
// GetTextByEnum gives "Name Not Found" there, which ends the count.

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "kit/Kit.h"

#include <cstdint>

class ParameterParameter;

// The bits that disable entries: 0..31 bits of global-state word A, 32..63
// bits 0..31 of word B.
inline constexpr int8_t kMenusWordB = 32;

struct SMenusEntry
{
    const KitStringConstant* Text = nullptr;
    const KitStringConstant* SubTitle = nullptr;  // null: none
    int8_t Screen = 0;                            // EnumsE_SCREENS; 0 opens none
    int8_t SubMeasFunction = 4;                   // 4 GLOBAL
    // Checked in order, the first set one disables; 0 ends the list (bit 0
    // of word A disables nothing, as 0 means enabled).
    int8_t DisableBits[4] = {};
    const KitStringConstant* DisabledText = nullptr;  // null: none
    // The parameter the entry switches in place; null: none.
    ParameterParameter* (*MenuParameter)() = nullptr;
};

struct SMenusTable
{
    const SMenusEntry* Entries;
    int32_t Count;
    int32_t DefaultScreen;
    int32_t DefaultSubMeasFunction;
};

// The accessors over one table.
class MenusTableProvider : public DeviceMenuProvider
{
    KIT_CLASS(MenusTableProvider, DeviceMenuProvider, "Menus::TableProvider")
public:
    int32_t OnGetDisable() override;
    KitString OnGetText() override;
    int32_t OnGetScreen() override;
    KitString OnGetSubTitleText() override;
    ParameterParameter* OnGetMenuParameter() override;
    KitString GetTextByEnum(int32_t iId) override;
    KitString OnGetDisabledText() override;
    int32_t OnGetSubMeasFunction() override;

protected:
    explicit MenusTableProvider(const SMenusTable& table);

private:
    const SMenusEntry* entry(int32_t iId) const;
    const SMenusTable& m_Table;
};

#define MENUS_PROVIDER(Name, Table)                                                                                    \
    extern const SMenusTable Table;                                                                                    \
    class MenusM_##Name : public MenusTableProvider                                                                    \
    {                                                                                                                  \
        KIT_CLASS(MenusM_##Name, MenusTableProvider, "Menus::M_" #Name)                                                \
                                                                                                                       \
    public:                                                                                                            \
        MenusM_##Name() : MenusTableProvider(Table) {}                                                                 \
    }

// The tab bars of the measurement functions.
MENUS_PROVIDER(TOP_MENU_SLM, kMenusTopMenuSlm);
MENUS_PROVIDER(TOP_MENU_RT, kMenusTopMenuRt);
MENUS_PROVIDER(TOP_MENU_SOUND_INS, kMenusTopMenuSoundIns);
MENUS_PROVIDER(TOP_MENU_STIPA, kMenusTopMenuStipa);
MENUS_PROVIDER(TOP_MENU_NOISE_CURVES, kMenusTopMenuNoiseCurves);
// Overviews and pages of the settings, and the system functions of the
// main menu.
MENUS_PROVIDER(SLM_SETTINGS, kMenusSlmSettings);
MENUS_PROVIDER(SLM_SETTINGS_EVENTS, kMenusSlmSettingsEvents);
MENUS_PROVIDER(MAIN_MENU, kMenusMainMenu);
MENUS_PROVIDER(SYSTEM_SETTINGS_TOP, kMenusSystemSettingsTop);
MENUS_PROVIDER(LAYOUT_SETTINGS, kMenusLayoutSettings);
// The tabs of setting popups.
MENUS_PROVIDER(PANEL_SETTINGS_MENU_TOP, kMenusPanelSettingsMenuTop);
MENUS_PROVIDER(RTA_SETTINGS_LEFT, kMenusRtaSettingsLeft);
MENUS_PROVIDER(RT60_SETTINGS_LEFT, kMenusRt60SettingsLeft);
MENUS_PROVIDER(XT_CHART_SETTINGS_LEFT, kMenusXtChartSettingsLeft);

#undef MENUS_PROVIDER

// The top-menu classes of the measurement functions, as the program's
// wiring hands them to the enumerations (EnumsTopMenuProviderClasses).
SEnumsTopMenuClasses MenusTopMenuClasses();
