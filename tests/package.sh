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
metainfo=$scratch/usr/share/metainfo/$id.metainfo.xml
complaints=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $complaints"
! grep -qE '^[EW]:' <<<"$complaints" || fail "appstreamcli: $complaints"
complaints=$(appstream-util validate --nonet "$metainfo" 2>&1) || fail "appstream-util: $complaints"
# Software centres want screenshots of at least 624 x 351, which appstream-util measures only where it may
# download them; they are the pictures in docs/ of this tree.
mapfile -t screenshots < <(grep -oE '<image>[^<]*</image>' "$metainfo" | sed -E 's|.*/docs/([^<]*)</image>|\1|')
[ ${#screenshots[@]} -gt 0 ] || fail "the metainfo shows no screenshots"
for screenshot in "${screenshots[@]}"; do
    size=$(file -b "$here/../docs/$screenshot" | grep -oE ', [0-9]+x[0-9]+' | tr -d ', ') ||
        fail "no picture docs/$screenshot"
    [ "${size%x*}" -ge 624 ] && [ "${size#*x}" -ge 351 ] || fail "docs/$screenshot is $size, under 624x351"
done
for size in 48x48 64x64 128x128 256x256 512x512; do
    icon=$scratch/usr/share/icons/hicolor/$size/apps/$id.png
    [[ $(file -b "$icon") == "PNG image data, ${size/x/ x }"* ]] || fail "no $size icon"
done
[ -f "$scratch/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
[ -f "$scratch/usr/share/man/man6/kipzo.6.gz" ] || fail "no manual page"
findings=$(lintian --fail-on error,warning "$package" 2>&1) || fail "lintian: $findings"
grep -v 'running with root privileges' <<<"$findings" || true
game=$scratch/usr/games/kipzo
# Debian 12's C start files carry no IBT and SHSTK notes, so nothing linked there is marked for control-flow
# protection, however it was compiled; that the game's own code was shows in its branch targets.
findings=$(hardening-check --nocfprotection "$game" 2>&1) || fail "$findings"
echo "$findings"
[ "$(objdump -d "$game" | grep -c endbr64)" -gt 0 ] || fail "the game was compiled without -fcf-protection"

# Every library that the game loads must come with a package that it depends on, directly or through another.
mapfile -t depends < <(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/ //g' | grep .)
for needed in libgl1 libgl1-mesa-dri; do
    printf '%s\n' "${depends[@]}" | grep -qx "$needed" || fail "it does not depend on $needed, which SDL loads"
done
# A virtual name stands for the installed packages that provide it.
declare -A providers
while read -r status provider provided; do
    [ "$status" = ii ] || continue
    for name in $(tr ',' '\n' <<<"$provided" | sed -E 's/\(.*\)//; s/ //g'); do
        providers[$name]+=",$provider"
    done
done < <(dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Provides}\n')
declare -A reached
queue=("${depends[@]}")
while [ ${#queue[@]} -gt 0 ]; do
    name=${queue[0]%%:*}
    queue=("${queue[@]:1}")
    [ -z "${reached[$name]:-}" ] || continue
    reached[$name]=1
    more=$(dpkg-query -W -f '${Depends},${Pre-Depends}' "$name" 2>/dev/null || true)${providers[$name]:-}
    mapfile -t -O ${#queue[@]} queue < <(tr ',|' '\n\n' <<<"$more" | sed -E 's/\(.*\)//; s/ //g' | grep . || true)
done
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

# What the game opens only once it needs it is merely recommended, and named by its library.
recommends=$(dpkg-deb -f "$package" Recommends | tr ',' '\n' | sed -E 's/\(.*\)//; s/ //g')
mapfile -t linked < <(readelf -d "$game" | grep -oE 'Shared library: \[[^]]+' | cut -d[ -f2)
mapfile -t late < <(strings -a "$game" | grep -xE 'lib[[:alnum:]_+-]+\.so\.[0-9]+' | sort -u |
    grep -vxF -f <(printf '%s\n' "${linked[@]}"))
[ ${#late[@]} -gt 0 ] || fail "the game names no library that it opens late"
for library in "${late[@]}"; do
    from=$(dpkg-query -S "*/$library" 2>/dev/null | head -1 | cut -d: -f1) || true
    [ -n "$from" ] || fail "no package has $library, which the game opens late"
    grep -qx "$from" <<<"$recommends" || fail "$library comes from $from, which it does not recommend"
    ! printf '%s\n' "${depends[@]}" | grep -qx "$from" || fail "it depends on $from, which the game can do without"
done

# The font is Debian's own, which a player's machine has through the dependency; here, where it unpacks.
font=usr/share/games/kipzo/fonts/Dosis-ExtraBold.otf
link=$(readlink "$scratch/$font") || fail "the font is no link"
target=$(realpath -m "/${font%/*}/$link")
from=$(dpkg-query -S "$target" 2>/dev/null | cut -d: -f1) || fail "no package has $target"
printf '%s\n' "${depends[@]}" | grep -qx "$from" || fail "the font comes from $from, which it does not depend on"
mkdir -p "$scratch$(dirname "$target")"
ln -s "$target" "$scratch$target"

apt-get install --simulate "$package" >"$scratch/apt.log" 2>&1 ||
    fail "apt cannot install it: $(cat "$scratch/apt.log")"

"$here/window.sh" "$game"
