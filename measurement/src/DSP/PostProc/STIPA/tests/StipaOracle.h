#pragma once
// An IEC 60268-16 index written in Python, for the tests to judge the
// index calculation by: quantisation of levels (0.1 dB) and modulation
// ratios (0.01), the absolute reception thresholds of Table A.3, the
// level-dependent auditory masking by the next lower octave and the male
// weighting factors, all in double precision. The inputs run from 125 Hz up.

#include "PythonOracle.h"

#include <string>

namespace zeltest
{
inline const std::string& stipaOraclePython()
{
    static const std::string s = R"PY(
import math
ALPHA = [0.085, 0.127, 0.230, 0.233, 0.309, 0.224, 0.173]
BETA = [0.085, 0.078, 0.065, 0.011, 0.047, 0.095]
L_RT = [46.0, 27.0, 12.0, 6.5, 7.5, 8.0, 12.0]

def amf(edition, L):
    if edition in (0, 1):
        if L < 63: d = 0.5 * L - 65
        elif L < 67: d = 1.8 * L - 146.9
        elif L < 100: d = 0.5 * L - 59.8
        else: d = -10
        return 10 ** (d / 10)
    if edition == 2:
        for thr, f in [(95, 0.1), (85, 0.031622), (75, 0.01), (65, 0.003162), (55, 0.000316), (45, 0.0001)]:
            if L >= thr: return f
        return 0.0
    if edition == 3: return 10 ** -3.5
    return 0.0

def sti(edition, L, m1, m2, Lan=None):
    if Lan is None: Lan = [0.0] * 7
    L = [math.floor(10 * l + 0.5) / 10 for l in L]
    I = [10 ** (l / 10) for l in L]
    Ian = [10 ** (l / 10) for l in Lan]
    mti = []
    for k in range(7):
        Iam = 0.0
        if k > 0:
            Imask = I[k - 1] + Ian[k - 1]
            Iam = Imask * amf(edition, 10 * math.log10(Imask))
        Itot = I[k] + Iam + 10 ** (L_RT[k] / 10) + Ian[k]
        tis = []
        for m in (m1[k], m2[k]):
            m = math.floor(100 * m + 0.5) / 100
            me = m * I[k] / Itot
            if me <= 0: tis.append(0.0); continue
            if me >= 1: tis.append(1.0); continue
            snr = max(-15.0, min(15.0, 10 * math.log10(me / (1 - me))))
            tis.append((snr + 15) / 30)
        mti.append(sum(tis) / 2)
    return sum(a * t for a, t in zip(ALPHA, mti)) - sum(BETA[k] * math.sqrt(mti[k] * mti[k + 1]) for k in range(6))
)PY";
    return s;
}
}  // namespace zeltest
