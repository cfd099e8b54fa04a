#pragma once
// The single-row table of the core database that keeps the last level-meter
// result ("SlmData", or "SiSlmData" for the level part of a sound
// insulation). Core thread only; the result-file exporter copies the table
// with this definition.

#include "Core/Recording/ResultDbTable.h"

#include <memory>

namespace Qor_Engine
{
class CSlmRecordingDbInterface : public CResultDbTable
{
public:
    static constexpr const char* COLUMNS = "data BLOB NOT NULL, updated TEXT";
    static constexpr const char* SLM_TABLE = "SlmData";
    static constexpr const char* SI_SLM_TABLE = "SiSlmData";

    // The table of the core database.
    explicit CSlmRecordingDbInterface(const char* pszTable = SLM_TABLE);
    CSlmRecordingDbInterface(const char* pszDbFile, const char* pszTable);

    // The stored record and its size; null when there is none or it cannot
    // be read.
    virtual std::unique_ptr<unsigned char[]> GetBlob(unsigned& u32Size);
    // Replaces whatever is stored by the record; 0 on success, -1 on failure.
    virtual int SetBlob(const unsigned char* pData, unsigned u32Size);
    // Empties the table; 0 on success, -1 on failure.
    virtual int Clear();
};
}  // namespace Qor_Engine
