# `./test tidy [FOLDER...]`: clang-tidy with the repository's .clang-tidy over every C++ file of
# src, apps, tools and tests (or only those under the given folders). Each distinct warning is
# listed once, with a count per check at the end, and any warning fails the run. The full log is
# build/tidy/tidy.log. Sourced by ./test after tools/common.sh.

TIDY_BUILD="$ROOT/build/tidy"

# The asan build's compile commands without its precompiled header: clang-tidy reads the header
# itself instead of a binary that only the compiler which wrote it understands.
tidy_compile_commands() {
    if [[ ! -f "$ROOT/build/asan/compile_commands.json" ]]; then
        cmake --preset asan -S "$ROOT" >/dev/null
    fi
    mkdir -p "$TIDY_BUILD"
    sed -E -e 's/ -Winvalid-pch//' -e 's/ -Xclang -include-pch -Xclang [^ "]+//' \
        -e 's/ -Xclang -include -Xclang ([^ "]+)/ -include \1/' \
        "$ROOT/build/asan/compile_commands.json" >"$TIDY_BUILD/compile_commands.json"
}

run_tidy() {
    local tidy="clang-tidy-16"
    command -v "$tidy" >/dev/null || { echo "$tidy is not installed (see packages.txt)" >&2; return 1; }
    local folders=("$@")
    ((${#folders[@]})) || folders=(src apps tools tests)
    tidy_compile_commands
    # Only files that the build compiles have flags; the precompiled header's own source is left out.
    local files=() file
    while read -r file; do
        local folder
        for folder in "${folders[@]}"; do
            [[ "$file" == "$ROOT/${folder%/}/"* ]] && { files+=("$file"); break; }
        done
    done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$TIDY_BUILD/compile_commands.json" |
        grep -v 'cmake_pch' | sort -u)
    ((${#files[@]})) || { echo "No compiled files under: ${folders[*]}" >&2; return 1; }

    echo "== tidy (${#files[@]} files)"
    local log="$TIDY_BUILD/tidy.log" failures="$TIDY_BUILD/failed.txt"
    : >"$failures"
    # A file that does not compile, or on which clang-tidy itself fails, is named in failed.txt.
    printf '%s\n' "${files[@]}" | TIDY="$tidy" DB="$TIDY_BUILD" FAILED="$failures" xargs -P "$JOBS" -n 1 \
        sh -c '"$TIDY" -p "$DB" --quiet "$1" 2>/dev/null || echo "$1" >>"$FAILED"' tidy >"$log"
    # A header's warning is reported by every file that includes it: keep one of each.
    local warnings
    warnings="$(grep -E '^/.+:[0-9]+:[0-9]+: (warning|error): .*\[[[:alnum:].,-]+\]$' "$log" |
        sed -E -e "s|^$ROOT/||" -e 's#[^/]+/\.\./##g' | sort -u || true)"
    local failed
    failed="$(sed "s|^$ROOT/||" "$failures" | sort)"
    if [[ -n "$failed" ]]; then
        echo "clang-tidy failed on:"
        echo "$failed"
    fi
    if [[ -z "$warnings" && -z "$failed" ]]; then
        echo "tidy: no warnings"
        return 0
    fi
    [[ -z "$warnings" ]] && return 1
    echo "$warnings"
    echo "== tidy warnings by check"
    echo "$warnings" | sed -E 's/.*\[([^]]+)\]$/\1/' | tr ',' '\n' | sort | uniq -c | sort -rn
    echo "tidy: $(echo "$warnings" | wc -l) warnings (details in ${log#"$ROOT/"})"
    return 1
}
