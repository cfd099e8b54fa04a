#pragma once
// A widget bench for one page of the system settings: the page on the
// screen's ground at the 480 x 700 the settings frame leaves it, held
// across the kit's passes (they reclaim what nobody references).

#include "Application/ApplicationContentScreen.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"
#include "kit/views/Views.h"

#include <cstdint>

namespace displaytest
{
class SettingsPageBench : public WidgetBench
{
protected:
    template <class T>
    T* addPage()
    {
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        T* pPage = AddWidget<T>(EwNewRect(0, 0, 480, 700));
        m_Page = pPage;
        Settle();
        return pPage;
    }
    void TearDown() override
    {
        m_Page = nullptr;
        WidgetBench::TearDown();
    }
    // A record from the service program, and the passes it causes.
    void receive(uint32_t u32Pid, const Bytes& payload)
    {
        Receive(u32Pid, payload);
        Settle();
    }

    KitRef<ApplicationContentScreen> m_Page;
};
}  // namespace displaytest
