// What keeps Frontis's main loop waking on a still level meter: it sleeps
// until the next kit timer, so every timer left running on a screen where
// nothing changes is a wake-up that draws nothing.
#include "Application/ApplicationApplication.h"
#include "DisplayLinkFixture.h"
#include "Frontis.h"
#include "ShadowFrameBuffer.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <string>
#include <vector>

namespace frontis_idle_screen_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;
constexpr uint32_t kCoreIsStarted = 228;

// Who a timer works for: the object its trigger calls, or for an effect's
// timer the object the effect animates.
const KitObject* workerOf(const CoreTimer* pTimer)
{
    const KitObject* pTarget = pTimer->OnTrigger.Object();
    if (pTarget && pTarget->GetClass()->IsDerivedFrom(EffectsEffect::Class()))
        if (const KitObject* pAnimated = static_cast<const EffectsEffect*>(pTarget)->OnAnimate.Object())
            return pAnimated;
    return pTarget;
}

std::vector<std::string> runningTimers()
{
    std::vector<std::string> aNames;
    for (const CoreTimer* pTimer : EwRunningTimers())
    {
        const KitObject* pWorker = workerOf(pTimer);
        aNames.push_back(std::string(pWorker ? pWorker->GetClass()->TypeName : "(none)") + " every " +
                         std::to_string(pTimer->Period) + " ms");
    }
    return aNames;
}

class FrontisIdleScreenTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        ASSERT_TRUE(FrontisChooseClasses());
        m_App = KitNew<ApplicationApplication>();
        m_App->Initialize(KitPoint{480, 800});
    }
    void TearDown() override
    {
        m_App = nullptr;
        m_Kit.Settle();
        ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
        DisplayLinkFixture::TearDown();
    }
    KitRef<ApplicationApplication> m_App;
};

// The slave strip too: the system display announces each frame, so the
// strip does not look for changes on a timer of its own.
TEST_F(FrontisIdleScreenTest, TheStillLevelMeterRunsNoTimer)
{
    receive(kCoreIsStarted, le32(0));
    receive(kScreenFocusSelect, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_FALSE(m_App->IsStarting());
    // Past every first delay: the tab captions wait 2 s before they scroll.
    m_Kit.RunFor(5000, 5);
    EXPECT_EQ(runningTimers(), std::vector<std::string>{});
}
}  // namespace
}  // namespace frontis_idle_screen_test
