#!/usr/bin/env bash
# Builds the Debian package from the release tree and checks it as a player would get it:
# unpacked into a scratch root, its desktop files valid, the game started from there to the menu
# with a temporary XDG_DATA_HOME, and nothing written under the installed prefix. Then the same
# game from `cmake --install` into a relocated prefix and into ~/.local of a scratch home, and
# the web service installed on request.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${CARDOLIA_JOBS:-$(nproc)}
BUILD=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target cardolia cardolia-webservice >/dev/null
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
APP_ID=com.cardolia.games

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

rm -f "$BUILD"/cardolia_*.deb
(cd "$BUILD" && cpack -G DEB >"$SCRATCH/cpack.log" 2>&1) || { cat "$SCRATCH/cpack.log" >&2; fail "cpack failed"; }
DEB=$(ls "$BUILD"/cardolia_"$VERSION"_*.deb 2>/dev/null) || fail "no cardolia_${VERSION} package was made"

# The dependencies are the ones dpkg-shlibdeps read from the binary.
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libcurl4 libsqlite3-0 libc6; do
  [[ "$DEPENDS" =~ (^|, )$lib( |,|$) ]] || fail "the package does not depend on $lib: $DEPENDS"
done
[[ "$DEPENDS" != *libasan* ]] || fail "the package was made from a sanitizer build: $DEPENDS"

# expect_layout <prefix>: the game, its data and its desktop files, and no tools.
expect_layout() {
  local prefix=$1 path size
  for path in bin/cardolia share/cardolia/settings.json share/cardolia/Splash.json share/cardolia/icon.png \
              share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml; do
    [ -f "$prefix/$path" ] || fail "$prefix/$path is missing"
  done
  [ -x "$prefix/bin/cardolia" ] || fail "$prefix/bin/cardolia is not executable"
  [ "$(ls "$prefix"/share/cardolia/*.up | wc -l)" -eq 3 ] || fail "$prefix/share/cardolia does not hold the 3 content packages"
  [ -n "$(ls "$prefix/share/cardolia/StreamingAssets/SOLITAIRE")" ] || fail "$prefix holds no Klondike deal library"
  for size in 16 24 32 48 64 128 256 512; do
    path="$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    [ -f "$path" ] || fail "$path is missing"
    [ "$(png_size "$path")" = "$size x $size" ] || fail "$path is not a $size x $size PNG: $(png_size "$path")"
  done
  for path in cardolia-webservice dealgen packer artgen; do
    [ ! -e "$prefix/bin/$path" ] || fail "$prefix/bin/$path is installed without being asked for"
  done
  desktop-file-validate "$prefix/share/applications/$APP_ID.desktop" || fail "the desktop entry is not valid"
  appstreamcli validate --no-net "$prefix/share/metainfo/$APP_ID.metainfo.xml" >"$SCRATCH/appstream.log" ||
    { cat "$SCRATCH/appstream.log" >&2; fail "the AppStream metadata is not valid"; }
}

# png_size <file>: "<width> x <height>" from a PNG's header.
png_size() {
  local bytes
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$1")
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a PNG"; return; }
  echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3])) x $(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}

# snapshot <prefix>: every path under it with its type, size, mode and modification time.
snapshot() { find "$1" -printf '%y %p %s %m %T@\n' | sort; }

# run_to_menu <prefix> <name> <environment>...: the game started from inside the prefix with
# that environment reaches its menu and ends normally when told to.
run_to_menu() {
  local prefix=$1 name=$2 out
  shift 2
  out=$(cd "$prefix/bin" && printf '%s\n' '{"cmd":"advanceUntil","target":"menu"}' '{"cmd":"quit"}' |
        env -u XDG_DATA_HOME "$@" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
            timeout 300 ./cardolia --automation 2>"$SCRATCH/$name-game.log") ||
    { tail -20 "$SCRATCH/$name-game.log" >&2; fail "the game from $prefix ($name) did not end normally"; }
  [[ "$(head -n 1 <<<"$out")" == *'"ok":true'*'"scene":"MainMenu"'* ]] ||
    { echo "$out" >&2; tail -20 "$SCRATCH/$name-game.log" >&2; fail "the game from $prefix ($name) did not reach its menu"; }
}

