// The storage format popup as the dispatcher opens popup 80, fed with the
// device records of the system service: names and sizes, what a device in
// trouble offers, and the triggers its buttons send.
#include "Application/ApplicationPopupClasses.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsFormatStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace popups_format_storage_test
{
namespace
{
using namespace displaytest;

constexpr uint16_t kFormat = 80;
constexpr uint32_t kUsb = 1, kSdCard = 2;
// Of these states kNoErrors is the one the popup takes as healthy; kMounted and kReadOnly both
// bring up the warning and the soft reset.
constexpr uint32_t kMounted = 1, kReadOnly = 3, kNoErrors = 6;

// Builds a device record of 88 bytes: type, state, number, capacity and free space fill the first
// 20, and the rest stays zero.
Bytes device(uint32_t u32Type, uint32_t u32State, uint32_t u32No, float fCapacity, float fFree)
{
    Bytes bytes(88, 0);
    const auto put = [&](size_t offset, uint32_t u32) {
        // Writes the low byte first whatever the host's order: 0x01020304 becomes 04 03 02 01.
        for (size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(u32 >> (8 * i));
    };
    const auto putFloat = [&](size_t offset, float f) {
        uint32_t u32;
        // Copies the float's bits as they are, so a NaN reaches the popup as a NaN.
        std::memcpy(&u32, &f, 4);
        put(offset, u32);
    };
    put(0, u32Type);
    put(4, u32State);
    put(8, u32No);
    putFloat(12, fCapacity);
    putFloat(16, fFree);
    return bytes;
}

class PopupsFormatStorageTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // The table is otherwise left empty, so this popup is the one that can be opened here.
        m_Table[kFormat].Class = PopupsFormatStorage::Class();
        // Held so that a record received before the popup opens is still there when it binds, as
        // the soft reset test needs.
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_FORMAT_TRIGGER)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTORAGE_SOFT_RESET_TRIGGER))})
            m_Keep.emplace_back(p);
        Settle();
    }
    PopupsFormatStorage* open()
    {
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(kFormat, 0, m_Table);
        m_Keep.emplace_back(data.get());
        auto* pPopup = OpenShown<PopupsFormatStorage>(data);
        m_Keep.emplace_back(pPopup);
        Settle();
        return pPopup;
    }
    void receive(const Bytes& record)
    {
        Receive(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT), record);
        Settle();
    }
    // Picks the messages of one parameter from a batch the caller has already taken, so several
    // parameters can be checked against the same batch.
    static std::vector<SSent> of(ParameterParameter* pParameter, const std::vector<SSent>& sent)
    {
        std::vector<SSent> out;
        for (const SSent& s : WithoutRequests(sent))
            if (s.Pid == static_cast<uint32_t>(pParameter->Pid))
                out.push_back(s);
        return out;
    }

    ApplicationPopupClassTable m_Table{};
    std::vector<KitRef<KitObject>> m_Keep;
};

TEST_F(PopupsFormatStorageTest, TheDeviceShowsItsNameAndSizes)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    struct SRow
    {
        const char* What;
        Bytes Record;
        const char *Name, *Total, *Free;
        bool Format, Trouble;
    };
    // Sizes are divided by 1024 three times: 32000000000 bytes give 29.80 GB and 5.0e9 give 4.66
    // GB. NaN shows as dashes, for each size by itself. The name is the kind followed by the
    // number, as in "UsbDrv2". Without a device, format is disabled and no trouble is shown,
    // although its state isn't kNoErrors.
    const SRow aRows[] = {
        {"SD card", device(kSdCard, kNoErrors, 1, 32000000000.0f, 10737418240.0f), "SdCard1", "29.80 GB", "10.00 GB", true,
         false},
        {"USB drive read only", device(kUsb, kReadOnly, 2, 1073741824.0f, 0.0f), "UsbDrv2", "1.00 GB", "0.00 GB", true, true},
        {"sizes not known", device(kSdCard, kMounted, 1, fNaN, fNaN), "SdCard1", "---- GB", "---- GB", true, true},
        {"no device", device(0, 0, 0, fNaN, 5.0e9f), "----", "---- GB", "4.66 GB", false, false},
    };
    // Opened once and fed with each record in turn, so a row also has to undo what the one before
    // it showed.
    PopupsFormatStorage* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.What);
        receive(row.Record);
        EXPECT_EQ(pPopup->DeviceName.TextToShow.ToUtf8(), row.Name);
        EXPECT_EQ(pPopup->TotalValue.TextToShow.ToUtf8(), row.Total);
        EXPECT_EQ(pPopup->FreeValue.TextToShow.ToUtf8(), row.Free);
        EXPECT_EQ(pPopup->FormatButton.HasState(KitViewStateEnabled), row.Format);
        EXPECT_EQ(pPopup->SoftResetButton.HasState(KitViewStateVisible), row.Trouble);
        EXPECT_EQ(pPopup->WarningSymbol.HasState(KitViewStateVisible), row.Trouble);
    }
}

TEST_F(PopupsFormatStorageTest, SoftResetGoesOutOnceAndFormatAfterTheClose)
{
    // Read only counts as trouble, so the soft reset button is there to be tapped.
    receive(device(kUsb, kReadOnly, 1, 1.0e9f, 1.0e8f));
    PopupsFormatStorage* pPopup = open();
    ASSERT_NE(pPopup, nullptr);
    Gallery("FormatStorage-usb-read-only");
    Tap(KitPoint{370, 483}, 60);
    Settle();
    RunFor(300);
    // Taking the batch here also empties it, so the check after the second tap sees new messages
    // alone.
    EXPECT_EQ(of(EwGetAutoObject(ParametersSTORAGE_SOFT_RESET_TRIGGER), Sent()).size(), 1u);
    EXPECT_FALSE(pPopup->SoftResetButton.HasState(KitViewStateVisible));
    // The button is gone: the same place sends nothing more.
    Tap(KitPoint{370, 483}, 60);
    Settle();
    RunFor(300);
    EXPECT_TRUE(of(EwGetAutoObject(ParametersSTORAGE_SOFT_RESET_TRIGGER), Sent()).empty());

    Tap(KitPoint{185, 483}, 60);
    Settle();
    RunFor(500);
    // Taken once for both checks, as a second call would find nothing left.
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(of(EwGetAutoObject(ParametersSTORAGE_FORMAT_TRIGGER), sent).size(), 1u);
    // The id, then command 2 for the close.
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kFormat, 2, 0}}));
}
}  // namespace
}  // namespace popups_format_storage_test
