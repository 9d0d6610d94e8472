# Writes the build's own version into a header, rewritten only when it changes, so that two builds
# of different sources never call themselves the same: from a git checkout the release number,
# the commit and, for uncommitted changes, a fingerprint of them ("1.0.0+git.ef9df86c4a1b.dirty.3f2a9c1e");
# without git, or outside a checkout, the release number alone.
#   cmake -DSOURCE=<source dir> -DRELEASE=<x.y.z> -DOUT=<header> -P Version.cmake
set(version "${RELEASE}")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(status EQUAL 0 AND commit)
    set(version "${RELEASE}+git.${commit}")
    execute_process(COMMAND ${GIT} -C ${SOURCE} diff HEAD --no-ext-diff --binary
                    OUTPUT_VARIABLE changes RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND NOT changes STREQUAL "")
      string(SHA1 fingerprint "${changes}")
      string(SUBSTRING "${fingerprint}" 0 8 fingerprint)
      set(version "${version}.dirty.${fingerprint}")
    endif()
  endif()
endif()
set(text "// Written by cmake/Version.cmake at every build.\n#pragma once\n#define HERO_VERSION \"${version}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
