#include "recording/ResultFileTriggers.h"

#include "Core/Recording/ResultFileTableNames.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/MeasFunction.h"
#include "recording/RecordingWaveFile.h"
#include "recording/ZelFile.h"

#include <vector>

namespace Qor_Engine
{
namespace
{
bool isSoundInsulation(const CRecordingPathSetup::SData& setup)
{
    return setup.MeasFunction == CMeasFunction::SOUND_INSULATION;
}

// The file always holds the tables under the names of the function's own
// list; in sound insulation the core keeps the rows in tables of their own.
bool writeSingle(const CRecordingPathSetup::SData& setup, const std::vector<const char*>& tables,
                 const std::vector<const char*>& siTables)
{
    CZelFile file(tables, 0);
    return file.writeTables(setup, isSoundInsulation(setup) ? siTables : tables);
}

bool writeSeries(const CRecordingPathSetup::SData& setup, const std::vector<const char*>& tables)
{
    CZelMsFile file(tables, getOvwrtFlag(setup, 0));
    if (!isSoundInsulation(setup))
        return file.writeTables(setup, tables);
    // The pair of tables of the base measurement the series belongs to.
    const uint32_t u32Base = setup.SiBaseMeasurement < CSiBaseMeasurement::ENUM_N ? setup.SiBaseMeasurement
                                                                                   : CSiBaseMeasurement::OFF;
    const std::vector<const char*> baseTables = {CSiBaseMeasurement::m_pi8DbHeaderTableNameTable[u32Base],
                                                 CSiBaseMeasurement::m_pi8DbDataTableNameTable[u32Base]};
    return file.writeTables(setup, baseTables);
}
}  // namespace

unsigned getOvwrtFlag(const CRecordingPathSetup::SData& setup, unsigned flags)
{
    return setup.Resumed != 0 ? flags | CFileCtrlBase::FLAG_OVERWRITE : flags;
}

bool writeSlmZelFile(const CRecordingPathSetup::SData& setup)
{
    return writeSingle(setup, TbnZelFileSlm, TbnZelFileSiSlm);
}

bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup)
{
    return writeSingle(setup, TbnZelFileRt60, TbnZelFileSiRt60);
}

bool writeStipaZelFile(const CRecordingPathSetup::SData& setup)
{
    CZelFile file(TbnZelFileStipa, 0);
    return file.writeTables(setup, TbnZelFileStipa);
}

bool writeSlmZelMsFile(const CRecordingPathSetup::SData& setup)
{
    return writeSeries(setup, TbnZelmsFileSlm);
}

bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup)
{
    return writeSeries(setup, TbnZelmsFileRt60);
}

bool writeSiZelFile(const CRecordingPathSetup::SData& setup)
{
    CZelSiFile file(TbnZelSiFile, getOvwrtFlag(setup, CFileCtrlBase::FLAG_CURRENT_FUNCTION));
    return file.writeTables(setup, TbnZelSiFile);
}

void CReportEndServices::moveTemporaryVoiceMicWaveFileToDestination(const CRecordingPathSetup::SData& setup)
{
    // A measurement without a voice note has nothing to move; the wave file
    // logs what it could not.
    (void)m_Wave.moveTemporaryVoiceMicWaveFileToDestination(setup);
}
}  // namespace Qor_Engine
