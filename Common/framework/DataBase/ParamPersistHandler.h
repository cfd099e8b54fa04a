#pragma once
// Stores and reads the value of one remembered parameter in the program's
// settings table, keyed by its memory id. The blob holds the value in wire
// form (enumerated values as wire ids), so a stored value is found again
// after an update that reorders an enumeration, as long as the parameter
// keeps its memory id and data type.
//
// All handlers share one settings interface on the program's database (its
// profile's pszSettingsDatabase), created by the first handler and closed by
// CloseDbInterface. It is used by whichever thread changes a remembered
// value, one at a time.

#include "CParams.h"

#include <cstdint>

namespace Qor_Engine
{
class CDataTypeBase;
class CParamDbInterface;

class CParamPersistHandler
{
public:
    // Throws CDataTypeException "CParams: EnumMember >= RMBR_N (329)" for an
    // id that has no memory id.
    explicit CParamPersistHandler(CParams::Enum eId);

    // Writes the value (the data type's size) in wire form.
    bool setValue(const void* pValue);
    // After a failed setValue: whether the value itself was refused (it has
    // no wire form), which no later try can mend, rather than the database.
    bool wasValueRefused() const { return m_bValueRefused; }
    // True when a row was found and converted; the value is untouched otherwise.
    bool getValue(void* pValue);
    bool deleteValue();

    // Closes the shared interface; the next handler opens a new one.
    static void CloseDbInterface();
    // How long a statement waits for a database that another process holds,
    // from the next interface on; 0 keeps the connection's own time-out. A
    // program that writes a refused value again later need not wait long.
    static void setBusyWaitMs(unsigned uMs) { m_uBusyWaitMs = uMs; }

private:
    CParams::Enum m_eId;
    uint32_t m_u32MemId;
    const CDataTypeBase* m_pDataType;
    bool m_bValueRefused = false;

    static CParamDbInterface* m_pDbInterface;
    static unsigned m_uBusyWaitMs;
};
}  // namespace Qor_Engine
