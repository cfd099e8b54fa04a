#pragma once
// Stand-in: the result-table name lists of the result-file store. They belong
// to that store and move there with it; until then they live here so that
// CMeasFunction can point at them. Each list names the tables of one kind of
// result file, in the order in which they are copied.

#include <vector>

namespace Qor_Engine
{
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
}  // namespace Qor_Engine
