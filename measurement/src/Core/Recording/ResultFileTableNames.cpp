#include "Core/Recording/ResultFileTableNames.h"

namespace Qor_Engine
{
const std::vector<const char*> TbnBaseTables = {"core_settings"};
const std::vector<const char*> TbnZelmsFileSlm = {"SlmSeriesHeader", "SlmSeriesData"};
const std::vector<const char*> TbnZelSiFile = {
    "SiL1_1Header", "SiL1_1Data",   "SiL1_2Header", "SiL1_2Data",   "SiL1_3Header", "SiL1_3Data",   "SiL1_4Header",
    "SiL1_4Data",   "SiL2_1Header", "SiL2_1Data",   "SiL2_2Header", "SiL2_2Data",   "SiL2_3Header", "SiL2_3Data",
    "SiL2_4Header", "SiL2_4Data",   "SiB2Header",   "SiB2Data",     "SiT2Header",   "SiT2Data",     "SiAverages",
};
const std::vector<const char*> TbnZelmsFileRt60 = {"Rt60SeriesHeader", "Rt60SeriesData"};
const std::vector<const char*> TbnZelmsFileStipa = {"StipaSeriesHeader", "StipaSeriesData"};
const std::vector<const char*> TbnZelmsFileNoiseCurves = {"NcSeriesHeader", "NcSeriesData"};

const std::vector<const char*> TbnZelFileSlm = {"SlmData"};
const std::vector<const char*> TbnZelFileRt60 = {"Rt60CyclesHeader", "Rt60CyclesData"};
const std::vector<const char*> TbnZelFileStipa = {"StipaCyclesHeader", "StipaCyclesData"};
const std::vector<const char*> TbnZelFileNoiseCurves = {"NcSingleHeader", "NcSingleData"};
const std::vector<const char*> TbnZelFileSiSlm = {"SiSlmData"};
const std::vector<const char*> TbnZelFileSiRt60 = {"SiRt60CyclesHeader", "SiRt60CyclesData"};
}  // namespace Qor_Engine
