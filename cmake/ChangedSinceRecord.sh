#!/usr/bin/env bash
# The units of ./dev check's passes that compile each source and each header on its own, and which of
# them can compile differently since the commit at which all of them last passed.
#
#   ChangedSinceRecord.sh commands BUILD_DIR PATTERN
#     One line per compile command of BUILD_DIR/compile_commands.json whose source matches the regular
#     expression PATTERN: "<source>\t<directory>\t<command>". Fails with one line when the file is
#     missing or unreadable.
#   ChangedSinceRecord.sh select ROOT RECORD COMPILER
#     Reads such lines on stdin and writes those of the units that must be checked again; says on stderr
#     what it chose and why. A unit is a source of the tree or a generated one of the header check
#     (header_check/<header>.cpp, which includes only its header).
#   ChangedSinceRecord.sh flags ROOT
#     Reads such lines on stdin and writes the hash of their flags, as RECORD's "flags" line holds it:
#     every command without its unit's own source path, its "-o" output and the tree's root path (as the
#     build names it and in its canonical form), sorted and unique. Units added or removed, or the tree
#     checked out elsewhere, keep the hash; any other flag (the environment's CXXFLAGS at configure, a
#     cached option, a toolchain file) changes it.
#
# Why checking only those is enough: a unit compiled alone depends on nothing but its own text, the text
# of every header it reaches, the compiler and the flags. RECORD names a commit at which every unit and
# every header compiled alone passed, and the compiler that checked them. When the compiler is the same,
# no file that sets the flags changed, and a unit's text and the text of every project header it reaches
# are as they were at that commit, the unit compiles now as it did then: it passes. Every other unit is
# selected and checked. So if every selected unit passes now, every unit passes now. System headers are
# the compiler's and the packages' own; a package upgrade is not tracked (move the record after it, or
# run the full pass).
#
# A full pass instead (every unit, one line saying why) when there is no record, its commit is not in
# this clone (a shallow clone) or not an ancestor of HEAD, the compiler's first version line differs,
# the flags' hash differs from the record's or the record has none, a file that changes how units
# compile differs (FLAG_FILES below), a changed path can shadow a system header (a header-like name at
# the root, which is an include path searched before the system folders, or anything under a top-level
# folder the commit did not have), the tree tracks a symbolic link (its includers have no edge to the
# target's path), or the include graph cannot be read. After a full pass passes on a clean tree,
# ./dev check --record moves the record to HEAD (its "commit", "compiler" and "flags" lines).
#
# The include graph: every "#include" line of the tree's sources and headers (committed or not) and of
# the units. A name resolves against the including file's folder and against the tree's root, as the
# compile's include paths do (the root, and the check build's per-module folders *-include/<module>/,
# whose links mirror engine/ and game/ under the same root-relative names); a name that resolves to
# neither is a system header. A file is changed when git says it differs between the recorded commit
# and the working tree (committed, staged, unstaged, deleted or untracked), and it is affected when it
# is changed or includes an affected file. An include whose name is not a literal (a macro) makes its
# file affected. The header check's unit of X.h exists only while X.cpp does not include X.h first
# (cmake/HeaderCheck.cmake), so it is affected too when X.cpp changed: it may be new since the commit.
set -euo pipefail

# Files that change how units compile (flags, include paths, definitions, the passes themselves): any
# change to one of them gives the full pass. Extended regular expressions over root-relative paths.
FLAG_FILES=(
  '^(.*/)?CMakeLists\.txt$'
  '^cmake/'
  '^dev$'
  '^\.ci/run$'
)
# The files whose include lines make up the graph.
SOURCE_FILES='\.(h|hh|hpp|hxx|inl|ipp|tcc|inc|def|c|cc|cpp|cxx)$'

fail() {
  echo "dev check: $*" >&2
  exit 1
}

# compile_commands.json as CMake writes it: one key per line, only quotes and backslashes escaped.
commands() {
  local pattern=$2 file=$1/compile_commands.json
  [ -r "$file" ] || fail "no compile commands: cannot read $file (configure the build folder first)"
  awk -v pattern="$pattern" '
    function value(line,   s, out, i, c) {
      s = line
      sub(/^  "[a-z]+": "/, "", s)
      sub(/",?$/, "", s)
      out = ""
      for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "\\") { i++; c = substr(s, i, 1) }
        out = out c
      }
      return out
    }
    /^  "directory": / { directory = value($0) }
    /^  "command": / { command = value($0) }
    /^  "file": / { file = value($0); seen++; if (file ~ pattern) printf "%s\t%s\t%s\n", file, directory, command }
    END { if (!seen) exit 3 }
  ' "$file" || fail "no compile commands could be read from $file"
}

