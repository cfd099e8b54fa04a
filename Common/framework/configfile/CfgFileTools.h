#pragma once
// Naming, writing and reading of configuration files (".zelcfg"): the JSON
// header, the separator line "##CONFIG:" and the JSON configuration document.
//
// Every file name is a plain name inside the configuration folder; a name
// that would leave the folder ("..", "/") is refused with 550, because names
// arrive from remote clients.

#include "configfile/ConfigFileHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CfgFileTools
{
public:
    CfgFileTools() = delete;

    static constexpr const char* m_pszConfigStreamSeparatorLF = "\n##CONFIG:\n";
    static constexpr const char* m_pszConfigStreamSeparatorCRLF = "\r\n##CONFIG:\r\n";
    static constexpr const char* m_pszConfigStreamSeparatorCR = "\r##CONFIG:\r";

    // Only this many bytes of a file are read; a longer file is refused.
    static constexpr std::size_t READ_BUFFER_SIZE = 16384;

    static std::string getFullConfigDefaultValueDocFilename() { return "default.zelcfg"; }
    static std::string getFullTestConfigFilename() { return "testconfig.zelcfg"; }
    static std::string getFullConfigDocumentationFilename() { return "documentation.txt"; }
    static std::string getDefaultFullConfigUuid() { return "00000000-0000-0000-0000-000000000000"; }

    static std::string appendExtensionToConfigname(const char* pszName);

    // The configuration folder (created with its parents when missing) joined
    // with the file name; empty when the folder cannot be created or the name
    // is not a plain file name.
    static std::string createAndMakeConfigPathName(const std::string& strFileName);

    // Header, separator, configuration and one final "\n". The file is
    // replaced as a whole: a failed write leaves the previous file as it was.
    static uint32_t doWriteConfigToFile(const std::string& strConfiguration, const std::string& strHeader,
                                        const std::string& strFileName);
    // The text and one final "\n", replaced as a whole like a configuration.
    static uint32_t doWriteConfigDocuToFile(const std::string& strDocumentation, const std::string& strFileName);

    // Splits the file into the header text (from its first "{" up to the
    // separator) and the configuration text (everything after the
    // separator). 550 for a file that cannot be opened or holds 13 bytes or
    // fewer, 551 for one longer than READ_BUFFER_SIZE or a memory failure,
    // 552 for a missing or misplaced separator or header. Both texts are
    // empty unless the result is 0.
    static uint32_t doReadConfigFromFile(std::string& strConfiguration, std::string& strHeader,
                                         const std::string& strFileName);
};
}  // namespace Qor_Engine
