# Shared set-up of ./run and ./test: packages, configure, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${MORVANTHEL_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}"

ensure_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$ROOT/packages.txt"
    ((${#missing[@]} == 0)) && return 0
    echo "Installing ${#missing[@]} packages: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_preset() {
    local preset="$1"; shift
    if [[ ! -f "$ROOT/build/$preset/build.ninja" ]]; then
        cmake --preset "$preset" -S "$ROOT" >/dev/null
    fi
    cmake --build "$ROOT/build/$preset" -j "$JOBS" "$@"
}
