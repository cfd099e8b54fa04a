#pragma once
// What the settings-row and settings-menu tests share: a menu provider over
// a table of settings entries, with subtitles, reasons and the parameters
// of on/off entries.
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <string>
#include <vector>

namespace displaytest
{
// Device bit 33 (word B bit 1), condition 134: "Ongoing measurement".
inline constexpr int32_t kOngoingBit = 33;
inline constexpr uint32_t kWordBOngoing = 1u << 1;

struct SSettingsEntry
{
    std::string Text;
    std::string SubTitle;
    std::string DisabledText;
    int32_t Disable = 0;
    bool Hide = false;
    int32_t Screen = 0;
    KitRef<ParameterParameter> MenuParameter;
    KitRef<ParameterParameter> MenuParameter1;
};

class CSettingsProvider : public DeviceMenuProvider
{
    KIT_CLASS(CSettingsProvider, DeviceMenuProvider, "Test::SettingsProvider")
public:
    KitString GetTextByEnum(int32_t iId) override
    {
        const SSettingsEntry* p = at(iId);
        return p ? KitString::FromUtf8(p->Text) : EnumsNameNotFound();
    }
    KitString OnGetSubTitleText() override { return at(ID) ? KitString::FromUtf8(at(ID)->SubTitle) : KitString(); }
    KitString OnGetDisabledText() override
    {
        return at(ID) ? KitString::FromUtf8(at(ID)->DisabledText) : KitString();
    }
    int32_t OnGetDisable() override { return at(ID) ? at(ID)->Disable : 0; }
    bool OnGetHide() override { return at(ID) && at(ID)->Hide; }
    int32_t OnGetScreen() override { return at(ID) ? at(ID)->Screen : 0; }
    ParameterParameter* OnGetMenuParameter() override { return at(ID) ? at(ID)->MenuParameter.get() : nullptr; }
    ParameterParameter* OnGetMenuParameter1() override { return at(ID) ? at(ID)->MenuParameter1.get() : nullptr; }

    const SSettingsEntry* at(int32_t i) const
    {
        return i >= 0 && i < static_cast<int32_t>(Entries.size()) ? &Entries[i] : nullptr;
    }
    std::vector<SSettingsEntry> Entries;
};

inline CSettingsProvider* MakeSettingsProvider(std::vector<SSettingsEntry> entries)
{
    CSettingsProvider* p = KitNew<CSettingsProvider>();
    p->Entries = std::move(entries);
    return p;
}

// The screens' background behind everything, so that the gallery shows
// the rows as a settings screen does.
inline void AddScreenBackground(CoreGroup* pContainer)
{
    auto* pBackground = KitNew<ViewsRectangle>();
    pBackground->OnSetBounds(EwNewRect(0, 0, WidgetBench::WIDTH, WidgetBench::HEIGHT));
    pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    pContainer->Add(pBackground, 0);
}

// Counts the activations a row or menu posts.
class CActivations : public KitObject
{
    KIT_CLASS(CActivations, KitObject, "Test::Activations")
public:
    void activated(KitObject* pSender) { Senders.push_back(pSender); }
    KitSlot Slot() { return KitSlot(this, &CActivations::activated); }
    std::vector<KitObject*> Senders;
};
}  // namespace displaytest
