# The 64-bit Arm build: a sysroot of Debian's arm64 packages, a clang cross-build against it, and the
# unit tests and the title playtest run under qemu-user. Sourced by ./test after tools/common.sh.

ARM64_SYSROOT="${MORVANTHEL_ARM64_SYSROOT:-$ROOT/build/arm64-sysroot}"
ARM64_BUILD="$ROOT/build/arm64"

# The arm64 packages: every library of packages.txt, the C and C++ runtime to link against, and what
# the programs load at run time without linking it (Mesa's drivers).
arm64_packages() {
    grep -E '^(lib[a-z0-9.+-]*|nlohmann-json3-dev|zlib1g-dev)$' "$ROOT/packages.txt" |
        grep -vE '^(libclang-rt-16-dev|libglib2\.0-bin)$'
    printf '%s\n' libc6-dev libstdc++-12-dev libgcc-12-dev
}

# Downloads the packages with apt's own state and cache under the sysroot folder, so that the host's
# package state stays untouched, and unpacks them. Reruns only when the package list changes.
make_arm64_sysroot() {
    local stamp="$ARM64_SYSROOT/.packages" wanted
    wanted="$(arm64_packages | sort)"
    if [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
        return 0
    fi
    echo "== arm64 sysroot ($ARM64_SYSROOT)"
    local apt="$ARM64_SYSROOT.apt"
    rm -rf "$ARM64_SYSROOT" "$apt"
    mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/etc/sources.list.d" \
        "$apt/etc/preferences.d" "$ARM64_SYSROOT"
    touch "$apt/state/status"
    cp /etc/apt/sources.list "$apt/etc/" 2>/dev/null || touch "$apt/etc/sources.list"
    cp /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list "$apt/etc/sources.list.d/" 2>/dev/null || true
    local opts=(-o "Dir::State=$apt/state" -o "Dir::State::status=$apt/state/status" -o "Dir::Cache=$apt/cache"
        -o "Dir::Etc::SourceList=$apt/etc/sources.list" -o "Dir::Etc::SourceParts=$apt/etc/sources.list.d"
        -o "Dir::Etc::Preferences=$apt/etc/preferences" -o "Dir::Etc::PreferencesParts=$apt/etc/preferences.d"
        -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Debug::NoLocking=1
        -o APT::Install-Recommends=0 -q)
    apt-get "${opts[@]}" update >/dev/null
    # shellcheck disable=SC2046
    apt-get "${opts[@]}" install -y --download-only $(arm64_packages) >/dev/null
    local deb
    for deb in "$apt"/cache/archives/*.deb; do
        dpkg-deb -x "$deb" "$ARM64_SYSROOT"
    done
    # Packages point some links at absolute paths; inside a sysroot they must stay inside it.
    local link target
    while IFS= read -r -d '' link; do
        target="$(readlink "$link")"
        [[ "$target" == /* ]] && ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$ARM64_SYSROOT$target")" "$link"
    done < <(find "$ARM64_SYSROOT" -type l -print0)
    rm -rf "$apt"
    printf '%s\n' "$wanted" >"$stamp"
}

# The baker runs while building, so it comes from a build for this machine; so do the local
# services that the playtest talks to, since they never ship to a phone.
host_baker() {
    build_preset asan --target bake_tool morvanthel-services >/dev/null
    echo "$ROOT/build/asan/tools/bake/baker"
}

# Starts this machine's local services on a free port and names them to the Arm program.
ARM64_SERVICES_PID=""
start_host_services() {
    local data="$1" port="" tries=0
    "$ROOT/build/asan/apps/services/morvanthel-services" --port 0 --print-port --data "$data" \
        --content "$ROOT/content" >"$data/port" 2>"$data/services.log" &
    ARM64_SERVICES_PID=$!
    trap 'kill "$ARM64_SERVICES_PID" 2>/dev/null || true' EXIT
    until port="$(head -n 1 "$data/port" 2>/dev/null)" && [[ -n "$port" ]]; do
        ((++tries > 100)) && { echo "the local services did not start" >&2; return 1; }
        sleep 0.1
    done
    export MORVANTHEL_ACCOUNT_SERVER_URL="http://127.0.0.1:$port/account/"
    export MORVANTHEL_FEEDBACK_URL="http://127.0.0.1:$port/feedback/"
    export MORVANTHEL_FILE_HOST_URL="http://127.0.0.1:$port/files/"
}

build_arm64() {
    make_arm64_sysroot
    local baker
    baker="$(host_baker)"
    echo "== arm64 build"
    if [[ ! -f "$ARM64_BUILD/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$ARM64_BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/Arm64Toolchain.cmake" \
            -DMORVANTHEL_ARM64_SYSROOT="$ARM64_SYSROOT" -DMORVANTHEL_HOST_BAKER="$baker" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER_LAUNCHER=ccache \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
    fi
    cmake --build "$ARM64_BUILD" -j "$JOBS"
}

# Runs the unit tests, then the title playtest, each program under qemu-aarch64.
test_arm64() {
    build_arm64
    local arch
    arch="$(file -b "$ARM64_BUILD/apps/morvanthel/morvanthel")"
    [[ "$arch" == *aarch64* ]] || { echo "the arm64 build made: $arch" >&2; return 1; }
    export QEMU_LD_PREFIX="$ARM64_SYSROOT"
    # Mesa's drivers and the fonts come from the sysroot, not from this machine.
    export LIBGL_DRIVERS_PATH="$ARM64_SYSROOT/usr/lib/aarch64-linux-gnu/dri"
    export __EGL_VENDOR_LIBRARY_DIRS="$ARM64_SYSROOT/usr/share/glvnd/egl_vendor.d"
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    # Unless it reserves an address range, qemu-user hands the Arm program the addresses this
    # machine's kernel picks, so a shader compiled by the software GL driver can land terabytes away
    # from the table it reaches with a page-relative load (which spans 4 GB either way): the
    # multisampled depth test of the 3D view then reads an unmapped page. Every mapping inside one
    # reserved range stays within reach, as it does in an Arm process.
    export QEMU_RESERVED_VA="${QEMU_RESERVED_VA:-16G}"
    echo "== arm64 tests"
    # qemu-user runs the program it is given, not the programs that program starts: the kernel here
    # does not hand Arm programs to qemu by itself. So the tests that start a program of their own
    # (the keyring's child under its own session bus, the shipped program from a shell, the local
    # services) run on this machine's build only; the services never ship to a phone anyway.
    ctest --test-dir "$ARM64_BUILD" -j "$JOBS" --timeout 900 --output-on-failure \
        -E '^(CredentialsTest\.KeyringKeepsReplacesAndForgetsASecret|GameStart\..*|[A-Za-z]*Services[A-Za-z]*Test\..*)$' "$@"
    echo "== arm64 playtest"
    local data
    data="$(mktemp -d)"
    mkdir -p "$data/services"
    start_host_services "$data/services"
    MORVANTHEL_CONTENT="$ROOT/content" MORVANTHEL_DATA_DIR="$data" \
        qemu-aarch64 "$ARM64_BUILD/tools/playtest/playtest" "$ROOT/tests/play/title.play"
}