# The hash of the flags of the units in file $1 (their canonical paths in file $2) under the canonical
# root $3.
flags_hash() {
  awk -F '\t' -v root="$3" -v canonical="$2" '
    # s without any occurrence of the text t.
    function without(s, t,   out, i) {
      if (t == "") return s
      out = ""
      while ((i = index(s, t)) > 0) { out = out substr(s, 1, i - 1); s = substr(s, i + length(t)) }
      return out s
    }
    {
      getline unit < canonical
      command = $3
      # The root as this line names it: the source path without the part below the canonical root.
      named = ""
      if (index(unit, root "/") == 1) {
        below = substr(unit, length(root) + 1)
        if (length($1) > length(below) && substr($1, length($1) - length(below) + 1) == below)
          named = substr($1, 1, length($1) - length(below))
      }
      command = without(command, $1)
      gsub(/(^|[ \t])-o[ \t]+[^ \t]+/, " ", command)
      command = without(without(command, named), root)
      print command
    }
  ' "$1" | LC_ALL=C sort -u | sha256sum | cut -d ' ' -f 1
}

flags() {
  local root
  root=$(realpath -m -- "$1")
  UNITS=$(mktemp)
  trap 'rm -f "$UNITS" "$UNITS.canonical"' EXIT
  cat >"$UNITS"
  [ -s "$UNITS" ] || fail "no compile commands to hash the flags of"
  cut -f1 "$UNITS" | xargs -d '\n' -r realpath -m -- >"$UNITS.canonical" || fail "the units' paths could not be resolved"
  flags_hash "$UNITS" "$UNITS.canonical" "$root"
}

# Every unit (all of stdin), with the reason for the full pass on stderr.
full_pass() {
  echo "dev check: each unit and header alone: full pass: $1" >&2
  cat "$UNITS"
  exit 0
}

