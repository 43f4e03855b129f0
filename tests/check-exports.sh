#!/usr/bin/env bash
# Usage: check-exports.sh NM LIBRARY. Fails unless the library exports exactly what the sources mark for export.
set -euo pipefail

marked=$(grep -rhozP '(LW_EXPORT|JNIEXPORT)\s[\w\s*:&]*?\K\w+(?=\()' "$(dirname "$0")/../src" | tr '\0' '\n' | sort -u)
exported=$("$1" --dynamic --defined-only --format=just-symbols "$2" | sort)
diff <(echo "$marked") <(echo "$exported")
