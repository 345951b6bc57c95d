#!/usr/bin/env bash
# Builds the SDL2 family for the browser from Debian's source packages:
# SDL2, freetype, SDL2_image (its own PNG and SVG readers), SDL2_ttf and
# SDL2_mixer (WAV only), and googletest for the tests under node, as static
# libraries under build/web-libraries/prefix. A finished cache is reused
# while this script and emscripten stay the same.
# Needs emscripten and, for `apt-get source`, a deb-src entry (scripts/web.sh
# sees to both).
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/web-libraries
prefix=$root/prefix
sources=$root/sources
work=$root/work
jobs=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

packages="libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer"
stamp="$(sha256sum "$0" | cut -d' ' -f1) $(emcc --version | head -1)"
if [ -f "$root/stamp" ] && [ "$(cat "$root/stamp")" = "$stamp" ]; then
  exit 0
fi

echo "web-libraries: building the SDL2 family for the browser into $prefix"
rm -rf "$prefix" "$work" "$root/stamp"
mkdir -p "$sources" "$work"
(
  cd "$sources"
  for p in $packages; do
    ls "$p"_*.dsc >/dev/null 2>&1 || apt-get source --download-only "$p" >"$work/sources.log" 2>&1 ||
      { cat "$work/sources.log"; exit 1; }
  done
  mkdir -p extracted
  for dsc in *.dsc; do
    dir=$(basename "$dsc" .dsc)
    [ -d "extracted/$dir" ] || dpkg-source -x "$dsc" "extracted/$dir" >/dev/null 2>&1
  done
)
src() { ls -d "$sources"/extracted/"$1"_* | head -1; }

# SDL draws every frame and is built for speed; the rest works when a
# picture or a text is first made, and is built for size.
speed=("-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
size=("-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG")
common=(-DCMAKE_BUILD_TYPE=Release
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
build() {
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$work/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log"; exit 1; }
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; exit 1; }
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; exit 1; }
}

# Configuring is most of the time and runs on one core: what does not need
# SDL is built beside it, then the three libraries on SDL side by side.
# SDL without threads: the page runs on any static host, which gives no
# SharedArrayBuffer.
build sdl2 "$(src libsdl2)" "${speed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF &
sdl=$!
# The game's faces are TrueType and CFF: freetype's other drivers (and the
# compressed fonts that need its zlib) stay out. The build's own include
# folder comes first, so its ftmodule.h is the one compiled.
mkdir -p "$work/freetype/include/freetype/config"
cat >"$work/freetype/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
MODULES
build freetype "$(src freetype)" "${size[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype=$!
# The tests' framework, from Debian's googletest sources (libgtest-dev).
build googletest /usr/src/googletest "${speed[@]}" -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON &
gtest=$!
wait "$sdl"
wait "$freetype"
build sdl2-image "$(src libsdl2-image)" "${size[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
image=$!
build sdl2-ttf "$(src libsdl2-ttf)" "${size[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF &
ttf=$!
build sdl2-mixer "$(src libsdl2-mixer)" "${size[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
  -DSDL2MIXER_WAVE=ON &
mixer=$!
wait "$image"
wait "$ttf"
wait "$mixer"
wait "$gtest"

echo "$stamp" >"$root/stamp"
echo "web-libraries: done"
