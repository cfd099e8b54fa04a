// The measurement program's popup records against the measurement display's
// root: applied, never sent back, so that a record the program answers
// (a close of a popup that is not on top) cannot bounce between the two
// without end; the display's own requests still go out.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationPopupClasses.h"
#include "BoardSupport.h"
#include "DisplayLinkFixture.h"
#include "FrontisPopupTable.h"
#include "Popups/PopupsPopupContainer.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

namespace application_popup_echo_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint8_t OPEN = 1;
constexpr uint8_t CLOSE = 2;

class ApplicationPopupEchoTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        EwBspTouchInit(480, 800, 480, 800);
        DeviceBacklight_set(1);
        ApplicationPopupClasses = FrontisPopupClasses();
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
        m_Content = KitNew<CoreGroup>();
        m_Content->OnSetBounds(EwNewRect(0, 0, 480, 800));
        m_App->AddBehind(m_Content, m_App->PopupContainer);
        m_App->OnSetFocus(m_Content);
        m_Kit.Settle();
        ready();
    }
    void TearDown() override
    {
        while (m_App->PopupManager->IsPopupOpen())
            m_App->PopupManager->ClosePopup(nullptr);
        m_Kit.Settle();
        m_App->PopupManager->PopupContainer = nullptr;
        ApplicationPopupClasses = {};
        EwBspTouchDone();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    void popupRecord(uint16_t u16Id, uint8_t u8Command)
    {
        receive(kScreenFocusSelect, Bytes{0, 0, 0, 0, static_cast<uint8_t>(u16Id), static_cast<uint8_t>(u16Id >> 8), u8Command, 0});
        m_Kit.Settle();
    }
    // The screen/focus/select records sent since the last look.
    std::vector<Bytes> records()
    {
        std::vector<Bytes> out;
        for (Bytes& d : sent())
            if (d.size() > 8 && d[8] == kScreenFocusSelect)
                out.push_back(std::move(d));
        return out;
    }
    int32_t currentId()
    {
        const UtilsPopupData* pData = m_App->PopupManager->GetCurrentPopupData();
        return pData ? pData->PopupId : -1;
    }

    KitRef<ApplicationApplication> m_App;
    KitRef<CoreGroup> m_Content;
};

TEST_F(ApplicationPopupEchoTest, TheProgramsPopupIsAppliedAndNotSentBack)
{
    struct SStep
    {
        const char* Name;
        uint16_t Id;
        uint8_t Command;
        int32_t Current;
    };
    const SStep aSteps[] = {
        {"opened", 70, OPEN, 70},
        {"opened again: nothing new", 70, OPEN, 70},
        {"a close of a popup not on top: refused", 89, CLOSE, 70},
        {"the same close once more", 89, CLOSE, 70},
        {"closed", 70, CLOSE, -1},
    };
    records();
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.Name);
        popupRecord(step.Id, step.Command);
        EXPECT_EQ(currentId(), step.Current);
        EXPECT_TRUE(records().empty());
    }
}

TEST_F(ApplicationPopupEchoTest, ARequestOfTheDisplaysOwnStillGoesOutAfterTheProgramsRecord)
{
    popupRecord(70, OPEN);
    records();
    // The comment editor's keyboard, asked for while the program's popup is
    // shown: one record naming it.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(71);
    m_Kit.Settle();
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(currentId(), 71);
    // The program's answer names it: applied, not sent back.
    popupRecord(71, OPEN);
    EXPECT_EQ(currentId(), 71);
    EXPECT_TRUE(records().empty());
}
}  // namespace
}  // namespace application_popup_echo_test