# expect_game_runs <prefix> <name>: the command line answers, and the game reaches its menu with
# its writable folder in a fresh XDG_DATA_HOME, writing nothing under the prefix (it runs from
# inside the prefix, so a write relative to the working folder shows too).
expect_game_runs() {
  local prefix=$1 name=$2 out status
  local game="$prefix/bin/cardolia" home="$SCRATCH/$name-home" xdg="$SCRATCH/$name-xdg"
  mkdir -p "$home" "$xdg"
  [ "$("$game" --version)" = "cardolia $VERSION" ] || fail "$game --version does not print cardolia $VERSION"
  "$game" --help | grep -q -- "--writable DIR" || fail "$game --help does not print the usage"
  status=0; "$game" --no-such-option >/dev/null 2>"$SCRATCH/bad.log" || status=$?
  [ "$status" -eq 2 ] && grep -q "unknown or incomplete option --no-such-option" "$SCRATCH/bad.log" ||
    fail "$game with a bad option ended with $status, not 2 and a message"

  snapshot "$prefix" >"$SCRATCH/$name-before"
  run_to_menu "$prefix" "$name" HOME="$home" XDG_DATA_HOME="$xdg"
  [ -f "$xdg/cardolia/prefs.sqlite" ] || fail "the game from $prefix kept no preferences in \$XDG_DATA_HOME/cardolia"
  [ "$(ls -A "$xdg")" = "cardolia" ] || fail "the game from $prefix wrote beside its folder in \$XDG_DATA_HOME: $(ls -A "$xdg")"
  snapshot "$prefix" >"$SCRATCH/$name-after"
  diff "$SCRATCH/$name-before" "$SCRATCH/$name-after" >&2 || fail "the game from $prefix wrote under its prefix"

  status=0; env HOME="$home" XDG_DATA_HOME="$xdg" "$game" --data "$SCRATCH/no-such-folder" 2>"$SCRATCH/nodata.log" || status=$?
  [ "$status" -eq 1 ] && grep -q "no data folder $SCRATCH/no-such-folder" "$SCRATCH/nodata.log" ||
    fail "$game with a missing --data folder ended with $status, not 1 and a message"
}

dpkg-deb -x "$DEB" "$SCRATCH/root"
expect_layout "$SCRATCH/root/usr"
appstreamcli validate-tree --no-net "$SCRATCH/root" >"$SCRATCH/appstream.log" ||
  { cat "$SCRATCH/appstream.log" >&2; fail "the package's AppStream tree is not valid"; }
expect_game_runs "$SCRATCH/root/usr" deb

cmake --install "$BUILD" --prefix "$SCRATCH/opt/cardolia" >/dev/null
expect_layout "$SCRATCH/opt/cardolia"
expect_game_runs "$SCRATCH/opt/cardolia" prefix
cmake --install "$BUILD" --prefix "$SCRATCH/opt/cardolia" --component webservice >/dev/null
[ -x "$SCRATCH/opt/cardolia/bin/cardolia-webservice" ] || fail "the webservice component installs no web service"
status=0; "$SCRATCH/opt/cardolia/bin/cardolia-webservice" --port 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "the installed web service does not run (it ended with $status on a bad command line)"

# An install into ~/.local puts the data folder where the default writable folder is: two starts
# both reach the menu and leave the installed content packages as they were.
user_home="$SCRATCH/user-home"
cmake --install "$BUILD" --prefix "$user_home/.local" >/dev/null
md5sum "$user_home"/.local/share/cardolia/*.up >"$SCRATCH/user-packages"
run_to_menu "$user_home/.local" user-first HOME="$user_home"
run_to_menu "$user_home/.local" user-second HOME="$user_home"
md5sum --quiet -c "$SCRATCH/user-packages" >&2 || fail "starting the game installed in ~/.local changed its content packages"
[ -f "$user_home/.local/share/cardolia/prefs.sqlite" ] || fail "the game installed in ~/.local kept no preferences"

echo "check-package: $(basename "$DEB"), a relocated install and a ~/.local install are good"
