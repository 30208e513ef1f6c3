# The browser build, sourced by scripts/web and scripts/test-web:
#   web_install [chromium]  the Debian packages it needs (and a deb-src entry)
#   web_build_libraries     SDL2, Box2D and Bullet for the browser, built once
#                           from Debian's source packages of the same archive
#                           into $TOYBOX_WEB_CACHE/prefix (outside the tree)
#   web_build_app           the app into build/web/ (or another folder)
# WEB_JOBS sets the build's parallel jobs (default: the number of cores).

# emcc runs its JavaScript parts with Debian's node and its modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

web_sudo() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# A deb-src entry beside each deb entry of Debian's archive, so that
# `apt-get source` finds the same versions that the desktop build uses.
web_ensure_deb_src() {
    if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 1
    fi
    local sources=/etc/apt/sources.list.d/debian.sources
    if [ -f "$sources" ]; then
        sed 's/^Types: deb$/Types: deb-src/' "$sources" | web_sudo tee /etc/apt/sources.list.d/toybox-deb-src.sources >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | web_sudo tee /etc/apt/sources.list.d/toybox-deb-src.list >/dev/null
    else
        echo "web: no Debian archive in /etc/apt to take sources from" >&2
        exit 1
    fi
    return 0
}

web_install() {
    local packages=(
        emscripten                 # the compiler (clang 14, libc++, WebGL, OpenAL, fetch, IndexedDB)
        dpkg-dev                   # dpkg-source unpacks the libraries' Debian sources
        cmake ninja-build ccache
        nlohmann-json3-dev libstb-dev fonts-dejavu-core  # headers and the font, as on the desktop
        python3                    # serves the page, drives the browser
    )
    [ "${1:-}" = chromium ] && packages+=(chromium)  # headless, for scripts/test-web
    local missing=() p update=0
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    web_ensure_deb_src && update=1
    if [ ${#missing[@]} -gt 0 ] || [ $update -eq 1 ]; then
        [ ${#missing[@]} -gt 0 ] && echo "web: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        web_sudo apt-get update -qq
        [ ${#missing[@]} -gt 0 ] && web_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
    return 0
}

web_jobs() {
    echo "${WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

web_cache_dir() {
    echo "${TOYBOX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/toybox-web}"
}

# web_fetch_source <package> <folder glob>: unpacks the package's source
# (with Debian's own patches applied, none of ours) under $cache/src.
web_fetch_source() {
    local package=$1 cache src
    cache=$(web_cache_dir)
    src=$cache/src
    mkdir -p "$src"
    if ! compgen -G "$src/$2/CMakeLists.txt" >/dev/null; then
        (cd "$src" && apt-get source -qq "$package" >"$package.log" 2>&1) || {
            echo "web: cannot fetch the source of $package (is there a deb-src entry?)" >&2
            cat "$src/$package.log" >&2
            return 1
        }
    fi
    compgen -G "$src/$2" | head -n 1
}

# web_build_library <name> <package> <folder glob> <cmake flags...>
web_build_library() {
    local name=$1 package=$2 glob=$3
    shift 3
    local cache prefix stamp source build
    cache=$(web_cache_dir)
    prefix=$cache/prefix
    stamp=$prefix/.built-$name
    [ -f "$stamp" ] && return 0
    source=$(web_fetch_source "$package" "$glob") || return 1
    build=$cache/build/$name
    rm -rf "$build"
    mkdir -p "$build"
    echo "web: building $name for the browser (once, into $prefix)"
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
        cmake --build "$build" -j "$(web_jobs)" >>"$build.log" 2>&1 &&
        cmake --install "$build" >>"$build.log" 2>&1 || {
        echo "web: building $name failed; see $build.log" >&2
        tail -n 20 "$build.log" >&2
        return 1
    }
    touch "$stamp"
}

web_build_libraries() {
    web_build_library sdl2 libsdl2 'libsdl2-2*' \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF &&
    web_build_library box2d box2d 'box2d-2*' \
        -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &&
    web_build_library bullet bullet 'bullet-3*' \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
        -DUSE_GLUT=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
}

# web_build_app [OUT [REMOTE_CONFIG_URL]]: the app, built like the
# desktop's from the same sources (build/web-build), and its page copied to
# OUT (default build/web/): index.html, .js, .wasm and .data (the packed
# font). The remote configuration URL is the build setting of that name
# (default: none, the defaults stand); changing it recompiles one file.
web_build_app() {
    local out=${1:-build/web} remote=${2:-}
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTOYBOX_WEB_PREFIX="$(web_cache_dir)/prefix" -DTOYBOX_REMOTE_CONFIG_URL="$remote" >/dev/null
    cmake --build build/web-build --target toybox -j "$(web_jobs)"
    mkdir -p "$out"
    cp build/web-build/index.html build/web-build/index.js build/web-build/index.wasm build/web-build/index.data "$out/"
}
