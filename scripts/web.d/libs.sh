#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly, from Debian's own sources, once:
# SIXDICE_WEB_LIBS/prefix holds them (by default in the user's cache, so that fresh clones and CI
# runs share them), and a stamp per library and recipe keeps the next run quick.
# Emscripten's ports would download; these come from the Debian archive, as everything else here.
set -euo pipefail
libs=${SIXDICE_WEB_LIBS:?the folder for the web libraries}
# Bump when a library's build below changes: every library is built again.
recipe=r1
prefix=$libs/prefix
mkdir -p "$libs/src" "$prefix"
jobs=$(nproc)

# A private apt configuration with the sources of the machine's own Debian archive and main suite
# (a security suite's sources may be missing), so the system's own lists stay as they are.
apt_src() {
  local conf=$libs/apt
  mkdir -p "$conf/sources.list.d" "$conf/lists/partial"
  local uri suite
  uri=$(grep -hE '^[[:space:]]*(URIs:|deb )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
          /etc/apt/sources.list.d/*.list 2>/dev/null | grep -v security | grep -m1 -oE '[a-z]+://[^ ]+' || true)
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [ -z "$uri" ] || [ -z "$suite" ]; then
    echo "scripts/web: cannot tell this machine's Debian archive from its apt sources" >&2
    exit 1
  fi
  cat >"$conf/sources.list.d/debian-src.sources" <<SRC
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  # Lists and caches of its own too, so that no root rights are needed.
  mkdir -p "$conf/cache/archives/partial"
  local opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$conf/sources.list.d"
              -o "Dir::State::Lists=$conf/lists" -o "Dir::Cache=$conf/cache")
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

# cmake_package NAME DEBIAN_SOURCE [CMAKE_OPTIONS...]: one CMake library, built once.
cmake_package() {
  local name=$1 source=$2
  shift 2
  done_once "$name" && return
  cmake_lib "$name" "$(unpack "$source")" "$@"
  stamp "$name"
}

build_sdl2() { cmake_package sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF; }
build_freetype() {
  cmake_package freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2_ttf() {
  cmake_package sdl2_ttf libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
}
build_bullet() {
  cmake_package bullet bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF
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

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build_sdl2
build_freetype
build_sdl2_ttf &
build_sqlite &
build_bullet &
wait %1 && wait %2 && wait %3
