#!/bin/sh
# Builds the game for the browser into build-web/site/ (index.html, hero.js, hero.wasm,
# hero.data): Debian's emscripten, with SDL2 and the libraries under it built from Debian's
# source packages (kept in build-web/, so a second run only rebuilds the game). The asset tree
# comes from a native build in build-web/host/.
# Usage: scripts/web.sh [--serve [PORT]]   (--serve: then serve the page on 127.0.0.1)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
out="$root/build-web"
src="$out/src"
prefix="$out/prefix"
site="$out/site"

"$root/scripts/install-deps.sh" web

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Debian's own archive as source entries too, the same mirror the machine's packages come from.
add_source_entries() {
  entries=/etc/apt/sources.list.d/hero-deb-src.sources
  list=/etc/apt/sources.list.d/hero-deb-src.list
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$entries" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*\/debian(-security)?\/?([ \n]|$)/ && /Types:[^\n]*deb/ && !/Types:[^\n]*deb-src/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done >"$tmp"
  if [ -s "$tmp" ]; then as_root cp "$tmp" "$entries"; as_root chmod 644 "$entries"; fi
  cat /etc/apt/sources.list 2>/dev/null | awk '$1 == "deb" && $0 ~ /\/debian(-security)?\/? / { $1 = "deb-src"; print }' >"$tmp" || true
  if [ -s "$tmp" ]; then as_root cp "$tmp" "$list"; as_root chmod 644 "$list"; fi
  rm -f "$tmp"
  as_root apt-get update -q
}

# The source packages of the libraries the game links, unpacked once into build-web/src.
fetch_sources() {
  mkdir -p "$src"
  cd "$src"
  for package in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz zlib pugixml; do
    [ -f "$package.fetched" ] && continue
    if ! apt-cache showsrc "$package" 2>/dev/null | grep -q '^Package:'; then add_source_entries; fi
    apt-get source -q "$package" >"$package.log" 2>&1 || { cat "$package.log"; exit 1; }
    touch "$package.fetched"
  done
  cd "$root"
}

# The one unpacked folder of a source package: "<name>-<version>".
source_dir() {
  find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1
}

# A CMake library built for the browser and installed into build-web/prefix, once.
build_cmake() {
  name=$1 dir=$2
  shift 2
  [ -f "$prefix/$name.built" ] && return 0
  echo "web: building $name"
  rm -rf "$out/lib-$name"
  emcmake cmake -S "$dir" -B "$out/lib-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$out/lib-$name.log" 2>&1 || { tail -n 40 "$out/lib-$name.log"; exit 1; }
  cmake --build "$out/lib-$name" -j "$jobs" >>"$out/lib-$name.log" 2>&1 || { tail -n 40 "$out/lib-$name.log"; exit 1; }
  cmake --install "$out/lib-$name" >>"$out/lib-$name.log" 2>&1 || { tail -n 40 "$out/lib-$name.log"; exit 1; }
  touch "$prefix/$name.built"
}

# zlib's source package lacks a file its CMake script wants, so its C files are compiled directly.
build_zlib() {
  [ -f "$prefix/zlib.built" ] && return 0
  echo "web: building zlib"
  dir=$(source_dir zlib)
  work="$out/lib-zlib"
  rm -rf "$work" && mkdir -p "$work" "$prefix/lib" "$prefix/include"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$dir/$c.c" -o "$work/$c.o"
  done
  emar rcs "$prefix/lib/libz.a" "$work"/*.o
  cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
  touch "$prefix/zlib.built"
}

build_libraries() {
  export NODE_PATH=/usr/share/nodejs  # where Debian's acorn is, for emscripten's JS tools
  mkdir -p "$prefix"
  build_zlib
  build_cmake pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
  build_cmake freetype "$(source_dir freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  build_cmake harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
  build_cmake sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  build_cmake sdl2-image "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  build_cmake sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=ON
  build_cmake sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF
}

# nlohmann-json is headers only: Debian's, beside the libraries.
copy_headers() {
  [ -f "$prefix/include/nlohmann/json.hpp" ] && return 0
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
}

# The asset tree, generated natively, with the Chinese font cut down to the characters the
# game's texts show (and printable ASCII); hero --check then finds every glyph still there.
build_assets() {
  host="$out/host"
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHERO_TESTS=OFF -DHERO_BENCH=OFF >/dev/null
  cmake --build "$host" -j "$jobs" --target hero assets
  rm -rf "$out/assets.new"
  cp -a "$host/assets" "$out/assets.new"
  "$host/game/hero" --characters --assets "$host/assets" >"$out/characters.txt"
  pyftsubset "$host/assets/fonts/wqy-microhei.ttc" --font-number=0 --text-file="$out/characters.txt" \
    --unicodes=U+0020-007E --layout-features='*' --output-file="$out/assets.new/fonts/wqy-microhei.ttc"
  "$host/game/hero" --check --assets "$out/assets.new" >"$out/check.log" || { cat "$out/check.log"; exit 1; }
  rm -rf "$out/assets"
  mv "$out/assets.new" "$out/assets"
}

build_game() {
  emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHERO_WEB_PREFIX="$prefix" >/dev/null
  cmake --build "$out/game" -j "$jobs" --target hero
}

# The page: the game's script and wasm, the asset tree packed as one file (kept in the browser's
# storage by its loader after the first visit), and the page's own files.
build_site() {
  rm -rf "$site.new"
  mkdir -p "$site.new"
  cp "$out/game/game/hero.js" "$out/game/game/hero.wasm" "$site.new/"
  python3 /usr/share/emscripten/tools/file_packager.py "$site.new/hero.data" --preload "$out/assets@/assets" \
    --use-preload-cache --js-output="$site.new/hero.data.js" >"$out/package.log" 2>&1 || { cat "$out/package.log"; exit 1; }
  cp "$root/web/index.html" "$root/web/page.js" "$root/web/page.css" "$site.new/"
  # The game's own icon for the page's tab and a phone's home screen.
  icons="$out/assets/desktop/icons/hicolor"
  cp "$icons/scalable/apps/hero.svg" "$site.new/icon.svg"
  cp "$icons/64x64/apps/hero.png" "$site.new/icon-64.png"
  cp "$icons/256x256/apps/hero.png" "$site.new/icon-256.png"
  "$out/host/game/hero" --page-texts --assets "$out/assets" >"$site.new/page-texts.js"
  rm -rf "$site"
  mv "$site.new" "$site"
  echo "web: the page is in $site"
}

fetch_sources
build_libraries
copy_headers
build_assets
build_game
build_site

if [ "${1:-}" = "--serve" ]; then
  port=${2:-8023}
  echo "web: serving http://127.0.0.1:$port/"
  cd "$site"
  exec python3 -m http.server "$port" --bind 127.0.0.1
fi
