#pragma once
// The outside verifier of the text files' checksum section (the user's tool
// measurement/tools/zel-verify-checksum.py), written in Python
// with its standard library and the openssl command, so that it shares no
// code with the writer. It reads the protected settings file itself, as a
// verifying tool of the maker would, and the serial number from the file's
// device row. Exit code 0 and "OK" when the file verifies.

#include "BuildPaths.h"
#include "PythonOracle.h"
#include "TempRoot.h"
#include "keystore/ProtectedSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zeltest
{
// The verifier of the measurement tools, which a user runs on a saved file.
inline std::string checksumVerifierScript()
{
    std::ifstream in(std::string(ZEL_TEST_SOURCE_DIR) + "/measurement/tools/zel-verify-checksum.py");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a protected settings file of test values under the root and
// returns its real path.
inline std::string writeProtectedSettings(const CTempRoot& root, const std::string& strKeySecretHex,
                                          const std::string& strIvHex)
{
    const std::filesystem::path file = root / Qor_Engine::ProtectedSettings::FILE_PATHNAME;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "text_checksum_key_secret = " << strKeySecretHex << "\ntext_checksum_iv = " << strIvHex
                        << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return file.string();
}

// The verifier's verdict: "OK" or "FAIL <why>".
inline std::string verifyChecksum(const std::string& strFile, const std::string& strSettings)
{
    return runPythonScript(checksumVerifierScript(), {strFile, strSettings}).strOutput;
}
}  // namespace zeltest
