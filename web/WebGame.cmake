# The game's binary for the browser: hero.js and hero.wasm. The page (web/index.html) starts it
# with the command line it reads from its address; the asset tree is packed beside it.
set(link_options
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=8388608
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sINVOKE_RUN=0 -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','addRunDependency','removeRunDependency']")
# SDL's audio resumes the browser's audio at the first gesture through these; CMake would escape
# their '$' once more than emcc wants, so they go through a response file.
set(response ${CMAKE_CURRENT_BINARY_DIR}/web-link.rsp)
file(WRITE ${response} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
target_link_options(hero PRIVATE ${link_options} "@${response}")
