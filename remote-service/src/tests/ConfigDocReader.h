#pragma once
// A configuration document as Python reads it: json.tool accepts it, its
// top-level keys are the four branches at most, every float is written with
// a fraction or an exponent; then its leaves, "path/leaf value" one per line
// in sorted order. The exit code is part of the verdict.

#include "PythonOracle.h"

#include <string>

namespace zeltest
{
inline SPythonResult readConfigDocument(const std::string& strDoc)
{
    return runPythonScript(R"(
import json, subprocess, sys
text = sys.argv[1]
subprocess.run([sys.executable, '-m', 'json.tool'], input=text.encode(), check=True, capture_output=True)
def raw_float(s):
    assert '.' in s or 'e' in s or 'E' in s, s
    return float(s)
doc = json.loads(text, parse_float=raw_float)
assert set(doc) <= {'system_settings', 'SLM', 'RT', 'SI'}, list(doc)
def leaves(node, path):
    for k, v in node.items():
        if isinstance(v, dict):
            yield from leaves(v, path + [k])
        else:
            yield '/'.join(path + [k]), v
for p, v in sorted(leaves(doc, [])):
    print(p, json.dumps(v))
)",
                           {strDoc});
}
}  // namespace zeltest
