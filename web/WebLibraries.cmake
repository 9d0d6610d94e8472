# The libraries scripts/web.sh built for the browser from Debian's source packages, as the
# targets the engine and the game link natively.
set(HERO_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for the browser")
if(NOT EXISTS "${HERO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HERO_WEB_PREFIX (${HERO_WEB_PREFIX}) holds no libraries built for the browser: use scripts/web.sh")
endif()
set(lib ${HERO_WEB_PREFIX}/lib)

add_library(hero_sdl INTERFACE)
target_include_directories(hero_sdl INTERFACE ${HERO_WEB_PREFIX}/include/SDL2 ${HERO_WEB_PREFIX}/include)
# In link order: SDL2_ttf shapes with harfbuzz on freetype, which reads zlib.
target_link_libraries(hero_sdl INTERFACE ${lib}/libSDL2_mixer.a ${lib}/libSDL2_ttf.a ${lib}/libSDL2_image.a
  ${lib}/libSDL2.a ${lib}/libharfbuzz.a ${lib}/libfreetype.a ${lib}/libz.a)

add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE ${HERO_WEB_PREFIX}/include)
target_link_libraries(ZLIB::ZLIB INTERFACE ${lib}/libz.a)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${HERO_WEB_PREFIX}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${lib}/libpugixml.a)
# Headers only, copied from Debian's package by scripts/web.sh.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${HERO_WEB_PREFIX}/include)
