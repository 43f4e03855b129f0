#!/usr/bin/env bash
# Unpacks Debian's 32-bit ARM libraries into a sysroot, without installing anything on this machine. The sysroot lives
# outside the checkout, so that every clone shares it, and is made again only when the package list changes.
set -euo pipefail

# cmake/ArmToolchain.cmake looks in the same place.
sysroot=${LW_ARM_SYSROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/lwclient/armhf-sysroot}
packages=$("$(dirname "$0")/setup.sh" --list-target)
stamp=$sysroot/.packages

mkdir -p "$(dirname "$sysroot")"
exec 9>"$sysroot.lock"
flock 9
[[ -f $stamp && $(<"$stamp") == "$packages" ]] && exit
if [[ -e $sysroot && ! -f $stamp ]]; then
    echo "$sysroot was not made by this script; move it away or set LW_ARM_SYSROOT" >&2
    exit 1
fi

work=$(mktemp -d "$sysroot.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{lists/partial,cache/archives/partial,root}
touch "$work/status"

private_apt() {
    apt-get -qq -o APT::Architecture=armhf -o APT::Architectures=armhf -o APT::Sandbox::User="$(id -un)" \
        -o Dir::State::lists="$work/lists" -o Dir::State::status="$work/status" -o Dir::Cache="$work/cache" \
        -o Debug::NoLocking=true "$@"
}

echo "Fetching the ARM libraries into $sysroot"
private_apt update || echo "Some package lists could not be fetched; trying with the others." >&2
# shellcheck disable=SC2086 # one word for each package
private_apt install -y --download-only --no-install-recommends libstdc++6 $packages
for archive in "$work"/cache/archives/*.deb; do
    dpkg-deb -x "$archive" "$work/root"
done

# An absolute link would lead out of the sysroot, to this machine's own files.
find "$work/root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$work/root$(readlink "$link")")" "$link"
done

echo "$packages" >"$work/root/.packages"
rm -rf "$sysroot"
mv "$work/root" "$sysroot"
