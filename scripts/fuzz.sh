#!/usr/bin/env bash
# Fuzzes the host for as long as asked: every libFuzzer target (request URL -> answer and page
# message -> reply through the shell, content bytes -> type), built with AddressSanitizer and
# UBSan, runs SECONDS seconds or RUNS executions, whichever comes first, the targets side by side,
# from its kept seeds (host/fuzz/corpus/<target>/) and a working corpus that grows across runs
# (build/fuzz/corpus/<target>/). Then prints, per target: executions, libFuzzer's coverage (edges
# and features), the corpus size, the crashes found (and apart from them the slow units: inputs
# that took over 10 s, as on a starved machine), and the line coverage of the host core reached
# by the corpus. A crash leaves its input in build/fuzz/crashes/<target>/ and fails; a target
# stopped by an interrupt (libFuzzer's exit status 72) does not.
#
#   scripts/fuzz.sh [--runs RUNS] [SECONDS [TARGET...]]
#     default 3600 s, every target; with --runs and no SECONDS, no time limit. For example
#     nice -n 10 scripts/fuzz.sh 7200 message, or nice -n 19 scripts/fuzz.sh --runs 10000000
set -euo pipefail
cd "$(dirname "$0")/.."
runs=-1
if [[ ${1:-} == --runs ]]; then
  runs=${2:?--runs needs a count}
  shift 2
  seconds=${1:-0}  # libFuzzer: 0 is no limit
else
  seconds=${1:-3600}
fi
[[ $seconds =~ ^[0-9]+$ && $runs =~ ^-?[0-9]+$ ]] || { echo "usage: $0 [--runs RUNS] [SECONDS [TARGET...]]" >&2; exit 2; }
root=$PWD
out=$root/build/fuzz
targets=(request message content)
(($# > 1)) && targets=("${@:2}")
core_sources=(app_config asset_store content_resolver content_type crash_recovery origin page_commands
  request_router shell)
# The part of the core each target is about, for its line coverage.
declare -A focus=(
  [request]="asset_store content_resolver content_type origin"
  [message]="request_router page_commands origin shell"
  [content]="content_type"
)

[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target fuzzers >/dev/null
mkdir -p "$out"
for t in "${targets[@]}"; do mkdir -p "$out/corpus/$t" "$out/crashes/$t"; done

limits="${seconds} s"
((seconds == 0)) && limits="no time limit"
((runs >= 0)) && limits+=", ${runs} executions"
echo "fuzzing ${targets[*]}: ${limits} each"
pids=()
for t in "${targets[@]}"; do
  build/host/fuzz/fuzz-$t -max_total_time="$seconds" -runs="$runs" -rss_limit_mb=2048 -timeout=60 \
    -print_final_stats=1 -dict="host/fuzz/$t.dict" -artifact_prefix="$out/crashes/$t/" \
    "$out/corpus/$t" "host/fuzz/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  status=0
  wait "$pid" || status=$?
  ((status == 0 || status == 72)) || failed=1
done

# Line coverage: the same target built with clang's source coverage replays the whole corpus.
coverage_of() {
  local t=$1 sources=() extra=()
  for s in "${core_sources[@]}"; do sources+=("host/src/core/$s.cpp"); done
  [[ $t == content ]] || extra=(host/tests/core/fixture_store.cpp)
  clang++ -std=c++20 -O1 -fsanitize=fuzzer -fprofile-instr-generate -fcoverage-mapping \
    -DFERNWAY_PRODUCT_NAME='"x"' -DFERNWAY_COMPANY='"x"' -DFERNWAY_VERSION='"x"' \
    -DFERNWAY_IDENTIFIER='"x"' -Ihost/src/core -Ihost/tests/core \
    "host/fuzz/fuzz_$t.cpp" "${extra[@]}" "${sources[@]}" -lbrotlidec -lbrotlienc \
    -o "$out/cover-$t"
  LLVM_PROFILE_FILE="$out/cover-$t.profraw" "$out/cover-$t" -runs=0 \
    "$out/corpus/$t" "host/fuzz/corpus/$t" >/dev/null 2>&1
  llvm-profdata merge -sparse "$out/cover-$t.profraw" -o "$out/cover-$t.profdata"
  local shown=()
  for s in ${focus[$t]}; do shown+=("host/src/core/$s.cpp"); done
  llvm-cov report "$out/cover-$t" -instr-profile="$out/cover-$t.profdata" "${shown[@]}" |
    awk 'END { print "lines " $(NF-3) ", regions " $4 ", branches " $NF }'
}

echo
printf '%-8s %12s %9s %8s %8s %8s %8s %8s  %s\n' target executions seconds exec/s edges features corpus crashes slow
for t in "${targets[@]}"; do
  log=$out/$t.log
  runs=$(grep -oP 'stat::number_of_executed_units:\s*\K\d+' "$log" || echo 0)
  took=$(grep -oP '^Done \d+ runs in \K\d+' "$log" || echo stopped)
  rate=$(grep -oP 'stat::average_exec_per_sec:\s*\K\d+' "$log" || echo 0)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  edges=$(grep -oP 'cov: \K\d+' <<<"$last" || echo '?')
  features=$(grep -oP 'ft: \K\d+' <<<"$last" || echo '?')
  corpus=$(find "$out/corpus/$t" -type f | wc -l)
  crashes=$(find "$out/crashes/$t" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$out/crashes/$t" -type f -name 'slow-unit-*' | wc -l)
  ((crashes == 0)) || failed=1
  printf '%-8s %12s %9s %8s %8s %8s %8s %8s  %s\n' "$t" "$runs" "$took" "$rate" "$edges" "$features" \
    "$corpus" "$crashes" "$slow"
done
echo
for t in "${targets[@]}"; do
  echo "$t: the corpus reaches ${focus[$t]// /, }: $(coverage_of "$t")"
done
if ((failed)); then
  echo "A target stopped on a fault: see build/fuzz/<target>.log and build/fuzz/crashes/"
  exit 1
fi