select_units() {
  local root=$1 record=$2 compiler=$3 commit recorded_compiler recorded_flags compiler_line short changed flags
  UNITS=$(mktemp)
  WORK=$(mktemp -d)
  trap 'rm -rf "$UNITS" "$WORK"' EXIT
  cat >"$UNITS"

  [ -f "$record" ] || full_pass "no record ($record)"
  commit=$(sed -n 's/^commit  *//p' "$record" | head -n 1)
  recorded_compiler=$(sed -n 's/^compiler  *//p' "$record" | head -n 1)
  recorded_flags=$(sed -n 's/^flags  *//p' "$record" | head -n 1)
  [ -n "$commit" ] && [ -n "$recorded_compiler" ] || full_pass "the record $record names no commit or no compiler"
  # Paths are compared in their canonical form: the build may name the tree through a symbolic link.
  cd "$root"
  root=$(pwd -P)
  cut -f1 "$UNITS" | xargs -d '\n' -r realpath -m -- >"$WORK/canonical" ||
    full_pass "the units' paths could not be resolved"
  [ -z "$(git rev-parse --show-prefix 2>/dev/null)" ] && git rev-parse --git-dir >/dev/null 2>&1 ||
    full_pass "$root is not the top of a git checkout"
  git cat-file -e "$commit^{commit}" 2>/dev/null || full_pass "the recorded commit $commit is not in this clone"
  git merge-base --is-ancestor "$commit" HEAD 2>/dev/null ||
    full_pass "the recorded commit $commit is not an ancestor of HEAD"
  short=$(git rev-parse --short "$commit")
  compiler_line=$("$compiler" --version 2>/dev/null | head -n 1) || true
  # GCC's line starts with the name it was run by (c++, g++, g++-12): only the rest names the compiler.
  [ -n "$compiler_line" ] &&
    [ "$(sed 's/^[^ (]* (/(/' <<<"$compiler_line")" = "$(sed 's/^[^ (]* (/(/' <<<"$recorded_compiler")" ] ||
    full_pass "the compiler is '$compiler_line', the record's '$recorded_compiler'"
  [ -n "$recorded_flags" ] || full_pass "the record $record names no flags (./dev check --record writes them)"
  flags=$(flags_hash "$UNITS" "$WORK/canonical" "$root") || full_pass "the flags' hash could not be made"
  [ "$flags" = "$recorded_flags" ] ||
    full_pass "the compile flags (hash $flags) differ from the record's ($recorded_flags)"

  # Changed: differs between the commit and the working tree, or is untracked.
  changed=$WORK/changed
  git -c core.quotePath=false diff --name-only --no-renames "$commit" -- >"$changed" ||
    full_pass "git could not list the changes since $short"
  git -c core.quotePath=false ls-files --others --exclude-standard >>"$changed" ||
    full_pass "git could not list the untracked files"
  flags=$(grep -E "$(IFS='|'; echo "${FLAG_FILES[*]}")" "$changed" | head -n 3 | paste -sd ' ' -) || true
  [ -z "$flags" ] || full_pass "files that set how units compile changed since $short: $flags"
  # The root is searched before the system folders, for the standard library's own includes too.
  git -c core.quotePath=false ls-tree --name-only "$commit" >"$WORK/top" ||
    full_pass "git could not list the top of $short"
  flags=$(awk -v top="$WORK/top" -v sources="$SOURCE_FILES" '
    BEGIN { while ((getline line < top) > 0) old[line] = 1 }
    { slash = index($0, "/") }
    slash == 0 && ($0 !~ /[.]/ || $0 ~ sources) { print; next }
    slash > 0 && !(substr($0, 1, slash - 1) in old) { print }
  ' "$changed" | head -n 3 | paste -sd ' ' -) || full_pass "the changed paths could not be read"
  [ -z "$flags" ] || full_pass "changed since $short, can shadow a system header: $flags"
  git -c core.quotePath=false ls-files --stage >"$WORK/stage" || full_pass "git could not list the tree's files"
  flags=$(awk '$1 == "120000" { sub(/^[^\t]*\t/, ""); print }' "$WORK/stage" | head -n 3 | paste -sd ' ' -) || true
  [ -z "$flags" ] || full_pass "the tree tracks symbolic links, which the include graph does not follow: $flags"

  # Include lines: "<file>:<line>" for every source and header of the tree and every unit outside it.
  # Units are named relative to the root when they are under it (the header check's are, in the build
  # folder), as git names the tree's files.
  git -c core.quotePath=false ls-files --cached --others --exclude-standard >"$WORK/listed" ||
    full_pass "git could not list the tree's files"
  { { grep -E "$SOURCE_FILES" "$WORK/listed" || true; } |
      while IFS= read -r f; do if [ -f "$f" ]; then printf '%s\n' "$f"; fi; done
    sed "s|^$root/||" "$WORK/canonical"
  } | sort -u >"$WORK/files" || full_pass "the tree's files could not be listed"
  tr '\n' '\0' <"$WORK/files" |
    xargs -0 -r awk '/^[[:space:]]*#[[:space:]]*include/ { print FILENAME ":" $0 }' >"$WORK/includes" ||
    full_pass "the include lines could not be read"
  # Every unit of the tree reaches some header: fewer files with include lines than units means the
  # listing lost files.
  [ "$(cut -d: -f1 "$WORK/includes" | sort -u | wc -l)" -ge "$(wc -l <"$UNITS")" ] ||
    full_pass "the include lines of the tree were not all read ($(wc -l <"$WORK/includes") lines)"

  # The graph and its closure, then the units that are affected, in the order they came.
  awk -v root="$root/" -v units="$UNITS" -v canonical="$WORK/canonical" -v changed="$changed" -v files="$WORK/files" \
      -v summary="$WORK/summary" '
    # Removes "." and resolves ".." in a relative path; "" when it climbs above the root.
    function normal(path,   n, parts, out, k, i) {
      n = split(path, parts, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
        out[++k] = parts[i]
      }
      path = ""
      for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    function relative(path) { return index(path, root) == 1 ? substr(path, length(root) + 1) : path }
    function folder(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
    BEGIN {
      while ((getline line < changed) > 0) { known[line] = 1; affected[line] = 1; touched[line] = 1 }
      while ((getline line < files) > 0) known[line] = 1
    }
    {
      split($0, parts, ":")
      file = parts[1]
      text = substr($0, length(file) + 2)
      sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", text)
      if (text ~ /^"/) name = substr(text, 2, index(substr(text, 2), "\"") - 1)
      else if (text ~ /^</) name = substr(text, 2, index(text, ">") - 2)
      else { affected[file] = 1; next }
      base = folder(file)
      # A unit outside the tree (named by its absolute path) has no tree files beside it.
      beside = substr(file, 1, 1) == "/" ? "" : normal((base == "" ? "" : base "/") name)
      direct = normal(name)
      if (beside != "" && beside in known) edge[++edges] = file SUBSEP beside
      if (direct != "" && direct != beside && direct in known) edge[++edges] = file SUBSEP direct
    }
    END {
      do {
        grew = 0
        for (i = 1; i <= edges; i++) {
          split(edge[i], ends, SUBSEP)
          if ((ends[2] in affected) && !(ends[1] in affected)) { affected[ends[1]] = 1; grew = 1 }
        }
      } while (grew)
      while ((getline line < units) > 0) {
        getline unit < canonical
        header = unit ~ /\/header_check\// ? 1 : 0
        total[header]++
        key = relative(unit)
        # The header check unit of X.h when X.cpp changed or went: it may not have existed then.
        own = ""
        if (header && match(unit, /\/header_check\/.*\.h\.cpp$/)) {
          own = substr(unit, RSTART + length("/header_check/"))
          sub(/\.h\.cpp$/, ".cpp", own)
        }
        if ((key in affected) || (own != "" && own in touched)) { chosen[header]++; print line }
      }
      printf "%d %d %d %d\n", chosen[0] + 0, total[0] + 0, chosen[1] + 0, total[1] + 0 > summary
    }
  ' "$WORK/includes" || full_pass "the include graph could not be read"
  read -r units_chosen units_total headers_chosen headers_total <"$WORK/summary"
  echo "dev check: each unit alone: $units_chosen of $units_total units changed since $short" \
    "(the record in ${record#"$root/"})" >&2
  echo "dev check: each header alone: $headers_chosen of $headers_total headers changed since $short" >&2
}

case "${1:-}" in
  commands) commands "$2" "$3" ;;
  select) select_units "$2" "$3" "$4" ;;
  flags) flags "$2" ;;
  *)
    echo "usage: ChangedSinceRecord.sh commands BUILD_DIR PATTERN | select ROOT RECORD COMPILER | flags ROOT" >&2
    exit 2
    ;;
esac
