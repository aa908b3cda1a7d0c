#!/usr/bin/env bash
# Runs every benchmark of bench/ on the Release build and prints one table: figure, value, target
# and "ok" or "MISSED". Builds build/release first when needed.
#   scripts/bench.sh           full races (100,000 laps); a few minutes
#   scripts/bench.sh --quick   smaller races, under a minute; never builds
# Wall-clock figures move with the machine's load: run again before trusting a MISSED.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=()
case "${1:-}" in
    "") ;;
    --quick) quick=(--quick) ;;
    *) echo "usage: scripts/bench.sh [--quick]" >&2; exit 2 ;;
esac

build_dir=build/release
if ((${#quick[@]})); then
    if [[ ! -d $build_dir/bin ]] || ! ls "$build_dir"/bin/bench_* >/dev/null 2>&1; then
        echo "bench: there is no Release build in $build_dir; run scripts/bench.sh once without --quick" >&2
        exit 1
    fi
    echo "bench: using the Release build there is in $build_dir (not rebuilt)" >&2
else
    if [[ ! -f $build_dir/CMakeCache.txt ]]; then
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
    fi
    targets=()
    for source in bench/bench_*.cpp; do
        targets+=(--target "$(basename "$source" .cpp)")
    done
    cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}" >&2
fi

export QT_QPA_PLATFORM=offscreen
figures=$(mktemp)
trap 'rm -f "$figures"' EXIT
failed=0
for program in "$build_dir"/bin/bench_*; do
    [[ -x $program ]] || continue
    echo "bench: $(basename "$program")" >&2
    if ! output=$("$program" "${quick[@]}" 2>/dev/null); then
        echo "bench: $(basename "$program") failed" >&2
        failed=1
    fi
    if ! grep '^@cifra|' <<<"$output" >>"$figures"; then
        echo "bench: $(basename "$program") prints no @cifra rows; its own lines:" >&2
        printf '%s\n' "$output" >&2
    fi
done

awk -F'|' '
    BEGIN {
        printf "%-62s %12s %-10s %12s  %s\n", "figure", "value", "unit", "target", "result"
        missed = 0
    }
    {
        verdict = "ok"
        if ($5 == "<=" && $3 + 0 > $6 + 0) verdict = "MISSED"
        if ($5 == ">=" && $3 + 0 < $6 + 0) verdict = "MISSED"
        target = $5 == "-" ? "-" : $5 " " $6
        if ($5 == "-") verdict = ""
        if (verdict == "MISSED") missed++
        printf "%-62s %12s %-10s %12s  %s\n", $2, $3, $4, target, verdict
    }
    END { if (missed) printf "%d figure(s) MISSED\n", missed }
' "$figures"
exit "$failed"
