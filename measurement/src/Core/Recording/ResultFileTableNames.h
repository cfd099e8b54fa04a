#pragma once
// The result-table name lists of the result-file store: the tables of each
// kind of result file, in the order in which they are copied. Built before
// main; the program hands them to CMeasFunction where it is wired together.

#include <vector>

namespace Qor_Engine
{
// The tables of every result file: the settings of the measurement.
extern const std::vector<const char*> TbnBaseTables;

// Series files (".zelms"; ".zelsi" for sound insulation).
extern const std::vector<const char*> TbnZelmsFileSlm;
extern const std::vector<const char*> TbnZelSiFile;
extern const std::vector<const char*> TbnZelmsFileRt60;
extern const std::vector<const char*> TbnZelmsFileStipa;
extern const std::vector<const char*> TbnZelmsFileNoiseCurves;

// Single measurement files (".zel"); sound insulation has its one list.
extern const std::vector<const char*> TbnZelFileSlm;
extern const std::vector<const char*> TbnZelFileRt60;
extern const std::vector<const char*> TbnZelFileStipa;
extern const std::vector<const char*> TbnZelFileNoiseCurves;
// The level-meter and reverberation-time parts of a sound-insulation measurement.
extern const std::vector<const char*> TbnZelFileSiSlm;
extern const std::vector<const char*> TbnZelFileSiRt60;
}  // namespace Qor_Engine
