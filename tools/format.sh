#!/usr/bin/env bash
# Formats the C++ and Java sources in place; with --check, only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' '*.java' |
    xargs -0 -P "$(nproc)" -n 40 clang-format "${mode[@]}"
