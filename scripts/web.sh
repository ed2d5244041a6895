#!/usr/bin/env bash
# web.sh [DIR]: the WebAssembly build, with nothing downloaded at build time but Debian's own
# packages and their sources. Emscripten's ports would fetch sources, so every library the
# game links is built here from its Debian source package with emcc and linked by path.
#
# Stages (in DIR, default build-web/; the tools and libraries are built once and cached):
#   1. tools: emscripten and fonttools from Debian, and a deb-src twin of the Debian sources
#   2. deps:  each library built with emcc into DIR/sysroot (static, no threads)
#   3. smoke: the libraries linked together and run under node
#   4. fonts: the game's fonts, the colour emoji font cut to the emoji it shows (DIR/data/fonts)
#   5. game:  the game built with CMake's web mode (web/Web.cmake) into DIR/game: the page
#      (tolvary.html, .js, .wasm, .data) and the script runner for node (tolvary-node.js)
#
# web.sh DIR check      also compiles every source on its own (syntax only), listing failures
# web.sh DIR solutions  plays every level solution under node (after a build)
# web/test/run.sh DIR   the browser test (docs/web.md)
# TOLVARY_JOBS=N sets the parallel jobs (default 3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
what=${2:-build}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${TOLVARY_JOBS:-3}
src=$out/src
sysroot=$out/sysroot
stamps=$out/stamps
mkdir -p "$src" "$sysroot/lib" "$sysroot/include" "$stamps"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
log() { echo "web.sh: $*" >&2; }

# ---- 1. tools -----------------------------------------------------------------------------
tools() {
  if ! command -v emcc >/dev/null || ! command -v dpkg-source >/dev/null || ! /usr/bin/python3 -c 'import fontTools' 2>/dev/null; then
    [ "$(id -u)" -eq 0 ] || { log "needs: apt-get install emscripten dpkg-dev python3-fonttools"; exit 1; }
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends emscripten dpkg-dev python3-fonttools
  fi
  # apt-get source needs deb-src entries: a twin of each deb822 Debian source, types changed.
  if ! grep -qrs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    [ "$(id -u)" -eq 0 ] || { log "needs deb-src entries in the apt sources"; exit 1; }
    local twin=/etc/apt/sources.list.d/tolvary-deb-src.sources
    : >"$twin"
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$f" = "$twin" ] && continue
      grep -q 'debian' "$f" || continue
      sed 's/^Types: deb$/Types: deb-src/' "$f" >>"$twin"
      echo >>"$twin"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/tolvary-deb-src.list
    fi
    apt-get update -qq
  fi
}

# The unpacked Debian source of package $1 (fetched once into $src).
source_of() {
  local pkg=$1 dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    # The release's own source first (an update's source may not be on every mirror).
    local codename; codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    (cd "$src" && { apt-get source -qq "$pkg/$codename" || apt-get source -qq "$pkg"; }) >&2
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" | head -1)
  fi
  [ -n "$dir" ] || { log "no source for $pkg"; return 1; }
  echo "$dir"
}

# Runs a stage once: stage NAME FUNCTION.
stage() {
  local name=$1; shift
  [ -f "$stamps/$name" ] && return 0
  log "building $name"
  local t0=$SECONDS
  # In a subshell of its own, outside any `||`, so that the first failing command stops it.
  set +e
  (set -e; "$@") >"$out/$name.log" 2>&1
  local rc=$?
  set -e
  [ $rc -eq 0 ] || { log "$name failed: see $out/$name.log"; tail -20 "$out/$name.log" >&2; exit 1; }
  touch "$stamps/$name"
  log "$name done in $((SECONDS - t0)) s"
}

emcmake_build() {  # emcmake_build DEBIAN_SOURCE_PACKAGE BUILD_NAME [cmake options...]
  local s b=$out/trees/$2
  s=$(source_of "$1")
  shift 2
  emcmake cmake -S "$s" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$sysroot" \
    -DCMAKE_PREFIX_PATH="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$b" -j "$jobs"
  cmake --install "$b"
}

