#!/usr/bin/env bash
# The choice of ./dev check --since-record on a small git repository made here: which units it compiles
# alone again after one change, or that it falls back to the full pass.
#   ChangedSinceRecordCases.sh SCRIPT WORK CASE
set -euo pipefail
script=$1 work=$2 case=$3
repo=$work/$case
rm -rf "$repo"
mkdir -p "$repo/lib" "$repo/src" "$repo/build/header_check/lib"
cd "$repo"

fail() {
  echo "case $case: $*"
  [ -f "$repo/err" ] && cat "$repo/err"
  exit 1
}

# The fixture: src/UsesMid.cpp reaches lib/Core.h only through lib/Mid.h; src/Beside.cpp includes a
# header beside it by its bare name; the header check has a unit for lib/Core.h and one for lib/Mid.h.
printf '#pragma once\nint Core();\n' >lib/Core.h
printf '#pragma once\n#include "lib/Core.h"\n' >lib/Mid.h
printf '#pragma once\nint Other();\n' >lib/Other.h
printf '#include "lib/Mid.h"\n' >src/UsesMid.cpp
printf '#include <vector>\n#include "lib/Other.h"\n' >src/UsesOther.cpp
printf 'int Changed() { return 1; }\n' >src/Changed.cpp
printf '#pragma once\n' >src/Local.h
printf '#include "Local.h"\n' >src/Beside.cpp
printf 'project(fixture)\n' >CMakeLists.txt
printf '/build/\n' >.gitignore
printf '#include "lib/Core.h"\n' >build/header_check/lib/Core.h.cpp
printf '#include "lib/Mid.h"\n' >build/header_check/lib/Mid.h.cpp
# A compiler that only says which it is, by the name it was run by.
printf '#!/bin/sh\necho "$(basename "$0") (Fixture 12.2.0-1) 12.2.0"\n' >"$work/g++"
cp "$work/g++" "$work/c++"
chmod +x "$work/g++" "$work/c++"
compiler=$work/g++

git init -q -b main .
git -c user.name=fixture -c user.email=fixture@localhost add -A
git -c user.name=fixture -c user.email=fixture@localhost commit -q -m fixture
commit() { git -c user.name=fixture -c user.email=fixture@localhost commit -q -am "$1"; }
recorded=$(git rev-parse HEAD)
recorded_compiler="g++ (Fixture 12.2.0-1) 12.2.0"

# compile_commands.json as CMake writes it, one entry per unit given.
write_commands() {
  local unit first=1
  {
    echo "["
    for unit in "$@"; do
      [ $first = 1 ] || echo ","
      first=0
      printf '{\n  "directory": "%s/build",\n  "command": "g++ -I%s -c %s",\n  "file": "%s",\n  "output": "x.o"\n}' \
        "$repo" "$repo" "$unit" "$unit"
    done
    echo "]"
  } >build/compile_commands.json
}
units=(src/UsesMid.cpp src/UsesOther.cpp src/Changed.cpp src/Beside.cpp)
headers=(build/header_check/lib/Core.h.cpp build/header_check/lib/Mid.h.cpp)

# The tree as the build names it.
named=$repo
# Each case changes the tree and names what must be chosen: the units, or "full" for every unit.
expected=()
case $case in
  changed_unit)
    echo '// changed' >>src/Changed.cpp
    expected=(src/Changed.cpp) ;;
  header_through_header)
    echo '// changed' >>lib/Core.h
    expected=(src/UsesMid.cpp build/header_check/lib/Core.h.cpp build/header_check/lib/Mid.h.cpp) ;;
  includer_changed_only)
    echo '// changed' >>lib/Mid.h
    expected=(src/UsesMid.cpp build/header_check/lib/Mid.h.cpp) ;;
  header_beside)
    echo '// changed' >>src/Local.h
    expected=(src/Beside.cpp) ;;
  untracked_unit)
    printf '#include "lib/Other.h"\n' >src/New.cpp
    units+=(src/New.cpp)
    expected=(src/New.cpp) ;;
  committed_and_staged)
    echo '// changed' >>lib/Other.h
    commit "other"
    echo '// changed' >>src/Changed.cpp
    git add src/Changed.cpp
    expected=(src/UsesOther.cpp src/Changed.cpp) ;;
  deleted_header)
    rm lib/Other.h
    expected=(src/UsesOther.cpp) ;;
  macro_include)
    printf '#define WHICH "lib/Core.h"\n#include WHICH\n' >src/Macro.cpp
    git add src/Macro.cpp
    commit "macro"
    recorded=$(git rev-parse HEAD)
    units+=(src/Macro.cpp)
    expected=(src/Macro.cpp) ;;
  through_a_link)
    # The build names the tree through a symbolic link to it, the check by its own path.
    ln -sfn "$repo" "$work/link-to-$case"
    named=$work/link-to-$case
    echo '// changed' >>src/Changed.cpp
    expected=(src/Changed.cpp) ;;
  nothing_changed)
    expected=() ;;
  compiler_run_by_another_name)
    compiler=$work/c++
    echo '// changed' >>src/Changed.cpp
    expected=(src/Changed.cpp) ;;
  full_cmakelists)
    echo '# changed' >>CMakeLists.txt
    expected=(full) ;;
  full_new_cmakelists)
    printf 'add_library(x x.cpp)\n' >src/CMakeLists.txt
    expected=(full) ;;
  full_commit_missing)
    recorded=0123456789abcdef0123456789abcdef01234567
    expected=(full) ;;
  full_commit_not_ancestor)
    git checkout -q -b side
    echo '// side' >>src/Changed.cpp
    commit "side"
    recorded=$(git rev-parse HEAD)
    git checkout -q main
    expected=(full) ;;
  full_compiler)
    recorded_compiler="g++ (Fixture 13.1.0-1) 13.1.0"
    expected=(full) ;;
  full_no_record)
    recorded="" ;;
  missing_commands)
    if "$script" commands "$repo/lib" '.' >out 2>err; then fail "succeeded without compile_commands.json"; fi
    grep -q "no compile commands: cannot read $repo/lib/compile_commands.json" err ||
      fail "no line naming the missing file"
    exit 0 ;;
  *) fail "unknown case" ;;
esac
[ "$case" != full_no_record ] || expected=(full)

write_commands "${units[@]/#/$named/}" "${headers[@]/#/$named/}"
if [ -n "$recorded" ]; then
  printf '# fixture\ncommit %s\ncompiler %s\n' "$recorded" "$recorded_compiler" >"$work/$case.record"
else
  rm -f "$work/$case.record"
fi
"$script" commands "$named/build" "^$named/(src/|build/header_check/)" >all 2>err || fail "commands failed"
[ "$(wc -l <all)" = $((${#units[@]} + ${#headers[@]})) ] || fail "commands listed $(wc -l <all) units"
"$script" select "$repo" "$work/$case.record" "$compiler" <all >chosen 2>err || fail "select failed"
cut -f1 chosen | sed "s|^$named/||" | sort >got
if [ "${expected[*]-}" = full ]; then
  cut -f1 all | sed "s|^$named/||" | sort >want
  grep -q "full pass" err || fail "no line saying why it is a full pass"
else
  printf '%s\n' "${expected[@]}" | sed '/^$/d' | sort >want
  grep -q "each unit alone: .* of ${#units[@]} units changed since ${recorded:0:7}" err ||
    fail "no line saying what was chosen"
  ! grep -q "full pass" err || fail "a full pass where a choice was due"
fi
diff want got >diff.txt || fail "chose other units than expected (- expected, + chosen):
$(cat diff.txt)"
