#!/usr/bin/env bash
# Installs the build into a fresh prefix and asks the desktop's own tools about it, with the
# XDG search paths pointing at that prefix alone, so that nothing installed on the machine
# answers in its place:
# - the MIME database built from the installed type names a diary by its name (.LTB, .ltb)
#   and, without an extension, by its first line, through each way xdg-mime asks
#   (gio for GNOME, Xfce, MATE, Cinnamon and LXDE; File::MimeInfo's mimetype without a
#   desktop); other text stays text/plain;
# - the launcher is valid, is offered for diaries and hands a diary to the program as its file
#   argument; the type carries the installed document icon and its English and German names.
# Usage: desktop_integration_test.sh <build folder> <folder of diary fixtures>
set -uo pipefail

build="$1"
fixtures="$2"
type="application/x-pendrix-diary"
icon="application-x-pendrix-diary"

for tool in cmake update-mime-database update-desktop-database desktop-file-validate xdg-mime gio mimetype file; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing tool: $tool (scripts/install-deps installs it)"
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: cmake --install into $prefix"
  exit 1
fi

mkdir -p "$work/home" "$work/data" "$work/config" "$work/files"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_DATA_DIRS="$prefix/share" XDG_CONFIG_DIRS="$work/config"
# The local file system only: a gvfs daemon of the machine has no say in a file's type here.
export GIO_USE_VFS=local
unset XDG_CURRENT_DESKTOP

files="$work/files"
cp "$fixtures/full.LTB" "$files/lauf.LTB"
cp "$fixtures/full.LTB" "$files/lauf.ltb"
cp "$fixtures/full.LTB" "$files/lauf"
cp "$fixtures/wrong_id.LTB" "$files/fremd"
printf 'Laufen am Sonntag\n' >"$files/notiz.txt"

# What xdg-mime answers for a file under a desktop ("" for none); its debug output names the
# tool it ran, which is kept in $work/xdg-mime.log.
query() {
  local desktop="$1" file="$2"
  if [ -n "$desktop" ]; then
    XDG_CURRENT_DESKTOP="$desktop" XDG_UTILS_DEBUG_LEVEL=1 xdg-mime query filetype "$file" 2>"$work/xdg-mime.log"
  else
    XDG_UTILS_DEBUG_LEVEL=1 xdg-mime query filetype "$file" 2>"$work/xdg-mime.log"
  fi
}

# Before the database is built, nothing names the type: what follows is the database's answer.
if [ "$(query GNOME "$files/lauf.LTB")" = "$type" ]; then
  fail "the type is named before the MIME database of the prefix was built"
fi

umd_out="$(update-mime-database "$prefix/share/mime" 2>&1)"
[ -z "$umd_out" ] || fail "update-mime-database complains about the installed type: $umd_out"
[ -f "$prefix/share/mime/$type.xml" ] || fail "the MIME database holds no $type"

# Each way xdg-mime decides: the desktop setting, the tool it must run, then the cases.
ways=(
  "GNOME|Running gio info"
  "X-Generic|Running mimetype"
  "|"
)
cases=(
  "diary named .LTB|lauf.LTB|$type"
  "diary named .ltb|lauf.ltb|$type"
  "diary without an extension, known by its first line|lauf|$type"
  "text with another first line, without an extension|fremd|text/plain"
  "plain text|notiz.txt|text/plain"
)
for way in "${ways[@]}"; do
  IFS='|' read -r desktop tool <<<"$way"
  for c in "${cases[@]}"; do
    IFS='|' read -r name file want <<<"$c"
    got="$(query "$desktop" "$files/$file")"
    [ "$got" = "$want" ] || fail "XDG_CURRENT_DESKTOP='$desktop', $name ($file): '$got', wanted '$want'"
    if [ -n "$tool" ] && ! grep -q "$tool" "$work/xdg-mime.log"; then
      fail "XDG_CURRENT_DESKTOP='$desktop' did not ask through '$tool': $(cat "$work/xdg-mime.log")"
    fi
  done
  echo "xdg-mime with XDG_CURRENT_DESKTOP='$desktop': $(grep -m1 '^Running' "$work/xdg-mime.log" || true)"
done

# The type's English and German names.
got="$(mimetype --brief --describe --language=en "$files/lauf.LTB")"
[ "$got" = "Running diary" ] || fail "English name of the type: '$got'"
got="$(mimetype --brief --describe --language=de "$files/lauf.LTB")"
[ "$got" = "Lauftagebuch" ] || fail "German name of the type: '$got'"

# The icon the desktop shows for a diary is the installed one, in every size.
got="$(gio info "$files/lauf.LTB" | sed -n 's/^ *standard::icon: //p' | cut -d, -f1)"
[ "$got" = "$icon" ] || fail "the icon of a diary is '$got', wanted '$icon'"
for size in 16 22 24 32 48 64 128 256; do
  for png in "mimetypes/$icon.png" "apps/pendrix.png"; do
    f="$prefix/share/icons/hicolor/${size}x${size}/$png"
    file -b "$f" | grep -q "^PNG image data, $size x $size," || fail "$f: $(file -b "$f")"
  done
done

# The launcher: valid, offered for diaries, and handing the diary to the program.
launcher="$prefix/share/applications/pendrix.desktop"
desktop-file-validate "$launcher" || fail "desktop-file-validate $launcher"
grep -Eq "^MimeType=(.*;)?$type;" "$launcher" || fail "the launcher names no MimeType $type"
# The program takes file names, not URLs: the Exec line passes files with %f or %F (GLib appends
# a file to a line without one, other desktops do not).
grep -Eq '^Exec=[^%]*( %[fF])( |$)' "$launcher" || fail "the launcher's Exec line passes no file (%f): $(grep '^Exec=' "$launcher")"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"
got="$(XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$type")"
[ "$got" = "pendrix.desktop" ] || fail "xdg-mime query default $type: '$got'"
# GLib offers only launchers whose program it finds on the PATH.
PATH="$prefix/bin:$PATH" gio mime "$type" >"$work/gio-mime.log" 2>&1
grep -A1 '^Registered applications:' "$work/gio-mime.log" | grep -q 'pendrix.desktop' ||
  fail "gio offers no pendrix.desktop for $type: $(cat "$work/gio-mime.log")"

# A double click runs the launcher's Exec line with the file; a stand-in program records the
# arguments it gets (loading a file argument is the main window's own test).
mkdir -p "$work/stub"
cat >"$work/stub/pendrix" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$work/args.tmp" && mv "$work/args.tmp" "$work/args"
EOF
chmod +x "$work/stub/pendrix"
cp "$files/lauf.LTB" "$files/Lauf 2026.LTB"
if PATH="$work/stub:$PATH" gio launch "$launcher" "$files/Lauf 2026.LTB"; then
  for _ in $(seq 50); do
    [ -f "$work/args" ] && break
    sleep 0.1
  done
  got="$(cat "$work/args" 2>/dev/null)"
  [ "$got" = "$files/Lauf 2026.LTB" ] || fail "the program started from the launcher got '$got'"
else
  fail "gio launch $launcher"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "desktop integration: all checks passed"
