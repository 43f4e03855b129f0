#!/usr/bin/env bash
# Usage: check-exports.sh NM LIBRARY. Fails when the library exports anything but its entries.
set -euo pipefail

exports=$("$1" --dynamic --defined-only --format=just-symbols "$2")
grep -qx JNI_OnLoad <<<"$exports"
! grep -Evx 'JNI_OnLoad|Java_com_\w+|tea_(encode|decode|len)|luaopen_\w+' <<<"$exports"
