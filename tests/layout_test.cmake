# Fails when a file of one folder of src/ includes a header of a folder above
# it: the library's folders build on the ones before them, and the command
# line, the window and the browser page's binding sit on top. Inside the
# game folder the same holds for its rooms, each building on those before
# it, so that no two rooms lean on each other.
#   cmake -DSOURCE_DIR=<src> -P layout_test.cmake
set(order image game edit patch web cli ui)
set(rooms facts search names items pictures lab rival starters)
set(bad "")

# The rank of `path`'s first part in `list`, or -1.
function(rank_of list path out)
  string(REGEX REPLACE "^([a-z_]+)/.*" "\\1" first "${path}")
  list(FIND ${list} "${first}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS order)
  list(FIND order ${folder} rank)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cc
       ${SOURCE_DIR}/${folder}/*.in)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_/]+)[^\"]*\".*" "\\1" used "${line}")
      rank_of(order "${used}" used_rank)
      if(used_rank EQUAL -1 OR used_rank GREATER rank)
        string(APPEND bad "  ${name}: ${line}\n")
      elseif(folder STREQUAL "game" AND used MATCHES "^game/")
        # Room against room: a file of a room includes only its own room and
        # those before it; a file at the top of the game folder, any room.
        string(REGEX REPLACE "^game/" "" inside "${name}")
        string(REGEX REPLACE "^game/" "" included "${used}")
        if(inside MATCHES "/")
          rank_of(rooms "${inside}" room_rank)
          rank_of(rooms "${included}" included_rank)
          if(room_rank EQUAL -1 OR included_rank EQUAL -1 OR included_rank GREATER room_rank)
            string(APPEND bad "  ${name}: ${line}\n")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "These includes point up, or out of the folders (${order}) and the game's "
                      "rooms (${rooms}):\n${bad}")
endif()
message(STATUS "Every include of src/ points down.")
