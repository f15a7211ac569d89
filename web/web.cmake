# The web build's program: sixdice.js and sixdice.wasm, with the art and the fonts packed beside
# them in sixdice.data (mounted where the desktop build finds them). scripts/web lays out the site.
set(SIXDICE_FONT_DIR /usr/share/fonts/truetype/dejavu)
set_target_properties(sixdice PROPERTIES SUFFIX ".js")
target_link_options(sixdice PRIVATE
  -sASYNCIFY                         # the frame loop waits for the browser's frames as it is
  # Only direct calls wait for the browser (the start and the frame loop): the rest of the game
  # runs uninstrumented, at full speed.
  -sASYNCIFY_IGNORE_INDIRECT=1
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=1048576
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  # SDL's Web Audio driver calls these from its own JavaScript
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
  "-sEXPORTED_FUNCTIONS=['_main','_sixdice_typed','_sixdice_key','_sixdice_safe_insets']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${SIXDICE_FONT_DIR}/DejaVuSans.ttf@${SIXDICE_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${SIXDICE_FONT_DIR}/DejaVuSans-Bold.ttf@${SIXDICE_FONT_DIR}/DejaVuSans-Bold.ttf")
set_property(TARGET sixdice APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/library.js
             ${CMAKE_SOURCE_DIR}/web/sdl-audio-functions.json)
