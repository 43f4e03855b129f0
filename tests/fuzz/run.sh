#!/usr/bin/env bash
# run.sh FUZZER TARGET: a short run from the seeds alone, or with FUZZ_SECONDS a long one that keeps its corpus.
set -euo pipefail
fuzzer=$1 target=$2
cd "$(dirname "$fuzzer")"

if [[ ${FUZZ_SECONDS:-} ]]; then
    mkdir -p "corpus/$target"
    length=(-max_total_time="$FUZZ_SECONDS" "corpus/$target")
else
    length=(-seed=1 -runs=3000 -reload=0)
fi

# This sanitizer's runtime cannot cope with the wide address randomisation of recent kernels.
fixed_addresses=(setarch --addr-no-randomize)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()

exec "${fixed_addresses[@]}" "$fuzzer" --target="$target" -artifact_prefix="$target-" -timeout=60 \
    -print_final_stats=1 "${length[@]}"
