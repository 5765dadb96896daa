#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) in the build directory and checks
# it as a fresh Debian 12 machine would take it: lintian finds no error and no
# warning; its declared dependencies; its files unpacked with dpkg -x into a
# temporary root, where desktop-file-validate and appstreamcli find nothing to
# say about the desktop entry and the AppStream metainfo; and the installed
# programs running from there: the simulator answers, and the console (on the
# offscreen platform) starts, reads the switch from it and keeps running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QSR_BUILD_DIR:-$root/build}
source "$root/tools/console-env.sh"

fail() { echo "package check: $*" >&2; exit 1; }

(cd "$build" && rm -f qsr7110f-console_*.deb && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$build"/qsr7110f-console_*.deb)
echo "package: $deb"

# Overrides, if ever needed, go to usr/share/lintian/overrides/qsr7110f-console
# with a one-line reason beside each.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian found errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsnmp40 libqt6widgets6 libqt6charts6 libqt6gui6; do
  grep -q "\b$needed\b" <<<"$depends" || fail "does not depend on $needed: $depends"
done

work=$(mktemp -d)
sim_pid=
console_pid=
trap '[ -z "$console_pid" ] || kill "$console_pid" 2>/dev/null; [ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
dpkg -x "$deb" "$work/root"
usr=$work/root/usr
for f in bin/qsr7110f-console bin/qsr7110f-switch-list bin/qsr-switch-sim bin/qsr7110f-config share/qsr7110f-console/help/index.html \
  share/qsr7110f-console/errmsg/common.err share/qsr7110f-console/artwork/switch-front.jpg \
  share/man/man1/qsr7110f-console.1.gz share/man/man1/qsr7110f-switch-list.1.gz share/man/man1/qsr-switch-sim.1.gz \
  share/man/man1/qsr7110f-config.1.gz \
  share/doc/qsr7110f-console/copyright share/doc/qsr7110f-console/changelog.gz \
  share/applications/qsr7110f-console.desktop share/icons/hicolor/scalable/apps/qsr7110f-console.svg; do
  [ -s "$usr/$f" ] || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -s "$usr/share/icons/hicolor/${size}x${size}/apps/qsr7110f-console.png" ] || fail "the ${size}x${size} icon is missing"
done
grep -q '^Exec=qsr7110f-switch-list$' "$usr/share/applications/qsr7110f-console.desktop" || fail "desktop entry runs another program than the switch list"
"$usr/bin/qsr7110f-switch-list" --version | grep -q '^qsr7110f-switch-list ' || fail "the installed switch list does not start"
desktop=$(desktop-file-validate "$usr/share/applications/qsr7110f-console.desktop" 2>&1) && [ -z "$desktop" ] ||
  fail "desktop-file-validate: $desktop"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 &&
  appstreamcli validate-tree --no-net "$work/root" >>"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli found errors"; }

# The installed simulator, and the console with the installed catalogs.
sim_program=$usr/bin/qsr-switch-sim start_simulator "$usr" "$work"
write_console_files "$usr" "$work" "$sim_port"
requests() { MIBS= snmpget -v2c -c rdcomm -Oqv "127.0.0.1:$sim_port" .1.3.6.1.2.1.11.15.0; }  # snmpInGetRequests
before=$(requests)
(cd "$work" && QT_QPA_PLATFORM=offscreen QSR_SETTINGS_FILE="$work/registry.ini" \
  exec "$usr/bin/qsr7110f-console" /I127.0.0.1 /Rrdcomm /Wwrcommx >"$work/console.log" 2>&1) &
console_pid=$!
sleep 5
kill -0 "$console_pid" 2>/dev/null || { cat "$work/console.log" >&2; fail "the installed console ended"; }
after=$(requests)
[ "$after" -gt $((before + 2)) ] || fail "the installed console read nothing ($before, then $after requests)"
# The installed configuration tool saves the simulator's configuration and finds it unchanged.
config() { (cd "$work" && QSR_SETTINGS_FILE="$work/registry.ini" "$usr/bin/qsr7110f-config" "$@" /I127.0.0.1 /Rrdcomm /Wwrcommx); }
config snapshot -o "$work/snapshot.cfg" || fail "the installed qsr7110f-config could not save a snapshot"
config diff "$work/snapshot.cfg" || fail "the installed qsr7110f-config found the unchanged switch changed"
echo "package check: ok (the installed console sent $((after - before - 1)) get requests in 5 s;" \
  "qsr7110f-config saved $(grep -c '^"' "$work/snapshot.cfg") objects)"
