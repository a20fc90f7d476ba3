# `./test fuzz [SECONDS] [NAME...]`: builds the fuzz programs of the fuzz preset and runs each for a
# while (60 s by default) from its own growing corpus. A finding is left in build/fuzz/findings
# and fails the run. Sourced by ./test after tools/common.sh.

FUZZ_BUILD="$ROOT/build/fuzz"

run_fuzzers() {
    local seconds=60
    if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds="$1"; shift; fi
    local names=("$@")
    if ((${#names[@]} == 0)); then
        local source
        for source in "$ROOT"/tests/fuzz/*Fuzz.cpp; do
            source="$(basename "$source")"
            names+=("${source%Fuzz.cpp}")
        done
    fi
    echo "== fuzz build"
    build_preset fuzz --target "${names[@]/#/fuzz_}"
    local failed=0 passed=0 name
    for name in "${names[@]}"; do
        local corpus="$FUZZ_BUILD/corpus/$name" findings="$FUZZ_BUILD/findings/$name"
        mkdir -p "$corpus" "$findings"
        local dict=()
        [[ -f "$ROOT/tests/fuzz/$name.dict" ]] && dict=(-dict="$ROOT/tests/fuzz/$name.dict")
        echo "== fuzz $name (${seconds} s)"
        if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            "$FUZZ_BUILD/tests/fuzz/fuzz_$name" "$corpus" "${dict[@]}" -max_total_time="$seconds" \
            -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$findings/" 2>"$FUZZ_BUILD/$name.log"; then
            passed=$((passed + 1))
            grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$FUZZ_BUILD/$name.log" | tail -n 2
        else
            failed=$((failed + 1))
            grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$FUZZ_BUILD/$name.log" | head -n 8
        fi
    done
    echo "fuzz: $passed passed, $failed failed"
    ((failed == 0))
}
