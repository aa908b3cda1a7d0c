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
echo "check-install: $prefix is complete"
