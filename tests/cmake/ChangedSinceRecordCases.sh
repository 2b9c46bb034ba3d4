#!/usr/bin/env bash
# The choice of ./dev check --since-record on a small git repository made here: which units it compiles
# alone again after one change, or that it falls back to the full pass.
#   ChangedSinceRecordCases.sh SCRIPT WORK CASE
set -euo pipefail
script=$1 work=$2 case=$3
repo=$work/$case
# The case's own fake tools, outside its repository: cases run in parallel.
bin=$work/$case.bin
rm -rf "$repo" "$bin"
mkdir -p "$repo/lib" "$repo/src" "$repo/build/header_check/lib" "$bin"
cd "$repo"

fail() {
  echo "case $case: $*"
  if [ -f "$bin/err" ]; then cat "$bin/err"; fi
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
printf '#!/bin/sh\necho "$(basename "$0") (Fixture 12.2.0-1) 12.2.0"\n' >"$bin/g++"
cp "$bin/g++" "$bin/c++"
chmod +x "$bin/g++" "$bin/c++"
compiler=$bin/g++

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
      printf '{\n  "directory": "%s/build",\n  "command": "g++ -I%s %s-o CMakeFiles/%s.o -c %s",\n  "file": "%s",\n  "output": "CMakeFiles/%s.o"\n}' \
        "$named" "$named" "$extra_flags" "${unit##*/}" "$unit" "$unit" "${unit##*/}"
    done
    echo "]"
  } >build/compile_commands.json
}
units=(src/UsesMid.cpp src/UsesOther.cpp src/Changed.cpp src/Beside.cpp)
headers=(build/header_check/lib/Core.h.cpp build/header_check/lib/Mid.h.cpp)

# The tree as the build names it, and flags the build adds to every unit.
named=$repo
extra_flags=""
# The record's flags: the hash of the units' compile commands at the record.
write_commands "${units[@]/#/$named/}" "${headers[@]/#/$named/}"
"$script" commands "$named/build" '.' >"$bin/recorded" 2>"$bin/err" || fail "commands failed at the record"
recorded_flags=$("$script" flags "$repo" <"$bin/recorded" 2>"$bin/err") || fail "no hash of the flags"
[[ $recorded_flags =~ ^[0-9a-f]{64}$ ]] || fail "the flags' hash is '$recorded_flags'"
rm "$bin/recorded"
# Each case changes the tree and names what must be chosen: the units, or "full" for every unit.
expected=()
# For a full pass: what its line must say.
why=""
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
    compiler=$bin/c++
    echo '// changed' >>src/Changed.cpp
    expected=(src/Changed.cpp) ;;
  full_cmakelists)
    echo '# changed' >>CMakeLists.txt
    why="set how units compile changed since"
    expected=(full) ;;
  full_new_cmakelists)
    printf 'add_library(x x.cpp)\n' >src/CMakeLists.txt
    why="set how units compile changed since"
    expected=(full) ;;
  full_commit_missing)
    recorded=0123456789abcdef0123456789abcdef01234567
    why="is not in this clone"
    expected=(full) ;;
  full_commit_not_ancestor)
    git checkout -q -b side
    echo '// side' >>src/Changed.cpp
    commit "side"
    recorded=$(git rev-parse HEAD)
    git checkout -q main
    why="is not an ancestor of HEAD"
    expected=(full) ;;
  full_compiler)
    recorded_compiler="g++ (Fixture 13.1.0-1) 13.1.0"
    why="the compiler is 'g++ (Fixture 12.2.0-1) 12.2.0'"
    expected=(full) ;;
  full_no_record)
    recorded="" ;;
  flags_changed)
    # A flag no listed file sets (CXXFLAGS at configure, a cached option).
    extra_flags="-Wconversion "
    why="the compile flags (hash"
    expected=(full) ;;
  full_no_flags)
    recorded_flags=""
    why="names no flags"
    expected=(full) ;;
  root_shadows_system_header)
    printf '#error shadowed\n' >string.h
    why="can shadow a system header: string.h"
    expected=(full) ;;
  root_file_without_extension)
    printf '#error shadowed\n' >version
    why="can shadow a system header: version"
    expected=(full) ;;
  new_top_level_folder)
    mkdir sys
    printf '#error shadowed\n' >sys/types.h
    why="can shadow a system header: sys/types.h"
    expected=(full) ;;
  root_file_not_a_header)
    printf 'notes\n' >NOTES.md
    expected=() ;;
  header_check_unit_new)
    # src/Core.cpp included src/Core.h first, so the header check had no unit of it; now <atomic> comes
    # first and it has one, though src/Core.h did not change.
    printf '#pragma once\n' >src/Core.h
    printf '#include "src/Core.h"\n' >src/Core.cpp
    git add src/Core.h src/Core.cpp
    commit "core"
    recorded=$(git rev-parse HEAD)
    printf '#include <atomic>\n#include "src/Core.h"\n' >src/Core.cpp
    mkdir -p build/header_check/src
    printf '#include "src/Core.h"\n' >build/header_check/src/Core.h.cpp
    units+=(src/Core.cpp)
    headers+=(build/header_check/src/Core.h.cpp)
    expected=(src/Core.cpp build/header_check/src/Core.h.cpp) ;;
  header_check_unit_source_deleted)
    mkdir -p build/header_check/src
    printf '#include "src/Core.h"\n' >build/header_check/src/Core.h.cpp
    printf '#pragma once\n' >src/Core.h
    printf '#include "src/Core.h"\n' >src/Core.cpp
    git add src/Core.h src/Core.cpp
    commit "core"
    recorded=$(git rev-parse HEAD)
    git rm -q src/Core.cpp
    headers+=(build/header_check/src/Core.h.cpp)
    expected=(build/header_check/src/Core.h.cpp) ;;
  listing_fails)
    # git failing to list the tree's files must not leave the headers' include lines unread.
    printf '#!/bin/sh\ncase " $* " in *" --cached "*) exit 128 ;; esac\nexec %s "$@"\n' "$(command -v git)" >"$bin/git"
    chmod +x "$bin/git"
    PATH=$bin:$PATH
    echo '// changed' >>lib/Core.h
    why="git could not list the tree's files"
    expected=(full) ;;
  angle_bracket_include | spaced_include | parent_include)
    # One include of lib/Other.h in spellings the compiler reads alike.
    case $case in
      angle_bracket_include) line='#include <lib/Other.h>' ;;
      spaced_include) line='#  include   "lib/Other.h"' ;;
      parent_include) line='#include "../lib/Other.h"' ;;
    esac
    printf '%s\n' "$line" >src/Spelled.cpp
    git add src/Spelled.cpp
    commit "spelled"
    recorded=$(git rev-parse HEAD)
    echo '// changed' >>lib/Other.h
    units+=(src/Spelled.cpp)
    expected=(src/UsesOther.cpp src/Spelled.cpp) ;;
  full_flag_file_cmake | full_flag_file_dev | full_flag_file_ci)
    case $case in
      full_flag_file_cmake) file=cmake/Options.cmake ;;
      full_flag_file_dev) file=dev ;;
      full_flag_file_ci) file=.ci/run ;;
    esac
    mkdir -p "$(dirname "$file")"
    printf '# new\n' >"$file"
    why="set how units compile changed since $(git rev-parse --short HEAD): $file"
    expected=(full) ;;
  full_tracked_link)
    ln -s Core.h lib/Alias.h
    git add lib/Alias.h
    commit "link"
    recorded=$(git rev-parse HEAD)
    why="tracks symbolic links, which the include graph does not follow: lib/Alias.h"
    expected=(full) ;;
  missing_commands)
    if "$script" commands "$repo/lib" '.' >"$bin/out" 2>"$bin/err"; then fail "succeeded without compile_commands.json"; fi
    grep -q "no compile commands: cannot read $repo/lib/compile_commands.json" "$bin/err" ||
      fail "no line naming the missing file"
    exit 0 ;;
  *) fail "unknown case" ;;
