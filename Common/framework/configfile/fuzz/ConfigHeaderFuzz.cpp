// libFuzzer target: every input is the header text of a configuration file,
// which comes from a card or a client, parsed and read into the header's
// elements; a header that reads back is written again.

#include "configfile/ConfigFileHeader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    Qor_Engine::ConfigFileHeader header;
    const std::string strText(reinterpret_cast<const char*>(pData), uSize);
    if (header.parseAndDeserializeInStream(strText) == 0)
        (void)header.serializeHeader();
    return 0;
}
