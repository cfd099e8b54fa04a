#pragma once
// The explorers driven directly on a tree under a temporary root, as the
// file-explorer thread would drive them; their answers are kept by
// recording displays and receivers. A clock of the test's own moves on by a
// fixed step at every reading, so that the throttled progress messages are
// counted exactly.

#include "LogCapture.h"
#include "Payloads/StorageExplorer.h"
#include "RuntimeEnv.h"
#include "explorer/ProjectsFolderMgr.h"
#include "tests/SystemServiceTestProgram.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zeltest
{
namespace fs = std::filesystem;

// The test's clock: every reading moves it on by the step; the hook runs at
// each reading (a cancel from "another thread" in the middle of a walk).
struct SStepClock
{
    static uint64_t& now()
    {
        static uint64_t s_u64Now = 0;
        return s_u64Now;
    }
    static uint64_t& step()
    {
        static uint64_t s_u64Step = 200000;
        return s_u64Step;
    }
    static std::function<void()>& hook()
    {
        static std::function<void()> s_Hook;
        return s_Hook;
    }
    static uint64_t read()
    {
        if (hook())
            hook()();
        return now() += step();
    }
};

class CExplorerFixture : public ::testing::Test
{
protected:
    static constexpr const char* MOUNT = "/media/SdCard1";
    static constexpr const char* PROJECTS = "B7R-00042_Projects";

    CExplorerFixture()
    {
        SStepClock::now() = 0;
        SStepClock::step() = 200000;
        SStepClock::hook() = nullptr;
    }
    ~CExplorerFixture() override { SStepClock::hook() = nullptr; }

    // A message of the text in a CString payload; the test frees it.
    static Qor_Engine::CStdMsg textMsg(Qor_Engine::CParams::Enum eId, const std::string& strText, uint32_t u32Client = 0)
    {
        const Qor_Engine::hheapobj_t h = Qor_Engine::hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 115));
        Qor_Engine::CStdMsg msg(eId, Qor_Engine::OSCORE, h);
        msg.setClient(u32Client);
        return msg;
    }
    static Qor_Engine::CStdMsg valueMsg(Qor_Engine::CParams::Enum eId, uint64_t u64Value, uint32_t u32Client = 0)
    {
        Qor_Engine::CStdMsg msg(eId, Qor_Engine::OSCORE);
        msg.setUInt64(u64Value);
        msg.setClient(u32Client);
        return msg;
    }
    // The mount path and the projects folder, as the thread hands them on.
    void knowRoot(Qor_Engine::CProjectsFolderMgr& folders)
    {
        Qor_Engine::CStdMsg mount = textMsg(Qor_Engine::CParams::STORAGE_MOUNT_PATH, MOUNT);
        folders.onStorageMountPath(mount);
        mount.freePayload();
        Qor_Engine::CStdMsg projects = textMsg(Qor_Engine::CParams::PROJECTS_FOLDER, PROJECTS);
        folders.onTopProjectsFolder(projects);
        projects.freePayload();
    }
    fs::path root() const { return m_Root / (std::string(MOUNT) + "/" + PROJECTS); }
    void folder(const std::string& strRelative) const { fs::create_directories(root() / strRelative); }
    void file(const std::string& strRelative, std::size_t size = 0) const
    {
        fs::create_directories((root() / strRelative).parent_path());
        std::ofstream(root() / strRelative, std::ios::binary) << std::string(size, 'x');
    }

    // The records of the parameter that reached the displays, in order.
    template <class TRecord>
    std::vector<TRecord> records(Qor_Engine::CParams::Enum eId, std::vector<CRecordingDisplays::EWay>* pWays = nullptr) const
    {
        std::vector<TRecord> all;
        for (const CRecordingDisplays::SSent& s : m_Displays.sent)
        {
            if (s.msg.u32Id != static_cast<uint32_t>(eId) || s.msg.payload.size() < sizeof(TRecord))
                continue;
            TRecord record{};
            std::memcpy(&record, s.msg.payload.data(), sizeof(record));
            all.push_back(record);
            if (pWays != nullptr)
                pWays->push_back(s.eWay);
        }
        return all;
    }
    std::vector<SSeenMsg> sentToDisplays(Qor_Engine::CParams::Enum eId) const
    {
        std::vector<SSeenMsg> some;
        for (const CRecordingDisplays::SSent& s : m_Displays.sent)
            if (s.msg.u32Id == static_cast<uint32_t>(eId))
                some.push_back(s.msg);
        return some;
    }
    static std::vector<SSeenMsg> of(const std::vector<SSeenMsg>& all, Qor_Engine::CParams::Enum eId)
    {
        std::vector<SSeenMsg> some;
        for (const SSeenMsg& m : all)
            if (m.u32Id == static_cast<uint32_t>(eId))
                some.push_back(m);
        return some;
    }
    template <class TRecord>
    static TRecord recordOf(const SSeenMsg& msg)
    {
        TRecord record{};
        std::memcpy(&record, msg.payload.data(), std::min(sizeof(record), msg.payload.size()));
        return record;
    }
    void clearAll()
    {
        m_Displays.sent.clear();
        m_Core.clear();
        m_MfCore.clear();
        m_Kolt.clear();
    }

    CTestRoot m_Root;
    CLogCapture m_Log;
    CRecordingDisplays m_Displays;
    CRecordingReceiver m_Core{Qor_Engine::OSCORE};
    CRecordingReceiver m_MfCore{Qor_Engine::MFCORECTL};
    CRecordingReceiver m_Kolt{Qor_Engine::ARSOCK};
    CTestObjectsScope m_Scope{
        SSystemServiceTestObjects{.pCore = &m_Core, .pMfCore = &m_MfCore, .pKoltSetup = &m_Kolt, .pDisplays = &m_Displays}};
};

// The text and the number: "f" and 7 give "f7".
inline std::string numbered(const char* pszPrefix, int iNumber)
{
    char acName[256];
    std::snprintf(acName, sizeof(acName), "%s%d", pszPrefix, iNumber);
    return acName;
}

// The names of a page's entries, in order.
inline std::vector<std::string> pageNames(const Qor_Engine::CExplorerEntryList::SData& page)
{
    std::vector<std::string> names;
    const uint32_t u32Shown = page.NumOfAllEntries == 0 ? 0 : static_cast<uint32_t>(page.ViewPanStop - page.ViewPanStart + 1);
    for (uint32_t i = 0; i < u32Shown && i < Qor_Engine::CExplorerEntryList::ROWS; ++i)
        names.push_back(page.ListOfEntries[i].Name.String);
    return names;
}
}  // namespace zeltest
