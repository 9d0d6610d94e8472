# Fails when a file of a layered tree (the engine, the game) includes a folder of the tree that
# is above its own, includes a tree it must not know, names a header of the tree in a way the
# order cannot be read from, or includes SDL outside the folders that talk to it. The order is
# read from the folder table of the tree's README.md (bottom folder first), so the table is the
# one statement of the rule; a folder with no row there is a fault too.
#   cmake -DTREE=<repo>/engine -DPREFIX=engine/ -DFOREIGN="game|tools" -P FolderLayers.cmake
#   cmake -DTREE=<repo>/game -DFOREIGN=tools -DBENEATH=engine -DSIBLINGS=ON -P FolderLayers.cmake
# PREFIX: how the tree's own headers are named from the top ("engine/<folder>/..."), empty when
# they are named by folder alone ("<folder>/..."). FOREIGN: top folders it must not include.
# BENEATH: a tree wholly below this one, which any of its files may include. SIBLINGS: a header
# of the file's own folder may be named alone ("Stages.h"). Files at the tree's root (a
# main.cpp) stand above every folder. The SDL column of the table, where there is one, names
# the folders that may include SDL; without it no folder may.

cmake_minimum_required(VERSION 3.22)

get_filename_component(tree_name "${TREE}" NAME)
file(READ "${TREE}/README.md" readme)
string(REGEX MATCHALL "\n\\| `[a-z]+/` \\|( (yes|no) \\|)?" rows "${readme}")
set(order "")
set(sdl_folders "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "`([a-z]+)/` \\|( (yes|no) \\|)?" _ "${row}")
  list(APPEND order "${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_3 STREQUAL "yes")
    list(APPEND sdl_folders "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(LENGTH order folder_count)
if(folder_count LESS 2)
  message(FATAL_ERROR "${tree_name}/README.md: no folder table found (rows like \"| `base/` | ... |\")")
endif()
message(STATUS "${tree_name}'s folders, bottom first: ${order}")

set(faults "")
file(GLOB_RECURSE sources RELATIVE "${TREE}" "${TREE}/*.h" "${TREE}/*.cpp")
foreach(source IN LISTS sources)
  set(at_root FALSE)
  if(NOT source MATCHES "/")
    set(at_root TRUE)
    list(LENGTH order rank)
    set(folder "")
  else()
    string(REGEX MATCH "^[^/]+" folder "${source}")
    list(FIND order "${folder}" rank)
    if(rank EQUAL -1)
      list(APPEND faults "${tree_name}/${source}: folder ${folder}/ is not in the folder table of ${tree_name}/README.md")
      continue()
    endif()
  endif()
  get_filename_component(own_dir "${TREE}/${source}" DIRECTORY)
  file(STRINGS "${TREE}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    set(quoted FALSE)
    if(line MATCHES "\"")
      set(quoted TRUE)
    endif()
    set(named "")
    if(PREFIX AND target MATCHES "^${PREFIX}([^/]+)/")
      set(named "${CMAKE_MATCH_1}")
    elseif(NOT PREFIX AND quoted AND target MATCHES "^([^/]+)/")
      set(named "${CMAKE_MATCH_1}")
    endif()
    if(FOREIGN AND target MATCHES "^(${FOREIGN})/")
      list(APPEND faults "${tree_name}/${source}: includes ${target}, but ${tree_name}/ knows nothing of ${CMAKE_MATCH_1}/")
    elseif(BENEATH AND target MATCHES "^(${BENEATH})/")
      # a tree below this one
    elseif(named)
      list(FIND order "${named}" used_rank)
      if(used_rank EQUAL -1)
        list(APPEND faults "${tree_name}/${source}: includes ${target} from ${named}/, which is not in the folder table")
      elseif(used_rank GREATER rank)
        list(APPEND faults "${tree_name}/${source}: includes ${target}, but ${named}/ is above ${folder}/")
      endif()
    elseif(quoted AND SIBLINGS AND NOT target MATCHES "/" AND EXISTS "${own_dir}/${target}")
      # a header of its own folder
    elseif(quoted)
      list(APPEND faults "${tree_name}/${source}: includes \"${target}\", but the tree's headers are named from the top, as \"${PREFIX}<folder>/...\"")
    elseif(target MATCHES "^SDL" AND (at_root OR NOT folder IN_LIST sdl_folders))
      list(APPEND faults "${tree_name}/${source}: includes <${target}>, but ${folder}/ does not talk to SDL")
    endif()
  endforeach()
endforeach()

list(LENGTH sources source_count)
if(source_count EQUAL 0)
  message(FATAL_ERROR "no sources under ${TREE}")
endif()
if(faults)
  list(LENGTH faults fault_count)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message(FATAL_ERROR "${fault_count} include(s) break the order of ${tree_name}'s folders")
endif()
message(STATUS "${source_count} files of ${tree_name}/ include only their own folder and the ones beneath it")
