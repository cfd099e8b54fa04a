/*
 * Serves menu rows from a plain table and gives each row state a background of its own. A test
 * fills a provider through MakeProvider or NumberedProvider; its overrides then find the entry
 * through at(), by the provider's ID or, for the text, by the identifier passed in. Entries is
 * read on each call, so later changes to the table take effect at the next query. CProbeRowStyle
 * sets the colour constants that tests can compare pixels with.
 */
#pragma once
// What the row, list and menu tests share: a menu provider over a table of
// entries, and a list-item style whose five backgrounds differ, so that a
// pixel tells which state a row shows.
#include "Components/ComponentsListItem.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "WidgetBench.h"

#include <string>
#include <vector>

namespace displaytest
{
struct SMenuEntry
{
    std::string Text;
    int32_t Disable = 0;
    bool Hide = false;
    int32_t Screen = 0;
    int32_t Popup = 0;
    // The same value the provider returns for an identifier outside the table.
    int32_t SubMeasFunction = 4;
};

class CTableProvider : public DeviceMenuProvider
{
    KIT_CLASS(CTableProvider, DeviceMenuProvider, "Test::TableProvider")
public:
    KitString GetTextByEnum(int32_t iId) override
    {
        const SMenuEntry* p = at(iId);
        return p ? KitString::FromUtf8(p->Text) : EnumsNameNotFound();
    }
    int32_t OnGetDisable() override { return at(ID) ? at(ID)->Disable : 0; }
    bool OnGetHide() override { return at(ID) && at(ID)->Hide; }
    int32_t OnGetScreen() override { return at(ID) ? at(ID)->Screen : 0; }
    int32_t OnGetPopup() override { return at(ID) ? at(ID)->Popup : 0; }
    int32_t OnGetSubMeasFunction() override { return at(ID) ? at(ID)->SubMeasFunction : 4; }

    // Gives null for an index outside the table, which the overrides turn into their defaults. The
    // pointer leads into Entries and is valid until the vector changes its size.
    const SMenuEntry* at(int32_t i) const
    {
        return i >= 0 && i < static_cast<int32_t>(Entries.size()) ? &Entries[i] : nullptr;
    }
    std::vector<SMenuEntry> Entries;
};

inline CTableProvider* MakeProvider(std::vector<SMenuEntry> entries)
{
    CTableProvider* p = KitNew<CTableProvider>();
    p->Entries = std::move(entries);
    return p;
}

// Texts run from "Entry 0" to "Entry n-1", so a row's text tells its index. A count of 0 gives an
// empty table.
inline CTableProvider* NumberedProvider(int32_t iCount)
{
    std::vector<SMenuEntry> entries;
    for (int32_t i = 0; i < iCount; ++i)
        entries.push_back({"Entry " + std::to_string(i)});
    return MakeProvider(std::move(entries));
}

inline constexpr KitColor kPressedBg{200, 0, 0, 255};
inline constexpr KitColor kDisabledBg{90, 90, 90, 255};
inline constexpr KitColor kDefaultBg{0, 0, 200, 255};
inline constexpr KitColor kSelectedBg{0, 160, 0, 255};
inline constexpr KitColor kFocusedBg{200, 200, 0, 255};

// Opaque backgrounds of their own for each state; the key as given.
class CProbeRowStyle : public ConfigsListItemConfig
{
    KIT_CLASS(CProbeRowStyle, ConfigsListItemConfig, "Test::ProbeRowStyle")
public:
    void OnStyleChanged(KitObject* pSender) override
    {
        // The base has to run first: whatever it assigns to these fields is then replaced by the
        // probe values.
        ConfigsListItemConfig::OnStyleChanged(pSender);
        BackgroundColorPressed = kPressedBg;
        BackgroundColorDisabled = kDisabledBg;
        BackgroundColorDefault = kDefaultBg;
        BackgroundColorSelected = kSelectedBg;
        BackgroundColorFocused = kFocusedBg;
        TextColorPressed = TextColorDisabled = TextColorDefault = TextColorSelected = TextColorFocused =
            KitColor{255, 255, 255, 255};
        // Key is copied here, so a new value takes effect at the next style change and not when it
        // is set.
        KeyCode = Key;
    }
    int32_t Key = KitKeyEnter;
};
}  // namespace displaytest
