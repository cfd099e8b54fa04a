// libFuzzer target: the display's receive path on the GUI thread, with one
// object of every record class bound: the catalogue's object of the first
// parameter of each record class, and for the classes that no parameter
// carries (entries and nested records) one object on a wire id of its own.
// An input is one datagram as the receive thread queues it. The record it
// reaches is then read the way widgets read it, every row as values and as
// objects and a list's window as its widget maps it, and sent again. Nothing
// a peer sends may read or write outside its bytes or a record's blocks.

#include "DeviceDriver.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"
#include "kit/testing/KitHarness.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace
{
// The record classes that no parameter carries, from this wire id on.
constexpr int32_t kiFirstSparePid = 1980;

struct SBound
{
    KitHarness Kit;
    KitRef<DeviceDeviceClass> Device;
    std::vector<KitRef<ParameterParameter>> Objects;

    SBound()
    {
        // Kept as the program keeps it (locked at the link's start): every
        // record reaches the wire form through it.
        Device = EwGetAutoObject(DeviceDevice);
        // Few objects keep the pass after each input short.
        std::set<std::string> classes;
        for (const SParametersAccess& access : kaParametersAccess)
        {
            const char* pszClass = kaParametersCatalogue[access.iRow].ClassName;
            if (std::strncmp(pszClass, "StructsS_", 9) == 0 && classes.insert(pszClass).second)
                Objects.emplace_back(access.pfnGet());
        }
        const KitClass* apUnbound[] = {
            StructsS_MEAS_ATTR::Class(),
            StructsS_POPUP::Class(),
            StructsS_SPECTRUM_DATA::Class(),
            StructsS_SPECTRUM_STATUS::Class(),
            StructsS_XT_CHART_LINE::Class(),
            StructsS_EXPLORER_ENTRY::Class(),
            StructsS_CONFIG_ENTRY::Class(),
            StructsS_PROJECT_ENTRY::Class(),
            StructsS_FILE_HISTORY_ENTRY::Class(),
            StructsS_ACCESSORY_EXPLORER_ENTRY::Class(),
            StructsS_ACCESSORY_DETAILED_INFO_ROW::Class(),
            StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS::Class(),
            StructsS_RT60_RESULT::Class(),
            StructsS_RT60_REPORT_DATA::Class(),
            StructsS_SI_IMPORT_ENTRY::Class(),
            StructsS_STIPA_AVERAGING_CYCLE::Class(),
            StructsS_STIPA_AMBIENT_NOISE_ENTRY::Class(),
        };
        int32_t iPid = kiFirstSparePid;
        for (const KitClass* pClass : apUnbound)
        {
            auto* pObject = static_cast<ParameterParameter*>(EwNewObjectIndirect(pClass, 0));
            pObject->OnSetPid(iPid++);
            Objects.emplace_back(pObject);
        }
        Kit.Settle();
        // The display prints a line for every refused datagram: millions of
        // lines that say nothing to the fuzzer.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            std::fclose(stdout);
    }
};

// What a widget does with a record: every row as the kinds it may hold.
void readLikeAWidget(ParameterTypeDataProvider* pRecord)
{
    const int32_t iRows = pRecord->GetNoOfData();
    for (int32_t iRow = 0; iRow < iRows; ++iRow)
    {
        (void)pRecord->GetInt32Data(iRow);
        (void)pRecord->GetFloatData(iRow);
        const KitRef<KitObject> entry = pRecord->GetObjectData(iRow);
        if (auto* pEntry = EwCastObject<ParameterTypeDataProvider>(entry))
            (void)pEntry->GetNoOfData();
    }
    // A list's window as the list widget maps it, wherever the peer put it.
    if (auto* pList = EwCastObject<StructsS_EXPLORER_ENTRIES_LIST>(pRecord))
        for (int32_t iItem = pList->ViewPanStart;
             iItem >= 0 && iItem <= pList->ViewPanStop && iItem - pList->ViewPanStart < 64; ++iItem)
            const KitRef<KitObject> entry = pList->GetObjectData(iItem - pList->ViewPanStart);
    SParamData* pHandle = I_AllocateData(pRecord->DataSize);
    pRecord->Serialize(pHandle, 0);
    I_DeallocateData(pHandle);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    static SBound* pBound = new SBound;
    const int32_t iObjectsBefore = KitHeapObjectCount();
    std::vector<uint8_t> buffer(sizeof(SReceivedHead) + uSize);
    const SReceivedHead head{sizeof(SReceivedHead), static_cast<uint32_t>(uSize)};
    std::memcpy(buffer.data(), &head, sizeof(head));
    if (uSize > 0)
        std::memcpy(buffer.data() + sizeof(head), pData, uSize);
    I_SocketReceive(buffer.data());
    if (uSize >= 12)
    {
        int32_t iPid = 0;
        std::memcpy(&iPid, pData + 8, 4);
        if (iPid >= 0 && iPid < 2000)
            if (auto* pRecord = EwCastObject<ParameterTypeDataProvider>(I_GetRegisteredParameter(iPid)))
                readLikeAWidget(pRecord);
    }
    // The pass after the message, as the main loop runs it: the observers
    // run and the entries no one keeps go, so an input frees what it took
    // (the leak check runs on every input that does not). Reclaiming is the
    // slow part: it runs only when the input made objects.
    if (KitHeapObjectCount() != iObjectsBefore)
        pBound->Kit.Pass();
    else
        EwProcessSignals();
    return 0;
}
