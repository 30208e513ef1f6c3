# Builds SDL2, Box2D and Bullet for the browser, once, from Debian's source
# packages of the same archive, into $TOYBOX_WEB_CACHE/prefix. Sourced by
# scripts/web; each library is rebuilt only when its stamp is missing.
# Needs: emcmake (emscripten), dpkg-source (dpkg-dev), a deb-src entry.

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
        (cd "$src" && apt-get source -qq "$package" >/dev/null) || {
            echo "web: cannot fetch the source of $package (is there a deb-src entry?)" >&2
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
        cmake --build "$build" -j "${WEB_JOBS:-4}" >>"$build.log" 2>&1 &&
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
