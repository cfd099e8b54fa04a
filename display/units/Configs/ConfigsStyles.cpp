/*
 * Fills style objects from their family's setting rows, stops writes to the read-only colours, and
 * defines the shared style instances.
 */
#include "Configs/ConfigsStyles.h"

namespace
{
// The setters are [[noreturn]] too, so control must not come back from here.
[[noreturn]] void ReadOnly()
{
    EwThrow("ERROR: AutoObject property can only be set inside the class definition OnStyleChanged");
}
}  // namespace

void ConfigsApply(ComponentsWidgetConfig* pStyle, const KitClass* pClass, std::span<const SConfigsSetting> settings)
{
    // Rows run in table order, so a later row for the same field wins. For a
    // ConfigsTimerConfigClass object this runs three times over one table:
    // ConfigsPushButtonConfigClass rows, then ConfigsPushButtonConfigText, then its own.
    for (const SConfigsSetting& setting : settings)
        if (setting.Class() == pClass)
            setting.Apply(pStyle);
}

void ConfigsPushButtonConfigClass::OnSetFaceTintDisabled(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsPushButtonConfigClass::OnSetFaceTintDefault(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsListItemConfig::OnSetBackgroundColorPressed(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsListItemConfig::OnSetBackgroundColorDisabled(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsListItemConfig::OnSetBackgroundColorDefault(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsListItemConfig::OnSetBackgroundColorSelected(KitColor /*value*/)
{
    ReadOnly();
}

void ConfigsListItemConfig::OnSetBackgroundColorFocused(KitColor /*value*/)
{
    ReadOnly();
}

// Each loads at its construction (ComponentsWidgetConfig posts it).
#define CONFIGS_DEFINE_INSTANCE(Cls, Instance) const KitAutoObject<Cls> Instance{{#Instance}, nullptr};
// The header's extern declarations, expanded from the same list, give these const objects external
// linkage.
CONFIGS_STYLE_INSTANCES(CONFIGS_DEFINE_INSTANCE)
#undef CONFIGS_DEFINE_INSTANCE
