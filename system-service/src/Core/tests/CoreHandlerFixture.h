#pragma once
// The core thread's handlers driven directly, as the core loop would: each
// message goes through the dispatch table, and every neighbour is a
// recording receiver (the displays, the measurement program, the root
// service, the network manager, the file explorer, the remote service).

#include "Core/CoreParamHandler.h"
#include "Core/ParamMemory/ParamData.h"
#include "DefaultValue.h"
#include "Payloads/ScreenFocus.h"
#include "LogCapture.h"
#include "tests/SystemServiceTestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zeltest
{
// The parameter memory is the test process's: a test that changes settings
// puts their defaults back (stored ones in the database too), so that no
// later test sees its values.
inline void restoreDefaults(std::initializer_list<Qor_Engine::CParams::Enum> aeIds)
{
    for (Qor_Engine::CParams::Enum eId : aeIds)
    {
        std::vector<uint8_t> value(16384, 0);  // larger than any value of the memory
        Qor_Engine::CDefaultValue::get(eId, value.data(), static_cast<unsigned>(value.size()));
        Qor_Engine::ParamData.setValue(eId, static_cast<const void*>(value.data()));
    }
}

class CCoreHandlerFixture : public ::testing::Test
{
protected:
    using CStdMsg = Qor_Engine::CStdMsg;
    using Enum = Qor_Engine::CParams::Enum;

    static void SetUpTestSuite() { registerCoreHandlersOnce(); }

    void dispatch(Enum eId, uint32_t u32Source, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, static_cast<Qor_Engine::EThreadXID>(u32Source), u32Value);
        msg.setClient(u32Client);
        Qor_Engine::CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    void dispatch64(Enum eId, uint32_t u32Source, uint64_t u64Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, static_cast<Qor_Engine::EThreadXID>(u32Source));
        msg.setUInt64(u64Value);
        msg.setClient(u32Client);
        Qor_Engine::CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    void request(Enum eId, uint32_t u32Source, uint32_t u32Client = 0)
    {
        dispatch(Qor_Engine::CParams::PARAM_REQUEST, u32Source, static_cast<uint32_t>(eId), u32Client);
    }

    // What a receiver got of one parameter.
    static std::vector<SSeenMsg> of(const std::vector<SSeenMsg>& all, Enum eId)
    {
        std::vector<SSeenMsg> some;
        std::copy_if(all.begin(), all.end(), std::back_inserter(some),
                     [eId](const SSeenMsg& m) { return m.u32Id == static_cast<uint32_t>(eId); });
        return some;
    }
    std::vector<SSeenMsg> toDisplays(Enum eId) const
    {
        std::vector<SSeenMsg> some;
        for (const CRecordingDisplays::SSent& s : m_Displays.sent)
            if (s.msg.u32Id == static_cast<uint32_t>(eId))
                some.push_back(s.msg);
        return some;
    }
    std::vector<SSeenMsg> toMf(Enum eId) { return of(m_MfCore.taken(), eId); }
    std::vector<SSeenMsg> toRoot(Enum eId) { return of(m_Root.taken(), eId); }
    std::vector<SSeenMsg> toNwm(Enum eId) { return of(m_Nwm.taken(), eId); }
    std::vector<SSeenMsg> toExplorer(Enum eId) { return of(m_Explorer.taken(), eId); }
    void clearAll()
    {
        m_Displays.sent.clear();
        for (CRecordingReceiver* p : {&m_MfCore, &m_Root, &m_Nwm, &m_Explorer, &m_Kolt})
            p->clear();
    }

    CRecordingDisplays m_Displays;
    CRecordingReceiver m_MfCore{Qor_Engine::MFCORECTL};
    CRecordingReceiver m_Root{Qor_Engine::ROOTSVC};
    CRecordingReceiver m_Nwm{Qor_Engine::NWMGR};
    CRecordingReceiver m_Explorer{Qor_Engine::FILEEXPL};
    CRecordingReceiver m_Kolt{Qor_Engine::ARSOCK};
    CTestObjectsScope m_Scope{SSystemServiceTestObjects{.pMfCore = &m_MfCore,
                                                        .pNwm = &m_Nwm,
                                                        .pRootService = &m_Root,
                                                        .pFileExplorer = &m_Explorer,
                                                        .pKoltSetup = &m_Kolt,
                                                        .pDisplays = &m_Displays}};
    CLogCapture m_Log;
};

// The screen-focus record of a SCREEN_FOCUS_SELECT message.
inline Qor_Engine::CScreenFocusSelectPopup::SData screenRecord(const SSeenMsg& msg)
{
    Qor_Engine::CScreenFocusSelectPopup::SData data{};
    std::memcpy(&data, &msg.u64Value, sizeof(data));
    return data;
}
}  // namespace zeltest
