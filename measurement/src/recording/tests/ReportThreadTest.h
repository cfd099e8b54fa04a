#pragma once
// What the tests of the reverberation-time, sound-insulation and
// speech-intelligibility reports share: a recording thread of their own
// under the test's root, driven with the messages the core sends, its
// answers to the core read back, the report's files found on the card.

#include "recording/ThrdRecording.h"

#include "Core/Recording/DataBlobModel.h"
#include "Core/Recording/ResultDbTable.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DataBase/ParamDbInterface.h"
#include "ScopedTz.h"
#include "recording/RecordingPath.h"
#include "recording/tests/ChecksumVerifier.h"
#include "recording/tests/NMStreamTestSupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zeltest
{
inline constexpr const char* kReportMount = "/media/SdCard1";

class CReportThreadTest : public CCoreTest
{
protected:
    CReportThreadTest()
    {
        std::filesystem::create_directories(m_Root / kReportMount);
        CRecordingPath::initializeRootFolder();
        CLockFile::ClearPushLockQueue();
        // An earlier test's measurement folder, a series' one among them, is
        // not known any more.
        CRecWorkFolderLogFile::deleteFile();
        // A thread of its own, with a queue apart from the program's.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThrdRecording>(RecordingNeighbours());
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        watchQueue(m_Core);
        // The keys of the text checksums and of the result files.
        m_strSettings = writeProtectedSettings(m_Root, std::string(64, '1'), std::string(32, '2'));
        std::ofstream(m_strSettings, std::ios::app)
            << "result_file_key_block = " << std::string(64, '3') << "\nresult_file_fixed_bytes = 0102030405060708\n";
    }
    ~CReportThreadTest() override
    {
        m_pThread.reset();
        CLockFile::ClearPushLockQueue();
        if (CLockFile::isPushLockActive())
            CLockFile::RemovePushLock();
    }

    // What the core keeps of the measurement, which the result file copies:
    // the first of its settings and a record in each of the tables.
    void storeCoreMeasurement(uint32_t u32Setting, const std::vector<const char*>& tables)
    {
        const std::string strCore = m_Root / CResultDbTable::CORE_DATABASE;
        CParamDbInterface coreSettings(strCore.c_str(), "core_settings");
        coreSettings.SetParam(1, &u32Setting, sizeof(u32Setting));
        for (const char* pszTable : tables)
        {
            const std::string strRecord = std::string(pszTable) + " record";
            CDataBlobModel(pszTable).Serialize(0, reinterpret_cast<const unsigned char*>(strRecord.data()),
                                               static_cast<int>(strRecord.size()));
        }
    }

    template <class TData>
    void deliver(CParams::Enum eId, const TData& data, EThreadXID eFrom = MFCORE)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TData));
        std::memcpy(h.dataptr(), &data, sizeof(TData));
        CStdMsg msg(eId, eFrom, h);
        m_pThread->dispatchMessage(msg);
        msg.freePayload();
    }
    void deliverValue(CParams::Enum eId, uint32_t u32Value, EThreadXID eFrom = MFCORE)
    {
        CStdMsg msg(eId, eFrom, u32Value);
        m_pThread->dispatchMessage(msg);
    }
    // FILE_RUNSTAT_EVENT answers: {event, error} each.
    std::vector<std::pair<uint32_t, uint32_t>> replies()
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : m_Core.takeAll())
            if (s.u32Id == CParams::FILE_RUNSTAT_EVENT)
                out.emplace_back(static_cast<uint32_t>(s.u64Value), static_cast<uint32_t>(s.u64Value >> 32));
        return out;
    }

    std::vector<std::filesystem::path> filesEndingIn(const std::string& strEnd) const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root / kReportMount))
            if (entry.path().filename().string().ends_with(strEnd))
                found.push_back(entry.path());
        return found;
    }
    std::vector<std::filesystem::path> reports() const { return filesEndingIn("_Report.txt"); }
    std::string report() const
    {
        const std::vector<std::filesystem::path> found = reports();
        return found.size() == 1 ? readFileBytes(found[0]) : std::string("no single report");
    }
    static bool workFolderFileExists()
    {
        return std::filesystem::exists(RuntimeEnv::path(CRecWorkFolderLogFile::m_pszLogFilePathname));
    }

    CScopedTz m_Tz{"Europe/Berlin"};
    std::unique_ptr<CThrdRecording> m_pThread;
    std::string m_strSettings;
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace zeltest
