#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly, from Debian's own sources, once:
# SIXDICE_WEB_LIBS/prefix holds them (by default in the user's cache, so that fresh clones and CI
# runs share them), and a stamp per library and recipe keeps the next run quick.
# Emscripten's ports would download; these come from the Debian archive, as everything else here.
set -euo pipefail
libs=${SIXDICE_WEB_LIBS:?the folder for the web libraries}
recipe=$(sha256sum "$0" | cut -c1-12)
prefix=$libs/prefix
mkdir -p "$libs/src" "$prefix"
jobs=$(nproc)

# A private apt configuration with the main suite's sources, so the system's own lists stay as
# they are.
apt_src() {
  local conf=$libs/apt
  mkdir -p "$conf/sources.list.d" "$conf/lists/partial"
  cat >"$conf/sources.list.d/debian-src.sources" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  local opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$conf/sources.list.d"
              -o "Dir::State::Lists=$conf/lists")
  if [ ! -f "$conf/updated" ]; then
    apt-get "${opts[@]}" update -qq
    touch "$conf/updated"
  fi
  (cd "$libs/src" && apt-get "${opts[@]}" source -qq --download-only "$@" >/dev/null)
}

# unpack PACKAGE: the newest source of PACKAGE in the main suite, unpacked once; prints its folder.
unpack() {
  local pkg=$1
  local dir
  dir=$(find "$libs/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    apt_src "$pkg"
    (cd "$libs/src" && dpkg-source -x --no-check "$(ls -t "$pkg"_*.dsc | head -n1)" >/dev/null 2>&1)
    dir=$(find "$libs/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  fi
  echo "$dir"
}

done_once() { [ -f "$libs/$1-$recipe.stamp" ]; }
stamp() { touch "$libs/$1-$recipe.stamp"; }

cmake_lib() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$libs/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$libs/$name.log" 2>&1
  cmake --build "$libs/build-$name" -j "$jobs" >>"$libs/$name.log" 2>&1
  cmake --install "$libs/build-$name" >>"$libs/$name.log" 2>&1
}

build_sdl2() {
  done_once sdl2 && return
  local src
  src=$(unpack libsdl2)
  cmake_lib sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
  stamp sdl2
}

build_freetype() {
  done_once freetype && return
  local src
  src=$(unpack freetype)
  cmake_lib freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  stamp freetype
}

build_sdl2_ttf() {
  done_once sdl2_ttf && return
  local src
  src=$(unpack libsdl2-ttf)
  cmake_lib sdl2_ttf "$src" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
  stamp sdl2_ttf
}

build_sqlite() {
  done_once sqlite && return
  local src
  src=$(unpack sqlite3)
  # The amalgamation is made by the native configure; only sqlite3.c is compiled for the web.
  if [ ! -f "$libs/build-sqlite/sqlite3.c" ]; then
    mkdir -p "$libs/build-sqlite"
    (cd "$libs/build-sqlite" && "$src/configure" >"$libs/sqlite.log" 2>&1 && make -j "$jobs" sqlite3.c >>"$libs/sqlite.log" 2>&1)
  fi
  (cd "$libs/build-sqlite" &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DEFAULT_FOREIGN_KEYS=0 >>"$libs/sqlite.log" 2>&1 &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o)
  mkdir -p "$prefix/include"
  cp "$libs/build-sqlite/sqlite3.h" "$libs/build-sqlite/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$libs/build-sqlite/sqlite3.h" "$prefix/include/"
  stamp sqlite
}

build_bullet() {
  done_once bullet && return
  local src
  src=$(unpack bullet)
  cmake_lib bullet "$src" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF -DBUILD_SHARED_LIBS=OFF
  stamp bullet
}

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_sdl2
build_freetype
build_sdl2_ttf &
build_sqlite &
build_bullet &
wait %1 && wait %2 && wait %3
