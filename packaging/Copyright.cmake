# Writes the Debian package's copyright file: the game's own part, then each licence file of the
# fonts its asset tree carries, as the font packages give them.
#   cmake -DHEADER=<file> -DFONTS=<the tree's fonts/ folder> -DOUT=<file> -P Copyright.cmake
file(READ ${HEADER} text)
file(GLOB licences ${FONTS}/LICENSE-*.txt)
list(SORT licences)
if(NOT licences)
  message(FATAL_ERROR "no font licences in ${FONTS}")
endif()
foreach(licence IN LISTS licences)
  get_filename_component(name ${licence} NAME)
  file(READ ${licence} body)
  string(APPEND text "\n-------- ${name} --------\n\n${body}")
endforeach()
file(WRITE ${OUT} "${text}")