# ---- 2. deps ------------------------------------------------------------------------------
dep_zlib() {
  # Debian's tree lacks the files zlib's CMake build wants: its own configure does the job.
  local s; s=$(source_of zlib)
  mkdir -p "$out/trees"
  rm -rf "$out/trees/zlib"; cp -a "$s" "$out/trees/zlib"
  cd "$out/trees/zlib"
  CHOST=wasm32 emconfigure ./configure --static --prefix="$sysroot"
  emmake make -j "$jobs" libz.a
  emmake make install
}
dep_libpng() {
  emcmake_build libpng1.6 libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$sysroot" -DZLIB_LIBRARY="$sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$sysroot/include"
}
dep_sdl2() {
  emcmake_build libsdl2 sdl2 -DSDL_THREADS=OFF -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
}
dep_freetype() {
  emcmake_build freetype freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$sysroot/include" \
    -DPNG_LIBRARY="$sysroot/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$sysroot/include"
}
dep_harfbuzz() {
  emcmake_build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
}
dep_fribidi() {
  local s; s=$(source_of fribidi)
  rm -rf "$out/trees/fribidi"; cp -a "$s" "$out/trees/fribidi"
  cd "$out/trees/fribidi"
  [ -x configure ] || NOCONFIGURE=1 ./autogen.sh
  # Its config.sub predates emscripten: any known host marks the cross build, emcc compiles.
  emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$sysroot" --disable-shared --enable-static \
    --disable-docs
  emmake make -j "$jobs" -C lib
  emmake make -C lib install
  emmake make install-pkgconfigDATA
}
dep_sqlite() {
  # The amalgamation Debian's source builds, compiled on its own.
  local s; s=$(source_of sqlite3)
  mkdir -p "$out/trees/sqlite" && cd "$out/trees/sqlite"
  if [ ! -f sqlite3.c ]; then
    "$s/configure" >/dev/null && make sqlite3.c >/dev/null
  fi
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
  emar rcs "$sysroot/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$sysroot/include/"
}
dep_box2d() {
  emcmake_build box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
dep_sdl2_ttf() {
  emcmake_build libsdl2-ttf sdl2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=ON -DSDL2_DIR="$sysroot/lib/cmake/SDL2"
}
dep_sdl2_image() {
  emcmake_build libsdl2-image sdl2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2_DIR="$sysroot/lib/cmake/SDL2"
}
dep_sdl2_mixer() {
  emcmake_build libsdl2-mixer sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$sysroot/lib/cmake/SDL2"
}

# ---- the libraries together, under node ----------------------------------------------------
smoke() {
  local l=$sysroot/lib
  mkdir -p "$out/smoke"
  em++ -O2 -std=c++20 "$root/web/deps_smoke.cpp" -I"$sysroot/include" -I"$sysroot/include/SDL2" \
    -I"$sysroot/include/fribidi" "$l/libSDL2_ttf.a" "$l/libharfbuzz.a" "$l/libfreetype.a" "$l/libpng16.a" \
    "$l/libSDL2_image.a" "$l/libSDL2_mixer.a" "$l/libSDL2.a" "$l/libbox2d.a" "$l/libfribidi.a" \
    "$l/libsqlite3.a" "$l/libz.a" -sALLOW_MEMORY_GROWTH=1 \
    --embed-file /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf@/fonts/NotoSansArabic-Regular.ttf \
    -o "$out/smoke/deps_smoke.js"
  node --no-experimental-fetch "$out/smoke/deps_smoke.js"
}

# ---- every source of the game compiled on its own (web.sh DIR check) --------------------------
# Writes DIR/check/failing.txt, one source a line with its first error; does not fail.
check_sources() {
  local c=$out/check
  rm -rf "$c"; mkdir -p "$c/include"
  : >"$c/failing.txt"
  cp -r /usr/include/nlohmann /usr/include/tweeny "$c/include/"  # header-only
  export c root sysroot
  (cd "$root" && find engine core audio levels ui rewards services localization boot devtools app -name '*.cpp' | sort |
    xargs -P "$jobs" -I{} sh -c '
      err=$c/$(echo "{}" | tr / _).err
      if em++ -std=c++20 -fsyntax-only -I. -I"$root/web/compat" -I"$sysroot/include" -I"$sysroot/include/SDL2" \
           -I"$sysroot/include/fribidi" -I"$sysroot/include/harfbuzz" -I"$c/include" \
           -DTOLVARY_VERSION="\"0\"" -DTOLVARY_SOURCE_CONTENT="\"/content\"" "{}" >"$err" 2>&1; then
        rm -f "$err"
      else
        echo "{}: $(grep -m1 "error:" "$err")" >>"$c/failing.txt"
      fi')
  local total failing
  total=$(cd "$root" && find engine core audio levels ui rewards services localization boot devtools app -name '*.cpp' | wc -l)
  sort -o "$c/failing.txt" "$c/failing.txt"
  failing=$(wc -l <"$c/failing.txt")
  echo "$((total - failing)) of $total sources compile for the web; not yet:"
  cat "$c/failing.txt"
}

# ---- the game ---------------------------------------------------------------------------------
fonts() {
  local f=$out/data/fonts noto=/usr/share/fonts/truetype/noto
  mkdir -p "$f"
  # Unchanged fonts keep their times: the page's data is packed again only when one changes.
  cp -u "$noto/NotoSans-Regular.ttf" "$noto/NotoSans-Bold.ttf" "$noto/NotoSansArabic-Regular.ttf" \
    "$noto/NotoSansArabic-Bold.ttf" "$f/"
  /usr/bin/python3 "$root/web/emoji_subset.py" "$f/emoji.tmp"
  if cmp -s "$f/emoji.tmp" "$f/NotoColorEmoji.ttf"; then rm "$f/emoji.tmp"; else mv "$f/emoji.tmp" "$f/NotoColorEmoji.ttf"; fi
}

game() {
  # The header-only libraries, from the system's headers (the rest of /usr/include is not for wasm).
  # (-u: unchanged headers keep their times, or the precompiled headers and the game are rebuilt)
  cp -ru /usr/include/nlohmann /usr/include/tweeny "$sysroot/include/"
  emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DTOLVARY_TESTS=OFF -DTOLVARY_BENCH=OFF \
    -DTOLVARY_TOOLS=OFF -DTOLVARY_WEB_SYSROOT="$sysroot" -DTOLVARY_WEB_DATA="$out/data" >/dev/null
  cmake --build "$out/game" -j "$jobs"
  local g=$out/game
  echo "sizes (bytes, gzip -9 in brackets):"
  for f in tolvary.wasm tolvary.data tolvary.js tolvary.html tolvary-node.wasm; do
    printf '  %-18s %10d  (%d)\n' "$f" "$(stat -c %s "$g/$f")" "$(gzip -9c "$g/$f" | wc -c)"
  done
}

# Every level solution under node, each in its own run (the runner's --check-solutions starts a
# process per script, which node cannot): one line per failure, a count at the end.
solutions() {
  local g=$out/game failed=0 total=0 log=$out/solutions
  mkdir -p "$log"
  for play in "$root"/tests/levels/*.play; do
    total=$((total + 1))
    local name; name=$(basename "$play" .play)
    if ! node --no-experimental-fetch "$g/tolvary-node.js" --headless --script "$play" >"$log/$name.log" 2>&1; then
      failed=$((failed + 1))
      echo "FAILED $name: $(tail -1 "$log/$name.log")"
    fi
  done
  echo "$((total - failed)) of $total solutions pass under node"
  [ "$failed" -eq 0 ]
}

main() {
  stage tools tools
  mkdir -p "$out/trees"
  for d in zlib libpng sdl2 freetype harfbuzz fribidi sqlite box2d sdl2_ttf sdl2_image sdl2_mixer; do
    stage "$d" "dep_$d"
  done
  log "libraries ready in $sysroot/lib"
  case $what in
    check)
      rm -f "$stamps/check"
      stage check check_sources
      cat "$out/check.log" >&2
      return ;;
    solutions)
      local t0=$SECONDS
      solutions
      log "solutions in $((SECONDS - t0)) s"
      return ;;
  esac
  [ -f "$stamps/smoke" ] || { stage smoke smoke; cat "$out/smoke.log" >&2; }
  rm -f "$stamps/fonts" "$stamps/game"
  stage fonts fonts
  stage game game
  cat "$out/fonts.log" >&2
  sed -n '/^sizes/,$p' "$out/game.log" >&2
  log "the page: $out/game/tolvary.html (serve the folder: web/test/run.sh $out --serve)"
}
main "$@"
