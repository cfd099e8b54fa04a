// The calculation server's message as the dispatcher opens popup 114: the
// kind of message before the server's text, the text once it arrives, and a
// panel that grows with it.
#include "Application/ApplicationPopupClasses.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsNXRStatus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace popups_nxr_status_test
{
namespace
{
using namespace displaytest;

constexpr uint16_t kNxrStatus = 114;

// Zero-fills the whole record, so a short text is followed by its end and a long one is cut at 499
// characters. The test's long message is 8 times 63 characters, 504 in all, and loses its last
// five.
Bytes longString(const std::string& text)
{
    // The record's 500 bytes hold at most 499 characters and their end.
    Bytes bytes(500, 0);
    // The limit of size minus one keeps the last byte zero whatever the text's length.
    std::copy_n(text.begin(), std::min(text.size(), bytes.size() - 1), bytes.begin());
    return bytes;
}

// Opens popup 114 through the table path: the table names the class, ApplicationNewPopupData
// builds the data, and the bench shows the popup. Values are fed in with Receive, then Settle lets
// them take effect before anything is checked.
class PopupsNXRStatusTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table[kNxrStatus].Class = PopupsNXRStatus::Class();
        // Both parameter objects are held for the whole test, so a status received before open()
        // is still there when the popup starts to use it.
        m_Keep.emplace_back(EwGetAutoObject(ParametersDOTNETSVR_NXR_CALC_STATUS));
        m_Keep.emplace_back(EwGetAutoObject(ParametersDOTNETSVR_NXR_STATUS_STRING));
        Settle();
    }
    PopupsNXRStatus* open()
    {
        // The data and the popup are both kept in m_Keep, so the returned pointer stays usable
        // after close().
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(kNxrStatus, 0, m_Table);
        m_Keep.emplace_back(data.get());
        auto* pPopup = OpenShown<PopupsNXRStatus>(data);
        m_Keep.emplace_back(pPopup);
        Settle();
        return pPopup;
    }
    void close()
    {
        // Closes whatever is on top until nothing is open, then gives the clock 300 ms so the next
        // row starts on an empty layer.
        while (m_pManager->IsPopupOpen())
            m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
    }
    static int32_t height(const KitRect& r) { return r.Point2.Y - r.Point1.Y; }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_Keep;
};

TEST_F(PopupsNXRStatusTest, TheKindOfMessageShowsUntilTheServersTextArrives)
{
    struct SRow
    {
        uint32_t Status;
        const char* Kind;
    };
    // 4, 5 and 7 count as errors and 6 as a warning; 3 and 0 stand for the remaining values, which
    // fall back to Info.
    for (const SRow& row : {SRow{4, "Error"}, SRow{5, "Error"}, SRow{7, "Error"}, SRow{6, "Warning"}, SRow{3, "Info"},
                            SRow{0, "Info"}})
    {
        SCOPED_TRACE(row.Status);
        Receive(EwGetAutoObject(ParametersDOTNETSVR_NXR_CALC_STATUS), le32(row.Status));
        Settle();
        PopupsNXRStatus* pPopup = open();
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->Text.String.ToUtf8(), row.Kind);
        // The title stays "Warning" for every kind, even Error and Info; the kind is told by the
        // text alone.
        EXPECT_EQ(pPopup->Background.TitleText.String.ToUtf8(), "Warning");
        close();
    }
}

TEST_F(PopupsNXRStatusTest, TheServersTextReplacesItAndThePanelGrowsWithIt)
{
    Receive(EwGetAutoObject(ParametersDOTNETSVR_NXR_CALC_STATUS), le32(6));
    Settle();
    PopupsNXRStatus* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    Receive(EwGetAutoObject(ParametersDOTNETSVR_NXR_STATUS_STRING), longString("Band 100 Hz below background"));
    Settle();
    RunFor(100);
    EXPECT_EQ(pPopup->Text.String.ToUtf8(), "Band 100 Hz below background");
    // Taken from a one-sentence message as the measure the long text has to exceed.
    const int32_t iShort = height(pPopup->Background.Bounds);

    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "The receiving room level is too close to the background noise. ";
    Receive(EwGetAutoObject(ParametersDOTNETSVR_NXR_STATUS_STRING), longString(text));
    Settle();
    RunFor(100);
    const int32_t iLong = height(pPopup->Background.Bounds);
    EXPECT_GT(iLong, iShort);
    // Ties the panel to its text exactly: whatever height the wrapped text takes, the panel adds
    // FRAME_HEIGHT and nothing else.
    EXPECT_EQ(iLong, height(pPopup->Text.Bounds) + PopupsNXRStatus::FRAME_HEIGHT);
    Gallery("NXRStatus-long-message");
}
}  // namespace
}  // namespace popups_nxr_status_test
