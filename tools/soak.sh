# `./test soak [run|random|kills]...`: the long checks, each runnable alone (all three by default).
#   run     the bot plays a whole Long run, then 20 trips from the hub to a run and back; the
#           objects and memory at the hub after the trips must come back to their level.
#   random  seeded random input over each program (SOAK_FRAMES frames, 2 million by default), with
#           the local services killed and restarted at random; after every stretch of input a way
#           back to the hub must exist.
#   kills   SIGKILLs a process while it writes the preferences and the local save (SOAK_KILLS
#           times, 200 by default); after each, the stored data must be the old or the new, whole.
# Sourced by ./test after tools/common.sh; everything runs under AddressSanitizer and UBSan.

SOAK_OUT="$ROOT/build/soak"
SOAK_PLAYTEST="$ROOT/build/asan/tools/playtest/playtest"

soak_playtest() {
    local script="$1" log="$2"
    MORVANTHEL_CONTENT="$ROOT/content" MORVANTHEL_PLAYTEST_OUT="$SOAK_OUT/shots" \
        MORVANTHEL_DATA_DIR="$(mktemp -d "$SOAK_OUT/data.XXXXXX")" "$SOAK_PLAYTEST" "$script" >"$log" 2>&1
}

# The first and last `stats` lines of a log, and whether the hub came back to its level.
soak_figures() {
    local log="$1" first last
    grep '^stats ' "$log" | sed 's/^/  /'
    first="$(grep '^stats hub-before' "$log" | head -n 1)"
    last="$(grep '^stats hub-after' "$log" | tail -n 1)"
    [[ -z "$first" || -z "$last" ]] && return 0
    local objects0 objects1 rss0 rss1
    objects0="$(sed -n 's/.*objects=\([0-9]*\).*/\1/p' <<<"$first")"
    objects1="$(sed -n 's/.*objects=\([0-9]*\).*/\1/p' <<<"$last")"
    rss0="$(sed -n 's/.*rss_mb=\([0-9.]*\).*/\1/p' <<<"$first")"
    rss1="$(sed -n 's/.*rss_mb=\([0-9.]*\).*/\1/p' <<<"$last")"
    echo "  hub objects $objects0 -> $objects1, rss $rss0 MB -> $rss1 MB"
    if ((objects1 > objects0)); then
        echo "  the hub holds more objects after the trips than before" >&2
        return 1
    fi
    # Memory may settle higher once every pool and cache has filled; it must not keep growing.
    if awk -v a="$rss0" -v b="$rss1" 'BEGIN { exit !(b > a * 1.5 + 64) }'; then
        echo "  memory grew over the trips" >&2
        return 1
    fi
}

# Walks the village street to a portal and steps through it.
soak_portal() {
    echo "hold Right"
    echo "wait-text \"$1\" 900"
    echo "release Right"
    echo "wait 5"
    echo "press Return"
    echo "wait-scene Run 120"
}

soak_run() {
    local script="$SOAK_OUT/run.play" trips="${SOAK_TRIPS:-20}"
    {
        echo "seed 7"
        echo 'wait-text "Enter, (A) or tap to begin"'
        echo "wait 60"
        echo "press Return"
        echo "wait-scene Hub 120"
        echo "stats title"
        soak_portal "Long Run"
        echo "stats long-run-start"
        echo 'bot 1810 "Total:"'
        echo "stats long-run-end"
        echo 'wait-text "Total:" 1200'
        echo "go-home"
        echo "wait 60"
        echo "stats hub-before"
        local trip
        for ((trip = 1; trip <= trips; trip++)); do
            soak_portal "Short Run"
            echo "bot 20"
            echo "go-home"
            echo "wait 60"
            echo "stats hub-after-$trip"
        done
    } >"$script"
    echo "== soak run: a Long run and $trips trips"
    local start=$SECONDS
    if ! soak_playtest "$script" "$SOAK_OUT/run.log"; then
        tail -n 20 "$SOAK_OUT/run.log"
        return 1
    fi
    echo "  took $((SECONDS - start)) s"
    soak_figures "$SOAK_OUT/run.log"
}

