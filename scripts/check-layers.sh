#!/usr/bin/env bash
# Checks that the layers point one way, from the include lines of the real
# sources (tests, test helpers and fuzz targets may reach across to wire what
# they test) and the links of the libraries. With no argument every check
# runs; otherwise the named ones. Prints each offence and exits non-zero when
# there is one. The link check reads the build folder: $ZEL_BUILD_DIR, or
# ./build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${ZEL_BUILD_DIR:-build}"

failures=0
fail()
{
    echo "check-layers: $*" >&2
    failures=$((failures + 1))
}

# The quoted includes of one file.
includes_of()
{
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"
}

real_sources()
{
    find "$@" \( -name '*.h' -o -name '*.cpp' \) -not -path '*/tests/*' -not -path '*/testing/*' \
        -not -path '*/fuzz/*' | sort
}

# Kolt: parser <- links <- mirror <- configuration <- api <- stream, and core above them. A folder
# includes only itself and the folders before it in the list; the headers at
# the top of src/ (thread ids, accessors) include no folder of Kolt, and only
# the program's wiring (main.cpp) names a stand-in.
check_kolt()
{
    local root=remote-service/src
    local order=(parser links mirror configuration api stream core)
    local i f inc top
    for ((i = 0; i < ${#order[@]}; i++)); do
        local allowed=" ${order[*]:0:i+1} "
        for f in $(real_sources "$root/${order[i]}"); do
            for inc in $(includes_of "$f"); do
                top=${inc%%/*}
                if [[ "$inc" == */* && -d "$root/$top" && "$allowed" != *" $top "* ]]; then
                    fail "$f includes $inc: ${order[i]}/ must not depend on $top/"
                elif [[ "$inc" != */* && -f "$root/$inc" && "${order[i]}" == parser ]]; then
                    fail "$f includes $inc: the parser knows nothing of the program"
                fi
            done
        done
    done
    # The weather stations stand alone: no other folder of Kolt.
    for f in $(real_sources "$root/weather"); do
        for inc in $(includes_of "$f"); do
            top=${inc%%/*}
            if [[ "$inc" == */* && -d "$root/$top" && "$top" != weather ]]; then
                fail "$f includes $inc: weather/ must not depend on $top/"
            fi
        done
    done
    for f in "$root"/*.h; do
        for inc in $(includes_of "$f"); do
            top=${inc%%/*}
            if [[ "$inc" == */* && -d "$root/$top" ]]; then
                fail "$f includes $inc: the program's shared headers sit below every folder"
            fi
        done
    done
    for f in $(real_sources "$root"); do
        [[ "$f" == "$root/main.cpp" || "$f" == "$root"/StandIns/* ]] && continue
        for inc in $(includes_of "$f"); do
            if [[ "$inc" == StandIns/* ]]; then
                fail "$f includes $inc: only main.cpp chooses a stand-in"
            fi
        done
    done
}

# PavoCore: only the program's wiring (main.cpp) names a stand-in, and the
# headers at the top of src/ (thread ids) include no folder of the program.
check_system_service()
{
    local root=system-service/src
    local f inc top
    for f in "$root"/*.h; do
        for inc in $(includes_of "$f"); do
            top=${inc%%/*}
            if [[ "$inc" == */* && -d "$root/$top" ]]; then
                fail "$f includes $inc: the program's shared headers sit below every folder"
            fi
        done
    done
    for f in $(real_sources "$root"); do
        [[ "$f" == "$root/main.cpp" || "$f" == "$root"/StandIns/* ]] && continue
        for inc in $(includes_of "$f"); do
            if [[ "$inc" == StandIns/* ]]; then
                fail "$f includes $inc: only main.cpp chooses a stand-in"
            fi
        done
    done
}

# Common: base <- data model <- framework, and the programs above all three.
# A file may include and a library may link only its own layer and those
# below it:
#   base       Common/base/       logging, assertions, runtime environment
#   datamodel  Common/include/    parameters, data types, value sets, payloads
#   framework  Common/framework/  threads, queues, sockets, dispatch, persistence
# Common/framework/testing/ holds the helpers of every test executable; a
# test may include one that reaches no higher than the test's own layer.
declare -A layer_rank=([base]=0 [datamodel]=1 [framework]=2)
declare -A layer_dir=([base]=Common/base [datamodel]=Common/include [framework]=Common/framework)
declare -A layer_lib=([zel_base]=base [zel_datamodel]=datamodel [zel_framework]=framework)

# The layer of a file of the tree into "layer"; empty outside Common.
layer_of_path()
{
    case "$1" in
        Common/base/*) layer=base ;;
        Common/include/*) layer=datamodel ;;
        Common/framework/testing/*) layer=testing ;;
        Common/framework/*) layer=framework ;;
        *) layer="" ;;
    esac
}

# Where an include of a Common file leads: the file's own folder first, then
# the include folders of the three layers and the test helpers. Sets
# "resolved" to the repository path, or to nothing for a system or unknown
# header. No subprocess: the check reads some three thousand includes.
resolve_include()
{
    local from_dir="$1" name="$2" dir
    resolved=""
    for dir in "$from_dir" Common/base Common/include Common/framework Common/framework/testing; do
        if [ -f "$dir/$name" ]; then
            resolved="$dir/$name"
            while [[ "$resolved" == */../* ]]; do
                resolved="$(sed 's|[^/]*/\.\./||' <<<"$resolved")"
            done
            return
        fi
    done
}

# The includes of the files below a folder, as "file:name" lines.
includes_below()
{
    grep -rHo --include='*.h' --include='*.cpp' --include='*.c' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$@" |
        sed 's/:[^"]*"\([^"]*\)"$/:\1/'
}

# The layer rank of every testing helper: the highest layer it reaches
# through its own includes (helpers include each other only downwards).
declare -A helper_rank=()
rank_helpers()
{
    local line file name target_layer r changed=1
    for file in Common/framework/testing/*; do
        helper_rank[$file]=0
    done
    while ((changed)); do
        changed=0
        while IFS= read -r line; do
            file="${line%%:*}"
            name="${line#*:}"
            resolve_include "${file%/*}" "$name"
            [ -n "$resolved" ] || continue
            layer_of_path "$resolved"
            target_layer="$layer"
            case "$target_layer" in
                testing) r="${helper_rank[$resolved]:-0}" ;;
                "") r=0 ;;
                *) r="${layer_rank[$target_layer]}" ;;
            esac
            if ((r > helper_rank[$file])); then
                helper_rank[$file]=$r
                changed=1
            fi
        done < <(includes_below Common/framework/testing)
    done
}

# 1. Include graph: no Common file includes a higher layer or a program.
check_common_includes()
{
    local this line file name target_layer rank target_rank prog layer
    rank_helpers
    for this in base datamodel framework; do
        rank="${layer_rank[$this]}"
        while IFS= read -r line; do
            file="${line%%:*}"
            name="${line#*:}"
            if [[ "$file" == Common/framework/testing/* ]]; then
                continue
            fi
            resolve_include "${file%/*}" "$name"
            if [ -z "$resolved" ]; then
                # Not a Common header: it must not be one of a program's either.
                for prog in measurement system-service remote-service display system-display fbdialog; do
                    if [ -f "$prog/src/$name" ] || [ -f "$prog/$name" ]; then
                        fail "$file includes \"$name\" of $prog/"
                    fi
                done
                continue
            fi
            layer_of_path "$resolved"
            target_layer="$layer"
            if [ "$target_layer" = testing ]; then
                case "$file" in
                    */tests/*|*/fuzz/*) target_rank="${helper_rank[$resolved]}" ;;
                    *) fail "$file includes the test helper $resolved"; continue ;;
                esac
            else
                target_rank="${layer_rank[$target_layer]}"
            fi
            if ((target_rank > rank)); then
                fail "$file ($this) includes $resolved (a higher layer)"
            fi
        done < <(includes_below "${layer_dir[$this]}")
    done
}

# 2. Link graph: a Common library links only libraries of its own layer or
# below, never a program's. CMake writes the links at configure time.
check_common_links()
{
    local links="$build/common-links.txt" lib deps dep rank
    if [ ! -f "$links" ]; then
        fail "no $links: configure the build folder first (cmake -S . -B $build), or name it in ZEL_BUILD_DIR"
        return
    fi
    while read -r lib deps; do
        [ -n "$lib" ] || continue
        rank="${layer_rank[${layer_lib[$lib]}]}"
        for dep in $deps; do
            if [ -n "${layer_lib[$dep]+x}" ]; then
                if ((${layer_rank[${layer_lib[$dep]}]} > rank)); then
                    fail "$lib links $dep (a higher layer)"
                fi
            elif [[ "$dep" == zel_* ]]; then
                fail "$lib links $dep, which is not a Common library"
            fi
        done
    done <"$links"
}

# 3. No Common file names a program's threads or queues. Each program keeps
# its thread table in src/profiles/*Profile.cpp; the framework's own
# conventions ("MAIN", "UNKNOWN", the tracer "MTRACE" and its console
# "MTRACESOCK") belong to every table. A queue name may appear nowhere in
# Common; a thread name nowhere in the base and the framework, and not as a
# text of its own in the data model, whose value sets have words of their own
# that may look alike (a streaming channel "WEATHER").
#
# Quoted system texts that name a thread, as "file:NAME:why".
name_exemptions=(
    "Common/framework/threads/msgtrace/MsgTraceSocket.cpp:LOCALUI:the trace console's help text, in its own words"
)
is_exempt()
{
    local entry
    for entry in "${name_exemptions[@]}"; do
        if [[ "$entry" == "$1:$2:"* ]]; then
            return 0
        fi
    done
    return 1
}
check_program_names()
{
    local tables=() names queues hit file word
    mapfile -t tables < <(ls -- */src/profiles/*Profile.cpp 2>/dev/null)
    if ((${#tables[@]} == 0)); then
        fail "no program thread table found (*/src/profiles/*Profile.cpp)"
        return
    fi
    local row='^ *{[0-9]*, "\([A-Z0-9]*\)", \(nullptr\|"\([A-Za-z0-9_]*\)"\).*'
    queues="$(sed -n "s/$row/\3/p" "${tables[@]}" | sort -u | grep . || true)"
    names="$(sed -n "s/$row/\1/p" "${tables[@]}" | sort -u | grep -vx 'MAIN\|UNKNOWN\|MTRACE\|MTRACESOCK')"
    while IFS= read -r hit; do
        if [ -n "$hit" ]; then
            fail "$hit: names a program's queue"
        fi
    done < <(grep -rnoF -f <(echo "$queues") Common)
    while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        file="${hit%%:*}"
        word="${hit##*:}"
        word="${word//\"/}"
        is_exempt "$file" "$word" || fail "$hit: names a program's thread"
    done < <(grep -rnowF --include='*.h' --include='*.cpp' --include='*.c' -f <(echo "$names") Common/base Common/framework
                      grep -rnoF --include='*.h' --include='*.cpp' --include='*.c' -f <(sed 's/.*/"&"/' <<<"$names") Common/include)
}

check_common()
{
    check_common_includes
    check_common_links
    check_program_names
}

# The signal processing of the measurement program talks to the core only
# through interfaces that the program's wiring hands it: no real source under
# measurement/src/DSP/ includes a header of the core thread, its display
# controller or its system-service controller.
check_dsp()
{
    local root=measurement/src f inc
    for f in $(real_sources "$root/DSP"); do
        for inc in $(includes_of "$f"); do
            case "$inc" in
                Core/* | UIController/* | PavoCoreController/*)
                    fail "$f includes $inc: the signal processing must not depend on the core" ;;
            esac
        done
    done
}

# A stand-in is chosen in one place per program, the file that wires it; real
# code names only the interface or the real class. A stand-in header is one
# under a StandIns/ folder or one named *StandIn.h / *StandIns.h; stand-ins may
# include each other.
wiring_files=(
    measurement/src/Core/StaticThreads.cpp
    remote-service/src/main.cpp
    system-service/src/main.cpp
    display/platform/Frontis.cpp
    system-display/src/Pavo.cpp
)
is_stand_in()
{
    [[ "$1" == StandIns/* || "$1" == */StandIns/* || "$1" == *StandIn.h || "$1" == *StandIns.h ||
        "$1" == *StandIn.cpp || "$1" == *StandIns.cpp ]]
}
check_standins()
{
    local f inc wiring programs=()
    for prog in measurement remote-service system-service display system-display; do
        [ -d "$prog" ] && programs+=("$prog")
    done
    for f in $(real_sources "${programs[@]}" Common); do
        is_stand_in "$f" && continue
        for wiring in "${wiring_files[@]}"; do
            [ "$f" == "$wiring" ] && continue 2
        done
        for inc in $(includes_of "$f"); do
            if is_stand_in "$inc"; then
                fail "$f includes $inc: only the program's wiring file chooses a stand-in"
            fi
        done
    done
}

checks=("$@")
if [[ ${#checks[@]} -eq 0 ]]; then
    checks=(common kolt system_service dsp standins)
fi
for check in "${checks[@]}"; do
    "check_$check"
done
if [[ $failures -ne 0 ]]; then
    echo "check-layers: $failures offence(s)" >&2
    exit 1
fi
echo "check-layers: ${checks[*]}: the layers point one way"
