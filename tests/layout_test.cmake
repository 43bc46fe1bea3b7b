# Fails when a file of one folder of src/ includes a header of a folder above
# it: the library's folders build on the ones before them, and the command
# line, the window and the browser page's binding sit on top. Inside the
# game folder the same holds for its rooms, each building on those before
# it, so that no two rooms lean on each other. The tests of a folder or a
# room, under tests/, follow the same rule (and may use tests/support/), so
# that each is tested on its own; and no namespace of details is opened in
# two folders or rooms. The image folder's code, which knows files and
# bytes only, names nothing of the game.
#   cmake -DSOURCE_DIR=<src> -DTESTS_DIR=<tests> -P layout_test.cmake
set(order words scan image game edit patch web cli ui)
set(rooms facts search names items pictures lab evolutions trainers rival starters)
set(bad "")

# The rank of `path`'s first part in `list`, or -1.
function(rank_of list path out)
  string(REGEX REPLACE "^([a-z_]+)/.*" "\\1" first "${path}")
  list(FIND ${list} "${first}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Checks the includes of every file under `root`/`folder`, named as
# `prefix` and its path below `root`.
function(check_folder root folder prefix)
  list(FIND order ${folder} rank)
  file(GLOB_RECURSE files ${root}/${folder}/*.h ${root}/${folder}/*.cc ${root}/${folder}/*.in)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${root} ${file})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_/]+)[^\"]*\".*" "\\1" used "${line}")
      if(prefix STREQUAL "tests/" AND used MATCHES "^support/")
        continue()
      endif()
      rank_of(order "${used}" used_rank)
      if(used_rank EQUAL -1 OR used_rank GREATER rank)
        string(APPEND bad "  ${prefix}${name}: ${line}\n")
      elseif(folder STREQUAL "game" AND used MATCHES "^game/")
        # Room against room: a file of a room includes only its own room and
        # those before it; a file at the top of the game folder, any room.
        string(REGEX REPLACE "^game/" "" inside "${name}")
        string(REGEX REPLACE "^game/" "" included "${used}")
        if(inside MATCHES "/")
          rank_of(rooms "${inside}" room_rank)
          rank_of(rooms "${included}" included_rank)
          if(room_rank EQUAL -1 OR included_rank EQUAL -1 OR included_rank GREATER room_rank)
            string(APPEND bad "  ${prefix}${name}: ${line}\n")
          endif()
        endif()
      endif()
    endforeach()
    # Which folder or room opens each namespace of details.
    if(prefix STREQUAL "")
      string(REGEX REPLACE "^(game/[a-z_]+|[a-z_]+)/.*" "\\1" home "${name}")
      file(STRINGS ${file} opened REGEX "^namespace [a-z_]+_detail")
      foreach(line IN LISTS opened)
        string(REGEX REPLACE "^namespace ([a-z_]+_detail).*" "\\1" space "${line}")
        if(DEFINED detail_${space} AND NOT detail_${space} STREQUAL home)
          string(APPEND bad "  ${name}: ${space} is also opened in ${detail_${space}}\n")
        endif()
        set(detail_${space} ${home} PARENT_SCOPE)
        set(detail_${space} ${home})
      endforeach()
    endif()
  endforeach()
  set(bad "${bad}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS order)
  check_folder(${SOURCE_DIR} ${folder} "")
  if(DEFINED TESTS_DIR)
    check_folder(${TESTS_DIR} ${folder} "tests/")
  endif()
endforeach()
# The image folder knows files and their bytes, not the game: no word of
# the game stands in its code, outside its comments.
set(game_words "[Ss]tarter|STARTER|[Rr]ival|RIVAL|[Ss]pecies|[Pp]ok(e|é)mon|POK(E|É)MON")
string(APPEND game_words "|[Tt]rainer|[Ee]volution|[Ee]volve|[Cc]reature|[Ll]ab's|Gold")
string(APPEND game_words "|Silver|Crystal|[Hh]eld item|Elm")
set(game_bad "")
file(GLOB image_files ${SOURCE_DIR}/image/*.h ${SOURCE_DIR}/image/*.cc)
foreach(file IN LISTS image_files)
  file(READ ${file} code)
  string(REGEX REPLACE "//[^\n]*" "" code "${code}")
  if(code MATCHES "${game_words}")
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    string(APPEND game_bad "  ${name}: \"${CMAKE_MATCH_0}\"\n")
  endif()
endforeach()
if(game_bad)
  message(FATAL_ERROR "The image folder's code names the game, which only the folders above it "
                      "know:\n${game_bad}")
endif()

if(bad)
  message(FATAL_ERROR "These includes point up, or out of the folders (${order}) and the game's "
                      "rooms (${rooms}):\n${bad}")
endif()
message(STATUS "Every include of src/ and tests/ points down.")
