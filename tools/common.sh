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

# The first value of a top-level key in a settings file, without quotes.
settings_value() {
    sed -n "s/^$2:[[:space:]]*//p" "$1" 2>/dev/null | head -n 1 | tr -d "\"'"
}

# True when the local services answer their health check on the port.
services_answer() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1" && printf 'GET /health HTTP/1.0\r\n\r\n' >&3 && head -c 12 <&3 | grep -q ' 200') \
        2>/dev/null
}

# Starts the local services in the background when the account server setting points at this
# machine (the default), and stops them when the calling script exits.
SERVICES_PID=""
start_services() {
    local bin="$1" content="${MORVANTHEL_CONTENT:-$ROOT/content}"
    local url="${MORVANTHEL_ACCOUNT_SERVER_URL:-}"
    if [[ -z "$url" ]]; then
        url="$(settings_value "${MORVANTHEL_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/morvanthel}/settings.yaml" \
            account_server_url)"
    fi
    [[ -z "$url" ]] && url="$(settings_value "$content/settings.yaml" account_server_url)"
    if [[ ! "$url" =~ ^http://(127\.0\.0\.1|localhost):([0-9]+)/ ]]; then
        echo "Using the account server at $url"
        return 0
    fi
    local port="${BASH_REMATCH[2]}"
    local data="${MORVANTHEL_SERVICES_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/morvanthel/services}"
    if services_answer "$port"; then
        echo "Local services already running on port $port"
        return 0
    fi
    mkdir -p "$data"
    "$bin" --port "$port" --data "$data" --content "$content" 2>>"$data/services.log" &
    SERVICES_PID=$!
    trap stop_services EXIT
    local tries=0
    until services_answer "$port"; do
        if ! kill -0 "$SERVICES_PID" 2>/dev/null || ((++tries > 100)); then
            echo "The local services did not start; see $data/services.log" >&2
            SERVICES_PID=""
            return 1
        fi
        sleep 0.1
    done
    echo "Local services on http://127.0.0.1:$port/ (mail such as verification codes goes to $data/outbox.txt)"
}

stop_services() {
    if [[ -n "$SERVICES_PID" ]]; then
        kill "$SERVICES_PID" 2>/dev/null || true
        wait "$SERVICES_PID" 2>/dev/null || true
        SERVICES_PID=""
    fi
}
