#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs the build into a temporary prefix and starts the
# installed game headless for a few frames, away from the checkout: it must read the
# installed content, draw its first frames and check its whole content clean. Then the desktop
# entry and the AppStream metadata are validated where the validators are installed.
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
prefix=$(cd "$prefix" && pwd -P)
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
unset TOLVARY_CONTENT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exe=$prefix/bin/tolvary
id=org.tolvary.Tolvary
fail() { echo "install test: $*" >&2; exit 1; }

content=$("$exe" --version | sed -n 's/^content //p')
[ "$content" = "$prefix/share/tolvary/content" ] || fail "the installed game reads content from '$content'"
"$exe" --headless --frames 30 --data-dir "$prefix/save" --screenshot "$prefix/shot.png" >"$prefix/run.log" 2>&1 \
  || { cat "$prefix/run.log" >&2; fail "the installed game did not run"; }
[ -s "$prefix/shot.png" ] || fail "no screenshot"
[ -f "$prefix/save/prefs.db" ] || fail "no save in the data folder"
"$exe" --validate >"$prefix/validate.log" 2>&1 || { tail -20 "$prefix/validate.log" >&2; fail "the installed content has faults"; }

for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/doc/tolvary/NOTICES.md share/doc/tolvary/sounds-LICENSE.md; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$prefix/appstream.log" 2>&1 \
    || { cat "$prefix/appstream.log" >&2; fail "AppStream metadata"; }
fi
echo "installed and started from $prefix"
