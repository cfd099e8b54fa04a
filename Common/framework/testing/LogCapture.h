/*
 * Registers a sink with CZelLog for the object's lifetime and stores a copy of what it receives,
 * for a test to query. One mutex guards the store, so records may arrive from other threads during
 * a query.
 */
#pragma once
// Collects what the program logs while a test runs.

#include "ZelLog.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zeltest
{
using namespace Qor_Engine;
}
namespace zeltest
{
class CLogCapture
{
public:
    struct SRecord
    {
        zellog_level level;
        std::string strText;  // the whole record, prefix included
    };

    CLogCapture()
    {
        // The sink holds this object's address, which is why copying is deleted below; that rules
        // out moving too.
        CZelLog::setSink([this](zellog_level level, const char* psz) {
            std::lock_guard lock(m_Lock);
            m_Records.push_back({level, psz});
        });
    }
    ~CLogCapture() { CZelLog::setSink(nullptr); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // Returns a copy, so the caller can walk it unlocked while logging goes on.
    std::vector<SRecord> records() const
    {
        std::lock_guard lock(m_Lock);
        return m_Records;
    }
    void clear()
    {
        std::lock_guard lock(m_Lock);
        m_Records.clear();
    }
    // Records at the level whose text contains the fragment.
    std::size_t count(zellog_level level, const std::string& strFragment) const
    {
        std::lock_guard lock(m_Lock);
        return static_cast<std::size_t>(std::count_if(m_Records.begin(), m_Records.end(), [&](const SRecord& r) {
            return r.level == level && r.strText.find(strFragment) != std::string::npos;
        }));
    }
    // Counts records, not occurrences: "a" in the single record "a a" gives 1. An empty fragment
    // matches every record.
    std::size_t count(const std::string& strFragment) const
    {
        std::lock_guard lock(m_Lock);
        return static_cast<std::size_t>(std::count_if(m_Records.begin(), m_Records.end(), [&](const SRecord& r) {
            return r.strText.find(strFragment) != std::string::npos;
        }));
    }

private:
    mutable std::mutex m_Lock;
    std::vector<SRecord> m_Records;
};
}  // namespace zeltest
