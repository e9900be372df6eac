#!/usr/bin/env bash
# The Debian package as a school's computer gets it: built by `make package`, passed by Debian's
# own checks, then unpacked into a tree made read-only, where the end-to-end tests of the opening
# screen, of running a lesson and of the command line drive the installed program with a
# temporary HOME. Nothing may be written into the installed tree.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls -t "$build"/package/orvane_*.deb | head -n 1)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Depends Recommends

lintian --allow-root --fail-on error,warning "$deb" || fail "lintian found errors or warnings"
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/orvane.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.orvane.metainfo.xml" ||
  fail "the AppStream data is not valid"
[ -f "$root/usr/share/man/man1/orvane.1.gz" ] && man --warnings -l "$root/usr/share/man/man1/orvane.1.gz" >/dev/null ||
  fail "the manual page"
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/orvane.png
  identify -format '%wx%h' "$icon" | grep -qx "${size}x$size" || fail "the icon $icon is not $size pixels"
done

# A lesson file and a packed lesson are known by their types, once the MIME database holds the
# package's file; a packed lesson is a zip archive to anything that does not know Orvane.
mime=$work/mime
mkdir -p "$mime/mime/packages"
cp "$root/usr/share/mime/packages/orvane.xml" "$mime/mime/packages/"
XDG_DATA_DIRS=$mime update-mime-database "$mime/mime"
for glob in 'application/x-orvane-lesson:*.vql' 'application/x-orvane-packed-lesson:*.orvane-lesson'; do
  grep -qxF "$glob" <(cut -d: -f2,3 "$mime/mime/globs2") ||
    fail "$glob is not in the MIME database: $(cat "$mime/mime/globs2")"
done
grep -qxF 'application/x-orvane-packed-lesson application/zip' "$mime/mime/subclasses" ||
  fail "a packed lesson is not a kind of zip archive: $(cat "$mime/mime/subclasses")"
grep -q '^MimeType=.*application/x-orvane-packed-lesson;' "$root/usr/share/applications/"*.desktop ||
  fail "the desktop entry does not open packed lessons"

# The installed tree, read-only: even root, who could write there, must find nothing written.
chmod -R a-w "$root"
listing() { (cd "$root" && find . -printf '%p %s %T@\n' | sort); }
listing >"$work/before"
for test in opening_screen run_lesson command_line; do
  echo "--- $test, installed"
  ORVANE_E2E_INSTALLED=1 bash "$source/tests/e2e/$test.sh" "$root/usr/bin/orvane" || fail "$test against the installed program"
done
listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "Orvane wrote into its installed tree"
echo "package: all checks passed"
