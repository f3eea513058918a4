#!/usr/bin/env bash
# Checks the Debian package as a player's machine would see it, and plays the game from where it unpacks.
#   package.sh PATH_TO_DEB
set -euo pipefail
package=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch"

entries=("$scratch"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "there is not exactly one desktop entry"
id=$(basename "${entries[0]}" .desktop)
complaints=$(desktop-file-validate "${entries[0]}" 2>&1) || fail "desktop-file-validate: $complaints"
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
complaints=$(appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $complaints"
! grep -qE '^[EW]:' <<<"$complaints" || fail "appstreamcli: $complaints"
for size in 48x48 64x64 128x128 256x256 512x512; do
    icon=$scratch/usr/share/icons/hicolor/$size/apps/$id.png
    [[ $(file -b "$icon") == "PNG image data, ${size/x/ x }"* ]] || fail "no $size icon"
done
[ -f "$scratch/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
findings=$(lintian --fail-on error "$package" 2>&1) || fail "lintian: $findings"
grep -v 'running with root privileges' <<<"$findings" || true

# Every library that the game loads must come with a package that it depends on, directly or through another.
mapfile -t depends < <(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g' | grep .)
for needed in libgl1 libgl1-mesa-dri; do
    printf '%s\n' "${depends[@]}" | grep -qx "$needed" || fail "it does not depend on $needed, which SDL loads"
done
declare -A reached
queue=("${depends[@]}")
while [ ${#queue[@]} -gt 0 ]; do
    name=${queue[0]%%:*}
    queue=("${queue[@]:1}")
    [ -z "${reached[$name]:-}" ] || continue
    reached[$name]=1
    more=$(dpkg-query -W -f '${Depends},${Pre-Depends}' "$name" 2>/dev/null || true)
    mapfile -t -O ${#queue[@]} queue < <(tr ',|' '\n\n' <<<"$more" | sed -E 's/\(.*\)//; s/ //g' | grep . || true)
done
game=$scratch/usr/games/kipzo
missing=$(ldd "$game" | grep 'not found' || true)
[ -z "$missing" ] || fail "it needs what no package here has: $missing"
mapfile -t libraries < <(ldd "$game" | grep -oE '/[^ ]+')
# A library may be known to dpkg under the path that it links to, or with or without /usr in front.
aliases() {
    echo "$1"
    realpath "$1"
    echo "${1#/usr}"
    echo "/usr$1"
}
declare -A owners
# One query, since each reads all of dpkg's lists.
while IFS= read -r line; do
    owners[${line#*: }]=${line%%[:,]*}
done < <(for library in "${libraries[@]}"; do aliases "$library"; done | sort -u |
    xargs dpkg-query -S 2>/dev/null || true)
for library in "${libraries[@]}"; do
    from=
    while read -r path; do
        [ -n "$from" ] || from=${owners[$path]:-}
    done < <(aliases "$library")
    [ -n "$from" ] || fail "no package has $library"
    # A package may also be reached by a name that it provides.
    names=$(dpkg-query -W -f '${Provides}' "$from" | tr ',' '\n' | sed -E 's/\(.*\)//; s/ //g')
    found=
    for name in "$from" $names; do
        [ -z "${reached[$name]:-}" ] || found=$name
    done
    [ -n "$found" ] || fail "$library comes from $from, which nothing that it depends on brings"
done

apt-get install --simulate "$package" >"$scratch/apt.log" 2>&1 ||
    fail "apt cannot install it: $(cat "$scratch/apt.log")"

"$here/window.sh" "$game"