esac
[ "$case" != full_no_record ] || expected=(full)

write_commands "${units[@]/#/$named/}" "${headers[@]/#/$named/}"
if [ -n "$recorded" ]; then
  printf '# fixture\ncommit %s\ncompiler %s\n' "$recorded" "$recorded_compiler" >"$bin/record"
  [ -z "$recorded_flags" ] || printf 'flags %s\n' "$recorded_flags" >>"$bin/record"
else
  rm -f "$bin/record"
fi
"$script" commands "$named/build" "^$named/(src/|build/header_check/)" >"$bin/all" 2>"$bin/err" || fail "commands failed"
[ "$(wc -l <"$bin/all")" = $((${#units[@]} + ${#headers[@]})) ] || fail "commands listed $(wc -l <"$bin/all") units"
"$script" select "$repo" "$bin/record" "$compiler" <"$bin/all" >"$bin/chosen" 2>"$bin/err" || fail "select failed"
cut -f1 "$bin/chosen" | sed "s|^$named/||" | sort >"$bin/got"
if [ "${expected[*]-}" = full ]; then
  cut -f1 "$bin/all" | sed "s|^$named/||" | sort >"$bin/want"
  grep -q "full pass" "$bin/err" || fail "no line saying why it is a full pass"
  [ -z "$why" ] || grep -q -F -- "$why" "$bin/err" || fail "the full pass does not say '$why'"
else
  printf '%s\n' "${expected[@]}" | sed '/^$/d' | sort >"$bin/want"
  grep -q "each unit alone: .* of ${#units[@]} units changed since ${recorded:0:7}" "$bin/err" ||
    fail "no line saying what was chosen"
  ! grep -q "full pass" "$bin/err" || fail "a full pass where a choice was due"
fi
diff "$bin/want" "$bin/got" >"$bin/diff" || fail "chose other units than expected (- expected, + chosen):
$(cat "$bin/diff")"