# Kills the services at random moments and brings them back after a while, on the same port, so
# that a request meets a refusing port, a reset connection or a fresh server.
SOAK_CHAOS_PID=""
soak_chaos() {
    local port="$1" data="$2" pid=""
    trap '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null; exit 0' TERM
    RANDOM="${SOAK_SEED:-11}"
    while true; do
        if [[ -z "$pid" ]]; then
            "$ROOT/build/asan/apps/services/morvanthel-services" --port "$port" --data "$data" \
                --content "$ROOT/content" >/dev/null 2>>"$data/services.log" &
            pid=$!
        else
            kill -KILL "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            pid=""
        fi
        sleep "$((RANDOM % 8 + 1)).$((RANDOM % 10))" &
        wait $!
    done
}

soak_random() {
    local frames="${SOAK_FRAMES:-2000000}" stretch=20000 programs=(morvanthel)
    [[ -d "$ROOT/apps/halvo" ]] && programs+=(halvo)
    local data port
    data="$(mktemp -d "$SOAK_OUT/services.XXXXXX")"
    port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
    (soak_chaos "$port" "$data") &
    SOAK_CHAOS_PID=$!
    local url="http://127.0.0.1:$port"
    local failed=0 program
    for program in "${programs[@]}"; do
        local share=$((frames / ${#programs[@]})) script="$SOAK_OUT/random-$program.play" done=0 n=0
        {
            echo "program $program"
            echo "pad connect"
            echo "stats start"
            while ((done < share)); do
                n=$((n + 1))
                echo "random $stretch $n"
                echo "go-home"
                echo "stats stretch-$n"
                # Now and then the program starts again, meeting the services in whatever state.
                if ((n % 25 == 0)); then
                    echo "restart"
                    echo "program $program"
                    echo "pad connect"
                fi
                done=$((done + stretch))
            done
        } >"$script"
        echo "== soak random: $share frames over $program, services failing at random"
        local start=$SECONDS
        if MORVANTHEL_ACCOUNT_SERVER_URL="$url/account/" MORVANTHEL_FEEDBACK_URL="$url/feedback/" \
            MORVANTHEL_FILE_HOST_URL="$url/files/" soak_playtest "$script" "$SOAK_OUT/random-$program.log"; then
            echo "  took $((SECONDS - start)) s"
            grep '^stats ' "$SOAK_OUT/random-$program.log" | sed -n '1p;$p' | sed 's/^/  /'
        else
            failed=1
            tail -n 20 "$SOAK_OUT/random-$program.log"
        fi
    done
    kill -TERM "$SOAK_CHAOS_PID" 2>/dev/null || true
    wait "$SOAK_CHAOS_PID" 2>/dev/null || true
    return "$failed"
}

soak_kills() {
    local kills="${SOAK_KILLS:-200}" writer="$ROOT/build/asan/tools/soak/save-writer"
    local data least=0 i pid stored torn=0 old=0 new=0
    data="$(mktemp -d "$SOAK_OUT/kills.XXXXXX")"
    echo "== soak kills: $kills SIGKILLs while preferences and saves are written"
    RANDOM="${SOAK_SEED:-11}"
    for ((i = 1; i <= kills; i++)); do
        MORVANTHEL_DATA_DIR="$data" ASAN_OPTIONS=detect_leaks=0 "$writer" write &
        pid=$!
        sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        if ! stored="$(MORVANTHEL_DATA_DIR="$data" "$writer" check "$least" 2>&1)"; then
            echo "  after kill $i: $stored" >&2
            torn=$((torn + 1))
            continue
        fi
        ((stored == least)) && old=$((old + 1)) || new=$((new + 1))
        least="$stored"
    done
    echo "  $kills kills: $new found newer data, $old the same as before, $torn torn; last generation $least"
    ((torn == 0))
}

run_soak() {
    mkdir -p "$SOAK_OUT"
    local parts=("$@")
    ((${#parts[@]})) || parts=(kills run random)
    echo "== soak build"
    build_preset asan --target playtest morvanthel-services save-writer
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
    local failed=0 passed=0 part
    for part in "${parts[@]}"; do
        case "$part" in
            run | random | kills) ;;
            *) echo "unknown soak part '$part' (run, random, kills)" >&2; return 2 ;;
        esac
        if "soak_$part"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    done
    echo "soak: $passed passed, $failed failed"
    ((failed == 0))
}
