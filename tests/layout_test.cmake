# Fails when a file of one folder of src/ includes a header of a folder above
# it: the library's folders build on the ones before them, and the command
# line, the window and the browser page's binding sit on top.
#   cmake -DSOURCE_DIR=<src> -P layout_test.cmake
set(order image game edit patch web cli ui)
set(bad "")
foreach(folder IN LISTS order)
  list(FIND order ${folder} rank)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cc
       ${SOURCE_DIR}/${folder}/*.in)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      list(FIND order ${used} used_rank)
      if(used_rank EQUAL -1 OR used_rank GREATER rank)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        string(APPEND bad "  ${name}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "These includes point up, or out of the folders (${order}):\n${bad}")
endif()
message(STATUS "Every include of src/ points down.")
