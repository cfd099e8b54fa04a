// libFuzzer target: every input is a configuration as a client or a card
// hands it over, read twice as the control API reads it:
//   - as the JSON document of SYSTem:CONFiguration:JStream, parsed and
//     applied to ZelNonTA leaf by leaf;
//   - as a configuration file (".zelcfg") stored under that name and loaded
//     by name: split into header and document, the document's lines joined,
//     the header read, then the document parsed and applied.
// ZelNonTA behind the configuration socket is a peer that answers every set
// at once and checks it: a parameter of the configuration tree, a value of
// the leaf's kind. A sanitizer report, a crash, a broken set or a result the
// reader does not document stops the run with its input.

#include "CParams.h"
#include "ConfigTree/ConfigTree.h"
#include "DataTypeBase.h"
#include "FuzzRoot.h"
#include "KoltThreadIds.h"
#include "ParamDataTypes.h"
#include "Payloads/TextTimeNetwork.h"
#include "RuntimeEnv.h"
#include "configfile/CfgFileTools.h"
#include "configfile/ConfigFileHeader.h"
#include "configuration/ConfigDoc.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/StdMsg.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace
{
using namespace Qor_Engine;

[[noreturn]] void broken(const char* pszWhat, uint64_t u64Value)
{
    std::fprintf(stderr, "configuration reader broken: %s (%llu)\n", pszWhat,
                 static_cast<unsigned long long>(u64Value));
    std::abort();
}

// Every leaf of the tree, legacy ones too (a reader still applies them).
void collectLeaves(const CConfigTreeBranch& branch, std::map<uint32_t, CConfigTreeLeaf::EElemDataType>& leaves)
{
    for (unsigned i = 0; i < branch.getNumOfElements(); ++i)
    {
        const CConfigTreeElementBase* p = branch.getpElement(i);
        if (p->getElementType() == CConfigTreeElementBase::BRANCH)
            collectLeaves(*dynamic_cast<const CConfigTreeBranch*>(p), leaves);
        else
        {
            const auto* pLeaf = dynamic_cast<const CConfigTreeLeaf*>(p);
            leaves[pLeaf->getParam()] = pLeaf->getDataType();
        }
    }
}

// ZelNonTA on the configuration socket: takes every set, answers it at once.
class CCheckingMfCore final : public CConfigSocketsItf
{
public:
    CCheckingMfCore() { collectLeaves(ConfigTreeRoot, m_Leaves); }

    int sendCtrlMsgToMfCore(CStdMsg& msg) override
    {
        configMfCoreCtrlSync.reset();
        checkSet(msg);
        msg.freePayload();
        configMfCoreCtrlSync.set(0);
        return 0;
    }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { broken("message to PavoCore", msg.id()); }
    int sendSetupMsgToPavoCore(CStdMsg& msg) override { broken("set-up message to PavoCore", msg.id()); }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return true; }

private:
    void checkSet(const CStdMsg& msg) const
    {
        const auto it = m_Leaves.find(msg.id());
        if (it == m_Leaves.end())
            broken("set of a parameter that is no leaf", msg.id());
        if (msg.hasPayload() != (it->second == CConfigTreeLeaf::DT_TEXT))
            broken("payload of a set", msg.id());
        switch (it->second)
        {
            case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL:
            case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL:
            case CConfigTreeLeaf::DT_ENUM: {
                const CDataTypeBase* pType =
                    CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[msg.getParam()]);
                if (pType == nullptr || msg.getUInt() >= pType->getNumOfMembers())
                    broken("member of no value set", msg.getUInt());
                break;
            }
            case CConfigTreeLeaf::DT_FLOAT32:
                if (!std::isfinite(msg.getFloat()))
                    broken("float that is not finite", msg.id());
                break;
            case CConfigTreeLeaf::DT_TEXT: {
                if (msg.hheapobj().getAllocatedSize() < sizeof(CString::SData))
                    broken("text payload", msg.hheapobj().getAllocatedSize());
                const auto* pText = static_cast<const char*>(msg.hheapobj().dataptr());
                if (std::memchr(pText, '\0', sizeof(CString::SData)) == nullptr)
                    broken("text without its end", msg.id());
                break;
            }
            case CConfigTreeLeaf::DT_SINT32:
            case CConfigTreeLeaf::DT_UINT32: break;
        }
    }

    std::map<uint32_t, CConfigTreeLeaf::EElemDataType> m_Leaves;
};

// What reading and applying a document may come to: its numbers.
void checkResult(uint32_t u32Result)
{
    switch (u32Result)
    {
        case 0:
        case CFGDOC_ERR_PARSE:
        case CFGDOC_ERR_EMPTY:
        case CFGDOC_ERR_NOT_AN_OBJECT:
        case CFGDOC_ERR_INVALID_PARAM:
        case CFGDOC_ERR_ENUM_VALUE:
        case CFGDOC_ERR_ENUM_NOT_TEXT:
        case CFGDOC_ERR_FLOAT:
        case CFGDOC_ERR_SINT:
        case CFGDOC_ERR_UINT:
        case CFGDOC_ERR_TEXT:
        case CFGDOC_WARN_SKIPPED: return;
        default: broken("result", u32Result);
    }
}

void readDocument(const std::string& strText)
{
    CConfigDoc doc(KOLTREMOTE);
    uint32_t u32Result = doc.parseInStream(strText);
    if (u32Result == 0)
        u32Result = doc.deserializeConfigDoc();
    checkResult(u32Result);
}

constexpr const char* kpszFileName = "fuzz.zelcfg";

// As a configuration is loaded by name from the configuration folder.
void readFile(const uint8_t* pData, std::size_t uSize)
{
    {
        // A new file each time: a file cut to nothing and written again is
        // flushed to the disk at once (ext4), which would bind the run to it.
        const std::string strPath = CfgFileTools::createAndMakeConfigPathName(kpszFileName);
        ::unlink(strPath.c_str());
        std::ofstream out(strPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(uSize));
        if (!out)
            broken("configuration file not stored", uSize);
    }
    std::string strConfiguration;
    std::string strHeader;
    const uint32_t u32Read = CfgFileTools::doReadConfigFromFile(strConfiguration, strHeader, kpszFileName);
    if (u32Read != CFG_OK)
    {
        if (u32Read != CFG_FILE_IO_ERROR && u32Read != CFG_FILE_MEMORY_ERROR && u32Read != CFG_FILE_FORMAT_INVALID)
            broken("file result", u32Read);
        return;
    }
    if (strHeader.size() + strConfiguration.size() > uSize)
        broken("more text than the file holds", strHeader.size() + strConfiguration.size());
    ConfigFileHeader header;
    if (header.parseAndDeserializeInStream(strHeader) != 0)
        return;
    readDocument(CConfigDoc::trimPrettyConfigString(strConfiguration));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zeltest::useFuzzRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    static CCheckingMfCore mfCore;
    static zeltest::CKoltTestObjectsScope scope{[] {
        zeltest::SKoltTestObjects o;
        o.pConfigSockets = &mfCore;
        return o;
    }()};
    readDocument(std::string(reinterpret_cast<const char*>(pData), uSize));
    readFile(pData, uSize);
    // Every text set's payload buffer is given back.
    if (zeltest::payloadBuffersInUse() != 0)
        broken("payload buffers left in use", zeltest::payloadBuffersInUse());
    return 0;
}
