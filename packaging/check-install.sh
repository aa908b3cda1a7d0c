#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks the result as a user's desktop would see it:
# the programs run from there, the desktop entry validates, the icons, MIME types and manual
# pages are in place. Usage: check-install.sh BUILD_DIR PREFIX (PREFIX is emptied first).
set -euo pipefail
build=$1
prefix=$2
fail() { echo "check-install: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for program in quenlap quenlap-cli quenlap-sim; do
    [[ -x $prefix/bin/$program ]] || fail "bin/$program not installed"
done
"$prefix/bin/quenlap-cli" --help | grep -q "quenlap-cli export" || fail "quenlap-cli --help"
"$prefix/bin/quenlap-sim" --help | grep -q "quenlap-sim tarvel" || fail "quenlap-sim --help"
# The viewer's usage, without a window: it must return at once.
usage=$(QT_QPA_PLATFORM=offscreen timeout 20 "$prefix/bin/quenlap" --help) || fail "quenlap --help"
grep -q -- '-d ' <<<"$usage" || fail "quenlap --help does not name -d"
[[ -s $prefix/share/doc/quenlap/copyright && -s $prefix/share/doc/quenlap/changelog.gz ]] ||
    fail "copyright or changelog missing"


# The viewer starts from a settings folder that does not exist yet, and quits by itself.
settings=$prefix/home/Documents/Tarvel
QUENLAP_CONFIG_DIR=$settings QUENLAP_QUIT_AFTER_MS=1500 QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/quenlap" || fail "quenlap did not run"

[[ -f $settings/tarvel.ini ]] || fail "no settings written into the fresh folder $settings"

share=$prefix/share
desktop-file-validate "$share/applications/quenlap.desktop" || fail "desktop entry invalid"
grep -q '^Exec=quenlap %F$' "$share/applications/quenlap.desktop" || fail "Exec line"
xmllint --noout "$share/mime/packages/quenlap.xml" || fail "MIME file invalid"
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x$size/apps/quenlap.png
    [[ -s $icon ]] || fail "icon $icon missing"
    # The PNG header holds the width and height as big-endian numbers at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [[ $width == "$size" && $height == "$size" ]] || fail "icon $icon is ${width}x$height"
done
for page in quenlap quenlap-cli quenlap-sim; do
    manual=$share/man/man1/$page.1.gz
    [[ -s $manual ]] || fail "manual page $page missing"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null || true)
    [[ -z $warnings ]] || fail "manual page $page: $warnings"
done
# The race data type goes by content: a race file under any name is one, other programs' ".dat"
# files are not; the install told the desktop of the type and of the program that opens it.
[[ -s $share/mime/mime.cache ]] || fail "the MIME database of $share/mime was not updated"
grep -q 'application/x-tarvel-laps=.*quenlap.desktop' "$share/applications/mimeinfo.cache" ||
    fail "the desktop database of $share/applications was not updated"
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
mime_type() {
    XDG_DATA_HOME=$files/none XDG_DATA_DIRS=$share gio info -a standard::content-type "$1" |
        sed -n 's/.*standard::content-type: //p'
}
cp "$(dirname "$0")/../samples/sample-race.dat" "$files/carrera"
printf '// This Source Code Form is subject to the terms\n' >"$files/public_suffix_list.dat"
printf '3\tAna\t1\t00:00:05.100\t00:05.100\t\t\r\n-1\r\n' >"$files/ansi.dat"
[[ $(mime_type "$files/carrera") == application/x-tarvel-laps ]] || fail "race file not recognised"
[[ $(mime_type "$files/ansi.dat") == application/x-tarvel-laps ]] || fail "8-bit race file"
[[ $(mime_type "$files/public_suffix_list.dat") != application/x-tarvel-laps ]] ||
    fail "an unrelated .dat file was taken for race data"

# Installed for a package (into a staging folder): everything is there, but the desktop caches
# are left to the packaging system.
staged=$prefix-staged
rm -rf "$staged"
DESTDIR=$staged cmake --install "$build" --prefix /usr >/dev/null
[[ -s $staged/usr/share/man/man1/quenlap.1.gz && -s $staged/usr/share/icons/hicolor/48x48/apps/quenlap.png ]] ||
    fail "a staged install lacks files"
[[ ! -e $staged/usr/share/mime/mime.cache ]] || fail "a staged install ships the MIME cache"
rm -rf "$staged"

echo "check-install: $prefix is complete"
