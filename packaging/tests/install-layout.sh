#!/usr/bin/env bash
# What `cmake --install` lays out, which is what the Debian package carries: the program
# with its help beside it, under the help's own name and as korvel.html, the launcher,
# the journal checker, the samples, the menu entries, the icons and the help's type.
#   packaging/tests/install-layout.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
BUILD=$1
SOURCE=$2
DEST=$(mktemp -d)
trap 'rm -rf "$DEST"' EXIT

fail() { echo "install layout: $*" >&2; exit 1; }

DESTDIR=$DEST cmake --install "$BUILD" --prefix /usr >/dev/null
for file in lib/korvel/korvel lib/korvel/korvel.hlp lib/korvel/korvel.html \
    bin/korvel bin/korvel-journal share/korvel/Cables.csv share/korvel/Journal.csv \
    share/applications/korvel.desktop share/applications/korvel-journal.desktop \
    share/icons/hicolor/48x48/apps/korvel.png share/icons/hicolor/16x16/apps/korvel.png \
    share/mime/packages/korvel.xml; do
    [ -f "$DEST/usr/$file" ] || fail "not installed: /usr/$file"
done
for help in korvel.hlp korvel.html; do
    cmp -s "$DEST/usr/lib/korvel/$help" "$SOURCE/resources/help/korvel.hlp" ||
        fail "/usr/lib/korvel/$help is not the help"
done
echo "install layout: $(find "$DEST/usr" -type f | wc -l) files, as expected"
