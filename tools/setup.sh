#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. This is the project's one list of dependencies.
#
#   tools/setup.sh                 what building, running and testing need
#   tools/setup.sh --ci            also the cross compiler, the emulator, the linters and libFuzzer
#   tools/setup.sh --bench         also the peer that the benchmarks measure the frame against, and the profiler
#   tools/setup.sh --list-target   prints what the ARM sysroot must hold, and installs nothing
set -euo pipefail

# Built for the processor that runs the client.
libraries=(
    libluajit-5.1-dev libtolua++5.1-dev
    libcurl4-openssl-dev libssl-dev zlib1g-dev libminizip-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libgif-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    librapidxml-dev libtinyxml2-dev libplist-dev
    libgtest-dev libgmock-dev
    openjdk-17-jre-headless
)
tools=(
    g++ make cmake ninja-build mold pkg-config git clang-format
    luajit openjdk-17-jdk-headless openssl ca-certificates fonts-wqy-microhei libbenchmark-dev
)
ci_tools=(g++-arm-linux-gnueabihf qemu-user clang clang-tidy libclang-rt-14-dev)
bench_tools=(love linux-perf)

wanted=("${libraries[@]}" "${tools[@]}")
case ${1:-} in
    '') ;;
    --ci) wanted+=("${ci_tools[@]}") ;;
    --bench) wanted+=("${bench_tools[@]}") ;;
    --list-target) printf '%s\n' "${libraries[@]}" && exit ;;
    *) echo "usage: $0 [--ci | --bench | --list-target]" >&2 && exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that the equivalents of these are installed: ${wanted[*]}" >&2
    exit
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq || echo "Some package lists could not be refreshed; trying with the others." >&2
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
