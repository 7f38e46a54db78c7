#!/bin/sh
# The program reads its cable catalogue "Cables.csv" from the working directory.
# Start it where a catalogue is: the current directory if it has one, else the
# user's own catalogue, else the sample installed with the program.
# A journal named by a relative path is made absolute before the directory changes.
for ARG do
    shift
    case "$ARG" in
    -* | /*) ;;
    *) ARG="$PWD/$ARG" ;;
    esac
    set -- "$@" "$ARG"
done
PREFIX=$(dirname "$(dirname "$(readlink -f "$0")")")
USER_CATALOGUE_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/korvel"
if [ -f ./Cables.csv ]; then
    :
elif [ -f "$USER_CATALOGUE_DIR/Cables.csv" ]; then
    cd "$USER_CATALOGUE_DIR" || exit 1
else
    cd "$PREFIX/@KORVEL_SHARE_DIR_REL@" || exit 1
fi
exec "$PREFIX/@KORVEL_LIB_DIR@/korvel" "$@"
