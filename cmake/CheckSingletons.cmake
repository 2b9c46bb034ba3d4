cmake_minimum_required(VERSION 3.25)
# Fails when code outside engine/, app/, game/Contexts/, tests/ and bench/ reaches an engine service
# through its process-wide accessor (Platform::Current(), AudioSystem::TryCurrent(), ...): feature code
# takes the engine's services by injection from the root scope. The accessors are those engine/
# declares, so a new one is covered without touching this check. ROOT: the source tree.

file(GLOB_RECURSE engine_headers ${ROOT}/engine/*.h)
set(names)
foreach(header IN LISTS engine_headers)
  file(STRINGS ${header} declarations REGEX "static[ \t]+[A-Za-z_]+[ \t]*[&*][ \t]*(Try)?Current[ \t]*\\(")
  foreach(declaration IN LISTS declarations)
    string(REGEX REPLACE ".*static[ \t]+([A-Za-z_]+)[ \t]*[&*].*" "\\1" name "${declaration}")
    list(APPEND names ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
if(NOT names)
  message(FATAL_ERROR "No engine accessor found under ${ROOT}/engine: the check would accept anything")
endif()
list(JOIN names "|" accessor_classes)

# Every source folder but those allowed the accessors (and build folders, which hold copies).
file(GLOB top_entries RELATIVE ${ROOT} ${ROOT}/*)
set(globs)
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY ${ROOT}/${entry} AND NOT entry MATCHES "^(engine|app|tests|bench|\\..*)$"
     AND NOT EXISTS ${ROOT}/${entry}/CMakeCache.txt)
    foreach(extension h hpp inl cpp cc)
      list(APPEND globs ${ROOT}/${entry}/*.${extension})
    endforeach()
  endif()
endforeach()

set(errors "")
set(count 0)
set(files)
if(globs)
  file(GLOB_RECURSE files ${globs})
endif()
foreach(file IN LISTS files)
  file(RELATIVE_PATH rel ${ROOT} ${file})
  if(rel MATCHES "^game/Contexts/")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "Current[ \t]*\\(")
  foreach(line IN LISTS lines)
    # What a comment says is no use.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "(^|[^A-Za-z0-9_])(${accessor_classes})[ \t]*::[ \t]*(Try)?Current[ \t]*\\(")
      string(STRIP "${line}" shown)
      string(APPEND errors "${rel}: ${shown}\n")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(errors)
  message(NOTICE "${errors}")
  message(FATAL_ERROR "${count} uses of engine accessors outside engine/, app/ and game/Contexts/ (listed "
                      "above): take these services by injection from the root scope instead")
endif()
message(STATUS "no engine accessor in feature code")
